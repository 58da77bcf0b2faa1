/*
 * Keeps the entries of a row, the count of its tokens and the places where they stand.
 * GetCardPosition and makeMoves(false) work with the count before a newcomer is in, and
 * setPlayerToken then raises it. RemoveToken lowers the count at once but lets the others close
 * ranks only after a pause.
 */
#include "match/board/cell.h"

#include "match/board/player_token.h"
#include "match/sides/player.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"

namespace kv {
namespace {

// Long enough for a dying token to have gone.
constexpr float kCloseRanksDelay = 0.75f;

template <typename Test>
Handle<PlayerToken> FirstWhere(const TokenRow& row, Test test) {
  // Empty entries are passed over here, so the tests may use the token without a check.
  const auto found = std::ranges::find_if(row, [&](auto token) { return token && test(*token); });
  return found == row.end() ? nullptr : *found;
}

}  // namespace

void Cell::OnStart() {
  for (int layout = 0; layout < kLayoutCount; ++layout) {
    for (const Handle<Object>& place : cases.at(layout)->Children()) {
      casePositions_.at(layout).push_back(place->Position());
    }
  }
}

TokenRow Cell::PresentTokens() const {
  TokenRow present = cards;
  std::erase_if(present, [](const auto& token) { return !token; });
  return present;
}

Handle<PlayerToken> Cell::GetTokenByTablePosition(int tablePosition) const {
  return FirstWhere(cards, [&](auto& token) { return token.tablePosition == tablePosition; });
}

Handle<PlayerToken> Cell::GetTokenByID(int id) const {
  return FirstWhere(cards, [&](auto& token) { return token.id == id; });
}

Handle<PlayerToken> Cell::GetTokenByCardDataID(int id) const {
  return FirstWhere(cards, [&](auto& token) { return token.data->id == id; });
}

bool Cell::isPlayable() const {
  return !owner->IsRemote() && !IsFull();
}

const std::vector<Vec3>& Cell::getCorrectCasePositions(int index) const {
  // The index is one less than the number of tokens. Both -1 and 5 fall back to 3, the layout of
  // four.
  return casePositions_.at(index >= 0 && index < kLayoutCount ? index : numPlayers - 1);
}

Vec3 Cell::getMousePosition() const {
  constexpr float kDepth = 10;
  return Camera::Main().ScreenToWorld(Input::PointerPosition(), kDepth);
}

// A newcomer always stands last, whatever table position it came with.
Vec3 Cell::GetCardPosition(int tablePosition) {
  numCards = std::clamp(numCards, 0, numPlayers);
  // Works down from the end so that no two tokens share a position on the way. With three tokens
  // and position 1 wanted, 2 becomes 3, then 1 becomes 2, and 1 is free.
  for (int position = numCards; tablePosition >= 0 && position > tablePosition; --position) {
    if (const auto token = GetTokenByTablePosition(position - 1)) token->SetTablePosition(position);
  }
  return getCorrectCasePositions(numCards).at(numCards);
}

int Cell::GetTablePositionByPosition(Vec3 pos) const {
  const std::vector<Vec3>& places = getCorrectCasePositions(numCards - 1);
  // Compares x exactly, so pos should be one of these very places. Anything else gives 0.
  const auto found = std::ranges::find_if(places, [&](Vec3 place) { return place.x == pos.x; });
  return found == places.end() ? 0 : static_cast<int>(found - places.begin());
}

Routine Cell::makeMoves(bool removing) {
  if (removing) co_await Seconds(kCloseRanksDelay);
  // After a removal the count is already lowered. Before an arrival it is not yet raised, so two
  // tokens take the first two of three places and leave the last one free.
  const std::vector<Vec3>& places = getCorrectCasePositions(removing ? numCards - 1 : numCards);
  int place = 0;
  for (const auto& token : PresentTokens()) token->MoveTo(places.at(place++), false, true);
}

// Closing the gap of a recent death first keeps the entries in the order in which they stand.
void Cell::setPlayerToken(PlayerToken& p) {
  Compact();
  const auto empty = std::ranges::find_if(cards, [](const auto& token) { return !token; });
  // A full row takes nothing, and its count stays the same.
  if (empty == cards.end()) return;
  *empty = p;
  ++numCards;
}

void Cell::RemoveToken(PlayerToken& t) {
  Compact();
  for (Handle<PlayerToken>& entry : cards) {
    if (entry != &t) continue;
    entry = nullptr;
    --numCards;
  }
  if (numCards <= 0) return;
  StartRoutine(Reorder());
  StartRoutine(makeMoves(true));
}

void Cell::Compact() {
  cards = PresentTokens();
  // Pads with empty entries up to four, which setPlayerToken needs to find room.
  cards.resize(numPlayers);
}

Routine Cell::Reorder() {
  co_await Seconds(kCloseRanksDelay);
  Compact();
  // Only a token left alone is renumbered here.
  if (GetPlayerCount() != 1) co_return;
  cards.front()->SetTablePosition(0);
  cards.front()->MoveTo(getCorrectCasePositions(0).at(0), false, true);
}

}  // namespace kv
