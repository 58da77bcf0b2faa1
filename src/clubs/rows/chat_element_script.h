// The bases of the chat's rows, and the three rows that are only read.
#pragma once

#include <cstdint>
#include <memory>

#include "clubs/messages/clan_message.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class ChatElementScript : public Component {
public:
  // The row's key.
  int chatID = 0;
  ChatMessageType messageType{};
  Handle<Label> time;

  // Runs once a second.
  virtual void UpdateTimer() = 0;

protected:
  void TakeKey(const ClanMessage& message);
};

// A row that shows who sent its message, and how long ago.
class ChatSenderScript : public ChatElementScript {
public:
  static constexpr int kPlaceInTemplate = 0;  // Which child of its template carries it.

  Handle<Image> profileImage;
  Handle<Label> userName;

  void UpdateTimer() override;

protected:
  // With the name in upper case.
  void ShowSender(const ClanMessage& message);
  // By the device's clock.
  std::int64_t Age() const;

private:
  void UpdateProfileImage(const std::string& socialId);
  void ProfileImageCallback(const Sprite& picture);

  int sentAt_ = 0;
};

class ChatTextScript : public ChatSenderScript {
public:
  using Message = ClanTextMessage;

  Handle<Label> content;
  std::shared_ptr<Message> message;

  void Init(std::shared_ptr<Message> text);
  void UpdateTimer() override;
};

// Notices have no age.
class ChatNoticeScript : public ChatElementScript {
public:
  static constexpr int kPlaceInTemplate = 1;

  Handle<Label> messageLabel;

  void UpdateTimer() override {}

protected:
  void ShowNotice(const ClanMessage& notice, const std::string& whatHappened);
};

class ChatJoinScript : public ChatNoticeScript {
public:
  using Message = ClanJoinMessage;

  std::shared_ptr<Message> message;

  void Init(std::shared_ptr<Message> notice);
};

class ChatLeaveScript : public ChatNoticeScript {
public:
  using Message = ClanLeaveMessage;

  std::shared_ptr<Message> message;

  void Init(std::shared_ptr<Message> notice);
};

}  // namespace kv
