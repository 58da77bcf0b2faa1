// How the stand-in social login proves an id: the access token is a secret that the player keeps,
// and the id is derived from it, so nobody can make a token for someone else's id.
#pragma once

#include <string>
#include <string_view>

namespace kv::protocol {

// The form field that carries the token beside the id.
inline constexpr std::string_view kAccessTokenField = "accessToken";

// The same name and phrase give the same token on any device. It is slow on purpose, since ids are
// public and a guessed phrase can be checked against one.
std::string AccessTokenFor(std::string_view name, std::string_view secretPhrase);

// Decimal digits, never starting with 0.
std::string SocialIdOf(std::string_view accessToken);

}  // namespace kv::protocol
