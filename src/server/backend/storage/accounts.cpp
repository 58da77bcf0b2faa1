/*
 * Loads accounts from the database into pairs of copies, stored and current, and writes back the
 * difference between them. Callers change the current copy through what Find and Get hand out, and
 * SaveChanges compares it with the stored one and writes only the tables, or the groups of users
 * columns, that differ. The Columns overloads give tuples of references, so that one list of
 * fields serves to read a row, to compare it and to write it. ForEachCollection does the same for
 * the collections, pairing a part's bit and table with that field of both copies.
 */
#include "server/backend/storage/accounts.h"

#include <fmt/core.h>

#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// The columns of users that its indexes hold are written only when they change: writing one
// again, even with the same value, rewrites its index entry, and a visit would log a page more.
constexpr std::string_view kIndexedColumns = "social_id, stars";
// The names must run in the order of the fields in OtherColumns, as values are matched to columns
// by place alone, both in the SELECT of Find and in the UPDATE of WriteUserRow. A swap of two
// columns of the same type would compile and exchange their values.
constexpr std::string_view kOtherColumns =
    "name, language, push_token, last_seen, coins, cash, experience, goals, wins,"
    " match_awaits_result, match_stars, match_cash, match_box_slot, match_cash_doubled,"
    " free_boxes_since, goal_box_count, goal_box_rests_until, video_box_count,"
    " video_box_rests_until, shop_roll, shop_ends_at, shop_offer, match_started_at";

// The tuple refers to the account's own fields, so it must not outlive the account. Comparing two
// such tuples compares the values, which is how WriteUserRow finds a change.
auto IndexedColumns(Account& user) {
  return std::tie(user.socialId, user.balances.stars);
}

auto OtherColumns(Account& user) {
  Balances& balances = user.balances;
  LastMatch& match = user.lastMatch;
  return std::tie(user.name, user.language, user.pushToken, user.lastSeen, balances.coins,
                  balances.cash, balances.experience, user.goals, user.wins, match.awaitsResult,
                  match.stars, match.cash, match.boxSlot, match.cashDoubled, user.freeBoxesSince,
                  user.goalMeter.count, user.goalMeter.restsUntil, user.videoMeter.count,
                  user.videoMeter.restsUntil, user.shop.number, user.shop.endsAt, user.shop.offerId,
                  match.startedAt);
}

// Each Columns ties a value's fields in the order of its table's columns, or for an account in
// the order of kIndexedColumns then kOtherColumns.
auto Columns(Account& user) {
  // Joining tuples of references keeps them references, so a row read into the result lands in the
  // account.
  return std::tuple_cat(IndexedColumns(user), OtherColumns(user));
}

// Lets a collection of plain numbers go through the same templates as the collections of structs.
auto Columns(int& number) {
  return std::tie(number);
}

auto Columns(Holding& card) {
  return std::tie(card.level, card.copies);
}

auto Columns(BoxSlot& slot) {
  return std::tie(slot.kind, slot.division, slot.readyAt);
}

auto Columns(ShopCard& item) {
  return std::tie(item.cardId, item.copiesLeft, item.forVideo);
}

auto Columns(Gift& gift) {
  return std::tie(gift.titleKey, gift.currency, gift.amount);
}

auto Columns(SeasonPrize& prize) {
  return std::tie(prize.season, prize.rank, prize.stars, prize.position);
}

// An account's collections each have a table of: user_id, the key or position, the item's columns.
template <typename Visit>
void ForEachCollection(Account& a, Account& b, Visit visit) {
  visit(kCardsPart, "cards", a.cards, b.cards);
  visit(kLineupPart, "lineups", a.lineup, b.lineup);
  visit(kBoxSlotsPart, "box_slots", a.boxSlots, b.boxSlots);
  visit(kShopCardsPart, "shop_cards", a.shop.cards, b.shop.cards);
  visit(kDailyCountsPart, "daily_counts", a.today, b.today);
  visit(kGiftsPart, "gifts", a.gifts, b.gifts);
  visit(kSeasonPrizesPart, "season_prizes", a.seasonPrizes, b.seasonPrizes);
}

// Gives "?, ?, ?" for 3. The count must be at least 1, since 0 would wrap round when it is
// decremented.
std::string Placeholders(std::size_t count) {
  std::string marks = "?";
  while (--count > 0) marks += ", ?";
  return marks;
}

template <typename Key, typename Item>
std::map<Key, Item> ReadItems(Database& database, const char* table, int userId) {
  const std::string sql = fmt::format("SELECT * FROM {} WHERE user_id = ?", table);
  std::map<Key, Item> items;
  int owner = 0;
  Key key{};
  Item item{};
  // Every row is read into the same three variables, and the item is then copied into the map. The
  // owner is there only to take up the first column of SELECT *. No ORDER BY is needed, as the map
  // sorts by key.
  database.ForEach(
      std::tuple_cat(std::tie(owner, key), Columns(item)), [&] { items[key] = item; }, sql.c_str(),
      userId);
  return items;
}

template <typename Key, typename Item>
void Read(Database& database, const char* table, int userId, std::map<Key, Item>& items) {
  items = ReadItems<Key, Item>(database, table, userId);
}

// The items come in the order of their positions, but the positions themselves are dropped: rows
// at 0 and 2 become items 0 and 1. It appends, so it counts on ReadParts to read a part only once.
template <typename Item>
void Read(Database& database, const char* table, int userId, std::vector<Item>& items) {
  for (const auto& [position, item] : ReadItems<int, Item>(database, table, userId)) {
    items.push_back(item);
  }
}

