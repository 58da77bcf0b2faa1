/*
 * Passes game events on to the crash reporter as keys and log lines. OnEnable subscribes to the
 * end of loading and to the start and finish of backend requests. From then on each request
 * overwrites the last one's key, and each reply is masked and stored both whole and in pieces. A
 * standard exception while storing a reply or logging a Photon error is caught and logged, so it
 * does not disturb the code that raised the event.
 */
#include "core/crash_reports/crashlytics_kvq.h"

#include "core/cards/collection_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/events/services_event_manager.h"
#include "core/services/mask_ticket.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/outside/reporting.h"
#include "platform/system/call_stack.h"
#include "platform/system/device.h"

namespace kv {
namespace {

// A reporter may cut long values short, so a reply is also kept in numbered pieces.
constexpr int kPieceCount = 57;
// With 57 pieces this covers 58,368 characters. Anything beyond that is only in the unsplit
// "last_response".
constexpr int kPieceCharacters = 1024;

// Takes it off the front of `text`.
std::string_view TakePiece(std::string_view& text) {
  // In UTF-8, the bytes after a character's first one have the form 10xxxxxx. Counting only the
  // other bytes counts characters.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  std::size_t end = 0;
  for (int characters = 0; end < text.size(); ++end) {
    // The loop stops at the first byte of character 1,025, so the last character of a piece keeps
    // all its bytes. A plain ASCII reply of 1,500 characters gives pieces of 1,024 and 476, then
    // empty ones.
    if (startsCharacter(text[end]) && ++characters > kPieceCharacters) break;
  }
  // The piece is a view into the caller's text and is valid only as long as that text.
  const std::string_view piece = text.substr(0, end);
  text.remove_prefix(end);
  return piece;
}

std::string ListIds(const CardMap& lineup) {
  std::string ids;
  // Every number is followed by a comma: cards 3 and 7 give "3,7,", and an empty lineup gives an
  // empty text.
  for (const auto& [id, card] : lineup) ids += fmt::format("{},", id);
  return ids;
}

void WriteReply(CrashReporter& reporter, std::string_view reply) {
  // The whole reply has to be written before the loop, because TakePiece shortens the view.
  reporter.SetCustomKey("last_response", reply);
  // The loop goes on after the text is used up. The empty pieces overwrite those left by an
  // earlier, longer reply.
  for (int piece = 1; piece <= kPieceCount; ++piece) {
    reporter.SetCustomKey(fmt::format("last_response_{}", piece), TakePiece(reply));
  }
}

}  // namespace

void CrashlyticsKVQ::OnEnable() {
  Listen(LoadingEventManager::GetDataDidFinish, &CrashlyticsKVQ::GetDataDidFinish);
  Listen(ServicesEventManager::ServiceRequestDidStart, &CrashlyticsKVQ::OnRequestDidStart);
  Listen(ServicesEventManager::ServiceRequestDidFinish, &CrashlyticsKVQ::OnRequestDidFinish);
}

void CrashlyticsKVQ::GetDataDidFinish(bool hasUser) {
  CrashReporter& reporter = CrashReporter::Get();
  reporter.SetUserId(hasUser ? std::to_string(User::id) : Device::ReportingId());
  if (!hasUser) return;
  reporter.SetCustomKey("level", std::to_string(User::userLevel));
  reporter.SetCustomKey("division", std::to_string(User::userDivision));
  reporter.SetCustomKey("coins", std::to_string(User::coins));
  reporter.SetCustomKey("cash", std::to_string(User::cash));
  const Handle<CollectionManager> cards = CollectionManager::instance;
  // The store may not exist at this point. The lineup and language keys are then left as they
  // were.
  if (!cards) return;
  reporter.SetCustomKey("lineup_players", ListIds(cards->lineupCards));
  reporter.SetCustomKey("lineup_magics", ListIds(cards->lineupMagicCards));
  reporter.SetCustomKey("language", Config::language);
}

void CrashlyticsKVQ::OnRequestDidStart(const std::string& request) {
  CrashReporter::Get().SetCustomKey("last_request", request);
}

void CrashlyticsKVQ::OnRequestDidFinish(const std::string& response) {
  try {
    // Masking comes before the split, since a ticket cut across two pieces could no longer be
    // matched as one.
    WriteReply(CrashReporter::Get(), MaskTicket(response));
  } catch (const std::exception& failure) {
    LogWarning("Trouble when logging response from backend: {}", failure.what());
  }
}

void CrashlyticsKVQ::LogBackendError(std::string_view lastRequest, std::string_view lastResponse) {
  // The joined line is masked as a whole, which covers the request as well as the reply.
  CrashReporter::Get().Log(MaskTicket(fmt::format("Backend {} {}", lastRequest, lastResponse)));
}

void CrashlyticsKVQ::LogPhotonError(std::string_view error) {
  try {
    CrashReporter::Get().Log(fmt::format("Photon {} {}", error, CallStackText()));
  } catch (const std::exception& failure) {
    LogDebug("The crash reporter took no line: {}", failure.what());
  }
}

void CrashlyticsInit::OnStart() {
  ReportingPlatform::Get().CheckDependencies([](ReportingPlatform::Status status) {
    if (status == ReportingPlatform::Status::Available) {
      ReportingPlatform::Get().StartDefaultApp();
    } else {
      LogError("The reporting services cannot start: Unavailable");
    }
  });
  // This stands outside the callback, so it does not depend on the status that the check reports.
  ReportingPlatform::Get().SetAnalyticsCollectionEnabled(true);
}

}  // namespace kv
