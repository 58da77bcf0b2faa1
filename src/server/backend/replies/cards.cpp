/*
 * Describes cards with their state for one owner, their values at a level and a preview of the
 * next level. Held, AtLevel and LinedUp build Json through WithPreview, Describe and Values.
 * WriteCollection writes a whole collection as text instead, from value texts that CardTexts has
 * ValuesTexts make once per card and then keeps. Both paths rest on Values, but the owner's
 * members are listed in both Describe and WriteDescribed and must stay alike. Levels count from 1
 * while the lists of levels count from 0.
 */
#include "server/backend/replies/cards.h"

#include <fmt/core.h>

namespace kv::server {
namespace {

// Stands in where UpgradeFrom finds no further upgrade, so cost, copies and experience are all
// sent as -1.
constexpr Upgrade kNoUpgrade{-1, -1, -1};

// Starts as an object so that a card without skills sends {} and not null. The target is added
// only when there is a skill for it to apply to.
Json SkillsJson(const Card& card, const CardLevel& level) {
  Json skills = Json::object();
  for (const auto& [effect, amount] : level.skills) skills[effect] = amount;
  if (!skills.empty()) skills["target"] = card.target;
  return skills;
}

// Replaces every occurrence of each effect's placeholder: with an effect named boost and the
// amount 5, "{boost}" becomes "5". The search restarts from the front each time, and it ends
// because a written number contains no brace. A placeholder without a matching effect stays as it
// is.
std::string FillInAmounts(std::string text, const CardLevel& level) {
  for (const auto& [effect, amount] : level.skills) {
    const std::string placeholder = "{" + effect + "}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
      text.replace(at, placeholder.size(), std::to_string(amount));
    }
  }
  return text;
}

// A card that the owner lacks gets a default Holding. Its level is used like any other to pick the
// card's values, so that default must be a level that cards have.
Holding HoldingOf(const Card& card, const Account& owner) {
  const auto found = owner.cards.find(card.id);
  return found == owner.cards.end() ? Holding{} : found->second;
}

bool IsLinedUp(const Card& card, const Account& owner) {
  return std::ranges::count(owner.lineup, card.id) > 0;
}

}  // namespace

CardWriter::CardWriter(const Content& content, std::string_view language)
    : content_(content), texts_(content.TextsIn(language)) {}

Json CardWriter::Held(const Card& card, const Account& owner) const {
  return AtLevel(card, owner, HoldingOf(card, owner).level);
}

// Only the values follow the given level. Ownership, lineup and copies still come from the owner,
// whatever level that account holds.
Json CardWriter::AtLevel(const Card& card, const Account& owner, int level) const {
  const Ownership ownership{.owned = owner.cards.contains(card.id),
                            .linedUp = IsLinedUp(card, owner),
                            .copies = HoldingOf(card, owner).copies};
  return WithPreview(card, ownership, level);
}

// Needs no account: the card is taken as owned and lined up, and its copies keep their default.
Json CardWriter::LinedUp(const Card& card, int level) const {
  return WithPreview(card, {.owned = true, .linedUp = true}, level);
}

// Keeps the order of the lineup and passes over cards of the other kinds.
Json CardWriter::Lineup(const Account& owner, CardType kind) const {
  Json cards = Json::array();
  for (const int id : owner.lineup) {
    const Card& card = content_.cards.At(id);
    if (card.kind == kind) cards.push_back(Held(card, owner));
  }
  return cards;
}

// The preview comes from Describe and not from this method, so it goes one level deep. For a top
// level of 5, level 4 carries the values of level 5, and level 5 carries an empty object.
Json CardWriter::WithPreview(const Card& card, Ownership ownership, int level) const {
  Json json = Describe(card, ownership, level);
  json["next_level"] =
      level < card.TopLevel() ? Describe(card, ownership, level + 1) : Json::object();
  return json;
}

Json CardWriter::Describe(const Card& card, Ownership ownership, int level) const {
  Json json{{"id", card.id},
            {"id_card", card.id},
            {"owned", Flag(ownership.owned)},
            {"status", Flag(ownership.linedUp)},
            {"contador", ownership.copies}};
  // Kept in a variable of its own because the loop moves the members out of it.
  Json values = Values(card, level);
  for (auto& [name, value] : values.items()) json[name] = std::move(value);
  return json;
}

