// The log of a match that a user shares: checked on its way in, and completed on its way out.
#pragma once

#include <string>
#include <string_view>

#include "protocol/kinds.h"
#include "server/backend/form.h"
#include "server/backend/replies/json.h"
#include "server/backend/rules/world.h"

namespace kv::server {

// Names that differ in case alone, as the match shows the rival's in capitals.
bool SameName(std::string_view one, std::string_view other);

class MatchLog {
public:
  // For the form field that carries it. Real logs are a few thousand characters long.
  static constexpr TextLimits kLimits{2, 64 * 1024};
  static constexpr int kComputerId = kComputerRivalId;

  // Reads what the game posts, or what `Stored` gave. Throws BadRequest for what is no log, and
  // Refusal for lineups that a viewer could not play. The moves are left to the viewer to judge.
  MatchLog(std::string_view text, const Content& content);

  // One line of JSON with the known members only.
  std::string Stored() const { return log_.dump(); }
  // The same with whole cards in the lineups, in the viewer's language.
  Json ForViewer(std::string_view language) const;

  // Gives the log the names that the server knows, keeping the log's own spelling of each where it
  // is the same name.
  void NamePlayers(const std::string& user, const std::string& rival);

  int Division() const;
  std::string UserName() const;
  std::string RivalName() const;
  // On the sender's word, so there may be no such user.
  int RivalId() const;

private:
  const Content& content_;
  Json log_;
};

}  // namespace kv::server
