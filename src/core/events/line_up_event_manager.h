// The hub of the lineup screen, which also tells everything that shows cards when one has changed.
#pragma once

#include <string>

#include "core/cards/card_ref.h"
#include "platform/base/event.h"

namespace kv {

class LineupCard;
class Object;

struct LineUpEventManager {
  // By "level", "mana", "rarity" or "type".
  static inline Event<const std::string&> SortCard;
  // A card widget and its place in its grid.
  static inline Event<Object&, int> ChangeCard;
  static inline Event<Object&, int> ClickCard;
  static inline Event<LineupCard&> ImproveCard;
  static inline Event<> UnselectCard;
  static inline Event<> StopShaking;
  static inline Event<> CardSwapDone;
  static inline Event<> DeactivatePanel;
  static inline Event<Object&> ShowPopUp;
  static inline Event<Object&> HidePopUp;
  // The card as it is after its upgrade, and the experience that the upgrade gave.
  static inline Event<CardRef, int> ImproveCardDidFinish;
  static inline Event<CardRef> CardReceivedDidFinish;
  static inline Event<> ChangeLineupDidFinish;
  static inline Event<> LevelUptoMenu;

  static void SortCardEvent(const std::string& order) { SortCard.Raise(order); }
  static void ChangeCardEvent(Object& card, int position) { ChangeCard.Raise(card, position); }
  static void ClickCardEvent(Object& card, int position) { ClickCard.Raise(card, position); }
  static void ImproveCardEvent(LineupCard& card) { ImproveCard.Raise(card); }
  static void UnselectCardEvent() { UnselectCard.Raise(); }
  static void StopShakingEvent() { StopShaking.Raise(); }
  static void CardSwapDoneEvent() { CardSwapDone.Raise(); }
  static void DeactivatePanelEvent() { DeactivatePanel.Raise(); }
  static void ShowPopUpEvent(Object& skillInfo) { ShowPopUp.Raise(skillInfo); }
  static void HidePopUpEvent(Object& skillInfo) { HidePopUp.Raise(skillInfo); }
  static void ImproveCardDidFinishEvent(CardRef cd, int exp) {
    ImproveCardDidFinish.Raise(cd, exp);
  }
  static void CardReceivedDidFinishEvent(CardRef cd) { CardReceivedDidFinish.Raise(cd); }
  static void ChangeLineupDidFinishEvent() { ChangeLineupDidFinish.Raise(); }
  static void LevelUptoMenuEvent() { LevelUptoMenu.Raise(); }
};

}  // namespace kv
