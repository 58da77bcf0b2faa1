// The views for founding a club and for finding one.
#include "clubs/lobby/clan_create_manager.h"
#include "clubs/lobby/clan_search_manager.h"
#include "clubs/screen/chat_manager.h"
#include "scenes/clubs/club_screen.h"
#include "scenes/collection/cash_shortage.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// Also sets how far the pitch stays from the right edge: the form, its right margin and a margin
// between the two.
constexpr float kFormWidth = 700;
constexpr float kFieldHeight = 56;
constexpr float kCaptionHeight = 32;
constexpr Font kFieldCaption = kLabel.Sized(18).Left().Upper().Spaced().Tinted(kSky);

// Pure decoration, so nothing in it is handed to the logic.
void AddPitch(Object& view) {
  Object& well = AddWell(view, "Pitch", Stretch(0, 0, kFormWidth + 2 * kMargin, 0));
  well.Add<Clipper>();
  Object& art = AddBox(well, "Art", At(0, 100, 440, 300));
  AddRays(art, "Rays", Sized(520, 520), kSky.WithAlpha(0.22f));
  AddIcon(art, "Left", At(-140, 10, 150, 202), "Players/2");
  AddIcon(art, "Right", At(140, 10, 150, 202), "Players/7");
  // Added after its two neighbours so that it stands in front: the centres are 140 apart and the
  // half widths add up to 75 + 82 = 157, so it overlaps each by 17.
  AddIcon(art, "Middle", At(0, 50, 164, 221), "Players/14");
  AddImage(art, "Scarf", At(0, -92, 460, 100), "Clubs/Scarf");
  Image& crest = AddIcon(art, "Crest", At(0, -88, 120, 130), "Clubs/Crest1");
  Animate(crest, Pulse(crest.GetObject()));

  Object& perks = AddColumn(well, "Perks", At(0, -160, 400, 160), 14);
  const auto addPerk = [&](std::string_view icon, const Words& words) {
    AddIconText(perks, "Perk", Sized(400, 38), icon, kHeading.Sized(22).Left(), words);
  };
  addPerk("Icons/Cards", {"club", "perk_cards", "Request and donate cards"});
  addPerk("Icons/Ball", {"club", "perk_matches", "Play friendlies with your mates"});
  addPerk("Icons/Trophy", {"club", "perk_event", "Win coins in the weekly event"});
}

// A caption, and under it the room that is returned.
Object& AddField(Object& form, std::string name, const Place& place, const Words& caption) {
  // The caption is 4 shorter than kCaptionHeight, which leaves a gap above the room. A place of
  // kCaptionHeight + kFieldHeight, 88, fits both exactly.
  Object& field = AddBox(form, std::move(name), place);
  AddText(field, "Caption", AlongTop(0, kCaptionHeight - 4, 4), kFieldCaption, caption);
  return AddBox(field, "Room", AlongBottom(0, kFieldHeight));
}

// Returns the well between the two arrows.
Object& AddStepper(Object& room, Action previous, Action next) {
  // The arrows are squares at the two ends, and the well is inset by 56 + 8 = 64 on both sides to
  // clear them. It comes back empty, for the caller's own label.
  AddIconButton(room, "Previous", Left(0, 0, kFieldHeight, kFieldHeight), Tone::Blue,
                "Icons/ArrowLeft")
      .OnClick(std::move(previous));
  AddIconButton(room, "Next", Right(0, 0, kFieldHeight, kFieldHeight), Tone::Blue,
                "Icons/ArrowRight")
      .OnClick(std::move(next));
  return AddWell(room, "Value", Stretch(kFieldHeight + 8, 0, kFieldHeight + 8, 0));
}

// Rows are 88 high and start 106 apart (80, 186, 292), so 18 stay free between them. The logic
// gets handles to the input fields and to the labels that it writes; the steppers and the button
// call it back.
void AddForm(ClanCreateManager& logic, Object& form) {
  using Create = ClanCreateManager;
  constexpr float kHeight = kCaptionHeight + kFieldHeight;
  // The two halves together are two margins short of the form's width, which is the gap between
  // Type and Stars.
  constexpr float kHalf = kFormWidth / 2 - kMargin;
  AddRibbon(form, "Ribbon", Top(0, 0, 520, 68), Tone::Teal,
            {"club", "create_title", "Found your own club"});
  logic.clanNameInput = AddInput(
      AddField(form, "Name", AlongTop(80, kHeight), {"club", "name", "Club name"}), "ClubName",
      Stretch(), {"club", "name_hint", "3 to 20 characters"}, Create::kLongestName);
  logic.clanDescInput = AddInput(
      AddField(form, "Description", AlongTop(186, kHeight), {"club", "description", "Description"}),
      "ClubDescription", Stretch(), {"club", "description_hint", "What is your club about?"},
      Create::kLongestDescription);

  Object& type =
      AddStepper(AddField(form, "Type", TopLeft(0, 292, kHalf, kHeight), {"club", "type", "Type"}),
                 Bind(logic, &Create::PreviousType), Bind(logic, &Create::NextType));
  logic.clanTypeLabel = AddText(type, "Text", Stretch(8), kNumber);
  Object& stars =
      AddStepper(AddField(form, "Stars", TopRight(0, 292, kHalf, kHeight),
                          {"club", "needed_stars", "Stars needed"}),
                 Bind(logic, &Create::DecreaseStars), Bind(logic, &Create::IncreaseStars));
  logic.starsNeededLabel =
      AddIconText(stars, "Amount", Sized(180, 34), "Icons/Star", kNumber).label;

  // A blank button, since it holds words on the left and the price on the right. The words' right
  // inset of 190 is the price well's 14 + 168 and a gap of 8.
  const ButtonParts create = AddBlankButton(form, "CreateClub", Bottom(0, 16, 400, 88), Tone::Gold)
                                 .OnClick(logic, &Create::CreateClanButton);
  AddText(create.content, "Text", Stretch(kMargin, 0, 190, 0), kTitle.Upper(),
          {"club", "create", "Create"});
  Object& price = AddWell(create.content, "Price", Right(14, 0, 168, 54));
  logic.priceLabel = AddIconText(price, "Amount", Sized(150, 38), "Icons/Cash", kNumber).label;
  logic.redColor = kDamaged;
}

