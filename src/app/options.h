// The game's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kv {

struct ServerAddress {
  // Takes "HOST:PORT" or "http[s]://HOST[:PORT]". Throws std::invalid_argument for anything else.
  static ServerAddress Parse(const std::string& text);

  std::string backendUrl;
  std::string relayHost;
  std::uint16_t relayPort = 0;
};

struct Options {
  // Throws std::invalid_argument, with one line for the player.
  static Options Parse(int argc, const char* const* argv);

  std::filesystem::path profileFolder;  // Empty for the default one.
  std::optional<ServerAddress> server;  // None for the embedded one.
  bool fullScreen = false;
  // Where the computer opponent's pictures come from; empty for the game's own portraits.
  std::string imageSearchAddress;
  std::string imageSearchKey;
  std::string supportAddress;  // Empty for settings without a support button.
  // The answer to --help or --version, which is printed in place of playing.
  std::string answer;
};

std::string GameVersion();

}  // namespace kv
