// The overlays that bring good news: a season's prize, a gift, and a new level.
#include "core/pictures/card_image_helper.h"
#include "core/sections/swipe_lock.h"
#include "home/level_up_animation.h"
#include "home/seasons/reward_overlay_manager.h"
#include "home/seasons/season_end_reward_manager.h"
#include "platform/effects/particle_system.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// Longer than the continue button's bounce, which must end before the overlay hides.
constexpr float kLevelUpExitSeconds = 0.6f;

// Pieces start in a strip 1700 wide just above the top edge and fall. At 16 a second and a life of
// 4 to 6 s, about 80 are in the air; prewarm has them there from the first frame. The slowest and
// shortest-lived falls 360, 90 x 4, and the fastest and longest-lived 1020, 170 x 6.
void AddConfetti(Object& parent) {
  AddBox(parent, "Confetti", Top(0, -20, 0, 0))
      .Add<ParticleSystem>(ParticleSettings{.sprite = RequirePicture("Kit/Confetti"),
                                            .rate = 16,
                                            .prewarm = true,
                                            .lifetime = {4, 6},
                                            .speed = {90, 170},
                                            .size = {10, 18},
                                            .rotation = {0, 360},
                                            .spin = {-200, 200},
                                            .shape = EmitterShape::Box,
                                            .area = {1700, 10},
                                            .direction = -90,
                                            .cone = 40,
                                            .palette = {kGold, kRed, kSky, kGreen, kViolet}});
}

// The left half of the pop-up, with the same size and height as the prize on the right. It makes
// only empty labels and pictures for the logic to fill, apart from the fixed glow and icon.
void AddSeasonResult(SeasonEndRewardManager& logic, Object& body) {
  Object& result = AddPanel(body, "Result", TopLeft(0, 8, 390, 380), Surface::Dark);
  logic.userName = AddText(result, "Name", Top(0, 16, 350, 34), kNumber);
  logic.clubName = AddText(result, "Club", Top(0, 48, 350, 22), kCaption);
  AddGlow(result, "Glow", Top(0, 30, 290, 290), kSky.WithAlpha(0.55f));
  logic.rankImage = AddIcon(result, "Badge", Top(0, 74, 196, 196));
  // The handle must be set before this line, which follows it to reach the picture.
  Animate(*logic.rankImage, PopIn(logic.rankImage->GetObject(), 0.25f));
  logic.rankName = AddText(result, "Rank", Bottom(0, 64, 350, 44), kTitle.Sized(38).Tinted(kGold));
  logic.starsAmountText = AddCounter(result, "Stars", Bottom(4, 20, 150, 38), "Icons/Star").label;
}

// The logic stands on the layer, which stays active, while the pop-up below it starts hidden. With
// no close button, the claim button is the one control in the window, so the prize cannot be
// passed over by closing it.
void AddSeasonEnd(Object& layer) {
  auto& logic = layer.Add<SeasonEndRewardManager>();
  const auto popup = AddPopup(layer, "SeasonEnd", {840, 460},
                              {"season", "over_title", "Season over!"}, {.closeButton = false});
  // As a child of the veil, the confetti is hidden and shown along with the pop-up.
  AddConfetti(*popup.object.FindChild("Veil"));
  // bg is the whole pop-up with its veil, and holder only the window inside it.
  logic.bg = Hidden(popup.object);
  logic.holder = popup.frame;
  AddSeasonResult(logic, popup.body);

  Object& prize = AddBox(popup.body, "Prize", TopRight(0, 8, 390, 380));
  AddRays(prize, "Rays", At(0, 24, 380, 380), kGold.WithAlpha(0.6f));
  AddText(prize, "Caption", Top(0, 16, 350, 34), kNumber, {"season", "your_prize", "Your prize"});
  logic.rewardImage = AddIcon(prize, "Box", At(0, 22, 252, 216));
  Animate(*logic.rewardImage, Hop(logic.rewardImage->GetObject()));
  AddButton(prize, "Claim", Bottom(0, 4, 280, 72), Tone::Green, {"season", "claim", "Open box"})
      .OnClick(logic, &SeasonEndRewardManager::OpenReward);
}

