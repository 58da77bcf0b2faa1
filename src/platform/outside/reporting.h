// The services that the game only tells things to: analytics, attribution and crash reports.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/outside/outside_service.h"

namespace kv {

class AnalyticsClient : public OutsideService<AnalyticsClient> {
public:
  virtual void LogEvent(std::string_view /*name*/) {}
  virtual void SetUserId(std::string_view /*id*/) {}
};

class AttributionClient : public OutsideService<AttributionClient> {
public:
  using Values = std::map<std::string, std::string>;
  static constexpr std::string_view kAdViewEvent = "ad_view";

  virtual void SendEvent(std::string_view /*name*/, const Values& /*values*/) {}
};

class CrashReporter : public OutsideService<CrashReporter> {
public:
  virtual void Log(std::string_view /*line*/) {}
  virtual void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) {}
  virtual void SetUserId(std::string_view /*id*/) {}
};

// What the analytics client and the crash reporter run on.
class ReportingPlatform : public OutsideService<ReportingPlatform> {
public:
  enum class Status { Available, Unavailable };

  virtual void CheckDependencies(const std::function<void(Status)>& done) {
    done(Status::Available);
  }
  virtual void StartDefaultApp() {}
  virtual void SetAnalyticsCollectionEnabled(bool /*enabled*/) {}
};

}  // namespace kv
