// The steps of the lineup tutorial. Each listens only while its object is active.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kv {

class LineupCard;
class LineUpManager;
class UIOverlayKVQ;

enum class LineupTutorialSequenceType {
  SelectCard = 1,
  SelectUseButton = 2,
  SelectLinedUpCard = 3
};

// Where on its target the lineup tutorial's finger presses: beside what the player is to read
// there.
enum class TapSpot { CardCorner, ButtonCorner };

class LineupSequenceBase : public Component {
public:
  Handle<UIOverlayKVQ> overlay;
  Handle<LineUpManager> lm;

  virtual void StartSequence() = 0;
  virtual LineupTutorialSequenceType GetSequenceType() const = 0;
  // Takes the hint and the hand away, and hands over to the next step.
  void EndSequence();
  // Undoes what the step has left on the screen, when the tutorial ends.
  virtual void CleanUp();

protected:
  void ShowHint(std::string_view key, std::string_view fallback);
  // Keeps the hand tapping on the target, also while that moves.
  Routine PointAt(Handle<Object> target, TapSpot spot);
};

class SelectNotLinedUpCardSequence : public LineupSequenceBase {
public:
  void OnEnable() override;
  void StartSequence() override;
  LineupTutorialSequenceType GetSequenceType() const override {
    return LineupTutorialSequenceType::SelectCard;
  }

private:
  Routine OfferFirstCard();
  void OnClickCard(Object& card, int pos);
  void OnUnselectedCard() { StartSequence(); }
};

class PressUseButtonSequence : public LineupSequenceBase {
public:
  void OnEnable() override;
  void StartSequence() override;
  LineupTutorialSequenceType GetSequenceType() const override {
    return LineupTutorialSequenceType::SelectUseButton;
  }
  void CleanUp() override;

private:
  Routine OfferUseButton();
  void AllowOtherButtons(bool allowed);
  void OnChangingCard() { EndSequence(); }

  Handle<LineupCard> taught_;
};

class ChangePlayerSequence : public LineupSequenceBase {
public:
  void OnEnable() override;
  void StartSequence() override;
  LineupTutorialSequenceType GetSequenceType() const override {
    return LineupTutorialSequenceType::SelectLinedUpCard;
  }

private:
  void OnCardChanged() { EndSequence(); }
};

}  // namespace kv
