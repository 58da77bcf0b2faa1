/*
 * Writes a header and then the samples, left before right, as 16-bit integers with the low byte
 * first on any machine. The header holds the data's size, so the signal must be complete before
 * writing starts.
 */
#include "synth/wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace kv::synth {
namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kBytesPerSample = 2;
constexpr std::uint32_t kBytesPerFrame = kChannels * kBytesPerSample;

void PutLittleEndian(std::ostream& out, std::uint32_t value, std::uint32_t bytes) {
  for (std::uint32_t i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

void PutHeader(std::ostream& out, std::uint32_t dataBytes) {
  // Counts what follows the size field up to the samples: 4 bytes for WAVE, 8 + 16 for the format
  // chunk, 8 for the name and size of the data.
  constexpr std::uint32_t kRestOfHeaderBytes = 36;
  constexpr std::uint32_t kFormatBytes = 16;
  constexpr std::uint32_t kPcm = 1;
  out << "RIFF";
  PutLittleEndian(out, kRestOfHeaderBytes + dataBytes, 4);
  out << "WAVEfmt ";
  PutLittleEndian(out, kFormatBytes, 4);
  PutLittleEndian(out, kPcm, 2);
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * kBytesPerFrame, 4);
  PutLittleEndian(out, kBytesPerFrame, 2);
  PutLittleEndian(out, 8 * kBytesPerSample, 2);
  out << "data";
  PutLittleEndian(out, dataBytes, 4);
}

}  // namespace

void WriteWav(const Signal& signal, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  PutHeader(out, static_cast<std::uint32_t>(signal.size()) * kBytesPerFrame);
  for (const Frame& frame : signal) {
    for (const double sample : {frame.left, frame.right}) {
      // Nothing is clamped here: samples must lie within -1..1, which the peak ceiling in Render
      // provides for. -0.25 becomes -8192, whose low two bytes, 00 E0, are its 16-bit form.
      const auto whole = static_cast<std::uint32_t>(std::lround(sample * INT16_MAX));
      PutLittleEndian(out, whole, kBytesPerSample);
    }
  }
  // A failed open or write leaves the stream in a failed state, so one check at the end covers
  // them all.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace kv::synth
