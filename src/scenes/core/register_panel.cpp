/*
 * Builds the name and sign-in panel for two uses: as a pop-up over an existing canvas and as a
 * scene of its own. The panel holds three steps in the same place, and RegisterManager receives
 * them to switch between. The buttons and the name field call the manager's methods, so the
 * manager has to exist before the steps are built.
 */
#include "scenes/core/register_panel.h"

#include "core/start_up/register_manager.h"
#include "scenes/core/speaker.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kWideButton = 72;

// One of the panel's steps, headed by what the coach says in it.
Object& AddStep(Object& body, std::string name, const Words& speech) {
  // Each step takes all the room beside the coach, so two active steps would cover each other.
  Object& step = AddBox(body, std::move(name), Stretch(kSpeakerRoom, 0, 0, 0));
  Object& bubble = AddPanel(step, "Speech", AlongTop(0, 132), Surface::Paper);
  AddText(bubble, "Message", Stretch(kPadding, kGap, kPadding, kGap), kBody.Sized(28).Tinted(kInk),
          speech);
  return step;
}

void AddBackButton(Object& step, RegisterManager& manager) {
  AddButton(step, "Back", BottomLeft(0, 0, 170, kWideButton), Tone::Blue,
            {"register", "back", "BACK"})
      .OnClick(manager, &RegisterManager::Back);
}

// The right-hand counterpart of the back button, shared by the steps that have one. Its width of
// 310 and the 170 of the back button must fit side by side in a step.
Place MainButtonPlace() {
  return BottomRight(0, 0, 310, kWideButton);
}

Object& AddSignInStep(Object& body, RegisterManager& manager) {
  Object& step = AddStep(body, "SignIn",
                         {"register", "welcome", "Every great manager needs a name. Who are you?"});
  // The two buttons are stacked from the bottom: the social one takes the lowest 72, and this one
  // starts kGap above it.
  AddButton(step, "Guest", AlongBottom(kWideButton + kGap, kWideButton), Tone::Gold,
            {"register", "guest", "PICK A NAME"}, "Icons/Edit")
      .OnClick(manager, &RegisterManager::GuestSection);
  AddButton(step, "Social", AlongBottom(0, kWideButton), Tone::Blue,
            {"register", "social", "SOCIAL SIGN-IN"}, "Icons/Friends")
      .OnClick(manager, &RegisterManager::RegisterFB);
  return step;
}

Object& AddGuestStep(Object& body, RegisterManager& manager) {
  Object& step = AddStep(body, "GuestName",
                         {"register", "ask_name", "What should the crowd chant when you win?"});
  InputField& input = AddInput(step, "Name", AlongBottom(kWideButton + kPadding, 60),
                               {"register", "name_placeholder", "Your name"});
  AddBackButton(step, manager);
  // Made before the field's callbacks are set, because submitting the text is bound to this
  // button.
  Button& confirm = AddButton(step, "Confirm", MainButtonPlace(), Tone::Gold,
                              {"register", "confirm", "LET'S GO!"})
                        .OnClick(manager, &RegisterManager::RegisterAsGuest)
                        .button;
  // The field is a part of the panel, so the two go together.
  input.onChanged = [&manager, &input] { manager.OnInputTextDidChange(input.Text()); };
  // Submitting goes through the button's OnClick and does not call RegisterAsGuest directly, so
  // the keyboard and the button share one path.
  input.onSubmit = Bind(confirm, &Button::OnClick);
  manager.inputUserName = input;
  manager.okButton = confirm;
  return step;
}

Object& AddRecoveryStep(Object& body, RegisterManager& manager) {
  Object& step = AddStep(
      body, "Recovery",
      {"register", "in_use", "That social account already has a team. Want to bring it back?"});
  AddText(step, "Warning", AlongBottom(kWideButton + kGap, 72), kBody.Tinted(kGold),
          {"register", "recover_warning", "It will replace the team on this device."});
  AddBackButton(step, manager);
  AddButton(step, "Recover", MainButtonPlace(), Tone::Green, {"register", "recover", "RECOVER"})
      .OnClick(manager, &RegisterManager::RecoverFacebookAccount);
  return step;
}

PopupParts AddPanelWithSteps(Object& canvas) {
  const PopupParts popup = AddPopup(canvas, "RegisterPanel", {820, 400},
                                    {"register", "title", "WELCOME!"}, {.closeButton = false});
  AddSpeakerToPopup(popup.body);
  // Goes on the pop-up's outermost object, above the steps, so hiding a step never switches the
  // manager off.
  auto& manager = popup.object.Add<RegisterManager>();
  // The sign-in step is the only one left visible, which makes it the first that the player sees.
  manager.loginButtonsParent = AddSignInStep(popup.body, manager);
  manager.guestParent = Hidden(AddGuestStep(popup.body, manager));
  manager.recoverFacebookParent = Hidden(AddRecoveryStep(popup.body, manager));
  return popup;
}

}  // namespace

// Returns the outermost object, so that the caller can hide the whole panel or give it a sorting
// order.
Object& AddRegisterPanel(Object& canvas) {
  return AddPanelWithSteps(canvas).object;
}

// The veil is found as the first Image in the pop-up, so this relies on no other picture coming
// before it. The backdrop is added first, to lie behind the panel.
void BuildRegisterScene(Object& scene) {
  Object& canvas = AddCanvas(scene, "Canvas");
  AddBackdrop(canvas, "Loading/Backdrop");
  const PopupParts popup = AddPanelWithSteps(canvas);
  // Here the panel is the screen itself, so the ground shows through its veil.
  popup.object.GetInChildren<Image>()->color.a = 0.3f;
  // Lowers the frame to make room for the logo above it.
  popup.frame.anchoredPosition.y = -96;
  AddIcon(canvas, "Logo", At(0, 250, 640, 160), "Kit/Logo");
}

}  // namespace kv
