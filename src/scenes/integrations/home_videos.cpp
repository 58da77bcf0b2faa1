/*
 * Builds the two ends of watching a video for a reward: the offers on the home screen and the
 * pop-up that hands the reward over. Each part creates its controller, gives it the pictures,
 * labels and objects it will change, and binds the buttons to its methods. The amounts are left
 * for the controllers to fill in. Both controllers sit on objects that stay active while the parts
 * they show and hide are switched off.
 */
#include "scenes/integrations/home_videos.h"

#include "integrations/ads/home_ads_controller.h"
#include "integrations/ads/rewarded_video_pop_up_controller.h"
#include "platform/ui/modal.h"
#include "scenes/kit/kit.h"

namespace kv {
namespace {

using namespace kit;

constexpr Vec2 kOfferSize{196, 72};

// A television, what it offers, and how much of it.
ButtonParts AddOffer(Object& row, std::string name, const Words& caption, std::string_view icon) {
  ButtonParts offer =
      AddBlankButton(row, std::move(name), Sized(kOfferSize.x, kOfferSize.y), Tone::Green);
  Object& television =
      AddIcon(offer.content, "Television", Left(2, 5, 54, 54), "Ads/Television").GetObject();
  Animate(television, Bob(television, 2));
  AddText(offer.content, "Caption", TopRight(8, 6, 122, 22), kLabel.Sized(17), caption);
  // The button's label becomes the reward's text, so the callers get the amount through
  // offer.label, while the caption stays fixed.
  offer.label =
      AddIconText(offer.content, "Reward", BottomRight(8, 4, 122, 28), icon, kHeading).label;
  return offer;
}

void AddReward(Object& body, RewardedVideoPopUpController& logic) {
  Object& well = AddWell(body, "Reward", AlongTop(0, 250));
  Object& light = AddBox(well, "Light", Stretch(4));
  // The rays are 620 across in a well 250 high, so they are cut off at this box. The picture and
  // the amount are added to the well itself and are not clipped.
  light.Add<Clipper>();
  AddRays(light, "Rays", At(0, 30, 620, 620), kGold.WithAlpha(0.5f));
  AddGlow(light, "Glow", At(0, 30, 320, 320), kGold.WithAlpha(0.6f));
  Image& picture = AddIcon(well, "Resource", At(0, 34, 210, 170));
  Animate(picture, Bob(picture.GetObject()));
  logic.resourceImage = picture;
  logic.amountText = AddText(well, "Amount", Bottom(0, 10, 300, 64), kScore.Tinted(kGold));
  logic.coinsResourceImage = RequirePicture("Coins/item_coins_1");
  logic.cashResourceImage = RequirePicture("Cash/item_cash_1");
}

}  // namespace

void AddHomeAdButtons(Object& panel) {
  // The row is wide enough for two offers, 2 * 196 = 392 and one gap, and is aligned to the right,
  // so a lone offer stays at the screen's edge.
  const Place underGoalBox = TopRight(kMargin, 206, 2 * kOfferSize.x + kGap, kOfferSize.y);
  Object& row = AddRow(panel, "HomeAds", underGoalBox, kGap, anchor::kRight);
  auto& ads = row.Add<HomeAdsController>();

  const auto coins = AddOffer(row, "FreeCoins", {"ads", "free_coins", "FREE COINS"}, "Icons/Coin")
                         .OnClick(ads, &HomeAdsController::ViewCoinsVideo);
  ads.freeCoinsHolder = coins.object;
  ads.coinsText = coins.label;

  const auto cash = AddOffer(row, "FreeCash", {"ads", "free_cash", "FREE CASH"}, "Icons/Cash")
                        .OnClick(ads, &HomeAdsController::ViewCashVideo);
  ads.freeCashHolder = cash.object;
  ads.cashText = cash.label;

  // It starts hidden, since no offer wall is connected.
  const auto wall = AddOffer(row, "OfferWall", {"ads", "offers", "OFFERS"}, "Icons/Gift")
                        .OnClick(ads, &HomeAdsController::OpenOfferWall);
  ads.offerWallHolder = Hidden(wall.object);
  ads.oferwallMultiplierText = wall.label;
}

void AddRewardedVideoPopUp(Object& layer) {
  using PopUp = RewardedVideoPopUpController;
  Object& root = AddBox(layer, "RewardedVideo");
  auto& logic = root.Add<PopUp>();
  // There is no close button, so the ways out wired here are Claim and ClaimAndViewNext. The Modal
  // is given Claim too.
  const PopupParts popup =
      AddPopup(root, "PopUp", {640, 408}, {"ads", "reward_title", "Thanks for watching!"},
               {.tone = Tone::Green, .closeButton = false});
  logic.bgDark = Hidden(popup.object);
  logic.holder = popup.frame;
  popup.object.Add<Modal>(Bind(logic, &PopUp::Claim));
  AddReward(popup.body, logic);

  Object& buttons = AddRow(popup.body, "Buttons", AlongBottom(0, 68));
  AddButton(buttons, "Claim", Sized(210, 68), Tone::Green, {"ads", "claim", "CLAIM"})
      .OnClick(logic, &PopUp::Claim);
  // The logic keeps this button's object, so it can hide the offer of another video and leave
  // Claim in place.
  logic.claimAndViewHolder = AddButton(buttons, "WatchNext", Sized(350, 68), Tone::Gold,
                                       {"ads", "claim_and_watch", "WATCH ANOTHER"}, "Icons/Video")
                                 .OnClick(logic, &PopUp::ClaimAndViewNext)
                                 .object;
}

}  // namespace kv
