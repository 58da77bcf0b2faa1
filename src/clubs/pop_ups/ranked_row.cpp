/*
 * Fills what the ranked rows share. The sprites belong to the ChatManager, whose instance is
 * dereferenced here, so that screen must have been enabled before a row is shown.
 */
#include "clubs/pop_ups/ranked_row.h"

#include <array>

#include "clubs/screen/chat_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void RankedRow::ShowMember(const std::string& name, int place, int userID) {
  userName->text = name;
  position->SetNumber(place);

  const ChatManager& screen = *ChatManager::instance;
  const bool isUser = userID == User::id;
  const std::array medals{screen.firstBg, screen.secondBg, screen.thirdBg};
  const Sprite& plain = isUser ? screen.numberXUser : screen.numberXOther;
  // Place 1 takes medals.at(0) and place 3 medals.at(2); 0 or 4 falls back to the plain sprite. A
  // medal takes precedence over the user's own number background.
  rankBg->sprite = place >= 1 && place <= std::ssize(medals) ? medals.at(place - 1) : plain;
  cellBg->sprite = isUser ? screen.userCellBg : screen.otherCellBg;
}

std::string RankedRow::RankText(bool isCaptain) {
  return isCaptain ? I18NDictionary::Get("club", "captain", "Capitán")
                   : I18NDictionary::Get("club", "member", "Miembro");
}

}  // namespace kv
