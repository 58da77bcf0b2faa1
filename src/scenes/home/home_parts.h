// The pieces that the home screen is put together from, one file each.
#pragma once

#include "scenes/core/home_shell.h"

namespace kv {

class HeaderMenu;
class LevelUpAnimation;
class SeasonUserRankingManager;
class SettingsPopUpManager;

inline constexpr Vec2 kStadiumSize{760, 440};

void RegisterStadiums();
// The sky and the land around a stadium.
void AddScenery(Object& parent, int division);
// The largest pictures of the scenery and of the stadium that stands in it.
std::vector<Sprite> SceneryPictures(int division);
// Now and then it dribbles a ball past the stadium, where that stands on dry land.
void AddMascot(Object& parent, int division);

SettingsPopUpManager& AddSettings(const HomeShell& shell);
void AddNews(const HomeShell& shell);
void AddKeeperSelector(const HomeShell& shell);
SeasonUserRankingManager& AddRankings(const HomeShell& shell);
void AddSeasonRewards(const HomeShell& shell);
LevelUpAnimation& AddUserLevelUp(const HomeShell& shell);

HeaderMenu& AddHeader(const HomeShell& shell);
void AddActivitySpinner(const HomeShell& shell);
// Returns the button to the club.
Object& AddNavigation(const HomeShell& shell);
void AddPlayButton(const HomeShell& shell, LevelUpAnimation& levelUp);
void AddDivisionPanel(const HomeShell& shell, SeasonUserRankingManager& ranking);

void AddDivisionBrowser(const HomeShell& shell);
void AddFlights(const HomeShell& shell);

}  // namespace kv
