// The middle of the home section: the user's stadium under its name plate.
#include "core/events/home_event_manager.h"
#include "core/user/user.h"
#include "home/divisions/division_manager.h"
#include "home/divisions/division_section.h"
#include "home/divisions/promotion_scripts.h"
#include "home/seasons/season_user_ranking_manager.h"
#include "platform/effects/particle_system.h"
#include "scenes/home/home_parts.h"
#include "scenes/home/home_scenes.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr Font kSmallCaption = kCaption.Sized(14).Upper();

// Gives a piece two click actions, one that loads the division section and one that raises the
// matching home event. The stadium and its name ribbon both go through here, so they behave alike.
void OpensBrowser(Parent piece, const HomeShell& shell) {
  MakeButton(piece)
      .AddClick(shell.sections, &SectionManager::LoadSection, shell.sections.division)
      .AddClick(HomeEventManager::EnterAllDivisionsEvent);
}

void AddStars(DivisionManager& logic, Object& tray) {
  const BarParts bar = AddBar(tray, "Stars", BottomLeft(34, 14, 180, 28), Tone::Gold);
  AddIcon(bar.object, "Star", On(anchor::kLeft, 0, 3, 42, 42), "Icons/Star");
  logic.userStars = bar.label;
  logic.starsFill = bar.fill;
  // Both captions use this one place, above the bar. The logic holds them separately and has to
  // leave just one visible, or the words print over each other.
  const Place caption = BottomLeft(54, 43, 156, 18);
  logic.nextDivisionText = AddText(tray, "NextDivision", caption, kSmallCaption,
                                   {"home", "next_division", "Next division"});
  logic.nextRankText =
      AddText(tray, "NextRank", caption, kSmallCaption, {"home", "next_rank", "Next rank"});
}

// A press reaches the ranking manager twice, through Open and through GetDataAndOpen. The badge
// and the timer are left for DivisionManager to fill, though the button itself belongs to the
// rankings.
void AddSeasonButton(DivisionManager& logic, Object& tray, SeasonUserRankingManager& ranking) {
  const ButtonParts button =
      AddBlankButton(tray, "SeasonButton", BottomRight(10, 9, 196, 56), Tone::Navy)
          .OnClick(ranking, &SeasonUserRankingManager::Open)
          .OnClick(ranking, &SeasonUserRankingManager::GetDataAndOpen);
  logic.rankBadgeImage = AddIcon(button.content, "Rank", Left(2, 0, 48, 48));
  AddText(button.content, "Caption", TopLeft(54, 3, 130, 17), kSmallCaption.Left().Tinted(kWhite),
          {"home", "season_ends", "Season ends"});
  logic.timer =
      AddText(button.content, "Timer", BottomLeft(54, 1, 132, 23), kLabel.Sized(18).Left());
}

// The plate is 146 high and the tray takes the lower 100, so the tray starts 46 from the top. The
// ribbon runs from 18 to 82 and thus overlaps the tray by 36, with the number pill above it.
void AddPlate(const HomeShell& shell, DivisionManager& logic, SeasonUserRankingManager& ranking) {
  Object& plate = AddBox(shell.home.panel, "DivisionPlate", Top(0, kHeaderHeight + 4, 520, 146));
  Object& tray = AddPanel(plate, "Tray", Bottom(0, 0, 432, 100));
  AddStars(logic, tray);
  AddSeasonButton(logic, tray, ranking);
  const Label& title =
      AddRibbon(plate, "Name", Top(0, 18, 520, 64), Tone::Blue, StadiumTitle(User::userDivision));
  // AddRibbon returns the label, so the click goes on the label's parent to make the whole ribbon
  // answer and not just its text.
  OpensBrowser(*title.GetObject().Parent(), shell);
  AddPill(plate, "Number", Top(0, 0, 160, 28), Tone::Gold, DivisionCaption(User::userDivision));
}

// Each sparkle grows from nothing to full size at 0.4 of its life and shrinks away again, so none
// pops in or out. At 7 a second, living 0.7 to 1.3 seconds, about 5 to 9 are alive at once.
ParticleSettings Twinkles() {
  return {.sprite = RequirePicture("Kit/Sparkle"),
          .rate = 7,
          .lifetime = {0.7f, 1.3f},
          .size = {16, 34},
          .area = {620, 280},
          .startColor = kGold,
          .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

// A burst of light, which leaves the new stadium twinkling.
void AddPromotionFlash(Object& parent, Object& stadium) {
  // The rays are gone exactly when DestroyDivisionChange is called, because both use this length.
  constexpr float kLength = 2.4f;
  Object& flash = AddBox(parent, "DivisionChange", At(0, -40, 900, 900));
  Object& rays = AddRays(flash, "Rays", Stretch(), kGold).GetObject();
  // The sparkles hang under a child of their own and not under the rays, so the fading of the rays
  // leaves them bright.
  flash.AddChild("Staying").AddChild("Twinkles").Add<ParticleSystem>(Twinkles());
  auto& logic = flash.Add<DivisionChangeScript>();
  logic.targetParent = stadium;
  Animate(flash, Clip(kLength)
                     .Opacity(rays, {{0, 0}, {0.3f, 0.8f}, {kLength, 0}})
                     .Call(kLength, Bind(logic, &DivisionChangeScript::DestroyDivisionChange)));
}

// The banner closes by a tap or by itself after 4 seconds. Both ways lead to closeDivision, so a
// change there affects both.
void AddPromotionBanner(Object& panel) {
  constexpr float kLength = 4;
  Object& banner = AddBox(panel, "Promotion", At(0, -150, 620, 72));
  auto& logic = banner.Add<DivisionOverlayScript>();
  AddRibbon(banner, "Ribbon", Stretch(), Tone::Gold, {})
      .GetObject()
      .Add<DivisionRewardTextScript>();
  MakeButton(banner).AddClick(logic, &DivisionOverlayScript::closeDivision);
  // The banner stays at scale 0 for the first 0.3 seconds, springs past full size and settles by
  // 0.6, holds until 3.8 and shrinks away by 4.
  Animate(
      banner,
      Clip(kLength)
          .Scale(banner, {{0.3f, 0}, {0.6f, 1, Ease::OutBack}, {kLength - 0.2f, 1}, {kLength, 0}})
          .Call(kLength, Bind(logic, &DivisionOverlayScript::closeDivision)));
}

}  // namespace

// Needs the rankings to exist already, for the season button. The DivisionManager added here is
// later looked up on the same object by AddFlights, which takes the star label from it.
void AddDivisionPanel(const HomeShell& shell, SeasonUserRankingManager& ranking) {
  // Beside the panel, so that the countdown goes on while another section shows.
  auto& logic = shell.home.object.Add<DivisionManager>();
  AddScenery(shell.stadiumHolder, User::userDivision);
  Object& stadium = AddBox(shell.stadiumHolder, "Stadium", At(0, -44, 620, 290));
  OpensBrowser(stadium, shell);
  logic.stadiumsParent = stadium;
  AddMascot(shell.stadiumHolder, User::userDivision);
  AddPlate(shell, logic, ranking);
  // The flash and the banner are built only when the user has a promotion to see. They come last
  // because the flash needs the stadium as its target. The flag is read here, not cleared.
  if (!User::shouldDivUp) return;
  AddPromotionFlash(shell.stadiumHolder, stadium);
  AddPromotionBanner(shell.home.panel);
}

}  // namespace kv
