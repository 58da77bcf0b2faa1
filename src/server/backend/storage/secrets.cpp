/*
 * Makes random secrets and SHA-256 hashes, both written as 64 hexadecimal digits for 32 bytes.
 */
#include "server/backend/storage/secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace kv::server {
namespace {

using Bytes = std::array<unsigned char, crypto_hash_sha256_BYTES>;

// sodium_bin2hex also writes a closing zero, hence 65 characters, of which the last is dropped.
std::string Hex(const Bytes& bytes) {
  std::array<char, 2 * std::tuple_size_v<Bytes> + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return {hex.data(), hex.size() - 1};
}

}  // namespace

std::string NewSecret() {
  // sodium_init() gives 1 when it has run before, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("the system gives no random numbers");
  Bytes bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

// No salt goes in: equal inputs must give equal hashes, as rows are looked up by them.
std::string HashOf(std::string_view secret) {
  Bytes hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size());
  return Hex(hash);
}

}  // namespace kv::server
