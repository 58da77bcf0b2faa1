// The controller of one match: it finds a rival, runs the turns and their clock, books the moves of
// both sides and ends the match. The tutorial and the replay player derive from it.
#pragma once

#include <optional>
#include <string>

#include "core/cards/card_ref.h"
#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "protocol/kinds.h"
#include "protocol/match_timing.h"

namespace kv {

class BoardManager;
class Card;
class Cell;
class GameServices;
class HandManager;
class Image;
class Keeper;
class LookingOpponentAnim;
class MulliganManager;
class NetworkManager;
class Player;
class PlayerToken;
class RemotePlayer;

class GameManager : public Component {
public:
  // The values of `turn`, and of every `turnPhase`.
  static constexpr int kUserTurn = 1;
  static constexpr int kRivalTurn = -1;

  static inline Handle<GameManager> instance;
  // Both in real seconds since the program started.
  static inline float turnTimeStartedAt = 0;
  static inline float timeWhenBackgroundStarted = 0;
  static inline bool rivalMulliganEnded = false;

  // Wired by the scene.
  Handle<Player> userPlayer;
  Handle<RemotePlayer> remotePlayer;
  Handle<Keeper> userKeeper;
  Handle<Keeper> remoteKeeper;
  Handle<BoardManager> board;
  Handle<HandManager> handManager;
  Handle<Object> secondHalfOverlay;
  Handle<Object> parentUI;
  Handle<Object> goalUI;  // Optional.
  Handle<Object> VersusAnim;
  Handle<Object> TimeAnim;
  Handle<Image> countDownUser;
  Handle<Image> countDownRival;
  Color RedColor;
  Color OrangeColor;

  // Found in the loaded scenes.
  Handle<NetworkManager> netManager;
  Handle<GameServices> services;
  Handle<LookingOpponentAnim> anim;
  Handle<MulliganManager> mul;

  // Where the match stands.
  bool checkMatchmaking = false;
  bool isMulliganInProgress = false;
  bool gameStarted = true;
  bool isSecondHalfStarted = false;
  bool gameEnded = false;
  bool isPlayInProgress = false;
  bool isBotGame = false;
  bool rivalDisconnected = false;
  bool userDisconnected = false;
  bool receivedAfkSignal = false;
  int nextTokenId = 0;
  float maxTimeMatchmaking;

  // Turns.
  int turn = kUserTurn;
  int turnNumber = 0;  // Turns ended so far.
  // Of each side in each half.
  int maxTurns = protocol::kDefaultMaxTurns;
  int userTurnsLeft = 0;
  int remoteTurnsLeft = 0;
  bool endingTurn = false;
  int numTurnsTimeout = 0;  // The user's idle turns in a row.
  bool turnDidTimeout = false;
  bool didActionThisTurn = false;

  // The turn clock and the countdown of its last seconds.
  float turnTime;
  bool finalseconds = false;
  float progressAnim = 0;
  float animSpeed = 0.15f;
  float animSpeedColor = 0.2f;
  float animTime = 8;
  RoutineHandle timeoutRoutineHolder;
  RoutineHandle timeoutRivalRoutine;

  Sprite fotoPerfil;   // The computer opponent's picture.
  bool habla = false;  // The rival's bubble shows canned remarks.

  GameManager();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  // False for both sides once the match has ended.
  bool IsPlayerTurn(Handle<Player> p) const;
  bool IsUserTurn() const { return IsPlayerTurn(userPlayer); }
  bool IsGameInProgress() const { return gameStarted && !gameEnded; }
  // From the end of the first half until play starts again.
  bool IsHalfTime() const { return isHalfTime_; }
  bool IsFirstTurnOfHalf() const;
  // A friendly match, in a private room, whose result the backend does not store.
  bool IsPrivate() const;
  int GetNextTokenId() { return ++nextTokenId; }
  std::string GetRivalName() const;

  // From the search to the first turn.
  void StartMatchmakingCountdown();
  void StartGameWithBot();
  void finishSearchAnim(int turnPhase);
  void StartMulligan(int turnPhase);
  void UserMulliganEnded();
  void RivalMulliganEnded();
  void OnMulliganEnded();
  virtual void StartGame();
  void GetRandomImage();

  // Leaving the scene.
  void CancelLookingForOpponent(bool error);
  void LoadHome();
  Routine LeaveRoomRoutine();

  // Turns and their clock.
  virtual void EndTurn();
  void ChangeTurn() { turn = -turn; }
  void TurnDidTimeout();
  float GetRemainingTime() const;
  float GetTrueRemainingTime() const;
  float GetRemainingTimePercent() const;
  void CheckRivalAFK();
  bool IsAFKTooLong() const;
  virtual void ReceivedAFKSignal();

