/*
 * Derives a login's token from a name and a phrase, and the public id from the token.
 * `AccessTokenFor` stretches the phrase with Argon2id, salted by the hash of the name, and
 * `SocialIdOf` hashes the token's text into digits. Both steps are deterministic, so nothing needs
 * to be stored to repeat them.
 */
#include "protocol/social_identity.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace kv::protocol {
namespace {

using Hash = std::array<unsigned char, crypto_hash_sha256_BYTES>;

// Changing either changes every player's id.
constexpr unsigned long long kStretchingPasses = 2;
// In bytes: 32 MiB.
constexpr std::size_t kStretchingMemory = std::size_t{32} << 20;

Hash HashOf(std::string_view text) {
  Hash hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return hash;
}

}  // namespace

std::string AccessTokenFor(std::string_view name, std::string_view secretPhrase) {
  // Hashing gives a salt of fixed size for a name of any length. Argon2id takes 16 bytes of salt,
  // so only the first half of the hash is used.
  const Hash salt = HashOf(name);
  Hash key{};
  // libsodium must be initialised before the derivation. A repeated `sodium_init` returns 1, so
  // only a negative result is a failure.
  if (sodium_init() < 0 ||
      crypto_pwhash(key.data(), key.size(), secretPhrase.data(), secretPhrase.size(), salt.data(),
                    kStretchingPasses, kStretchingMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("Cannot derive an access token");
  }
  // Two hex digits for each of the 32 bytes, and the closing zero: 65 characters.
  std::array<char, 2 * sizeof(Hash) + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), key.data(), key.size());
}

std::string SocialIdOf(std::string_view accessToken) {
  constexpr std::size_t kHashedDigits = 24;
  const Hash hash = HashOf(accessToken);
  std::string id = "1";
  // Each of the first 24 hash bytes gives its last decimal digit, so 137 adds a 7. With the
  // leading 1, an id has 25 digits.
  for (std::size_t i = 0; i < kHashedDigits; ++i) id += static_cast<char>('0' + hash[i] % 10);
  return id;
}

}  // namespace kv::protocol
