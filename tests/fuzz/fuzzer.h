// What the fuzzers share. Each defines FuzzOne, and is started in the folder that holds content/.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kv::server {

void FuzzOne(std::string_view input);

inline void Check(bool holds, std::string_view claim, std::string_view evidence = {}) {
  if (holds) return;
  std::fprintf(stderr, "Untrue: %.*s\n%.*s\n", static_cast<int>(claim.size()), claim.data(),
               static_cast<int>(evidence.size()), evidence.data());
  std::abort();
}

}  // namespace kv::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::server::FuzzOne({reinterpret_cast<const char*>(data), size});
  return 0;
}
