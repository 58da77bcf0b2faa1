// The settings pop-up and its list of languages.
#include "core/cards/collection_manager.h"
#include "core/sections/section_manager.h"
#include "core/user/user.h"
#include "home/settings_pop_up_manager.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

using Settings = SettingsPopUpManager;

constexpr Vec2 kPopUpSize{600, 440};
constexpr float kRowHeight = 72;
constexpr float kRowGap = 10;

// Highlights a language while the finger is on it.
class LanguageHighlight : public Component {
public:
  // The index counts in Settings::kLanguageCodes, and is the same one that the entry's click
  // passes to languageSelect.
  LanguageHighlight(Settings& settings, int index) : settings_(settings), index_(index) {}

  // Runs on each update and reports the language for as long as the press lasts. It relies on a
  // Button on the same object, which AddPlainButton puts there.
  void OnUpdate() override {
    if (GetObject().Get<Button>()->IsPressed()) settings_->test(index_);
  }

private:
  Handle<Settings> settings_;
  int index_;
};

// Offers the tutorial to a user who left it unfinished. It is scripted for the starting lineup, and
// its win counts, so the offer ends with the first star or the first substitute.
class TutorialOffer : public Component {
public:
  explicit TutorialOffer(Object& row) : row_(row) {}

  // The offer is worked out anew each time the frame is enabled, so it follows the user's progress
  // between openings. The collection is asked only when the user has no stars.
  void OnEnable() override {
    const bool offered = User::stars == 0 && !CollectionManager::instance->IsAnyCardNotLinedUp();
    row_->SetActive(offered);
    // GetObject() is the frame, which grows by one row and its gap when the offer shows: 440 + 72
    // + 10 = 522. The size is set in both cases, so the frame shrinks back once the offer ends.
    GetObject().SetSize(kPopUpSize + Vec2(0, offered ? kRowHeight + kRowGap : 0));
  }

private:
  Handle<Object> row_;
};

// A button whose picture and lettering the logic chooses.
Button& AddPlainButton(Parent parent, std::string name, const Place& place,
                       const Words& words = {}) {
  // The picture, its text and the button hang on one object, so the button's object also yields
  // the Image. AddLanguageList relies on that.
  Image& face = AddImage(parent, std::move(name), place, "Kit/ButtonBlue");
  AddText(face, "Text", Stretch(kGap, 4, kGap, 10), kLabel, words);
  return MakeButton(face);
}

// Returns the row so that the caller can put a control at its right end, which the name, ending at
// 76 + 230 = 306 of 552, leaves free.
Object& AddSetting(Object& rows, std::string name, std::string_view icon, const Words& words) {
  Object& row = AddPanel(rows, std::move(name), Sized(552, kRowHeight), Surface::Row);
  AddIcon(row, "Icon", Left(14, 0, 48, 48), icon);
  AddText(row, "Name", Left(76, 0, 230, 34), kHeading.Left(), words);
  return row;
}

// It takes presses all over the switch, and shows on one half of it.
Button& AddSwitchSide(Object& track, std::string name, float x, const Words& words) {
  Object& side = AddBox(track, std::move(name));
  // The faces are 108 wide and sit at 55 and -55, so they cover 1 to 109 and -109 to -1: the track
  // of 220 is filled with a gap of 2 in the middle.
  Image& face = AddImage(side, "Face", At(x, 0, 108, 52));
  AddText(face, "Text", Stretch(8, 4, 8, 8), kLabel.Upper(), words);
  return MakeButton(side);
}

// Returns the On side first and the Off side second. The callers unpack the pair in that order, so
// swapping them here would swap the actions.
std::pair<Handle<Button>, Handle<Button>> AddSwitch(Object& row) {
  Object& track = AddBox(AddWell(row, "Switch", Right(kGap, 0, 220, 54)), "Sides");
  return {AddSwitchSide(track, "On", 55, {"settings", "on", "On"}),
          AddSwitchSide(track, "Off", -55, {"settings", "off", "Off"})};
}

void AddSoundSettings(Settings& logic, Object& rows) {
  // The handles have to be filled before the clicks are added below, as AddClick goes through
  // them.
  std::tie(logic.musicOnButton, logic.musicOffButton) =
      AddSwitch(AddSetting(rows, "Music", "Icons/Music", {"settings", "music", "Music"}));
  std::tie(logic.effectsOnButton, logic.effectsOffButton) = AddSwitch(
      AddSetting(rows, "Effects", "Icons/Sound", {"settings", "effects", "Sound effects"}));
  logic.musicOnButton->AddClick(logic, &Settings::MusicOnBtn);
  logic.musicOffButton->AddClick(logic, &Settings::MusicOffBtn);
  logic.effectsOnButton->AddClick(logic, &Settings::EffectsOnBtn);
  logic.effectsOffButton->AddClick(logic, &Settings::EffectsOffBtn);
  logic.buttonMusicEnabled = RequirePicture("Kit/ButtonBlue");
  logic.disabledText = kSlate;
}