// Built like the season's end: logic on the layer, hidden pop-up, no close button. The reason,
// picture and amount start empty.
void AddGift(Object& layer) {
  auto& logic = layer.Add<RewardOverlayManager>();
  const auto popup = AddPopup(layer, "Gift", {520, 440}, {"home", "gift_title", "A gift for you"},
                              {.closeButton = false});
  logic.bg = Hidden(popup.object);
  logic.holder = popup.frame;
  AddRays(popup.body, "Rays", At(0, 36, 330, 330), kGold.WithAlpha(0.6f));
  logic.subtitle = AddText(popup.body, "Reason", AlongTop(8, 36), kHeading);
  logic.rewardImage = AddIcon(popup.body, "Picture", At(0, 48, 220, 176));
  logic.amountText = AddText(popup.body, "Amount", AlongBottom(78, 58), kScore.Tinted(kGold));
  // Both pictures are loaded now, so the logic can put either one in rewardImage when a gift
  // comes.
  logic.coins = RequirePicture("Coins/item_coins_2");
  logic.cash = RequirePicture("Cash/item_cash_2");
  AddButton(popup.body, "Collect", Bottom(0, 0, 260, kButtonHeight), Tone::Green,
            {"home", "gift_collect", "Collect"})
      .OnClick(logic, &RewardOverlayManager::Close);
}

// References to the parts of one tile: the tile itself for the clip to scale, and the face and
// health for the logic to fill.
struct KeeperTile {
  Object& object;
  Image& face;
  Label& health;
};

KeeperTile AddKeeperTile(Object& parent, std::string name, float x, Surface surface) {
  Object& tile = AddPanel(parent, std::move(name), At(x, -108, 176, 200), surface);
  Image& face = AddIcon(tile, "Face", Top(0, 2, 132, 178));
  return {tile, face,
          AddEmblem(tile, "Health", BottomRight(-18, -14, 76, 76), "Icons/Defence").label};
}

// Asks for picture 1, 2, 3 and so on until an empty one comes back. With three pictures it asks
// four times and returns three, and picture n stands at index n - 1. A gap in the numbering ends
// the list early, and with no picture 1 the list is empty.
std::vector<Sprite> KeeperPictures() {
  std::vector<Sprite> pictures;
  while (auto next = CardImageHelper::GetKeeperSprite(static_cast<int>(pictures.size()) + 1)) {
    pictures.push_back(std::move(next));
  }
  return pictures;
}

// The rays are a child of the emblem, so the two grow and land as one when the clip scales it.
Object& AddLevelEmblem(LevelUpAnimation& logic, Object& overlay) {
  Object& emblem = AddBox(overlay, "Emblem", At(0, 150, 190, 190));
  AddRays(emblem, "Rays", Sized(620, 620), kGold.WithAlpha(0.55f));
  logic.levelPlayer = AddEmblem(emblem, "Level", Stretch(), "Icons/Level").label;
  return emblem;
}

