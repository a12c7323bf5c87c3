// The chain file that a chaining program leaves in the current directory for the program it
// starts, and its reader and writer. Little-endian throughout:
//
//   u32      a word that is not used
//   u32      n: the length of the directory, 1 to kMaxDirectoryLength
//   n bytes  the chaining program's working directory: an absolute path, no zero byte
//   the screen state (screen_state.h)
//   u32      a word that is not used
//
// A length beyond its bound or beyond the file, or a file that ends early, is error 59
// ("Bad record length"); a directory that is not an absolute path is error 76 ("Path not
// found"); the screen state's own errors are in screen_state.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/chain/bytes.h"
#include "runtime/chain/screen_state.h"

namespace rt {

inline constexpr uint32_t kMaxDirectoryLength = 4096;

struct ChainRecord {
  std::string directory;
  ScreenState screen;
};

// Reads and checks a whole chain file; on any fault it raises the error and returns nullopt.
std::optional<ChainRecord> read_chain_file(ByteSource& in);

// The bytes of a chain file holding the directory and the screen state, written unchecked.
std::vector<uint8_t> write_chain_file(const std::string& directory, const ScreenState& screen);

}  // namespace rt
