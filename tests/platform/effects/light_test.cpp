/*
 * Checks lights and screen effects by reading pixels of the drawn frame. Both act on what is drawn
 * below their own order: the fixture puts a white sheet at order 0 and a white badge at 10, and
 * what is added at 5 must change the sheet and leave the badge white.
 */
#include "platform/effects/light.h"

#include "platform/effects/effects_fixture.h"
#include "platform/effects/screen_effect.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

// A white screen at order 0, with a white badge at order 10 in its middle.
class Lighting : public EffectsFixture {
protected:
  Lighting() {
    AddWhite({1280, 720}, 0);
    AddWhite({10, 10}, 10);
  }

  void AddWhite(Vec2 size, int order) {
    Object& sheet = stage.AddChild("White");
    sheet.SetSize(size * kUnitsPerPixel);
    auto& image = sheet.Add<Image>();
    image.solid = true;
    image.sortingOrder = order;
  }
};

TEST_F(Lighting, TheStageDimsBelowItsOrderExceptWhereTheSpotFalls) {
  auto& stageLight = stage.AddChild("Stage light").Add<Light>(Light::Kind::Stage, 5);
  auto& spot = stage.AddChild("Spot").Add<Light>(Light::Kind::Spot, 5);
  spot.GetObject().SetPosition({400 * kUnitsPerPixel, 0, 74});
  EXPECT_EQ(PixelAt(-300, 0), kOpaqueWhite);

  stageLight.intensity = 0.2f;
  spot.intensity = 8;
  const unsigned shaded = RedOf(PixelAt(-300, 0));
  EXPECT_LT(shaded, 128u);
  EXPECT_EQ(PixelAt(0, 0), kOpaqueWhite);
  EXPECT_EQ(PixelAt(400, 0), kOpaqueWhite);
  EXPECT_NEAR(RedOf(PixelAt(400 - 140, 0)), RedOf(PixelAt(400 + 140, 0)), 4) << "centred on x";

  spot.intensity = 4;
  // At half the intensity the spot lifts the sheet well above the shade without reaching full
  // white.
  EXPECT_THAT(RedOf(PixelAt(400, 0)), testing::AllOf(testing::Gt(shaded + 50), testing::Lt(240u)));
  // This point is 180 pixels off on both axes, about 255 from the centre, where the corner of a
  // square patch of light could still show.
  EXPECT_NEAR(RedOf(PixelAt(400 - 180, 180)), shaded, 2) << "no square shows around the spot";
}

TEST_F(Lighting, AScreenEffectGradesBelowItsOrderWhileEnabled) {
  auto& effect =
      stage.Add<ScreenEffect>(ScreenMaterial{.tint = Color::Hex(0xFF8000), .vignette = kBlack}, 5);
  EXPECT_EQ(PixelAt(50, 0), 0xFFFF8000);
  // Ten pixels in from the sheet's corner on both axes, where the vignette is nearly black.
  EXPECT_LT(RedOf(PixelAt(630, 350)), 10u);
  EXPECT_EQ(PixelAt(0, 0), kOpaqueWhite);
  effect.SetEnabled(false);
  EXPECT_EQ(PixelAt(630, 350), kOpaqueWhite);
}

}  // namespace
}  // namespace kv
