// The runtime's file layer: file numbers, raw reads, closing, deleting, the current
// directory, and the error numbers that each failure becomes.
#include "runtime/files/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "runtime/host/files.h"
#include "screen/words.h"
#include "tests/chain_fixture.h"

namespace {

using chain_testing::ChainTest;
using chain_testing::write_file;
namespace fs = std::filesystem;

using FilesTest = ChainTest;

// The number of descriptors the process holds.
size_t open_descriptors() {
  // The listing holds a descriptor of its own while it runs, and that one is counted too. Only the
  // difference between two calls means anything, which is how the tests use it.
  return static_cast<size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

// The next free number is the lowest one not in use. With 1 and 2 open it is 3; once 1 is closed
// it is 1 again, although 2 is still open.
TEST_F(FilesTest, NumbersReadsAndClosing) {
  write_file("data", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  write_file("other", {42});
  EXPECT_EQ(rt::files_next_free(), 1);
  ASSERT_TRUE(rt::files_open_raw(1, "data"));
  ASSERT_TRUE(rt::files_open_raw(rt::files_next_free(), "other"));
  EXPECT_EQ(rt::files_next_free(), 3);
  EXPECT_EQ(rt::files_bytes_left(1), 10u);

  uint8_t first[4];
  // The array's size sets how much is read: 4 of the 10 bytes go, and 6 are left.
  ASSERT_TRUE(rt::files_read(1, first));
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(first[3], 4);
  EXPECT_EQ(rt::files_bytes_left(1), 6u);

  ASSERT_TRUE(rt::files_close(1));
  EXPECT_EQ(rt::files_next_free(), 1) << "a closed number is free again";
  EXPECT_EQ(PendingError, 0u);
}

// A read that cannot be filled fails as a whole: four bytes are asked of a file of three, and
// error 59 is raised.
TEST_F(FilesTest, ReadPastTheEndIsBadRecordLength) {
  write_file("data", {1, 2, 3});
  ASSERT_TRUE(rt::files_open_raw(1, "data"));
  uint8_t four[4];
  EXPECT_FALSE(rt::files_read(1, four));
  EXPECT_EQ(PendingError, 59u);
}

// One way for an open to fail: prepare sets up the directory, then name is opened under number and
// error must be pending. The name is a std::string because one row has a zero byte inside it,
// which a plain C string could not carry.
struct OpenFailure {
  const char* what;
  std::function<void()> prepare;
  std::string name;
  int32_t number;
  uint32_t error;
};

// A path through a directory that does not exist gives 53, but a path through a plain file gives
// 76. In the zero byte row the length 7 counts "cut", the zero and "off"; the file "cut" exists,
// so a name cut short at the zero would open and the test would fail.
const OpenFailure kOpenFailures[] = {
    {"missing file", [] {}, "missing", 1, 53},
    {"missing directory", [] {}, "nowhere/file", 1, 53},
    {"a file as directory", [] { write_file("plain", {1}); }, "plain/file", 1, 76},
    {"directory", [] { fs::create_directory("dir"); }, "dir", 1, 75},
    {"symbolic link",
     [] {
       // The link's target is an ordinary file that exists, so the refusal can only come from the
       // link itself.
       write_file("real", {1});
       fs::create_symlink("real", "link");
     },
     "link", 1, 75},
    // Opening a pipe with no writer would wait for ever.
    {"pipe", [] { ASSERT_EQ(mkfifo("pipe", 0600), 0); }, "pipe", 1, 75},
    {"zero byte in the name", [] { write_file("cut", {1}); }, std::string("cut\0off", 7), 1, 64},
    {"number 0", [] { write_file("data", {1}); }, "data", 0, 52},
    {"number in use",
     [] {
       write_file("data", {1});
       // The same file opens here under the same number, so the second open fails because of the
       // number and not the file.
       ASSERT_TRUE(rt::files_open_raw(1, "data"));
     },
     "data", 1, 55},
};

class OpenFails : public ChainTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFails, RaisesItsNumberAndHoldsNoDescriptor) {
  // The preparation comes before both counts, because the row for a number in use opens a file
  // that stays open. Counted earlier, that descriptor would look like a leak of the failed open.
  GetParam().prepare();
  const size_t descriptors = open_descriptors();
  const int32_t next = rt::files_next_free();
  EXPECT_FALSE(rt::files_open_raw(GetParam().number, GetParam().name));
  EXPECT_EQ(PendingError, GetParam().error);
  EXPECT_EQ(rt::files_next_free(), next);
  EXPECT_EQ(open_descriptors(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFails, ::testing::ValuesIn(kOpenFailures),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "missing file" becomes "missing_file".
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(FilesTest, NumberNotOpenIsBadFileNumber) {
  uint8_t byte[1];
  for (const auto& use : std::vector<std::function<bool()>>{[&] { return rt::files_read(3, byte); },
                                                            [] { return rt::files_close(3); }}) {
    // The first error stays pending, so without this the second call's 52 could be left over from
    // the first call.
    PendingError = 0;
    EXPECT_FALSE(use());
    EXPECT_EQ(PendingError, 52u);
  }
}

TEST_F(FilesTest, DeleteRemovesTheNamedFileOnly) {
  write_file("keep", {1});
  write_file("gone", {1});
  EXPECT_TRUE(rt::files_delete("gone"));
  EXPECT_FALSE(fs::exists("gone"));
  // A zero byte must not cut the name down to "keep".
  EXPECT_FALSE(rt::files_delete(std::string("keep\0.tmp", 9)));
  EXPECT_EQ(PendingError, 64u);
  EXPECT_TRUE(fs::exists("keep"));
}

TEST_F(FilesTest, DeleteFailuresBecomeTheirNumbers) {
  const std::pair<int, uint32_t> cases[] = {{ENOENT, 53}, {EACCES, 70}, {EPERM, 70},
                                            {EROFS, 70},  {EBUSY, 75},  {EIO, 75}};
  // Static, so that the lambda below can read it without capturing anything. The lambda's result
  // is taken as the error number of the failed removal.
  static int failure = 0;
  host::set_remove_file([](const char*) { return failure; });
  for (const auto& [error, number] : cases) {
    PendingError = 0;
    failure = error;
    EXPECT_FALSE(rt::files_delete("any"));
    EXPECT_EQ(PendingError, number) << error;
  }
  // Takes the replaced removal out again. It would still answer EIO, which becomes 75, so the 53
  // expected below for a missing file shows that the real removal is back.
  host::set_remove_file(nullptr);
  PendingError = 0;
  EXPECT_FALSE(rt::files_delete("missing"));
  EXPECT_EQ(PendingError, 53u);
}

TEST_F(FilesTest, ChangeDirectory) {
  EXPECT_TRUE(rt::files_change_directory(target_.string()));
  EXPECT_EQ(fs::current_path(), target_);
  // The current directory is already target_, so the file is placed in start_ by its full path.
  write_file(start_ / "plain", {1});
  // The last path is start_ followed by a zero byte and "/x". Cut at the zero it would name
  // start_, a real directory, and the change would wrongly succeed.
  const std::string refused[] = {(root_ / "missing").string(), (start_ / "plain").string(),
                                 start_.string() + std::string("\0/x", 3)};
  for (const std::string& path : refused) {
    PendingError = 0;
    EXPECT_FALSE(rt::files_change_directory(path));
    EXPECT_EQ(PendingError, 76u);
    EXPECT_EQ(fs::current_path(), target_);
  }
}

TEST_F(FilesTest, CloseAllLetsEveryDescriptorGo) {
  write_file("a", {1});
  write_file("b", {2});
  const size_t descriptors = open_descriptors();
  ASSERT_TRUE(rt::files_open_raw(1, "a"));
  ASSERT_TRUE(rt::files_open_raw(2, "b"));
  // Each open file holds exactly one descriptor, so two opens add two and closing all brings the
  // count back.
  EXPECT_EQ(open_descriptors(), descriptors + 2);
  rt::files_close_all();
  EXPECT_EQ(open_descriptors(), descriptors);
  EXPECT_EQ(rt::files_next_free(), 1);
}

}  // namespace
