// Runs the board: puts played cards on it, turns the user's touches into attacks, resolves fights
// and the skills of new tokens, and keeps the outlines that show what can be done.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_ref.h"
#include "match/board/cell.h"
#include "platform/scene/collider.h"
#include "platform/scene/scenes.h"

namespace kv {

class Canvas;
class Card;
class CardMagic;
class CubePoolManager;
class GameManager;
class Keeper;
class Skill;

class BoardManager : public Component {
public:
  static constexpr int maxPlayers = Cell::numPlayers;
  // The drawing order of the dark layer behind a skill's targets: between resting tokens and
  // raised ones.
  static constexpr int kDarkLayerOrder = 5;
  static inline bool tokenIsSelected = false;     // An attack is being aimed.
  static inline bool tokenSkillToSelect = false;  // A new token's skill awaits its target.

  // Wired by the scene.
  Handle<GameManager> gameManager;
  Handle<Cell> userCell, rivalCell;
  Template tokenPrefab, tokenEnemyPrefab;
  Handle<Object> initialPlayPosition;
  Handle<CubePoolManager> arrowManager;
  Handle<Object> targetHead;
  Handle<Canvas> canv;
  Handle<Object> skillDarkBg;

  Handle<Cell> selectedCell;
  Handle<PlayerToken> selectedToken;  // The attacker, or the token whose skill awaits a target.
  Handle<PlayerToken> secondToken;    // The defender.
  Handle<Keeper> selectedKeeper;
  Handle<PlayerToken> lastPlayedToken;
  std::shared_ptr<Skill> skillToTarget;
  bool isMouseDown = false;
  bool wasMouseUp = false;  // Forces one release phase.
  Vec3 hitPos{0};
  RoutineHandle outlineRoutine;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  // Plays. The user's cards pass no row and -1.
  void PlayCard(Card& c, Handle<Cell> cell, int tablePosition);
  bool CanPlayCard(const Card& c) const;
  void PlayMagic(Card& c);
  PlayerToken& SpawnToken(Card& c, int tablePosition);
  const Template& getCorrectPrefab(const Player& p) const;
  virtual void OnTokenSpawned(PlayerToken& token, Vec3 spawnPos);
  // Called with each player card of the user, before the controller books it.
  virtual void CheckIfPlayerHasSkill(const CardRef& /*cd*/) {}

  // The skill that awaits a target.
  void PlaySkill(Handle<PlayerToken> target);
  void PlaySkill(Keeper& keeper);
  bool SkillNeedsUserToSelectTarget(const Skill& skill) const;
  Handle<PlayerToken> GetValidTargetForSkill() const;

  // Outlines.
  void OutlineTokensAbleToAttack();
  void OutlineTokensCanBeAttacked();
  void OutlineKeeperCanBeAttacked();
  void RefreshOutlines();
  void OutlineKeeperCanBeTargetedByMagic(Handle<CardMagic> card);
  void OutlineTokensTargetableByMagic(Handle<CardMagic> card);
  void OutlineTokensTargetableBySkill(const std::shared_ptr<Skill>& skill);
  void SetPlayersToUninportant(bool force);

  // Look-ups.
  const TokenRow& GetUserTokens() const { return userCell->GetTokens(); }
  const TokenRow& GetRivalTokens() const { return rivalCell->GetTokens(); }
  Handle<Cell> getUserCell() const { return userCell; }
  Handle<Cell> getEnemyCell() const { return rivalCell; }
  Cell& RowOf(const Player& side) const;
  // The rival's and then the user's, without the empty entries.
  TokenRow AllTokens() const;
  Handle<PlayerToken> GetTokenById(int id) const;
  Handle<PlayerToken> GetTokenByCardDataId(const Player& p, int id) const;
  bool UserHasPlayerOnField(Handle<Player> u, int id) const;
  int playersInBoard() const { return rivalCell->GetPlayerCount(); }
  Handle<PlayerToken> GetRandomTargetForMagic(const CardMagic& card) const;
  void ResetAllPositionsAllCells();

  // Rules. The computer opponent's differ from the user's in ignoring the tutorial's blocks.
  bool CanBeAttacked(const PlayerToken& token) const;
  bool CanAttackKeeper(const PlayerToken& token) const;
  bool CanBeAttackedByBot(const PlayerToken& token) const;
  bool CanAttackKeeperBot() const;
  bool IsCanBotPlayPlayer() const { return playersInBoard() < maxPlayers; }
  bool CanMakeAMove() const;
  void SetCanAttackToPlayerTokens();
  // With `sendEvent` the controller books it as the user's move.
  void Fight(Handle<PlayerToken> attacker, Handle<PlayerToken> defender, bool sendEvent);
  void SetDeathIcons(PlayerToken& attacker, PlayerToken& defender);
  Routine WaitForDeath(Handle<PlayerToken> player);

private:
  using Hits = std::vector<RayHit>;

  bool MakeRoom(Cell& row);
  void ResolveSkillOf(PlayerToken& token);
  Routine ActivateSkillTargetSelection(Handle<PlayerToken> token);
  Routine ApplyEffectsRoutine(Handle<PlayerToken> token, std::shared_ptr<Skill> s);
  void AnnounceAwaitingSkill(Vec3 target) const;
  void EndSkillChoice();
  void OnTurnTimedOut();
  void OnTurnEnd();
  void OnGoal() { SetPlayersToUninportant(true); }
  Routine OutlineAtEndOfFrame();

  bool IsMouseDown(const Hits& hits) const;
  void HandlePress(const Hits& hits);
  void HandleRelease(const Hits& hits);
  bool CheckTokenSelected(const Hits& hits);
  bool PointAtToken(PlayerToken& token);
  bool PointAtKeeper(Handle<Keeper> keeper);
  void CheckEnemyTokenSelected(const Hits& hits);
  bool CheckForFightAgainstPlayer(const Hits& hits);
  void CheckForFightAgainstKeeper(const Hits& hits);
  void DropDefender();
  void DropKeeper();
  void ShrinkAimedTokens();
  void StopAiming();
  void ClearSelection();
  void DrawArrow(bool showHead);
  void SetLineRendererPositions(Vec3 from, Vec3 to, bool activate);

  RoutineHandle skillChoice_;
  bool pressIsCovered_ = false;
  bool handHasPointer_ = false;
};

}  // namespace kv
