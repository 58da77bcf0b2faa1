// The two services that show advertisements.
#pragma once

#include <functional>
#include <string_view>

#include "platform/outside/outside_service.h"

namespace kv {

enum class VideoResult { Failed, Skipped, Finished };

// An empty placement is the client's default one.
class VideoAdClient : public OutsideService<VideoAdClient> {
public:
  using Completion = std::function<void(VideoResult)>;

  virtual void Initialise(std::string_view /*gameId*/) {}
  virtual bool IsReady(std::string_view /*placement*/) const { return false; }
  virtual void Show(std::string_view /*placement*/, const Completion& done) {
    done(VideoResult::Failed);
  }
};

class InterstitialClient : public OutsideService<InterstitialClient> {
public:
  // Shows one as soon as it has loaded, if there is one. Nothing is reported back.
  virtual void LoadAndShow() {}
};

}  // namespace kv
