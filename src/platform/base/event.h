// An ordered list of handlers; the stuff that every event hub is made of.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/handle.h"

namespace kv {

// Identifies a handler by its subscriber and member function.
struct HandlerKey {
  const void* subscriber = nullptr;
  std::array<char, 2 * sizeof(void*)> member{};

  template <typename T, typename Member>
  static HandlerKey Of(const T* subscriber, Member member) {
    HandlerKey key{subscriber};
    static_assert(sizeof(member) <= sizeof(key.member));
    std::memcpy(key.member.data(), &member, sizeof(member));
    return key;
  }
  bool operator==(const HandlerKey&) const = default;
};

// The part of an event that does not depend on its arguments.
class EventBase {
public:
  // Removes the last subscription of that handler, if it has one.
  template <typename T, typename Member>
  void Unsubscribe(T* subscriber, Member member) {
    Remove(HandlerKey::Of(subscriber, member));
  }
  void Remove(const HandlerKey& key);

protected:
  using Thunk = void (*)();
  struct Handler {
    HandlerKey key;
    Stamp stamp;  // Empty for a subscriber that is not Tracked.
    Thunk call;
  };
  using Handlers = std::vector<Handler>;

  void Add(const Handler& handler);

  // Replaced as a whole at each change, so a raise in progress keeps the list that it began with.
  std::shared_ptr<const Handlers> handlers_;
};

template <typename... Args>
class Event : public EventBase {
public:
  // `member` takes the event's arguments, or none. Subscribing twice makes it run twice.
  template <typename T, typename Member>
  void Subscribe(T* subscriber, Member member) {
    Stamp stamp;
    if constexpr (std::derived_from<T, Tracked>) stamp = subscriber->GetStamp();
    Add({HandlerKey::Of(subscriber, member), stamp, reinterpret_cast<Thunk>(&Call<T, Member>)});
  }

  // Calls the handlers in the order they subscribed. An exception skips the rest.
  void Raise(Args... args) const {
    const auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (handler.stamp != Stamp{} && !handler.stamp.IsAllocated()) continue;
      reinterpret_cast<void (*)(const HandlerKey&, Args...)>(handler.call)(handler.key, args...);
    }
  }

private:
  template <typename T, typename Member>
  static void Call(const HandlerKey& key, [[maybe_unused]] Args... args) {
    T* subscriber = static_cast<T*>(const_cast<void*>(key.subscriber));
    Member member;
    std::memcpy(&member, key.member.data(), sizeof(member));
    if constexpr (std::is_invocable_v<Member, T*, Args&...>) {
      (subscriber->*member)(args...);
    } else {
      (subscriber->*member)();
    }
  }
};

}  // namespace kv
