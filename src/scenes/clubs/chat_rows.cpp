// The templates of the chat's rows. The user's own stand on the right, the others' on the left.
#include "clubs/rows/action_rows.h"
#include "clubs/screen/chat_manager.h"
#include "collection/lineup/lineup_card.h"
#include "scenes/clubs/club_screen.h"
#include "scenes/collection/card_widget.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

enum class Side { Own, Other };

constexpr float kBubbleWidth = 620;
constexpr float kAvatarSize = 58;
// The avatar's width and a gap of 18, so 76 in all. The rows keep this free on both sides of the
// bubble.
constexpr float kAvatarRoom = kAvatarSize + 18;
constexpr float kHeadingHeight = 36;
constexpr float kInset = 16;

// What varies between the bubbles' frames: the background picture and the fonts of the sender's
// name and the message's age.
struct Look {
  std::string_view picture;
  Font name;
  Font age;
};

// Dark lettering for the text bubbles; the other rows take the fonts of `CardLook`.
constexpr Font kInkName = kLabel.Sized(18).Plain().Left().Tinted(kPanelBlue);
constexpr Font kInkAge = kCaption.Sized(15).Right().Tinted(kSlate);

Look CardLook(std::string_view picture = "Kit/Row") {
  return {picture, kLabel.Sized(18).Left(), kLabel.Sized(15).Right().Tinted(kSky)};
}

// Makes `root` as tall as its bubble, which is its first child and carries the row's logic.
template <typename Row>
Row& AddBubble(Object& root, Side side, float bodyHeight, const Look& look) {
  const bool own = side == Side::Own;
  // The layout moves the bubble to its side through `gravity` and takes its height from it, while
  // the padding leaves room for the avatar.
  auto& line = root.Add<ColumnLayout>();
  line.fitHeight = true;
  line.gravity = own ? anchor::kRight : anchor::kLeft;
  line.padding = {kAvatarRoom, 0, kAvatarRoom, 0};
  Animate(root, FadeIn(root));

  // A card row's body of 124 gives a bubble of 160. A text row passes 0 and lets its own layout
  // set the height.
  Object& bubble = AddBox(root, "Bubble", Sized(kBubbleWidth, kHeadingHeight + bodyHeight));
  Object& trim = AddImage(bubble, "Trim", Stretch(), look.picture).GetObject();
  // The text row adds a `ColumnLayout` to the bubble, which would otherwise place the trim as one
  // of its lines. Left out of it, the trim stretches behind the whole bubble, however tall that
  // grows.
  trim.Add<IgnoreLayout>();
  auto& logic = bubble.Add<Row>();
  // Both functions measure inward from their own edge, so one negative offset puts the avatar
  // outside the bubble on either side. It spans 76 to 18 beyond the edge.
  const auto beside = own ? TopRight : TopLeft;
  logic.profileImage = AddAvatar(trim, "Avatar", beside(-kAvatarRoom, 0, kAvatarSize, kAvatarSize));
  logic.userName = AddText(trim, "Sender", TopLeft(kInset, 10, 400, 24), look.name);
  logic.time = AddText(trim, "Age", TopRight(kInset, 10, 170, 24), look.age);
  return logic;
}

// The area under the heading, 588 wide: the bubble's 620 less an inset of 16 on each side. The
// positions in the rows below count on that width.
Object& AddBody(const Component& row) {
  return AddBox(row, "Body", Stretch(kInset, kHeadingHeight, kInset, kGap));
}

void BuildTextRow(Object& root, Side side) {
  const bool own = side == Side::Own;
  auto& logic = AddBubble<ChatTextScript>(
      root, side, 0, {own ? "Clubs/BubbleOwn" : "Clubs/Bubble", kInkName, kInkAge});
  const auto beside = own ? TopRight : TopLeft;
  // Hung on the trim, found by the name that `AddBubble` gave it, so the layout added below
  // ignores the tail as well. Of its width of 18, 14 stand outside the bubble and 4 overlap it.
  AddImage(*logic.GetObject().FindChild("Trim"), "Tail", beside(-14, 18, 18, 22),
           own ? "Clubs/TailOwn" : "Clubs/Tail");
  auto& lines = logic.GetObject().Add<ColumnLayout>();
  lines.fitHeight = true;
  // The heading belongs to the trim, which the layout does not see, so the top padding has to keep
  // the text clear of it.
  lines.padding = {kInset, kHeadingHeight + 2, kInset, kInset};
  logic.content = AddText(logic, "Content", Sized(kBubbleWidth - 2 * kInset, 24),
                          kBody.Left().Top().Tinted(kInk));
  // The text grows with its lines, and the bubble, through its own `fitHeight`, grows with the
  // text.
  logic.content->fitHeight = true;
}

