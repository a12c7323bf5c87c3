// Joining two texts into a new temporary one.
#include <cstdint>
#include <cstring>
#include <limits>

#include "runtime/errors/errors.h"
#include "screen/text.h"

namespace rt {

namespace {

// A joined length beyond what a text can hold is a text the storage cannot grow to.
int32_t joined_length(const TextValue* first, const TextValue* second) {
  const int64_t length = int64_t{first->length} + second->length;
  if (length > std::numeric_limits<int32_t>::max()) critical_error(kErrTextStorage);
  return static_cast<int32_t>(length);
}

// Frees a temporary operand; the same value passed twice is freed once.
void free_operands(TextValue* first, TextValue* second) {
  if (first->temporary) text_free(first);
  if (second != first && second->temporary) text_free(second);
}

}  // namespace

}  // namespace rt

// The two texts joined. An empty operand gives the other operand itself, untouched;
// otherwise a new temporary holds both, and temporary operands are freed.
TextValue* text_concat(TextValue* first, TextValue* second) {
  if (second->length == 0) return first;
  if (first->length == 0) return second;
  TextValue* joined = text_new(rt::joined_length(first, second), true);
  std::memcpy(joined->chars, first->chars, first->length);
  std::memcpy(joined->chars + first->length, second->chars, second->length);
  rt::free_operands(first, second);
  return joined;
}
