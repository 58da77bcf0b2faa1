// Boxes: unlocking and opening.
#include "protocol/kinds.h"
#include "server/backend/controllers/controllers.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/header.h"
#include "server/backend/rules/ads.h"
#include "server/backend/rules/boxes.h"

namespace kv::server {
namespace {

// The values of openBox's field "type".

Json BoxesReply(const Request& request, Json header) {
  // The header is a parameter so that Refresh can send one with gifts while the other actions send
  // the plain one.
  return {
      {"Boxes",
       {{"boxes", BoxesJson(request.User(), request.world)}, {"userHeader", std::move(header)}}},
      {"ads_capping", AdSwitchesJson(request.User(), request.world.content)}};
}

Json BoxesReply(const Request& request) {
  return BoxesReply(request, HeaderJson(request.User(), request.world));
}

// Sent on entering the home screen, which makes it the carrier of gifts.
Json Refresh(Request& request) {
  // The home header is taken before the body of BoxesReply runs, so the boxes and switches are
  // read from the account as that call leaves it.
  return BoxesReply(request, TakeHomeHeader(request.User(), request.world));
}

Json StartPostedUnlock(Request& request) {
  StartUnlock(request.User(), request.world, PostedBoxSlot(request));
  // Here the boxes sit directly under "Boxes", without the inner "boxes" field, the header or the
  // switches that BoxesReply adds.
  return {{"Boxes", BoxesJson(request.User(), request.world)}};
}

Json DeleteCountDown(Request& request) {
  BuyUnlock(request.User(), request.world, PostedBoxSlot(request));
  return BoxesReply(request);
}

// Only a match box needs a slot from the form. The goal and video boxes share one rule and differ
// in the meter and the box settings passed to it.
Reward Open(const Request& request, BoxSource source) {
  Account& user = request.User();
  const World& world = request.world;
  switch (source) {
    case BoxSource::Match:
      return OpenMatchBox(user, world, PostedBoxSlot(request));
    case BoxSource::Free:
      return OpenFreeBox(user, world);
    case BoxSource::Goal:
      return OpenMeterBox(user, world, user.goalMeter, world.content.boxes.goalBox);
    case BoxSource::Video:
      return OpenMeterBox(user, world, user.videoMeter, world.content.boxes.videoBox);
  }
  // Reached because any posted number converts to a BoxSource, even one that matches no case
  // above.
  throw BadRequest("there is no such type of box");
}

Json OpenBox(Request& request) {
  const Content& content = request.world.content;
  const BoxSource source{request.form.Int("type")};
  // The box is opened before the reply is built, so that the boxes and the header already include
  // the result.
  const Reward reward = Open(request, source);
  Json reply = BoxesReply(request);
  reply["Boxes"]["content"] = RewardJson(reward, content);
  if (source == BoxSource::Video) reply["Boxes"]["box_type"] = content.boxes.videoBox.kind;
  return reply;
}

// The cool-down limits these videos. A daily cap would hide a box that is full and unopened.
Json VideoSeen(Request& request) {
  Account& user = request.User();
  const Content& content = request.world.content;
  Require(AdAvailable(user, content, "box_vids"), "that video is not on offer");
  // Fill does its work inside the check: it adds one view to the meter, and its result decides
  // whether the action is refused.
  Require(Fill(user.videoMeter, content.boxes.videoBox, request.world.now, 1),
          "the video box is full or resting");
  return BoxesReply(request);
}

}  // namespace

Actions BoxesActions() {
  return {
      {protocol::boxes::kRefresh, Refresh},
      {protocol::boxes::kStartUnlock, StartPostedUnlock, StatusCode::ErrorOpenPack},
      {protocol::boxes::kDeleteCountDown, DeleteCountDown, StatusCode::ErrorBuyPack},
      {protocol::boxes::kOpenBox, OpenBox, StatusCode::ErrorOpenPack},
      {protocol::boxes::kVideoSeen, VideoSeen},
  };
}

}  // namespace kv::server
