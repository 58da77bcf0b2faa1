/*
 * Keeps integers and strings in one in-memory store and mirrors them to a JSON file. Open reads
 * the file into the store and, if that goes well, adopts its path. Every change ends in
 * SaveChange, which marks the store as unsaved and calls Save. Save does nothing while no path is
 * adopted, so without a file the setters still work, but in memory only.
 */
#include "platform/data/preferences.h"

#include <map>
#include <variant>

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  Values values;
  fs::path file;
  bool unsaved = false;
  std::string problem;
};

Store store;

// All or nothing: a single member that is neither a string nor an int rejects the whole text.
// Skipping it instead would let the next save drop it from the file.
std::optional<Values> ReadValues(const std::string& text) {
  const Json root = Json::Parse(text);
  if (!root.IsObject()) return std::nullopt;
  Values values;
  for (const Json& member : root) {
    if (member.IsString()) {
      values[member.Key()] = member.Text();
    } else if (const auto number = member.TryInt()) {
      values[member.Key()] = *number;
    } else {
      return std::nullopt;
    }
  }
  return values;
}

std::string WriteValues(const Values& values) {
  std::vector<Json::Member> members;
  for (const auto& entry : values) {
    // Each value goes in with its own type, so an int comes back from ReadValues as an int and a
    // string as a string.
    std::visit([&](const auto& value) { members.emplace_back(entry.first, value); }, entry.second);
  }
  return Json::Object(std::move(members)).Dump() + '\n';
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

// Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on, so that earlier copies survive.
// False means the file is still in its place and must not be adopted.
bool SetAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int copy = 2; Exists(aside); ++copy) {
    aside = fmt::format("{}.damaged{}", file.string(), copy);
  }
  std::error_code error;
  fs::rename(file, aside, error);
  store.problem =
      error ? fmt::format("The preferences in {} are damaged; none will be saved", file.string())
            : fmt::format("The preferences were damaged and have been set aside as {}",
                          aside.string());
  LogError("{}", store.problem);
  return !error;
}

template <typename T>
const T* Find(std::string_view key) {
  const auto found = store.values.find(key);
  return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void SaveChange() {
  store.unsaved = true;
  Preferences::Save();
}

void Set(std::string_view key, Value value) {
  const auto found = store.values.find(key);
  // Variants are equal only when their types match too, so replacing 1 by "1" is a change, while
  // setting the same value again costs no write.
  if (found != store.values.end() && found->second == value) return;
  store.values.insert_or_assign(std::string(key), std::move(value));
  SaveChange();
}

}  // namespace

void Preferences::Open(const fs::path& file) {
  // This empties store.file, so each early return below leaves a state in which Save writes
  // nothing.
  Close();
  const std::optional<std::string> text = ReadFile(file);
  if (!text && Exists(file)) {
    // Unreadable is not damaged: the values may be fine, so the file is neither moved nor saved
    // over.
    store.problem =
        fmt::format("The preferences in {} cannot be read; none will be saved", file.string());
    LogError("{}", store.problem);
    return;
  }
  if (auto values = ReadValues(text.value_or(""))) {
    store.values = std::move(*values);
  } else if (text && !SetAside(file)) {
    return;
  }
  // Reached when the values were read, the file is absent or the damaged one has been moved away,
  // so a later save destroys nothing unread.
  store.file = file;
}

void Preferences::Close() {
  store = {};
}

const std::string& Preferences::Problem() {
  return store.problem;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
  return store.values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (store.values.erase(std::string(key)) > 0) SaveChange();
}

void Preferences::DeleteAll() {
  store.values.clear();
  SaveChange();
}

void Preferences::Save() {
  if (!store.unsaved || store.file.empty()) return;
  try {
    WriteFileAtomically(store.file, WriteValues(store.values));
    // Cleared only after the write has returned; an exception skips this and leaves the change
    // pending.
    store.unsaved = false;
  } catch (const std::system_error& failure) {
    LogError("The preferences could not be saved: {}", failure.what());
  }
}

}  // namespace kv
