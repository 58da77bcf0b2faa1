// The four panels of the opening. A reward flies out face down, turns over, is counted and leaves.
#include "economy/opening/balance_reward_panels.h"
#include "economy/opening/box_open_animation.h"
#include "economy/opening/card_reward_panels.h"
#include "economy/opening/sound_hooks.h"
#include "scenes/economy/economy_parts.h"
#include "scenes/kit/card_face.h"

namespace kv {
namespace {

using namespace kit;

// Builds the four panels that show the rewards of an opened box, two for cards and two for
// balances, and hands their parts to the logic that fills them. AddRewardPanels first creates the
// four logics on hidden boxes and then furnishes each one; all of them share a single flight.
// AddPanelParts makes what the panels have in common and AddStates gives each an animator, in
// which the triggers "out" and "finish_progress" choose the way from Count to Leave. Every way
// ends in Leave, whose last act is to call RewardDidFinish.
constexpr float kCardWidth = 280;
// Scales both sides of the standard card by the same factor, so the room is 280 wide and keeps the
// card's proportions.
constexpr Vec2 kCardRoom = kCardSize * (kCardWidth / kCardSize.x);
constexpr Vec2 kInfoSize{420, 300};
constexpr float kInfoOffset = 420;
constexpr float kTurnOver = 0.28f;  // When the card is seen edge on.
// Enter's closing keys sit at this time, but its latest fixed key is at 0.42 s. A shorter flight
// would end before the front has opened fully.
constexpr float kEnterSeconds = 0.5f;
constexpr float kAdmireSeconds = 1.2f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kLeaveSeconds = 0.2f;
// A card's rarity show comes 0.8 s after it appears, so a card hurried off in its flight lingers.
constexpr float kGlimpseSeconds = 0.4f;
constexpr float kSecondsBetweenTicks = 0.125f;

struct Flight {
  Vec2 from;
  Vec2 to;
};

// Holds references only, so it owns nothing and is good for just as long as the objects are.
struct Panel {
  Object& object;
  Object& card;
  Object& back;
  Object& front;
  Object& ring;
  Object& info;
};

// The turn is faked with two flat pictures: the back narrows to nothing between 0.14 and 0.28 s,
// and the front widens from nothing between 0.28 and 0.42 s. Both use kTurnOver, so they are never
// wide at the same time. The card flies in an arc, passing 110 above its goal, and ends at scale 1
// and rotation 0, the pose from which the later states start.
Clip Enter(const Panel& panel, const Flight& flight) {
  // The resting place is read from the object, so the info panel must be in place before this clip
  // is built. It slides in from 120 to the right of there.
  const float infoX = panel.info.anchoredPosition.x;
  return Clip(kEnterSeconds)
      .Opacity(panel.object, {{0, 1}})
      .X(panel.card, {{0, flight.from.x}, {0.4f, flight.to.x}})
      .Y(panel.card,
         {{0, flight.from.y}, {0.25f, flight.to.y + 110, Ease::Out}, {kEnterSeconds, flight.to.y}})
      .Rotate(panel.card, {{0, 24}, {0.35f, -5}, {kEnterSeconds, 0}})
      .Scale(panel.card, {{0, 0.2f}, {0.36f, 1.14f, Ease::Out}, {kEnterSeconds, 1}})
      .ScaleX(panel.back, {{0.14f, 1}, {kTurnOver, 0, Ease::In}})
      .ScaleX(panel.front, {{kTurnOver, 0}, {0.42f, 1, Ease::Out}})
      .Scale(panel.ring, {{kTurnOver, 0}, {kEnterSeconds, 1, Ease::Out}})
      .Opacity(panel.ring, {{kTurnOver, 1}, {kEnterSeconds, 0, Ease::In}})
      .X(panel.info, {{0.25f, infoX + 120}, {kEnterSeconds, infoX, Ease::OutBack}})
      .Opacity(panel.info, {{0.25f, 0}, {0.42f, 1}});
}

// A tap cuts the count or the pause short, but never the flight: every reward is seen, and every
// card long enough for its rarity to show. A card of no copies has no count, so it settles before
// its pause can be cut.
void AddStates(const Panel& panel, const Flight& flight, RewardPanel& logic, bool isCard) {
  auto& animator = panel.object.Add<Animator>();
  animator.AddState("Enter", Enter(panel, flight)).AddHook<CardPopupSound>().Then("Count");
  // Count has no clip and no Then, so it lasts until one of its two triggers comes. A card takes a
  // detour on both ways out; a balance goes straight to Leave or Admire.
  animator.AddState("Count")
      .AddHook<BarProgressSound>(kSecondsBetweenTicks)
      .OnTrigger("out", isCard ? "Glimpse" : "Leave")
      .OnTrigger("finish_progress", isCard ? "Settle" : "Admire");
  animator.AddState("Settle", Clip(kSettleSeconds)).Then("Admire");
  // With a tap at the very start of the count, the card has been seen for 0.5 s of flight and 0.4
  // s here, 0.9 s in all, which is past the 0.8 s its rarity show needs.
  animator
      .AddState("Glimpse",
                Clip(kGlimpseSeconds).Scale(panel.card, {{0, 1}, {0.15f, 1.06f}, {0.35f, 1}}))
      .Then("Leave");
  animator
      .AddState("Admire",
                Clip(kAdmireSeconds).Scale(panel.card, {{0, 1}, {0.1f, 1.06f}, {0.3f, 1}}))
      .OnTrigger("out", "Leave")
      .Then("Leave");
  // The rise starts from flight.to.y, where Enter left the card, so the card does not jump. The
  // call comes at the end of the fade, when nothing of the panel can be seen any more.
  animator.AddState(
      "Leave", FadeOut(panel.object, kLeaveSeconds)
                   .Y(panel.card, {{0, flight.to.y}, {kLeaveSeconds, flight.to.y + 140, Ease::In}})
                   .Call(kLeaveSeconds, Bind(logic, &RewardPanel::RewardDidFinish)));
}

// The parts must exist before AddStates runs, since the clips refer to them and Enter reads the
// info panel's position. The ring, back and front are children of the card and so fly, turn and
// scale with it.
Panel AddPanelParts(Object& object, RewardPanel& logic, const Flight& flight, bool isCard) {
  Object& card = AddBox(object, "Card", Sized(kCardRoom.x, kCardRoom.y));
  AddGlow(card, "Glow", Sized(560, 640), kSky.WithAlpha(0.35f));
  Object& ring =
      AddImage(card, "Ring", Sized(760, 760), "Kit/Ring", kSky.WithAlpha(0.45f)).GetObject();
  Object& back = AddImage(card, "Back", Stretch(), "Boxes/card_back").GetObject();
  Object& front = AddBox(card, "Front");
  Object& info = AddPanel(object, "Info",
                          At(flight.to.x + kInfoOffset, flight.to.y, kInfoSize.x, kInfoSize.y));
  logic.cardGroup = card.Add<Group>();
  logic.infoGroup = info.Add<Group>();
  logic.amountText = AddText(info, "Amount", AlongTop(96, 90, kPadding), kHero.Tinted(kGold));
  const Panel panel{object, card, back, front, ring, info};
  AddStates(panel, flight, logic, isCard);
  return panel;
}

// Without words the ribbon starts blank, as on the cards, where the logic gets the label as
// nameTitle.
Label& AddTitle(const Panel& panel, Tone tone, const Words& words = {}) {
  return AddRibbon(panel.info, "Title", On(anchor::kTop, 0, -6, kInfoSize.x + 20, 76), tone, words);
}

void AddCardPanel(CardRewardPanel& logic, const Flight& flight, Tone tone) {
  const Panel panel = AddPanelParts(logic.GetObject(), logic, flight, true);
  logic.view = AddCardFace(panel.front, CardLayout::Full, kCardWidth);
  logic.nameTitle = AddTitle(panel, tone);
  logic.rarity =
      AddText(panel.info, "Rarity", AlongTop(54, 36, kPadding), kNumber.Upper().Spaced());
  logic.levelText = AddText(panel.info, "Level", AlongBottom(76, 30, kPadding), kHeading);

  const BarParts bar = AddBar(panel.info, "Copies", AlongBottom(28, 42, 32), Tone::Blue);
  logic.levelBar = bar.fill;
  logic.levelBarText = bar.label;
}

void AddPlayerPanel(CardPlayerRewardAnimation& logic, const Flight& flight) {
  AddCardPanel(logic, flight, Tone::Blue);
}

void AddMagicPanel(CardMagicRewardAnimation& logic, const Flight& flight) {
  AddCardPanel(logic, flight, Tone::Violet);
}

// rarityLook is a std::string because it is joined to a literal with +. The string views must
// point to text that outlives the call, as literals do.
struct Currency {
  Words name;
  Tone tone;
  std::string_view icon;
  std::string_view picture;
  std::string rarityLook;
};

// The front imitates a card: a rarityLook of "3" picks Cards/bg_3 and Cards/border_3, with the
// currency's picture on top.
void AddBalancePanel(RewardPanel& logic, const Flight& flight, const Currency& currency) {
  const Panel panel = AddPanelParts(logic.GetObject(), logic, flight, false);
  AddImage(panel.front, "Background", Stretch(), "Cards/bg_" + currency.rarityLook);
  AddImage(panel.front, "Border", Stretch(), "Cards/border_" + currency.rarityLook);
  AddShowpiece(panel.front, Sized(270, 216), kWhite).sprite = RequirePicture(currency.picture);
  AddTwinkles(panel.front, Sized(kCardRoom.x, kCardRoom.y), kWhite, 10);

  AddTitle(panel, currency.tone, currency.name);
  // AddPanelParts has created this label, so it has to run first. The move up makes room for the
  // caption and the balance.
  logic.amountText->GetObject().anchoredPosition.y += 30;
  AddText(panel.info, "Caption", AlongBottom(90, 28, kPadding), kLabel.Upper().Tinted(kMist),
          {"box_open", "you_have", "You have"});
  // On a card this field is the text of the copies bar; here it is the player's balance.
  logic.levelBarText =
      AddCounter(panel.info, "Balance", Bottom(6, 30, 270, 52), currency.icon).label;
}

template <typename Logic>
Logic& AddLogic(Object& stage, std::string name) {
  return Hidden(AddBox(stage, std::move(name))).Add<Logic>();
}

}  // namespace

void AddRewardPanels(Object& stage, BoxOpenAnimation& opening, Vec2 from, Vec2 to) {
  const Flight flight{from, to};
  opening.playerAnim = AddLogic<CardPlayerRewardAnimation>(stage, "PlayerReward");
  opening.magicAnim = AddLogic<CardMagicRewardAnimation>(stage, "MagicReward");
  opening.cashAnim = AddLogic<CashRewardAnimation>(stage, "CashReward");
  opening.coinsAnim = AddLogic<CoinsRewardAnimation>(stage, "CoinsReward");
  // The handles set above are followed here, so the logics must be created first.
  AddPlayerPanel(*opening.playerAnim, flight);
  AddMagicPanel(*opening.magicAnim, flight);
  AddBalancePanel(*opening.cashAnim, flight,
                  {{"boxes", "cash", "Cash"}, Tone::Green, "Icons/Cash", "Cash/item_cash_2", "3"});
  AddBalancePanel(
      *opening.coinsAnim, flight,
      {{"box_open", "coins", "Coins"}, Tone::Gold, "Icons/Coin", "Coins/item_coins_2", "4"});
}

}  // namespace kv
