#include "support/direct_transport.h"

#include <chrono>

#include <fmt/core.h>

namespace kv {
namespace {

constexpr char kUnreachable[] = "Could not connect to the server";

std::string ActionOf(const HttpRequest& request) {
  constexpr std::string_view kMarker = "/services/";
  const auto marker = request.url.find(kMarker);
  return marker == std::string::npos ? request.url : request.url.substr(marker + kMarker.size());
}

}  // namespace

int DirectTransport::Count(std::string_view action) const {
  return static_cast<int>(std::ranges::count(requests_, action, &SentRequest::action));
}

SentRequest DirectTransport::Last(std::string_view action) const {
  for (auto request = requests_.rbegin(); request != requests_.rend(); ++request) {
    if (request->action == action) return *request;
  }
  throw std::runtime_error(fmt::format("The game has not sent {}", action));
}

void DirectTransport::FailNext(const std::string& action) {
  interceptions_[action] = [](const Form&) { return Outcome{.error = kUnreachable}; };
}

void DirectTransport::AnswerNext(const std::string& action, std::string reply) {
  interceptions_[action] = [reply = std::move(reply)](const Form&) { return Outcome{reply}; };
}

void DirectTransport::RewriteNext(const std::string& action,
                                  std::function<Json(const Json&)> rewrite) {
  interceptions_[action] = [this, action, rewrite = std::move(rewrite)](const Form& form) {
    return Outcome{rewrite(Json::Parse(AskBackend(action, form).text)).Dump()};
  };
}

void DirectTransport::Start(const HttpRequest& request, DownloadRef download) {
  const auto start = std::chrono::steady_clock::now();
  const std::string action = ActionOf(request);
  Outcome outcome = Answer(action, request);
  if (filter_) filter_(requests_.size(), outcome.text, outcome.error);
  requests_.push_back({action, request.form.value_or(Form()), Json::Parse(outcome.text)});
  deliveries_.push_back({action, outcome, std::move(download)});
  secondsStarting_ +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DirectTransport::Pump() {
  std::erase_if(deliveries_, [this](const Delivery& delivery) {
    if (held_.contains(delivery.action)) return false;
    delivery.download->Finish(delivery.outcome.text, delivery.outcome.error);
    return true;
  });
}

DirectTransport::Outcome DirectTransport::Answer(const std::string& action,
                                                 const HttpRequest& request) {
  if (isDown_) return {.error = kUnreachable};
  if (const auto interception = interceptions_.extract(action)) {
    return interception.mapped()(request.form.value_or(Form()));
  }
  if (request.form) return AskBackend(action, *request.form);
  return files_.contains(action) ? Outcome{files_.at(action)} : Outcome{.error = "Not found"};
}

DirectTransport::Outcome DirectTransport::AskBackend(const std::string& action, const Form& form) {
  const auto slash = action.find('/');
  return {backend_.Handle(action.substr(0, slash), action.substr(slash + 1), form.Fields())};
}

}  // namespace kv