  // The user's moves, after the board has carried them out.
  virtual void PlayCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target);
  virtual void PlaySkill(const CardRef& skillHolder, Handle<PlayerToken> target);
  virtual void Fight(PlayerToken& attacker, PlayerToken& defender);
  virtual void AttackKeeper(Handle<PlayerToken> token);

  // The rival's moves, by card and token ids. Those that name no token on the board are dropped.
  void RemotelyPlayCard(const CardRef& cd, int tablePosition);
  void RemotelyPlayMagicCard(int cardID, int targetId);
  void RemotelyPlaySkill(int cardID, int targetId);
  void AttackFromRemote(int attackerId, int defenderId);
  void AttackKeeperFromRemote(int attackerId);
  // The damage and the lunge of an attack on a goalkeeper, by either side.
  void StrikeKeeper(Keeper& keeper, PlayerToken& attacker);
  Routine UpdateInterfaceRoutine(Handle<Keeper> keep);
  Routine PlayInProgressRoutine();

  // Half time and the end.
  virtual bool ShouldStartSecondHalf() const;
  void StartSecondHalf();
  virtual void EndGame();
  virtual void Surrender();
  void RivalSurrendered();
  void RivalDisconnected();
  void ConnectionLost();
  // A chatty rival also remarks on the score, at every call.
  GameResult GetGameResult();
  // Raises GameWin, GameDraw or GameLost with the scores as they stand.
  void AnnounceResult(GameResult result, int stars);
  void PrivateMatchFinishScreen(GameResult res) { AnnounceResult(res, 0); }
  void DoubleRewardWithVideo();

protected:
  virtual void InitKeepers();
  virtual void OutlinePlayersAndCards();
  virtual bool ShouldEndGame() const;
  virtual Routine ShowSecondHalfOverlay();

  // The steps that every kind of match shares. None of them sends or records a message.
  void ResetMatchState();  // Turns left, flags and token ids; reports the screen to analytics.
  void BeginPlay();        // Marks the match as started and raises GameStart.
  void PassTurn();         // Counts the turn, raises EndTurn and gives the turn to the other side.
  void BeginTurn();        // The start-of-turn effects, the clock and the outlines.
  void BookCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target);
  void BookFight(PlayerToken& attacker, PlayerToken& defender);
  void BookKeeperAttack(PlayerToken& token);
  // A whole attack on a goalkeeper that the board has not carried out.
  void ShootAt(Keeper& keeper, PlayerToken& attacker);
  Routine HideSecondHalfOverlay();
  int TurnsPerHalf() const { return 2 * maxTurns; }
  // The computer opponent's face, wherever the match and its end screen show the rival.
  void ShowRivalPicture(const Sprite& picture);
  // The turn number at which the match is over; half time counts as a turn.
  int FinalTurnNumber(bool hasSecondHalf) const;

private:
  void NetworkStart();
  Routine CheckMatchMakingTimeout();
  bool IsWaitingForRival() const;
  Routine finishSearchAnimRoutine(int turnPhase);
  void startVersusAnim(int turnPhase);
  Routine startVersusAnimRoutine(int turnPhase);
  void OnRivalMulliganEnded() { rivalMulliganEnded = true; }
  void LeaveRoomAndReset();

  Routine WaitForRequest();
  Routine DescargaImagen(std::string url);

  bool MayEndTurn(bool fromRival) const;
  void FinishTurn(bool fromRival);
  void CheckIfTurnAFK();
  Routine CheckTurnTimeout();
  void StartCountdownWhenDue();
  Routine timeCountDownUser();
  Routine timeCountDownRival();
  Routine CountDown(Handle<Image> ring);
  void CancelTimeAnim();
  Routine CheckRivalAFKRoutine();
  void RivalAFKEndGame();
  Routine Greet();
  void Remark(int reply) const;

  bool IsBeforePlay() const { return !gameStarted && !isMulliganInProgress; }
  bool ComputerMayTakeOver() const;
  void HandRivalToComputer();
  void AwardWalkOver();
  void AnnounceConnectionLoss();
  void LoseByDisconnection();
  void Conclude(GameResult result);

  struct PendingSkill {
    int cardId;
    int targetId;
    RoutineHandle delay;
  };
  void ApplyPendingSkill();

  std::optional<PendingSkill> pendingSkill_;  // The rival's, between its message and its effect.
  RoutineHandle timeoutUserRoutine_;
  bool isHalfTime_ = false;
  bool connectionLossAnnounced_ = false;
};

}  // namespace kv
