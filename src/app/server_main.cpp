// kickvale-server: the backend and the relay on their own, for several players.
#include "app/server_command.h"

int main(int argc, char** argv) {
  return kv::RunServerCommand(argc, argv);
}
