/*
 * Downloads pictures from the web and hands them to callbacks, keeping them in the static
 * `sprites` map. A request is answered from the map when it can be; otherwise a routine on the
 * instance waits its turn, downloads, stores and calls back. Profile requests first ask the social
 * network for the picture's address and then join the same routine.
 */
#include "core/pictures/remote_image_repository.h"

#include "core/social/facebook_facade.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/outside/social_network.h"

namespace kv {
namespace {

constexpr int kProfilePictureSide = 128;
constexpr float kLongestStagger = 0.5f;
// A picture no larger than this is a placeholder for one that is missing.
constexpr float kPlaceholderSide = 8;

// False when there is no such picture yet.
bool HandOver(const std::string& key, const RemoteImageRepository::Callback& callback) {
  const auto held = RemoteImageRepository::sprites.find(key);
  if (held == RemoteImageRepository::sprites.end()) return false;
  if (callback) callback(held->second);
  return true;
}

// Failed downloads, undecodable data and placeholders are not stored, so a later request tries
// again. The smaller side decides: 128 by 8 is rejected.
void Store(const Download& download, const std::string& url, const std::string& userId) {
  const Sprite picture = download.Error().empty() ? DecodePicture(download.Text()) : nullptr;
  if (!picture || std::min(picture->size.x, picture->size.y) <= kPlaceholderSide) return;
  auto& sprites = RemoteImageRepository::sprites;
  sprites.emplace(url, picture);
  // emplace does not replace, so the picture first stored for this user stays.
  if (!userId.empty() && !sprites.emplace(userId, picture).second) {
    LogWarning(
        "Sprite already on dictionary. Probably requested same sprite several times on the same "
        "frame. {}",
        userId);
  }
}

}  // namespace

void RemoteImageRepository::GetRemoteImage(const std::string& url, Callback callback) {
  if (HandOver(url, callback) || !instance) return;
  instance->StartRoutine(instance->Fetch(url, std::move(callback), {}));
}

void RemoteImageRepository::GetRemoteImageFromFacebookID(const std::string& fb_id,
                                                         Callback callback) {
  if (HandOver(fb_id, callback) || !instance || !SocialNetwork::Get().IsInitialised()) return;
  SocialNetwork::Get().Query(
      FacebookFacade::GetPictureURL(fb_id, kProfilePictureSide, kProfilePictureSide),
      Bind(instance, &RemoteImageRepository::OnProfileAnswer, fb_id, std::move(callback)));
}

void RemoteImageRepository::OnProfileAnswer(const std::string& fb_id, const Callback& callback,
                                            const GraphResult& answer) {
  if (answer.rawText.empty()) return;
  StartRoutine(Fetch(FacebookFacade::DeserializePictureURLString(answer.rawText), callback, fb_id));
}

Routine RemoteImageRepository::Fetch(std::string url, Callback callback, std::string fb_id) {
  if (!IsWebUrl(url)) co_return;
  // Spreads requests made together over up to half a second.
  co_await Seconds(Random::Range(0.0f, kLongestStagger));
  // Nothing suspends between the end of this wait and setting the flag, so a second waiting
  // routine cannot slip in.
  co_await Until([this] { return !routineInProgress_; });
  // Another request may have fetched the same address during the waits.
  if (!sprites.contains(url)) {
    routineInProgress_ = true;
    const DownloadRef download = Http::Get(url);
    co_await WaitFor(download);
    routineInProgress_ = false;
    Store(*download, url, fb_id);
  }
  // Does nothing if the download stored no picture.
  HandOver(url, callback);
}

}  // namespace kv
