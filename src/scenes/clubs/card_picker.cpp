// The pop-up in which the user picks a card to ask the club for.
#include "clubs/screen/chat_card.h"
#include "clubs/screen/chat_manager.h"
#include "scenes/clubs/club_screen.h"
#include "scenes/collection/card_widget.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// Shared by the tile's card and the grid's cell size, which must agree.
constexpr CardWidgetOptions kTileCard{.width = 116};

// Builds one tile: the whole tile is a button, and its further actions wait in a hidden panel that
// the logic holds as `panelButtons`.
void BuildTile(Object& root) {
  auto& logic = root.Add<ChatCard>();
  MakeButton(root).AddClick(logic, &ChatCard::ClickCardEvent);
  Object& face = *DressCardWidget(logic, kTileCard).root;
  Animate(face, PopIn(face));

  // The negative margins let the panel reach past the tile, by 24 across and 16 down in all. That
  // stays within the grid's gaps of 34 and 28, so it does not touch the neighbouring tiles.
  Object& panel = Hidden(AddBox(root, "Buttons", Stretch(-12, -10, -12, -6)));
  AddImage(panel, "Outline", Stretch(), "Collection/Selected");
  AddButton(panel, "Want", AlongBottom(4, 48, 4), Tone::Gold, {"club", "want", "Request"})
      .OnClick(logic, &ChatCard::wantButtonEvent);
  AddIconButton(panel, "Info", TopRight(0, 0, 44, 46), Tone::Blue, "Icons/Info")
      .OnClick(logic, &ChatCard::ShowInfo);
  Animate(panel, FadeIn(panel, 0.1f));
  logic.panelButtons = panel;
}

}  // namespace

void AddCardPicker(ChatManager& screen, Object& parent) {
  const PopupParts popup =
      AddPopup(parent, "CardPicker", {1000, 600}, {"club", "request_cards", "Request cards"});
  popup.close->AddClick(screen, &ChatManager::closePopUp);
  AddText(popup.body, "Hint", AlongTop(0, 28), kCaption.Sized(20),
          {"club", "picker_hint", "Pick a common or rare card that you need more copies of."});

  // Starts below the hint: 28 for its line and 10 of space.
  Object& well = AddWell(popup.body, "Cards", Stretch(0, 38, 0, 0));
  const ScrollParts list = AddScrollList(well, "List", Stretch(3));
  // Makes the list's background clickable, so that a click beside the tiles reaches
  // `deactivateLastPanel`.
  list.content.Add<Button>().AddClick(screen, &ChatManager::deactivateLastPanel);
  Object& tiles = AddGrid(list.content, "Tiles", Sized(0, 0), CardWidgetSize(kTileCard), {34, 28});
  // The grid is created with no size and takes its height from its tiles.
  tiles.Get<GridLayout>()->fitHeight = true;
  tiles.Get<GridLayout>()->padding = {0, kMargin, 0, kGap};

  // The veil is looked up by the name that `AddPopup` gives it. No tile is made here: the screen
  // receives the grid and the template to fill it with.
  screen.bgPopup = popup.object.FindChild("Veil");
  screen.askCardPopup = Hidden(popup.object);
  screen.chatCardParent = tiles;
  screen.chatCardPrefab = {"ChatCard", BuildTile};
}

}  // namespace kv
