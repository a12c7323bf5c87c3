// Making, assigning and freeing text values, and releasing a statement's temporaries.
#include <cstdlib>
#include <cstring>

#include "runtime/errors/errors.h"
#include "runtime/text/text_store.h"
#include "screen/text.h"

namespace {

// Builds text values from a descriptor and its characters, and ends their life again. Temporaries
// are also listed in TemporaryTexts, from which text_release_temporaries frees those still
// registered from a given entry upward. text_assign copies characters, or takes over the block of
// a temporary that owns one; either way a temporary source is gone afterwards and must not be used
// again.
constexpr uint32_t kInitialTempRoom = 65535;

TextValue** initial_temp_entries() {
  // Entries count from 1 and the entry numbered room is usable, so the array needs one more
  // pointer than room. calloc makes them null, the cleared mark.
  auto** entries = static_cast<TextValue**>(std::calloc(kInitialTempRoom + 1, sizeof(TextValue*)));
  if (entries == nullptr) rt::critical_error(rt::kErrTempList);
  return entries;
}

// A length below zero, or one with no bytes behind it, is bad input: error 5, and the text
// is made empty.
int32_t checked_length(int32_t length, bool has_bytes = true) {
  if (length >= 0 && (has_bytes || length == 0)) return length;
  rt::raise_error(rt::kErrIllegalFunctionCall);
  return 0;
}

// A text whose characters are the given bytes of a literal; no bytes make it empty.
TextValue* literal_text(const char* bytes, int32_t length) {
  length = checked_length(length, bytes != nullptr);
  TextValue* value = rt::descriptor_take();
  // The bytes are not copied, so they must outlive the value; read_only keeps them from being
  // written or released.
  value->chars = reinterpret_cast<uint8_t*>(const_cast<char*>(bytes));
  value->length = length;
  value->read_only = 1;
  rt::temp_register(value);
  return value;
}

bool owns_chars(const TextValue* value) { return !value->fixed_length && !value->read_only; }

void assign_fixed(TextValue* target, const TextValue* source) {
  // A target of 8 takes 3 source bytes and 5 spaces, or the first 8 bytes of a longer source.
  const int32_t n = source->length < target->length ? source->length : target->length;
  if (n > 0) std::memmove(target->chars, source->chars, n);
  if (target->length > n) std::memset(target->chars + n, ' ', target->length - n);
}

void hand_over(TextValue* target, TextValue* source) {
  rt::chars_release(target->chars);
  target->chars = source->chars;
  target->length = source->length;
  // The source must leave the list before its descriptor is given back; otherwise a later release
  // could free whichever value reuses that descriptor.
  rt::temp_unregister(source);
  rt::descriptor_give_back(source);
}

void copy_into(TextValue* target, const TextValue* source) {
  // Growing may move the block, so the returned pointer has to be stored. A shorter source keeps
  // the old block and its room.
  if (source->length > target->length) target->chars = rt::chars_grow(target->chars, source->length);
  if (source->length > 0) std::memmove(target->chars, source->chars, source->length);
  target->length = source->length;
}

}  // namespace

TempTextList TemporaryTexts = {initial_temp_entries(), kInitialTempRoom, 1};
TextValue EmptyText = {nullptr, 0, 0, 0, 0, 1};

TextValue* text_new(int32_t length, bool temporary) {
  // A negative length raises the error but still yields a valid empty text, not null.
  length = checked_length(length);
  TextValue* value = rt::descriptor_take();
  value->chars = rt::chars_allocate(length);
  value->length = length;
  if (temporary) rt::temp_register(value);
  return value;
}

TextValue* text_from_bytes(const char* bytes, int32_t length) { return literal_text(bytes, length); }

TextValue* text_from_cstring(const char* chars) {
  const int32_t length = chars == nullptr ? 0 : static_cast<int32_t>(std::strlen(chars));
  return literal_text(chars, length);
}

TextValue* text_assign(TextValue* target, TextValue* source) {
  if (target->read_only) {
    // A literal's characters are never written: the assignment is refused.
    rt::raise_error(rt::kErrIllegalFunctionCall);
    if (source->temporary) text_free(source);
  } else if (target->fixed_length) {
    assign_fixed(target, source);
    if (source->temporary) text_free(source);
  } else if (source->temporary && owns_chars(source)) {
    hand_over(target, source);
  } else {
    copy_into(target, source);
    if (source->temporary) text_free(source);
  }
  return target;
}

void text_free(TextValue* value) {
  rt::temp_unregister(value);
  if (owns_chars(value)) rt::chars_release(value->chars);
  rt::descriptor_give_back(value);
}

int32_t text_release_temporaries(uint32_t base, int32_t pass) {
  TempTextList& list = TemporaryTexts;
  // Entry 0 is never used: the list's next free number never goes below 1.
  const uint32_t lowest = base < 1 ? 1 : base;
  while (list.next_free > lowest) {
    --list.next_free;
    if (TextValue* value = list.entries[list.next_free]) text_free(value);
  }
  return pass;
}

int32_t text_equal(const TextValue* left, const TextValue* right) {
  if (left->length != right->length) return 0;
  // Equal empty texts are settled here because their chars may be null, which memcmp must not be
  // given.
  if (left->length == 0) return -1;
  return std::memcmp(left->chars, right->chars, left->length) == 0 ? -1 : 0;
}
