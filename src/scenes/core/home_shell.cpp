/*
 * Builds the empty frame of the home scene: a canvas with sorted layers and five sections, each a
 * logic component with a hidden panel and a slide-in animation. The parts are collected in a
 * HomeShell of references, then WireSections links them to the SectionManager and the home
 * section. Callers fill the panels and layers through the returned shell.
 */
#include "scenes/core/home_shell.h"

#include "core/services/utils_services.h"
#include "home/divisions/division_section.h"
#include "scenes/core/register_panel.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kAfterAllListeners = 100;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideLength = 160;

// The layer's own Canvas makes its sorting order, not its place among the children, decide what it
// covers.
Object& AddLayer(Object& canvas, std::string name, int sortingOrder) {
  Object& layer = AddBox(canvas, std::move(name));
  layer.Add<Canvas>(sortingOrder);
  return layer;
}

// Only one panel shows at a time, so all rest in the same place and slide in from their own side.
template <typename Section>
SectionParts<Section> AddSection(Object& holder, std::string name, Vec2 side) {
  // Only the inner panel is hidden. The logic and the Animator are on the outer object, so they
  // can still receive the trigger while the panel is off.
  Object& object = AddBox(holder, std::move(name));
  Object& panel = Hidden(AddBox(object, "Panel"));
  auto& logic = object.Add<Section>();
  logic.panel = panel;

  auto& animator = object.Add<Animator>();
  animator.AddState("Resting");
  // `side` is a direction: {-1, 0} starts the panel 160 to the left and brings it home in 0.25 s,
  // while opacity rises from 0.3 to 1 in the first 0.125 s. With {0, 0} the panel only fades in.
  animator
      .AddState("MovingIn", SlideIn(panel, side * kSlideLength, kSlideSeconds)
                                .Opacity(panel, {{0, 0.3f}, {kSlideSeconds / 2, 1}}))
      .Then("Resting");
  animator.AnyState().OnTrigger(logic.moveInTrigger, "MovingIn");
  return {logic, object, panel};
}

void WireSections(const HomeShell& shell) {
  // The shell is const, but its members are references, so the objects behind them can still be
  // changed.
  shell.sections.home = shell.home.logic;
  shell.sections.lineup = shell.lineup.logic;
  shell.sections.shop = shell.shop.logic;
  shell.sections.chat = shell.chat.logic;
  shell.sections.division = shell.division.logic;

  HomeSection& home = shell.home.logic;
  home.SetHookOrder(kAfterAllListeners);
  home.divisionStadiumHolder = shell.stadiumHolder;
  home.lineupTutorialPopUp = shell.lineupTutorialPopUp;
  home.registerPopUp = Hidden(AddRegisterPanel(shell.canvas));
  home.registerPopUp->Add<Canvas>(order::kNamePanel);
  // AddSection leaves each panel hidden. Home is the one to start with, and it is opened last,
  // when its fields are set.
  shell.home.panel.SetActive(true);
}

}  // namespace

HomeShell AddHomeShell(Object& scene) {
  scene.AddChild("UtilsServices").Add<UtilsServices>();
  Object& canvas = AddCanvas(scene, "Canvas");
  AddBackdrop(AddLayer(canvas, "Background", order::kBackdrop));
  // Added before the sections, so that it lies behind their panels.
  Object& stadiumHolder = AddBox(canvas, "StadiumHolder");
  Object& holder = AddBox(canvas, "Sections");
  // Made ahead of the shell, because the lineup tutorial pop-up is created inside this layer, and
  // its initializer runs before that of `.tutorial`.
  Object& tutorial = AddLayer(canvas, "Tutorial", order::kTutorial);
  const HomeShell shell{
      .scene = scene,
      .canvas = canvas,
      .sections = canvas.Add<SectionManager>(),
      .home = AddSection<HomeSection>(holder, "Home", {0, 0}),
      .lineup = AddSection<LineupSection>(holder, "LineupSection", {-1, 0}),
      .shop = AddSection<ShopSection>(holder, "ShopSection", {1, 0}),
      .chat = AddSection<ChatSection>(holder, "ChatSection", {0, -1}),
      .division = AddSection<DivisionSection>(holder, "DivisionSection", {0, 0}),
      .stadiumHolder = stadiumHolder,
      .lineupTutorialPopUp = Hidden(AddBox(tutorial, "LineupTutorialPopUp")),
      .header = AddLayer(canvas, "Header", order::kHeader),
      .popUps = AddLayer(canvas, "PopUps", order::kPopUp),
      .celebrations = AddLayer(canvas, "Celebrations", order::kCelebration),
      .tutorial = tutorial,
  };
  WireSections(shell);
  return shell;
}

ButtonParts AddSectionButton(Object& panel, std::string name, const Place& place, Tone tone,
                             std::string_view icon, const Words& words) {
  ButtonParts parts = AddBlankButton(panel, std::move(name), place, tone);
  // The icon keeps 34 free at the bottom, where the label of height 30 goes. Filling in both parts
  // gives callers the same ButtonParts as for an ordinary button.
  parts.icon = AddIcon(parts.content, "Icon", Stretch(8, 6, 8, 34), icon);
  parts.label = AddText(parts.content, "Label", AlongBottom(6, 30, 8), kNumber, words);
  return parts;
}

}  // namespace kv
