// The hub of a match: every step of the rules is announced here, and the views react.
#pragma once

#include <memory>

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "protocol/kinds.h"

namespace kv {

// Names are enough for this header, as it passes these types on by reference, handle or shared
// pointer. A listener that looks inside one has to include its full type.
class Card;
class Cell;
class Keeper;
class Player;
class PlayerToken;
class Skill;
class StateEffectBase;
struct BoxData;

// Each function passes its arguments on unchanged to one event. Nothing is checked or remembered
// here: the order of the steps and the range of the numbers are up to the caller, and a listener
// that needs to know the phase of the match has to keep track of it.
struct GameEventManager {
  // Search, set-up and mulligan.
  static inline Event<> SearchOppenent;
  static inline Event<> BotGameStarted;
  static inline Event<> VersusAnimStarted;
  static inline Event<> MulliganStarted;
  static inline Event<> MulliganCardSelected;
  static inline Event<> MulliganCardSwap;
  static inline Event<> MulliganConfirmChange;
  static inline Event<> MulliganEnded;
  static inline Event<> RivalMulliganEnded;
  static inline Event<> SecondHalfStart;
  static inline Event<> HalfEnd;
  // The flag tells whether an error ended the search.
  static inline Event<bool> CancelLookingForOpponent;
  // At the start of each half: +1 when the user begins, -1 when the rival does.
  static inline Event<int> GameStart;

  // Turns and time.
  static inline Event<Player&, int> EndTurn;
  static inline Event<> LastTurn;
  static inline Event<> TurnTimeout;
  static inline Event<> HurryUp;
  static inline Event<> FinalSeconds;
  static inline Event<> CanEndTurn;

  // Plays, fights and damage.
  // The cell and the target may be absent.
  static inline Event<Handle<Card>, Handle<Cell>, Handle<PlayerToken>, bool> PlayedCard;
  static inline Event<PlayerToken&, Vec3> TokenSpawned;
  // Attacker first, defender second. Both are PlayerToken, so the compiler does not notice a swap.
  static inline Event<PlayerToken&, PlayerToken&> AttackPlayer;
  static inline Event<PlayerToken&, Keeper&> AttackKeeper;
  // The damage events name only who was hit and by how much; a listener that needs the attacker
  // has to learn it from AttackPlayer or AttackKeeper.
  static inline Event<PlayerToken&, int> DamageToPlayer;
  static inline Event<Keeper&, int> DamageToKeeper;
  static inline Event<PlayerToken&> PlayerDeath;
  // The player is the one who scored, not the one who let the goal in.
  static inline Event<Player&> Goal;
  static inline Event<Keeper&> KeeperReset;

  // Skills.
  static inline Event<const StateEffectBase&, Vec3> CardSkillTriggered;
  // From, to and colour. The two points have the same type, so only their order tells start from
  // end.
  static inline Event<Vec3, Vec3, Color> SkillPlayed;
  static inline Event<const Skill&> PlayerSkillPlayed;
  static inline Event<> MagicAnimFinished;

  // Selection and touch.
  static inline Event<Card&> CardSelected;
  static inline Event<Card&> CardUnselected;
  static inline Event<Card&> PopUpBigCard;
  static inline Event<PlayerToken&> TokenSelected;
  static inline Event<PlayerToken&> TokenUnselected;
  static inline Event<PlayerToken&> EnemyTokenPressed;
  // A refused attack has one event for each of three reasons. None of them carries the token, so a
  // listener learns only why.
  static inline Event<> CantAttackDizzy;
  static inline Event<> CantAttackAlreadyAttacked;
  static inline Event<> CantAttackTaunt;

  // End and result, in the order in which they come.
  static inline Event<> UserSurrendered;
  static inline Event<> RivalSurrendered;
  static inline Event<> RivalDisconnected;
  static inline Event<> ConnectionLost;
  // Carries no result. A listener that needs it waits for StoreMatchResultDidCallBack, or for one
  // of GameWin, GameDraw and GameLost.
  static inline Event<> GameEnd;
  // The box is absent when none was won.
  static inline Event<GameResult, int, std::shared_ptr<BoxData>> StoreMatchResultDidCallBack;
  // Home score, rival score, stars: 2, 1, 3 is a win by two goals to one with three stars.
  // GameDraw and GameLost keep the same order.
  static inline Event<int, int, int> GameWin;
  static inline Event<int, int, int> GameDraw;
  static inline Event<int, int, int> GameLost;

  // Replies of the backend.
  static inline Event<> StoreMatchStarttDidFinish;
  // Unlike StoreMatchResultDidCallBack, this brings no data, only word that the request is done.
  static inline Event<> StoreMatchResultDidFinish;

  static void SearchOppenentEvent() { SearchOppenent.Raise(); }
  static void BotGameStartedEvent() { BotGameStarted.Raise(); }
  static void VersusAnimStartedEvent() { VersusAnimStarted.Raise(); }
  static void MulliganStartEvent() { MulliganStarted.Raise(); }
  static void MulliganCardSelectedEvent() { MulliganCardSelected.Raise(); }
  static void MulliganCardSwapEvent() { MulliganCardSwap.Raise(); }
  static void MulliganConfirmChangeEvent() { MulliganConfirmChange.Raise(); }
  static void MulliganEndEvent() { MulliganEnded.Raise(); }
  static void RivalMulliganEndEvent() { RivalMulliganEnded.Raise(); }
  static void SecondHalfStartEvent() { SecondHalfStart.Raise(); }
  static void HalfEndEvent() { HalfEnd.Raise(); }
  static void CancelLookingForOpponentEvent(bool error) { CancelLookingForOpponent.Raise(error); }
  // The number goes through as it is, so the caller must pass +1 or -1 and not a turn number.
  static void GameStartEvent(int turnPhase) { GameStart.Raise(turnPhase); }