void BuildCardRow(Object& root, Side side) {
  auto& logic = AddBubble<ChatCardScript>(root, side, 124, CardLook());
  Object& body = AddBody(logic);
  Object& card = AddBox(body, "Card", Left(8, -1, 74, 104));
  logic.card = AddCardWidget(card, "Widget", {.width = 74, .showsLevel = false});
  MakeButton(card).AddClick(logic, &ChatCardScript::ShowInfo);

  AddText(body, "Title", TopLeft(108, 2, 300, 28), kHeading.Left().Tinted(kGold),
          side == Side::Own ? Words{"club", "you_request", "You asked for cards"}
                            : Words{"club", "requests", "Needs this card"});
  // The user's own row shows no button, so the bar can run to the body's edge: 108 + 480 = 588. In
  // the others' rows it ends at 408, and the button starts at 588 - 164 = 424.
  const float barWidth = side == Side::Own ? 480 : 300;
  const BarParts bar = AddBar(body, "Progress", TopLeft(108, 38, barWidth, 32), Tone::Green);
  logic.levelBarImage = bar.fill;
  logic.levelBarValue = bar.label;

  Object& have = AddRow(body, "Have", TopLeft(110, 78, 300, 26), 6, anchor::kLeft);
  const auto addWord = [&](std::string name, const Font& font, const Words& words) -> Label& {
    Label& label = AddText(have, std::move(name), Sized(0, 26), font, words);
    // Each word is as wide as its text, so the row closes up around the numbers, as in "You have 3
    // / 10", whatever their digits.
    label.fitWidth = true;
    return label;
  };
  addWord("Caption", kCaption.Sized(18), {"club", "you_have", "You have"});
  logic.haveCards = addWord("Copies", kLabel, {});
  addWord("Of", kLabel, "/");
  logic.maxHaveCards = addWord("Needed", kLabel, {});

  const ButtonParts donate =
      AddButton(body, "Donate", Right(0, 4, 164, 60), Tone::Green, {"club", "donate", "Donate"})
          .OnClick(logic, &ChatCardScript::DonateCard);
  // The button is made on both sides and only switched off in the user's own row, so
  // `donateButton` is set in either case.
  donate.object.SetActive(side == Side::Other);
  logic.donateButton = donate.button;
}

void BuildJoinRequestRow(Object& root) {
  // Built for the left side only, so this row has a single template and not a pair.
  auto& logic = AddBubble<ChatJoinRequestScript>(root, Side::Other, 68, CardLook());
  Object& body = AddBody(logic);
  AddIconText(body, "Title", Left(0, 0, 290, 36), "Icons/Mail", kHeading.Left().Tinted(kGold),
              {"club", "wants_to_join", "Wants to join"});
  // Stands 148 from the right: the other button's 140 and a gap of 8.
  AddButton(body, "Reject", Right(148, 0, 140, 52), Tone::Red, {"club", "reject", "Decline"})
      .OnClick(logic, &ChatJoinRequestScript::RejectRequest);
  AddButton(body, "Admit", Right(0, 0, 140, 52), Tone::Green, {"club", "accept", "Accept"})
      .OnClick(logic, &ChatJoinRequestScript::AcceptRequest);
}

void BuildReplayRow(Object& root, Side side) {
  auto& logic = AddBubble<ChatReplayScript>(root, side, 116, CardLook());
  Object& body = AddBody(logic);
  logic.divisionImage = AddImage(body, "Stadium", Left(0, 0, 168, 104));
  // Lies on the stadium picture, as its child, and starts without words, like the names and the
  // views below.
  logic.divisionText =
      AddText(*logic.divisionImage, "Name", AlongBottom(6, 22, 8), kLabel.Sized(16));

  // Adds one team's two lines and stores their labels through the references, so one call fills
  // both of a team's handles in the logic.
  const auto addTeam = [&](const char* name, float top, Color color, Handle<Label>& user,
                           Handle<Label>& club) {
    Object& team = AddBox(body, name, TopLeft(186, top, 250, 42));
    AddImage(team, "Colour", Left(0, 0, 6, 38), "Kit/ScrollThumb", color);
    user = AddText(team, "User", Stretch(16, 0, 0, 18), kLabel.Left());
    club = AddText(team, "Club", Stretch(16, 24, 0, 0), kCaption.Left());
  };
  // Each team is 42 high, so the first ends at 48 and the second starts 10 below it.
  addTeam("Local", 6, kSky, logic.localName, logic.localClub);
  addTeam("Visitor", 58, kAwaySide, logic.visitorName, logic.visitorClub);

  AddButton(body, "Watch", TopRight(0, 8, 146, 56), Tone::Blue, {"club", "watch", "Watch"},
            "Icons/Play")
      .OnClick(logic, &ChatReplayScript::ViewReplay);
  logic.viewsText =
      AddIconText(body, "Views", BottomRight(0, 8, 146, 24), "Icons/Eye", kCaption).label;
}

