/*
 * Keeps the news of the start-up reply in a static list and tells the unread ones by comparing
 * their ids with the greatest id seen, which is stored in the preferences. Init fills the list and
 * marks the new items, and Open stores the greatest id and builds the rows.
 */
#include "home/news/news_manager.h"

#include <algorithm>
#include <optional>

#include "core/sections/section_manager.h"
#include "core/start_up/start_up_readers.h"
#include "home/news/news_element.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"

namespace kv {
namespace {

constexpr std::string_view kLastSeenKey = "last_news_max_id";

std::optional<NewsType> ReadType(const Json& node) {
  const auto number = node.TryInt();
  // 0 is accepted and read as News; -1 or 5 gives no type, and Init then leaves the item out.
  if (!number || *number < 0 || *number > static_cast<int>(NewsType::Offer)) return std::nullopt;
  return *number == 0 ? NewsType::News : static_cast<NewsType>(*number);
}

}  // namespace

void NewsManager::Init(const Json& rawData) {
  if (!rawData) return;
  newsList.clear();
  for (const Json& item : rawData) {
    const auto id = item["id"].TryInt();
    const auto type = ReadType(item["type"]);
    if (id && type) newsList.push_back({*id, item["text"].Text(), item["link"].Text(), *type});
  }
  // Called for the isNew marks that it sets; the count is not needed here.
  GetNumUnreadNews();
}

int NewsManager::GetNumUnreadNews() {
  const int lastSeen = Preferences::GetInt(kLastSeenKey);
  int unread = 0;
  for (NewsData& item : newsList) {
    // With 7 stored, item 7 is read and item 8 is new. A mark set earlier is not taken back here.
    if (item.id <= lastSeen) continue;
    item.isNew = true;
    ++unread;
  }
  return unread;
}

void NewsManager::SetReadNews() {
  int greatest = 0;
  for (const NewsData& item : newsList) greatest = std::max(greatest, item.id);
  Preferences::SetInt(kLastSeenKey, greatest);
}

void NewsManager::Open() {
  SectionManager::canSwipeSection = false;
  holder->SetActive(true);
  // This changes the stored id and not isNew, so rows made below still show what was new.
  SetReadNews();
  if (!newsElementList.empty()) return;
  for (const NewsData& item : newsList) CreateElement(item);
}

void NewsManager::CreateElement(const NewsData& data) {
  const auto row = Instantiate(elementPrefab, newsHolder).Get<NewsElement>();
  row->Init(data);
  newsElementList.push_back(row);
}

void NewsManager::Close() {
  SectionManager::canSwipeSection = true;
  holder->SetActive(false);
}

namespace {

[[maybe_unused]] const bool kReadsNews = StartUpReaders::Add(
    StartUpPart::News,
    [](const Json& response) { NewsManager::Init(response["usuario"]["news"]); });

}  // namespace

}  // namespace kv
