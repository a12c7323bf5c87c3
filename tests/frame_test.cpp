// The frame builder: frames in 32-bit colour from the display page's palette pixels, only
// when something changed or a full refresh was asked for, and the display lock's answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/frame/frame.h"
#include "runtime/page/page.h"
#include "runtime/page/palettes.h"
#include "runtime/print/font.h"
#include "tests/support/runtime_fixture.h"

namespace {

class FrameTest : public testing_support::RuntimeTest {
 protected:
  // One turn of the builder; true when it published a frame, which then is in frame.
  bool turn() {
    builder.turn(rt::TheScreen, ready);
    return ready.take_newer(frame);
  }
  uint32_t at(int x, int y) const { return frame.pixels[static_cast<size_t>(y) * frame.width + x]; }

  rt::FrameBuilder builder;
  rt::ReadyFrame ready;
  rt::Frame frame;
};

TEST_F(FrameTest, FrameHoldsThePalettePixelsOfTheDisplayPage) {
  page().palette[1] = 0x123456;
  page().pixels[2 * 640 + 3] = 1;
  ASSERT_TRUE(turn());
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 200);
  EXPECT_EQ(at(3, 2), 0x123456u);
  frame.pixels[2 * 640 + 3] = 0;
  EXPECT_TRUE(
      std::all_of(frame.pixels.begin(), frame.pixels.end(), [](uint32_t p) { return p == 0; }));
}

TEST_F(FrameTest, NewFrameOnlyAfterAPixelOrPaletteChange) {
  ASSERT_TRUE(turn());
  EXPECT_FALSE(turn());
  page().pixels[199 * 640 + 639] = 1;
  ASSERT_TRUE(turn());
  EXPECT_EQ(at(639, 199), 0xFFFFFFu);
  EXPECT_FALSE(turn());
  page().palette[1] = 0x00FF00;
  ASSERT_TRUE(turn());
  EXPECT_EQ(at(639, 199), 0x00FF00u);
}

TEST_F(FrameTest, FullRefreshBuildsAFrameOfAnUnchangedPage) {
  ASSERT_TRUE(turn());
  rt::TheScreen.full_refresh = true;
  EXPECT_TRUE(turn());
  EXPECT_FALSE(rt::TheScreen.full_refresh.load());
  EXPECT_FALSE(turn());
}

// A requested lock is granted at the start of the turn; while it is not free no frame is built
// and a full refresh waits.
TEST_F(FrameTest, NoFrameWhileTheLockIsHeld) {
  rt::TheScreen.display_lock = rt::kLockRequested;
  page().pixels[0] = 1;
  rt::TheScreen.full_refresh = true;
  EXPECT_FALSE(turn());
  EXPECT_EQ(rt::TheScreen.display_lock.load(), rt::kLockGranted);
  EXPECT_TRUE(rt::TheScreen.full_refresh.load());
  EXPECT_FALSE(turn());
  rt::TheScreen.display_lock = rt::kLockFree;
  ASSERT_TRUE(turn());
  EXPECT_EQ(at(0, 0), 0xFFFFFFu);
}

TEST_F(FrameTest, TextScreenIsDrawnThroughTheTallFont) {
  rt::install_single_page(rt::make_text_screen());
  page().cells[0] = rt::text_cell('A', 15, 1);
  ASSERT_TRUE(turn());
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 400);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(at(x, y), (rt::kFont8x16['A'][y] & (0x80 >> x)) ? 0xFFFFFFu : 0x0000AAu)
          << x << "," << y;
  EXPECT_EQ(at(8, 0), 0x000000u);
}

}  // namespace
