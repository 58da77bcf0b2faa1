// The season's leaderboard, its ranks, and what a rank's box holds.
#include "home/seasons/season_rank_manager.h"
#include "home/seasons/season_user_ranking_manager.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kPopupSize{940, 560};
constexpr float kSideWidth = 270;
constexpr int kRanks = 5;

// Both pop-ups have the user's standing on the left and a list on the right.
struct Board {
  Object& side;
  Object& rows;
  Label& timer;
};

// Builds the half that both pop-ups share and leaves the rest of the side panel to the caller. It
// also hides the pop-up, which is why the callers store popup.object without hiding it themselves.
// The rows it returns are the scroll list's content, so what is added there scrolls.
Board AddBoard(const PopupParts& popup) {
  Object& side = AddPanel(popup.body, "Side", Left(0, -4, kSideWidth, 484), Surface::Dark);
  AddText(side, "Ends", Bottom(0, 50, 240, 20), kCaption.Upper(),
          {"home", "season_ends", "Season ends"});
  Label& timer = AddIconText(side, "Timer", Bottom(0, 16, 240, 32), "Icons/Clock", kLabel).label;
  Object& well = AddWell(popup.body, "Well", Stretch(kSideWidth + kGap, 8, 0, 0));
  Hidden(popup.object);
  return {side, AddScrollList(well, "List", Stretch(10)).content, timer};
}

// Fills one row of the leaderboard. The badge starts with the picture for ordinary places, and the
// logic holds three others for the first places. The position text is a child of the badge, so it
// stays centred on it.
void BuildLeaderRow(Object& row) {
  Sized(0, 64).ApplyTo(row);
  auto& logic = row.Add<SeasonUserRankingElement>();
  logic.bgCell = AddImage(row, "Surface", Stretch(), "Kit/Row");
  logic.rankBg = AddIcon(row, "Place", Left(10, 0, 56, 56), "Home/Places/Other");
  logic.userPosition = AddText(*logic.rankBg, "Text", At(0, 2, 36, 30), kNumber.Sized(22));
  // The name runs between the badge, which ends at 10 + 56 = 66, and the star counter, which takes
  // 16 + 124 = 140 on the right.
  logic.userName = AddText(row, "Name", Stretch(82, 8, 160, 8), kHeading.Left());
  logic.userStars = AddCounter(row, "Stars", Right(16, 0, 124, 34), "Icons/Star").label;
}

// The whole row is the button that opens the rank's box, and the info icon is just a hint of that.
// From the right, the box picture ends at 18 + 86 = 104, the stars fill 128 to 252, and the name
// keeps clear with an inset of 270.
void BuildRankRow(Object& row) {
  Sized(0, 80).ApplyTo(row);
  auto& logic = row.Add<SeasonRankElement>();
  MakeButton(row).AddClick(logic, &SeasonRankElement::OpenBoxPopUp);
  logic.bgCell = AddImage(row, "Surface", Stretch(), "Kit/Row");
  logic.rankImage = AddIcon(row, "Badge", Left(10, 0, 72, 72));
  logic.rankName = AddText(row, "Name", Stretch(102, 8, 270, 8), kNumber.Left());
  logic.rankStars = AddCounter(row, "Stars", Right(128, 0, 124, 34), "Icons/Star").label;
  logic.boxImage = AddIcon(row, "Box", Right(18, 2, 86, 72));
  AddIcon(row, "Info", BottomRight(10, 8, 28, 28), "Icons/Info");
}

Label& AddBoxLine(Object& lines, std::string name, std::string_view icon, const Words& words,
                  Color color = kWhite) {
  Object& line = AddPanel(lines, std::move(name), Sized(390, 52), Surface::Row);
  AddIcon(line, "Icon", Left(10, 0, 38, 38), icon, color);
  AddText(line, "Name", Left(58, 0, 180, 30), kLabel.Left().Tinted(color), words);
  return AddText(line, "Amount", Right(16, 0, 136, 30), kHeading.Right());
}

void AddBoxDetails(SeasonRankManager& logic, Object& layer) {
  // The title is left empty because the logic gets it as popUpBoxDivision and writes it for the
  // rank whose box is open.
  const auto popup = AddPopup(layer, "RankBox", {700, 370}, {}, {.tone = Tone::Violet});
  popup.close->AddClick(logic, &SeasonRankManager::ClosePopUpBox);
  logic.darkBgBox = Hidden(popup.object);
  logic.popUpBoxHolder = popup.frame;
  logic.popUpBoxDivision = popup.title;
  AddRays(popup.body, "Rays", Left(-24, 0, 300, 300), kGold.WithAlpha(0.5f));
  logic.popUpBoxImage = AddIcon(popup.body, "Box", Left(14, 0, 224, 192));
  // The height of 290 holds the five lines added below: 5 * 52 + 4 * 6 = 284. A sixth line would
  // not fit.
  Object& lines = AddColumn(popup.body, "Lines", Right(0, -4, 390, 290), 6);
  // The return type has to be spelled out: without it the lambda would return a Label by value,
  // and the logic would not be given the label that is on screen.
  const auto cards = [&](const char* name, const Words& words, Color color) -> Label& {
    return AddBoxLine(lines, name, "Icons/Cards", words, color);
  };
  logic.popUpBoxCashAmount =
      AddBoxLine(lines, "Cash", "Icons/Cash", {"currency_names", "cash", "Cash"});
  logic.popUpBoxCardsAmount = cards("Cards", {"season", "cards", "Cards"}, kWhite);
  logic.popUpBoxAmountRareCards = cards("Rare", {"season", "rare", "Rare"}, Color::Hex(0x20C0EB));
  logic.popUpBoxAmountEpicCards = cards("Epic", {"season", "epic", "Epic"}, Color::Hex(0x0BD3A4));
  logic.popUpBoxAmountLegendaryCards =
      cards("Legendary", {"season", "legendary", "Legendary"}, kGold);
}

