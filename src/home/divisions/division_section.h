// The home section in which the user leafs through the nine divisions.
#pragma once

#include "core/sections/menu_section.h"
#include "core/translations/division_texts.h"

namespace kv {

class DivisionSectionManager;

class DivisionSection : public MenuSection {
public:
  Handle<DivisionSectionManager> dsm;
  bool moving = false;
  int current_division = 0;
  int max_division = kBestDivision;
  int min_division = kLowestDivision;

  void OnEnable() override;

  void MoveIn() override;
  void MoveOut() override;
  // Plays its way out, and returns to the home section.
  void GoHome() override;
  bool BrowsesDivisions() const override { return true; }
  void CanMoveOut();

  // To the next lower division, and to the next better one.
  void MoveLeft();
  void MoveRight();
  // The slide's clip must end with this, or the browser stays locked.
  void settingsAfterMove();
  void setIdle();

private:
  bool CanSlide() const;
};

}  // namespace kv
