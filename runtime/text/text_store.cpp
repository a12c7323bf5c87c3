// Descriptors come from blocks of 65,536 and a stack of returned ones; characters live in
// malloc blocks that remember their room in a small header, so they can grow in place.
#include "runtime/text/text_store.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/errors/errors.h"

namespace rt {

namespace {

// Hands out descriptors, the last returned first and then from the current block, and keeps the
// character blocks and the list of temporaries. A chars pointer lies just past its CharsHeader, so
// only pointers made by chars_allocate or chars_grow may go to chars_grow or chars_release. None
// of this state has a lock, so calls must not run on two threads at once.
constexpr size_t kDescriptorBlock = 65536;

std::vector<TextValue*> returned_descriptors;
TextValue* descriptor_block = nullptr;
// Starting as if a block were full makes the first take allocate one.
size_t descriptor_block_used = kDescriptorBlock;

struct CharsHeader {
  int64_t room;
};

CharsHeader* header_of(uint8_t* chars) { return reinterpret_cast<CharsHeader*>(chars) - 1; }

}  // namespace

TextValue* descriptor_take() {
  TextValue* value;
  if (!returned_descriptors.empty()) {
    value = returned_descriptors.back();
    returned_descriptors.pop_back();
  } else {
    if (descriptor_block_used == kDescriptorBlock) {
      descriptor_block =
          static_cast<TextValue*>(std::calloc(kDescriptorBlock, sizeof(TextValue)));
      if (descriptor_block == nullptr) critical_error(kErrLiveTexts);
      descriptor_block_used = 0;
    }
    value = &descriptor_block[descriptor_block_used++];
  }
  *value = TextValue{};
  return value;
}

void descriptor_give_back(TextValue* value) {
  try {
    returned_descriptors.push_back(value);
  } catch (const std::bad_alloc&) {
    critical_error(kErrDescriptorStore);
  }
}

uint8_t* chars_allocate(int32_t length) {
  // An empty text still gets one byte of room, so its chars pointer is a real block that can grow
  // later.
  const int64_t room = length < 1 ? 1 : length;
  auto* header = static_cast<CharsHeader*>(std::malloc(sizeof(CharsHeader) + room));
  if (header == nullptr) critical_error(kErrTextStorage);
  header->room = room;
  return reinterpret_cast<uint8_t*>(header + 1);
}

uint8_t* chars_grow(uint8_t* chars, int32_t length) {
  if (chars == nullptr) return chars_allocate(length);
  CharsHeader* header = header_of(chars);
  if (header->room >= length) return chars;
  auto* grown = static_cast<CharsHeader*>(std::realloc(header, sizeof(CharsHeader) + length));
  if (grown == nullptr) critical_error(kErrTextStorage);
  grown->room = length;
  return reinterpret_cast<uint8_t*>(grown + 1);
}

void chars_release(uint8_t* chars) {
  if (chars != nullptr) std::free(header_of(chars));
}

void temp_register(TextValue* value) {
  TempTextList& list = TemporaryTexts;
  // Room is the highest usable entry number: the list grows when next_free reaches 65536 with room
  // 65535, to room 131070 and 131071 pointers.
  if (list.next_free > list.room) {
    const uint32_t room = list.room * 2;
    void* grown = std::realloc(list.entries, (static_cast<size_t>(room) + 1) * sizeof(TextValue*));
    if (grown == nullptr) critical_error(kErrTempList);
    list.entries = static_cast<TextValue**>(grown);
    // realloc leaves the added entries undefined; they are set to null, the cleared mark.
    std::memset(list.entries + list.room + 1, 0, (room - list.room) * sizeof(TextValue*));
    list.room = room;
  }
  list.entries[list.next_free] = value;
  value->temporary = 1;
  value->temp_entry = list.next_free++;
}

void temp_unregister(TextValue* value) {
  TempTextList& list = TemporaryTexts;
  // A value that is not registered passes through unchanged, so text_free can call this for
  // ordinary variables too.
  if (value->temp_entry == 0) return;
  // With entries 1 to 3 in use, clearing 2 leaves next_free at 4; clearing 3 then lowers it to 2.
  list.entries[value->temp_entry] = nullptr;
  value->temp_entry = 0;
  while (list.next_free > 1 && list.entries[list.next_free - 1] == nullptr) --list.next_free;
}

}  // namespace rt