// Fills the ranks pop-up, with the user's own rank and prize on the side panel. The logic gets the
// whole pop-up as darkBg and the frame within it as holder.
void AddRanks(SeasonRankManager& logic, Object& layer) {
  const auto popup = AddPopup(layer, "Ranks", kPopupSize,
                              {"season", "ranks_title", "Ranks and prizes"}, {.tone = Tone::Blue});
  popup.close->AddClick(logic, &SeasonRankManager::ClosePopUp);
  const Board board = AddBoard(popup);
  logic.darkBg = popup.object;
  logic.holder = popup.frame;
  logic.membersHolder = board.rows;
  logic.timer = board.timer;
  logic.elementPrefab = {"RankRow", BuildRankRow};
  logic.userCellImage = RequirePicture("Kit/RowLit");
  // Both ends are included, so this loads six pictures, 0 to 5. A picture's number is also its
  // index in rankImages, so a rank can be used as the index without an offset.
  for (int rank = 0; rank <= kRanks; ++rank) {
    logic.rankImages.push_back(RequirePicture("Home/Ranks/" + std::to_string(rank)));
  }

  AddText(board.side, "Caption", Top(0, 16, 240, 22), kCaption.Upper(),
          {"season", "your_rank", "Your rank"});
  AddGlow(board.side, "Glow", Top(0, 10, 220, 220), kSky.WithAlpha(0.5f));
  logic.yourRankImage = AddIcon(board.side, "Badge", Top(0, 44, 150, 150));
  logic.yourPositionText = AddText(board.side, "Rank", Top(0, 196, 240, 38), kTitle.Tinted(kGold));
  // The prize ends 246 + 150 = 396 below the panel's top. The season's end caption starts at 484 -
  // 70 = 414, which leaves 18 between them.
  Object& prize = AddWell(board.side, "Prize", Top(0, 246, 230, 150));
  AddIcon(prize, "None", At(0, -6, 56, 56), "Icons/Lock");  // The box hides it.
  logic.yourRewardImage = AddIcon(prize, "Box", Stretch(8));
  // This opens the box of the user's own rank, while a press on a row in the list opens the box of
  // that row.
  MakeButton(prize).AddClick(logic, &SeasonRankManager::OpenMyBoxRewardPopUp);
}

// Takes both managers, since the Prizes button on the side panel opens the ranks pop-up. The rest
// is wired to the leaderboard's own logic.
void AddLeaderboard(SeasonUserRankingManager& logic, SeasonRankManager& ranks, Object& layer) {
  const auto popup =
      AddPopup(layer, "Leaderboard", kPopupSize, {"season", "ranking_title", "Season ranking"});
  popup.close->AddClick(logic, &SeasonUserRankingManager::ClosePopUp);
  const Board board = AddBoard(popup);
  logic.darkBg = popup.object;
  logic.holder = popup.frame;
  logic.membersHolder = board.rows;
  logic.timer = board.timer;
  logic.elementPrefab = {"LeaderRow", BuildLeaderRow};
  logic.userCellImage = RequirePicture("Kit/RowLit");
  logic.firstBg = RequirePicture("Home/Places/First");
  logic.secondBg = RequirePicture("Home/Places/Second");
  logic.thirdBg = RequirePicture("Home/Places/Third");

  AddRays(board.side, "Rays", Top(0, -14, 220, 220), kGold.WithAlpha(0.45f));
  AddIcon(board.side, "Trophy", Top(0, 32, 128, 128), "Icons/Trophy");
  AddText(board.side, "Caption", Top(0, 176, 240, 22), kCaption.Upper(),
          {"season", "your_position", "Your position"});
  // The position and the stars show a dash until the logic writes their values.
  logic.yourPositionText =
      AddText(board.side, "Position", Top(0, 198, 240, 58), kScore.Tinted(kGold), "-");
  logic.scoreText = AddCounter(board.side, "Stars", Top(4, 264, 150, 38), "Icons/Star", "-").label;
  AddButton(board.side, "Prizes", Top(0, 326, 230, 60), Tone::Gold, {"season", "prizes", "Prizes"},
            "Icons/Gift")
      .OnClick(ranks, &SeasonRankManager::Open);
}

}  // namespace

// Both managers are added before any pop-up is built, because the leaderboard's Prizes button is
// bound to the ranks manager. The pop-ups then follow in the order in which one leads to the next:
// leaderboard, ranks, box. The leaderboard alone is returned, as the ranks can be reached from it.
SeasonUserRankingManager& AddRankings(const HomeShell& shell) {
  auto& leaderboard = shell.popUps.Add<SeasonUserRankingManager>();
  auto& ranks = shell.popUps.Add<SeasonRankManager>();
  AddLeaderboard(leaderboard, ranks, shell.popUps);
  AddRanks(ranks, shell.popUps);
  AddBoxDetails(ranks, shell.popUps);
  return leaderboard;
}

}  // namespace kv
