/*
 * Fills a row of the news pop-up from its own copy of an item, and opens the item's link when
 * there is one.
 */
#include "home/news/news_element.h"

#include "platform/system/device.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void NewsElement::Init(const NewsData& item) {
  data = item;
  textMessage->text = data.text;
  isNewImage->SetActive(data.isNew);
  linkMark->SetActive(!data.link.empty());
  sp->sprite = NewsManager::instance->GetSpriteByType(data.type);
}

void NewsElement::OpenLink() {
  if (!data.link.empty()) Device::OpenUrl(data.link);
}

}  // namespace kv
