/*
 * Turns the command line into an Options value and checks the addresses in it. Options::Parse
 * binds each flag to a field, has the CLI library fill them in, and hands the text of --server to
 * ServerAddress::Parse. A request for help or the version comes back as text in the answer field,
 * while a mistake leaves as std::invalid_argument, which main prints before it ends with a
 * failure.
 */
#include "app/options.h"

#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "protocol/default_port.h"

namespace kv {
namespace {

// The most a 16-bit port can hold, so the cast to relayPort cannot cut a number short.
constexpr int kHighestPort = 65535;

// Returns the complaint, or nothing.
std::string RequireWebAddress(const std::string& text) {
  // CLI11 takes an empty string from a validator as consent and anything else as the error to
  // report.
  const bool isWeb = text.starts_with("http://") || text.starts_with("https://");
  return isWeb ? "" : "takes an http or https address";
}

}  // namespace

ServerAddress ServerAddress::Parse(const std::string& text) {
  // Group 1 is the scheme, 2 the host, 3 the port with its colon and 4 its digits alone. The whole
  // text must match, so a path after the host is refused, and five digits at most keep std::stoi
  // within range.
  const std::regex form(R"((https?://)?([\w.-]{1,253})(:(\d{1,5}))?/?)");
  std::smatch parts;
  const bool isWellFormed = std::regex_match(text, parts, form);
  const bool isWeb = isWellFormed && parts[1].matched;
  // Only a web address may leave its port out: a bare word is more likely a slip than a host.
  const bool hasPort = isWellFormed && parts[4].matched;
  const int port = hasPort ? std::stoi(parts[4]) : protocol::kDefaultPort;
  if (!isWellFormed || !(hasPort || isWeb) || port == 0 || port > kHighestPort) {
    throw std::invalid_argument(fmt::format("--server takes HOST:PORT, not {}", text));
  }
  const std::string host = parts[2];
  // A web address without a port means its scheme's; the relay still has its own.
  return {.backendUrl =
              isWeb ? parts.str(1) + host + parts.str(3) : fmt::format("http://{}:{}", host, port),
          .relayHost = host,
          .relayPort = static_cast<std::uint16_t>(port)};
}

Options Options::Parse(int argc, const char* const* argv) {
  Options options;
  std::string server;
  CLI::App command("Kickvale, the football card game", "kickvale");
  command.add_option("--profile", options.profileFolder, "The folder of your saved game")
      ->type_name("DIR");
  // The text goes to a local string, and the option is kept so that its count can tell a missing
  // --server from an empty one.
  const CLI::Option* serverOption =
      command.add_option("--server", server, "Play on the kickvale-server at HOST:PORT")
          ->type_name("ADDRESS");
  command.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
  command
      .add_option("--image-search", options.imageSearchAddress,
                  "An image search for the computer opponent's pictures")
      ->type_name("URL");
  // The environment variable is read when the flag is not given.
  command.add_option("--image-search-key", options.imageSearchKey, "That service's key")
      ->envname("KICKVALE_IMAGE_SEARCH_KEY")
      ->type_name("KEY");
  command.add_option("--support", options.supportAddress, "The site behind the support button")
      ->check(CLI::Validator(RequireWebAddress, ""))
      ->type_name("URL");
  command.set_version_flag("--version", "Kickvale " + GameVersion());
  // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand before its
  // own, or both would be reported as mistakes. The std::invalid_argument of ServerAddress::Parse
  // is no ParseError and goes straight to the caller.
  try {
    command.parse(argc, argv);
    if (serverOption->count() > 0) options.server = ServerAddress::Parse(server);
  } catch (const CLI::CallForHelp&) {
    options.answer = command.help();
  } catch (const CLI::CallForVersion& version) {
    options.answer = fmt::format("{}\n", version.what());
  } catch (const CLI::ParseError& mistake) {
    throw std::invalid_argument(fmt::format("{} (see --help)", mistake.what()));
  }
  return options;
}

std::string GameVersion() {
  return KICKVALE_VERSION;
}

}  // namespace kv
