/*
 * Shows how many news items are unread on the news button and opens their pop-up; opening marks
 * the items as read, so the badge is updated straight afterwards.
 */
#include "home/news/news_button_manager.h"

#include "core/user/config.h"
#include "home/news/news_manager.h"
#include "platform/ui/label.h"

namespace kv {

void NewsButtonManager::OnCreate() {
  instance = this;
  buttonHolder->SetActive(Config::newsButtonActive);
}

void NewsButtonManager::SetButtonStatus() {
  const int unread = NewsManager::GetNumUnreadNews();
  badgeHolder->SetActive(unread > 0);
  number->SetNumber(unread);
}

void NewsButtonManager::OpenNews() {
  NewsManager::instance->Open();
  SetButtonStatus();
}

}  // namespace kv