// Depends on card, level and language but never on the owner, which is what lets ValuesTexts make
// texts that serve for any account. Anything about the owner belongs in Describe.
Json CardWriter::Values(const Card& card, int level) const {
  const CardLevel& values = card.levels.at(level - 1);
  const Upgrade* next = content_.UpgradeFrom(card, level);
  const Upgrade& upgrade = next ? *next : kNoUpgrade;
  Json json{{"level", level},
            {"mana", card.mana},
            {"rarity", card.rarity},
            {"unlock_level", card.unlockDivision},
            {"name", Text(card, level, "name", card.name)},
            {"desc", Text(card, level, "desc", card.description)},
            {"skills", SkillsJson(card, values)},
            {"upgradeCost", upgrade.cash},
            {"upgradeCardsReq", upgrade.copies},
            {"upgradeExp", upgrade.experience}};
  if (card.kind == CardType::Player) {
    json["attack"] = values.attack;
    json["defense"] = values.defense;
    json["team"] = card.team;
    json["skills_desc"] = Text(card, level, "skills_desc", card.skillDescription);
  }
  return json;
}

// Entry 0 holds level 1, so the text for a level is found at level - 1.
std::vector<std::string> CardWriter::ValuesTexts(const Card& card) const {
  std::vector<std::string> texts;
  for (int level = 1; level <= card.TopLevel(); ++level) {
    texts.push_back(MembersText(Values(card, level)));
  }
  return texts;
}

// Writes the lined-up cards first, in lineup order, then the rest in the order of byId. The second
// loop skips what the first has written, so no card is repeated.
void CardWriter::WriteCollection(const Account& owner, CardType kind, const CardTexts& texts,
                                 JsonText& out) const {
  bool first = true;
  const auto write = [&](const Card& card) {
    out.Raw(first ? '[' : ',');
    first = false;
    const Holding holding = HoldingOf(card, owner);
    const Ownership ownership{.owned = owner.cards.contains(card.id),
                              .linedUp = IsLinedUp(card, owner),
                              .copies = holding.copies};
    const std::vector<std::string>& levels = texts.Of(card, *this);
    // A card at level 3 takes entry 2 for itself and entry 3, which is level 4, for the preview
    // below.
    WriteDescribed(card, ownership, levels.at(holding.level - 1), out);
    out.Raw(R"(,"next_level":)");
    // At the top level there is no further entry to read, so the preview is an empty object, as in
    // WithPreview.
    if (holding.level < card.TopLevel()) {
      WriteDescribed(card, ownership, levels.at(holding.level), out);
      out.Raw('}');
    } else {
      out.Raw("{}");
    }
    out.Raw('}');
  };
  for (const int id : owner.lineup) {
    const Card& card = content_.cards.At(id);
    if (card.kind == kind) write(card);
  }
  for (const auto& [id, card] : content_.cards.byId) {
    if (card.kind == kind && !IsLinedUp(card, owner)) write(card);
  }
  // If no card was written, the opening bracket is still due, so both go out together.
  out.Raw(first ? "[]" : "]");
}

// Leaves the object open.
void CardWriter::WriteDescribed(const Card& card, Ownership ownership, const std::string& values,
                                JsonText& out) {
  // The value text follows the copies directly and so must begin with a comma. The object stays
  // open for the caller to add next_level or close it.
  out.Raw(R"({"id":)").Int(card.id).Raw(R"(,"id_card":)").Int(card.id);
  out.Raw(R"(,"owned":)").Int(Flag(ownership.owned));
  out.Raw(R"(,"status":)").Int(Flag(ownership.linedUp));
  out.Raw(R"(,"contador":)").Int(ownership.copies).Raw(values);
}

// Makes the texts for all levels on the first request for a card and reuses them afterwards. The
// key is the card's id without a language, so one CardTexts must serve writers of a single
// language.
const std::vector<std::string>& CardTexts::Of(const Card& card, const CardWriter& writer) const {
  auto found = byCard_.find(card.id);
  if (found == byCard_.end()) found = byCard_.emplace(card.id, writer.ValuesTexts(card)).first;
  return found->second;
}

// For card 12 and the part desc the key is 12_desc, and the English text serves when there is no
// translation. Amounts are filled in after that choice, so translations use the same placeholders
// as the English.
std::string CardWriter::Text(const Card& card, int level, std::string_view part,
                             const std::string& english) const {
  const std::string* translated = texts_.Find("cards", fmt::format("{}_{}", card.id, part));
  return FillInAmounts(translated ? *translated : english, card.levels.at(level - 1));
}

}  // namespace kv::server
