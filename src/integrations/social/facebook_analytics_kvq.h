// Reports a few milestones, and every real-money purchase, to the social network.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kv {

class FacebookAnalyticsKVQ : public Component {
public:
  void OnEnable() override;

  static void Purchased(float precio, std::string_view currency);

private:
  void TutorialFinished();
  void FirstGameFinished();
  void DivisionUp(int division, int level);
};

}  // namespace kv
