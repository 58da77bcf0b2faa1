/*
 * Builds the whole Content from the JSON files of one folder, one Load step per file. Each step
 * reads values through Entry with the range that they must keep, and appends them to the shared
 * Content, where later steps may look them up. The first value that breaks a rule throws, so a
 * caller receives either complete content or none. The helpers for rarity names, running ids and
 * English texts at the end also serve the loaders of cards, boxes and shop.
 */
#include <set>

#include <fmt/core.h>

#include "server/backend/content/loaders.h"

namespace kv::server {
namespace {

// Takes every member of the object, whatever its key, and each must be a whole number from 0 to a
// million.
std::map<std::string, int> ReadNumbers(const Entry& object) {
  std::map<std::string, int> numbers;
  for (const auto& [key, value] : object.Members()) numbers[key] = value.Int();
  return numbers;
}

// The order in the file is kept, since the position of an entry tells which level it leads to.
// Every list needs at least one entry.
void LoadLevels(Content& content, const Entry& file) {
  for (const Entry& points : file["user_levels"].Items(1)) {
    content.userLevels.push_back(points.Int(1));
  }
  for (const CardRarity rarity : kRarities) {
    for (const Entry& step : file["upgrades"][NameOf(rarity)].Items(1)) {
      content.upgrades[rarity].push_back({.copies = step["copies"].Int(1),
                                          .cash = step["cash"].Int(),
                                          .experience = step["experience"].Int(1)});
    }
  }
}

void LoadConfig(Content& content, const Entry& file) {
  // The game takes a keeper with 5 health for a placeholder, and adds 1 health at each level-up.
  constexpr int kLeastKeeperBase = 5;
  // The list holds the steps between levels, so 49 entries make 50 levels.
  const int topLevel = static_cast<int>(content.userLevels.size()) + 1;
  const Entry settings = file["settings"];
  // These reads only check the ranges and drop the values; ReadNumbers copies the whole object
  // afterwards. The upper limit leaves room for the health gained by level-ups: with 50 levels the
  // base may be at most 99 - 50 = 49. Beyond 94 levels no base would fit, as the limit falls below
  // 5.
  settings["config_goalkeeper_basepoints"].Int(kLeastKeeperBase, kLargestStat - topLevel);
  settings["config_goalkeeper_increment"].Int(1, 1);
  settings["config_match_making_division"].Int(kTopDivision, kLowestDivision);
  settings["config_min_division_clubs"].Int(kTopDivision, kLowestDivision);
  settings["config_club_cost_create"].Int(1);
  settings["config_max_friendly_match_wait_time"].Int(1);
  content.settings = ReadNumbers(settings);
  content.dynamicSettings = ReadNumbers(file["dynamic"]);
}

void LoadEconomy(Content& content, const Entry& file) {
  content.startingCoins = file["starting_coins"].Int();
  content.startingCash = file["starting_cash"].Int();
  content.starsForAWin = file["stars_for_a_win"].Int(1);
  for (const Entry& gift : file["comeback_gifts"].Items()) {
    // Sits inside the loop, so the text is required only when there is at least one gift.
    CheckEnglishText(content, gift, "gift_titles", "comeback");
    content.comebackCoinsByDaysAway[gift["days_away"].Int(1)] = gift["coins"].Int(1);
  }
}

// Divisions are listed from the lowest up, so ids count down while the stars needed rise. If the
// lowest were 10, the entries would have to carry the ids 10, 9, 8 and so on.
void LoadDivisions(Content& content, const Entry& file) {
  constexpr int kLargestBoxPercent = 1000;
  for (const Entry& entry : file.Items(kLowestDivision, kLowestDivision)) {
    const int id = kLowestDivision - static_cast<int>(content.divisions.size());
    const Entry stars = entry["stars"];
    content.divisions.push_back({
        .id = entry["id"].Int(id, id),
        .stars =
            id == kLowestDivision ? stars.Int(0, 0) : stars.Int(content.divisions.back().stars + 1),
        .starsForALoss = entry["stars_for_a_loss"].Int(),
        .cashForAWin = entry["cash_for_a_win"].Int(),
        .dailyCash = entry["daily_cash"].Int(),
        .boxPercent = entry["box_percent"].Int(100, kLargestBoxPercent),
    });
  }
}

void LoadSeasons(Content& content, const Entry& file) {
  constexpr int kRankBadges = 5;
  constexpr int kMostDays = 365;
  SeasonContent& seasons = content.seasons;
  // The limit on days keeps the product well inside an int: 365 days are about 31.5 million
  // seconds.
  seasons.seconds = file["days"].Int(1, kMostDays) * kSecondsPerDay;
  seasons.starsKeptWhole = file["stars_kept_whole"].Int();
  for (const Entry& entry : file["ranks"].Items(1, kRankBadges)) {
    // Ranks must rise strictly. The first needs at least 1 star, and one that follows a rank of
    // 100 stars needs at least 101.
    const int starsBelow = seasons.ranks.empty() ? 0 : seasons.ranks.back().stars;
    seasons.ranks.push_back({.id = ReadIdAfter(entry, seasons.ranks.size()),
                             .stars = entry["stars"].Int(starsBelow + 1),
                             .boxDivision = entry["box_division"].Int(1, kLowestDivision)});
    CheckEnglishText(content, entry, "rank_names", seasons.ranks.back().id);
  }
}

// Donation terms are stored for common and rare cards alone, so code that looks up another rarity
// finds no terms from here.
void LoadClubs(Content& content, const Entry& file) {
  constexpr int kSecondsPerHour = 3600;
  constexpr int kMostHours = 7 * 24;
  ClubContent& clubs = content.clubs;
  clubs.mostMembers = file["most_members"].Int(1);
  clubs.requestCooldownSeconds =
      file["request_cooldown_hours"].Int(0, kMostHours) * kSecondsPerHour;
  // The game offers no rarer cards.
  for (const CardRarity rarity : {CardRarity::Common, CardRarity::Rare}) {
    const Entry terms = file["donations"][NameOf(rarity)];
    clubs.donations[rarity] = {.copies = terms["copies"].Int(1),
                               .cash = terms["cash"].Int(),
                               .experience = terms["experience"].Int()};
  }
  const Entry prizes = file["event_prize_coins"];
  for (const Entry& coins : prizes.Items()) clubs.eventPrizeCoins.push_back(coins.Int(1));
  CheckEnglishText(content, prizes, "gift_titles", "club_event");
}

void LoadAds(Content& content, const Entry& file) {
  // Only these must state a reward. For the others it stays 0, even if the file gives one.
  const std::set<std::string> rewarded{"coins_vids", "cash_vids", "box_time_vids"};
  for (const char* name : {"coins_vids", "cash_vids", "buy_card_vids", "box_time_vids", "box_vids",
                           "shop_vids", "win_vids", "offerwall", "after_match_vids"}) {
    const Entry entry = file[name];
    content.ads[name] = {.active = entry["active"].Int(0, 1) == 1,
                         .dailyCap = entry.OptionalInt("daily_cap"),
                         .reward = rewarded.contains(name) ? entry["reward"].Int(1) : 0};
  }
  // Both entries are needed for this comparison, so it has to wait until the loop is done.
  file["cash_vids"].Check(!content.ads["coins_vids"].active || !content.ads["cash_vids"].active,
                          "cannot be active together with coins_vids");
}

void LoadNews(Content& content, const Entry& file) {
  constexpr int kNewsTypes = 4;
  for (const Entry& entry : file["items"].Items()) {
    // Ids must rise but may leave gaps, unlike those checked by ReadIdAfter, so an old item can be
    // dropped without renumbering the rest.
    const int idBefore = content.news.empty() ? 0 : content.news.back().id;
    content.news.push_back({.id = entry["id"].Int(idBefore + 1),
                            .type = entry["type"].Int(1, kNewsTypes),
                            .link = entry.OptionalText("link")});
    CheckEnglishText(content, entry, "news_items", content.news.back().id);
  }
  // The announcement is optional, and without one the content keeps its default. When present, its
  // text is a key that must have both a title and a body in English.
  if (!file.Has("announcement")) return;
  const Entry announcement = file["announcement"];
  content.announcement = announcement.Text();
  CheckEnglishText(content, announcement, "announcement_titles", announcement.Text());
  CheckEnglishText(content, announcement, "announcements", announcement.Text());
}

void LoadKeepers(Content& content, const Entry& file) {
  constexpr int kKeeperPictures = 5;
  for (const Entry& entry : file.Items(kKeeperPictures, kKeeperPictures)) {
    // Called for its check alone. It ties the position to the id: the keeper with id 3 has its
    // name at index 2.
    ReadIdAfter(entry, content.keeperNames.size());
    content.keeperNames.push_back(entry["name"].Text());
  }
}

void LoadRivals(Content& content, const Entry& file) {
  for (const Entry& name : file["names"].Items(1)) content.rivalNames.push_back(name.Text());
}

}  // namespace

// Rarities count from 1 and the array from 0, so 1 gives "common" and 4 gives "legendary". A
// number outside that range makes at() throw.
std::string NameOf(CardRarity rarity) {
  constexpr std::array kNames{"common", "rare", "epic", "legendary"};
  return kNames.at(static_cast<int>(rarity) - 1);
}

// Pass the size of the list before the new entry is added: with 2 entries stored, only id 3 is
// accepted.
int ReadIdAfter(const Entry& entry, std::size_t entriesBefore) {
  const int id = static_cast<int>(entriesBefore) + 1;
  return entry["id"].Int(id, id);
}

// Looking at English is enough, because LoadTranslations fills the gaps of the other languages
// from it. The translations must therefore be loaded first.
void CheckEnglishText(const Content& content, const Entry& entry, const std::string& section,
                      const std::string& key) {
  entry.Check(content.TextsIn(kEnglish).Find(section, key) != nullptr,
              fmt::format("needs the English text {}/{}", section, key));
}

void CheckEnglishText(const Content& content, const Entry& entry, const std::string& section,
                      int id) {
  CheckEnglishText(content, entry, section, std::to_string(id));
}

// Two steps have to stay in front: the translations, which the text checks search, and the levels,
// whose user levels limit the keeper in LoadConfig and whose upgrades set the number of card
// levels in LoadCards.
Content LoadContent(const std::filesystem::path& folder) {
  Content content;
  content.translations = LoadTranslations(folder);
  LoadLevels(content, Entry::Load(folder, "levels.json"));
  LoadConfig(content, Entry::Load(folder, "config.json"));
  LoadCards(content, folder);
  LoadEconomy(content, Entry::Load(folder, "economy.json"));
  LoadDivisions(content, Entry::Load(folder, "divisions.json"));
  LoadBoxes(content, Entry::Load(folder, "boxes.json"));
  LoadShop(content, Entry::Load(folder, "shop.json"));
  LoadSeasons(content, Entry::Load(folder, "seasons.json"));
  LoadClubs(content, Entry::Load(folder, "clubs.json"));
  LoadAds(content, Entry::Load(folder, "ads.json"));
  LoadNews(content, Entry::Load(folder, "news.json"));
  LoadKeepers(content, Entry::Load(folder, "keepers.json"));
  LoadRivals(content, Entry::Load(folder, "rivals.json"));
  return content;
}

}  // namespace kv::server
