/*
 * Adds the clubs feature to the home scene: the club screen, badges on the club button, a panel
 * for a friendly match that waits for a mate, and an overlay for received cards. Each of the last
 * three puts its logic on an object that is left unhidden and hides just the visuals, which the
 * logic reaches through handles. AddClubsSurvivors stands apart: it puts the services on an object
 * that its caller chooses.
 */
#include "scenes/clubs/clubs_scenes.h"

#include "clubs/club_badge_manager.h"
#include "clubs/club_connection_manager.h"
#include "clubs/club_services.h"
#include "clubs/friendly_match_home_panel.h"
#include "clubs/received_cards_overlay.h"
#include "collection/lineup/lineup_card.h"
#include "scenes/clubs/club_screen.h"
#include "scenes/collection/card_widget.h"
#include "scenes/core/home_shell.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// The badges hang on the home section's button, but their logic sits under the chat section's
// object, so it needs handles to both the button and the badges.
void AddBadges(const HomeShell& shell) {
  // The child must exist by this name, as the result is dereferenced at once.
  Object& button = *shell.home.panel.FindChild("ClubButton");
  auto& logic = shell.chat.object.AddChild("ClubBadges").Add<ClubBadgeManager>();
  const TagParts unread = AddBadge(button, "Unread");
  Animate(unread.object, PopIn(unread.object));
  Image& event =
      AddIcon(button, "EventBadge", On(anchor::kTopLeft, 12, -6, 40, 40), "Icons/Trophy");
  Animate(event, Hop(event.GetObject(), 6));
  logic.clubButton = button;
  logic.badgeHolder = Hidden(unread.object);
  logic.badgeCounter = unread.label;
  logic.eventBadge = Hidden(event).GetObject();
}

// It is on the home section's panel, so it appears as the user comes back from the club.
void AddFriendlyMatchPanel(const HomeShell& shell) {
  Object& object = AddBox(shell.home.panel, "FriendlyMatchPanel");
  auto& logic = object.Add<FriendlyMatchHomePanel>();
  Object& panel = AddPanel(object, "FriendlyWait", Bottom(0, 168, 440, 80));
  // LoadChatSection is passed without an instance, so the panel needs no handle to the connection
  // manager.
  MakeButton(panel).AddClick(ClubConnectionManager::LoadChatSection);
  AddSpinner(panel, "Spinner", Left(16, 0, 52, 52));
  AddIcon(panel, "Ball", Left(28, 0, 28, 28), "Icons/Ball");
  // The right inset of 124 is the clock's 14 + 104 and a gap of 6.
  AddText(panel, "Title", Stretch(80, 12, 124, 38), kHeading.Left().Upper(),
          {"club", "friendly_match", "Friendly match"});
  AddText(panel, "Hint", Stretch(80, 42, 124, 14), kCaption.Left(),
          {"club", "waiting_for_mate", "Waiting for a club mate..."});
  Object& clock = AddWell(panel, "Clock", Right(14, 0, 104, 48));
  logic.timerText = AddText(clock, "Timer", Stretch(6), kNumber.Tinted(kGold));
  logic.holder = Hidden(panel);
}

void AddReceivedCardsOverlay(const HomeShell& shell) {
  Object& object = AddBox(shell.celebrations, "ReceivedCards");
  auto& logic = object.Add<ReceivedCardsOverlay>();
  // Made without a close button, so Thanks is what leads to Close.
  const PopupParts popup =
      AddPopup(object, "Gift", {600, 380}, {"club", "gift_title", "Cards for you!"},
               {.tone = Tone::Green, .closeButton = false});
  Object& stage = AddBox(popup.body, "Stage", Left(0, 0, 230, 300));
  AddRays(stage, "Rays", Sized(320, 320), kGold.WithAlpha(0.5f));
  logic.card = AddCardWidget(stage, "Card", {.width = 160});
  Animate(*logic.card, PopIn(logic.card->GetObject(), 0.15f));

  Object& text = AddBox(popup.body, "Text", Stretch(250, 0, 0, 0));
  logic.cardAmount = AddText(text, "Amount", AlongTop(24, 44), kTitle.Tinted(kGold));
  Object& well = AddWell(text, "Donors", Stretch(0, 80, 0, 88));
  logic.donators = AddText(well, "Names", Stretch(kGap), kTitle.Wrapped());
  AddButton(text, "Thanks", AlongBottom(0, kButtonHeight, 24), Tone::Green,
            {"club", "thanks", "Thanks!"})
      .OnClick(logic, &ReceivedCardsOverlay::Close);
  // AddPopup makes the veil, so it is found by its name.
  logic.bg = popup.object.FindChild("Veil");
  logic.holder = Hidden(popup.object);
}

}  // namespace

void AddClubsSurvivors(Object& survivors) {
  survivors.Add<ClubServices>();
  survivors.Add<ClubConnectionManager>();
}

void AddClubsToHome(const HomeShell& shell) {
  AddClubScreen(shell);
  AddBadges(shell);
  AddFriendlyMatchPanel(shell);
  AddReceivedCardsOverlay(shell);
}

}  // namespace kv
