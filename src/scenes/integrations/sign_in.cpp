// The local social network's sign-in dialog.
#include "platform/ui/modal.h"
#include "scenes/integrations/stand_in_dialogs.h"
#include "scenes/kit/kit.h"
#include "stand_ins/social/sign_in_dialog.h"

namespace kv {
namespace {

using namespace kit;

void AddWelcome(Object& body) {
  Object& well = AddWell(body, "Welcome", AlongTop(0, 116));
  AddAvatar(well, "Left", Left(16, -6, 68, 68)).sprite = RequirePicture("Portraits/2");
  AddAvatar(well, "Right", Left(116, -6, 68, 68)).sprite = RequirePicture("Portraits/3");
  // Added last so that it lies over its neighbours: it spans 58 to 142, while the left portrait
  // ends at 84 and the right one starts at 116.
  AddAvatar(well, "Middle", Left(58, 2, 84, 84)).sprite = RequirePicture("Portraits/1");
  AddText(well, "Explanation", Stretch(202, 10, 14, 10), kBody.Sized(19).Left(),
          {"social_login", "explanation",
           "Make up a name and a secret phrase. The same pair brings your account back on any "
           "device."});
}

// A field takes 80 units from `top`: the caption 26, a gap of 2, the input 52. With tops of 128
// and 220 the fields end at 208 and 300, which leaves 12 before the next piece each time; a taller
// input has to move everything below it.
InputField& AddField(Object& body, const std::string& name, float top, const Words& caption,
                     const Words& placeholder, int limit) {
  AddText(body, name + "Caption", AlongTop(top, 26, 6), kLabel.Left(), caption);
  return AddInput(body, name, AlongTop(top + 28, 52), placeholder, limit);
}

}  // namespace

// The dialog component comes first because the modal, the cross and the button all bind to it. The
// fields and the button are then handed to it, since it has no other link here to the widgets it
// reads.
void BuildSignIn(Object& root) {
  auto& dialog = root.Add<SignInDialog>();
  // Shares its handler with the cross below, so both ways out of the dialog go through `Cancel`.
  root.Add<Modal>(Bind(dialog, &SignInDialog::Cancel));
  const PopupParts popup =
      AddPopup(AddCanvas(root, "Canvas", order::kOutsideService), "SignIn", {640, 496},
               {"social_login", "title", "Social login"}, {.tone = Tone::Blue});
  popup.close->AddClick(dialog, &SignInDialog::Cancel);

  AddWelcome(popup.body);
  dialog.name = AddField(popup.body, "Name", 128, {"social_login", "name", "Name"},
                         {"social_login", "name_hint", "What your friends call you"},
                         SignInDialog::kLongestName);
  dialog.secretPhrase = AddField(
      popup.body, "Phrase", 220, {"social_login", "phrase", "Secret phrase"},
      {"social_login", "phrase_hint", "At least 8 characters"}, SignInDialog::kLongestPhrase);
  dialog.secretPhrase->hidesText = true;
  AddText(popup.body, "Note", AlongTop(312, 24), kCaption,
          {"social_login", "note", "This is not a real social network. Use no real password."});
  // `OnClick` returns the button's parts again, so the chain can end by picking out the one part
  // that the dialog keeps.
  dialog.signInButton = AddButton(popup.body, "Confirm", Bottom(0, 0, 260, kButtonHeight),
                                  Tone::Gold, {"social_login", "sign_in", "SIGN IN"})
                            .OnClick(dialog, &SignInDialog::SignIn)
                            .button;
}

}  // namespace kv
