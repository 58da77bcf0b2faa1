// Card objects. One form serves the collection, lineups, replays and single cards.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "server/backend/replies/json_text.h"
#include "server/backend/rules/account.h"

namespace kv::server {

class CardWriter;

// What a card shows at each of its levels apart from its owner's part, written once for a language
// and a load of the content.
class CardTexts {
public:
  // By level, from 1.
  const std::vector<std::string>& Of(const Card& card, const CardWriter& writer) const;

private:
  mutable std::unordered_map<int, std::vector<std::string>> byCard_;
};

class CardWriter {
public:
  // `language` is the reader's, who need not be the cards' owner.
  CardWriter(const Content& content, std::string_view language);

  // As `owner` has it; a card that is not owned is at level 1.
  Json Held(const Card& card, const Account& owner) const;
  // With the owner's copies, but at another level.
  Json AtLevel(const Card& card, const Account& owner, int level) const;
  // In a lineup that no account holds, such as a replay's.
  Json LinedUp(const Card& card, int level) const;

  Json Lineup(const Account& owner, CardType kind) const;
  // Every card of a kind, owned or not, as text from what `texts` holds for the writer's language.
  // The lineup comes first, as the game takes its order from it.
  void WriteCollection(const Account& owner, CardType kind, const CardTexts& texts,
                       JsonText& out) const;
  // The members of each level after the owner's part, each as `,"name":value...`.
  std::vector<std::string> ValuesTexts(const Card& card) const;

private:
  struct Ownership {
    bool owned = false;
    bool linedUp = false;
    int copies = 0;
  };

  Json WithPreview(const Card& card, Ownership ownership, int level) const;
  Json Describe(const Card& card, Ownership ownership, int level) const;
  // What does not depend on the owner.
  Json Values(const Card& card, int level) const;
  static void WriteDescribed(const Card& card, Ownership ownership, const std::string& values,
                             JsonText& out);
  std::string Text(const Card& card, int level, std::string_view part,
                   const std::string& english) const;

  const Content& content_;
  const Texts& texts_;
};

}  // namespace kv::server
