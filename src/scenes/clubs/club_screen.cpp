/*
 * Puts the club section together on the home scene's chat panel. AddClubScreen adds the
 * ChatManager first and then passes it to one builder after another; they store handles to their
 * objects in it, so it is the state that they share. The tabs are wired after the views, because
 * they need the search view's logic. The card info is not built here: its pop-up comes from the
 * shell, and the screen just gets handles to it.
 */
#include "scenes/clubs/club_screen.h"

#include "clubs/lobby/clan_search_manager.h"
#include "clubs/screen/chat_manager.h"
#include "collection/pop_ups/pop_up_player_shop.h"
#include "scenes/collection/card_pop_ups.h"
#include "scenes/core/home_shell.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr Vec2 kTabSize{200, 48};
// The body starts 4 above the tabs' lower edge, so that the two join: the tabs end at
// kHeaderHeight + 56, the body begins at kHeaderHeight + 52.
constexpr float kBodyTop = kHeaderHeight + 8 + kTabSize.y - 4;

SwitchParts AddClubTab(Object& parent, std::string name, int place, const Words& words) {
  const float left = 2 * kMargin + static_cast<float>(place) * (kTabSize.x + 4);
  return AddTab(parent, std::move(name), TopLeft(left, kHeaderHeight + 8, kTabSize.x, kTabSize.y),
                words, false);
}

// The chat and create tabs share place 0, so each has a parent of its own that the screen can show
// or hide. The search tab stands at place 1, outside both.
void AddTabs(ChatManager& screen, Object& tabs) {
  screen.chatTabParent = AddBox(tabs, "MemberTabs");
  screen.createTabParent = AddBox(tabs, "NoClubTabs");
  const auto chat =
      AddClubTab(*screen.chatTabParent, "ChatTab", 0, {"club", "tab_chat", "My club"});
  const auto create =
      AddClubTab(*screen.createTabParent, "CreateTab", 0, {"club", "tab_create", "New club"});
  const auto search = AddClubTab(tabs, "SearchTab", 1, {"club", "tab_search", "Find a club"});
  screen.chatTab = chat.on;
  screen.createTab = create.on;
  screen.searchTab = search.on;

  // Needs searchSection to be set already. The chat and create tabs run it before they open their
  // own section.
  const Action closeSearch =
      Bind(screen.searchSection->Get<ClanSearchManager>(), &ClanSearchManager::ClosePopUp);
  chat.button.AddClick(closeSearch).AddClick(screen, &ChatManager::OpenChatSection);
  create.button.AddClick(closeSearch).AddClick(screen, &ChatManager::OpenCreateSection);
  search.button.AddClick(screen, &ChatManager::OpenSearchSection);
}

void ShareCardInfo(ChatManager& screen, const HomeShell& shell) {
  const CardInfoParts info = CardInfoPopUp(shell);
  screen.playerInfoPopup = info.logic;
  screen.playerInfoBgBlack = info.background;
  screen.closeButton = info.closeButton.GetObject();
  screen.closeButtonChat = info.closeButtonChat.GetObject();
  info.closeButtonChat.AddClick(screen, &ChatManager::ClosePlayerInfoPopUp);
}

}  // namespace

void AddClubScreen(const HomeShell& shell) {
  Object& panel = shell.chat.panel;
  auto& screen = panel.Add<ChatManager>();
  Object& tabs = AddBox(panel, "Tabs");
  Object& body = AddPanel(panel, "Club", Stretch(kMargin, kBodyTop, kMargin, kMargin));
  Object& views = AddBox(body, "Views", Stretch(kMargin));
  // Just under the shared pop-ups, since the card info opens over the picker.
  Object& popUps = AddCanvas(panel, "ClubPopUps", order::kPopUp - 1);

  AddChatView(screen, views);
  AddCreateView(screen, views, popUps);
  AddSearchView(screen, views);
  AddTabs(screen, tabs);
  AddCardPicker(screen, popUps);
  AddClubPopUps(screen, popUps);
  SetChatRowTemplates(screen);
  ShareCardInfo(screen, shell);
}

}  // namespace kv
