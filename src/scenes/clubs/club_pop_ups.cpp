// The club's three pop-ups. Each has its facts on the left and a ranked list on the right.
#include "clubs/pop_ups/clan_box_pop_up.h"
#include "clubs/pop_ups/clan_event_pop_up.h"
#include "clubs/pop_ups/clan_info_pop_up.h"
#include "clubs/screen/chat_manager.h"
#include "scenes/clubs/club_screen.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kPopUpSize{1100, 600};
constexpr float kFactsWidth = 350;
constexpr float kRowHeight = 68;

// Refers to parts of the object tree and owns none of them. The callers take it apart at once with
// a structured binding.
template <typename PopUp>
struct ListPopUp {
  PopUp& logic;
  PopupParts parts;
  Object& facts;
};

// Builds what the three share, for a PopUp type that has membersHolder and elementPrefab. The
// logic goes on the hidden pop-up itself; the caller fills in the facts and wires the close
// button.
template <typename PopUp>
ListPopUp<PopUp> AddListPopUp(Object& parent, const std::string& name, Tone tone,
                              const Words& title, Builder buildRow) {
  const PopupParts parts = AddPopup(parent, name, kPopUpSize, title, {.tone = tone});
  auto& logic = Hidden(parts.object).template Add<PopUp>();
  Object& well = AddWell(parts.body, "Ranking", Stretch(kFactsWidth + kMargin, 0, 0, 0));
  logic.membersHolder = AddScrollList(well, "List", Stretch(3), 6).content;
  // The row's name comes from the pop-up's, as in ClubInfoPopUpRow.
  logic.elementPrefab = {name + "Row", std::move(buildRow)};
  const float height = parts.body.Size().y;
  return {logic, parts, AddBox(parts.body, "Facts", Left(0, 0, kFactsWidth, height))};
}

// Returns the small line under the name.
Label& AddRankedParts(RankedRow& logic, float nameLeft) {
  // Works through RankedRow, so that the three row types share it. The name starts right of what
  // stands before it: the rank ends at 10 + 52 = 62, so 74 will do, and a member's level emblem
  // ends at 68 + 44 = 112, hence 122.
  Object& root = logic.GetObject();
  root.SetSize({0, kRowHeight});
  // It gets no picture here; the screen keeps userCellBg and otherCellBg for the rows.
  logic.cellBg = AddImage(root, "Surface", Stretch());
  logic.rankBg = AddIcon(root, "Rank", Left(10, 0, 52, 52));
  logic.position = AddText(*logic.rankBg, "Position", Stretch(10), kNumber.Sized(22));
  logic.userName = AddText(root, "Name", TopLeft(nameLeft, 9, 250, 28), kHeading.Left());
  return AddText(root, "Detail", TopLeft(nameLeft, 38, 250, 20), kCaption.Left().Tinted(kSky));
}

Label& AddRowFigure(Parent row, std::string name, float right, std::string_view icon) {
  // A figure is 116 wide, so the one at 14 ends at 130, and the one at 148 stands 18 further left.
  return AddCounter(row, std::move(name), Right(right, 0, 116, 34), icon).label;
}

// A caption on the left and its value on the right.
Label& AddFact(Object& facts, std::string name, float top, std::string_view icon,
               const Words& caption, float valueWidth = 96) {
  // The value starts 14 off the right edge, and the caption stops where the value ends, at
  // valueWidth + 14. With 190, a fact 350 wide leaves the caption 350 - 50 - 204 = 96.
  Object& fact = AddWell(facts, std::move(name), AlongTop(top, 46));
  AddIcon(fact, "Icon", Left(10, 1, 30, 30), icon);
  AddText(fact, "Caption", Stretch(50, 4, valueWidth + 14, 4), kCaption.Sized(19).Left(), caption);
  return AddText(fact, "Value", Right(14, 0, valueWidth, 34), kNumber.Sized(24).Right());
}

