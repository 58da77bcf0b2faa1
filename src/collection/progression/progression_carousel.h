// Shows one card at each of its levels, to be leafed through by swipe or by arrow.
#pragma once

#include "core/cards/collection_manager.h"
#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/scenes.h"

namespace kv {

class Image;
class Label;

class ProgressionCarousel : public Component {
public:
  static constexpr Vec3 magicSizeVector{0.4f};
  static constexpr float animDuration = 0.15f;

  // Wired by the scene.
  Handle<Object> holder;
  Handle<Object> leftleftPos, leftPos, centerPos, rightPos, rightrightPos;
  Template cardPrefab, magicCardPrefab, dotPrefab;
  Handle<Object> dotsHolder;
  Color green, white, grey;  // The dots of levels reached, on show and still to come.
  Handle<Object> leftButton, rightButton;
  Handle<Label> levelText;
  Handle<Image> levelLabelBg;
  Sprite greenLevel, greyLevel;

  CardList cards;         // The lowest level first.
  int index = 0;          // Of the level on show.
  int startingIndex = 0;  // Of the level that the user owns.
  bool moving = false;
  Template correctPrefab;
  Handle<Object> leftleft, left, center, right, rightright;  // The outer two only during a slide.

  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  // An unreadable level throws, and the carousel stays closed.
  void Init(const Json& cardInfo, CardType type);
  void Close();

  // The cards move that way, so MoveLeft shows the next higher level.
  void MoveLeft();
  void MoveRight();
  void OnLeftSwipe() { MoveLeft(); }
  void OnRightSwipe() { MoveRight(); }

private:
  // One view's way during a slide; it ends at its usual scale.
  struct Glide {
    Handle<Object> view, from, to;
    float startFactor;
  };

  void SetCorrectprefab();
  int GetStartingIndex() const;
  bool HasLevel(int level) const;
  void ShowLevel(Handle<Object>& view, Object& slot, int level);
  void ShowLevelsAroundIndex();
  Routine Slide(std::vector<Glide> glides);
  void DestroySpareViews();

  void SpawnDots();
  void ShowIndex();
  void SetButtons();
  void SetDotColors();
  void SetLevelText();
  void SetLevelBgColor();
  void ClearPrevious();
  void StopListening();
};

}  // namespace kv
