/*
 * Draws the rival's opening hand, finds its cards in the rival's collection and, with playAsBot
 * set, plays a card for it at intervals.
 */
#include "match/remote_player.h"

#include "core/areas/area_links.h"
#include "core/cards/collection_manager.h"
#include "match/game_manager.h"
#include "match/hand/card.h"
#include "platform/base/random.h"
#include "platform/base/time.h"

namespace kv {
namespace {

constexpr int kInitialCards = 5;
constexpr float kAutoPlaySeconds = 4;
constexpr float kAutoPlaySpread = 1.5f;

}  // namespace

void RemotePlayer::OnStart() {
  Player::OnStart();
  waitTime = initialWaitTime = kAutoPlaySeconds;
  // The name is static and is overwritten here, so one set before OnStart is lost.
  RemoteName = "John Doe";
}

void RemotePlayer::OnUpdate() {
  if (!playAsBot || !gameManager->IsPlayerTurn(this)) return;
  // Despite its name this holds a deadline, and 0 means none is set. At time 10 with a wait of 4
  // it becomes 14, and the first update after 14 plays a card.
  if (timeTurnStarted <= 0) timeTurnStarted = Time::Now() + waitTime;
  if (Time::Now() <= timeTurnStarted) return;
  Card& card = CreateCard(DrawCard());
  card.PlayCard(card, nullptr, -1);
  card.Discard();
  timeTurnStarted = 0;
  // A random value of 0.5 gives 4 + 0.5 * 4 * 1.5 = 7 seconds.
  waitTime = initialWaitTime + Random::Value() * initialWaitTime * kAutoPlaySpread;
}

void RemotePlayer::DrawInitialCards() {
  for (int i = 0; i < kInitialCards; ++i) handCards.emplace_back(CreateCard(DrawCard(i)));
}

CardRef RemotePlayer::PlayerCardById(int id) const {
  return collectionManager->GetRivalPlayerById(id);
}

CardRef RemotePlayer::MagicCardById(int id) const {
  return collectionManager->GetRivalMagicById(id);
}

namespace {

[[maybe_unused]] const bool kRivalLevelLinked =
    AreaLinks::Link(AreaLinks::rivalLevel, [] { return &RemotePlayer::lvl; });

}  // namespace

}  // namespace kv
