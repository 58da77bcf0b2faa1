// One side's row of the board. It holds up to four tokens and lays them out by their number.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace kv {

class Player;
class PlayerToken;

// The entries of a row. Any of them may be empty.
using TokenRow = std::vector<Handle<PlayerToken>>;

class Cell : public Component {
public:
  static constexpr int numPlayers = 4;
  static constexpr int kLayoutCount = 5;

  // Wired by the scene. The children of the n-th holder mark the places of n + 1 tokens.
  Handle<Player> owner;
  std::array<Handle<Object>, kLayoutCount> cases;

  TokenRow cards = TokenRow(numPlayers);
  int numCards = 0;

  void OnStart() override;

  const TokenRow& GetTokens() const { return cards; }
  // The entries that hold a token, as a list that stays good while tokens die.
  TokenRow PresentTokens() const;
  int GetPlayerCount() const { return static_cast<int>(PresentTokens().size()); }
  Handle<PlayerToken> GetTokenByTablePosition(int tablePosition) const;
  Handle<PlayerToken> GetTokenByID(int id) const;
  Handle<PlayerToken> GetTokenByCardDataID(int id) const;
  bool IsFull() const { return numCards >= numPlayers; }
  // The user's row, with room.
  bool isPlayable() const;

  // The place of a token about to be added. `tablePosition` is negative for the user's side.
  Vec3 GetCardPosition(int tablePosition);
  int GetTablePositionByPosition(Vec3 pos) const;
  // The places of index + 1 tokens; those of a full row for an index out of range.
  const std::vector<Vec3>& getCorrectCasePositions(int index) const;
  Vec3 getMousePosition() const;

  // Makes room for a newcomer at once, or closes ranks after a pause.
  Routine makeMoves(bool removing);
  void setPlayerToken(PlayerToken& p);
  void RemoveToken(PlayerToken& t);
  void ResetAllPositions() { numCards = 0; }
  void ClearAllTokens() { cards = TokenRow(numPlayers); }

private:
  void Compact();
  Routine Reorder();

  std::array<std::vector<Vec3>, kLayoutCount> casePositions_;
};

}  // namespace kv
