#include <gmock/gmock.h>

#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/lineup_card.h"
#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/services/services.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "economy/boxes/box_services.h"
#include "economy/opening/box_open_animation.h"
#include "home/home_manager.h"
#include "platform/data/preferences.h"
#include "platform/ui/label.h"
#include "support/club_steps.h"
#include "support/game_driver.h"
#include "support/match_driver.h"
#include "support/tutorial_driver.h"
#include "tutorial/tutorial_pointer_hand.h"
#include "tutorial/ui_overlay_combat.h"

namespace kv {
namespace {

// Every language, chosen in the settings as a player would, is served whole: each screenshot fails
// on a text that does not fit, and the content tests check that no text is left in English.
class Languages : public testing::TestWithParam<const char*> {
protected:
  void Choose(const std::string& language) {
    game.Tap("SettingsButton");
    game.Tap("Language/Choose");
    game.Tap("Grid/" + language);
    game.RunUntil("the screen is rebuilt", [] { return !FindObject("Settings"); });
    game.Run(1);
  }

  void Look(const std::string& picture) {
    game.Run(1);
    game.Screenshot(picture + "_" + GetParam());
  }

  // A drag is seen as it begins, with the hand pressing on what the coach names. The step takes
  // as long as any other look.
  void LookAtTheStep(const std::string& picture) {
    constexpr float kPressedAtTheStart = 0.4f;
    const TutorialPointerHand& hand = *TutorialPointerHand::instance;
    const bool drags = TutorialDriver::IsPointing() && hand.fromPos != hand.toPos;
    if (!drags) return Look(picture);
    game.Run(kPressedAtTheStart);
    game.Screenshot(picture + "_" + GetParam());
    game.Run(1 - kPressedAtTheStart);
  }

  void Visit(const std::string& button, const std::string& picture) {
    game.Tap(button);
    Look(picture);
    game.Tap("HomeButton");
    game.Run(1);
  }

  std::string TextOf(std::string_view path) {
    return game.Widget(path).GetInChildren<Label>()->text;
  }

