// Text values: the runtime's strings, their temporaries and the operations on them.
#pragma once

#include <cstdint>

// A string descriptor: characters without a terminator and a signed length.
struct TextValue {
  uint8_t* chars;
  int32_t length;
  uint8_t temporary;    // registered in the TempTextList until released
  uint32_t temp_entry;  // its TempTextList entry, 0 when not registered
  uint8_t fixed_length;
  uint8_t read_only;    // characters belong to a literal: never written or released
};

// The temporaries made during a statement. Entries are numbered from 1;
// a null entry is the cleared mark.
struct TempTextList {
  TextValue** entries;
  uint32_t room;       // highest usable entry number
  uint32_t next_free;  // 1 when the list is empty
};

extern TempTextList TemporaryTexts;

// The constant empty text; printed with a line end it only ends the line.
extern TextValue EmptyText;

TextValue* text_new(int32_t length, bool temporary);
TextValue* text_from_bytes(const char* bytes, int32_t length);
TextValue* text_from_cstring(const char* chars);
TextValue* text_assign(TextValue* target, TextValue* source);
void text_free(TextValue* value);
int32_t text_release_temporaries(uint32_t base, int32_t pass);
TextValue* text_concat(TextValue* first, TextValue* second);
int32_t text_equal(const TextValue* left, const TextValue* right);
