// The table of who reads which part of the start-up reply, run in the order that the game needs.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace kv {

class Json;

// The parts in the order in which they are read. The user and the cards come after these.
enum class StartUpPart {
  Configuration,
  Shop,
  Translations,
  Boxes,
  Keepers,
  News,
  Club,
  Products,
  ServerMessage,
  Count,
};

// Core reads the configuration and the translations itself. Each area above it adds the reader of
// its own part, from the file that reads it, as the program starts.
class StartUpReaders {
public:
  using Reader = void (*)(const Json& response);

  // Readers of one part run in the order in which they were added.
  static bool Add(StartUpPart part, Reader reader);
  static void ReadAll(const Json& response);
  static int ReaderCount(StartUpPart part);

private:
  using Table = std::array<std::vector<Reader>, static_cast<std::size_t>(StartUpPart::Count)>;

  static Table& Parts();
  static std::vector<Reader>& ReadersOf(StartUpPart part);
};

}  // namespace kv
