#include "core/start_up/start_up_readers.h"

#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "platform/data/json.h"

namespace kv {

bool StartUpReaders::Add(StartUpPart part, Reader reader) {
  Table().at(static_cast<size_t>(part)).push_back(reader);
  return true;
}

void StartUpReaders::ReadAll(const Json& response) {
  for (const std::vector<Reader>& readers : Table()) {
    for (const Reader reader : readers) reader(response);
  }
}

int StartUpReaders::ReaderCount(StartUpPart part) {
  return static_cast<int>(Table().at(static_cast<size_t>(part)).size());
}

// Built on first use, so that areas may add to it while the program starts in any order.
std::array<std::vector<StartUpReaders::Reader>, static_cast<size_t>(StartUpPart::Count)>&
StartUpReaders::Table() {
  static auto table = [] {
    std::array<std::vector<Reader>, static_cast<size_t>(StartUpPart::Count)> parts;
    parts.at(static_cast<size_t>(StartUpPart::Configuration)).push_back([](const Json& response) {
      Config::Init(response["KVQConfig"]);
    });
    parts.at(static_cast<size_t>(StartUpPart::Translations)).push_back([](const Json& response) {
      I18NDictionary::InitServer(response["KVQConfig"]["textos"]);
    });
    return parts;
  }();
  return table;
}

}  // namespace kv
