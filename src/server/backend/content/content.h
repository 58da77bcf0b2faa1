// Everything in content/: the cards, prices, rewards and texts that the rules work with.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/backend/content/card_catalogue.h"
#include "server/backend/content/texts.h"

namespace kv::server {

inline constexpr int kSecondsPerDay = 86'400;

// The game opens these boxes with a fixed animation, whatever the reply says.
inline constexpr int kFreeBoxKind = 1;
inline constexpr int kSeasonBoxKind = 10;

struct Upgrade {
  int copies = 0;
  int cash = 0;
  int experience = 0;
};

struct Division {
  int id = 0;
  int stars = 0;  // Needed to be in it.
  int starsForALoss = 0;
  int cashForAWin = 0;
  int dailyCash = 0;
  int boxPercent = 0;  // Scales the cards and cash of every box.
};

struct BoxKind {
  int id = 0;
  int cards = 0;
  int stacks = 0;  // How many different common cards share the common copies.
  int cashMin = 0;
  int cashMax = 0;
  std::map<CardRarity, int> guaranteed;
  int winWeight = 0;  // Its share of the boxes won in matches.
  int unlockSeconds = 0;
};

// A box that fills with goals or videos and rests after it is opened.
struct MeterBox {
  int kind = 0;
  int needed = 0;
  int coolDownSeconds = 0;
};

struct BoxContent {
  std::map<int, BoxKind> kinds;
  std::map<CardRarity, int> rarityWeights;
  int freeBoxSeconds = 0;
  MeterBox goalBox;
  MeterBox videoBox;
};

enum class Currency { Coins = 1, Cash = 2, RealMoney = 3 };

struct Price {
  Currency currency = Currency::Coins;
  int amount = 0;
  // For real money: the store's product and its list price.
  std::string product;
  std::string listPrice;
};

struct Pack {
  int id = 0;
  int amount = 0;
  Price price;
};

struct OfferItem {
  enum class Type { Coins = 1, Cash = 2, Box = 3 };
  Type type = Type::Coins;
  int id = 0;  // The box kind, or the pack whose picture is shown.
  int amount = 1;
};

struct Offer {
  int id = 0;
  int valueMultiplier = 0;
  Price price;
  std::vector<OfferItem> items;
};

struct ShopContent {
  struct Stock {
    int price = 0;
    int copies = 0;
  };

  int rollSeconds = 0;
  std::vector<CardRarity> cardSlots;
  CardRarity videoSlot = CardRarity::Common;
  std::map<CardRarity, Stock> stock;
  int bundlePercent = 0;
  std::vector<Pack> boxes;  // By box kind.
  std::vector<Pack> cashPacks;
  std::vector<Pack> coinPacks;
  std::string currencyCode;
  std::vector<Offer> offers;
};

struct Rank {
  int id = 0;
  int stars = 0;
  int boxDivision = 0;
};

struct SeasonContent {
  int seconds = 0;
  int starsKeptWhole = 0;  // A season's end takes half of the stars above this.
  std::vector<Rank> ranks;
};

// How many copies a request asks for, and what each earns its donor.
struct DonationTerms {
  int copies = 0;
  int cash = 0;
  int experience = 0;
};

struct ClubContent {
  int mostMembers = 0;
  int requestCooldownSeconds = 0;
  std::map<CardRarity, DonationTerms> donations;  // Of the rarities that can be asked for.
  std::vector<int> eventPrizeCoins;               // From the first place down.
};

struct AdPlacement {
  bool active = false;
  int dailyCap = 0;  // 0 for none.
  int reward = 0;
};

struct NewsItem {
  int id = 0;
  int type = 0;
  std::string link;
};

struct Content {
  std::map<std::string, int> settings;
  std::map<std::string, int> dynamicSettings;

  int startingCoins = 0;
  int startingCash = 0;
  int starsForAWin = 0;
  std::map<int, int> comebackCoinsByDaysAway;

  CardCatalogue cards;
  std::map<CardRarity, std::vector<Upgrade>> upgrades;
  std::vector<int> userLevels;      // The experience needed to leave each level.
  std::vector<Division> divisions;  // From the lowest to the top.
  BoxContent boxes;
  ShopContent shop;
  SeasonContent seasons;
  ClubContent clubs;
  std::map<std::string, AdPlacement> ads;

  std::vector<NewsItem> news;
  std::optional<std::string> announcement;  // The text key of a message shown once a launch.
  std::vector<std::string> keeperNames;
  std::vector<std::string> rivalNames;
  Translations translations;

  const Division& DivisionAt(int stars) const;
  const Division& DivisionById(int id) const;
  // Null below the first rank.
  const Rank* RankAt(int stars) const;
  // Null at the card's top level.
  const Upgrade* UpgradeFrom(const Card& card, int level) const;
  // The box as it comes in a division.
  BoxKind BoxIn(int division, int kind) const;
  const Texts& TextsIn(std::string_view language) const;
};

// Throws ContentError, naming the file and the entry, for anything the game could not cope with.
Content LoadContent(const std::filesystem::path& folder);

// Null when no item has that id.
template <typename Item>
const Item* FindById(const std::vector<Item>& items, int id) {
  for (const Item& item : items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

}  // namespace kv::server
