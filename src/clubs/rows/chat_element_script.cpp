/*
 * Fills what the chat rows have in common and the rows that are only read. Both kinds of row first
 * take their key from the message; sender rows then draw the name, age and picture, while notices
 * draw a single sentence. ShowSender calls the virtual UpdateTimer, so a row whose version reads
 * its message has to store it beforehand.
 */
#include "clubs/rows/chat_element_script.h"

#include "clubs/time_texts.h"
#include "core/pictures/remote_image_repository.h"
#include "core/social/facebook_facade.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void ChatElementScript::TakeKey(const ClanMessage& message) {
  chatID = message.messageId;
  messageType = message.Type();
}

void ChatSenderScript::ShowSender(const ClanMessage& message) {
  TakeKey(message);
  // Has to be set before UpdateTimer runs below, since Age subtracts it from the clock.
  sentAt_ = message.time;
  userName->text = ToShownUpper(message.userName);
  UpdateTimer();
  UpdateProfileImage(message.userFBID);
}

std::int64_t ChatSenderScript::Age() const {
  // A message sent at 1000 has the age 60 when the clock reads 1060. A clock that runs behind can
  // make it negative.
  return Time::Utc() - sentAt_;
}

void ChatSenderScript::UpdateTimer() {
  time->text = TranslatedDuration(Age());
}

void ChatSenderScript::UpdateProfileImage(const std::string& socialId) {
  // Senders without a social id keep the picture that the row came with.
  if (!FacebookFacade::IsSocialId(socialId)) return;
  RemoteImageRepository::GetRemoteImageFromFacebookID(
      socialId, Bind(this, &ChatSenderScript::ProfileImageCallback));
}

void ChatSenderScript::ProfileImageCallback(const Sprite& picture) {
  try {
    if (picture) profileImage->sprite = picture;
  } catch (const std::exception& failure) {
    // A picture that cannot be set costs the row its image and nothing more.
    LogInfo("Error setting profile image: {}", failure.what());
  }
}

void ChatTextScript::Init(std::shared_ptr<Message> text) {
  message = std::move(text);
  ShowSender(*message);
  // Replaces the upper case name that ShowSender has just written with the name as it was sent.
  userName->text = message->userName;
  content->text = message->GetMessage();
}

void ChatTextScript::UpdateTimer() {
  time->text = TranslatedDuration(Age());
}

void ChatNoticeScript::ShowNotice(const ClanMessage& notice, const std::string& whatHappened) {
  TakeKey(notice);
  // The parts are joined without a separator, so the second has to bring its own leading space, as
  // the Spanish texts below do.
  messageLabel->text = ToShownUpper(notice.userName) + whatHappened;
}

void ChatJoinScript::Init(std::shared_ptr<Message> notice) {
  message = std::move(notice);
  ShowNotice(*message, I18NDictionary::Get("chat", "user_joined", " SE HA UNIDO AL CLAN"));
}

void ChatLeaveScript::Init(std::shared_ptr<Message> notice) {
  message = std::move(notice);
  ShowNotice(*message, I18NDictionary::Get("chat", "user_left", " HA ABANDONADO EL CLAN"));
}

}  // namespace kv
