// Carries the game's requests straight into a backend, keeps a record of them, and lets a test get
// in the way of a reply. An action is named like "Users/setName".
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/net/http.h"
#include "server/backend/backend.h"

namespace kv {

struct SentRequest {
  std::string action;  // For a GET, the whole address.
  Form form;
  Json reply;
};

class DirectTransport : public HttpTransport {
public:
  explicit DirectTransport(server::Backend& backend) : backend_(backend) {}

  const std::vector<SentRequest>& Requests() const { return requests_; }
  // Drops the record, which a long run would otherwise keep growing.
  void ForgetRequests() { requests_.clear(); }
  // All the time that requests took to start, in which the backend answers them at once. A real
  // backend answers elsewhere, so timing the game's frames leaves this out.
  double SecondsStarting() const { return secondsStarting_; }
  int Count(std::string_view action) const;
  // Throws when there has been none.
  SentRequest Last(std::string_view action) const;

  // The backend acts at once, but its replies to that action wait until they are released.
  void Hold(const std::string& action) { held_.insert(action); }
  void Release(const std::string& action) { held_.erase(action); }

  // Each of these affects the next request for that action only. The first two keep it from the
  // backend.
  void FailNext(const std::string& action);
  void AnswerNext(const std::string& action, std::string reply);
  void RewriteNext(const std::string& action, std::function<Json(const Json&)> rewrite);

  // Sees every reply, after the interceptions above, and may change its text or make it fail with
  // an error. The index counts requests from 0.
  using ReplyFilter = std::function<void(std::size_t index, std::string& text, std::string& error)>;
  void FilterReplies(ReplyFilter filter) { filter_ = std::move(filter); }

  // While it is down, every request fails.
  void SetDown(bool down) { isDown_ = down; }
  // What a GET of that address downloads; any other fails.
  void Serve(const std::string& url, std::string bytes) { files_[url] = std::move(bytes); }

  void Start(const HttpRequest& request, DownloadRef download) override;
  void Pump() override;

private:
  struct Outcome {
    std::string text;
    std::string error;
  };
  struct Delivery {
    std::string action;
    Outcome outcome;
    DownloadRef download;
  };

  Outcome Answer(const std::string& action, const HttpRequest& request);
  Outcome AskBackend(const std::string& action, const Form& form);

  server::Backend& backend_;
  std::vector<SentRequest> requests_;
  std::vector<Delivery> deliveries_;
  std::set<std::string> held_;
  std::map<std::string, std::function<Outcome(const Form&)>> interceptions_;
  std::map<std::string, std::string> files_;
  ReplyFilter filter_;
  bool isDown_ = false;
  double secondsStarting_ = 0;
};

}  // namespace kv
