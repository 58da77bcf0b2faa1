// Utils: what games report for the developers.
#include <fmt/core.h>

#include "server/backend/controllers/controllers.h"
#include "server/backend/storage/missing_texts.h"
#include "server/log.h"

namespace kv::server {
namespace {

constexpr TextLimits kTextName{0, 128};
constexpr TextLimits kReport{.most = 2000, .multiline = true};

Json SetNewText(Request& request) {
  const Form& form = request.form;
  NoteMissingText(request.database, form.Text("section", kTextName), form.Text("key", kTextName),
                  form.Text("text", kReport));
  return {};
}

Json ReportError(Request& request) {
  // Quoting keeps a report on one line, where it cannot pass for the server's own.
  const Json quoted = request.form.Text("data", kReport);
  LogProblem(fmt::format("User {} reports {}", request.User().id, quoted.dump()));
  return {};
}

}  // namespace

Actions UtilsActions() {
  return {
      {.endpoint = protocol::utils::kSetNewText, .run = SetNewText, .access = Access::Anyone},
      {protocol::utils::kReportError, ReportError},
  };
}

}  // namespace kv::server
