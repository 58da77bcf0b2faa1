/*
 * Checks a shared match log and prepares it for storage and viewing. The constructor parses the
 * text, then builds a new log from the members it knows, so anything else that was posted is
 * dropped. Lineups are held as card ids and levels, and ForViewer replaces them with whole cards
 * in a copy. Heading numbers are held as texts, which Division and RivalId turn back into numbers.
 */
#include "server/backend/replies/match_log.h"

#include <memory>
#include <set>

#include <utf8proc.h>

#include "server/backend/replies/cards.h"
#include "server/backend/rules/collection.h"

namespace kv::server {
namespace {

constexpr TextLimits kName{0, 64};
constexpr TextLimits kMoves{0, MatchLog::kLimits.most};
constexpr int kMostLevel = 999;
// The log, a lineup, and a card in it.
constexpr int kDeepestValue = 3;

struct Lineup {
  const char* key;
  CardType kind;
  std::size_t size;
};

// The constructor and ForViewer both go through this table, so a lineup added here is both checked
// and expanded.
constexpr std::array kLineups{Lineup{"userPlayers", CardType::Player, kLineupPlayers},
                              Lineup{"userMagics", CardType::Magic, kLineupMagic},
                              Lineup{"rivalPlayers", CardType::Player, kLineupPlayers},
                              Lineup{"rivalMagics", CardType::Magic, kLineupMagic}};

Json ParseObject(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
    // The log itself starts at depth 0, a lineup at 1, a card at 2, and a card's members are at 3.
    // Anything inside such a member is at 4, and the throw ends the parse there.
    if (depth > kDeepestValue) throw BadRequest("the match log is nested too deeply");
    return true;
  };
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so fails
  // the next check.
  Json json = Json::parse(text, limitDepth, false);
  if (!json.is_object()) throw BadRequest("the match log is not a JSON object");
  return json;
}

// The texts and numbers of an object, to be read within limits as a form's are.
Fields ScalarsOf(const Json& object) {
  // Numbers become their text, so 5 and "5" read alike, and a log from Stored passes through the
  // same checks as a posted one. Nulls, booleans, arrays and objects are left out.
  Fields fields;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) fields.emplace_back(key, value.get<std::string>());
    if (value.is_number()) fields.emplace_back(key, value.dump());
  }
  return fields;
}

Json ReadHeading(const Form& form, const Content& content) {
  const auto number = [&](std::string_view key, int least, int most) {
    // Reads the number within its range, then writes it back as text. Division and RivalId rely on
    // that form.
    return std::to_string(form.Int(key, least, most));
  };
  const auto keepers = static_cast<int>(content.keeperNames.size());
  return {{"result", number("result", -1, 1)},
          {"division", number("division", kTopDivision, kLowestDivision)},
          {"userName", form.Text("userName", kName)},
          {"rivalName", form.Text("rivalName", kName)},
          {"userLevel", number("userLevel", 0, kMostLevel)},
          {"rivalLevel", number("rivalLevel", 0, kMostLevel)},
          {"rivalId", std::to_string(form.Int("rivalId", MatchLog::kComputerId))},
          {"userKeeperId", number("userKeeperId", 1, keepers)},
          {"userKeeperHp", number("userKeeperHp", 1, kMostKeeperHealth)},
          {"remoteKeeperId", number("remoteKeeperId", 1, keepers)},
          {"remoteKeeperHp", number("remoteKeeperHp", 1, kMostKeeperHealth)}};
}

Json ReadLineup(const Json& entries, const Lineup& lineup, const Content& content) {
  Require(entries.is_array() && entries.size() == lineup.size, "wrong lineup size");
  // One set for each lineup, so the user and the rival may both field the same card.
  std::set<int> seen;
  return ArrayOf(entries, [&](const Json& entry) {
    const Fields fields = ScalarsOf(entry);
    const Form form(fields);
    const Card& card = RequireCard(content, form.Int("id"), lineup.kind);
    Require(seen.insert(card.id).second, "a card is lined up twice");
    // A new object with two members, so nothing else in the entry reaches the log. The highest
    // level depends on the card.
    return Json{{"id", card.id}, {"lvl", form.Int("lvl", 1, card.TopLevel())}};
  });
}

// Composing makes an accented letter equal to the same letter followed by a combining accent, and
// case folding makes "STRASSE" equal to "straße".
constexpr auto kFolding =
    static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE);

std::string Folded(std::string_view text) {
  utf8proc_uint8_t* folded = nullptr;
  const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                   std::ssize(text), &folded, kFolding);
  // utf8proc allocates the result with malloc. Owning it before the length check frees it on both
  // returns, and free accepts null.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, std::free);
  // A negative length is an error, such as invalid UTF-8; the name is then compared as it stands.
  if (length < 0) return std::string(text);
  return {reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length)};
}

}  // namespace

bool SameName(std::string_view one, std::string_view other) {
  return Folded(one) == Folded(other);
}

MatchLog::MatchLog(std::string_view text, const Content& content) : content_(content) {
  Json posted = ParseObject(text);
  const Fields fields = ScalarsOf(posted);
  const Form form(fields);
  log_ = ReadHeading(form, content);
  for (const Lineup& lineup : kLineups) {
    // For a missing key, operator[] on this non-const object adds a null, which ReadLineup refuses
    // as no array.
    log_[lineup.key] = ReadLineup(posted[lineup.key], lineup, content);
  }
  for (const char* key : {"waitTimers", "events"}) log_[key] = form.Text(key, kMoves);
}

Json MatchLog::ForViewer(std::string_view language) const {
  const CardWriter cards(content_, language);
  // Works on a copy, so log_ keeps its short lineups and Stored is unaffected. The constructor has
  // already checked that each id is a known card.
  Json log = log_;
  for (const Lineup& lineup : kLineups) {
    log[lineup.key] = ArrayOf(log_.at(lineup.key), [&](const Json& entry) {
      return cards.LinedUp(content_.cards.At(entry.at("id")), entry.at("lvl"));
    });
  }
  return log;
}

void MatchLog::NamePlayers(const std::string& user, const std::string& rival) {
  for (const auto& [key, known] : {std::pair{"userName", &user}, {"rivalName", &rival}}) {
    // A log's "ANA" stays when the server knows "Ana", but "Bo" would be replaced by it.
    if (!SameName(log_.at(key).get<std::string>(), *known)) log_[key] = *known;
  }
}

int MatchLog::Division() const {
  // The constructor stored this from a checked number, so stoi has digits to read.
  return std::stoi(log_.at("division").get<std::string>());
}

std::string MatchLog::UserName() const {
  return log_.at("userName");
}

std::string MatchLog::RivalName() const {
  return log_.at("rivalName");
}

int MatchLog::RivalId() const {
  return std::stoi(log_.at("rivalId").get<std::string>());
}

}  // namespace kv::server
