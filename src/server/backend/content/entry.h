// A value in a content file that knows where it stands, so that every complaint names the place.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kv::server {

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every operation throws ContentError when the value is not what it asks for.
class Entry {
public:
  static constexpr int kLargest = 1'000'000;

  static Entry Load(const std::filesystem::path& contentFolder, const std::filesystem::path& file);

  bool Has(const std::string& key) const;
  Entry operator[](const std::string& key) const;
  std::vector<std::pair<std::string, Entry>> Members() const;
  std::vector<Entry> Items(int least = 0, int most = kLargest) const;

  int Int(int least = 0, int most = kLargest) const;
  std::string Text() const;

  // Optional members: 0 and the empty text when absent.
  int OptionalInt(const std::string& key, int most = kLargest) const;
  std::string OptionalText(const std::string& key) const;

  void Check(bool holds, std::string_view complaint) const;

private:
  Entry(std::shared_ptr<const nlohmann::json> value, std::string place);
  Entry Child(const nlohmann::json& value, std::string_view step) const;

  std::shared_ptr<const nlohmann::json> value_;  // Keeps the whole file alive.
  std::string place_;
};

}  // namespace kv::server
