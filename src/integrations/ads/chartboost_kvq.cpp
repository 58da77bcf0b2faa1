/*
 * Turns a loaded home section, an opened box and a finished game into requests for an
 * interstitial, all passing through the tutorial check in ShowOnceTaught. ShowIntersitial takes a
 * path of its own: it looks at the static switch instead of the tutorials and leaves a mark in the
 * preferences, which ResetInterstitial clears.
 */
#include "integrations/ads/chartboost_kvq.h"

#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/sections/menu_section.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/outside/ad_clients.h"

namespace kv {
namespace {

constexpr std::string_view kRequestedKey = "InterstitialIni";

// A zero under either key drops the request without a log entry. The moment serves only the log.
void ShowOnceTaught(std::string_view moment) {
  if (Preferences::GetInt("lineup_tutorial_done") == 0) return;
  if (Preferences::GetInt("box_tutorial") == 0) return;
  LogInfo("Showing {}", moment);
  InterstitialClient::Get().LoadAndShow();
}

}  // namespace

void ChartboostKVQ::OnEnable() {
  Listen(EventManager::SectionLoaded, &ChartboostKVQ::OnSectionLoaded);
  Listen(EventManager::OpenBoxDidFinish, &ChartboostKVQ::OnOpenBoxDidFinish);
  Listen(GameEventManager::GameEnd, &ChartboostKVQ::OnGameEnd);
}

void ChartboostKVQ::OnSectionLoaded(MenuSection& section) {
  // The section is recognised by its type and not by its name, so a class derived from HomeSection
  // counts too.
  if (dynamic_cast<HomeSection*>(&section)) ShowBackHome();
}

void ChartboostKVQ::ShowBackHome() {
  ShowOnceTaught("back home");
}
void ChartboostKVQ::ShowFreeBox() {
  ShowOnceTaught("free box");
}
void ChartboostKVQ::ShowFinishGame() {
  ShowOnceTaught("finish game");
}

void ChartboostKVQ::ShowIntersitial() {
  if (!active) return;
  Preferences::SetInt(kRequestedKey, 1);
  InterstitialClient::Get().LoadAndShow();
}

void ChartboostKVQ::ResetInterstitial() {
  Preferences::SetInt(kRequestedKey, 0);
}

}  // namespace kv