// The distance is from the row's right edge to the figure's. As a figure is 170 wide, Stars at 210
// ends at 380, and Members at 400 stands 20 further left.
Label& AddFigure(Object& row, std::string name, float right, std::string_view icon,
                 const Words& caption) {
  Object& figure = AddBox(row, std::move(name), Right(right, 0, 170, 60));
  AddText(figure, "Caption", AlongTop(2, 20), kCaption, caption);
  return AddIconText(figure, "Value", AlongBottom(4, 32), icon, kNumber).label;
}

// Builds one result on a bare root. The search logic holds it as elementPrefab, so all that a row
// needs must be set up here.
void BuildResultRow(Object& root) {
  root.SetSize({0, 84});
  auto& logic = root.Add<ClanSearchResultElement>();
  AddImage(root, "Surface", Stretch(), "Kit/Row");
  logic.crest = AddIcon(root, "Crest", Left(kMargin, 0, 62, 68));
  logic.img = AddIcon(*logic.crest, "Picture", Stretch());
  // Members reaches 400 + 170 = 570 from the right edge, so an inset of 600 keeps a long name
  // clear of it.
  logic.clanName = AddText(root, "Name", Stretch(96, 8, 600, 8), kTitle.Sized(28).Left());
  logic.memeberCount =
      AddFigure(root, "Members", 400, "Icons/Friends", {"club", "members", "Members"});
  logic.stars =
      AddFigure(root, "Stars", 210, "Icons/Star", {"club", "needed_stars", "Stars needed"});
  // The button covers it where the user may join.
  AddIcon(root, "Locked", Right(79, 0, 40, 40), "Icons/Lock", kMist);
  // Centred on the lock: 14 + 85 and 79 + 20 are both 99. It is added after the lock, so it lies
  // on top, and hiding it is enough to show the lock.
  logic.joinButton =
      AddButton(root, "Join", Right(14, 0, 170, 58), Tone::Green, {"club", "join", "Join"})
          .OnClick(logic, &ClanSearchResultElement::JoinButton)
          .object;
  Animate(root, FadeIn(root));
}

}  // namespace

// The logic sits on the view, but its shortage pop-up goes into popUps, outside the view, so that
// it is not bound to the view's area.
void AddCreateView(ChatManager& screen, Object& parent, Object& popUps) {
  Object& view = Hidden(AddBox(parent, "CreateView"));
  auto& logic = view.Add<ClanCreateManager>();
  AddPitch(view);
  AddForm(logic, AddBox(view, "Form", Right(kMargin, 0, kFormWidth, 530)));
  logic.resourcesPopUp =
      AddCashShortage(popUps, "ClubCashShortage",
                      {"club", "no_cash_message", "You need more cash to found a club."},
                      Bind(logic, &ClanCreateManager::CloseResourcesPopUp),
                      Bind(logic, &ClanCreateManager::CloseResourcesAndGoShop));
  screen.createSection = view;
}

// AddTabs looks up the ClanSearchManager through searchSection, so this has to run before it.
void AddSearchView(ChatManager& screen, Object& parent) {
  Object& view = Hidden(AddBox(parent, "SearchView"));
  auto& logic = view.Add<ClanSearchManager>();
  Object& bar = AddBox(view, "SearchBar", AlongTop(0, kFieldHeight));
  // The inset of 284 is Clear's 218 + 56 and a gap of 10. The length limit is the one for a new
  // club's name.
  logic.searchImputField =
      AddInput(bar, "SearchText", Stretch(0, 0, 284, 0), {"club", "search_hint", "Search by name"},
               ClanCreateManager::kLongestName);
  logic.searchImputField->onSubmit = Bind(logic, &ClanSearchManager::Search);
  AddIconButton(bar, "Clear", Right(218, 0, kFieldHeight, kFieldHeight), Tone::Navy, "Icons/Close")
      .OnClick(logic, &ClanSearchManager::ClearSearchText);
  AddButton(bar, "Search", Right(0, 0, 208, kFieldHeight), Tone::Gold, {"club", "search", "Search"},
            "Icons/Search")
      .OnClick(logic, &ClanSearchManager::Search);

  Object& well = AddWell(view, "Results", Stretch(0, kFieldHeight + kGap, 0, 0));
  // Hidden at first, so that the notice does not show before there has been a search.
  Object& empty = Hidden(AddBox(well, "NoClubs"));
  AddIcon(empty, "Icon", At(0, 50, 180, 150), "Icons/Club", kWhite.WithAlpha(0.5f));
  AddText(empty, "Text", At(0, -60, 800, 40), kHeading.Tinted(kMist),
          {"club", "no_results", "No clubs found."});
  logic.emptyNotice = empty;
  logic.membersHolder = AddScrollList(well, "List", Stretch(3)).content;
  // The name and the builder of a row; the rows' parent is membersHolder, the scroll list's
  // content.
  logic.elementPrefab = {"ClubResult", BuildResultRow};
  screen.searchSection = view;
}

}  // namespace kv
