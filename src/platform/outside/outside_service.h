// The base of the interfaces to services outside the game.
#pragma once

#include <memory>
#include <utility>

namespace kv {

// The application puts one client of each service in place. Until it does, `Client` itself answers,
// and its operations say what having no such service comes to.
template <typename Client>
class OutsideService {
public:
  virtual ~OutsideService() = default;

  static Client& Get() {
    static Client absent;
    return current_ ? *current_ : absent;
  }
  static void Use(std::shared_ptr<Client> client) { current_ = std::move(client); }

private:
  static inline std::shared_ptr<Client> current_;
};

}  // namespace kv
