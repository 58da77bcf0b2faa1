// kickvale-server: the backend and the relay on their own, for several players.
#include "server_program/server_command.h"

int main(int argc, char** argv) {
  return kv::RunServerCommand(argc, argv);
}
