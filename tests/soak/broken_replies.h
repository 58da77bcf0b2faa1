// The ways in which the soak breaks one reply of the backend.
#pragma once

#include <string>

namespace kv {

enum class Breakage { CutShort, Emptied, Mistyped, TransportError };
inline constexpr int kBreakages = 4;

// Changes the text of a reply, or makes it an error of the transport.
void Break(Breakage how, std::string& text, std::string& error);

// Every scalar of a JSON text in turn becomes an object, an array, a word or a number, except the
// outermost "status", so that the reply gets past the envelope. Other text becomes a word.
std::string Mistype(const std::string& text);

}  // namespace kv
