#include "home/flights/generators.h"

namespace kv {
namespace {

constexpr float kFullBarWidth = 400;

}  // namespace

void ExperienceGenerator::scaleUp() {
  ResourceGenerator::scaleUp();
  updateExpBar();
}

void ExperienceGenerator::updateExpBar() {
  // Below 0 while the points that completed the last level are still in the air.
  const bool inLevel = User::experience > 0 && User::experience < User::nextLevelExp;
  const float width = inLevel ? kFullBarWidth / static_cast<float>(User::nextLevelExp) *
                                    static_cast<float>(User::experience)
                              : 0;
  experienceBarImage->SetSize({width, experienceBarImage->Size().y});
}

}  // namespace kv
