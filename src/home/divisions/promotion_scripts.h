// The small pieces of the welcome that a newly promoted user gets on the home screen.
#pragma once

#include "platform/scene/object.h"

namespace kv {

class DivisionOverlayScript : public Component {
public:
  void closeDivision() { GetObject().SetActive(false); }
};

// Names the division reached, in the label on its object.
class DivisionRewardTextScript : public Component {
public:
  void OnStart() override;
};

class DivisionChangeScript : public Component {
public:
  Handle<Object> targetParent;

  // Ends the effect. The first child of its second child stays, under `targetParent`.
  void DestroyDivisionChange();
};

}  // namespace kv
