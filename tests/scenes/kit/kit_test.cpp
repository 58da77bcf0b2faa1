/*
 * Checks how the kit's pieces behave on a canvas: where places put them, how buttons react to a
 * press, what a popup blocks, and how texts and lists fit their space. Each test builds its pieces
 * through ShowOnCanvas, then acts on the stage like a player and looks widgets up by name. Changes
 * that are animated or made once a frame need Run or Frames before they can be checked.
 */
#include "scenes/kit/kit.h"

#include <gtest/gtest.h>

#include "core/translations/i18n_dictionary.h"
#include "platform/data/json.h"
#include "support/stage.h"

namespace kv::kit {
namespace {

class Kit : public testing::Test {
protected:
  void ShowOnCanvas(const Builder& build) {
    stage.Show([build](Object& scene) { build(AddCanvas(scene, "Canvas")); });
  }

  Stage stage;
};

TEST_F(Kit, PlacesKeepToTheirEdgesOnAWiderScreen) {
  // Offsets count inwards from the named edge, and y grows upwards. TopLeft(10, 20, 100, 50) on a
  // height of 720 therefore spans 650 to 700. The case with another pivot has to give the same
  // rectangle as without it.
  const std::vector<std::pair<Place, Rect>> cases{
      {TopLeft(10, 20, 100, 50), {{10, 650}, {110, 700}}},
      {BottomRight(10, 20, 100, 50), {{1490, 20}, {1590, 70}}},
      {Right(10, 20, 100, 50).Pivot(anchor::kTopLeft), {{1490, 355}, {1590, 405}}},
      {Top(-30, 20, 100, 50), {{720, 650}, {820, 700}}},
      {Stretch(1, 2, 30, 40), {{1, 40}, {1570, 718}}},
      {AlongBottom(8, 60, 100), {{100, 8}, {1500, 68}}}};
  stage.ResizeWindow({1600, 720});
  ShowOnCanvas([&](Object& canvas) {
    for (const auto& [place, expected] : cases) AddBox(canvas, "Box", place);
  });

  for (int i = 0; i < std::ssize(cases); ++i) {
    // The boxes share one name, so they are found by their order, which is that of the cases.
    const Rect rect = ScreenRect(stage.Widget("Canvas").Child(i));
    EXPECT_LT(glm::distance(rect.min, cases[i].second.min), 0.1f) << "case " << i;
    EXPECT_LT(glm::distance(rect.max, cases[i].second.max), 0.1f) << "case " << i;
  }
}

TEST_F(Kit, AButtonSinksUnderTheFingerAndIsGreyWhileDisabled) {
  ShowOnCanvas([](Object& canvas) { AddButton(canvas, "Buy", Sized(200, 64), Tone::Gold, "Buy"); });
  const Object& face = stage.Widget("Buy/Face");

  stage.Press(Stage::ScreenPosition(face));
  stage.Run(0.2f);
  EXPECT_LT(face.anchoredPosition.y, 0);
  stage.Release();
  stage.Run(0.2f);
  EXPECT_EQ(face.anchoredPosition.y, 0);

  // Goes from disabled back to enabled, so that the return from grey is covered too.
  for (const bool interactable : {false, true}) {
    stage.Widget("Buy").Get<Button>()->interactable = interactable;
    stage.Frames();
    EXPECT_EQ(face.Get<Image>()->sprite->path,
              interactable ? "Kit/ButtonGoldFace" : "Kit/ButtonGreyFace");
  }
}

TEST_F(Kit, APieceHiddenWhilePressedGetsItsOwnScaleBack) {
  ShowOnCanvas([](Object& canvas) {
    MakeButton(AddBox(canvas, "Card", Sized(100, 100))).GetObject().SetScale(2);
  });
  Object& card = stage.Widget("Card");
  stage.Press(Stage::ScreenPosition(card));
  stage.Run(0.2f);
  EXPECT_LT(card.localScale.x, 1.95f);
  // Hidden while still pressed, with no release and no further frame: the scale has to be restored
  // by the hiding itself, and to 2 instead of 1.
  card.SetActive(false);
  EXPECT_NEAR(card.localScale.x, 2, 1e-4);
}

TEST_F(Kit, APopupKeepsPressesFromWhatIsBehindIt) {
  ShowOnCanvas([](Object& canvas) {
    // In the corner, away from the popup's own panel, so it is the veil that has to stop the
    // press.
    AddButton(canvas, "Behind", TopLeft(0, 0, 200, 64), Tone::Blue, "Behind");
    const auto popup = AddPopup(canvas, "Popup", {500, 300}, "Title");
    popup.close->AddClick(popup.object, &Object::SetActive, false);
  });
  EXPECT_FALSE(stage.CanTap(stage.Widget("Behind")));
  stage.Tap("Close");
  EXPECT_TRUE(stage.CanTap(stage.Widget("Behind")));
}

TEST_F(Kit, ALongTranslationStaysInsideItsPriceButton) {
  // Has to come before the button is built with this key; its third text, "Buy", is much shorter.
  I18NDictionary::InitServer(Json::Parse(R"({"shop": {"buy": "Jetzt sofort freischalten"}})"));
  ShowOnCanvas([](Object& canvas) {
    AddButton(canvas, "Buy", Sized(200, 64), Tone::Gold, {"shop", "buy", "Buy"}, "Icons/Coin");
  });

  EXPECT_TRUE(stage.Shows("Jetzt sofort freischalten"));
  const Rect button = ScreenRect(stage.Widget("Buy"));
  // The icon stands to the left of the text, so its lower left and the text's upper right corner
  // bound the whole content.
  EXPECT_TRUE(button.Contains(ScreenRect(stage.Widget("Icon")).min));
  EXPECT_TRUE(button.Contains(ScreenRect(stage.Widget("Text")).max));
}

TEST_F(Kit, AListScrollsFromItsFirstItemToItsLast) {
  ShowOnCanvas([](Object& canvas) {
    const auto list = AddScrollList(canvas, "List", Sized(300, 200));
    // Ten items of 50 need at least 500 and the list shows 200. They are buttons so that CanTap
    // has something to hit.
    for (int i = 0; i < 10; ++i) MakeButton(AddBox(list.content, std::to_string(i), Sized(0, 50)));
  });
  EXPECT_TRUE(stage.CanTap(stage.Widget("0")));
  EXPECT_FALSE(stage.CanTap(stage.Widget("9")));
  EXPECT_NEAR(stage.Widget("Thumb").AnchorMax().y, 1, 0.01);

  // Starts inside the list and moves up by 420, more than the 300 that are hidden, so the list
  // ends at its limit.
  stage.Drag({640, 280}, {640, 700});
  stage.Run(1);
  EXPECT_FALSE(stage.CanTap(stage.Widget("0")));
  EXPECT_TRUE(stage.CanTap(stage.Widget("9")));
  EXPECT_NEAR(stage.Widget("Thumb").AnchorMin().y, 0, 0.01);
}

}  // namespace
}  // namespace kv::kit