// Does two things: it adds the parts to the overlay and returns the clip that moves them. It must
// therefore run only once for an overlay, or the parts would be there twice.
Clip LevelUpEntry(LevelUpAnimation& logic, Object& overlay) {
  Object& emblem = AddLevelEmblem(logic, overlay);
  // AddRibbon returns the label, so its parent is taken to scale the ribbon together with its
  // words.
  Object& title = *AddRibbon(overlay, "Ribbon", At(0, 290, 560, 84), Tone::Gold,
                             {"home", "level_up", "Level up!"})
                       .GetObject()
                       .Parent();
  AddText(overlay, "Caption", At(0, 28, 700, 34), kNumber,
          {"home", "keeper_stronger", "Your keeper is tougher"});
  const KeeperTile before = AddKeeperTile(overlay, "Before", -160, Surface::Panel);
  AddIcon(overlay, "Arrow", At(6, -108, 72, 72), "Icons/Becomes");
  const KeeperTile after = AddKeeperTile(overlay, "After", 160, Surface::Gold);
  logic.portero = before.face;
  logic.portero2 = after.face;
  logic.currentLevelKeeper = before.health;
  logic.nextLevelKeeper = after.health;
  after.health.color = kBoosted;
  Object& button = AddButton(overlay, "Continue", At(0, -284, 300, 76), Tone::Green,
                             {"home", "continue", "Continue"})
                       .OnClick(logic, &LevelUpAnimation::continueAnim)
                       .object;
  logic.MyButton = button.Get<Button>();

  // The emblem is invisible until it appears at three times its size at 0.21 s, then shrinks to 1
  // by 0.5 s as if it dropped on the screen; FallSound at 0.45 s belongs to that landing. The old
  // tile follows at 0.7 s and the new one at 1.1 s, which stays at 1.08 to look the stronger. The
  // button is inactive until 1.5 s, so it cannot cut the show short. Its scale is set to 1 at the
  // start, whatever an earlier bounce left. Moving a key means moving its sound too.
  return Clip(1.9f)
      .Opacity(overlay, {{0, 0}, {0.2f, 1}})
      .Scale(title, {{0.1f, 0}, {0.4f, 1, Ease::OutBack}})
      .Scale(emblem, {{0.2f, 0}, {0.21f, 3, Ease::Step}, {0.5f, 1, Ease::In}})
      .Scale(before.object, {{0.7f, 0}, {0.95f, 1, Ease::OutBack}})
      .Scale(after.object, {{1.1f, 0}, {1.4f, 1.08f, Ease::OutBack}})
      .Active(button, {{0, false}, {1.5f, true}})
      .Call(0, Bind(logic, &LevelUpAnimation::startAnimBg))
      .Call(0, Bind(button, &Object::SetScale, 1.0f))
      .Call(0.45f, Bind(logic, &LevelUpAnimation::FallSound))
      .Call(0.55f, Bind(logic, &LevelUpAnimation::YeahSound))
      .Call(0.75f, Bind(logic, &LevelUpAnimation::BoingSound))
      .Call(1.2f, Bind(logic, &LevelUpAnimation::CompleteSound))
      .Call(1.5f, Bind(logic, &LevelUpAnimation::AnimButton));
}

}  // namespace

// Among the pop-ups, so that the season's box opens over them.
void AddSeasonRewards(const HomeShell& shell) {
  // Both overlays share this canvas, and each manager hides only its own pop-up, so the canvas
  // itself is never hidden here.
  Object& layer = AddCanvas(shell.popUps, "Rewards", order::kCelebration - 1);
  AddSeasonEnd(layer);
  AddGift(layer);
}

// The overlay starts hidden and carries the logic, the swipe lock and the animator itself, so they
// come and go with it. The backdrop, pattern and confetti are added before LevelUpEntry adds the
// emblem and tiles that belong in front of them.
LevelUpAnimation& AddUserLevelUp(const HomeShell& shell) {
  Object& overlay = Hidden(AddCanvas(shell.celebrations, "UserLevelUp", order::kFlight + 1));
  auto& logic = overlay.Add<LevelUpAnimation>();
  overlay.Add<SwipeLock>();
  logic.porteros = KeeperPictures();
  AddBackdrop(overlay);
  logic.BgImage = AddImage(overlay, "Pattern", Stretch(), "Home/StarPattern");
  logic.BgImage->fit = Fit::Tile;
  AddConfetti(overlay);

  auto& animator = overlay.Add<Animator>();
  // Entry has no Then, so the overlay stays up after its 1.9 s until the trigger comes.
  animator.AddState("Entry", LevelUpEntry(logic, overlay)).OnTrigger("ExitAnimation", "Exit");
  // The overlay stays opaque for the first 0.25 s and fades over the other 0.35 s. stopAnimBg
  // comes at the very end, so the pattern keeps moving while it can be seen. Entry begins at
  // opacity 0, where this state ends, so the next showing starts without a flash.
  animator.AddState("Exit",
                    Clip(kLevelUpExitSeconds)
                        .Opacity(overlay, {{0.25f, 1}, {kLevelUpExitSeconds, 0}})
                        .Call(kLevelUpExitSeconds, Bind(logic, &LevelUpAnimation::stopAnimBg)));
  return logic;
}

}  // namespace kv
