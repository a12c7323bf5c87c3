// Chain files: a good one restores the screen and the directory and is deleted; every kind
// of bad one raises its error and leaves the screen, the directory and the file as they were.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <thread>

#include "runtime/files/files.h"
#include "runtime/page/page.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/chain_fixture.h"

namespace {

using chain_testing::ChainTest;
using chain_testing::kName;
using chain_testing::kTag;
using chain_testing::write_file;
namespace fs = std::filesystem;

// Expects the screen to hold the state's pages, roles and palette.
void expect_screen_is(const rt::ScreenState& state) {
  const rt::Screen& screen = rt::TheScreen;
  // ASSERT_EQ returns from this helper only, which keeps the loop below from indexing pages that
  // are not there; the calling test still runs its remaining checks.
  ASSERT_EQ(screen.pages.size(), state.pages.size());
  for (size_t i = 0; i < state.pages.size(); ++i) {
    SCOPED_TRACE(i);
    const rt::Page& page = *screen.pages[i];
    EXPECT_EQ(page.mode, static_cast<int32_t>(state.mode));
    EXPECT_EQ(page.pixels, state.pages[i]->pixels);
    EXPECT_EQ(page.cells, state.pages[i]->cells);
    // The state carries one palette for the whole screen, so each restored page must hold that
    // same palette, whatever its own was before.
    EXPECT_EQ(page.palette, state.palette);
  }
  // The active page must serve both writing and reading, while the visible one is displayed. With
  // text_state these are pages 1 and 2, so mixing up the two roles shows here.
  EXPECT_EQ(screen.active_page, static_cast<int32_t>(state.active_page));
  EXPECT_EQ(screen.write_page, screen.pages[state.active_page].get());
  EXPECT_EQ(screen.read_page, screen.pages[state.active_page].get());
  EXPECT_EQ(screen.display_page.load(), screen.pages[state.visible_page].get());
}

// The parameter is a function that builds a state, not a state itself, so every test starts from
// freshly made pages.
class GoodChainFile : public ChainTest,
                      public ::testing::WithParamInterface<rt::ScreenState (*)()> {};

TEST_P(GoodChainFile, RestoresScreenAndDirectoryAndIsDeleted) {
  // The first pair of parentheses fetches the builder, the second calls it.
  const rt::ScreenState state = GetParam()();
  write_file(kName, chain_bytes(state));
  rt::CommandLine = "arg " + kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, 0u);
  expect_screen_is(state);
  EXPECT_TRUE(rt::TheScreen.full_refresh.load());
  EXPECT_EQ(fs::current_path(), target_);
  // The check has moved the current directory to target_, so the path must start at start_; a bare
  // kName would be looked up in the wrong directory and pass without proof.
  EXPECT_FALSE(fs::exists(start_ / kName));
  EXPECT_EQ(rt::CommandLine, "arg");
  EXPECT_EQ(rt::files_next_free(), 1);
}

INSTANTIATE_TEST_SUITE_P(States, GoodChainFile,
                         ::testing::Values(chain_testing::graphics_state,
                                           chain_testing::text_state));

// Once the supervisor runs, the pages are only replaced while the frame builder has granted
// the display lock, and the lock is free again afterwards.
TEST_F(ChainTest, RestoreWaitsForTheDisplayLock) {
  write_file(kName, chain_bytes(chain_testing::text_state()));
  rt::CommandLine = kTag + kName;
  // This flag makes the restore ask for the display lock, so from here on another thread has to
  // answer the request.
  rt::TheScreen.supervisor_started = true;
  std::atomic<bool> done{false};
  std::atomic<int> grants{0};
  // Stands in for the frame builder: it polls the lock and turns each request into a grant until
  // the check has returned.
  std::thread builder([&] {
    while (!done) {
      if (rt::TheScreen.display_lock.load() == rt::kLockRequested) {
        // The page swap has not begun while the lock is only requested.
        EXPECT_EQ(rt::TheScreen.pages.size(), 1u);
        // A failed exchange overwrites its expected value, so the variable is set anew for each
        // attempt, and only a successful exchange counts as a grant.
        int32_t requested = rt::kLockRequested;
        if (rt::TheScreen.display_lock.compare_exchange_strong(requested, rt::kLockGranted))
          ++grants;
      }
      std::this_thread::yield();
    }
  });
  chain_resume_check();
  // Must be set before the join, because the builder's loop ends on nothing else.
  done = true;
  builder.join();
  rt::TheScreen.supervisor_started = false;
  EXPECT_EQ(PendingError, 0u);
  // Without at least one grant the pages could have been replaced without the lock, and the other
  // checks would still pass.
  EXPECT_GE(grants.load(), 1);
  EXPECT_EQ(rt::TheScreen.display_lock.load(), rt::kLockFree);
  expect_screen_is(chain_testing::text_state());
}