void BuildMatchRow(Object& root, Side side) {
  auto& logic = AddBubble<ChatMatchScript>(root, side, 76, CardLook("Clubs/PitchRow"));
  Object& body = AddBody(logic);
  Image& ball = AddIcon(body, "Ball", Left(2, -2, 50, 50), "Icons/Ball");
  // Turns only the ball's own object, so the title and the clock beside it stay still.
  Animate(ball, Spin(ball.GetObject(), 4));
  AddText(body, "Title", Left(64, 0, 240, 36), kNumber.Left().Upper(),
          {"club", "friendly_match", "Friendly match"});
  // The clock ends 176 from the right, which leaves 12 between it and the button of 164.
  logic.timerBig = AddText(AddWell(body, "Clock", Right(176, 0, 100, 46)), "Timer", Stretch(6),
                           kNumber.Tinted(kGold));
  const Place button = Right(0, 0, 164, 60);
  // Only the button for this side is made, unlike the card row's, which exists on both. The two
  // share one place: the sender can cancel the match, the others can play it.
  if (side == Side::Own) {
    AddButton(body, "CancelMatch", button, Tone::Red, {"overlays", "cancel", "CANCEL"})
        .OnClick(logic, &ChatMatchScript::CancelMatch);
  } else {
    AddButton(body, "PlayMatch", button, Tone::Gold, {"club", "play", "Play"})
        .OnClick(logic, &ChatMatchScript::PlayMatch);
  }
}

template <typename Row>
void BuildNotice(Object& root, Color color, std::string_view icon) {
  // A notice has no bubble, avatar, sender or age, so its root gets a fixed size here and not from
  // a layout. The band is 760 wide and reaches past the root's 620.
  root.SetSize({kBubbleWidth, 30});
  AddImage(root, "Band", Sized(760, 30), "Clubs/NoticeBand", color);
  const IconText notice =
      AddIconText(root, "Notice", Sized(kBubbleWidth, 24), icon, kLabel.Sized(17).Tinted(color));
  // The row's logic sits on the notice itself and is given nothing but the label for its message.
  notice.object.Add<Row>().messageLabel = notice.label;
}

void SetPair(Template& own, Template& other, const std::string& name,
             void (*build)(Object&, Side)) {
  // Each template captures the plain function pointer by value, so it does not depend on this
  // call's arguments. "ChatText" gives "ChatTextOwn" and "ChatTextRival", which differ only in the
  // `Side` they pass on.
  own = {name + "Own", [build](Object& root) { build(root, Side::Own); }};
  other = {name + "Rival", [build](Object& root) { build(root, Side::Other); }};
}

}  // namespace

// Gives the screen a template for every kind of row and builds none of them. Messages that look
// different for their sender come in pairs; the join request and the two notices have one look for
// everybody.
void SetChatRowTemplates(ChatManager& screen) {
  SetPair(screen.chatTextOwnPrefab, screen.chatTextRivalPrefab, "ChatText", BuildTextRow);
  SetPair(screen.chatCardOwnPrefab, screen.chatCardRivalPrefab, "ChatCard", BuildCardRow);
  SetPair(screen.chatReplayOwnPrefab, screen.chatReplayRivalPrefab, "ChatReplay", BuildReplayRow);
  SetPair(screen.chatMatchOwnPrefab, screen.chatMatchRivalPrefab, "ChatMatch", BuildMatchRow);
  screen.chatJoinRequestPrefab = {"ChatJoinRequest", BuildJoinRequestRow};
  screen.chatJoinMessagePrefab = {"ChatJoin", [](Object& root) {
                                    // The lambda fixes the color and the icon, as a template's
                                    // builder is given only the root.
                                    BuildNotice<ChatJoinScript>(root, kBoosted, "Icons/Friends");
                                  }};
  screen.chatLeaveMessagePrefab = {
      "ChatLeave", [](Object& root) { BuildNotice<ChatLeaveScript>(root, kMist, "Icons/Exit"); }};
}

}  // namespace kv
