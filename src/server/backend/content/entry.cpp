/*
 * Wraps parsed JSON so that each step down into a file extends a readable place, and a failed
 * demand throws with that place in front. Load parses a file into one shared document; operator[],
 * Members and Items hand out children through Child, and Int and Text turn a leaf into a plain
 * value. Complaints about a value go through Check, while Load throws by itself because it has no
 * Entry yet.
 */
#include "server/backend/content/entry.h"

#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kv::server {
namespace {

// A demand of Int(1) reads "1 to a million", and one of Items(5, 5) reads just "5".
std::string RangeText(int least, int most) {
  if (least == most) return std::to_string(least);
  if (most == Entry::kLargest) return fmt::format("{} to a million", least);
  return fmt::format("{} to {}", least, most);
}

}  // namespace

Entry::Entry(std::shared_ptr<const nlohmann::json> value, std::string place)
    : value_(std::move(value)), place_(std::move(place)) {}

Entry Entry::Load(const std::filesystem::path& contentFolder, const std::filesystem::path& file) {
  const std::string name = file.generic_string();
  std::ifstream stream(contentFolder / file);
  if (!stream) throw ContentError(fmt::format("{}: not found in {}", name, contentFolder.string()));
  try {
    return {std::make_shared<nlohmann::json>(nlohmann::json::parse(stream)), name + ":"};
  } catch (const nlohmann::json::exception& failure) {
    throw ContentError(fmt::format("{}: {}", name, failure.what()));
  }
}

// The new pointer shares ownership of the whole document but points at one value in it, so value
// must belong to that document. Places grow step by step, as in "cards/players.json: [id 3] mana".
Entry Entry::Child(const nlohmann::json& value, std::string_view step) const {
  return {{value_, &value}, fmt::format("{} {}", place_, step)};
}

bool Entry::Has(const std::string& key) const {
  return value_->contains(key);
}

// Has is also false for a value that is no object, so at() is reached only when the key exists.
Entry Entry::operator[](const std::string& key) const {
  if (!Has(key)) Check(false, fmt::format("needs \"{}\"", key));
  return Child(value_->at(key), key);
}

std::vector<std::pair<std::string, Entry>> Entry::Members() const {
  Check(value_->is_object(), "must be an object");
  std::vector<std::pair<std::string, Entry>> members;
  for (const auto& [key, value] : value_->items()) members.emplace_back(key, Child(value, key));
  return members;
}

std::vector<Entry> Entry::Items(int least, int most) const {
  Check(value_->is_array(), "must be an array");
  Check(std::ssize(*value_) >= least && std::ssize(*value_) <= most,
        fmt::format("must have {} entries", RangeText(least, most)));
  std::vector<Entry> items;
  for (const nlohmann::json& item : *value_) {
    // An entry without an id is named by its position, counted from 1.
    const std::string step = item.contains("id") ? fmt::format("[id {}]", item["id"].dump())
                                                 : fmt::format("[entry {}]", items.size() + 1);
    items.push_back(Child(item, step));
  }
  return items;
}

int Entry::Int(int least, int most) const {
  // The range is compared as double because get<int> would narrow a huge number first: 4294967297
  // could come out as 1 and pass. A number written as 3.0 is refused too, since the parser stores
  // it as floating point.
  if (!value_->is_number_integer() || value_->get<double>() < least ||
      value_->get<double>() > most) {
    Check(false, fmt::format("must be a whole number, {}", RangeText(least, most)));
  }
  return value_->get<int>();
}

std::string Entry::Text() const {
  Check(value_->is_string(), "must be a text");
  return value_->get<std::string>();
}

// An absent member and an explicit 0 look the same to the caller, but a member that is present
// with null is refused.
int Entry::OptionalInt(const std::string& key, int most) const {
  return Has(key) ? (*this)[key].Int(0, most) : 0;
}

std::string Entry::OptionalText(const std::string& key) const {
  return Has(key) ? (*this)[key].Text() : "";
}

void Entry::Check(bool holds, std::string_view complaint) const {
  if (!holds) throw ContentError(fmt::format("{} {}", place_, complaint));
}

}  // namespace kv::server
