/*
 * Holds the schema as SQL scripts whose place in kMigrations is their version. Database::Migrate()
 * reads the file's user_version, runs the scripts from that index on and stores the new count, all
 * in one transaction, so a failing script leaves the file at its old version. A new file starts at
 * 0 and runs all five; one at version 2 runs kMatchStarts, kRivalsLeaving and kRivalsGivingUp, and
 * ends at 5. A file whose version exceeds the count is refused with an exception.
 */
#include "server/backend/storage/migrations.h"

namespace kv::server {
namespace {

// The CHECKs make a statement fail rather than leave a balance below zero: taking 30 coins from a
// user who has 20 is an error and changes nothing. The index on social_id is partial, so many
// users may have an empty one while a filled one belongs to a single user. users_by_stars has the
// very order in which standings are read. ticket_hash and transaction_id are UNIQUE but may be
// NULL in many rows. missing_texts relies on its implicit rowid, by which NoteMissingText() tells
// old reports from new, so it must not become a WITHOUT ROWID table.
constexpr const char* kAccounts = R"sql(
  CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    social_id TEXT NOT NULL DEFAULT '',
    push_token TEXT NOT NULL DEFAULT '',
    last_seen INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
    cash INTEGER NOT NULL DEFAULT 0 CHECK (cash >= 0),
    stars INTEGER NOT NULL DEFAULT 0 CHECK (stars >= 0),
    experience INTEGER NOT NULL DEFAULT 0 CHECK (experience >= 0),
    goals INTEGER NOT NULL DEFAULT 0,
    wins INTEGER NOT NULL DEFAULT 0,
    match_awaits_result INTEGER NOT NULL DEFAULT 1,
    match_stars INTEGER NOT NULL DEFAULT 0,
    match_cash INTEGER NOT NULL DEFAULT 0,
    match_box_slot INTEGER NOT NULL DEFAULT 0,
    match_cash_doubled INTEGER NOT NULL DEFAULT 0,
    free_boxes_since INTEGER NOT NULL DEFAULT 0,
    goal_box_count INTEGER NOT NULL DEFAULT 0,
    goal_box_rests_until INTEGER NOT NULL DEFAULT 0,
    video_box_count INTEGER NOT NULL DEFAULT 0,
    video_box_rests_until INTEGER NOT NULL DEFAULT 0,
    shop_roll INTEGER NOT NULL DEFAULT 0,
    shop_ends_at INTEGER NOT NULL DEFAULT 0,
    shop_offer INTEGER NOT NULL DEFAULT 0);
  CREATE UNIQUE INDEX users_by_social_id ON users (social_id) WHERE social_id <> '';
  CREATE INDEX users_by_stars ON users (stars DESC, id);

  CREATE TABLE devices (
    device_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    ticket_hash TEXT UNIQUE);

  CREATE TABLE cards (
    user_id INTEGER NOT NULL REFERENCES users,
    card_id INTEGER NOT NULL,
    level INTEGER NOT NULL CHECK (level >= 1),
    copies INTEGER NOT NULL CHECK (copies >= 0),
    PRIMARY KEY (user_id, card_id));

  CREATE TABLE lineups (
    user_id INTEGER NOT NULL REFERENCES users,
    position INTEGER NOT NULL,
    card_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, position));

  CREATE TABLE box_slots (
    user_id INTEGER NOT NULL REFERENCES users,
    position INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    division INTEGER NOT NULL,
    ready_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, position));

  CREATE TABLE shop_cards (
    user_id INTEGER NOT NULL REFERENCES users,
    position INTEGER NOT NULL,
    card_id INTEGER NOT NULL,
    copies_left INTEGER NOT NULL,
    for_video INTEGER NOT NULL,
    PRIMARY KEY (user_id, position));

  CREATE TABLE daily_counts (
    user_id INTEGER NOT NULL REFERENCES users,
    name TEXT NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (user_id, name));

  CREATE TABLE gifts (
    user_id INTEGER NOT NULL REFERENCES users,
    position INTEGER NOT NULL,
    title_key TEXT NOT NULL,
    currency INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY (user_id, position));

  CREATE TABLE season_prizes (
    user_id INTEGER NOT NULL REFERENCES users,
    position INTEGER NOT NULL,
    season INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    stars INTEGER NOT NULL,
    ranking_position INTEGER NOT NULL,
    PRIMARY KEY (user_id, position));

  CREATE TABLE seasons (
    id INTEGER PRIMARY KEY,
    starts_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL);

  CREATE TABLE payments (
    reference TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    product TEXT NOT NULL,
    offer_id INTEGER NOT NULL,
    division INTEGER NOT NULL,
    transaction_id TEXT UNIQUE);

  CREATE TABLE missing_texts (
    section TEXT NOT NULL,
    key TEXT NOT NULL,
    text TEXT NOT NULL,
    PRIMARY KEY (section, key));
)sql";

