/*
 * Each template lays a ground picture, two stands of camera flashes and, for six of the nine
 * divisions, drifting weather. Registration hands over a builder, which does this work on the root
 * object it is given. The division number picks the picture and the weather and sets how often the
 * cameras flash. All of it shares the order kStadium, the lowest in view_order.h.
 */
#include "scenes/match_view/stadiums.h"

#include <fmt/core.h>

#include "platform/effects/particle_system.h"
#include "platform/ui/image.h"
#include "scenes/kit/theme.h"
#include "scenes/match_view/view_order.h"

namespace kv {

namespace {

using namespace kit;

constexpr int kDivisions = 9;
constexpr Vec2 kWeatherArea{1700, 1000};
constexpr Vec2 kStand{150, 640};
// Of the right stand; the left one is its mirror image.
constexpr Vec2 kStandCentre{560, 60};
constexpr float kStandTilt = 17.5f;

// Prewarming fills the air from the start. With a lifetime of 5, a rate of 22 keeps about 110
// particles alive, and a speed of 70 gives each between 42 and 70. The colour keys fade them in
// and out, so none appears or vanishes abruptly.
ParticleSettings Drifting(std::string_view picture, std::vector<Color> colours, float rate,
                          Between size, float direction, float speed) {
  return {.sprite = RequirePicture(picture),
          .rate = rate,
          .prewarm = true,
          .lifetime = 5,
          .speed = {speed * 0.6f, speed},
          .size = size,
          .rotation = {0, 360},
          .spin = {-90, 90},
          .shape = EmitterShape::Box,
          .area = kWeatherArea,
          .direction = direction,
          .cone = 30,
          .palette = std::move(colours),
          .colorOverLife = {
              {0, kWhite.WithAlpha(0)}, {0.15f, kWhite}, {0.8f, kWhite}, {1, kWhite.WithAlpha(0)}}};
}

// What blows across each ground: blossom, leaves, dust, snow or ticker tape.
std::optional<ParticleSettings> WeatherOf(int division) {
  constexpr auto kLeaf = "MatchView/Effects/Leaf";
  // Divisions 3, 7 and 8 have no case and get no weather.
  switch (division) {
    case 9:
      return Drifting(kLeaf, {Color::Hex(0xFFC2DA), kWhite}, 3, {9, 14}, -30, 60);
    case 6:
      return Drifting(kLeaf, {kOrange, kRed, kGold}, 5, {14, 22}, -60, 70);
    case 5:
      return Drifting("Kit/SoftDot", {Color::Hex(0xFFE2AE, 0.6f)}, 10, {6, 16}, 0, 190);
    case 4:
      return Drifting("Kit/Disc", {kWhite}, 22, {4, 10}, -100, 70);
    case 2:
      return Drifting("Kit/SoftDot", {kSky, Color::Hex(0xFF7AD9)}, 8, {8, 18}, 90, 40);
    case 1:
      return Drifting("Kit/Confetti", {kGold, kWhite}, 4, {7, 11}, -90, 60);
    default:
      return {};
  }
}

// `side` is -1 on the left and 1 on the right.
void AddCameraFlashes(Object& ground, float side, float rate) {
  Object& stand = ground.AddChild("Flashes");
  // For the left stand this is (-560, 60) in pixels, which kUnitsPerPixel turns into scene units.
  stand.anchoredPosition = Vec2(side, 1) * kStandCentre * kUnitsPerPixel;
  stand.localRotation = RotationZ(side * kStandTilt);
  stand.Add<ParticleSystem>(ParticleSettings{.sprite = RequirePicture("Kit/Sparkle"),
                                             .rate = rate,
                                             .lifetime = 0.45f,
                                             .size = {18, 34},
                                             .shape = EmitterShape::Box,
                                             .area = kStand,
                                             .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}},
                            view_order::kStadium);
}

void BuildStadium(Object& root, int division) {
  Object& ground = root.AddChild("Ground");
  ground.localZ = kStageDepth;
  ground.Add<SpriteRenderer>(RequirePicture(fmt::format("MatchView/Stadiums/{}", division)),
                             view_order::kStadium);
  // The better the division, the more cameras there are in the crowd.
  const float flashes = 0.8f * static_cast<float>(kDivisions + 1 - division);
  // Division 1 gives a rate of 0.8 * 9 = 7.2 and division 9 gives 0.8. Each stand gets the full
  // rate.
  for (const float side : {-1.0f, 1.0f}) AddCameraFlashes(ground, side, flashes);
  if (const auto weather = WeatherOf(division)) {
    ground.AddChild("Weather").Add<ParticleSystem>(*weather, view_order::kStadium);
  }
}

}  // namespace

void RegisterMatchStadiums() {
  for (int division = 1; division <= kDivisions; ++division) {
    // The number is captured by value, because the builder may run after the loop variable is
    // gone.
    Scenes::RegisterTemplate(fmt::format("StadiumPrefabs/Game/Stadium_{}", division),
                             [division](Object& root) { BuildStadium(root, division); });
  }
}

}  // namespace kv
