// A chained start on a system without /proc, where the executable's folder cannot be found:
// the start stays in the caller's folder, and a chain file there is neither read nor deleted;
// the start-up check reports "Path not found" instead. Needs root, for a mount namespace whose
// /proc is an empty file system.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/chain/chain_file.h"
#include "runtime/page/page.h"
#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kChainTag[] = "(unique-tag:=/@*$+-)";
constexpr char kChainName[] = "chainabc.tmp";
constexpr char kBoxCaption[] = "Unhandled Error #76";

// Runs a command line with /proc hidden and the folder as the current one.
constexpr char kWithoutProc[] = "mount -t tmpfs none /proc && cd \"$1\" && shift && exec \"$@\"";

class OwnFolderTest : public ProgramTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "hiding /proc needs root";
    std::string pattern = (fs::temp_directory_path() / "quorlin-e2e-caller-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    caller_ = pattern;
  }
  void TearDown() override {
    program_.reset();
    if (!caller_.empty()) fs::remove_all(caller_);
  }

  fs::path caller_;
};

TEST_F(OwnFolderTest, WithoutProcAChainFileInTheCallersFolderIsLeftAlone) {
  // A good chain file, which a start that took the caller's folder for its own would take.
  rt::Screen screen;
  screen.pages.push_back(rt::make_text_screen());
  screen.write_page = screen.read_page = screen.pages[0].get();
  screen.display_page = screen.pages[0].get();
  const std::vector<uint8_t> bytes =
      rt::write_chain_file(caller_.string(), rt::capture_screen_state(screen));
  std::ofstream(caller_ / kChainName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  server_ = std::make_unique<XvfbServer>();
  x_ = std::make_unique<XSession>(server_->display());
  program_ = std::make_unique<ProgramRun>(
      "/usr/bin/unshare", server_->display(),
      std::vector<std::string>{"--mount", "sh", "-c", kWithoutProc, "sh", caller_.string(),
                               executable(Build::kShort), "again",
                               std::string(kChainTag) + kChainName});
  ASSERT_TRUE(wait_until([&] { return x_->find_window(kBoxCaption).has_value(); }, kDeadline))
      << "no box, program " << program_->state() << ", standard error: "
      << program_->standard_error();
  EXPECT_TRUE(fs::exists(caller_ / kChainName));
}

}  // namespace
}  // namespace e2e
