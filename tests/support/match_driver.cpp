/*
 * Plays by gesture: a move becomes a drag or a tap at a piece's screen position, then the match
 * settles so that the next move reads a board at rest. For automatic play, LegalMoves pairs
 * gestures with a worth, MakeOneOf picks one, PlayMove also answers a skill's choice of target,
 * and PlayTurn repeats this until nothing is left. The methods that arrange a table change the
 * match's objects directly instead. Match state comes from GameManager::instance, so the match
 * scene must be loaded first.
 */
#include "support/match_driver.h"

#include "home/home_manager.h"
#include "match/bot/bot_ai.h"
#include "match/mulligan/mulligan_manager.h"
#include "match_view/hud/end_turn_button.h"
#include "platform/ui/button.h"

namespace kv {
namespace {

// A fight's dead have gone and their rows have closed ranks.
constexpr float kSettleSeconds = 1.5f;
// Longer than the shortest whole match against the computer.
constexpr float kWholeMatchSeconds = 40;
constexpr float kLongestWait = 120;

// A sensible player's order of preference.
constexpr int kShotWorth = 1;
constexpr int kWonFightWorth = 2;
// Fights add the defender's attack to their base, so they stay below a goal while that attack is
// under 98.
constexpr int kGoalWorth = 100;
constexpr int kMagicWorth = 200;
constexpr int kPlayerWorth = 300;

// An attacker with attack 3 and defense 4 beats a defender with 2 and 3, as 3 >= 3 and 2 < 4, for
// a worth of 2 + 2 = 4. Had the defender attack 4, the worth would be 0, less than a shot.
int FightWorth(const CardData& attacker, const CardData& defender) {
  const bool wins = attacker.attack >= defender.defense && defender.attack < attacker.defense;
  return wins ? kWonFightWorth + defender.attack : 0;
}

CardRef MakeCard(int id, std::string_view skills) {
  auto card = std::make_shared<CardData>();
  card->id = id;
  card->rarity = CardRarity::Common;
  card->lvl = 1;  // As every card starts.
  if (skills.empty()) return card;
  card->skill = std::make_shared<Skill>(Json::Parse(skills));
  card->skill->SetHolder(card);
  // A skill does not keep its holder alive; in the game the card store does.
  static std::vector<CardRef> holders;
  holders.push_back(card);
  return card;
}

// False once the user has confirmed, even if the mulligan is still in progress, so Confirm is not
// tapped twice.
bool IsChoosingCards() {
  const GameManager& gm = MatchDriver::Gm();
  return gm.isMulliganInProgress && !gm.mul->isUserEnded && !gm.gameEnded;
}

}  // namespace

CardRef MakePlayerCard(int attack, int defense, std::string_view skills) {
  // Outside the starting lineup, and a new face each time.
  static int made = 0;
  // Ids run from 9 to 48 and then start again: the 41st card gets 9.
  const CardRef card = MakeCard(9 + made++ % 40, skills);
  card->isPlayer = true;
  card->attack = attack;
  card->defense = defense;
  return card;
}

CardRef MakeMagicCard(std::string_view skills) {
  return MakeCard(116, skills);
}

TokenRow MatchDriver::Row(Side side) {
  return (side == Side::User ? Board().userCell : Board().rivalCell)->PresentTokens();
}

Vec2 MatchDriver::OpenPitch() {
  return Camera::Main().WorldToScreen({-28, -36, kStageDepth});
}

void MatchDriver::Search() {
  game_.Tap("PlayButton");
  if (Find<HomeManager>()->slotsFullWindow->IsActive()) game_.Tap("PlayAnyway");
  game_.WaitForScene("Game");
}

void MatchDriver::WaitForMulligan() {
  game_.RunUntil("the mulligan opens", IsChoosingCards, kLongestWait);
}

void MatchDriver::KeepHand() {
  WaitForMulligan();
  game_.Tap("Mulligan/Panel/Confirm");
  game_.RunUntil(
      "the mulligan closes", [] { return !Gm().isMulliganInProgress || Gm().gameEnded; },
      kLongestWait);
}

void MatchDriver::WaitForUserTurn() {
  const auto mayMove = [] {
    return Gm().gameEnded || (Gm().gameStarted && Gm().IsUserTurn() && !Gm().IsHalfTime() &&
                              !Gm().isMulliganInProgress);
  };
  // A mulligan ends the wait without giving the user the turn, so it is confirmed and the wait
  // starts over.
  while (!mayMove()) {
    game_.RunUntil(
        "the user is on turn", [&] { return mayMove() || IsChoosingCards(); }, kLongestWait);
    if (IsChoosingCards()) KeepHand();
  }
  Settle();
}

void MatchDriver::Settle() {
  game_.Run(kSettleSeconds);
}

void MatchDriver::LetAMatchsTimePass() {
  game_.Run(kWholeMatchSeconds);
}

void MatchDriver::Hold(const Component& from, Vec2 to) {
  game_.Press(At(from));
  // The game must see the press on the piece itself before the finger moves away.
  game_.Frames();
  game_.MoveTo(to, 4);
}

void MatchDriver::Drag(const Component& from, Vec2 to) {
  Hold(from, to);
  game_.Release();
  Settle();
}

void MatchDriver::Play(Card& card) {
  Drag(card, OpenPitch());
}

void MatchDriver::Cast(CardMagic& card, const Component& target) {
  Drag(card, At(target));
}

void MatchDriver::Attack(PlayerToken& attacker, const Component& target) {
  Drag(attacker, At(target));
}

void MatchDriver::ChooseTarget(PlayerToken& target) {
  game_.TapAt(At(target));
  Settle();
}

void MatchDriver::EndTurn() {
  game_.Tap(Find<EndTurnButton>()->GetObject().GetInChildren<Button>()->GetObject());
}

void MatchDriver::AddCardMoves(Card& card, Moves& moves) {
  if (!card.IsPlayableNow()) return;
  const Handle<CardMagic> magic = Handle(card).As<CardMagic>();
  // A player card may have no skill, so the test for magic comes first and keeps the skill from
  // being looked up.
  if (!magic || !card.data->skill->NeedsChosenToken()) {
    const int worth = magic ? kMagicWorth : kPlayerWorth + card.GetManaCost();
    moves.push_back({worth, [this, &card] { Play(card); }});
    return;
  }
  for (const auto& token : Board().AllTokens()) {
    if (!magic->CanTarget(token)) continue;
    moves.push_back({kMagicWorth + magic->RateTarget(token), [=, this] { Cast(*magic, *token); }});
  }
}

void MatchDriver::AddAttacks(PlayerToken& attacker, Moves& moves) {
  if (!attacker.CanAttack()) return;
  for (const auto& defender : Row(Side::Rival)) {
    if (!Board().CanBeAttacked(*defender)) continue;
    moves.push_back({FightWorth(*attacker.data, *defender->data),
                     [this, &attacker, defender] { Attack(attacker, *defender); }});
  }
  if (Board().CanAttackKeeper(attacker)) {
    // With attack 3, a keeper at 3 hp makes the shot worth 100, and one at 4 hp makes it worth 1.
    const bool scores = attacker.data->attack >= Gm().remoteKeeper->hp;
    moves.push_back({scores ? kGoalWorth : kShotWorth,
                     [this, &attacker] { Attack(attacker, *Gm().remoteKeeper); }});
  }
}

MatchDriver::Moves MatchDriver::LegalMoves() {
  Moves moves;
  if (!Gm().IsUserTurn()) return moves;
  for (const auto& card : Hand().AllCards()) AddCardMoves(*card, moves);
  for (const auto& token : Row(Side::User)) AddAttacks(*token, moves);
  return moves;
}

MatchDriver::Moves MatchDriver::SkillTargets() {
  // Valid only while a token's skill awaits its target, which PlayMove tests through
  // tokenSkillToSelect.
  const Skill& skill = *Board().skillToTarget;
  Moves moves;
  for (const auto& token : Board().AllTokens()) {
    if (token == Board().selectedToken || !skill.CanTarget(token)) continue;
    moves.push_back({skill.RateTarget(token), [=, this] { ChooseTarget(*token); }});
  }
  return moves;
}

void MatchDriver::MakeOneOf(const Moves& moves, Style style) {
  // Needs at least one move. Among equals the first listed wins.
  if (style == Style::Sensible) return std::ranges::max(moves, {}, &Move::worth).make();
  moves.at(random_.Range(0, static_cast<int>(moves.size()))).make();
}

bool MatchDriver::PlayMove(Style style) {
  const Moves moves = LegalMoves();
  if (moves.empty()) return false;
  MakeOneOf(moves, style);
  if (BoardManager::tokenSkillToSelect) MakeOneOf(SkillTargets(), style);
  return true;
}

void MatchDriver::PlayTurn(Style style) {
  // Five cards and four double strikes. More means that a legal move was refused.
  constexpr int kMostMoves = 17;
  for (int moves = 0; PlayMove(style); ++moves) {
    // The counter is still 0 after the first move, so 18 moves pass and the 19th throws.
    if (moves > kMostMoves) throw std::runtime_error("A legal move had no effect");
  }
  if (Gm().IsUserTurn()) EndTurn();
}

void MatchDriver::PlayToTheEnd(const Action& check, Style style) {
  // When the match ends during the rival's turn, the loop stops without another check.
  for (WaitForUserTurn(); !Gm().gameEnded; WaitForUserTurn()) {
    check();
    PlayTurn(style);
    check();
  }
}

void MatchDriver::SetUpTable() {
  // The overrides precede the launch so that the game starts with them.
  game_.GetBackend().OverrideConfig("config_max_turns", 7);
  game_.GetBackend().OverrideConfig("config_turntime", 5000);
  game_.ArriveHome();
  Search();
  BotAI::instance->SetEnabled(false);
  KeepHand();
  // With the bot switched off, a rival who starts would not end the turn by itself.
  if (!Gm().IsUserTurn()) PassTurn();
  ClearTable();
}

void MatchDriver::ClearTable() {
  for (const auto& token : Board().AllTokens()) token->GetObject().Destroy();
  Board().ResetAllPositionsAllCells();
  Hand().DestroyAllCards();
  for (const auto& keeper : {Gm().userKeeper, Gm().remoteKeeper}) {
    keeper->InitWithData(KeeperData{.id = keeper->id, .defense = 10});
    keeper->owner->score = 0;
  }
  Settle();
}

PlayerToken& MatchDriver::Place(Side side, int attack, int defense, std::string_view skills) {
  Player& owner = side == Side::User ? *Gm().userPlayer : *Gm().remotePlayer;
  // The card is played without its skills; they are applied to the token below, so playing it sets
  // off none of them.
  owner.PlayCardRemotely(MakePlayerCard(attack, defense), 0);
  Board().selectedToken = nullptr;
  const Handle<PlayerToken> token = Board().lastPlayedToken;
  token->StopMoving();
  token->SetCanAttack(true);
  if (!skills.empty()) Skill(Json::Parse(skills)).ApplyEffects(token);
  game_.Run(0.2f);
  return *token;
}

Card& MatchDriver::Give(const CardRef& player) {
  // At least one slot must hold an empty handle; the card takes the first such slot.
  Card& card = Hand().CreateCardFromData(player);
  *std::ranges::find(Hand().cards, Handle<Card>()) = card;
  game_.Frames();
  return card;
}

CardMagic& MatchDriver::GiveMagic(const CardRef& magic) {
  CardMagic& card = Hand().PlaceMagicFromData(magic);
  *std::ranges::find(Hand().magicCards, Handle<CardMagic>()) = card;
  game_.Frames();
  return card;
}

void MatchDriver::PassTurn() {
  if (Gm().IsUserTurn()) {
    Gm().EndTurn();
  } else {
    // Asked of the bot directly, since after SetUpTable it is disabled and ends no turn by itself.
    BotAI::instance->EndTurn();
  }
  game_.Frames();
}

}  // namespace kv
