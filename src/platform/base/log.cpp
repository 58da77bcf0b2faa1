/*
 * Sends log lines to a listener if one is set, and otherwise to spdlog's default logger, which
 * LogToFile replaces with a rotating file. Failures are logged as errors and then also handed to a
 * listener of their own.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace kv {
namespace {

constexpr std::size_t kMaxLogBytes = 2'000'000;
constexpr std::size_t kOlderLogsKept = 1;

std::function<void(LogLevel, std::string_view)> logListener;
std::function<void(std::string_view)> failureListener;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      break;
  }
  return spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  if (logListener) {
    logListener(level, line);
  } else {
    // The raw pointer skips reference counting, so the default logger must not be replaced while
    // another thread is logging.
    spdlog::default_logger_raw()->log(ToSpdlog(level), line);
  }
}

void LogToFile(const std::filesystem::path& file) {
  auto logger = std::make_shared<spdlog::logger>(
      "kickvale", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                      file.string(), kMaxLogBytes, kOlderLogsKept));
  // spdlog loggers start at info level, which would drop debug lines. Flushing from debug up
  // writes each line out at once, so the last ones survive a crash.
  logger->set_level(spdlog::level::debug);
  logger->flush_on(spdlog::level::debug);
  spdlog::set_default_logger(std::move(logger));
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  logListener = std::move(listener);
}

void ReportFailure(std::string_view where, std::string_view what) {
  const std::string line = fmt::format("Failure in {}: {}", where, what);
  // Logged first, so the line is recorded even if the failure listener throws.
  Log(LogLevel::Error, line);
  if (failureListener) failureListener(line);
}

void SetFailureListener(std::function<void(std::string_view)> listener) {
  failureListener = std::move(listener);
}

}  // namespace kv
