// Pressing END TURN at the awkward moments of a turn: the press ends the turn once, or the button
// shows that it cannot be pressed.
#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "match/bot/bot_ai.h"
#include "match_view/hud/end_turn_button.h"
#include "platform/base/time.h"
#include "platform/ui/button.h"
#include "support/match_driver.h"

namespace kv {
namespace {

using enum Side;

// Counts the ends of turns for as long as it lives.
class TurnEnds {
public:
  TurnEnds() { GameEventManager::EndTurn.Subscribe(this, &TurnEnds::Count); }
  TurnEnds(const TurnEnds&) = delete;
  TurnEnds& operator=(const TurnEnds&) = delete;
  ~TurnEnds() { GameEventManager::EndTurn.Unsubscribe(this, &TurnEnds::Count); }
  int count = 0;

private:
  void Count(Player& /*side*/, int /*turn*/) { ++count; }
};

class EndTurnPress : public testing::Test {
protected:
  static GameManager& Gm() { return MatchDriver::Gm(); }
  static Button& Pressable() { return *Find<EndTurnButton>()->endTurnButton; }
  static Vec2 ButtonPlace() { return Stage::ScreenPosition(Pressable().GetObject()); }

  // Presses where the button is, whatever is on top of it, and lets go a frame later.
  void PressTheButton() { game.TapAt(ButtonPlace()); }

  // Since `ends` began to count, the turn has passed to the rival exactly once.
  void ExpectOneTurnEnd(const TurnEnds& ends, int turnBefore) {
    game.Run(0.5f);
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(Gm().turnNumber, turnBefore + 1);
    EXPECT_FALSE(Gm().IsUserTurn());
  }

  GameDriver game;
  MatchDriver match{game};
};

// While a fight, a goal, a card, a choice, a banner or the countdown is on show, the button can be
// pressed, and a press ends the turn at once.
TEST_F(EndTurnPress, WhilePlayIsShownEndsTheTurnOnce) {
  match.SetUpTable();
  Gm().maxTurns = Gm().userTurnsLeft = Gm().remoteTurnsLeft = 50;
  struct Moment {
    const char* name;
    std::function<void()> make;
  };
  const std::vector<Moment> moments = {
      {"a fight",
       [&] {
         PlayerToken& attacker = match.Place(User, 3, 3);
         PlayerToken& defender = match.Place(Rival, 1, 1);
         match.Settle();
         match.Hold(attacker, MatchDriver::At(defender));
         game.Release();
       }},
      {"a goal",
       [&] {
         PlayerToken& striker = match.Place(User, 50, 3);
         match.Settle();
         match.Hold(striker, MatchDriver::At(*Gm().remoteKeeper));
         game.Release();
       }},
      {"a card landing",
       [&] {
         Card& card = match.Give(MakePlayerCard(1, 1));
         match.Settle();
         match.Hold(card, MatchDriver::OpenPitch());
         game.Release();
       }},
      {"the choice of a skill's target",
       [&] {
         match.Place(Rival, 1, 5);
         Card& card = match.Give(MakePlayerCard(1, 1, R"({"sk_damage":1,"target":1})"));
         match.Settle();
         match.Play(card);
       }},
      {"the start of the turn",
       [&] {
         match.PassTurn();
         match.PassTurn();
       }},
      {"the last seconds",
       [&] {
         Gm().turnTime = 12;
         GameManager::turnTimeStartedAt = Time::RealNow() - 5;
         game.Run(1);
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    match.ClearTable();
    if (!Gm().IsUserTurn()) match.PassTurn();
    game.Run(1);
    moment.make();
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_TRUE(game.CanTap(Pressable().GetObject())) << "frame " << frame;
      game.Frames();
    }
    const int turnBefore = Gm().turnNumber;
    TurnEnds ends;
    PressTheButton();
    ExpectOneTurnEnd(ends, turnBefore);
    Gm().turnTime = 5000;
    game.Run(5);
  }
}

// Pressed a few frames before the clock runs out, in the frame that it does, or just after: the
// turn ends once, whichever of the two ends it.
TEST_F(EndTurnPress, AroundTheTimeOutEndsTheTurnOnce) {
  match.SetUpTable();
  Gm().maxTurns = Gm().userTurnsLeft = Gm().remoteTurnsLeft = 50;
  for (int lead = 3; lead >= -6; --lead) {
    SCOPED_TRACE(lead);
    if (!Gm().IsUserTurn()) match.PassTurn();
    game.Run(1);
    const int turnBefore = Gm().turnNumber;
    TurnEnds ends;
    Gm().turnTime = 3;
    GameManager::turnTimeStartedAt = Time::RealNow();
    game.RunUntil("the press is due",
                  [lead] { return Gm().GetTrueRemainingTime() <= static_cast<float>(lead) / 30; });
    game.Press(ButtonPlace());
    game.Release();
    game.Run(2);
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(Gm().turnNumber, turnBefore + 1);
    EXPECT_FALSE(Gm().IsUserTurn());
    Gm().turnTime = 5000;
  }
}

// In the rival's turn the button says so and cannot be pressed; a press there is not kept.
TEST_F(EndTurnPress, InTheRivalsTurnIsRefusedVisibly) {
  match.SetUpTable();
  match.PassTurn();
  game.Run(1);
  EXPECT_FALSE(Pressable().interactable);
  EXPECT_TRUE(game.Shows("Rival's turn"));
  const int turnBefore = Gm().turnNumber;
  PressTheButton();
  game.Run(1);
  EXPECT_EQ(Gm().turnNumber, turnBefore);
  BotAI::instance->EndTurn();
  game.Run(1);
  EXPECT_TRUE(Gm().IsUserTurn());
  EXPECT_TRUE(Pressable().interactable);
  EXPECT_EQ(Gm().turnNumber, turnBefore + 1);
}

}  // namespace
}  // namespace kv
