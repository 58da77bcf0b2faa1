// The developer log, and the record of failures that the main loop caught.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace kv {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, std::string_view line);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Sends the log to a file of bounded size from now on, in place of the console.
void LogToFile(const std::filesystem::path& file);

// Hands every line to `listener` in place of the console or file; an empty listener undoes that.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

// Logs an exception that ended one hook, routine, completion or handler.
void ReportFailure(std::string_view where, std::string_view what);

// Also tells `listener` of every reported failure.
void SetFailureListener(std::function<void(std::string_view)> listener);

// Runs `work`; an exception ends it and is reported, and the caller goes on.
template <typename Work>
void Guarded(std::string_view where, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& failure) {
    ReportFailure(where, failure.what());
  }
}

// Runs `work`; an exception ends it and is logged at `level` after `prefix`, as a failure that the
// caller expected: it is not reported, and the caller goes on.
template <typename Work>
void LogFailureOf(LogLevel level, std::string_view prefix, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& failure) {
    Log(level, fmt::format("{}{}", prefix, failure.what()));
  }
}

}  // namespace kv
