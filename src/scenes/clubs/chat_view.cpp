// A member's view: the club and its buttons on the left, the chat on the right.
#include "clubs/screen/chat_manager.h"
#include "scenes/clubs/club_screen.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// The left column's width, used for its rows and for the chat's left inset, so that they change
// together.
constexpr float kSideWidth = 310;
// Shared by the writing line and by the bottom inset of the messages well, which leaves 10 more:
// 56 + 10 = 66.
constexpr float kInputHeight = 56;
constexpr int kLongestText = 200;  // The server's limit.

// The labels are references into the object tree, so a caller can keep them as handles but owns
// nothing through this struct.
struct TwoLineButton {
  ButtonParts parts;
  Label& title;
  Label& detail;
};

// With an icon on the left, and a small line under the title.
TwoLineButton AddTwoLineButton(Object& parent, std::string name, const Place& place, Tone tone,
                               std::string_view icon, const Words& title,
                               const Words& detail = {}) {
  ButtonParts parts = AddBlankButton(parent, std::move(name), place, tone);
  parts.icon = AddIcon(parts.content, "Icon", Left(12, 0, 50, 50), icon);
  return {
      parts,
      AddText(parts.content, "Title", Stretch(72, 7, 12, 28), kHeading.Sized(22).Left().Upper(),
              title),
      AddText(parts.content, "Detail", Stretch(72, 34, 12, 7), kLabel.Sized(16).Left(), detail)};
}

// Fills the upper column. Labels that get no words here, such as clubName and both lines of the
// event button, are handed to the screen to be written.
void AddClubHeader(ChatManager& screen, Object& side) {
  Object& header = AddWell(side, "ClubHeader", Sized(kSideWidth, 132));
  AddGlow(header, "Glow", Left(-10, 0, 140, 140), kSky.WithAlpha(0.3f));
  screen.clubCrest = AddIcon(header, "Crest", Left(12, 2, 96, 104));
  screen.clubName =
      AddText(header, "Name", Stretch(118, 10, 10, 62), kHeading.Sized(26).Left().Wrapped());
  screen.clubStars =
      AddIconText(header, "Stars", BottomLeft(116, 20, 120, 32), "Icons/Star", kNumber.Left())
          .label;
  screen.infoButton =
      AddIconButton(header, "ClubInfo", BottomRight(10, 10, 56, 52), Tone::Blue, "Icons/Info")
          .OnClick(screen, &ChatManager::OpenClubInfoButton)
          .object;
  screen.clanInfoHeaderHolder = header;

  const auto event =
      AddTwoLineButton(side, "ClubEvent", Sized(kSideWidth, 72), Tone::Violet, "Icons/Trophy", {});
  screen.eventButton = event.parts.OnClick(screen, &ChatManager::OpenClubEventButton).object;
  screen.eventButtonImage = event.parts.icon;
  screen.eventName = event.title;
  screen.eventTimer = event.detail;
  screen.boxButton = AddButton(side, "ClubBox", Sized(kSideWidth, 56), Tone::Teal,
                               {"club", "box_title", "Club box"}, "Icons/Gift")
                         .OnClick(screen, &ChatManager::OpenClubBoxButton)
                         .object;
}

// The cooldown and the cancel button each cover the button that they stand in for.
void AddActions(ChatManager& screen, Object& column) {
  // The holder and the two buttons in it take the same size, so that the later one covers the
  // earlier one completely when it is shown.
  const Place slot = Sized(kSideWidth, 72);
  Object& request = AddBox(column, "Request", slot);
  screen.askCardButton = AddTwoLineButton(request, "AskCards", slot, Tone::Gold, "Icons/Cards",
                                          {"club", "request_cards", "Request cards"},
                                          {"club", "request_hint", "Your mates can donate"})
                             .parts.OnClick(screen, &ChatManager::openAskCardsPopup)
                             .object;
  const auto cooldown = AddTwoLineButton(request, "Cooldown", slot, Tone::Grey, "Icons/Clock",
                                         {"club", "next_request", "Next request"});
  // It shows a wait and has no click handler, so it must not act like something to press.
  cooldown.parts.button.interactable = false;
  screen.disabledCardRequestButton = Hidden(cooldown.parts.object);
  screen.cardRequestTimer = cooldown.detail;

  Object& match = AddBox(column, "Match", slot);
  screen.friendlyMatchButton = AddTwoLineButton(match, "Invite", slot, Tone::Green, "Icons/Ball",
                                                {"club", "friendly_match", "Friendly match"},
                                                {"club", "friendly_hint", "Challenge your club"})
                                   .parts.OnClick(screen, &ChatManager::SendMatchRequest)
                                   .object;
  // No detail is given, as that line is the countdown, cancelMatchTimer.
  const auto cancel = AddTwoLineButton(match, "CancelInvite", slot, Tone::Red, "Icons/Close",
                                       {"club", "cancel_match", "Cancel match"});
  screen.cancelMatchButton =
      Hidden(cancel.parts.OnClick(screen, &ChatManager::CancelFriendlyMatch).object);
  screen.cancelMatchTimer = cancel.detail;

  // This one sits in the column itself, without a holder, since no second button shares its place.
  screen.shareReplayButton =
      AddTwoLineButton(column, "ShareReplay", slot, Tone::Blue, "Icons/Video",
                       {"club", "share_replay", "Share replay"},
                       {"club", "share_hint", "Show your last match"})
          .parts.OnClick(screen, &ChatManager::SendReplayMessage)
          .object;
}

