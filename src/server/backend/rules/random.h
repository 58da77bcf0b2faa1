// The source of chance for rewards, shops and computer rivals. Not for secrets.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace kv::server {

// The standard distributions are avoided because their results differ between libraries.
class Random {
public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // Both ends included.
  int Between(int least, int most) {
    return least + static_cast<int>(engine_() % static_cast<std::uint64_t>(most - least + 1));
  }

  template <typename Item>
  Item Pick(const std::vector<Item>& items) {
    return items.at(IndexIn(items));
  }

  // Picks an item and removes it.
  template <typename Item>
  Item Draw(std::vector<Item>& items) {
    const int index = IndexIn(items);
    Item item = items.at(index);
    items.erase(items.begin() + index);
    return item;
  }

  template <typename Key>
  Key PickWeighted(const std::map<Key, int>& weights) {
    int total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    int roll = Between(1, total);
    auto entry = weights.begin();
    while ((roll -= entry->second) > 0) ++entry;
    return entry->first;
  }

private:
  template <typename Item>
  int IndexIn(const std::vector<Item>& items) {
    return items.empty() ? 0 : Between(0, static_cast<int>(items.size()) - 1);
  }

  std::mt19937_64 engine_;
};

}  // namespace kv::server
