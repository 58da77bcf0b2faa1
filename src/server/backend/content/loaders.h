// The steps of LoadContent and the checks that they share.
#pragma once

#include "server/backend/content/content.h"
#include "server/backend/content/entry.h"

namespace kv::server {

// Attack, defence and keeper health are drawn with two digits.
inline constexpr int kLargestStat = 99;
// Box and shop countdowns show no days.
inline constexpr int kLongestTimer = kSecondsPerDay - 1;
inline constexpr int kBoxKinds = 10;

// Needs the upgrade tables.
void LoadCards(Content& content, const std::filesystem::path& folder);
// These need the translations.
void LoadBoxes(Content& content, const Entry& file);
void LoadShop(Content& content, const Entry& file);

// The name of a rarity in the content files.
std::string NameOf(CardRarity rarity);

// The id of an entry in a list numbered from 1.
int ReadIdAfter(const Entry& entry, std::size_t entriesBefore);

void CheckEnglishText(const Content& content, const Entry& entry, const std::string& section,
                      const std::string& key);
void CheckEnglishText(const Content& content, const Entry& entry, const std::string& section,
                      int id);

}  // namespace kv::server