// Offsets into a graphics chain file written by chain_bytes.
struct Layout {
  size_t directory_length;  // the length word
  size_t state;             // the screen state's first byte
};

using Damage = std::function<void(std::vector<uint8_t>&, const Layout&)>;

// Stores the value lowest byte first, so 0x01000000 becomes 00 00 00 01. It overwrites in place
// and never grows the vector, so at + 3 must lie inside it.
void put_u32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Damage that sets the 32-bit field at an offset into the screen state.
Damage state_field(size_t offset, uint32_t value) {
  // Captures by value, because offset and value are gone by the time the table's entry is called.
  return [=](std::vector<uint8_t>& b, const Layout& at) { put_u32(b, at.state + offset, value); };
}

struct BadFile {
  const char* what;
  // Edits the bytes of a good graphics chain file in place, before they are written to disk.
  Damage damage;
  uint32_t error;
};

// Seven 32-bit fields come before the pixels: version at 0, mode at 4, text size at 8 (columns in
// the low half, rows in the high half), font at 12, page count at 16, active page at 20 and
// visible page at 24.
const size_t kFirstPixel = 28;
// One byte per pixel puts the palette at 28 + 128000 = 128028, which holds only for a state with a
// single page. Entry 17 is then at 128028 + 68 = 128096.
const size_t kPalette = kFirstPixel + 640 * 200;

// Bytes that run out give 59, an unusable directory 76 and an invalid screen state 5. A page count
// of nine is refused as a value, while eight is accepted and fails only when the missing pages are
// read.
const BadFile kBadFiles[] = {
    {"empty", [](auto& b, auto&) { b.clear(); }, 59},
    {"cut inside the first word", [](auto& b, auto&) { b.resize(3); }, 59},
    {"cut inside the directory", [](auto& b, const Layout& at) { b.resize(at.state - 2); }, 59},
    {"cut inside the pixels", [](auto& b, const Layout& at) { b.resize(at.state + 5000); }, 59},
    {"cut before the last word", [](auto& b, auto&) { b.resize(b.size() - 4); }, 59},
    {"length larger than the file",
     [](auto& b, const Layout& at) {
       // The directory's text starts at byte 8, so a length equal to the whole file asks for at
       // least eight bytes more than remain.
       put_u32(b, at.directory_length, static_cast<uint32_t>(b.size()));
     },
     59},
    {"huge length", [](auto& b, const Layout& at) { put_u32(b, at.directory_length, 0xFFFFFFFF); },
     59},
    {"length just over its bound",
     [](auto& b, const Layout& at) {
       put_u32(b, at.directory_length, rt::kMaxDirectoryLength + 1);
     },
     59},
    {"relative directory", [](auto& b, const Layout& at) { b[at.directory_length + 4] = 'x'; }, 76},
    {"zero byte in the directory", [](auto& b, const Layout& at) { b[at.state - 1] = 0; }, 76},
    {"garbage screen state",
     [](auto& b, const Layout& at) { std::fill(b.begin() + at.state, b.end(), 0xA5); }, 5},
    {"unknown version", state_field(0, 2), 5},
    {"mode 1", state_field(4, 1), 5},
    {"mode 13", state_field(4, 13), 5},
    {"text size 80 by 50", state_field(8, 80 | 50 << 16), 5},
    {"font 16 in mode 2", state_field(12, 16), 5},
    {"no pages", state_field(16, 0), 5},
    {"nine pages", state_field(16, 9), 5},
    {"huge page count", state_field(16, 0xFFFFFFFF), 5},
    {"eight pages recorded, one there", state_field(16, 8), 59},
    {"active page beyond the pages", state_field(20, 1), 5},
    {"visible page beyond the pages", state_field(24, 1), 5},
    {"pixel of colour 2", [](auto& b, const Layout& at) { b[at.state + kFirstPixel + 999] = 2; },
     5},
    {"palette entry over 24 bits", state_field(kPalette + 4 * 17, 0x01000000), 5},
};

