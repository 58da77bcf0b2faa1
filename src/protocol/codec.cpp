/*
 * Reads and writes messages with one walk over their fields, so the two directions cannot drift
 * apart. `Encode` and `Decode` give `Walk` a `Wire` in writing or reading mode; `OneOf` handles
 * the type byte, then the held message's `Fields` calls back into the same `Wire`. Bytes leave or
 * enter only through `Byte`. A broken limit throws `Malformed`, which `Walk` turns into false and
 * its callers into an empty optional.
 */
#include "protocol/codec.h"

#include <limits>
#include <string_view>
#include <utility>

#include <utf8proc.h>

namespace kv::protocol {
namespace {

constexpr int kBitsPerByte = 8;

// Thrown by the first field that breaks a rule, and never let out of this file.
struct Malformed {};

void Require(bool condition) {
  if (!condition) throw Malformed{};
}

// `utf8proc_iterate` returns how many bytes the next code point took, or a negative error. An
// empty text passes.
bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &codePoint);
    if (length <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(length));
  }
  return true;
}

// Walks a message's fields in either direction. Every field passes its value through `Byte`, which
// copies it out when writing and replaces it when reading, so both obey the very same limits.
class Wire {
public:
  explicit Wire(Packet& output) : output_(&output) {}
  explicit Wire(PacketView input) : input_(input) {}

  // Also true after writing, since a writing `Wire` has an empty `input_`.
  bool AtEnd() const { return input_.empty(); }

  void Byte(std::uint8_t& value) {
    if (output_) {
      output_->push_back(value);
      return;
    }
    Require(!input_.empty());
    value = input_.front();
    input_ = input_.subspan(1);
  }

  template <typename Value>
  void Choice(Value& value, Value last) {
    auto byte = static_cast<std::uint8_t>(value);
    Byte(byte);
    // Checked before the cast back, so a number past `last` never becomes a `Value`. For `Flag`,
    // the last is `true`, so a byte of 2 is refused.
    Require(byte <= static_cast<std::uint8_t>(last));
    value = static_cast<Value>(byte);
  }

  void Flag(bool& value) { Choice(value, true); }

  void Int(std::int32_t& value, std::int32_t least = std::numeric_limits<std::int32_t>::min(),
           std::int32_t most = std::numeric_limits<std::int32_t>::max()) {
    // Goes through the unsigned type so that the shifts work on the plain bit pattern: -1 travels
    // as four bytes of 255.
    value = static_cast<std::int32_t>(LittleEndian(static_cast<std::uint32_t>(value)));
    Require(value >= least && value <= most);
  }

  void Text(std::string& text, std::size_t maxLength) {
    List(text, maxLength, [this](char& letter) {
      letter = static_cast<char>(LittleEndian(static_cast<std::uint8_t>(letter)));
    });
    // Only the whole text can be checked, as a code point may span several letters.
    Require(IsUtf8(text));
  }

  void List(auto& items, std::size_t maxCount, auto eachItem) {
    // Must come before the cast to 16 bits, which would turn 65,537 items into a count of 1.
    Require(items.size() <= maxCount);
    const std::size_t count = LittleEndian(static_cast<std::uint16_t>(items.size()));
    // Matters when reading: the count comes from the packet and is checked before `resize`
    // allocates for it.
    Require(count <= maxCount);
    items.resize(count);
    for (auto& item : items) eachItem(item);
  }

  template <typename Key, typename Value, typename Less>
  void Table(std::map<Key, Value, Less>& table, std::size_t maxCount) {
    // A map's keys are const and cannot be read into, so the entries are walked in a copy. They
    // are written in key order but may be read in any.
    std::vector<std::pair<Key, Value>> entries(table.begin(), table.end());
    List(entries, maxCount, [&](auto& entry) { Entry(entry.first, entry.second); });
    table = {entries.begin(), entries.end()};
    // The map keeps one entry per key, so two entries with key 5 leave a table of size 1 against 2
    // entries, and the message is refused.
    const bool keysAreDistinct = table.size() == entries.size();
    Require(keysAreDistinct);
  }

  void Optional(auto& value, auto whenPresent) {
    bool present = value.has_value();
    Flag(present);
    // Reading needs a value that starts empty, as in the fresh message of `Decode`: an absent flag
    // does not clear one that is there.
    if (present) whenPresent(value ? *value : value.emplace());
  }

  template <typename... Types>
  void OneOf(std::variant<Types...>& value, auto withValue) {
    std::size_t index = value.index();
    Choice(index, sizeof...(Types) - 1);
    // Differs only when reading. The fold counts through the types and emplaces the one at
    // `index`: a type byte of 6 in a `Request` makes a `LeaveRoom`.
    if (index != value.index()) {
      std::size_t place = 0;
      ((place++ == index ? void(value.template emplace<Types>()) : void()), ...);
    }
    std::visit(withValue, value);
  }

private:
  template <typename Unsigned>
  Unsigned LittleEndian(Unsigned value) {
    // Lowest byte first. In two bytes, 300 is written as 44 and 1, and read back as 44 + 1 * 256.
    // When writing, `Byte` leaves each byte alone, so the result equals `value`.
    Unsigned result = 0;
    for (std::size_t place = 0; place < sizeof(Unsigned); ++place) {
      auto byte = static_cast<std::uint8_t>(value >> (place * kBitsPerByte));
      Byte(byte);
      result |= static_cast<Unsigned>(Unsigned{byte} << (place * kBitsPerByte));
    }
    return result;
  }

  void Entry(std::uint8_t& key, std::int32_t& value) {
    Byte(key);
    Int(value);
  }

  void Entry(std::string& key, PropertyValue& value) {
    Text(key, kMaxKeyLength);
    OneOf(value, [this](auto& held) { Property(held); });
  }

  void Property(std::int32_t& number) { Int(number); }
  void Property(std::string& text) { Text(text, kMaxTextLength); }

  Packet* output_ = nullptr;
  PacketView input_;
};

bool Walk(Wire wire, auto& message) {
  try {
    // The lambda must use this very `wire`, by reference: a copy would not move `input_` on, and
    // the check below would see unread bytes.
    wire.OneOf(message, [&](auto& held) { held.Fields(wire); });
  } catch (const Malformed&) {
    return false;
  }
  // Bytes left over after the last field make the packet invalid too.
  return wire.AtEnd();
}

std::optional<Packet> Encode(auto& message) {
  Packet packet;
  // On failure the packet may already hold the fields before the bad one, so it is dropped whole.
  if (!Walk(Wire(packet), message)) return std::nullopt;
  return packet;
}

template <typename Message>
std::optional<Message> Decode(PacketView packet) {
  Message message;
  if (!Walk(Wire(packet), message)) return std::nullopt;
  return message;
}

}  // namespace

// Taken by value because the walk needs fields it can assign to, even though writing puts the same
// values back.
std::optional<Packet> EncodeRequest(Request request) {
  return Encode(request);
}

std::optional<Packet> EncodeNotice(Notice notice) {
  return Encode(notice);
}

std::optional<Request> DecodeRequest(PacketView packet) {
  return Decode<Request>(packet);
}

std::optional<Notice> DecodeNotice(PacketView packet) {
  return Decode<Notice>(packet);
}

}  // namespace kv::protocol
