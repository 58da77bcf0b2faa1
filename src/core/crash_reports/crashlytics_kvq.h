// Keeps the crash reporter's context current: who plays, and the last words with the backend.
// Session tickets are masked in all that it writes.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kv {

class CrashlyticsKVQ : public Component {
public:
  void OnEnable() override;

  void LogBackendError(std::string_view lastRequest, std::string_view lastResponse);
  static void LogPhotonError(std::string_view error);

private:
  void GetDataDidFinish(bool hasUser);
  void OnRequestDidStart(const std::string& request);
  void OnRequestDidFinish(const std::string& response);
};

// Starts what the crash reporter and the analytics client run on.
class CrashlyticsInit : public Component {
public:
  void OnStart() override;
};

}  // namespace kv
