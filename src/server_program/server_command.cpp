/*
 * Reads the command line into ServerOptions, opens the server and serves until SIGTERM or SIGINT.
 * Options are bound to variables that already hold their defaults, so parsing overwrites just what
 * is given.
 */
#include "server_program/server_command.h"

#include <charconv>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/install_folder.h"
#include "protocol/default_port.h"

namespace {

void SetAddress(kv::server::ServerOptions& options, const std::string& address) {
  const std::size_t colon = std::min(address.find(':'), address.size());
  const std::string port = address.substr(std::min(colon + 1, address.size()));
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), options.port);
  if (colon == 0 || error != std::errc{} || *end != '\0') {
    throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not {}", address));
  }
  options.host = address.substr(0, colon);
}

void Serve(const kv::server::ServerOptions& options) {
  kv::server::Server server(options);
  server.StopOnSignals();
  fmt::print("Listening on {}:{}\n", options.host, server.Port());
  // Run() blocks, and a piped stdout is buffered, so without this the line could stay unseen until
  // the server stops.
  std::fflush(stdout);
  server.Run();
}

}  // namespace

namespace kv {

int RunServerCommand(int argc, char** argv, const ExtraServerOptions& extra) try {
  kv::server::ServerOptions options;
  options.backend.contentFolder = kv::ContentFolder();
  std::filesystem::path dataFolder;
  std::string address = fmt::format("127.0.0.1:{}", protocol::kDefaultPort);

  CLI::App command("Kickvale's backend and relay");
  command.add_option("--data", dataFolder, "The folder of the database")->required();
  command.add_option("--listen", address, "HOST:PORT, for TCP and UDP; port 0 picks a free one")
      ->capture_default_str();
  command.add_option("--content", options.backend.contentFolder, "Another content folder");
  command.add_flag("--accept-stand-in-receipts", options.backend.acceptStandInReceipts,
                   "Let the stand-in store, which charges nothing, pay for products");
  command.add_flag("--maintenance", options.backend.maintenance, "Turn every player away");
  if (extra) extra(command, options);
  // Returns from here on --help or a bad option, so no folder is made then.
  CLI11_PARSE(command, argc, argv);

  SetAddress(options, address);
  std::filesystem::create_directories(dataFolder);
  options.backend.databaseFile = dataFolder / "kickvale.db";
  Serve(options);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "kickvale-server: %s\n", failure.what());
  return EXIT_FAILURE;
}

}  // namespace kv
