// The home section's ways out: to a match, the lineup, the shop and the club.
#include "home/header/badge_manager.h"
#include "home/home_manager.h"
#include "home/level_up_animation.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

enum class Edge { Left, Right };

// A button half sunk into the edge of the screen beyond which its section lies. Returns its
// background.
Image& AddSectionTab(const HomeShell& shell, std::string name, Edge edge, MenuSection& section,
                     std::string_view icon, const Words& words) {
  // How far the tab reaches beyond the screen. Of its width of 166, the inner 142 can be seen.
  constexpr float kSunk = 24;
  const bool left = edge == Edge::Left;
  // The sign that mirrors the tab. On the left tab the icon stands at x 20 and the arrow at -42;
  // on the right tab they stand at -20 and 42. Icon and label thus shift towards the middle of the
  // screen, away from the sunken part, and the arrow points to the edge.
  const float outwards = left ? -1 : 1;
  Object& tab =
      AddBox(shell.home.panel, std::move(name), (left ? Left : Right)(-kSunk, -30, 166, 140));
  // The click sits on the tab and not on its face, so changing the face's picture leaves it alone.
  MakeButton(tab).AddClick(shell.sections, &SectionManager::LoadSection, Handle(section));
  AddShadow(tab);
  Image& background = AddImage(tab, "Face", Stretch(), "Kit/ButtonBlue");
  background.borderScale = 1.35f;
  AddIcon(tab, "Icon", At(-outwards * 20, 18, 88, 88), icon);
  AddText(tab, "Label", At(-outwards * 12, -38, 120, 30), kNumber, words);
  AddIcon(tab, "Arrow", At(outwards * 42, 14, 28, 28),
          left ? "Icons/ArrowLeft" : "Icons/ArrowRight", kGold);
  return background;
}

// The tab has two marks, one for new cards and one for upgrades. Each is kept as a hidden object
// to show and a label to write the number in.
void AddLineupTab(const HomeShell& shell, BadgeManager& badges) {
  badges.lineupButton = AddSectionTab(shell, "LineupButton", Edge::Left, shell.lineup.logic,
                                      "Icons/Lineup", {"sections", "lineup", "LINEUP"});
  // AddSectionTab returns the face, whose parent is the tab itself. The marks go on the tab, so
  // they are not tied to the face.
  Object& tab = *badges.lineupButton->GetObject().Parent();
  const TagParts fresh = AddBadge(tab, "NewCards");
  badges.newLineupBadge = Hidden(fresh.object);
  badges.newLineupText = fresh.label;
  const TagParts upgrades =
      AddCounter(tab, "Upgrades", On(anchor::kTopRight, -14, -4, 68, 30), "Icons/Upgrade");
  badges.lineupBadge = Hidden(upgrades.object);
  badges.numLineupText = upgrades.label;
}

// Both flags of the shop take this same place, so only one should be shown at a time. They start
// hidden.
Object& AddShopFlag(Object& tab, std::string name, Tone tone, const Words& words) {
  Object& flag =
      AddPill(tab, std::move(name), On(anchor::kTopLeft, 26, -4, 82, 30), tone, words).object;
  flag.localRotation = RotationZ(12);
  Animate(flag, Pulse(flag));
  return Hidden(flag);
}

void AddShopTab(const HomeShell& shell, BadgeManager& badges) {
  badges.shopButton = AddSectionTab(shell, "ShopButton", Edge::Right, shell.shop.logic,
                                    "Icons/Shop", {"sections", "shop", "SHOP"});
  Object& tab = *badges.shopButton->GetObject().Parent();
  badges.shopOfferBadge = AddShopFlag(tab, "OfferFlag", Tone::Violet, {"home", "offer", "OFFER"});
  badges.shopNewBadge = AddShopFlag(tab, "NewFlag", Tone::Red, {"home", "new", "NEW"});
}

