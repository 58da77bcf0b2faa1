/*
 * Listens to the match's events and drives the end screen from them. A win, draw or loss goes
 * through ShowResult, which fills the labels and enables a background at once, then has Reveal
 * start the animator and the background's fade a second later. Rewards arrive by a separate event
 * and are passed to EndGameAnimation, while abrupt ends only show a panel for two seconds. A
 * division rise merely sets a flag that WinGame reads, so it has to be reported before the win to
 * be shown.
 */
#include "match_view/end/final_screen_manager.h"

#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/social/facebook_facade.h"
#include "core/translations/division_texts.h"
#include "core/translations/i18n.h"
#include "core/user/user.h"
#include "match_view/end/end_game_animation.h"
#include "match_view/profile_pictures.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

constexpr float kRevealDelay = 1;
constexpr float kFadeDelay = 1.5f;
constexpr float kPanelSeconds = 2;
constexpr Vec3 kStadiumPosition{-5, -15, 0};

}  // namespace

void FinalScreenManager::OnEnable() {
  using Self = FinalScreenManager;
  Listen(GameEventManager::GameWin, &Self::WinGame);
  Listen(GameEventManager::GameLost, &Self::LoseGame);
  Listen(GameEventManager::GameDraw, &Self::DrawGame);
  Listen(GameEventManager::RivalDisconnected, &Self::RivalDisconnected);
  Listen(GameEventManager::ConnectionLost, &Self::LostConnection);
  Listen(GameEventManager::RivalSurrendered, &Self::RivalSurrendered);
  Listen(GameEventManager::StoreMatchResultDidCallBack, &Self::OnStoreMatchDidCallBack);
  Listen(EventManager::UserPhotoLoaded, &Self::SetUserPhoto);
  Listen(EventManager::RivalPhotoLoaded, &Self::SetRivalPhoto);
  Listen(EventManager::DivisionUp, &Self::OnDivisionUp);
}

void FinalScreenManager::OnStart() {
  animator = endGameLayout->Get<Animator>();
  // Covers pictures that were loaded before this component began to listen; later ones come in
  // through the events.
  SetUserPhoto();
  SetRivalPhoto();
}

void FinalScreenManager::SetUserPhoto() {
  ShowUserPicture(*userPhoto);
}

void FinalScreenManager::SetRivalPhoto() {
  ShowPicture(*rivalPhoto, FacebookFacade::rivalPicture);
}

void FinalScreenManager::OnStoreMatchDidCallBack(GameResult res, int cash,
                                                 const std::shared_ptr<BoxData>& box) {
  // Cash and box are passed on for a win only; after a draw or a loss the reward display is left
  // as it is.
  if (res == GameResult::Win) endGameLayout->Get<EndGameAnimation>()->SetReward(cash, box);
}

void FinalScreenManager::WinGame(int homeScore, int rivalScore, int starsWon) {
  rewardText->text = "+" + std::to_string(starsWon);
  ShowResult(newDivision ? State::DivisionUp : State::Win, "match_win", homeScore, rivalScore);
}

void FinalScreenManager::DrawGame(int homeScore, int rivalScore, int /*stars*/) {
  ShowResult(State::Draw, "match_draw", homeScore, rivalScore);
}

void FinalScreenManager::LoseGame(int homeScore, int rivalScore, int starsLost) {
  rewardText->SetNumber(starsLost);
  if (cantLoseStarsText) cantLoseStarsText->SetActive(starsLost == 0);
  ShowResult(State::Loss, "match_lose", homeScore, rivalScore);
}

void FinalScreenManager::ShowBriefly(Handle<Object> panel) {
  panel->SetActive(true);
  After(kPanelSeconds, Bind(panel, &Object::SetActive, false));
}

void FinalScreenManager::ShowResult(State result, const char* titleKey, int homeScore,
                                    int rivalScore) {
  infoText->GetObject().Get<I18N>()->setKey(titleKey);
  scoreText->text = fmt::format("{}-{}", homeScore, rivalScore);
  // The image is enabled now, but its fade starts only after kRevealDelay and kFadeDelay, 1 + 1.5
  // = 2.5 seconds from here.
  BackgroundOf(result)->SetEnabled(true);
  After(kRevealDelay, Bind(this, &FinalScreenManager::Reveal, result));
}

void FinalScreenManager::Reveal(State result) {
  // Done before the animator changes state, so that the stadium is already in place when the
  // division animation begins.
  if (result == State::DivisionUp && divisionUpParent) PlaceNewStadium();
  // DrawBg chooses its background from this field, so it must be set before the routine gets to
  // read it.
  state = result;
  animator->SetInteger("state", static_cast<int>(result));
  if (result == State::Win || result == State::DivisionUp) particles->Play();
  StartRoutine(DrawBg());
}

void FinalScreenManager::PlaceNewStadium() {
  const std::string path = StadiumTemplatePath(User::userDivision);
  const Template recipe = LoadTemplate(path);
  // A missing template costs only the stadium: Reveal carries on with the animation and the fade.
  if (!recipe) return LogWarning("There is no template {}", path);
  Object& stadium = Instantiate(recipe, divisionUpParent);
  stadium.SetLocalPosition(kStadiumPosition);
  stadium.SetActive(true);
}

Handle<Image> FinalScreenManager::BackgroundOf(State result) const {
  if (result == State::Loss) return bgLose;
  // Win and DivisionUp share the winning background.
  return result == State::Draw ? bgDraw : bgWin;
}

Routine FinalScreenManager::DrawBg() {
  co_await Seconds(kFadeDelay);
  const Handle<Image> background = BackgroundOf(state);
  // At a speed of 2 per second the fade takes about half a second. Since progress is not set back,
  // a later run would skip the loop.
  while (progress < 1) {
    background->color.a = progress;
    co_await EndOfFrame();
    progress += animSpeed * Time::Delta();
  }
}

}  // namespace kv
