// Pieces that place their children: rows, columns, grids and scrolling lists.
#pragma once

#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

namespace kv::kit {

// Give the children a Sized place. They gather at `gravity`; inactive ones leave no gap.
Object& AddRow(Parent parent, std::string name, const Place& place, float spacing = kGap,
               Vec2 gravity = anchor::kCenter);
Object& AddColumn(Parent parent, std::string name, const Place& place, float spacing = kGap,
                  Vec2 gravity = anchor::kCenter);
// As many columns as fit.
Object& AddGrid(Parent parent, std::string name, const Place& place, Vec2 cell,
                Vec2 spacing = Vec2(kGap));

struct ScrollParts {
  Object& object;
  ScrollView& view;
  Object& content;  // The items go here; it grows with them.
  Layout& layout;
};

// Scrolls up and down. Items get the list's width and keep their height.
ScrollParts AddScrollList(Parent parent, std::string name, const Place& place, float spacing = 8);
ScrollParts AddScrollGrid(Parent parent, std::string name, const Place& place, Vec2 cell,
                          Vec2 spacing = Vec2(kGap));
// Scrolls sideways.
ScrollParts AddScrollRow(Parent parent, std::string name, const Place& place, float spacing = kGap);

}  // namespace kv::kit
