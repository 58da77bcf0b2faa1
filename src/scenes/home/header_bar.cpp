// The bar along the top of the home screen, and the activity spinner.
#include "core/social/facebook_facade.h"
#include "home/header/footer_spinner.h"
#include "home/header/header_menu.h"
#include "home/keepers/keeper_summary.h"
#include "home/news/news_button_manager.h"
#include "home/sounds/pop_up_sound_on_finish.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSquare = 54;
// Quick replies come and go without a flicker.
constexpr float kSpinnerDelay = 0.4f;

// The name and the division start empty and are left to HeaderMenu. The whole block is kept as
// userInfoHolder, so it can be hidden in one go.
void AddUserBlock(HeaderMenu& header, Object& bar) {
  Object& block = AddBox(bar, "User", Left(kMargin, 0, 250, kHeaderHeight));
  header.userInfoHolder = block;
  header.userPhoto = AddAvatar(block, "Avatar", Left(0, -5, 72, 72));
  // Without a picture from Facebook the avatar keeps the one that AddAvatar gave it.
  if (FacebookFacade::userPicture) header.userPhoto->sprite = FacebookFacade::userPicture;
  header.userName = AddText(block, "Name", Left(84, 12, 166, 30), kHeading.Left());
  header.divisionText = AddText(block, "Division", Left(84, -14, 166, 22), kCaption.Left());
}

// The header shows progress by the width of the fill, not by its fill amount. Points and level sit
// in the group and not in the track, so the track's half scale does not shrink them.
void AddExperience(HeaderMenu& header, Object& bar) {
  Object& group = AddBox(bar, "Experience", Left(274, 2, 240, 56));
  // The logic measures the fill at twice the size at which it shows.
  const BarParts track = AddBar(group, "Bar", At(16, 0, HeaderMenu::MaxSize + 12, 56), Tone::Blue);
  track.object.SetScale(0.5f);
  // The fill is drawn whole, so that its width alone tells the progress.
  track.fill.fillAmount = 1;
  Object& fill = track.fill.GetObject();
  // Starts the fill at width 0 with its height kept. It is held at its left end, so a growing
  // width extends it to the right.
  Left(0, 0, 0, fill.Size().y).Pivot(anchor::kLeft).ApplyTo(fill);
  header.barraExp = fill;
  header.userExp = AddText(group, "Points", At(24, 0, 160, 26), kLabel.Sized(18));
  header.levelText = AddEmblem(group, "Level", Left(0, 0, 56, 56), "Icons/Level").label;
  MakeButton(group).AddClick(header, &HeaderMenu::ShowKeeperPopUp);
}

// The animator sits on the tip, which stays active, while only the bubble inside is switched on
// and off; an animator on the bubble would be switched off with it. The tip is returned because
// ShowPopUp has to be set on its animator.
Object& AddKeeperTip(Object& bar) {
  Object& tip = AddBox(bar, "KeeperTip", TopLeft(270, kHeaderHeight, 380, 128).Pivot({0.1f, 1}));
  Object& bubble = Hidden(AddPanel(tip, "Bubble", Stretch(), Surface::Paper));
  auto& summary = bubble.Add<KeeperSummary>();
  summary.face = AddIcon(bubble, "Face", Left(14, 4, 80, 108));
  summary.health = AddEmblem(bubble, "Health", Right(14, 2, 60, 60), "Icons/Defence").label;
  AddText(
      bubble, "Text", Stretch(104, 14, 82, 16), kBody.Sized(18).Left().Tinted(kInk),
      {"home", "keeper_tip", "Upgrade cards to level up. Each level makes your keeper tougher."});

  auto& animator = tip.Add<Animator>();
  animator.AddState("Hidden", Clip().Active(bubble, {{0, false}}))
      .OnBool("ShowPopUp", true, "Shown");
  animator.AddState("Shown", PopIn(tip).Active(bubble, {{0, true}}))
      .OnBool("ShowPopUp", false, "Hiding");
  // The bubble stays on while the tip shrinks, and the Hidden state then switches it off. This
  // state has no other way out, so if ShowPopUp turns true again within the 0.15 seconds, the tip
  // still passes through Hidden before it shows.
  animator.AddState("Hiding", Clip(0.15f).Scale(tip, {{0, 1}, {0.15f, 0, Ease::In}}))
      .AddHook<PopUpSoundOnFinish>()
      .Then("Hidden");
  return tip;
}