void BuildMemberRow(Object& root) {
  auto& logic = root.Add<ClanInfoPopUpElement>();
  logic.rank = AddRankedParts(logic, 122);
  logic.level = AddEmblem(root, "Level", Left(68, 0, 44, 44), "Icons/Level").label;
  logic.donatedAmount = AddRowFigure(root, "Donated", 148, "Icons/Cards");
  logic.stars = AddRowFigure(root, "Stars", 14, "Icons/Star");
  root.Add<Button>().AddClick(logic, &ClanInfoPopUpElement::ShowKickMember);
  // Covers both figures: it reaches from 8 to 278 off the right edge, they from 14 to 264. It
  // starts hidden, and a click on the row calls ShowKickMember.
  Object& kick = AddButton(root, "Kick", Right(8, 0, 270, 54), Tone::Red,
                           {"club", "kick", "Remove"}, "Icons/Exit")
                     .OnClick(logic, &ClanInfoPopUpElement::KickButton)
                     .object;
  logic.kickButtonParent = Hidden(kick);
}

// The close button calls the screen, not the pop-up's own logic as in the other two, which is why
// this one takes the screen.
ClanInfoPopUp& AddInfoPopUp(ChatManager& screen, Object& parent) {
  const auto [logic, parts, facts] =
      AddListPopUp<ClanInfoPopUp>(parent, "ClubInfoPopUp", Tone::Teal, {}, BuildMemberRow);
  parts.close->AddClick(screen, &ChatManager::CloseClubInfoButton);
  // The pop-up is made with an empty title, and that label then serves as the club's name.
  logic.clanName = parts.title;
  AddGlow(facts, "Glow", Top(0, -30, 220, 180), kSky.WithAlpha(0.35f));
  logic.crest = AddIcon(facts, "Crest", Top(0, 0, 112, 122));
  logic.clubDescription = AddText(facts, "Description", AlongTop(128, 116), kBody.Sized(20));
  logic.clubPoints =
      AddFact(facts, "Points", 254, "Icons/Star", {"club", "club_stars", "Club stars"});
  logic.donationsWeek =
      AddFact(facts, "Donations", 304, "Icons/Cards", {"club", "donations", "Donations this week"});
  // Room for a word, where the others hold numbers.
  logic.clubType = AddFact(facts, "Type", 354, "Icons/Lock", {"club", "type", "Type"}, 190);
  logic.neededStars =
      AddFact(facts, "Needed", 404, "Icons/StarEmpty", {"club", "needed_stars", "Stars needed"});
  AddButton(facts, "Leave", AlongBottom(0, 60, 40), Tone::Red, {"club", "leave", "Leave club"},
            "Icons/Exit")
      .OnClick(logic, &ClanInfoPopUp::LeaveClubButton);
  return logic;
}

void BuildScorerRow(Object& root) {
  auto& logic = root.Add<ClanEventPopUpElement>();
  // The small line that holds the rank in the other two rows holds the club here.
  logic.clubName = AddRankedParts(logic, 74);
  logic.goals = AddRowFigure(root, "Goals", 14, "Icons/Ball");
  logic.prizeText = AddRowFigure(root, "Prize", 148, "Icons/Coin");
  // AddRowFigure returns just the label, so the whole counter is found by the name it was given
  // above; the two strings must stay equal.
  logic.prizeHolder = root.FindChild("Prize");
}

ClanEventPopUp& AddEventPopUp(Object& parent) {
  const auto [logic, parts, facts] =
      AddListPopUp<ClanEventPopUp>(parent, "ClubEventPopUp", Tone::Violet, {}, BuildScorerRow);
  parts.close->AddClick(logic, &ClanEventPopUp::ClosePopUp);
  logic.titleText = parts.title;
  logic.eventImage = AddIcon(facts, "Picture", Top(0, 0, kFactsWidth, 200), "Clubs/Event");
  // Hangs over the picture's lower edge: it spans 180 to 218, and the picture ends at 200.
  logic.timer = AddCounter(facts, "Timer", Top(8, 180, 270, 38), "Icons/Clock").label;
  logic.rulesText = AddText(facts, "Rules", AlongTop(230, 144), kBody.Sized(20));
  logic.yourPositionText =
      AddFact(facts, "Position", 386, "Icons/Medal", {"club", "your_position", "Your position"});
  logic.scoreText =
      AddFact(facts, "Score", 436, "Icons/Ball", {"club", "your_goals", "Your goals"});
  logic.rewardAmountText =
      AddFact(facts, "Reward", 486, "Icons/Coin", {"club", "your_prize", "Your prize so far"});
  return logic;
}

