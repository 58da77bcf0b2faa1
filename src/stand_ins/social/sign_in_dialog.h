// The dialog in which a player signs in to the local social network.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace kv {

class Button;
class InputField;

struct SignInDetails {
  std::string name;
  std::string secretPhrase;
};

class SignInDialog : public Component {
public:
  // Gets nothing when the player cancels.
  using Completion = std::function<void(const std::optional<SignInDetails>&)>;

  static constexpr char kTemplate[] = "StandIns/SignIn";
  static constexpr int kLongestName = 20;  // It becomes a new account's name.
  static constexpr int kShortestPhrase = 8;
  static constexpr int kLongestPhrase = 64;

  Handle<InputField> name;
  Handle<InputField> secretPhrase;
  Handle<Button> signInButton;

  // It outlasts scene changes. One that is open already answers to `done` from now on.
  static void Open(Completion done);

  void OnStart() override;
  void OnUpdate() override;
  void SignIn();
  void Cancel() { End(std::nullopt); }

private:
  bool IsFilledIn() const;
  void End(const std::optional<SignInDetails>& details);

  static inline Handle<SignInDialog> open_;
  Completion done_;
};

}  // namespace kv
