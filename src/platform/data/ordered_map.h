// A small map that lists its entries in the order they were added, except that an addition takes
// the place freed by the latest removal. Replacing an entry therefore keeps its position.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace kv {

template <typename Key, typename Value>
class OrderedMap {
public:
  using Entry = std::pair<Key, Value>;

  int Size() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  bool Contains(const Key& key) const { return IndexOf(key) < entries_.size(); }

  // Throws std::out_of_range when the key is absent.
  const Value& At(const Key& key) const { return entries_[RequireIndexOf(key)].second; }
  Value& At(const Key& key) { return entries_[RequireIndexOf(key)].second; }

  Value ValueOr(const Key& key, Value fallback) const { return Contains(key) ? At(key) : fallback; }

  // Throws std::invalid_argument when the key is already there.
  void Add(Key key, Value value) {
    if (Contains(key)) throw std::invalid_argument(fmt::format("The key {} is taken", Name(key)));
    const std::size_t place = TakePlace();
    const auto index = std::ranges::lower_bound(places_, place) - places_.begin();
    places_.insert(places_.begin() + index, place);
    entries_.emplace(entries_.begin() + index, std::move(key), std::move(value));
  }

  // Replaces the key's value where it stands, or adds it.
  void Set(Key key, Value value) {
    if (Contains(key)) {
      At(key) = std::move(value);
    } else {
      Add(std::move(key), std::move(value));
    }
  }

  bool Remove(const Key& key) {
    const std::size_t index = IndexOf(key);
    if (index == entries_.size()) return false;
    freePlaces_.push_back(places_[index]);
    places_.erase(places_.begin() + index);
    entries_.erase(entries_.begin() + index);
    return true;
  }

  void Clear() { *this = {}; }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

private:
  static auto Name(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return static_cast<int>(key);
    } else {
      return key;
    }
  }

  std::size_t IndexOf(const Key& key) const {
    return std::ranges::find(entries_, key, &Entry::first) - entries_.begin();
  }

  std::size_t RequireIndexOf(const Key& key) const {
    const std::size_t index = IndexOf(key);
    if (index == entries_.size()) {
      throw std::out_of_range(fmt::format("The key {} is absent", Name(key)));
    }
    return index;
  }

  std::size_t TakePlace() {
    if (freePlaces_.empty()) return entries_.size();
    const std::size_t place = freePlaces_.back();
    freePlaces_.pop_back();
    return place;
  }

  std::vector<Entry> entries_;
  std::vector<std::size_t> places_;  // Of each entry; ascending.
  std::vector<std::size_t> freePlaces_;
};

}  // namespace kv
