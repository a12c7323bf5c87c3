// Little-endian words read from a byte source, and a writer that makes the same layout.
// The chain file is read through a source so that the same reader runs over a file and
// over bytes in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rt {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills out completely, or raises an error and returns false.
  virtual bool read(std::span<uint8_t> out) = 0;
  // The bytes left; a length read from the source is checked against this before
  // anything of that length is allocated.
  virtual uint64_t bytes_left() const = 0;
};

// Bytes in memory; reading past their end is a short read (error 59).
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool read(std::span<uint8_t> out) override;
  uint64_t bytes_left() const override { return bytes_.size() - at_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

// Reads a little-endian 32-bit word; nullopt after a failed read.
std::optional<uint32_t> read_u32(ByteSource& in);

// Decodes the little-endian 16-bit word at bytes[0..1].
constexpr uint16_t u16_at(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}
// Decodes the little-endian 32-bit word at bytes[0..3].
constexpr uint32_t u32_at(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Appends little-endian words and raw bytes.
class ByteWriter {
 public:
  void u16(uint16_t value);
  void u32(uint32_t value);
  void append(std::span<const uint8_t> raw);
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace rt
