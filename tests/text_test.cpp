// Text values: making them, the three rules of text_assign, text_free, the TempTextList and
// the release of a statement's temporaries, and text_equal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screen/text.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

std::string bytes_of(const TextValue* value) {
  return std::string(reinterpret_cast<const char*>(value->chars), value->length);
}

// A temporary that owns its characters, as number text and key polls make them.
TextValue* owned_temporary(const char* text) {
  const auto length = static_cast<int32_t>(std::strlen(text));
  TextValue* value = text_new(length, true);
  std::memcpy(value->chars, text, length);
  return value;
}

using TextTest = testing_support::RuntimeTest;

TEST_F(TextTest, LiteralsPointAtTheirBytesAndRegisterFromEntryOne) {
  static const char kLiteral[] = "Quorlin";
  ASSERT_EQ(TemporaryTexts.next_free, 1u);
  TextValue* literal = text_from_bytes(kLiteral, 7);
  TextValue* counted = text_from_cstring("Result: ");
  TextValue* null = text_from_cstring(nullptr);
  EXPECT_EQ(literal->chars, reinterpret_cast<const uint8_t*>(kLiteral));
  EXPECT_EQ(literal->length, 7);
  EXPECT_TRUE(literal->temporary && literal->read_only);
  EXPECT_EQ(counted->length, 8);
  EXPECT_EQ(null->length, 0);
  EXPECT_EQ(literal->temp_entry, 1u);
  EXPECT_EQ(counted->temp_entry, 2u);
  EXPECT_EQ(TemporaryTexts.entries[1], literal);
  EXPECT_EQ(TemporaryTexts.next_free, 4u);
  EXPECT_EQ(text_release_temporaries(1, 42), 42);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

TEST_F(TextTest, NewTextHasItsLengthAndRegistersOnlyWhenTemporary) {
  TextValue* work = text_new(0, false);
  TextValue* temporary = text_new(5, true);
  EXPECT_EQ(work->length, 0);
  EXPECT_FALSE(work->temporary || work->fixed_length || work->read_only);
  EXPECT_EQ(work->temp_entry, 0u);
  EXPECT_EQ(temporary->length, 5);
  EXPECT_EQ(temporary->temp_entry, 1u);
  EXPECT_EQ(TemporaryTexts.next_free, 2u);
  text_release_temporaries(1, 0);
  text_free(work);
}

TEST_F(TextTest, FixedLengthTargetKeepsItsLengthAndIsPaddedWithBlanks) {
  TextValue* target = text_new(5, false);
  target->fixed_length = 1;
  const struct {
    const char* source;
    const char* result;
  } cases[] = {{"xy", "xy   "}, {"123456789", "12345"}, {"", "     "}};
  for (const auto& c : cases) {
    text_assign(target, text_from_cstring(c.source));
    EXPECT_EQ(bytes_of(target), c.result);
    EXPECT_EQ(TemporaryTexts.next_free, 1u) << "the literal is consumed";
  }
  text_assign(target, owned_temporary("abcdefg"));
  EXPECT_EQ(bytes_of(target), "abcde");
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

TEST_F(TextTest, TemporarySourceHandsItsCharactersOver) {
  TextValue* work = text_new(0, false);
  TextValue* source = owned_temporary("1.5 ");
  const uint8_t* chars = source->chars;
  text_assign(work, source);
  EXPECT_EQ(work->chars, chars);
  EXPECT_EQ(bytes_of(work), "1.5 ");
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
  EXPECT_EQ(TemporaryTexts.entries[1], nullptr);
  // The statement's release skips the consumed source: its descriptor is handed out once.
  text_release_temporaries(1, 0);
  TextValue* a = text_new(0, false);
  TextValue* b = text_new(0, false);
  EXPECT_NE(a, b);
  EXPECT_EQ(bytes_of(work), "1.5 ");
}

TEST_F(TextTest, ReadOnlyOrLastingSourceIsCopied) {
  static const char kBanner[] = "Written by Tevanor";
  TextValue* work = text_new(0, false);
  text_assign(work, text_from_bytes(kBanner, 18));
  EXPECT_NE(work->chars, reinterpret_cast<const uint8_t*>(kBanner));
  EXPECT_EQ(bytes_of(work), kBanner);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);

  // A shorter source is copied over the target's characters where they are.
  const uint8_t* chars = work->chars;
  text_assign(work, text_from_cstring("Result: "));
  EXPECT_EQ(work->chars, chars);
  EXPECT_EQ(bytes_of(work), "Result: ");

  // A source that is not temporary stays as it was.
  TextValue* lasting = text_new(0, false);
  text_assign(lasting, text_from_cstring("abc"));
  text_assign(work, lasting);
  EXPECT_EQ(bytes_of(work), "abc");
  EXPECT_EQ(bytes_of(lasting), "abc");
  EXPECT_NE(work->chars, lasting->chars);
  EXPECT_EQ(std::string(kBanner), "Written by Tevanor");
}

// Freeing a registered value clears its entry and lowers the next free number past every
// cleared entry at the top of the list, never below entry 1.
TEST_F(TextTest, FreeLowersTheNextFreeNumberPastClearedEntries) {
  TextValue* a = owned_temporary("a");
  TextValue* b = owned_temporary("b");
  TextValue* c = owned_temporary("c");
  text_free(b);
  EXPECT_EQ(TemporaryTexts.entries[2], nullptr);
  EXPECT_EQ(TemporaryTexts.next_free, 4u);
  text_free(c);
  EXPECT_EQ(TemporaryTexts.next_free, 2u);
  text_free(a);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

TEST_F(TextTest, ReleaseTouchesOnlyEntriesAtOrAboveTheBase) {
  TextValue* below = owned_temporary("kept");
  const uint32_t base = TemporaryTexts.next_free;
  owned_temporary("x");
  TextValue* consumed = owned_temporary("y");
  owned_temporary("z");
  TextValue* work = text_new(0, false);
  text_assign(work, consumed);
  text_release_temporaries(base, 0);
  EXPECT_EQ(TemporaryTexts.next_free, base);
  EXPECT_EQ(TemporaryTexts.entries[1], below);
  EXPECT_EQ(bytes_of(below), "kept");
  EXPECT_EQ(bytes_of(work), "y");
}

TEST_F(TextTest, ListRoomDoublesPast65535Entries) {
  ASSERT_EQ(TemporaryTexts.room, 65535u);
  for (uint32_t i = 1; i <= 65536; ++i) text_from_cstring("t");
  EXPECT_EQ(TemporaryTexts.room, 131070u);
  EXPECT_EQ(TemporaryTexts.next_free, 65537u);
  EXPECT_EQ(TemporaryTexts.entries[65536]->temp_entry, 65536u);
  EXPECT_EQ(TemporaryTexts.entries[1]->temp_entry, 1u);
  text_release_temporaries(1, 0);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

TEST_F(TextTest, EqualComparesLengthAndBytesAndFreesNeither) {
  const struct {
    const char* left;
    const char* right;
    int32_t result;
  } cases[] = {
      {"", "", -1}, {"abc", "abc", -1}, {"abc", "abd", 0}, {"ab", "abc", 0}, {"a", "", 0},
  };
  PendingError = 5;  // it works whether or not an error is pending
  for (const auto& c : cases) {
    TextValue* left = text_from_cstring(c.left);
    TextValue* right = text_from_cstring(c.right);
    EXPECT_EQ(text_equal(left, right), c.result) << c.left << " = " << c.right;
    EXPECT_EQ(TemporaryTexts.next_free, 3u);
    text_release_temporaries(1, 0);
  }
  EXPECT_EQ(text_equal(&EmptyText, &EmptyText), -1);
}

// Lengths below zero and missing bytes are bad input: error 5 and an empty text, never a
// value whose length later drives a copy or a comparison out of bounds.
TEST_F(TextTest, BadLengthsGiveErrorFiveAndAnEmptyText) {
  const struct {
    const char* name;
    TextValue* (*make)();
  } cases[] = {
      {"text_new", [] { return text_new(-1, true); }},
      {"text_from_bytes", [] { return text_from_bytes("abc", -3); }},
      {"null bytes", [] { return text_from_bytes(nullptr, 4); }},
  };
  for (const auto& c : cases) {
    PendingError = 0;
    TextValue* value = c.make();
    EXPECT_EQ(PendingError.load(), 5u) << c.name;
    EXPECT_EQ(value->length, 0) << c.name;
    EXPECT_EQ(text_equal(value, &EmptyText), -1) << c.name;
    EXPECT_EQ(TemporaryTexts.next_free, 2u) << c.name;
    text_release_temporaries(1, 0);
  }
}

// A literal's characters are never written or released: assigning to a read-only value is
// refused with error 5, and a temporary source is still consumed.
TEST_F(TextTest, ReadOnlyTargetIsNeverWritten) {
  static const char kLiteral[] = "lit";
  TextValue* literal = text_from_bytes(kLiteral, 3);
  text_assign(literal, text_from_cstring("longer text"));
  EXPECT_EQ(PendingError.load(), 5u);
  EXPECT_EQ(bytes_of(literal), "lit");
  EXPECT_EQ(literal->chars, reinterpret_cast<const uint8_t*>(kLiteral));
  EXPECT_EQ(TemporaryTexts.next_free, 2u);

  text_assign(&EmptyText, owned_temporary("x"));
  EXPECT_EQ(EmptyText.length, 0);
  EXPECT_EQ(EmptyText.chars, nullptr);
  EXPECT_EQ(TemporaryTexts.next_free, 2u);
  text_release_temporaries(1, 0);
}

// Entry 0 is never used: a release from base 0 empties the list as one from base 1 does, and
// the next temporary is registered at entry 1 again.
TEST_F(TextTest, ReleaseFromBaseZeroStopsAtEntryOne) {
  owned_temporary("a");
  text_release_temporaries(0, 0);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
  TextValue* next = owned_temporary("b");
  EXPECT_EQ(next->temp_entry, 1u);
  text_release_temporaries(0, 0);
  EXPECT_EQ(TemporaryTexts.entries[1], nullptr);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

}  // namespace
