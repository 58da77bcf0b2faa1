// Stand-ins for the two ad services. Both play the placeholder, and only one at a time.
#pragma once

#include <string>

#include "platform/outside/ad_clients.h"
#include "stand_ins/journal.h"

namespace kv {

class LocalVideoAds : public VideoAdClient {
public:
  bool hasFill = true;
  Journal placementsShown{"video ads"};

  void Initialise(std::string_view /*gameId*/) override { isInitialised_ = true; }
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, const Completion& done) override;

private:
  bool isInitialised_ = false;
};

class LocalInterstitials : public InterstitialClient {
public:
  // Off, since the game asks for one at every turn and the player would gain nothing by it.
  bool hasFill = false;
  int requests = 0;

  void LoadAndShow() override;
};

}  // namespace kv
