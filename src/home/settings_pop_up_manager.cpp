#include "home/settings_pop_up_manager.h"

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void SettingsPopUpManager::DressSocialButton(const Sprite& face, const char* caption) {
  const Object& button = facebookButton->GetObject();
  button.GetAllInChildren<Image>(true).at(0)->sprite = face;
  button.GetAllInChildren<Label>(true).at(0)->text = caption;
}

}  // namespace kv
