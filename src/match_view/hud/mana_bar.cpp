/*
 * Keeps the user's mana labels and bars in step with the match. imagenM shows what is left and
 * imagenL the level, each by its x scale at 90 per mana. The event handlers and the public calls
 * work out a target length and start a routine, and Slide does the gradual movement for all of
 * them. The flag hide links a turn's end to the next refill: it decides which bar that refill is
 * measured from.
 */
#include "match_view/hud/mana_bar.h"

#include <algorithm>

#include "core/events/game_event_manager.h"
#include "match/game_manager.h"
#include "match/hand/card.h"
#include "match_view/match_scene.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

constexpr float kSpentLength = 1;
constexpr float kResetDelay = 1;

Vec3& ScaleOf(Handle<Image> bar) {
  return bar->GetObject().localScale;
}

Vec3 WithLength(Handle<Image> bar, float length) {
  return {length, ScaleOf(bar).y, ScaleOf(bar).z};
}

}  // namespace

void ManaBar::OnCreate() {
  if (punyo) punyo->SetPosition(punyoPos->Position());
  if (imagenMover) imagenM = imagenMover->Get<Image>();
  if (imagenLevel) imagenL = imagenLevel->Get<Image>();
  // The scale set in the scene serves as the empty length, so it has to be read before any slide
  // changes it.
  if (imagenM) initPos = ScaleOf(imagenM);
}

void ManaBar::OnEnable() {
  Listen(GameEventManager::GameStart, &ManaBar::OnGameStart);
  Listen(GameEventManager::PlayedCard, &ManaBar::OnPlayedCard);
  Listen(GameEventManager::HalfEnd, &ManaBar::OnHalfEnd);
  Listen(GameEventManager::EndTurn, &ManaBar::OnEndTurn);
}

void ManaBar::OnGameStart(int turnPhase) {
  progress = 0;
  UpdateManaText(1, 1);
  start = turnPhase != GameManager::kRivalTurn;
  if (start) {
    SumaMana(1, 1, 1);
  } else {
    RestartLevel();
    // With the rival to begin, the user's first refill is measured from the level bar.
    hide = true;
  }
}

void ManaBar::OnPlayedCard(Handle<Card> c, Handle<Cell>, Handle<PlayerToken>, bool) {
  const Handle<Player> owner = c->owner;
  if (!IsUserSide(owner)) return;
  RestaMana(c->GetManaCost(), owner->GetCurrentMana(), owner->GetCurrentMana(), false);
  UpdateManaText(owner->GetCurrentMana(), owner->GetMaxMana());
}

void ManaBar::OnHalfEnd() {
  UpdateManaText(1, 1);
  RestartLevel();
  // Only if the rival opened does the remaining-mana bar go back to its empty length here, and the
  // next refill is then measured from that bar again.
  if (start) return;
  RestartMovil();
  hide = false;
}

void ManaBar::OnEndTurn(Player& player, int turnNumber) {
  // The turn numbered twice maxTurns leaves the bar as it is: with a limit of 10 that is turn 20.
  if (!IsUserSide(player) || turnNumber == 2 * maxTurns) return;
  hide = true;
  if (HasBars()) StartRoutine(HideBar());
}

void ManaBar::UpdateManaText(int currentMana, int maxMana) {
  if (!currentManaText || !maxManaText) return;
  currentManaText->SetNumber(currentMana);
  maxManaText->text = "/" + std::to_string(maxMana);
}

void ManaBar::SumaMana(int aumento, int maxMana, int currentMana) {
  if (!HasBars()) return;
  const Vec3 target = WithLength(imagenM, RefilledLength(aumento, maxMana, currentMana));
  StartRoutine(MoveBar(target, true, false));
}

float ManaBar::RefilledLength(int aumento, int maxMana, int currentMana) const {
  const float length = ScaleOf(imagenM).x;
  // At the cap the emptied bar grows by the whole cap. Below it, the target is one mana past the
  // level bar: a level of 270 gives 360.
  if (hide && maxMana == kManaCap) return length + kManaCap * aumentoScale;
  if (hide) return ScaleOf(imagenL).x + aumentoScale;
  if (maxMana <= 1) return aumentoScale;
  // With mana left over, a length of 180 and an aumento of 1 give 270; with none left the old
  // length is ignored and the result is 90.
  return (currentMana >= 1 ? length : 0) + aumentoScale * static_cast<float>(aumento);
}

void ManaBar::RestaMana(int manaRestar, int /*maxMana*/, int currentMana, bool restart) {
  if (!HasBars()) return;
  const float spent = aumentoScale * static_cast<float>(manaRestar);
  // A card of cost 2 takes a bar of 360 to 180. When no mana is left the bar goes straight to
  // kSpentLength, whatever its length was.
  float length = currentMana > 0 ? ScaleOf(imagenM).x - spent : kSpentLength;
  if (restart) length -= pos.x;
  // A bar still growing when a card is played would otherwise turn inside out.
  length = std::max(length, kSpentLength);
  StartRoutine(MoveBar(WithLength(imagenM, length), false, restart));
}

void ManaBar::RestartLevel() {
  if (HasBars()) StartRoutine(restartLevelCo());
}

void ManaBar::RestartMovil() {
  if (HasBars()) StartRoutine(restartMovilCo());
}

Routine ManaBar::MoveBar(Vec3 newpos, bool suma, bool restart) {
  const Handle<Image> follower = restart ? imagenL : nullptr;
  co_await Slide(imagenM, newpos, follower);
  // After a refill the level bar jumps to the new length. After spending it stays put, so the gap
  // between the bars shows what was used.
  if (suma || restart) ScaleOf(imagenL) = newpos;
}

Routine ManaBar::HideBar() {
  return Slide(imagenM, initPos);
}

Routine ManaBar::restartLevelCo() {
  return Slide(imagenL, WithLength(imagenL, aumentoScale));
}

Routine ManaBar::restartMovilCo() {
  co_await Seconds(kResetDelay);
  co_await Slide(imagenM, WithLength(imagenM, initPos.x));
}

Routine ManaBar::Slide(Handle<Image> bar, Vec3 target, Handle<Image> follower) {
  pos = ScaleOf(bar);
  while (progress < 1) {
    ScaleOf(bar) = Lerp(pos, target, progress);
    if (follower) ScaleOf(follower) = ScaleOf(bar);
    co_await EndOfFrame();
    progress += animSpeed * Time::Delta();
  }
  // The loop ends once progress reaches 1 without drawing that step, so the exact target is set
  // here.
  ScaleOf(bar) = target;
  // The next slide starts from this value; left at 1, its loop would be skipped and the bar would
  // jump.
  progress = 0;
}

}  // namespace kv
