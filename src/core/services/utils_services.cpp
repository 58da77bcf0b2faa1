/*
 * Posts texts and error data without using the replies. The static SetNewText goes through the
 * current Services instance, which must exist; LogError uses its own component.
 */
#include "core/services/utils_services.h"

namespace kv {

void UtilsServices::SetNewText(std::string_view section, std::string_view key,
                               std::string_view defaultText) {
  Form form;
  form.AddField("section", section).AddField("key", key).AddField("text", defaultText);
  instance->GetService(protocol::utils::kSetNewText, form, IgnoreReply);
}

void UtilsServices::LogError(std::string_view data) {
  GetService(protocol::utils::kReportError, Form().AddField("data", data), IgnoreReply);
}

}  // namespace kv