// A position without a row keeps the value that the array already has, and one past the end throws
// std::out_of_range.
template <typename Item, std::size_t kSize>
void Read(Database& database, const char* table, int userId, std::array<Item, kSize>& items) {
  for (const auto& [position, item] : ReadItems<int, Item>(database, table, userId)) {
    items.at(position) = item;
  }
}

// Unpacks the item's columns behind the user and the key, so the number of marks follows from the
// type. A Holding in cards gives "INSERT INTO cards VALUES (?, ?, ?, ?)" with user, key, level and
// copies.
template <typename Key, typename Item>
void WriteItem(Database& database, const char* table, int userId, const Key& key, Item& item) {
  const auto insert = [&](const auto&... values) {
    const std::string sql =
        fmt::format("INSERT INTO {} VALUES (?, ?, {})", table, Placeholders(sizeof...(values)));
    database.Run(sql.c_str(), userId, key, values...);
  };
  std::apply(insert, Columns(item));
}

// Replaces all of the user's rows. Without the DELETE, items that were removed from the collection
// would stay in the table, and the others would be inserted a second time.
template <typename Items>
void Write(Database& database, const char* table, int userId, Items& items) {
  database.Run(fmt::format("DELETE FROM {} WHERE user_id = ?", table).c_str(), userId);
  // Only a map has a mapped_type. Vectors and arrays take the other branch, where the place in the
  // sequence is the key, counted from 0.
  if constexpr (requires { typename Items::mapped_type; }) {
    for (auto& [key, item] : items) WriteItem(database, table, userId, key, item);
  } else {
    int position = 0;
    for (auto& item : items) WriteItem(database, table, userId, position++, item);
  }
}

template <typename... Columns>
void UpdateUser(Database& database, std::string_view names, int userId,
                const std::tuple<Columns&...>& values) {
  const auto update = [&](const auto&... value) {
    const std::string sql = fmt::format("UPDATE users SET ({}) = ({}) WHERE id = ?", names,
                                        Placeholders(sizeof...(value)));
    database.Run(sql.c_str(), value..., userId);
  };
  std::apply(update, values);
}

// The two groups are compared apart, so an account in which only lastSeen changed gets an UPDATE
// that does not name the indexed columns at all.
void WriteUserRow(Database& database, Account& stored, Account& current) {
  if (IndexedColumns(current) != IndexedColumns(stored)) {
    UpdateUser(database, kIndexedColumns, current.id, IndexedColumns(current));
  }
  if (OtherColumns(current) != OtherColumns(stored)) {
    UpdateUser(database, kOtherColumns, current.id, OtherColumns(current));
  }
}

}  // namespace

// An account that is already loaded is given again as the same object, with its unsaved changes. A
// map does not move its entries, so earlier pointers stay good while more accounts are loaded.
Account* Accounts::Find(int id, unsigned parts) {
  if (const auto found = loaded_.find(id); found != loaded_.end()) {
    ReadParts(found->second, parts);
    return &found->second.current;
  }
  // The id is not among the columns that are read, so it is set here.
  Account user{.id = id};
  const std::string sql =
      fmt::format("SELECT {}, {} FROM users WHERE id = ?", kIndexedColumns, kOtherColumns);
  if (!database_.ReadInto(Columns(user), sql.c_str(), id)) return nullptr;
  // Both copies start out equal, so an account that nobody changes is not written. No part counts
  // as read until ReadParts has run.
  Loaded& loaded = loaded_[id] = {user, user};
  ReadParts(loaded, parts);
  return &loaded.current;
}

void Accounts::ReadParts(Loaded& loaded, unsigned parts) {
  if ((loaded.parts & parts) == parts) return;
  const int id = loaded.stored.id;
  ForEachCollection(loaded.stored, loaded.current,
                    [&](unsigned part, const char* table, auto& stored, auto& current) {
                      // Parts that are already here are skipped, as reading them again would
                      // overwrite unsaved changes. With cards and lineup loaded, a call for lineup
                      // and box slots reads only the box slots.
                      if ((parts & part) == 0 || (loaded.parts & part) != 0) return;
                      Read(database_, table, id, stored);
                      current = stored;
                    });
  loaded.parts |= parts;
}

Account& Accounts::Get(int id, unsigned parts) {
  Account* user = Find(id, parts);
  if (!user) throw std::out_of_range(fmt::format("there is no user {}", id));
  return *user;
}

// The table is searched, not the loaded accounts, so a social id that was changed but not saved is
// not found yet. The account itself comes from Find, so it is the same object that other callers
// hold.
Account* Accounts::FindBySocialId(const std::string& socialId) {
  const auto id = database_.Value<int>(
      "SELECT id FROM users WHERE social_id = ? AND social_id <> ''", socialId);
  return id ? Find(*id) : nullptr;
}

// The row is made of the table's defaults and read back, so the new account starts with these and
// is tracked for SaveChanges like the others.
Account& Accounts::Create() {
  return Get(database_.Insert("INSERT INTO users DEFAULT VALUES"));
}

void Accounts::SaveChanges() {
  for (auto& [id, user] : loaded_) {
    if (user.current == user.stored) continue;
    WriteUserRow(database_, user.stored, user.current);
    const int userId = id;
    const unsigned parts = user.parts;
    ForEachCollection(user.stored, user.current,
                      [&](unsigned part, const char* table, auto& stored, auto& current) {
                        if (current == stored) return;
                        // An unread part is empty in the stored copy, whatever the table holds,
                        // and Write would begin by deleting those rows.
                        if ((parts & part) == 0) {
                          throw std::logic_error(fmt::format(
                              "user {}'s {} changed without being read", userId, table));
                        }
                        Write(database_, table, userId, current);
                      });
    // What was written becomes the new basis for comparison, so a second call without further
    // changes writes nothing.
    user.stored = user.current;
  }
}

}  // namespace kv::server
