// Teaches, once, how to bring a card into the lineup.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kv {

class LineupSequenceBase;

class LineupTutorialManager : public Component {
public:
  static inline Handle<LineupTutorialManager> instance;
  static inline bool isTutorialInProgress = false;
  static inline int currentSequenceId = 0;

  // Wired by the scene.
  Handle<Object> sequencesHolder;  // Its children are the steps, in order and inactive.
  Handle<Object> headerCover;

  std::vector<Handle<LineupSequenceBase>> sequences;

  void OnCreate() override;
  void OnEnable() override;

  // Called whenever the lineup section moves in. It starts the tutorial if that is due.
  void InitTutorial();
  void StartFirstSequence();
  void StartNextSequence();
  void UnBlockAllCards();

private:
  void StartCurrentSequence();
  Routine NextSequence();
  void OnSectionLeft();
  void Finish();
};

}  // namespace kv
