// Plays the user's side of a match with a finger, and arranges the board for a test.
#pragma once

#include <string_view>

#include "core/cards/card_ref.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"
#include "platform/base/random.h"
#include "support/game_driver.h"

namespace kv {

enum class Side { User, Rival };

// Cards that cost nothing. `skills` is the JSON of a skill: R"({"sk_damage":2,"target":2})".
CardRef MakePlayerCard(int attack, int defense, std::string_view skills = {});
CardRef MakeMagicCard(std::string_view skills);

// How the driver chooses among its legal moves. A sensible player spends its mana, scores when it
// can, takes the fights that it wins and otherwise shoots; it never looks ahead.
enum class Style { Random, Sensible };

class MatchDriver {
public:
  // The seed is that of the user's random moves.
  explicit MatchDriver(GameDriver& game, std::uint64_t seed = 1) : game_(game), random_(seed) {}

  static GameManager& Gm() { return *GameManager::instance; }
  static BoardManager& Board() { return *Gm().board; }
  static HandManager& Hand() { return *Gm().handManager; }
  static TokenRow Row(Side side);
  // Where a card, token or goalkeeper is on the screen.
  static Vec2 At(const Component& piece) { return Stage::ScreenPosition(piece.GetObject()); }
  // Grass, away from the hand and from every figure.
  static Vec2 OpenPitch();

  // From the home screen's play button into the scene "Game".
  void Search();
  void WaitForMulligan();
  // Waits for the mulligan, keeps the hand, and waits until play starts.
  void KeepHand();
  // Until the user is on turn, which confirms any mulligan on the way, or the match has ended.
  void WaitForUserTurn();

  // Each of these waits until what it set off has come to rest.
  void Play(Card& card);
  void Cast(CardMagic& card, const Component& target);
  void Attack(PlayerToken& attacker, const Component& target);
  void ChooseTarget(PlayerToken& target);
  void EndTurn();

  // Presses on `from` and moves to `to`, without letting go.
  void Hold(const Component& from, Vec2 to);

  // One legal move, with the target of its skill; false when there is none.
  bool PlayMove(Style style);
  // Moves while there are any, and the end of the turn.
  void PlayTurn(Style style);
  void PlayRandomTurn() { PlayTurn(Style::Random); }
  // Until the match has ended; `check` runs at the start and at the end of each of the user's
  // turns.
  void PlayToTheEnd(
      const Action& check = [] {}, Style style = Style::Random);

  // For tests that arrange the board. From the launch to the user's turn of a match that has no
  // turn limit in reach, and whose rival does nothing by itself.
  void SetUpTable();
  // Empties the board and the hand, restores the goalkeepers and the scores.
  void ClearTable();
  // A token that is ready to attack, with the effects of `skills` applied to it.
  PlayerToken& Place(Side side, int attack, int defense, std::string_view skills = {});
  // Puts a card into the hand.
  Card& Give(const CardRef& player);
  CardMagic& GiveMagic(const CardRef& magic);
  // Ends the turn of whichever side has it.
  void PassTurn();
  void Settle();
  // Lets as much time pass as the shortest whole match against the computer takes, since the
  // backend credits no win that is reported sooner. For tables that end the match early.
  void LetAMatchsTimePass();

private:
  struct Move {
    int worth;  // To a sensible player.
    Action make;
  };
  using Moves = std::vector<Move>;

  void Drag(const Component& from, Vec2 to);
  Moves LegalMoves();
  void AddCardMoves(Card& card, Moves& moves);
  void AddAttacks(PlayerToken& attacker, Moves& moves);
  Moves SkillTargets();
  void MakeOneOf(const Moves& moves, Style style);

  GameDriver& game_;
  RandomStream random_;
};

}  // namespace kv
