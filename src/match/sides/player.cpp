/*
 * Deals cards from a pile of ids and carries out plays that arrive as ids instead of touches. The
 * pile, keyIndex, is filled from the lineup when the match starts and again at each end of turn,
 * and shrinks with every draw. The remote plays turn an id into a card or a skill, find the tokens
 * involved on the board and apply the result. Subclasses decide which collection an id is looked
 * up in.
 */
#include "match/sides/player.h"

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match_view/hud/mana_bar.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace kv {

void Player::OnCreate() {
  gameManager = Find<GameManager>();
  bm = Find<BoardManager>();
  collectionManager = CollectionManager::instance;
}

void Player::OnEnable() {
  // The refill brings back everything drawn so far, so a card can be drawn again in a later turn.
  Listen(GameEventManager::EndTurn, &Player::RefreshCardPool);
  Listen(GameEventManager::GameStart, &Player::StartCardPool);
}

void Player::OnStart() {
  RestartMana();
  manaBar = Find<ManaBar>();
}

void Player::ScorePoint(int x) {
  score += x;
  GameEventManager::GoalEvent(*this);
}

void Player::StartCardPool() {
  keyIndex.clear();
  for (const auto& [id, card] : collectionManager->lineupCards) keyIndex.push_back(id);
}

CardRef Player::DrawCard(int /*i*/) {
  return DrawCardWhere([](const CardData&) { return true; });
}

// Draws without putting back. If no id left in the pile is eligible, which is also so for an empty
// pile, the whole lineup goes back in. With a lineup of 1, 2 and 3, a pile of just 1 and a filter
// that accepts 2 and 3, the pile becomes 1, 2, 3 and loses whichever of 2 and 3 is picked. If even
// the full lineup has nothing eligible, the result is null, so callers must check it.
CardRef Player::DrawCardWhere(const std::function<bool(const CardData&)>& isEligible) {
  const CardMap& lineup = collectionManager->lineupCards;
  const auto isExcluded = [&](int id) { return !isEligible(*lineup.At(id)); };
  if (std::ranges::all_of(keyIndex, isExcluded)) StartCardPool();
  std::vector<int> eligible = keyIndex;
  std::erase_if(eligible, isExcluded);
  if (eligible.empty()) return nullptr;
  const int id = Random::Pick(eligible);
  std::erase(keyIndex, id);
  return lineup.At(id)->CopyForPlay();
}

void Player::DestroyCard(Card& c) {
  c.Discard();
}

void Player::IncreaseMaxMana() {
  manaBar = Find<ManaBar>();
  if (maxMana < kManaCap) ++maxMana;
  // The bar needs the gain, so this comes before currentMana is overwritten. With a maximum of 3
  // and 1 left, the maximum becomes 4 and the bar is told to add 3. At the cap the maximum stays 5
  // and the mana is just refilled.
  if (manaBar) manaBar->SumaMana(maxMana - currentMana, maxMana, currentMana);
  currentMana = maxMana;
  if (manaBar) manaBar->UpdateManaText(maxMana, maxMana);
}

Card& Player::CreateCard(const CardRef& cd) {
  Card& card = *Instantiate(cardPrefab, GetObject()).GetInChildren<Card>();
  card.Init(*this, cd);
  card.DoStart();
  return card;
}

void Player::PlayCardRemotely(const CardRef& cd, int tablePosition) {
  Card& card = CreateCard(cd);
  Cell& row = bm->RowOf(*this);
  // Sent before card.PlayCard, so listeners hear of the card before its play is carried out.
  GameEventManager::PlayCardEvent(card, row, nullptr, IsRemote());
  card.PlayCard(card, row, tablePosition);
  gameManager->handManager->DestroyCard(card);
  card.Discard();
}

void Player::PlayCardMagicRemotely(int id, int targetId) {
  CardMagic& card = gameManager->handManager->CreateMagicFromData(MagicCardById(id), *this);
  const Handle<PlayerToken> target = bm->GetTokenById(targetId);
  GameEventManager::PlayCardEvent(card, nullptr, target, IsRemote());
  card.Play(target, IsRemote());
  card.Discard();
}

void Player::PlaySkillRemotely(int id, int targetId) {
  if (!bm) return;
  const std::shared_ptr<Skill> skill = FindSkill(id);
  if (!skill) return;
  const Handle<PlayerToken> source = bm->GetTokenByCardDataId(*this, id);
  const Handle<PlayerToken> target = bm->GetTokenById(targetId);
  // With no token to aim at, the skill itself decides between a keeper and a whole side.
  if (!target) return ApplyUnaimedSkill(*skill, source);
  skill->ApplyEffects(target);
  // The source may be missing, for instance when a magic card carries the skill. The effects are
  // applied all the same and only the throw is left out.
  if (source && id != targetId) skill->AnnounceThrow(source->Position(), target->Position());
}

// An id does not say which kind of card it names, so player cards are tried first and magic cards
// after them. A player card without a skill also falls through to the second lookup. For a magic
// card's id the first lookup throws and logs an error even though the second may succeed. The
// result is null when neither yields a skill.
std::shared_ptr<Skill> Player::FindSkill(int id) const {
  try {
    const std::shared_ptr<Skill> skill = PlayerCardById(id)->skill;
    if (skill) return skill;
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
  }
  try {
    return MagicCardById(id)->skill;
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return nullptr;
  }
}

void Player::ApplyUnaimedSkill(const Skill& skill, Handle<PlayerToken> source) {
  const Handle<Keeper> keeper = skill.GetTargetKeeper(*gameManager, IsRemote());
  // The keeper takes precedence over the side's tokens, and a skill that suits neither has no
  // effect.
  if (skill.CanApplyAnyEffect(keeper)) {
    skill.ApplyEffects(keeper);
    if (source) skill.AnnounceThrow(source->Position(), keeper->Position());
  } else if (skill.TargetsWholeSide()) {
    skill.ApplyEffects(skill.GetMultipleTargets(*bm, IsRemote()), source, false);
  }
}

}  // namespace kv
