#include "scenes/home/home_scenes.h"

#include "scenes/core/home_shell.h"

namespace kv {

void RegisterHomeScenes() {}

void AddHomeSurvivors(Object& /*survivors*/) {}

void AddHomeScreen(const HomeShell& shell) {
  Object& panel = shell.home.panel;
  AddSectionTab(panel, "LineupButton", Edge::Left, kit::Tone::Blue, "Icons/Lineup",
                {"sections", "lineup", "LINEUP"})
      .OnClick(shell.sections, &SectionManager::LoadSection, shell.sections.lineup);
  AddSectionTab(panel, "ShopButton", Edge::Right, kit::Tone::Violet, "Icons/Shop",
                {"sections", "shop", "SHOP"})
      .OnClick(shell.sections, &SectionManager::LoadSection, shell.sections.shop);
  AddSectionButton(panel, "ClubButton", kit::BottomLeft(kit::kMargin, kit::kMargin, 134, 126),
                   kit::Tone::Teal, "Icons/Club", {"sections", "club", "CLUB"})
      .OnClick(shell.sections, &SectionManager::LoadSection, shell.sections.chat);
  AddHomeButton(shell, shell.division.panel);
}

}  // namespace kv
