// The integers and texts that survive a restart. They live in memory until a file is opened; from
// then on every change is saved at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

class Preferences {
public:
  // Replaces all values by those of `file`, which need not exist yet. A file that cannot be
  // understood is reported and renamed, never overwritten; one that cannot be read is reported and
  // left as it is.
  static void Open(const std::filesystem::path& file);

  // Forgets the file and all values, without changing the file.
  static void Close();

  // What the last Open found wrong with its file, in one line fit for the player; empty when it
  // found nothing.
  static const std::string& Problem();

  // A key that is unset, or that holds the other type, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes whatever is still unsaved. A failure is logged, and the next change tries again.
  static void Save();
};

}  // namespace kv
