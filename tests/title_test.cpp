// The window title: stored before the window exists it is the caption at creation, stored
// after it goes to the window at once; no title is lost either way.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "runtime/title/title.h"
#include "screen/graphics.h"
#include "screen/text.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

// Every caption the window got: the one it was created with, then each one set on it.
std::vector<std::string> captions;
void (*while_creating)() = nullptr;

void create_window(const char* caption) {
  captions.push_back(caption);
  if (while_creating != nullptr) while_creating();
}
void set_caption(const char* caption) { captions.push_back(caption); }

class TitleTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    captions.clear();
    while_creating = nullptr;
  }
  static void set_title(const char* bytes, int32_t length) {
    window_title(text_from_bytes(bytes, length));
    text_release_temporaries(1, 0);
  }
  static void create() { rt::create_window_with_title(create_window, set_caption); }
};

TEST_F(TitleTest, WindowMadeBeforeAnyTitleIsUntitled) {
  create();
  EXPECT_EQ(captions, std::vector<std::string>{"Untitled"});
}

TEST_F(TitleTest, TitleStoredBeforeTheWindowIsItsCaption) {
  set_title("First", 5);
  set_title("Quorlin", 7);
  create();
  EXPECT_EQ(captions, std::vector<std::string>{"Quorlin"});
}

TEST_F(TitleTest, TitleStoredAfterTheWindowIsSetAtOnce) {
  create();
  set_title("Quorlin", 7);
  set_title("Second", 6);
  EXPECT_EQ(captions, (std::vector<std::string>{"Untitled", "Quorlin", "Second"}));
  EXPECT_EQ(rt::stored_title(), "Second");
}

TEST_F(TitleTest, CaptionEndsAtTheFirstZeroByteAndMayBeEmpty) {
  set_title("", 0);
  create();
  set_title("Quor\0lin", 8);
  EXPECT_EQ(captions, (std::vector<std::string>{"", "Quor"}));
}

// A non-empty temporary is released by the call; an empty one is left to the statement.
TEST_F(TitleTest, TemporaryTitleIsReleasedByTheCallWhenNotEmpty) {
  window_title(text_from_cstring("Quorlin"));
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
  window_title(text_from_cstring(""));
  EXPECT_EQ(TemporaryTexts.next_free, 2u);
  text_release_temporaries(1, 0);
}

TEST_F(TitleTest, NothingIsStoredWhileAnErrorIsPending) {
  PendingError = 5;
  window_title(text_from_cstring("Quorlin"));
  EXPECT_EQ(TemporaryTexts.next_free, 2u) << "the temporary waits for the statement's release";
  text_release_temporaries(1, 0);
  create();
  EXPECT_EQ(captions, std::vector<std::string>{"Untitled"});
}

// Line 1 on the program thread while the main thread is making the window: the window ends
// up with the title.
TEST_F(TitleTest, TitleSetDuringCreationIsNotLost) {
  static std::thread program;
  while_creating = [] {
    program = std::thread([] { set_title("Quorlin", 7); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  };
  create();
  program.join();
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back(), "Quorlin");
}

}  // namespace
