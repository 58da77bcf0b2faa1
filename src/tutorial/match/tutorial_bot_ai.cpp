#include "tutorial/match/tutorial_bot_ai.h"

#include "core/cards/collection_manager.h"
#include "platform/scene/scenes.h"
#include "tutorial/match/tutorial_game_manager.h"

namespace kv {
namespace {

constexpr int kHighestCost = 3;

}  // namespace

void TutorialBotAI::OnStart() {
  BotAI::OnStart();
  gm = Find<TutorialGameManager>();
}

Routine TutorialBotAI::MakeCardPlays() {
  makingPlays = true;
  while (CanPlay()) {
    const CardRef card = ChoosePlay();
    if (!card) break;
    gm->RemotelyPlayCard(card, 0);
    RemoveCardFromHand(card);
    mana -= card->mana;
    co_await Seconds(timeBetweenPlays);
  }
  makingPlays = false;
}

CardList TutorialBotAI::GetCardsInHand() const {
  CardList left = cm->GetRivalLinedUpPlayerCards();
  CardList hand;
  for (int cost = 1; cost <= kHighestCost; ++cost) {
    const auto found = std::ranges::find_if(left, [&](const CardRef& card) {
      return card->mana <= cost && !IsPlayerOnField(card->id);
    });
    if (found == left.end()) continue;
    hand.push_back(*found);
    left.erase(found);
  }
  return hand;
}

// The usual choice, with the magic cards that every turn deals it put aside.
CardRef TutorialBotAI::ChoosePlay() {
  magicCardsinHand.clear();
  return BotAI::ChoosePlay();
}

}  // namespace kv
