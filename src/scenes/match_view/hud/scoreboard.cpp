/*
 * Builds the scoreboard from the top down: the rival's score, the clock, the user's score and the
 * turns left. The helpers hand ScoreManager the parts that change during play, and the rest stays
 * as built.
 */
#include "scenes/match_view/hud/scoreboard.h"

#include "core/translations/i18n.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSides = 9;

Label& AddSide(Object& board, std::string name, float top, Tone tone, const Words& words) {
  Image& plate = AddImage(board, std::move(name), AlongTop(top, 72, kSides));
  plate.sprite = TonedPicture("Button", tone);
  AddIcon(plate, "Icon", TopLeft(26, 9, 30, 30), "Icons/Ball");
  AddText(plate, "Side", BottomLeft(6, 10, 70, 22), kLabel.Sized(17).Upper(), words);
  Object& well = AddWell(plate, "Well", TopRight(8, 8, 70, 52));
  return AddText(well, "Score", Stretch(), kScore.Sized(46), "0");
}

void AddClock(Object& board, ScoreManager& score) {
  Object& well = AddWell(board, "Clock", AlongTop(85, 44, kSides));
  AddIcon(well, "Icon", Left(8, 0, 32, 32), "Icons/Clock");
  const Font digits = kNumber.Sized(29).Tinted(kGold);
  // Minutes align right and seconds align left, so both stay close to the colon, which keeps its
  // place whatever the width of the digits.
  score.minutesText = AddText(well, "Minutes", Right(59, 0, 54, 36), digits.Right(), "00");
  AddText(well, "Colon", Right(49, 1, 12, 36), digits, ":");
  score.secondsText = AddText(well, "Seconds", Right(3, 0, 48, 36), digits.Left(), "00");
}

void AddTurnsLeft(Object& board, ScoreManager& score) {
  Image& plate = AddImage(board, "Turns", AlongBottom(13, 48, kSides + 2), "Kit/Rounded",
                          ScoreManager::normalColor);
  score.scoreBackground = plate.GetObject();
  score.turnText = AddText(plate, "Count", Left(6, 0, 46, 44), kTitle.Sized(36));
  // Handed over as its I18N component rather than as a label, so the logic can work with the
  // translation and not just with finished text.
  score.turnCaption =
      AddText(plate, "Caption", Stretch(54, 2, 6, 2), kLabel.Sized(16).Left().Wrapped().Upper(),
              {"match", "turns_left", "Turns left"})
          .GetObject()
          .Get<I18N>();
}

}  // namespace

Object& AddScoreboard(Object& hud, ScoreManager& score) {
  // The rows are placed by hand in the 272 units of height: 9 to 81, 85 to 129, 133 to 205, and
  // 211 to 259 measured from the bottom edge. A taller row means moving its neighbours.
  Object& board = AddPanel(hud, "Scoreboard", Left(kMargin, 0, 176, 272));
  score.scoreRival = AddSide(board, "Rival", 9, Tone::Red, {"match", "rival_side", "Rival"});
  AddClock(board, score);
  score.scoreHome = AddSide(board, "Home", 133, Tone::Blue, {"match", "own_side", "You"});
  AddTurnsLeft(board, score);
  return board;
}

}  // namespace kv
