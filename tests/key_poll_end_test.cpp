// The key poll's texts, the keyboard ring's limit, and the end-of-program sequence's prompt,
// closing wait and stop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "runtime/keyboard/ring.h"
#include "screen/graphics.h"
#include "screen/program.h"
#include "screen/text.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Parked;
using testing_support::text_row;

class KeyTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::Keyboard.read = 0;
    rt::Keyboard.write = 0;
    StopRequest = 0;
    EndRequest = 0;
  }

  // The next key as the poll gives it, its temporary released.
  std::string poll() {
    TextValue* key = keyboard_read_key();
    std::string bytes(reinterpret_cast<const char*>(key->chars), key->length);
    text_release_temporaries(1, 0);
    return bytes;
  }
};

struct RingEntry {
  uint8_t character;
  uint8_t scan_code;
  std::string text;
};

TEST_F(KeyTest, PollGivesOneByteForCharactersAndTwoForExtendedKeys) {
  const RingEntry entries[] = {
      {'a', 0x1E, "a"},
      {'x', 0, "x"},
      {0, 0x48, std::string("\0\x48", 2)},  // Up
      {0, 0, std::string("\0", 1)},         // two zero bytes: one zero byte
  };
  for (const RingEntry& entry : entries) ASSERT_TRUE(rt::key_push(entry.character, entry.scan_code));
  for (const RingEntry& entry : entries) EXPECT_EQ(poll(), entry.text);
  EXPECT_EQ(poll(), "");
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

TEST_F(KeyTest, PollWithAnErrorPendingLeavesTheKeyWaiting) {
  rt::key_push('k', 0x25);
  PendingError = 53;
  EXPECT_EQ(poll(), "");
  PendingError = 0;
  EXPECT_EQ(poll(), "k");
}

TEST_F(KeyTest, RingHoldsFifteenKeysAndDropsTheRest) {
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(rt::key_push(static_cast<uint8_t>('a' + i), 0));
  EXPECT_FALSE(rt::key_push('z', 0));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(poll(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(poll(), "");
  // Freed slots take keys again, across the ring's wrap.
  EXPECT_TRUE(rt::key_push('q', 0));
  EXPECT_EQ(poll(), "q");
}

class ProgramEndTest : public KeyTest {
 protected:
  void SetUp() override {
    KeyTest::SetUp();
    print_line("Result:  12.5");
  }

  void print_line(const std::string& text) {
    screen_print(text_from_bytes(text.data(), static_cast<int32_t>(text.size())), 1);
    text_release_temporaries(1, 0);
  }

  // Runs the sequence on a thread of its own until it parks.
  void start_program_end() {
    ended_ = std::thread([] {
      try {
        program_end();
      } catch (const Parked&) {
      }
    });
  }

  // Waits, with a generous deadline, until the condition holds.
  static bool eventually(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  bool prompt_shown() { return text_row(page(), 25) == "Press any key to continue"; }

  std::thread ended_;
};

// Keys already waiting are thrown away; a key that comes later ends the wait and asks the
// supervisor to end the process. Keys are offered until one lands after the throwing away.
TEST_F(ProgramEndTest, PromptOnTheLastRowThenANewKeyAsksForTheEnd) {
  rt::key_push('a', 0x1E);
  rt::key_push(0, 0x50);
  start_program_end();
  ASSERT_TRUE(eventually([&] {
    rt::key_push(' ', 0x39);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return EndRequest.load() != 0;
  }));
  ended_.join();
  EXPECT_TRUE(prompt_shown());
  EXPECT_EQ(text_row(page(), 1), "Result:  12.5");
  EXPECT_EQ(page().view_top, 25);
  EXPECT_EQ(page().view_bottom, 25);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

// A stop request seen at a turn of the closing wait parks the thread without asking for an end.
TEST_F(ProgramEndTest, StopRequestInTheClosingWaitParks) {
  start_program_end();
  ASSERT_TRUE(eventually([&] { return prompt_shown(); }));
  StopRequest = 1;
  ended_.join();
  EXPECT_EQ(EndRequest.load(), 0);
}

}  // namespace
