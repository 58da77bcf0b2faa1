/*
 * Lays out the start-up screen and hands its changing parts, the keeper, the progress bar and its
 * text, to LoadingManager. The picture names are constants because the screen and the list of
 * pictures to read early both use them.
 */
#include "scenes/core/loading_screen.h"

#include "core/start_up/loading_manager.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// The keeper slides from here to the middle of its holder, where the ball is.
constexpr float kDiveLength = 130;

constexpr char kBackdrop[] = "Loading/Backdrop";
constexpr char kLogo[] = "Kit/Logo";
constexpr char kGoal[] = "Loading/Goal";
constexpr char kKeeper[] = "Loading/Keeper";

// Returns the keeper, not its holder. The holder bobs, which leaves the keeper's own position free
// for the dive, so the two movements do not overwrite each other.
Object& AddDivingKeeper(Object& canvas) {
  AddImage(canvas, "Goal", At(0, -16, 660, 260), kGoal);
  Object& ball = AddIcon(canvas, "Ball", At(-236, 16, 72, 72), "Icons/Ball").GetObject();
  Animate(ball, Spin(ball, 1.5f));

  Object& holder = AddBox(canvas, "Dive", At(-20, -44, 0, 0));
  Animate(holder, Bob(holder));
  return AddImage(holder, "Keeper", At(kDiveLength, 0, 414, 225), kKeeper).GetObject();
}

}  // namespace

void AddLoadingScreen(Object& scene) {
  Object& canvas = AddCanvas(scene, "Canvas");
  AddBackdrop(canvas, kBackdrop);
  AddIcon(canvas, "Logo", At(0, 236, 720, 180), kLogo);

  auto& loading = canvas.Add<LoadingManager>();
  loading.keeper = AddDivingKeeper(canvas);
  const BarParts bar = AddSlider(canvas, "Progress", Bottom(0, 64, 640, 40), Tone::Gold);
  loading.progressBarSlider = bar.slider;
  loading.progressText = bar.label;
}

// A large picture added to the screen belongs in this list too, or it is not read ahead with the
// others.
std::vector<Sprite> LoadingScreenPictures() {
  return {LoadPicture(kBackdrop), LoadPicture(kGoal), LoadPicture(kKeeper), LoadPicture(kLogo)};
}

}  // namespace kv
