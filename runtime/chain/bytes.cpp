// Byte sources in memory, word decoding and the writer.
#include "runtime/chain/bytes.h"

#include <algorithm>

#include "runtime/errors/errors.h"
#include "runtime/files/files.h"

namespace rt {

bool MemorySource::read(std::span<uint8_t> out) {
  // Comparing with the bytes left avoids a sum of position and size that could overflow.
  if (out.size() > bytes_left()) {
    // A short read uses up the rest: with 3 bytes left, asking for 4 copies nothing and leaves 0.
    at_ = bytes_.size();
    raise_error(kErrBadRecordLength);
    return false;
  }
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), out.size(), out.begin());
  at_ += out.size();
  return true;
}

std::optional<uint32_t> read_u32(ByteSource& in) {
  uint8_t raw[4];
  // The array's size sets the request at exactly four bytes.
  if (!in.read(raw)) return std::nullopt;
  return u32_at(raw);
}

void ByteWriter::u16(uint16_t value) {
  // Low byte first: 0x1F41 is stored as 41, 1F.
  bytes_.push_back(static_cast<uint8_t>(value));
  bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::u32(uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes_.push_back(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::append(std::span<const uint8_t> raw) {
  bytes_.insert(bytes_.end(), raw.begin(), raw.end());
}

}  // namespace rt
