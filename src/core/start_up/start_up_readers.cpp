/*
 * Keeps a list of readers for each part of the start-up reply and hands the whole reply to each
 * reader in turn. Add and ReaderCount go through ReadersOf to one shared table, which ReadAll
 * walks in enum order.
 */
#include "core/start_up/start_up_readers.h"

#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "platform/data/json.h"

namespace kv {

bool StartUpReaders::Add(StartUpPart part, Reader reader) {
  ReadersOf(part).push_back(reader);
  // Always true; the result lets a static variable's initialiser make the call.
  return true;
}

void StartUpReaders::ReadAll(const Json& response) {
  for (const std::vector<Reader>& readers : Parts()) {
    for (const Reader reader : readers) reader(response);
  }
}

int StartUpReaders::ReaderCount(StartUpPart part) {
  return static_cast<int>(ReadersOf(part).size());
}

// Made on first use, so that the areas may add to it as the program starts, in any order.
StartUpReaders::Table& StartUpReaders::Parts() {
  // Core's own readers go in while the table is made, so they precede whatever Add appends to the
  // same part.
  static Table parts = [] {
    Table own;
    own.at(static_cast<std::size_t>(StartUpPart::Configuration))
        .push_back([](const Json& response) { Config::Init(response["KVQConfig"]); });
    own.at(static_cast<std::size_t>(StartUpPart::Translations)).push_back([](const Json& response) {
      I18NDictionary::InitServer(response["KVQConfig"]["textos"]);
    });
    return own;
  }();
  return parts;
}

std::vector<StartUpReaders::Reader>& StartUpReaders::ReadersOf(StartUpPart part) {
  return Parts().at(static_cast<std::size_t>(part));
}

}  // namespace kv
