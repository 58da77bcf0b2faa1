/*
 * Works out places and rectangles on demand from a transform's own values and its chain of
 * parents. World values recurse up to the root. Rectangles do too, through ParentRect and
 * LocalRect, but each result is kept with the generation it belongs to. Setting the anchors,
 * pivot, extra size or parent raises that shared generation, which makes every kept rectangle
 * stale at once.
 */
#include "platform/scene/transform.h"

#include "platform/render/projection.h"

namespace kv {

Vec3 Affine::Unapply(Vec3 point) const {
  if (std::abs(glm::determinant(linear)) > 1e-20f) return glm::inverse(linear) * (point - shift);

  // Axis by axis, so that a widget whose z scale is 0 still has places in its plane.
  Vec3 local{0};
  for (int axis = 0; axis < 3; ++axis) {
    const float squaredLength = glm::dot(linear[axis], linear[axis]);
    // Dividing by the squared length undoes the scale: a column of length 2 and an offset of 6
    // along it give 12 / 4 = 3. An axis scaled to nothing stays 0.
    if (squaredLength > 1e-20f) local[axis] = glm::dot(linear[axis], point - shift) / squaredLength;
  }
  return local;
}

// Generation 0 matches no current one, as the shared count starts at 1 and rises. The assigned
// transform also has new inputs, so the rectangles below it must go stale as well.
Transform::KnownRect& Transform::KnownRect::operator=(const KnownRect&) {
  generation = 0;
  ForgetRects();
  return *this;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  // Setting equal values must not raise the generation, or layouts that repeat themselves every
  // frame would empty the cache for all transforms.
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  ForgetRects();
}

void Transform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  ForgetRects();
}

void Transform::SetExtraSize(Vec2 size) {
  if (size == extraSize_) return;
  extraSize_ = size;
  ForgetRects();
}

void Transform::SetParentTransform(Transform* parent) {
  parentTransform_ = parent;
  ForgetRects();
}

Vec2 Transform::AnchorPoint(const Rect& parentRect) const {
  // The pivot picks a point within the span of the anchors: anchors at 0 and 1 with a pivot of 0.5
  // give the middle of the parent.
  return parentRect.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec3 Transform::LocalPosition() const {
  return {AnchorPoint(ParentRect()) + anchoredPosition, localZ};
}

void Transform::SetLocalPosition(Vec3 position) {
  anchoredPosition = Vec2(position) - AnchorPoint(ParentRect());
  localZ = position.z;
}

Vec3 Transform::Position() const {
  return LocalToWorld().shift;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parentTransform_ ? parentTransform_->LocalToWorld().Unapply(position)
                                    : position);
}

Quat Transform::Rotation() const {
  return parentTransform_ ? parentTransform_->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat rotation) {
  localRotation =
      parentTransform_ ? glm::inverse(parentTransform_->Rotation()) * rotation : rotation;
}

Vec3 Transform::WorldScale() const {
  return parentTransform_ ? parentTransform_->WorldScale() * localScale : localScale;
}

Affine Transform::LocalToWorld() const {
  const Affine local = LocalToParent(ParentRect());
  return parentTransform_ ? parentTransform_->LocalToWorld() * local : local;
}

Vec2 Transform::Size() const {
  return SizeIn(ParentRect());
}

void Transform::SetSize(Vec2 size) {
  // Only the extra size is stored: with anchors 0 and 1 across a parent 200 wide, a size of 150
  // keeps -50. If the parent grows to 300, the size becomes 250.
  SetExtraSize(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

Rect Transform::LocalRect() const {
  if (known_.generation != rectGeneration_) {
    known_.rect = RectIn(ParentRect());
    known_.generation = rectGeneration_;
  }
  return known_.rect;
}

Rect Transform::WorldRect() const {
  const Affine toWorld = LocalToWorld();
  // Leaving out z and ending the columns in 0, 0, 1 gives a projection without perspective.
  const Projection flat{
      {Vec2(toWorld.linear[0]), 0}, {Vec2(toWorld.linear[1]), 0}, {Vec2(toWorld.shift), 1}};
  return flat.ScreenBounds(LocalRect());
}

Vec2 Transform::SizeIn(const Rect& parentRect) const {
  return extraSize_ + parentRect.Size() * (anchorMax_ - anchorMin_);
}

Rect Transform::RectIn(const Rect& parentRect) const {
  const Vec2 size = SizeIn(parentRect);
  // Puts the pivot at the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * pivot_, size * (1.0f - pivot_)};
}

Affine Transform::LocalToParent(const Rect& parentRect) const {
  glm::mat3 linear = localRotation == kNoRotation ? glm::mat3(1) : glm::mat3_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) linear[axis] *= localScale[axis];
  return {linear, {AnchorPoint(parentRect) + anchoredPosition, localZ}};
}

}  // namespace kv