  GameDriver game;
};

TEST_P(Languages, TheMainScreensShowTheChosenLanguage) {
  const std::string language = GetParam();
  game.ArriveHome();
  const std::string englishPlay = TextOf("PlayButton");
  Choose(language);
  EXPECT_EQ(Config::language, language);
  EXPECT_NE(TextOf("PlayButton"), englishPlay);
  Look("home");
  // The shop's roll came in English with the start-up reply, and is asked for again.
  game.Tap("ShopButton");
  game.Run(1);
  EXPECT_NE(TextOf("Offer/Titles/Subtitle"), "A flying start for your squad");
  EXPECT_FALSE(game.Shows("MVP Box"));
  game.Tap("HomeButton");
  game.Run(1);

  // What the start-up reply brought, such as the shop's offers, comes in the language from the
  // next launch on.
  game.ArriveHome();
  EXPECT_EQ(Config::language, language);
  game.Tap("SettingsButton");
  Look("settings");
  game.Tap("Settings/Frame/Close");
  game.Run(0.5f);
  game.Tap("FreeBox/Open");
  game.Run(2.5f);
  game.Screenshot("box_opening_" + language);
  game.RunUntil("the opening has closed", [&] {
    if (Find<BoxOpenAnimation>()) game.TapAt({640, 700});
    return !Find<BoxOpenAnimation>();
  });
  // The box's cash flies into the header first; a shop taken mid-flight hides the header's sum.
  game.Run(2.5f);
  Visit("ShopButton", "shop");
  Visit("ClubButton", "club");
  game.Tap("SeasonButton");
  Look("season");
  game.Tap("Leaderboard/Frame/Close");
  game.Run(1);

  game.Tap("LineupButton");
  Look("lineup");
  LineupCard& card = *LineUpManager::instance->GetCardById(7);
  game.Tap(card.GetObject());
  game.Tap(*card.infoButton);
  Look("card_info");
}

TEST_P(Languages, TheMatchShowsTheChosenLanguage) {
  game.ArriveHome();
  Choose(GetParam());
  game.ArriveHome();  // So that the cards come in the language too.
  MatchDriver match(game);
  match.Search();
  game.Run(0.5f);
  Look("search");
  game.Widget("Versus");
  game.Run(1.5f);
  Look("versus");
  match.WaitForMulligan();
  Look("mulligan");
  match.KeepHand();
  match.WaitForUserTurn();
  game.Tap("UserChat/ChatHolder/ChatButton");
  Look("quick_chat");
  game.Tap("Lines/thanks");
  game.Tap("OptionsButton");
  Look("match_options");
  game.Tap("Buttons/Surrender");
  game.Run(3);
  Look("end_lose");
}

// Labels draw from left to right, so Arabic must reach them in drawing order: a phrase's last
// letter first, in its final form. The names that the shop, the news and the season show as the
// server sends them, and the box and currency names that pass through the reversal, must all end
// up so.
class ArabicFromTheServer : public Languages {};

TEST_P(ArabicFromTheServer, ReadsRightToLeft) {
  game.ArriveHome();
  Choose("ar");
  game.ArriveHome();

  game.Tap("NewsButton");
  game.Run(1);
  // The news opens with "أهلا بك", at the right end of its line.
  EXPECT_TRUE(game.Shows("\uFEDA\uFE91 \uFEFC\uFEEB\uFE83"));
  game.Tap("News/Frame/Close");
  game.Run(0.5f);

  game.Tap("ShopButton");
  game.Run(1);
  // The offer "حزمة ضربة البداية", and its items "صندوق الأفضل" and "المال".
  const char* const offer[] = {
      "\uFE94\uFEF3\uFE8D\uFEAA\uFE92\uFEDF\uFE8D \uFE94\uFE91\uFEAE\uFEBF "
      "\uFE94\uFEE3\uFEB0\uFEA3",
      "\uFEDE\uFEC0\uFED3\uFEF7\uFE8D \uFED5\uFEED\uFEAA\uFEE8\uFEBB",
      "\uFEDD\uFE8E\uFEE4\uFEDF\uFE8D"};
  for (const char* text : offer) EXPECT_TRUE(game.Shows(text)) << text;
  game.Tap("HomeButton");
  game.Run(1);

  game.Tap("SeasonButton");
  game.Tap("Side/Prizes");
  game.Run(1);
  // The first rank, "برونزي".
  EXPECT_TRUE(game.Shows("\uFEF1\uFEB0\uFEE7\uFEED\uFEAE\uFE91"));
  game.Tap("Ranks/Frame/Close");
  game.Tap("Leaderboard/Frame/Close");

  // The box of a won match, "صندوق الهواة", waiting in its slot.
  game.CallAs(Services::userTicket, "Matches", "startMatch");
  game.CallAs(Services::userTicket, "Matches", "storeMatchResult",
              {{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}, {"rivalID", "-1"}});
  Find<BoxServices>()->RefreshBoxes();
  game.Run(1);
  game.Tap("Slot1");
  game.Run(1);
  EXPECT_TRUE(game.Shows("\uFE93\uFE8D\uFEEE\uFEEC\uFEDF\uFE8D \uFED5\uFEED\uFEAA\uFEE8\uFEBB"));
}

INSTANTIATE_TEST_SUITE_P(Shown, ArabicFromTheServer, testing::Values("ar"),
                         [](const auto& info) { return std::string(info.param); });

// The tutorials are played again from the settings, in whatever language was chosen.
TEST_P(Languages, TheTutorialsShowTheChosenLanguage) {
  using enum TutorialSequenceType;
  game.ArriveHome();
  Choose(GetParam());
  game.ArriveHome();  // So that the cards come in the language too.
  game.Run(1);
  User::stars = 0;  // The settings offer the tutorial until the first star.
  TutorialDriver user(game);
  game.Tap("SettingsButton");
  game.Tap("Tutorial/Start");
  game.WaitForScene("Tutorial");
  std::set<TutorialSequenceType> seen;
  const auto asks = [&] { return TutorialDriver::IsAsking() || user.Current() == PlayerFree; };
  const std::string goal = I18NDictionary::Get("tutorial", "goal_message", "");
  for (game.RunUntil("the coach speaks", asks); user.Current() != PlayerFree;
       game.RunUntil("the coach speaks again", asks)) {
    if (seen.insert(user.Current()).second) {
      LookAtTheStep(fmt::format("tutorial_{}", static_cast<int>(user.Current())));
    }
    if (const auto duel = Find<UIOverlayCombat>()) {
      for (const int stage : {UIOverlayCombat::kDefence, UIOverlayCombat::kOutcome}) {
        game.RunUntil("the duel goes on", [&] { return duel->currentStep == stage; });
        Look(fmt::format("tutorial_duel_{}", stage));
      }
    }
    if (UIOverlayManager::IsShowing(goal)) Look("tutorial_goal");
    user.Obey();
  }
  game.Tap("OptionsButton");
  game.Tap("Buttons/Surrender");
  game.Run(3);
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");

  game.GetBackend().SetHolding(User::id, 9, {1, 0});
  game.ArriveHome();
  HomeManager::doLineupTutorial = true;
  Look("lineup_lead_in");
  for (const char* hint : {"lineup_pick", "lineup_use", "lineup_swap"}) {
    user.CopyGesture();
    Look(hint);
  }

  game.CallAs(Services::userTicket, "Matches", "startMatch");
  game.CallAs(Services::userTicket, "Matches", "storeMatchResult",
              {{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}, {"rivalID", "-1"}});
  Preferences::SetInt("box_tutorial", 0);
  game.ArriveHome();
  LoadingEventManager::RegisterDidFinishEvent();
  Look("box_hint");
}

// Texts that a number or a state completes are translated as well: a card's new level after an
// upgrade, and whether a club takes anyone.
class TextsPutTogether : public Languages {};

TEST_P(TextsPutTogether, ComeFromTheTranslations) {
  const int user = game.CreateUser();
  game.GetBackend().SetHolding(user, 1, {1, 5});
  game.GetBackend().SetBalances(user, {.cash = 1200});
  game.ArriveHome();
  Choose(GetParam());
  game.ArriveHome();

  game.Tap("LineupButton");
  game.Run(0.4f);
  LineupCard& card = *LineUpManager::instance->GetCardById(1);
  game.Tap(card.GetObject());
  game.Tap(*card.improveButton);
  game.WaitForText("Niveau 2");
  Look("card_level_up");
  game.Tap("PlayerLevelUp/Continue");
  game.Run(1);
  game.Tap("HomeButton");
  game.Run(1);

  OpenClub(game);
  game.Tap("ClubName");
  game.Type("Lantern Lions");
  game.Tap("Type/Room/Next");
  game.Tap("CreateClub");
  game.Tap("ClubInfo");
  Look("club_info");
  EXPECT_EQ(TextOf("Type/Value"), "Fermé");
}

INSTANTIATE_TEST_SUITE_P(Shown, TextsPutTogether, testing::Values("fr"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(All, Languages,
                         testing::Values("fr", "es", "pt", "it", "de", "hr", "tr", "ar"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kv
