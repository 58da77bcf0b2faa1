/*
 * Takes one player through the main screens at three window sizes, with a screenshot of each and a
 * check that important buttons can still be tapped. It is a single long route through home, club,
 * box opening, match and end screen, so each step relies on the place where the one before it left
 * the game. Helpers fill the club chat and the match table first, so that the pictures show
 * crowded screens.
 */
#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "match/bot/bot_ai.h"
#include "match/skills/skill.h"
#include "match_view/effects/fx_manager.h"
#include "platform/input/input_event.h"
#include "support/club_steps.h"
#include "support/match_driver.h"

namespace kv {
namespace {

// The main screens in the windows that players most often have besides the design size: full HD,
// a 4:3 tablet and a wide phone held sideways. Each screenshot fails on a text that is cut off.
class Windows : public testing::TestWithParam<Vec2> {
protected:
  // The second of running lets the screen settle. The size is part of the name, as in
  // home_1024x768, so the window shapes do not share a picture.
  void Look(std::string_view screen) {
    game.Run(1);
    const Vec2 size = GetParam();
    game.Screenshot(fmt::format("{}_{}x{}", screen, size.x, size.y));
  }

  // Must start from Home and ends there again, so visits can follow one another in any order.
  void Visit(std::string_view button, std::string_view screen) {
    game.Tap(button);
    Look(screen);
    game.Tap("HomeButton");
    game.Run(1);
  }

  // A club with a mate in it, and a few rows in its chat.
  void JoinClub() {
    const GameDriver::OtherUser mia = game.CreateOtherUser("Mia");
    game.GetBackend().SetBalances(mia.id, {.cash = 1000, .stars = 60});
    // Calls the backend with Mia's ticket, so the club and the chat rows come from another member
    // and not from the player.
    const auto call = [&](const char* action, server::Fields fields) {
      game.CallAs(mia.ticket, "Club", action, std::move(fields));
    };
    call("createClub", {{"name", "Vale Rovers"},
                        {"desc", "Friendly bunch, fierce on the pitch."},
                        {"is_open", "1"},
                        {"stars", "0"}});
    OpenClub(game);
    game.Tap("SearchTab");
    game.Tap("Join");
    // Mia writes only after the join has shown up, so her rows reach a chat that is already open.
    game.WaitForText("ROBIN HAS JOINED THE CLUB");
    call("sendTextMessage", {{"msg", "Anyone up for a friendly? The loser donates a rare card."}});
    call("requestCard", {{"id_card", "102"}, {"card_type", "2"}});
    game.WaitForText("0 / 10");
  }

  // Both rows full, with skills and hits going off over them.
  void FillWithEffects() {
    // Attack and defense vary along the rows: the user gets 2/5, 3/4, 4/3 and 5/2, the rival 4/3,
    // 3/4, 2/5 and 1/6.
    for (int i = 0; i < 4; ++i) {
      match.Place(Side::User, 2 + i, 5 - i);
      match.Place(Side::Rival, 4 - i, 3 + i);
    }
    match.Settle();
    const auto at = [](Side side, int place) {
      return MatchDriver::Row(side).at(place)->GetObject().Position();
    };
    for (const auto& [skill, spot] : {std::pair{"sk_attack", at(Side::User, 0)},
                                      {"sk_heal", at(Side::User, 2)},
                                      {"sk_damage", at(Side::Rival, 1)}}) {
      // Doubled braces are how fmt writes a single one, so this gives {"sk_attack":1}, a skill
      // with one effect.
      const Skill parsed(Json::Parse(fmt::format(R"({{"{}":1}})", skill)));
      GameEventManager::CardSkillTriggeredEvent(*parsed.effectList.at(0), spot);
    }
    Find<FXManager>()->PlayHitFX(at(Side::Rival, 1), -3);
    game.Run(0.4f);
  }

  // Must stay above match, which is built from it; members are initialised in the order of
  // declaration.
  GameDriver game;
  MatchDriver match{game};
};

TEST_P(Windows, TheMainScreensFitAndStayWithinReach) {
  game.CreateUser();
  game.ArriveHome();
  game.ResizeWindow(GetParam());
  Look("home");
  Visit("LineupButton", "lineup");
  Visit("ShopButton", "shop");
  JoinClub();
  Look("club_chat");
  game.PressKey(Key::Back);

  game.Tap("FreeBox/Open");
  game.Widget("OpeningHolder");
  // With the second that Look adds, the picture is taken 1.95 s into the opening.
  game.Run(0.95f);
  Look("box_opening");
  // The condition itself does the tapping, once per check, so it copes with however many taps the
  // opening needs.
  game.RunUntil("the opening has closed", [&] {
    if (FindObject("OpeningHolder")) game.Tap("OpeningHolder");
    return !FindObject("OpeningHolder");
  });

  match.Search();
  // Keeps the computer from playing, so that the rows stay as they are filled below.
  BotAI::instance->SetEnabled(false);
  match.KeepHand();
  if (!MatchDriver::Gm().IsUserTurn()) match.PassTurn();
  FillWithEffects();
  const Vec2 size = GetParam();
  // Not through Look, whose extra second could let the effects fade before the picture.
  game.Screenshot(fmt::format("match_effects_{}x{}", size.x, size.y));
  for (const auto* widget : {"OptionsButton", "EndTurnButton"}) {
    EXPECT_TRUE(game.CanTap(game.Widget(widget))) << widget;
  }

  MatchDriver::Gm().Surrender();
  game.Run(3);
  Look("end");
  EXPECT_TRUE(game.CanTap(game.Widget("GoHome/Button")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Windows,
                         testing::Values(Vec2(1920, 1080), Vec2(1024, 768), Vec2(2400, 1080)),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace kv
