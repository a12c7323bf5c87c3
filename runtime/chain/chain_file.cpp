// Reading and writing the chain file.
#include "runtime/chain/chain_file.h"

#include "runtime/errors/errors.h"
#include "runtime/files/files.h"

namespace rt {

namespace {

// Reads the directory's length and bytes; the length is bounded before anything is allocated.
std::optional<std::string> read_directory(ByteSource& in) {
  const auto length = read_u32(in);
  if (!length) return std::nullopt;
  if (*length > kMaxDirectoryLength || *length > in.bytes_left()) {
    raise_error(kErrBadRecordLength);
    return std::nullopt;
  }
  std::string directory(*length, '\0');
  if (!in.read(std::span(reinterpret_cast<uint8_t*>(directory.data()), directory.size())))
    return std::nullopt;
  // A relative path would name a directory below ours rather than the chaining program's,
  // and a zero byte would cut the path short when it is made current.
  if (directory.empty() || directory[0] != '/' || directory.find('\0') != std::string::npos) {
    raise_error(kErrPathNotFound);
    return std::nullopt;
  }
  return directory;
}

}  // namespace

std::optional<ChainRecord> read_chain_file(ByteSource& in) {
  if (!read_u32(in)) return std::nullopt;
  std::optional<std::string> directory = read_directory(in);
  if (!directory) return std::nullopt;
  std::optional<ScreenState> screen = read_screen_state(in);
  if (!screen || !read_u32(in)) return std::nullopt;
  return ChainRecord{std::move(*directory), std::move(*screen)};
}

std::vector<uint8_t> write_chain_file(const std::string& directory, const ScreenState& screen) {
  ByteWriter out;
  out.u32(0);
  out.u32(static_cast<uint32_t>(directory.size()));
  out.append(std::span(reinterpret_cast<const uint8_t*>(directory.data()), directory.size()));
  write_screen_state(screen, out);
  out.u32(0);
  return std::move(out.bytes());
}

}  // namespace rt
