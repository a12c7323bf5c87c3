// Storage behind text values: descriptors taken in blocks and reused, and character blocks.
#pragma once

#include <cstdint>

#include "screen/text.h"

namespace rt {

// A fresh descriptor, all fields zero.
TextValue* descriptor_take();
// Gives a descriptor back for reuse.
void descriptor_give_back(TextValue* value);

// Characters with room for the length; critical error 512 when memory is short.
uint8_t* chars_allocate(int32_t length);
// Room for length bytes, keeping the old bytes; in place when the block is big enough.
uint8_t* chars_grow(uint8_t* chars, int32_t length);
void chars_release(uint8_t* chars);

// Registers a temporary at the next free TempTextList entry (critical error 511 on growth failure).
void temp_register(TextValue* value);
// Clears the value's entry and lowers the next free number past cleared entries at the top.
void temp_unregister(TextValue* value);

}  // namespace rt
