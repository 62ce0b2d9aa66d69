// The fuzz targets of the internet messages: an input's first byte picks the
// message, the rest is its payload after the keyword's header, cut or padded to the
// keyword's length; a seed is written the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "league/internet/net_frame.h"
#include "platform/bytes/bytes.h"
#include "support/fuzz_world.h"

namespace bb::fuzz {

inline std::string MessageOfInput(NetKey key, const std::uint8_t* data, std::size_t size) {
  std::string message = PadField(KeywordOf(key).text, kNetHeaderLength);
  message.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  message.resize(KeywordOf(key).length, ' ');
  return message;
}

// The seed of message `message` for the receiver at `pick` of a target's table.
inline void WriteMessageSeed(const std::filesystem::path& file, std::size_t pick, const std::string& message) {
  std::string bytes(1, static_cast<char>(pick));
  bytes += message.substr(kNetHeaderLength);
  WriteFile(file, Bytes(bytes.begin(), bytes.end()));
}

}  // namespace bb::fuzz
