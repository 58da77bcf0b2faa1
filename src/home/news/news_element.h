// One row of the news pop-up.
#pragma once

#include "home/news/news_manager.h"

namespace kv {

class Image;
class Label;

class NewsElement : public Component {
public:
  Handle<Image> sp;
  Handle<Label> textMessage;
  Handle<Object> isNewImage;
  Handle<Object> linkMark;

  NewsData data;

  void Init(const NewsData& item);
  void OpenLink();
};

}  // namespace kv