void BuildBoxRow(Object& root) {
  auto& logic = root.Add<ClanBoxPopUpElement>();
  logic.rank = AddRankedParts(logic, 74);
  logic.goals = AddRowFigure(root, "Goals", 14, "Icons/Ball");
}

// Fills in the two handles that it is given, so that the next and the current reward share one
// layout.
void AddBoxReward(Object& holder, Handle<Label>& coins, Handle<Label>& cards) {
  coins = AddCounter(holder, "Coins", At(-74, 0, 124, 36), "Icons/Coin").label;
  cards = AddCounter(holder, "Cards", At(80, 0, 124, 36), "Icons/Cards").label;
}

ClanBoxPopUp& AddBoxPopUp(Object& parent) {
  const auto [logic, parts, facts] = AddListPopUp<ClanBoxPopUp>(
      parent, "ClubBoxPopUp", Tone::Teal, {"club", "box_title", "Club box"}, BuildBoxRow);
  parts.close->AddClick(logic, &ClanBoxPopUp::ClosePopUp);
  logic.boxImage = AddIcon(facts, "Box", Top(0, 0, 224, 192), "Boxes/open_anim/box_4_1");
  // The picture does the same as the Open button below.
  MakeButton(*logic.boxImage).AddClick(logic, &ClanBoxPopUp::OpenCurrentReward);
  logic.totalGoals = AddText(facts, "Total", AlongTop(196, 30), kHeading);

  const BarParts bar = AddBar(facts, "Bar", AlongTop(236, 34), Tone::Green);
  // The fill stays whole, and goalBar is its object. With the pivot on the left, scaling that
  // object shortens the bar towards its left end.
  bar.fill.fillAmount = 1;
  Stretch().Pivot(anchor::kLeft).ApplyTo(bar.fill.GetObject());
  logic.barHolder = bar.object;
  logic.goalBar = bar.fill.GetObject();
  logic.barGoals = bar.label;
  // Shares its place with the bar, which spans 236 to 270 within the button's 230 to 280. The
  // logic has handles to both, to choose between them.
  logic.openButton =
      AddButton(facts, "Open", AlongTop(230, 50, 60), Tone::Green, {"club", "open", "Open"})
          .OnClick(logic, &ClanBoxPopUp::OpenCurrentReward)
          .object;

  logic.boxLevel = AddFact(facts, "Level", 288, "Icons/Gift", {"club", "box_level", "Box level"});
  logic.timer = AddFact(facts, "Timer", 338, "Icons/Clock", {"club", "box_time", "Time"});
  // The two titles take the same place, and the logic has a handle to each.
  logic.nextRewardLabel = AddText(facts, "NextTitle", AlongTop(404, 30), kHeading.Tinted(kGold));
  logic.lastSeasonLabel = AddText(facts, "LastSeason", AlongTop(404, 30), kHeading,
                                  {"club", "last_season", "Last season"});
  logic.nextRewardHolder = AddWell(facts, "Next", AlongTop(442, 76));
  AddBoxReward(*logic.nextRewardHolder, logic.nextCoins, logic.nextCards);

  // Added late to lie over the box picture, from 50 to 146 down the facts. A click on it calls
  // CloseCurrentReward.
  Object& current = Hidden(AddPanel(facts, "Current", AlongTop(50, 96), Surface::Gold));
  MakeButton(current).AddClick(logic, &ClanBoxPopUp::CloseCurrentReward);
  AddBoxReward(current, logic.currentCoins, logic.currentCards);
  logic.currentRewardHolder = current;
  return logic;
}

}  // namespace

void AddClubPopUps(ChatManager& screen, Object& parent) {
  screen.clanInfoPopUp = AddInfoPopUp(screen, parent);
  screen.clanEventPopUp = AddEventPopUp(parent);
  screen.clanBoxPopUp = AddBoxPopUp(parent);
  // Looked up once here and kept by the screen, so that the rows can share the pictures.
  screen.userCellBg = RequirePicture("Kit/RowLit");
  screen.otherCellBg = RequirePicture("Kit/Row");
  screen.firstBg = RequirePicture("Clubs/Rank1");
  screen.secondBg = RequirePicture("Clubs/Rank2");
  screen.thirdBg = RequirePicture("Clubs/Rank3");
  screen.numberXUser = RequirePicture("Clubs/RankUser");
  screen.numberXOther = RequirePicture("Clubs/RankOther");
}

}  // namespace kv
