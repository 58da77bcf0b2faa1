// Stand-ins for analytics, attribution and crash reports. Nothing that they are told leaves the
// machine.
#pragma once

#include <map>
#include <string>

#include "platform/outside/reporting.h"
#include "stand_ins/journal.h"

namespace kv {

class AnalyticsSink : public AnalyticsClient {
public:
  Journal events{"analytics"};
  std::string userId;

  void LogEvent(std::string_view name) override { events.Add(std::string(name)); }
  void SetUserId(std::string_view id) override { userId = id; }
};

class AttributionSink : public AttributionClient {
public:
  Journal events{"attribution"};  // "name key=value"

  void SendEvent(std::string_view name, const Values& values) override {
    std::string entry(name);
    for (const auto& [key, value] : values) entry += " " + key + "=" + value;
    events.Add(std::move(entry));
  }
};

class CrashSink : public CrashReporter {
public:
  Journal lines{"crash report"};
  // These stay out of the log, since they hold whole replies.
  std::map<std::string, std::string> keys;
  std::string userId;

  void Log(std::string_view line) override { lines.Add(std::string(line)); }
  void SetCustomKey(std::string_view key, std::string_view value) override {
    keys[std::string(key)] = value;
  }
  void SetUserId(std::string_view id) override { userId = id; }
};

}  // namespace kv
