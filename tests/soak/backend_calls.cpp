/*
 * Sends one form-encoded POST to a server on this machine and turns what comes back into a Reply.
 * Call escapes the fields, runs a blocking curl transfer whose bytes Collect gathers, and parses
 * the text as JSON. A failed transfer or unreadable text lands in the reply's error, not in an
 * exception. RegisterUser builds on Call and throws unless the status is 0.
 */
#include "soak/backend_calls.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

namespace kv {
namespace {

// curl may deliver one body in several pieces, so each is appended. Returning another count than
// was offered would make curl abort the transfer.
std::size_t Collect(char* bytes, std::size_t size, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, size * count);
  return size * count;
}

std::string Encoded(CURL* curl, const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(curl, value.data(), static_cast<int>(value.size())), curl_free);
    if (!body.empty()) body += '&';
    body += name + '=' + escaped.get();
  }
  return body;
}

}  // namespace

int Reply::Status() const {
  return body.is_object() && body.contains("status") && body["status"].is_number_integer()
             ? body["status"].get<int>()
             : -1000;
}

Reply Call(int port, const std::string& route, const Fields& fields, std::chrono::seconds limit) {
  // A static local is initialised once even when several threads arrive together, so curl's global
  // state is set up before a handle is made.
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 curl_easy_cleanup);
  if (!started || !curl) throw std::runtime_error("No HTTP client");
  const std::string url = fmt::format("http://127.0.0.1:{}/soak/services/{}", port, route);
  const std::string body = Encoded(curl.get(), fields);
  std::string text;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // curl keeps only the pointer, so `body` must live until the transfer ends. Setting it also
  // makes the request a POST.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &text);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, static_cast<long>(limit.count()));
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // Answers of 400 and above become curl errors, so their bodies are never parsed.
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);

  Reply reply;
  const auto start = std::chrono::steady_clock::now();
  const CURLcode result = curl_easy_perform(curl.get());
  reply.took = std::chrono::steady_clock::now() - start;
  if (result != CURLE_OK) {
    reply.error = fmt::format("{}: {}", route, curl_easy_strerror(result));
    return reply;
  }
  reply.body = nlohmann::json::parse(text, nullptr, false);
  if (reply.body.is_discarded())
    reply.error = fmt::format("{}: no JSON in \"{:.80}\"", route, text);
  return reply;
}

NewUser RegisterUser(int port, const std::string& device) {
  const Reply reply = Call(port, "Users/register", GuestRegistration("Robin", device));
  if (reply.Status() != 0) throw std::runtime_error("Cannot register: " + reply.error);
  return RegisteredGuest(reply.body);
}

}  // namespace kv
