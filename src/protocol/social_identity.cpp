#include "protocol/social_identity.h"

#include <array>

#include <sodium.h>

namespace kv::protocol {

std::string SocialIdOf(std::string_view accessToken) {
  constexpr std::size_t kHashedDigits = 24;
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(accessToken.data()),
                     accessToken.size());
  std::string id = "1";
  for (std::size_t i = 0; i < kHashedDigits; ++i) id += static_cast<char>('0' + hash[i] % 10);
  return id;
}

}  // namespace kv::protocol
