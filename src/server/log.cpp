/*
 * Passes each line to spdlog's default logger, details as debug and problems as warnings.
 */
#include "server/log.h"

#include <spdlog/spdlog.h>

namespace kv::server {

void LogDetail(std::string_view line) {
  spdlog::default_logger()->log(spdlog::level::debug, line);
}

void LogProblem(std::string_view line) {
  spdlog::default_logger()->log(spdlog::level::warn, line);
}

}  // namespace kv::server
