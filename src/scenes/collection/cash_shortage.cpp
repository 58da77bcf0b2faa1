#include "scenes/collection/cash_shortage.h"

#include "core/translations/i18n.h"
#include "scenes/economy/economy_parts.h"

namespace kv {

using namespace kit;

Object& AddCashShortage(Object& layer, std::string name, const Words& message, Action close,
                        Action goToShop) {
  const NotEnoughParts popup = AddNotEnough(layer, close, goToShop);
  popup.object.name = std::move(name);
  popup.title.GetObject().Add<I18N>("lineups", "no_cash_title");
  popup.message.text = message.text;
  popup.message.GetObject().Add<I18N>(message.section, message.key);
  return popup.object;
}

}  // namespace kv
