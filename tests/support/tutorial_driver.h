// A new user, who does what the coach and the pointer hand show.
#pragma once

#include <vector>

#include "core/events/tutorial_event_manager.h"
#include "support/event_recorder.h"
#include "support/game_driver.h"

namespace kv {

class TutorialDriver {
public:
  using Step = TutorialSequenceType;

  explicit TutorialDriver(GameDriver& game) : game_(game) {}

  // From the first launch to the welcome pop-up.
  void Begin();

  // Where a finger goes to copy a gesture, on the screen.
  struct Gesture {
    Vec2 from, to;
  };

  // Waits for a pop-up or a gesture, and closes or copies it.
  void Obey();
  // Obeys until that step is under way and its pop-up or gesture shows.
  void ObeyUntil(Step step);
  void CopyGesture();
  // The one that the pointer hand shows.
  static Gesture ShownGesture();
  // Presses, holds still for `hold` seconds, slides in `frames` and lets go.
  void Make(const Gesture& gesture, float hold = 0.25f, int frames = 8);

  static bool IsPointing();
  // Whether a pop-up or the pointer hand asks for something.
  static bool IsAsking();
  // The step that began last.
  Step Current() const { return Started().back(); }
  std::vector<Step> Started() const;
  std::vector<Step> Ended() const;

private:
  void WaitForGuidance();

  GameDriver& game_;
  EventRecorder<Step, int> started_{TutorialEventManager::TutorialSequenceStarted};
  EventRecorder<Step, int> ended_{TutorialEventManager::TutorialSequenceEnded};
};

}  // namespace kv
