/*
 * Writes the user's division into a label at the start, and ends the promotion effect.
 */
#include "home/divisions/promotion_scripts.h"

#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "platform/ui/label.h"

namespace kv {

void DivisionRewardTextScript::OnStart() {
  GetObject().Get<Label>()->text =
      I18NDictionary::Get("endgame", "division_up", "Accessed to division ") +
      std::to_string(User::userDivision);
}

void DivisionChangeScript::DestroyDivisionChange() {
  // Has to leave before the next line, or it would be destroyed with its parent.
  GetObject().Child(1).Child(0).SetParent(targetParent, Keep::WorldPlacement);
  GetObject().Destroy();
}

}  // namespace kv