class BadChainFile : public ChainTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadChainFile, RaisesItsErrorAndChangesNothing) {
  std::vector<uint8_t> bytes = chain_bytes(chain_testing::graphics_state());
  // The length word is at 4 and the text at 8, so the state follows at 8 plus the text's length; a
  // 20-character path puts it at 28.
  const Layout layout{4, 8 + target_.string().size()};
  GetParam().damage(bytes, layout);
  write_file(kName, bytes);
  // Seed 9 gives a page unlike the file's seed 1: the first set pixel is number 3 here and number
  // 2 there, so pixels taken from the file would show.
  rt::install_single_page(chain_testing::patterned_graphics_page(9));
  const rt::Page* before = rt::TheScreen.write_page;
  // A copy, since before points at the live page and would otherwise be compared with itself.
  const std::vector<uint8_t> pixels_before = before->pixels;
  rt::CommandLine = kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, GetParam().error);
  EXPECT_EQ(EventPending, 1);
  ASSERT_EQ(rt::TheScreen.pages.size(), 1u);
  EXPECT_EQ(rt::TheScreen.write_page, before);
  EXPECT_EQ(rt::TheScreen.display_page.load(), before);
  EXPECT_EQ(before->pixels, pixels_before);
  EXPECT_EQ(fs::current_path(), start_);
  EXPECT_EQ(rt::CommandLine, kTag + kName);
  EXPECT_TRUE(fs::exists(kName)) << "a file that could not be read is left for inspection";
  EXPECT_EQ(rt::files_next_free(), 1) << "the chain file is closed";
}

// Test names may hold only letters, digits and underscores, so "mode 1" becomes "mode_1"; labels
// must stay distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Files, BadChainFile, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
  std::string name = info.param.what;
  // The cast matters because isalnum is undefined for negative char values.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST_F(ChainTest, MissingFileIsFileNotFound) {
  rt::CommandLine = kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, 53u);
  EXPECT_EQ(rt::CommandLine, kTag + kName);
  EXPECT_EQ(rt::files_next_free(), 1);
}

// The screen was taken over once the whole file had been read; a delete that fails stops
// the check there, so the directory and the command line stay as they were.
TEST_F(ChainTest, FileThatCannotBeDeletedStopsBeforeTheDirectory) {
  write_file(kName, chain_bytes(chain_testing::text_state()));
  // Replaces the host's delete with one that fails with EACCES and touches nothing, which the
  // check reports as error 70.
  host::set_remove_file([](const char*) { return EACCES; });
  rt::CommandLine = kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, 70u);
  expect_screen_is(chain_testing::text_state());
  EXPECT_EQ(fs::current_path(), start_);
  EXPECT_EQ(rt::CommandLine, kTag + kName);
  EXPECT_TRUE(fs::exists(kName));
}

// A start that could not find Quorlin's own folder stayed in the caller's: a chain file there
// is neither read nor deleted.
TEST_F(ChainTest, OutsideTheOwnFolderTheChainFileIsLeftAloneAsPathNotFound) {
  // SetUp turns this on for every test; turning it off is all that separates this case from a good
  // start.
  rt::InOwnFolder = false;
  write_file(kName, chain_bytes(chain_testing::graphics_state()));
  rt::install_single_page(chain_testing::patterned_graphics_page(9));
  const std::vector<uint8_t> pixels_before = rt::TheScreen.write_page->pixels;
  rt::CommandLine = kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, 76u);
  EXPECT_EQ(rt::TheScreen.write_page->pixels, pixels_before);
  EXPECT_EQ(fs::current_path(), start_);
  EXPECT_EQ(rt::CommandLine, kTag + kName);
  EXPECT_TRUE(fs::exists(kName));
  EXPECT_EQ(rt::files_next_free(), 1);
}

// The directory is entered only after the screen is restored and the file deleted, so this 76
// leaves both done. A relative directory in the file also gives 76, but is refused before anything
// changes.
TEST_F(ChainTest, DirectoryThatIsGoneIsPathNotFound) {
  write_file(kName, chain_bytes(chain_testing::graphics_state()));
  fs::remove(target_);
  rt::CommandLine = kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, 76u);
  expect_screen_is(chain_testing::graphics_state());
  EXPECT_FALSE(fs::exists(kName));
  EXPECT_EQ(fs::current_path(), start_);
  EXPECT_EQ(rt::CommandLine, kTag + kName);
}

}  // namespace
