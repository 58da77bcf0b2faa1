// Things that several controllers find in a form.
#pragma once

#include <string>
#include <string_view>

#include "server/backend/request.h"
#include "server/backend/rules/collection.h"

namespace kv::server {

inline std::string PostedDevice(const Request& request) {
  return request.form.Text("deviceuid", kIdentifier);
}

// Null for a device that has no user.
inline Account* UserOfPostedDevice(Request& request) {
  const auto id = request.devices.UserOfDevice(PostedDevice(request));
  return id ? &request.accounts.Get(*id) : nullptr;
}

// The field names are parameters because the actions name them differently, such as "cardID" and
// "id_card". The kind is held to the range from Player to Magic before the card is looked up.
inline const Card& PostedCard(const Request& request, std::string_view idField,
                              std::string_view kindField) {
  const CardType kind{request.form.Int(kindField, static_cast<int>(CardType::Player),
                                       static_cast<int>(CardType::Magic))};
  return RequireCard(request.world.content, request.form.Int(idField), kind);
}

// Posted ids count from 1 and the slots from 0, so id 1 is slot 0. Changes through the reference
// go straight into the account.
inline BoxSlot& PostedBoxSlot(const Request& request) {
  return request.User().boxSlots.at(request.form.Int("id", 1, kBoxSlots) - 1);
}

}  // namespace kv::server