Label& AddBalance(HeaderMenu& header, Object& bar, const std::string& name, float right,
                  std::string_view icon) {
  const TagParts counter = AddCounter(bar, name, Right(right, 2, 176, 38), icon);
  // Keeps the number clear of the icon on the left and the plus button on the right. The button is
  // 42 wide and sticks out by 6, so it covers 36 of the 40 left free, and 94 of the 176 remain for
  // the digits.
  Stretch(42, 0, 40, 0).ApplyTo(counter.label.GetObject());
  AddIconButton(counter.object, "More", Right(-6, 0, 42, 44), Tone::Green, "Icons/Plus")
      .OnClick(header, &HeaderMenu::GoToBuyCash);
  return counter.label;
}

// The manager sits on the bar and not on the button, so it is unaffected when the button or the
// badge that it holds is hidden.
void AddNewsButton(Object& bar) {
  auto& news = bar.Add<NewsButtonManager>();
  const ButtonParts button =
      AddIconButton(bar, "NewsButton", Right(82, 2, kSquare, kSquare), Tone::Navy, "Icons/News")
          .OnClick(news, &NewsButtonManager::OpenNews);
  const TagParts badge = AddBadge(button.object);
  badge.object.SetScale(0.8f);
  news.buttonHolder = button.object;
  news.badgeHolder = badge.object;
  news.number = badge.label;
}

}  // namespace

// Returns with settingsPopUp and socialButton still unset; AddHomeScreen fills them once those
// pieces exist. AddFlights later reads the balances, the points label and the experience fill from
// here.
HeaderMenu& AddHeader(const HomeShell& shell) {
  auto& header = shell.header.Add<HeaderMenu>();
  Object& bar = AddImage(shell.header, "Bar", AlongTop(0, kHeaderHeight), "Kit/TopBar").GetObject();
  bar.Add<PointerTarget>();
  AddUserBlock(header, bar);
  // Starts at the same left margin as the user block, so the two would overlap if both were shown.
  // The logic holds each of them for that reason.
  header.homeBackButton = AddButton(bar, "HomeButton", Left(kMargin, 2, 190, kSquare), Tone::Blue,
                                    {"home", "back", "HOME"}, "Icons/Back")
                              .OnClick(shell.sections, &SectionManager::GoHome)
                              .object;
  AddExperience(header, bar);
  header.facebookButton =
      AddIconButton(bar, "LinkButton", Left(536, 2, kSquare, kSquare), Tone::Blue, "Icons/Friends")
          .OnClick(header, &HeaderMenu::FacebookConnect)
          .object;
  // Comes after the assignment, so that the header already has its button when it is told to hide
  // it.
  header.HideFacebookButton();
  header.coins = AddBalance(header, bar, "Coins", 372, "Icons/Coin");
  header.cash = AddBalance(header, bar, "Cash", 162, "Icons/Cash");
  AddNewsButton(bar);
  AddIconButton(bar, "SettingsButton", Right(kMargin, 2, kSquare, kSquare), Tone::Navy,
                "Icons/Gear")
      .OnClick(header, &HeaderMenu::showSettingsPopUp);
  header.KeeperPopUp = AddKeeperTip(bar);
  return header;
}

// Two hidden boxes, one inside the other, make the delay. The logic switches the outer one, whose
// clip turns on the inner one with the veil and the spinner. A wait of 0.3 seconds therefore shows
// nothing, and one of a second shows the spinner for the last 0.6.
void AddActivitySpinner(const HomeShell& shell) {
  Object& layer = AddCanvas(shell.canvas, "Activity", order::kFade - 1);
  Object& waiting = Hidden(AddBox(layer, "Waiting"));
  Object& shown = Hidden(AddBox(waiting, "Shown"));
  AddVeil(shown).color = kVeil.WithAlpha(0.5f);
  Animate(shown, FadeIn(shown));
  // The first key switches the inner box off again, so that a later wait also starts unseen.
  Animate(waiting, Clip(kSpinnerDelay).Active(shown, {{0, false}, {kSpinnerDelay, true}}));

  auto& logic = layer.Add<FooterSpinner>();
  // This must be the outer box: switching the inner one directly would skip the delay.
  logic.bg_dark = waiting;
  logic.spinner = AddSpinner(shown, "Spinner", Sized(84, 84));
}

}  // namespace kv
