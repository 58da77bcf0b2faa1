#include "stand_ins/social/sign_in_dialog.h"

#include "platform/data/text.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace kv {

void SignInDialog::Open(Completion done) {
  if (!open_) {
    Object& dialog = Instantiate(LoadTemplate(kTemplate));
    dialog.KeepAcrossScenes();
    open_ = dialog.Get<SignInDialog>();
  }
  open_->done_ = std::move(done);
}

void SignInDialog::OnStart() {
  name->onSubmit = Bind(secretPhrase, &InputField::Focus);
  secretPhrase->onSubmit = Bind(this, &SignInDialog::SignIn);
  name->Focus();
}

void SignInDialog::OnUpdate() {
  signInButton->interactable = IsFilledIn();
}

bool SignInDialog::IsFilledIn() const {
  return !Trim(name->Text()).empty() && CodePointCount(secretPhrase->Text()) >= kShortestPhrase;
}

void SignInDialog::SignIn() {
  if (IsFilledIn()) End(SignInDetails{Trim(name->Text()), secretPhrase->Text()});
}

void SignInDialog::End(const std::optional<SignInDetails>& details) {
  GetObject().Destroy();
  done_(details);
}

}  // namespace kv
