/*
 * Taps through the quick chat as a player would and hands the rival's messages straight to
 * RivalChat, then looks at the bubbles, sounds, analytics and recorded events. Timing runs through
 * all of it: a bubble lasts two seconds and the user may speak every four, so the short runs
 * inside the helpers count towards both. The remaining tests cover closing, muting and the space
 * that menus and bubbles take up.
 */
#include "core/analytics/analytic_game_event_manager.h"
#include "match/replay/game_recorder.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/view_test.h"
#include "platform/ui/pointer.h"

namespace kv {

namespace {

constexpr auto kOwnBubble = "UserChat/BubbleOrigin/Bubble";
constexpr auto kRivalBubble = "RivalChat/BubbleOrigin/Bubble";

class QuickChat : public ViewTest {
protected:
  void SetUp() override {
    match.SetUpTable();
    Gm().habla = false;
  }

  // Opens the menu first, so a message that is refused leaves it open. The last run gives the
  // bubble time to appear.
  void Say(const std::string& message) {
    game.Tap("UserChat/ChatHolder/ChatButton");
    game.Tap(message);
    game.Run(0.4f);
  }

  void ToggleSilence() {
    game.Tap("RivalChat/ChatHolder/ChatButton");
    game.Tap("Panel/Silence");
    game.Run(0.5f);
  }

  void Hear(int message) {
    RivalChat::instance->ShowReplyRival(message);
    game.Run(0.4f);
  }
};

TEST_F(QuickChat, MessagesShowForTwoSecondsAndNoMoreOftenThanEveryFour) {
  EventRecorder reports(AnalyticGameEventManager::MatchwithChat);
  Say("Emoji/joker");
  EXPECT_TRUE(IsShown("Bubble/joker(Clone)"));
  EXPECT_NEAR(game.Widget(kOwnBubble).LocalPosition().y, 71.1, 0.01);
  EXPECT_EQ(sounds.Take("Chat"), (Clips{"popIn", "joker"}));
  Hear(Chat::well_played);
  game.Screenshot("quick_chat_bubbles");
  // With the 0.4 seconds in Say and in Hear this makes 2.2 since the joker, just past its two
  // seconds.
  game.Run(1.4f);
  EXPECT_FALSE(IsShown(kOwnBubble));

  // Still within four seconds of the joker, so the tap shows nothing.
  Say("Lines/oops");
  EXPECT_FALSE(IsShown(kOwnBubble));
  Hear(Chat::exited);
  game.Screenshot("quick_chat");
  game.Run(1);
  // About four seconds have now passed. The menu is still open from the refused try, so the line
  // is tapped directly.
  game.Tap("Lines/oops");
  game.Run(0.4f);
  EXPECT_EQ(TextOf("UserChat/BubbleOrigin/Bubble/Text"), "Oops!");
  EXPECT_FALSE(IsShown("joker(Clone)"));
  // Two messages were shown, but the match is reported only once.
  EXPECT_EQ(reports.Count(), 1);
}

TEST_F(QuickChat, EachOfTheElevenMessagesShowsItsOwnFaceOrLineAndIsRecorded) {
  const std::vector<std::string> lines{"Good luck!", "Watch this!", "Well played!",
                                       "Oops!",      "Thanks!",     "Bye!"};
  for (int option = Chat::angry; option <= Chat::bye; ++option) {
    const std::string name = Chat::NameOf(option);
    SCOPED_TRACE(name);
    // Relies on the messages being numbered with the emoji first and the lines from greetings on,
    // which also gives each line its index in the list above.
    const bool isEmoji = option < Chat::greetings;
    Say((isEmoji ? "Emoji/" : "Lines/") + name);
    EXPECT_EQ(IsShown("Bubble/" + name + "(Clone)"), isEmoji);
    EXPECT_NEAR(game.Widget(kOwnBubble).LocalPosition().y, isEmoji ? 71.1 : 54.45, 0.01);
    if (!isEmoji) {
      EXPECT_EQ(TextOf("UserChat/BubbleOrigin/Bubble/Text"), lines.at(option - Chat::greetings));
    }
    EXPECT_EQ(sounds.Take("Chat"), isEmoji ? (Clips{"popIn", name}) : Clips{"popIn"});
    EXPECT_EQ(GameRecorder::instance->eventList.back(), fmt::format("1,100,{}", option));
    // Waits out the four seconds, or the next message would be refused.
    game.Run(4);
  }
}

TEST_F(QuickChat, ATapOutsideClosesTheMenuAndOneOnTheRivalsBubbleClosesThat) {
  game.Tap("UserChat/ChatHolder/ChatButton");
  game.Run(0.5f);
  game.TapAt({900, 600});
  game.Run(0.5f);
  EXPECT_FALSE(IsShown("UserChat/Menu"));

  Hear(Chat::bye);
  game.Tap(kRivalBubble);
  // Only 0.7 seconds after the message, so it is the tap that closes the bubble and not its time
  // running out.
  game.Run(0.3f);
  EXPECT_FALSE(IsShown(kRivalBubble));
  EXPECT_TRUE(IsShown("RivalChat/ChatHolder/ChatButton"));
}

// An open menu leaves the scores, the clock, the turns and END TURN in view.
TEST_F(QuickChat, TheMenusHideNoneOfTheScoreboard) {
  for (const std::string side : {"UserChat", "RivalChat"}) {
    SCOPED_TRACE(side);
    game.Tap(side + "/ChatHolder/ChatButton");
    game.Run(0.5f);
    const Rect panel = ScreenRect(game.Widget(side + "/Menu/Panel"));
    EXPECT_TRUE(panel.Intersection(ScreenRect(game.Widget("Scoreboard"))).IsEmpty());
    EXPECT_TRUE(panel.Intersection(ScreenRect(game.Widget("EndTurn"))).IsEmpty());
    // Closes this menu before the other side's is opened and measured.
    game.TapAt({900, 600});
    game.Run(0.5f);
  }
}

// An emoji's bubble is the taller kind; above or below its plate, it stops short of the score.
TEST_F(QuickChat, EmojiBubblesLeaveTheScoreboardInView) {
  Say("Emoji/joker");
  // Both bubbles are measured within a second of the first, while the two are still up.
  Hear(Chat::exited);
  const Rect scoreboard = ScreenRect(game.Widget("Scoreboard"));
  for (const char* bubble : {kOwnBubble, kRivalBubble}) {
    SCOPED_TRACE(bubble);
    ASSERT_TRUE(IsShown(bubble));
    EXPECT_TRUE(ScreenRect(game.Widget(bubble)).Intersection(scoreboard).IsEmpty());
  }
}

TEST_F(QuickChat, ASilencedRivalAndUnknownMessagesShowNothing) {
  // Messages run from 0 to 10, so -1 and 11 lie just outside either end.
  for (const int unknown : {-1, 11, 1 << 30}) Hear(unknown);
  EXPECT_FALSE(IsShown(kRivalBubble));

  Hear(Chat::angry);
  // The four-second limit does not hold for the rival: a second message 0.4 seconds later replaces
  // the first.
  Hear(Chat::bye);
  EXPECT_FALSE(IsShown("angry(Clone)"));
  EXPECT_TRUE(game.Shows("Bye!"));

  ToggleSilence();
  EXPECT_EQ(RivalChat::instance->silenceText->text, "Unmute");
  Hear(Chat::thanks);
  EXPECT_FALSE(IsShown(kRivalBubble));
  ToggleSilence();
  // Said again because a message that came while muted is not kept for later.
  Hear(Chat::thanks);
  EXPECT_TRUE(IsShown(kRivalBubble));
}

}  // namespace

}  // namespace kv