// Builds the list of languages, hidden, inside the object it is given. Its close button calls
// deactivePopUp, as does a press outside the settings frame, so that method has to serve both.
void AddLanguageList(Settings& logic, Object& parent) {
  const auto popup = AddPopup(parent, "Languages", {700, 310}, {"settings", "language", "Language"},
                              {.tone = Tone::Blue});
  popup.close->AddClick(logic, &Settings::deactivePopUp);
  Object& grid = AddGrid(popup.body, "Grid", Stretch(0, 12, 0, 0), {204, 66});
  // One index ties three things together: the code in kLanguageCodes, the argument of the click
  // and the highlight, and the picture's position in logic.languages. Skipping an entry here would
  // shift the pictures against the codes.
  for (int index = 0; index < std::ssize(Settings::kLanguageCodes); ++index) {
    const std::string code(Settings::kLanguageCodes.at(index));
    // The code is the object's name, the translation key and the text to fall back on.
    Object& entry = AddPlainButton(grid, code, Sized(204, 66), {"languages", code, code})
                        .AddClick(logic, &Settings::languageSelect, index)
                        .GetObject();
    entry.Add<LanguageHighlight>(logic, index);
    logic.languages.push_back(entry.Get<Image>());
  }
  logic.selectLanguage = Hidden(popup.object);
  logic.selectedLanguage = RequirePicture("Kit/ButtonGreen");
  logic.unselectedLanguage = RequirePicture("Kit/ButtonNavy");
  logic.overLanguage = RequirePicture("Kit/ButtonBlue");
}

void AddTutorialOffer(SectionManager& sections, Object& frame, Object& rows) {
  Object& row = AddSetting(rows, "Tutorial", "Icons/Whistle", {"settings", "tutorial", "Tutorial"});
  AddIconButton(row, "Start", Right(kGap, 0, 220, 54), Tone::Green, "Icons/Play")
      .OnClick(sections, &SectionManager::LoadTutorial);
  // The component sits on the frame and not on the row that it hides: on a hidden row it would not
  // be enabled at the next opening, and the offer could not return.
  frame.Add<TutorialOffer>(row);
}

void AddAccountButtons(Settings& logic, Object& body) {
  // With a support address, the social button goes to the left corner and Support to the right.
  // Without one, the social button is centred and Support is not made.
  const bool hasSupport = !Settings::supportAddress.empty();
  const Place social = (hasSupport ? BottomLeft : Bottom)(0, 40, 300, kButtonHeight);
  logic.facebookButton =
      AddPlainButton(body, "Social", social).AddClick(logic, &Settings::facebookBtn);
  logic.buttonFacebookLogin = RequirePicture("Kit/ButtonBlue");
  logic.buttonFacebookLogOut = RequirePicture("Kit/ButtonRed");
  if (!hasSupport) return;
  AddButton(body, "Support", BottomRight(0, 40, 240, kButtonHeight), Tone::Teal,
            {"settings", "support", "Support"}, "Icons/Help")
      .OnClick(logic, &Settings::OpenSupport);
}

// Returns the value's label for the logic to fill. The caption is set to the right and the value
// to the left, so they meet around a gap of 270 - 146 - 116 = 8.
Label& AddSmallPrint(Object& body, std::string name, float x, const Words& caption) {
  Object& line = AddBox(body, std::move(name), Bottom(x, 0, 270, 24));
  AddText(line, "Caption", Left(0, 0, 146, 24), kCaption.Right(), caption);
  return AddText(line, "Value", Right(0, 0, 116, 24), kCaption.Left().Tinted(kWhite));
}

}  // namespace

SettingsPopUpManager& AddSettings(const HomeShell& shell) {
  const auto popup =
      AddPopup(shell.popUps, "Settings", kPopUpSize, {"settings", "title", "Settings"});
  // Unlike the managers of the other pop-ups, this one sits on the pop-up's own object, so the
  // pop-up has to be made first.
  auto& logic = popup.object.Add<Settings>();
  logic.popUpSettings = Hidden(popup.object);
  popup.close->AddClick(logic, &Settings::CloseBtn);
  // The frame keeps its presses from the veil, which closes the pop-up.
  popup.frame.Add<PointerTarget>();
  // The veil is found by its name, and the result is used unchecked, so this depends on AddPopup
  // making a child called "Veil".
  AddBox(*popup.object.FindChild("Veil"), "Outside")
      .Add<Button>()
      .AddClick(logic, &Settings::deactivePopUp);

  // Three rows need 3 * 72 + 2 * 10 = 236 of the 240. The tutorial makes it 318, and because the
  // column is aligned to the top, the extra 78 run down into the 82 that TutorialOffer adds to the
  // frame.
  Object& rows = AddColumn(popup.body, "Rows", AlongTop(8, 240), kRowGap, anchor::kTop);
  AddSoundSettings(logic, rows);
  Object& language =
      AddSetting(rows, "Language", "Icons/Globe", {"settings", "language", "Language"});
  logic.languageButton = AddPlainButton(language, "Choose", Right(kGap, 0, 220, 54))
                             .AddClick(logic, &Settings::languageBtn);
  AddTutorialOffer(shell.sections, popup.frame, rows);
  AddAccountButtons(logic, popup.body);
  logic.userId = AddSmallPrint(popup.body, "UserId", -130, {"settings", "user_id", "Player ID"});
  logic.version = AddSmallPrint(popup.body, "Version", 130, {"settings", "version", "Version"});
  AddLanguageList(logic, popup.object);
  return logic;
}

}  // namespace kv
