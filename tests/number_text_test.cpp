// Number text made by single_to_text, and text_concat, which joins it to the blank of the
// result line.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "screen/numbers.h"
#include "screen/text.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Exited;
using testing_support::shown_boxes;

// The length field decides where the text ends, so no closing zero is looked for.
std::string chars_of(const TextValue* value) {
  return std::string(reinterpret_cast<const char*>(value->chars),
                     static_cast<size_t>(value->length));
}

std::string number_text(float value) {
  TextValue* text = single_to_text(value);
  // The characters are copied out before the text is freed, as the pointer must not be used
  // afterwards. Freeing each one keeps the long table of cases from piling up temporaries.
  std::string result = chars_of(text);
  text_free(text);
  return result;
}

struct NumberCase {
  float value;
  const char* text;
};

// A blank takes the place of the minus sign, no zero is written before the point, and at most
// seven digits are shown. In these rows a number is written out in full when seven digits before
// the point and seven places after it are enough: 1E-07 is " .0000001", but 1.2E-07 would need
// eight places and 0.001234567 nine, so both get an exponent. At the upper end 9999999 is written
// out, and 10000000 becomes " 1E+07".
const NumberCase kNumberCases[] = {
    {0.0f, " 0"},
    {-0.0f, " 0"},
    {0.5f, " .5"},
    {-0.5f, "-.5"},
    {1.0f, " 1"},
    {12.5f, " 12.5"},
    {-3.25f, "-3.25"},
    {3.14159274f, " 3.141593"},
    {0.666666687f, " .6666667"},
    {0.01f, " .01"},  // 0.0099999998, written 1.000000E-02
    {123456.7890625f, " 123456.8"},
    {1234567.0f, " 1234567"},
    {9999999.0f, " 9999999"},
    {10000000.0f, " 1E+07"},
    {12345678.0f, " 1.234568E+07"},
    {0.00125f, " .00125"},
    {0.001234567f, " 1.234567E-03"},
    {1E-07f, " .0000001"},
    {1.2E-07f, " 1.2E-07"},
    {1E-09f, " 1E-09"},
    {1E+20f, " 1E+20"},
    // The timer readings 2.5, 7.5 and 12.5 s after midnight.
    {static_cast<float>(46 / 18.2), " 2.527472"},
    {static_cast<float>(136 / 18.2), " 7.472528"},
    {static_cast<float>(228 / 18.2), " 12.52747"},
    // The largest single below 1; rounding to seven digits that carries into a new digit.
    {0.99999994f, " .9999999"},
    {9999.99951171875f, " 10000"},
    {-1234567.0f, "-1234567"},
    {-0.001234567f, "-1.234567E-03"},
    {-1E+20f, "-1E+20"},
    // The ends of single precision: the longest texts, two exponent digits.
    {std::numeric_limits<float>::max(), " 3.402823E+38"},
    {-std::numeric_limits<float>::max(), "-3.402823E+38"},
    {std::numeric_limits<float>::min(), " 1.175494E-38"},
    {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    // No digits to show: the library's own words.
    {std::numeric_limits<float>::infinity(), " INF"},
    {-std::numeric_limits<float>::infinity(), "-INF"},
    {std::numeric_limits<float>::quiet_NaN(), " NAN"},
};

using NumberTextTest = testing_support::RuntimeTest;

TEST_F(NumberTextTest, Texts) {
  for (const NumberCase& c : kNumberCases) {
    // Adds the expected text to a failure's message, which tells the rows of the table apart.
    SCOPED_TRACE(c.text);
    const std::string text = number_text(c.value);
    EXPECT_EQ(text, c.text);
    // The longest form is a sign, one digit, the point, six more digits and a four-character
    // exponent: 1 + 1 + 1 + 6 + 4 = 13, as in "-3.402823E+38".
    EXPECT_LE(text.size(), 13u);
  }
}

TEST_F(NumberTextTest, IsAWritableTemporaryAndIgnoresAPendingError) {
  // Set before the conversion, which must neither refuse to work nor change the pending number.
  PendingError = 5;
  const uint32_t base = TemporaryTexts.next_free;
  TextValue* text = single_to_text(-85600.0f);
  EXPECT_EQ(chars_of(text), "-85600");
  EXPECT_TRUE(text->temporary);
  EXPECT_FALSE(text->read_only);
  EXPECT_FALSE(text->fixed_length);
  // The link runs both ways: the text knows its entry's index, and that entry points back to the
  // text.
  EXPECT_EQ(TemporaryTexts.entries[text->temp_entry], text);
  EXPECT_EQ(PendingError.load(), 5u);
  // Gives back all temporaries from base upwards, so next_free returns to where the test found it.
  text_release_temporaries(base, 0);
  EXPECT_EQ(TemporaryTexts.next_free, base);
}

class TextConcatTest : public testing_support::RuntimeTest {
 protected:
  // Makes a registered temporary. Only length characters are copied, without a closing zero, so ""
  // gives a text of length 0.
  static TextValue* temporary(const char* chars) {
    const auto length = static_cast<int32_t>(std::char_traits<char>::length(chars));
    TextValue* value = text_new(length, true);
    std::char_traits<char>::copy(reinterpret_cast<char*>(value->chars), chars, length);
    return value;
  }
  // Makes a text that is not a temporary by assigning to one created with false. Releasing the
  // temporaries does not cover it, so the test that asks for it frees it.
  static TextValue* lasting(const char* chars) {
    TextValue* value = temporary(chars);
    TextValue* kept = text_new(0, false);
    text_assign(kept, value);
    return kept;
  }
  // Index 0 means no entry. The entry must also point back to this text, since an index alone
  // would not show that the entry is still its own.
  static bool registered(const TextValue* value) {
    return value->temp_entry != 0 && TemporaryTexts.entries[value->temp_entry] == value;
  }
};

// With one side empty nothing is joined or copied: the other operand's own pointer comes back.
// When both are empty the left one is returned. The empty operand is not freed either, which is
// why the same one can serve in all three calls.
TEST_F(TextConcatTest, AnEmptyOperandGivesTheOtherItself) {
  TextValue* number = temporary("12");
  TextValue* empty = temporary("");
  EXPECT_EQ(text_concat(number, empty), number);
  EXPECT_EQ(text_concat(empty, number), number);
  EXPECT_EQ(text_concat(empty, &EmptyText), empty);
  EXPECT_TRUE(registered(number));
  EXPECT_TRUE(registered(empty));
  EXPECT_EQ(chars_of(number), "12");
}

TEST_F(TextConcatTest, JoinsIntoANewTemporaryAndFreesTemporaryOperands) {
  // The entries are taken in order from here: the number gets base, the blank base + 1 and the
  // joined text base + 2.
  const uint32_t base = TemporaryTexts.next_free;
  TextValue* number = single_to_text(65.93359375f);
  TextValue* blank = text_from_cstring(" ");
  TextValue* joined = text_concat(number, blank);
  // 65.93359375 is cut to seven digits, 65.93359. The leading blank is the number's place for a
  // sign, and the trailing one is the second operand.
  EXPECT_EQ(chars_of(joined), " 65.93359 ");
  EXPECT_TRUE(registered(joined));
  EXPECT_FALSE(joined->read_only);
  // Both operands were freed: their entries are cleared, the joined text's is above them.
  EXPECT_EQ(TemporaryTexts.entries[base], nullptr);
  EXPECT_EQ(TemporaryTexts.entries[base + 1], nullptr);
  EXPECT_EQ(joined->temp_entry, base + 2);
  // Released with the statement's temporaries, nothing is freed twice.
  text_release_temporaries(base, 0);
  EXPECT_EQ(TemporaryTexts.next_free, base);
}

// Only the temporary operand is used up by joining. The lasting one keeps its characters and can
// be joined again.
TEST_F(TextConcatTest, LeavesOperandsThatAreNotTemporary) {
  TextValue* kept = lasting("Result: ");
  TextValue* number = temporary("7200");
  TextValue* joined = text_concat(kept, number);
  EXPECT_EQ(chars_of(joined), "Result: 7200");
  EXPECT_EQ(chars_of(kept), "Result: ");
  EXPECT_FALSE(kept->temporary);
  // No release of temporaries reaches this text, so it is freed by hand.
  text_free(kept);
}

TEST_F(TextConcatTest, TheSameTemporaryTwiceIsFreedOnce) {
  const uint32_t base = TemporaryTexts.next_free;
  TextValue* half = temporary("ab");
  // Both operands are the same pointer, so its characters are read twice but the text may be freed
  // only once.
  TextValue* joined = text_concat(half, half);
  EXPECT_EQ(chars_of(joined), "abab");
  EXPECT_EQ(TemporaryTexts.entries[base], nullptr);
  EXPECT_TRUE(registered(joined));
  // A descriptor given back twice would be handed out twice.
  TextValue* first = text_new(1, true);
  TextValue* second = text_new(1, true);
  EXPECT_NE(first, second);
  EXPECT_NE(first, joined);
  EXPECT_NE(second, joined);
}

TEST_F(TextConcatTest, AJoinedLengthBeyondATextIsOutOfMemory) {
  uint8_t byte = 'x';
  // The length claims the largest int32_t while only one byte stands behind it. One more character
  // would overflow the sum, so the length has to be refused before any copying, which would run
  // far past that byte.
  TextValue huge{&byte, std::numeric_limits<int32_t>::max(), 0, 0, 0, 1};
  TextValue* blank = text_from_cstring(" ");
  try {
    text_concat(&huge, blank);
    // Reached only if the join returned; FAIL also leaves the test, as the box checks below would
    // mean nothing then.
    FAIL() << "joined a text longer than a text can be";
  } catch (const Exited& exit) {
    // As a critical error, running out of memory ends the process with status 0, after its box has
    // been shown.
    EXPECT_EQ(exit.status, 0);
  }
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Critical Error #12");
  EXPECT_EQ(shown_boxes[0].text, "Out of memory");
}

}  // namespace
