#include "home/keepers/keeper_selector_manager.h"

#include "core/user/user.h"
#include "platform/data/preferences.h"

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
  if (Preferences::GetInt(kSelectedKey) <= 0) Preferences::SetInt(kSelectedKey, 1);
  return Preferences::GetInt(kSelectedKey);
}

void KeeperSelectorManager::SetSelectedKeeper(int id) {
  User::keeper.id = id;
  Preferences::SetInt(kSelectedKey, id);
}

}  // namespace kv
