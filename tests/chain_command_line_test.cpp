// Which command lines make the start-up check read a chain file, and what is left of them.
#include <gtest/gtest.h>

#include "screen/program.h"
#include "screen/words.h"
#include "tests/chain_fixture.h"

namespace {

using chain_testing::ChainTest;
using chain_testing::kName;
using chain_testing::kTag;
using chain_testing::write_file;
namespace fs = std::filesystem;

struct IgnoredLine {
  const char* what;
  std::string line;
};

const IgnoredLine kIgnoredLines[] = {
    {"empty", ""},
    {"ordinary arguments", "-geometry 640x400 -iconic"},
    {"one character short of the tail", (kTag + kName).substr(1)},
    {"tag with one character changed", "(unique-tag:=/@*$+_)" + kName},
    {"ending .TMP", kTag + "chainQ7x.TMP"},
    {"ending .tmq", kTag + "chainQ7x.tmq"},
    {"name not starting with chain", kTag + "chaimQ7x.tmp"},
    {"trailing blank", kTag + kName + " "},
    {"tag one place too early", kTag + "chainQ7xx.tmp"},
    {"tag and name with a blank between", kTag + " " + kName},
};

class IgnoredCommandLine : public ChainTest, public ::testing::WithParamInterface<IgnoredLine> {};

// A line that does not end in the tail changes nothing, even with a good chain file at hand.
TEST_P(IgnoredCommandLine, ChangesNothing) {
  write_file(kName, chain_bytes(chain_testing::graphics_state()));
  const rt::Page* before = rt::TheScreen.write_page;
  rt::CommandLine = GetParam().line;
  chain_resume_check();
  EXPECT_EQ(PendingError, 0u);
  EXPECT_EQ(rt::CommandLine, GetParam().line);
  EXPECT_EQ(rt::TheScreen.write_page, before);
  EXPECT_EQ(fs::current_path(), start_);
  EXPECT_TRUE(fs::exists(kName));
}

INSTANTIATE_TEST_SUITE_P(Lines, IgnoredCommandLine, ::testing::ValuesIn(kIgnoredLines),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

struct CutCase {
  std::string before_tail;
  std::string left;
};

class CutCommandLine : public ChainTest, public ::testing::WithParamInterface<CutCase> {};

// The tail goes, and one more character (the blank in front of it) when anything is left.
TEST_P(CutCommandLine, LosesTheTail) {
  write_file(kName, chain_bytes(chain_testing::graphics_state()));
  rt::CommandLine = GetParam().before_tail + kTag + kName;
  chain_resume_check();
  EXPECT_EQ(PendingError, 0u);
  EXPECT_EQ(rt::CommandLine, GetParam().left);
  EXPECT_FALSE(fs::exists(start_ / kName));
}

INSTANTIATE_TEST_SUITE_P(Lines, CutCommandLine,
                         ::testing::Values(CutCase{"", ""}, CutCase{"x ", "x"},
                                           CutCase{"-iconic a b ", "-iconic a b"},
                                           CutCase{"text", "tex"}));

// Names whose free characters would lead out of the current directory are refused before
// anything is opened, so a chain file planted at that path stays untouched.
TEST_F(ChainTest, NameThatLeavesTheDirectoryIsRefused) {
  const std::string names[] = {"chaina/b.tmp", "chain/...tmp", "chaina\\b.tmp",
                               std::string("chaina\0b.tmp", 12)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    PendingError = 0;
    fs::create_directory("chaina");
    write_file("chaina/b.tmp", chain_bytes(chain_testing::graphics_state()));
    const rt::Page* before = rt::TheScreen.write_page;
    rt::CommandLine = kTag + name;
    chain_resume_check();
    EXPECT_EQ(PendingError, 64u);
    EXPECT_EQ(rt::TheScreen.write_page, before);
    EXPECT_TRUE(fs::exists("chaina/b.tmp"));
    EXPECT_EQ(rt::CommandLine, kTag + name);
  }
}

}  // namespace
