/*
 * Builds the goalkeeper grid when the panel opens and keeps the choice in two places: User::keeper
 * for the running game and the preferences for the next start. The list itself is static, filled
 * from the start-up reply before any panel exists. A tap on a cell comes back through
 * UpdateKeepersInterface.
 */
#include "home/keepers/keeper_selector_manager.h"

#include "core/areas/area_links.h"
#include "core/start_up/start_up_readers.h"
#include "core/user/user.h"
#include "home/keepers/keeper_grid_item.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr std::string_view kSelectedKey = "keeper_selected";
constexpr std::string_view kBuiltInKeepers = R"([
  {"id": 1, "name": "Orbek"}, {"id": 2, "name": "Talmo"}, {"id": 3, "name": "Quist"},
  {"id": 4, "name": "Renwald"}, {"id": 5, "name": "Mabery"}])";

}  // namespace

void KeeperSelectorManager::Init(const Json& data) {
  rawData = data ? data : Json::Parse(kBuiltInKeepers);
}

int KeeperSelectorManager::GetSelectedKeeper() {
  // A stored value of zero or less is replaced by goalkeeper 1 and written back, so callers can
  // subtract 1 to get an index.
  if (Preferences::GetInt(kSelectedKey) <= 0) Preferences::SetInt(kSelectedKey, 1);
  return Preferences::GetInt(kSelectedKey);
}

void KeeperSelectorManager::SetSelectedKeeper(int id) {
  User::keeper.id = id;
  Preferences::SetInt(kSelectedKey, id);
}

void KeeperSelectorManager::OpenSelector() {
  if (AreaLinks::Call(AreaLinks::lineupTutorialInProgress)) return;
  panelHolder->SetActive(true);
  // Must precede BuildKeepers, which compares each id with it to mark the chosen cell.
  selectedId = GetSelectedKeeper();
  BuildKeepers();
  keeperValue->SetNumber(User::keeper.defense);
}

void KeeperSelectorManager::BuildKeepers() {
  for (const Json& keeper : rawData) {
    // An entry without a readable number as its id is skipped, and the rest are still built.
    if (const auto id = keeper["id"].TryInt()) {
      InstantiateKeeper(*id, keeper["name"].Text(), *id == selectedId);
    }
  }
}

void KeeperSelectorManager::InstantiateKeeper(int id, std::string name, bool isSelected) {
  Instantiate(keeperPrefab, gridHolder)
      .Get<KeeperGridItem>()
      ->Init(id, std::move(name), isSelected);
}

void KeeperSelectorManager::Close() {
  // OpenSelector only adds cells, so without this the next opening would show each goalkeeper
  // twice.
  ClearPrevious();
  panelHolder->SetActive(false);
}

void KeeperSelectorManager::UpdateKeepersInterface(int id) {
  SetSelectedKeeper(id);
  for (const auto& item : gridHolder->GetAllInChildren<KeeperGridItem>()) {
    // Each cell is set, not just the tapped one, so the previous choice loses its mark.
    item->selected = item->id == id;
    item->UpdateInterface();
  }
}

namespace {

[[maybe_unused]] const bool kReadsKeepers = StartUpReaders::Add(
    StartUpPart::Keepers,
    [](const Json& response) { KeeperSelectorManager::Init(response["keepers"]); });

}  // namespace

namespace {

[[maybe_unused]] const bool kKeeperLinked =
    AreaLinks::Link(AreaLinks::selectedKeeper, &KeeperSelectorManager::GetSelectedKeeper);

}  // namespace

}  // namespace kv