constexpr const char* kClubs = R"sql(
  CREATE TABLE clubs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    search_name TEXT NOT NULL,
    description TEXT NOT NULL,
    is_open INTEGER NOT NULL,
    needed_stars INTEGER NOT NULL,
    captain_id INTEGER NOT NULL REFERENCES users);

  CREATE TABLE club_members (
    user_id INTEGER PRIMARY KEY REFERENCES users,
    club_id INTEGER NOT NULL REFERENCES clubs,
    week INTEGER NOT NULL DEFAULT 0,
    donations INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX members_by_club ON club_members (club_id);

  CREATE TABLE club_messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    club_id INTEGER NOT NULL REFERENCES clubs ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    user_id INTEGER NOT NULL REFERENCES users,
    time INTEGER NOT NULL,
    text TEXT NOT NULL,
    card_id INTEGER NOT NULL,
    received INTEGER NOT NULL,
    wanted INTEGER NOT NULL CHECK (wanted >= received),
    deleted INTEGER NOT NULL);
  CREATE INDEX messages_by_club ON club_messages (club_id, id);
  CREATE INDEX messages_by_user ON club_messages (user_id, kind);

  CREATE TABLE club_replays (
    message_id INTEGER PRIMARY KEY REFERENCES club_messages ON DELETE CASCADE,
    division INTEGER NOT NULL,
    views INTEGER NOT NULL,
    local_name TEXT NOT NULL,
    visitor_name TEXT NOT NULL,
    local_club TEXT NOT NULL,
    visitor_club TEXT NOT NULL,
    log TEXT NOT NULL);

  CREATE TABLE request_cooldowns (
    user_id INTEGER PRIMARY KEY REFERENCES users,
    ends_at INTEGER NOT NULL);

  CREATE TABLE donated_cards (
    user_id INTEGER NOT NULL REFERENCES users,
    card_id INTEGER NOT NULL,
    donor_id INTEGER NOT NULL REFERENCES users,
    copies INTEGER NOT NULL,
    PRIMARY KEY (user_id, card_id, donor_id));

  CREATE TABLE event_goals (
    week INTEGER NOT NULL,
    user_id INTEGER NOT NULL REFERENCES users,
    goals INTEGER NOT NULL,
    PRIMARY KEY (week, user_id));
)sql";

// A match's result is checked against when it started, and against whom the relay seated its user
// with. An account from before the start was kept has 0, which times nothing.
constexpr const char* kMatchStarts = R"sql(
  ALTER TABLE users ADD COLUMN match_started_at INTEGER NOT NULL DEFAULT 0;

  CREATE TABLE meetings (
    user_id INTEGER PRIMARY KEY REFERENCES users,
    rival_id INTEGER NOT NULL REFERENCES users,
    met_at INTEGER NOT NULL,
    vouched INTEGER NOT NULL DEFAULT 0);
)sql";

// When the relay saw the rival of a meeting leave the room; 0 while the rival stays.
constexpr const char* kRivalsLeaving = R"sql(
  ALTER TABLE meetings ADD COLUMN rival_left_at INTEGER NOT NULL DEFAULT 0;
)sql";

// When the relay saw the rival of a meeting give the match up; 0 until then.
constexpr const char* kRivalsGivingUp = R"sql(
  ALTER TABLE meetings ADD COLUMN rival_gave_up_at INTEGER NOT NULL DEFAULT 0;
)sql";

// Only ever append: databases in use have had the earlier steps already.
constexpr std::array kMigrations{
    kAccounts, kClubs, kMatchStarts, kRivalsLeaving, kRivalsGivingUp,
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// Its size is the schema's current version: a sixth script would raise that from 5 to 6, and a
// file at 5 would run just that one. Order matters too, as kRivalsLeaving and kRivalsGivingUp
// alter the meetings table that kMatchStarts creates. A NOT NULL column added by ALTER TABLE needs
// a default other than NULL, which SQLite gives to the rows already there.
std::span<const char* const> Migrations() {
  return kMigrations;
}

}  // namespace kv::server
