// The nine stadiums, and the scenery that each stands in.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/translations/division_texts.h"
#include "home/decor/background_anim.h"
#include "home/decor/rabbit_animation_controller.h"
#include "platform/scene/scenes.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kCloudSpeed = 0.006f;
constexpr float kMascotRunSeconds = 9;
constexpr int kMascotHops = 18;
// AddMascot adds nothing for these divisions.
constexpr std::array kDivisionsOnWater{7, 3};

constexpr char kClouds[] = "Home/Clouds";

std::string StadiumPicture(int division) {
  return fmt::format("Home/Stadiums/{}", division);
}

std::string SceneryPicture(int division) {
  return fmt::format("Home/Scenery/{}", division);
}

void BuildStadium(Object& root, int division) {
  Sized(kStadiumSize.x, kStadiumSize.y).ApplyTo(root);
  AddImage(root, "Picture", Stretch(), StadiumPicture(division));
}

void AddClouds(Object& parent) {
  Image& clouds = AddImage(parent, "Clouds", AlongTop(kHeaderHeight, 220), kClouds);
  // Tiling repeats the picture, so the moving clouds leave no empty strip behind them.
  clouds.fit = Fit::Tile;
  clouds.GetObject().Add<BackgroundAnim>().velocity = kCloudSpeed;
}

// Gives the heights for one run, two keys to a hop. A hop takes 9 / 18 = 0.5 seconds, so with a
// height of 22 the keys go 0 at 0, 22 at 0.25, 0 at 0.5, and so on. The last lands at 0 on second
// 9, so the loop joins without a jump.
Keys Hops(float height) {
  constexpr float kHop = kMascotRunSeconds / kMascotHops;
  Keys keys{{0, 0}};
  for (int hop = 0; hop < kMascotHops; ++hop) {
    const float start = kHop * static_cast<float>(hop);
    keys.insert(keys.end(), {{start + kHop / 2, height, Ease::Out}, {start + kHop, 0, Ease::In}});
  }
  return keys;
}

}  // namespace

// Registers a template for each division, both ends included. The division is captured by value,
// as the builder is called after the loop variable has gone.
void RegisterStadiums() {
  for (int division = kBestDivision; division <= kLowestDivision; ++division) {
    Scenes::RegisterTemplate(StadiumTemplatePath(division),
                             [division](Object& root) { BuildStadium(root, division); });
  }
}

void AddScenery(Object& parent, int division) {
  AddBackdrop(parent, SceneryPicture(division));
  AddClouds(parent);
}

// Lists what AddScenery and BuildStadium show for the division, so a picture added to either
// belongs here too.
std::vector<Sprite> SceneryPictures(int division) {
  return {LoadPicture(SceneryPicture(division)), LoadPicture(StadiumPicture(division)),
          LoadPicture(kClouds)};
}

void AddMascot(Object& parent, int division) {
  if (std::ranges::count(kDivisionsOnWater, division) > 0) return;
  constexpr float kOffScreen = 900;
  Object& lane = AddBox(parent, "MascotLane", At(0, -178, 0, 0));
  // The runner carries the rabbit and the ball, and starts hidden until the logic shows it. The
  // clip plays on the lane, which stays active meanwhile, so its runs can still be counted.
  Object& runner = Hidden(AddBox(lane, "Mascot", Sized(0, 0)));
  Object& rabbit = AddIcon(runner, "Rabbit", Sized(76, 84), "Home/Mascot").GetObject();
  Object& ball = AddIcon(runner, "Ball", At(54, -28, 26, 26), "Icons/Ball").GetObject();
  auto& logic = lane.Add<RabbitAnimationController>();
  logic.rabbit = runner;
  logic.appearAfterRepetitions = 1;
  // Each run starts by telling the logic. The runner then crosses 1800 units in 9 seconds, 200 a
  // second, while the rabbit hops within it and the ball turns 7200 / 360 = 20 times, whole turns
  // that leave no jump at the loop.
  Animate(lane, Clip(kMascotRunSeconds)
                    .Call(0, Bind(logic, &RabbitAnimationController::OnAnimationStart))
                    .X(runner, {{0, -kOffScreen}, {kMascotRunSeconds, kOffScreen, Ease::Linear}})
                    .Y(rabbit, Hops(22))
                    .Rotate(ball, {{0, 0}, {kMascotRunSeconds, -7200, Ease::Linear}})
                    .Loop());
}

}  // namespace kv
