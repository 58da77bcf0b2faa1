// Where an object is: its place, turn and scale under its parent, and its anchored rectangle.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace kv {

// Points of a rectangle, as fractions from its lower left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A linear map and a shift. Unlike a position, a rotation and a scale, these compose exactly.
struct Affine {
  glm::mat3 linear{1};
  Vec3 shift{0};

  Vec3 Apply(Vec3 point) const { return linear * point + shift; }
  // A map that flattens space has no inverse; it gives the origin.
  Vec3 Unapply(Vec3 point) const;
  Affine operator*(const Affine& inner) const {
    return {linear * inner.linear, Apply(inner.shift)};
  }
};

// The anchors are points of the parent's rectangle. The pivot is the point of the own rectangle
// that sits at the object's position, and about which it turns and scales. Outside canvases
// rectangles are empty, so that the anchored position is simply the local one.
class Transform {
public:
  Vec2 anchoredPosition{0};  // From the anchors to the pivot.
  float localZ = 0;
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};

  // What the rectangle is worked out from. These are set through calls, as every rectangle below
  // depends on them.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // Added to the span of the anchors; the size itself when they are one point.
  Vec2 ExtraSize() const { return extraSize_; }
  void SetExtraSize(Vec2 size);

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetScale(float scale) { localScale = Vec3(scale); }

  // In the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;
  Affine LocalToWorld() const;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // Around the pivot.
  Rect LocalRect() const;
  // The x and y that the rectangle covers in the world.
  Rect WorldRect() const;

  // For passes down the tree, which know the parent's rectangle already.
  Rect RectIn(const Rect& parentRect) const;
  Affine LocalToParent(const Rect& parentRect) const;

protected:
  Transform() = default;
  ~Transform() = default;

  Transform* ParentTransform() const { return parentTransform_; }
  void SetParentTransform(Transform* parent);

private:
  // The last rectangle worked out, good while no rectangle's inputs have changed anywhere since.
  // Layouts ask for the sizes of deep objects many times a frame, and each would otherwise be
  // worked out from the root down; a copy knows nothing, as its inputs have just changed.
  struct KnownRect {
    Rect rect;
    std::uint64_t generation = 0;

    KnownRect() = default;
    KnownRect(const KnownRect&) {}
    KnownRect& operator=(const KnownRect&);
  };

  // Every rectangle known so far is out of date from now on.
  static void ForgetRects() { ++rectGeneration_; }

  Rect ParentRect() const { return parentTransform_ ? parentTransform_->LocalRect() : Rect{}; }
  Vec2 SizeIn(const Rect& parentRect) const;
  Vec2 AnchorPoint(const Rect& parentRect) const;

  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 extraSize_{0};
  Transform* parentTransform_ = nullptr;
  mutable KnownRect known_;
  static inline std::uint64_t rectGeneration_ = 1;
};

}  // namespace kv