void AddRows(ChatManager& screen, Object& chat) {
  Object& well = AddWell(chat, "Messages", Stretch(0, 0, 0, kInputHeight + 10));
  // Added before the list, so that the rows are drawn over it.
  AddIcon(well, "Watermark", Sized(260, 260), "Icons/Club", kWhite.WithAlpha(0.035f));
  const ScrollParts list = AddScrollList(well, "Rows", Stretch(3), 10);
  // With its pivot on the bottom edge, the content grows upwards as rows come in, and its lower
  // end stays where it is.
  AlongBottom(0, 0).Pivot(anchor::kBottom).ApplyTo(list.content);
  screen.canvas = list.object;
  screen.scroll = list.view;
  screen.chatContentParent = list.content;
  // The lambda copies screen.scroll when it is made, so the line that sets scroll has to come
  // first.
  screen.gotoBottomPanel =
      Hidden(AddIconButton(well, "ToNewest", Bottom(0, 12, 72, 52), Tone::Teal, "Icons/ArrowDown")
                 .OnClick([view = screen.scroll] {
                   // Stops what is left of a swipe, which could otherwise carry the list on after
                   // the jump.
                   view->velocity = {0, 0};
                 })
                 .OnClick(screen, &ChatManager::gotoBottom)
                 .object);
}

// Two panels take the same line. Write only shows the prompt; a click on it brings up InputPanel,
// which holds the real field.
void AddWriting(ChatManager& screen, Object& chat) {
  const Place line = AlongBottom(0, kInputHeight);
  const Words prompt{"club", "write_message", "Write a message..."};
  Object& write = AddPanel(chat, "Write", line, Surface::Row);
  AddIconText(write, "Prompt", Left(kMargin, 0, 500, 34), "Icons/Chat", kBody.Left().Tinted(kMist),
              prompt);

  Object& panel = AddPanel(chat, "InputPanel", line, Surface::Row);
  panel.Add<PointerTarget>();
  // The right inset of 158 is the Send button's 152 and a gap of 6.
  InputField& field = AddInput(panel, "Message", Stretch(0, 0, 158, 0), prompt, kLongestText);
  // One action serves both the field's submit and the Send button, so it must be set before the
  // button takes it. The handle tells SendText which field it is about.
  field.onSubmit = Bind(screen, &ChatManager::SendText, Handle(field));
  AddButton(panel, "Send", Right(0, 0, 152, kInputHeight), Tone::Green, {"club", "send", "Send"},
            "Icons/Send")
      .OnClick(field.onSubmit);
  screen.InputPanel = Hidden(panel);
  // The panel is opened first and then the field is focused, since the field lies inside the
  // hidden panel.
  write.Add<Button>()
      .AddClick(screen, &ChatManager::setInputPanel, true)
      .AddClick(field, &InputField::Focus);
}

}  // namespace

void AddChatView(ChatManager& screen, Object& parent) {
  Object& view = Hidden(AddBox(parent, "ChatView"));
  // Anchored from the bottom left to the top left corner with no extra height, it is as tall as
  // the view and 310 wide. Both columns use it: one packs its children at the top, the other at
  // the bottom, so neither needs the other's height.
  const Place side =
      Place{anchor::kBottomLeft, anchor::kTopLeft, {0, 0}, {kSideWidth, 0}, anchor::kLeft};
  AddClubHeader(screen, AddColumn(view, "About", side, 10, anchor::kTop));
  AddActions(screen, AddColumn(view, "Actions", side, 8, anchor::kBottom));
  Object& chat = AddBox(view, "Chat", Stretch(kSideWidth + kMargin, 0, 0, 0));
  AddRows(screen, chat);
  AddWriting(screen, chat);
  screen.chatSection = view;
}

}  // namespace kv
