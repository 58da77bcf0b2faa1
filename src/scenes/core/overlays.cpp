/*
 * Defines the modal overlays as templates, registered by name under a common folder. Each builder
 * adds a UIOverlayKVQ, builds a pop-up or hint around it and stores the labels and accept button
 * in its fields. Most overlays also get a SceneTie, which removes them once the scene they
 * appeared in is gone.
 */
#include "scenes/core/overlays.h"

#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/scene/scenes.h"
#include "scenes/core/speaker.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kNoticeSize{660, 370};
constexpr float kButtonWidth = 220;
// Bottom inset for content that must stay clear of the row of buttons.
constexpr float kAboveButtons = kButtonHeight + kPadding;

// Watches an empty root object, which goes with the scene that it was made in.
class SceneTie : public Component {
public:
  void OnCreate() override {
    marker_ = Instantiate({"OverlayScene", [](Object&) {}});
  }
  // The handle becomes empty once the marker is destroyed with its scene, so the overlay goes in
  // the next update after that.
  void OnUpdate() override {
    if (!marker_) GetObject().Destroy();
  }
  // An overlay closed earlier takes its marker along, otherwise empty objects would pile up in the
  // scene. If the scene went first, there is no marker left to destroy.
  void OnDestroy() override {
    if (marker_) marker_->Destroy();
  }

private:
  Handle<Object> marker_;
};

// Errors can come before any translation has, so their own words are looked up with a fallback.
std::string Say(const Words& words) {
  return I18NDictionary::Get(words.section, words.key, words.text);
}

// Returns the button without a handler, so each caller attaches its own.
Button& AddOkButton(Object& body, float x = 0) {
  return AddButton(body, "Accept", Bottom(x, 0, kButtonWidth, kButtonHeight), Tone::Gold,
                   Say({"overlays", "ok", "OK"}))
      .button;
}

// The shared body of the red and teal notices. It does not tie the overlay to the scene; a builder
// that wants this calls LeaveWithScene itself.
void BuildNotice(Object& object, Tone tone, std::string_view icon, const Words& title) {
  auto& overlay = object.Add<UIOverlayKVQ>();
  const PopupParts popup =
      MakePopup(object, kNoticeSize, Say(title), {.tone = tone, .closeButton = false});
  Object& well = AddWell(popup.body, "Well", Stretch(0, 0, 0, kAboveButtons));
  AddIcon(well, "Icon", Left(kPadding, 0, 112, 112), icon);
  overlay.title = popup.title;
  overlay.message =
      AddText(well, "Message", Stretch(152, kGap, kPadding, kGap), kBody.Sized(25).Left());
  overlay.btnAccept = AddOkButton(popup.body).AddClick(overlay, &UIOverlayKVQ::Close);
}

// These two stay across scene changes: they tell why the scene changed, or renew the session.
void BuildError(Object& object) {
  BuildNotice(object, Tone::Red, "Icons/Warning", {"overlays", "error_title", "OOPS!"});
}

void BuildDisconnected(Object& object) {
  BuildNotice(object, Tone::Red, "Icons/Offline",
              {"overlays", "disconnected_title", "DISCONNECTED"});
}

void BuildKicked(Object& object) {
  LeaveWithScene(object);
  BuildNotice(object, Tone::Red, "Icons/Exit", {"overlays", "club_title", "CLUB NEWS"});
}

void BuildClubJoined(Object& object) {
  LeaveWithScene(object);
  BuildNotice(object, Tone::Teal, "Icons/Club", {"overlays", "club_title", "CLUB NEWS"});
}

void BuildQuestion(Object& object) {
  LeaveWithScene(object);
  auto& overlay = object.Add<UIOverlayKVQ>();
  const PopupParts popup =
      MakePopup(object, {620, 320}, {}, {.tone = Tone::Blue, .closeButton = false});
  overlay.title = popup.title;
  overlay.message =
      AddText(popup.body, "Message", Stretch(kGap, 0, kGap, kAboveButtons), kBody.Sized(26));
  // The centres lie kButtonWidth + kPadding apart, which leaves a gap of exactly kPadding and
  // keeps the pair centred in the pop-up.
  const float offset = (kButtonWidth + kPadding) / 2;
  AddButton(popup.body, "Cancel", Bottom(-offset, 0, kButtonWidth, kButtonHeight), Tone::Blue,
            Say({"overlays", "cancel", "CANCEL"}))
      .OnClick(overlay, &UIOverlayKVQ::Cancel);
  overlay.btnAccept = AddOkButton(popup.body, offset).AddClick(overlay, &UIOverlayKVQ::Close);
}

void BuildInfo(Object& object) {
  auto& overlay = object.Add<UIOverlayKVQ>();
  // Has to come before the handler is attached, because it is what sets `btnAccept`. It also ties
  // the overlay to the scene.
  MakeSpeakerPopup(overlay, {820, 420});
  overlay.btnAccept->AddClick(overlay, &UIOverlayKVQ::Close);
}

void Register(const std::string& name, Builder build) {
  // Code that opens an overlay must use this same folder and name, so renaming one here means
  // renaming it there.
  Scenes::RegisterTemplate(kOverlayFolder + name, std::move(build));
}

}  // namespace

// Call it once per overlay, since each call adds another tie with a marker of its own.
// MakeSpeakerPopup and MakeHint already do so.
void LeaveWithScene(Object& overlay) {
  overlay.Add<SceneTie>();
}

PopupParts MakeSpeakerPopup(UIOverlayKVQ& overlay, Vec2 size, const Words& title) {
  LeaveWithScene(overlay.GetObject());
  const PopupParts popup = MakePopup(overlay.GetObject(), size, title, {.closeButton = false});
  AddSpeakerToPopup(popup.body);
  // The bubble starts kSpeakerRoom from the left, where the coach stands. Its middle is thus half
  // of that right of the pop-up's middle, and the accept button is shifted by the same half to sit
  // centred below it.
  Object& bubble =
      AddPanel(popup.body, "Speech", Stretch(kSpeakerRoom, 0, 0, kAboveButtons), Surface::Paper);
  overlay.title = popup.title;
  overlay.message = AddText(bubble, "Message", Stretch(kPadding), kBody.Sized(28).Tinted(kInk));
  overlay.btnAccept = AddOkButton(popup.body, kSpeakerRoom / 2);
  return popup;
}

void MakeHint(Object& object, const Place& place) {
  LeaveWithScene(object);
  // The object has to fill the canvas first, because `place` is relative to it and is meant as a
  // place on the screen.
  Stretch().ApplyTo(object);
  // Only the message is wired here; title and accept button stay unset, so code that handles hints
  // must not count on them.
  object.Add<UIOverlayKVQ>().message = AddSpeechBubble(object, place);
}

void RegisterOverlays() {
  Register("InfoPopUp", BuildInfo);
  Register("AcceptCancelOverlayParent", BuildQuestion);
  Register("DisconnectedParent", BuildDisconnected);
  Register("GenericErrorParent", BuildError);
  Register("LineupTutorialInfoPopUp",
           [](Object& object) { MakeHint(object, BottomRight(48, 32, 620, 112)); });
  Register("KickedFromClubParent", BuildKicked);
  Register("ClanJoinedAlert", BuildClubJoined);
}

}  // namespace kv
