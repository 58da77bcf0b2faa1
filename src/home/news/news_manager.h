// The news that come with the start-up reply, which of them are unread, and their pop-up.
#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scenes.h"

namespace kv {

class Json;
class NewsElement;

enum class NewsType { News = 1, CardChange = 2, Maintenance = 3, Offer = 4 };

struct NewsData {
  int id = 0;
  std::string text;
  std::string link;  // May be empty.
  NewsType type = NewsType::News;
  bool isNew = false;
};

class NewsManager : public Component {
public:
  static inline std::vector<NewsData> newsList;
  static inline Handle<NewsManager> instance;

  Template elementPrefab;  // Carries a NewsElement.
  Handle<Object> holder;
  Handle<Object> newsHolder;
  std::vector<Sprite> newsImageTypes;  // In the order of NewsType.

  std::vector<Handle<NewsElement>> newsElementList;

  void OnCreate() override { instance = this; }

  // Replaces the list, unless `rawData` is absent. An unreadable item is left out.
  static void Init(const Json& rawData);

  // Also marks those items as new.
  static int GetNumUnreadNews();
  static void SetReadNews();

  // The rows are made at the first opening, and keep the marks that they had then.
  void Open();
  void Close();
  Sprite GetSpriteByType(NewsType t) const { return newsImageTypes.at(static_cast<int>(t) - 1); }

private:
  void CreateElement(const NewsData& data);
};

}  // namespace kv
