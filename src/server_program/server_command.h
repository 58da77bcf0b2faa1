// kickvale-server's command line: reads the options, then serves until a signal stops it.
#pragma once

#include <functional>

#include "server/server.h"

namespace CLI {
class App;
}

namespace kv {

// Options that only another build of the program offers; each is read into the server's options.
using ExtraServerOptions = std::function<void(CLI::App& command, server::ServerOptions& options)>;

// Gives the program's exit status.
int RunServerCommand(int argc, char** argv, const ExtraServerOptions& extra = {});

}  // namespace kv