  // The two arguments belong to different turns: the player is the one whose turn is over, the
  // number is that of the new turn. If turn 5 begins, listeners get 5 and the player of the turn
  // before it.
  static void EndTurnEvent(Player& playerEndingTurn, int newTurnNumber) {
    EndTurn.Raise(playerEndingTurn, newTurnNumber);
  }
  static void LastTurnEvent() { LastTurn.Raise(); }
  static void TurnTimeoutEvent() { TurnTimeout.Raise(); }
  static void HurryUpEvent() { HurryUp.Raise(); }
  static void FinalSecondsEvent() { FinalSeconds.Raise(); }
  static void CanEndTurnEvent() { CanEndTurn.Raise(); }

  // Handles let a caller pass an empty cell or target, which a reference could not. A listener
  // must test both before use.
  static void PlayCardEvent(Handle<Card> c, Handle<Cell> cell, Handle<PlayerToken> target,
                            bool isRemote) {
    PlayedCard.Raise(c, cell, target, isRemote);
  }
  static void SpawnTokenEvent(PlayerToken& token, Vec3 spawnPos) {
    TokenSpawned.Raise(token, spawnPos);
  }
  static void AttackPlayerEvent(PlayerToken& attacker, PlayerToken& defender) {
    AttackPlayer.Raise(attacker, defender);
  }
  static void AttackKeeperEvent(PlayerToken& attacker, Keeper& keeper) {
    AttackKeeper.Raise(attacker, keeper);
  }
  static void DamageToPlayerEvent(PlayerToken& target, int amount) {
    DamageToPlayer.Raise(target, amount);
  }
  static void DamageToKeeperEvent(Keeper& target, int amount) {
    DamageToKeeper.Raise(target, amount);
  }
  static void PlayerDeathEvent(PlayerToken& target) { PlayerDeath.Raise(target); }
  static void GoalEvent(Player& playerScoring) { Goal.Raise(playerScoring); }
  static void KeeperResetEvent(Keeper& keeper) { KeeperReset.Raise(keeper); }

  static void CardSkillTriggeredEvent(const StateEffectBase& effect, Vec3 position) {
    CardSkillTriggered.Raise(effect, position);
  }
  static void SkillPlayedEvent(Vec3 fromPos, Vec3 toPos, Color col) {
    SkillPlayed.Raise(fromPos, toPos, col);
  }
  static void PlayerSkillPlayedEvent(const Skill& skill) { PlayerSkillPlayed.Raise(skill); }
  static void MagicAnimFinishedEvent() { MagicAnimFinished.Raise(); }

  static void CardSelectedEvent(Card& c) { CardSelected.Raise(c); }
  static void CardUnSelectedEvent(Card& c) { CardUnselected.Raise(c); }
  static void PopUpBigCardEvent(Card& c) { PopUpBigCard.Raise(c); }
  static void TokenSelectedEvent(PlayerToken& token) { TokenSelected.Raise(token); }
  static void TokenUnselectedEvent(PlayerToken& token) { TokenUnselected.Raise(token); }
  static void EnemyTokenPressedEvent(PlayerToken& token) { EnemyTokenPressed.Raise(token); }
  static void CantAttackDizzyEvent() { CantAttackDizzy.Raise(); }
  static void CantAttackAlreadyAttackedEvent() { CantAttackAlreadyAttacked.Raise(); }
  static void CantAttackTauntEvent() { CantAttackTaunt.Raise(); }

  static void UserSurrenderedEvent() { UserSurrendered.Raise(); }
  static void RivalSurrenderedEvent() { RivalSurrendered.Raise(); }
  static void RivalDisconnectedEvent() { RivalDisconnected.Raise(); }
  static void ConnectionLostEvent() { ConnectionLost.Raise(); }
  static void GameEndEvent() { GameEnd.Raise(); }
  // The box is shared: a listener may keep its own copy of the pointer, and the data then outlives
  // the call. The number is cash, not a score as in the three events that follow.
  static void StoreMatchResultDidCallBackEvent(GameResult res, int cash,
                                               std::shared_ptr<BoxData> boxReward) {
    StoreMatchResultDidCallBack.Raise(res, cash, boxReward);
  }
  static void GameWinEvent(int homeScore, int rivalScore, int stars) {
    GameWin.Raise(homeScore, rivalScore, stars);
  }
  static void GameDrawEvent(int homeScore, int rivalScore, int stars) {
    GameDraw.Raise(homeScore, rivalScore, stars);
  }
  static void GameLoseEvent(int homeScore, int rivalScore, int stars) {
    GameLost.Raise(homeScore, rivalScore, stars);
  }

  // Raises the event for the reply about the start of the match, not GameStart, which begins a
  // half.
  static void StoreMatchStartEvent() { StoreMatchStarttDidFinish.Raise(); }
  static void StoreMatchResultEvent() { StoreMatchResultDidFinish.Raise(); }
};

}  // namespace kv
