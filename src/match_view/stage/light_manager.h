// Dims the stage and turns a spot on one place of the board while an effect plays there.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Light;

enum class LightState { opened = 0, closed = 1, empty = 2 };

// Its first child is the stage light and its second the spot.
class LightManager : public Component {
public:
  static constexpr float kSpotDepth = 74;

  static inline Handle<LightManager> instance;

  LightState ls = LightState::opened;
  float animationSpeed = 1;

  void closeLights(Vec3 target);
  void openLights();

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;

private:
  struct Levels {
    float stage;
    float spot;
  };

  Routine Fade(LightState state, Levels goal);
  void SetLevels(Levels levels);

  Handle<Object> mainLight;
  Handle<Object> smallLight;
  Handle<Light> mainlightComponent;
  Handle<Light> smalllightComponent;
};

}  // namespace kv
