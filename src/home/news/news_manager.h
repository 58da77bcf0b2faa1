// The news that come with the start-up reply, and which of them the user has yet to see.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kv {

class Json;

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

  // Replaces the list, unless `rawData` is absent. An item without an id is left out.
  static void Init(const Json& rawData);

  // Also marks those items as new.
  static int GetNumUnreadNews();
  static void SetReadNews();
};

}  // namespace kv
