/*
 * Fills in the reward part of the end screen. SetReward shows the box and cash and keeps a
 * positive prize in amountCashAux; DoubleCashAmount later rewrites the label from that stored
 * number, so it has to come after SetReward.
 */
#include "match_view/end/end_game_animation.h"

#include "core/ads/ads_config.h"
#include "core/boxes/box_data.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void EndGameAnimation::SetReward(int amountCash, const std::shared_ptr<BoxData>& bd) {
  if (videoRewardBtn) videoRewardBtn->SetActive(AdsConfig::isDoubleRewardActive);

  boxImage->sprite = bd ? CardImageHelper::GetBox(bd->type) : default_box;
  boxName->text = bd ? bd->name : I18NDictionary::Get("endgame", "no_slot", "Not enough slot");
  boxImage->GetObject().SetActive(true);
  boxName->GetObject().SetActive(true);

  const bool wonCash = amountCash > 0;
  if (wonCash) amountCashAux = amountCash;
  cashText->text = "x" + std::to_string(amountCash);
  cashImage->GetObject().SetActive(wonCash);
  cashText->GetObject().SetActive(wonCash);
}

void EndGameAnimation::DoubleCashAmount() {
  // With 50 won the label goes from x50 to x100. The stored amount stays 50, so a repeated call
  // shows x100 again.
  cashText->text = "x" + std::to_string(2 * amountCashAux);
}

}  // namespace kv
