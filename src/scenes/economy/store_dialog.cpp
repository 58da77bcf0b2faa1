// The local store's dialog.
#include "stand_ins/store/store_dialog.h"

#include "core/display/display.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_manager.h"
#include "platform/ui/modal.h"
#include "scenes/economy/economy_parts.h"

namespace kv {
namespace {

using namespace kit;

// Builds the dialog in which the test store shows a product and asks for a yes or no.
// BuildStoreDialog lays out the window once, without product texts, and gives StoreDialog a
// function that fills it; ShowProduct does so through the handles gathered here. Each way out
// calls StoreDialog::End, with true only from the Confirm button.
struct ProductView {
  Handle<Image> picture;
  Handle<Label> name;
  // What a coin pack holds. An offer shows its contents in the shop; here it only says what it is.
  Handle<Image> coinsIcon;
  Handle<Label> contents;
  Handle<Label> price;
};

// A product counts as a coin pack only if IAPManager knows it and it holds coins; anything else is
// shown as the offer. known is followed only in the pack branches, as it may be empty. Every part
// is set in both cases, so nothing stays behind from the product shown before.
void ShowProduct(const ProductView& view, const StoreProduct& product) {
  const auto known = IAPManager::GetProductBySKU(product.id);
  const bool isPack = known && known->coinsAmount > 0;
  view.picture->sprite =
      isPack ? CardImageHelper::GetCoinsImage(known->bdId) : RequirePicture("Icons/Gift");
  // The special offer is the store's only other product.
  view.name->text = isPack ? known->name : OfferManager::data["title"].Text();
  SetShown(view.coinsIcon, isPack);
  view.contents->text = isPack ? GroupedText(known->coinsAmount)
                               : I18NDictionary::Get("store", "offer", "Special offer");
  view.price->text = product.localizedPriceString;
}

}  // namespace

void BuildStoreDialog(Object& root) {
  auto& dialog = root.Add<StoreDialog>();
  root.Add<Modal>(Bind(dialog, &StoreDialog::End, false));
  const PopupParts popup =
      AddPopup(AddCanvas(root, "Canvas", order::kOutsideService), "Store", {620, 420},
               {"store", "title", "Test store"}, {.tone = Tone::Teal, .closeButton = false});
  Object& well = AddWell(popup.body, "Product", AlongTop(8, 190));
  Image& picture = AddShowpiece(well, Left(24, 0, 180, 144), kGold);
  Label& name = AddText(well, "Name", Right(16, 52, 330, 40), kTitle);
  const IconText contents =
      AddIconText(well, "Contents", Right(16, 8, 330, 36), "Icons/Coin", kNumber);
  Label& price = AddText(well, "Price", Right(16, -44, 330, 60), kScore.Tinted(kGold));
  const ProductView view{picture, name, contents.icon, contents.label, price};
  // bind_front stores a copy of the view, so the function still works after this local is gone.
  // Only the product is left to pass.
  dialog.showProduct = std::bind_front(ShowProduct, view);

  AddIconText(popup.body, "Note", AlongBottom(92, 36), "Icons/Info", kBody,
              {"store", "no_charge", "This is not a real store. Nothing is charged."});
  AddButton(popup.body, "Cancel", BottomLeft(0, 0, 240, kButtonHeight), Tone::Blue,
            {"store", "cancel", "Cancel"})
      .OnClick(dialog, &StoreDialog::End, false);
  AddButton(popup.body, "Confirm", BottomRight(0, 0, 316, kButtonHeight), Tone::Gold,
            {"store", "confirm", "Confirm"})
      .OnClick(dialog, &StoreDialog::End, true);
}

}  // namespace kv
