// References that may outlive their target.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kv {

// Names one life of one slot in the table of everything that handles can point at.
struct Stamp {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const;      // Not destroyed.
  bool IsAllocated() const;  // Alive, or destroyed in this frame and not yet freed.
  bool operator==(const Stamp&) const = default;
};

// The base of whatever a Handle can point at.
class Tracked {
public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Stamp GetStamp() const { return stamp_; }
  bool IsDestroyed() const { return !stamp_.IsAlive(); }

protected:
  Tracked();
  ~Tracked();
  void MarkDestroyed();

private:
  Stamp stamp_;
};

[[noreturn]] void ThrowEmptyHandle();

// Tests false from the moment its target is destroyed. The target can still be reached until it is
// freed at the end of that frame, so that a play can finish with the card that it used up. After
// that, and when it never had a target, going through a handle throws.
//
// A header needs only a forward declaration of T to hold, copy, test and compare one.
template <typename T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <typename U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target_(target), stamp_(target ? target->GetStamp() : Stamp{}) {}

  template <typename U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

  template <typename U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : target_(other.stamp_.IsAllocated() ? other.target_ : nullptr), stamp_(other.stamp_) {}

  explicit operator bool() const { return stamp_.IsAlive(); }

  // Null when the handle tests false.
  T* Get() const { return stamp_.IsAlive() ? target_ : nullptr; }

  T* operator->() const {
    if (!stamp_.IsAllocated()) ThrowEmptyHandle();
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // The same target as a derived type; empty when it is not one.
  template <typename U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // All handles that test false are equal.
  template <typename U>
  bool operator==(const Handle<U>& other) const {
    return *this ? stamp_ == other.stamp_ : !other;
  }
  bool operator==(const T* other) const { return Get() == other; }

private:
  template <typename U>
  friend class Handle;

  T* target_ = nullptr;
  Stamp stamp_;
};

template <typename T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Tracked> T>
Handle(T&) -> Handle<T>;

using Action = std::function<void()>;

// A callback that calls `member` of `target`, or does nothing once the target is gone. `bound` are
// its first arguments; the callback's own follow.
//   GetService(protocol::users::kSetName, form, Bind(this, &Services::SetNameCB));
template <typename T, typename Member, typename... Bound>
auto Bind(Handle<T> target, Member member, Bound... bound) {
  return [=](auto&&... args) {
    if (target) std::invoke(member, *target, bound..., std::forward<decltype(args)>(args)...);
  };
}

template <std::derived_from<Tracked> T, typename Member, typename... Bound>
auto Bind(T* target, Member member, Bound... bound) {
  return Bind(Handle<T>(target), member, std::move(bound)...);
}

template <std::derived_from<Tracked> T, typename Member, typename... Bound>
auto Bind(T& target, Member member, Bound... bound) {
  return Bind(Handle<T>(target), member, std::move(bound)...);
}

}  // namespace kv
