// The home section's panel with the user's stadium, stars, rank and season countdown.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class DivisionManager : public Component {
public:
  Handle<Object> stadiumObject;
  Handle<Label> userStars;
  Handle<Image> starsFill;
  // At most one of these two captions shows, to say what the stars are counted towards.
  Handle<Label> nextDivisionText;
  Handle<Label> nextRankText;
  Handle<Object> stadiumsParent;
  Handle<Label> timer;
  Handle<Image> rankBadgeImage;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void LoadCorrectStadium();

private:
  void OnUserInfoUpdated() { ShowStars(); }
  void ShowStars();
  void checkStadiumObject();

  RoutineHandle timerUpdater;
};

}  // namespace kv