// Asks whether to play although no win can earn a box. All three buttons end in CloseSlotsWindow:
// the cross and "Not yet" pass false, and only "Play anyway" passes true.
Object& AddSlotsFullWindow(Object& layer, HomeManager& home) {
  const auto popup =
      AddPopup(layer, "SlotsFull", {620, 390}, {"home", "slots_title", "No free slot"});
  popup.close->AddClick(home, &HomeManager::CloseSlotsWindow, false);
  Object& boxes = AddRow(AddWell(popup.body, "Slots", AlongTop(6, 120)), "Boxes", Stretch(), 4);
  // Fixed pictures that stand for four full slots, whatever boxes the user has. The first, for
  // example, loads Boxes/open_anim/box_1_1. Four of 128 with three gaps of 4 take 524 of the
  // popup's 620.
  for (const char* kind : {"1", "2", "1", "3"}) {
    AddIcon(boxes, "Box", Sized(128, 110), std::string("Boxes/open_anim/box_") + kind + "_1");
  }
  AddText(popup.body, "Message", Stretch(8, 136, 8, 76), kBody,
          {"home", "slots_message", "All your box slots are taken, so a win will not earn a box."});
  AddButton(popup.body, "Back", Bottom(-140, 0, 260, kButtonHeight), Tone::Blue,
            {"home", "slots_back", "Not yet"})
      .OnClick(home, &HomeManager::CloseSlotsWindow, false);
  AddButton(popup.body, "PlayAnyway", Bottom(140, 0, 260, kButtonHeight), Tone::Gold,
            {"home", "slots_play", "Play anyway"})
      .OnClick(home, &HomeManager::CloseSlotsWindow, true);
  return Hidden(popup.object);
}

// The ball and the words go in the button's content, while the glint hangs on the button itself,
// at its corner. One clip on the content drives both ball and glint, so they keep the same beat.
void DressPlayButton(const ButtonParts& play) {
  constexpr float kCycle = 3;
  Object& ball = AddIcon(play.content, "Ball", Left(14, 0, 96, 96), "Icons/Ball").GetObject();
  AddText(play.content, "Text", Stretch(116, 8, 16, 8), kHero.Sized(66), {"home", "play", "PLAY"});
  Object& glint =
      AddImage(play.object, "Glint", On(anchor::kTopRight, -16, -10, 44, 44), "Kit/Sparkle")
          .GetObject();
  // The ball hops up 16, bounces to rest by 0.8 seconds, finishes its turn at 0.9 and lies still
  // until 3. Every track ends as it began, a full turn of -360 looking like 0, so the loop
  // restarts without a jump.
  Animate(play.content, Clip(kCycle)
                            .Y(ball, {{0, 0}, {0.25f, 16, Ease::Out}, {0.8f, 0, Ease::OutBounce}})
                            .Rotate(ball, {{0, 0}, {0.9f, -360, Ease::Out}})
                            .Scale(glint, {{0, 0.7f}, {kCycle / 2, 1.1f}, {kCycle, 0.7f}})
                            .Loop());
}

}  // namespace

Object& AddNavigation(const HomeShell& shell) {
  auto& badges = shell.home.object.Add<BadgeManager>();
  // The manager gets both pictures along with the faces of the two tabs, which start out blue. A
  // missing picture would show up here, at building time.
  badges.green_button = RequirePicture("Kit/ButtonGreen");
  badges.blue_button = RequirePicture("Kit/ButtonBlue");
  AddLineupTab(shell, badges);
  AddShopTab(shell, badges);
  return AddSectionButton(shell.home.panel, "ClubButton", BottomLeft(kMargin, kMargin, 134, 126),
                          Tone::Teal, "Icons/Club", {"sections", "club", "CLUB"})
      .OnClick(shell.sections, &SectionManager::LoadSection, shell.sections.chat)
      .object;
}

// HomeManager gets an object of its own under the scene, so it does not depend on the home panel
// being shown. The level-up animation must exist before this call.
void AddPlayButton(const HomeShell& shell, LevelUpAnimation& levelUp) {
  Object& object = shell.scene.AddChild("HomeManager");
  auto& home = object.Add<HomeManager>();
  home.animationLvlUp = levelUp;
  home.slotsFullWindow = AddSlotsFullWindow(shell.popUps, home);
  // No platform service is connected, so these three have nothing to show.
  home.playServicesLoginBtn = object.AddChild("PlayServicesLogin");
  home.leaderBoardBtn = object.AddChild("LeaderBoard");
  home.achievmenetsBtn = object.AddChild("Achievements");

  // The halo and the button share this place, so they stay aligned when it changes.
  const Place place = BottomRight(kMargin, 14, 340, 140);
  Image& halo = AddHalo(shell.home.panel, "PlayHalo", place, kGold.WithAlpha(0.55f));
  Animate(halo, Shimmer(halo.GetObject()));
  DressPlayButton(AddBlankButton(shell.home.panel, "PlayButton", place, Tone::Gold)
                      .OnClick(home, &HomeManager::PlayButton));
}

}  // namespace kv
