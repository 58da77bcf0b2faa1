// The hub of the home screen: swipes, sound cues, and what its tutorials and badges wait for.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace kv {

// An action's own event does not raise its sound: RightSwipeEvent raises only RightSwipe, so a
// swipe that should also be heard needs SwipeEvent as well. Of the cues, only CustomSound names a
// clip; for the others the choice is left to the listener.
struct HomeEventManager {
  // Swipes.
  static inline Event<> RightSwipe;
  static inline Event<> LeftSwipe;

  // Sound cues.
  static inline Event<> ButtonTapped;
  // Raised by SwipeEvent and without a direction, which only RightSwipe and LeftSwipe tell.
  static inline Event<> ScreenSwiped;
  static inline Event<> RewardHome;
  static inline Event<> PopupHome;
  static inline Event<> BoxFall;
  static inline Event<> BoxOpen;
  static inline Event<> NewCard;
  static inline Event<> BoingProgress;
  static inline Event<> BarComplete;
  static inline Event<> EnterAllDivisions;
  static inline Event<> ButtonFilter;
  static inline Event<> ButtonError;
  static inline Event<> ButtonBuy;
  static inline Event<> Clock;
  static inline Event<> Yeah;
  // Not EventManager::LevelUp: this one carries no level and serves only as a cue.
  static inline Event<> LevelUp;
  // The path of a sound clip.
  static inline Event<const std::string&> CustomSound;

  // Everything else.
  static inline Event<> RewardedVideoStart;
  static inline Event<> BoxTutorialFinished;
  static inline Event<> ShopLoaded;
  static inline Event<> BoxPressed;
  static inline Event<> ClubJoined;
  // The flag is canUse, so false is an answer too: a listener must read it and not take the event
  // itself as leave to use the photo.
  static inline Event<bool> FacebookPhoto;

  static void RightSwipeEvent() { RightSwipe.Raise(); }
  static void LeftSwipeEvent() { LeftSwipe.Raise(); }

  static void ButtonTapEvent() { ButtonTapped.Raise(); }
  static void SwipeEvent() { ScreenSwiped.Raise(); }
  static void RewardEvent() { RewardHome.Raise(); }
  static void PopupEvent() { PopupHome.Raise(); }
  static void BoxFallEvent() { BoxFall.Raise(); }
  static void BoxOpenEvent() { BoxOpen.Raise(); }
  static void NewCardEvent() { NewCard.Raise(); }
  static void BoingEvent() { BoingProgress.Raise(); }
  static void BarCompleteEvent() { BarComplete.Raise(); }
  static void EnterAllDivisionsEvent() { EnterAllDivisions.Raise(); }
  static void ButtonFilterEvent() { ButtonFilter.Raise(); }
  static void ButtonErrorEvent() { ButtonError.Raise(); }
  static void ButtonBuyEvent() { ButtonBuy.Raise(); }
  static void ClockEvent() { Clock.Raise(); }
  static void YeahEvent() { Yeah.Raise(); }
  static void LevelUpEvent() { LevelUp.Raise(); }
  // The path comes by reference, so a listener that needs it later should copy the string.
  static void CustomSoundEvent(const std::string& audio) { CustomSound.Raise(audio); }

  static void RewardedVideoStartedEvent() { RewardedVideoStart.Raise(); }
  static void BoxTutorialFinishedEvent() { BoxTutorialFinished.Raise(); }
  static void ShopLoadedEvent() { ShopLoaded.Raise(); }
  static void BoxPressedEvent() { BoxPressed.Raise(); }
  static void ClubJoinedEvent() { ClubJoined.Raise(); }
  static void FacebookPhotoEvent(bool canUse) { FacebookPhoto.Raise(canUse); }
};

}  // namespace kv
