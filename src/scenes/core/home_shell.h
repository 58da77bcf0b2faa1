// The frame of the "Home" scene: its five sections and its layers, which the areas fill.
#pragma once

#include "core/sections/section_manager.h"
#include "scenes/kit/buttons.h"

namespace kv {

class DivisionSection;

inline constexpr float kHeaderHeight = 76;

template <typename Section>
struct SectionParts {
  Section& logic;
  Object& object;  // Always active: the place for components that listen while the panel is hidden.
  Object& panel;   // Covers the screen, header included. Active while the section is current.
};

// HomeSection announces itself after every other component of the scene has been enabled.
struct HomeShell {
  Object& scene;
  Object& canvas;
  SectionManager& sections;

  SectionParts<HomeSection> home;
  SectionParts<LineupSection> lineup;
  SectionParts<ShopSection> shop;
  SectionParts<ChatSection> chat;
  SectionParts<DivisionSection> division;

  // These two are shown and hidden with the home section: the first behind its panel, the second
  // in the tutorial layer and only while the lineup tutorial is due.
  Object& stadiumHolder;
  Object& lineupTutorialPopUp;

  // Always active and as large as the screen; from the back to the front.
  Object& header;
  Object& popUps;
  Object& celebrations;
  Object& tutorial;
};

HomeShell AddHomeShell(Object& scene);

// A large button with its icon above its words.
kit::ButtonParts AddSectionButton(Object& panel, std::string name, const kit::Place& place,
                                  kit::Tone tone, std::string_view icon, const kit::Words& words);

}  // namespace kv
