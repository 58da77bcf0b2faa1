// kickvale-server as the tests run it, on the clock of the games that play on it. It is built only
// with the tests, so no server that is shipped lets anyone move its time.
#include <CLI/CLI.hpp>

#include "server_program/server_command.h"
#include "support/online/shared_clock.h"

int main(int argc, char** argv) {
  std::shared_ptr<kv::SharedClock> clock;
  return kv::RunServerCommand(argc, argv,
                              [&](CLI::App& command, kv::server::ServerOptions& options) {
                                command
                                    .add_option_function<std::string>(
                                        "--test-clock",
                                        [&clock, &options](const std::string& file) {
                                          clock = std::make_shared<kv::SharedClock>(file);
                                          options.backend.clock = [clock] { return clock->Now(); };
                                        },
                                        "The file of the tests' shared clock")
                                    ->required();
                              });
}
