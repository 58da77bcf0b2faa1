// The club section of the home scene, and the parts that it is put together from.
#pragma once

namespace kv {

class ChatManager;
class Object;
struct HomeShell;

void AddClubScreen(const HomeShell& shell);

// Each builds its part in `parent`, and wires it into the screen.
void AddChatView(ChatManager& screen, Object& parent);
void AddCreateView(ChatManager& screen, Object& parent, Object& popUps);
void AddSearchView(ChatManager& screen, Object& parent);
void AddCardPicker(ChatManager& screen, Object& parent);
void AddClubPopUps(ChatManager& screen, Object& parent);
void SetChatRowTemplates(ChatManager& screen);

}  // namespace kv
