// A run that ends while its error box is open takes the box with it: afterwards no window and
// no process of the program is left, whether a critical error, SIGTERM or SIGKILL ends it.
#include <signal.h>

#include "tests/e2e/error_box.h"

namespace e2e {
namespace {

struct EndCase {
  const char* name;
  int signal;
  const char* critical_caption;  // the box that the signal brings up first, or nullptr
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class BoxEndTest : public ErrorBoxTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BoxEndTest, NothingOfTheProgramIsLeft) {
  const EndCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_chained());
  kill(program_->pid(), c.signal);
  if (c.critical_caption != nullptr) {
    std::optional<Window> box;
    ASSERT_TRUE(wait_until(
        [&] { return (box = x_->find_window(c.critical_caption)).has_value(); }, kDeadline));
    x_->focus(*box);
    type("Return");
  }
  EXPECT_TRUE(wait_until([&] { return !program_->running(); }, kDeadline)) << program_->state();
  EXPECT_TRUE(wait_until([&] { return !program_->group_alive(); }, kDeadline));
  EXPECT_TRUE(wait_until([&] { return !x_->find_window().has_value(); }, kDeadline));
}

INSTANTIATE_TEST_SUITE_P(Ends, BoxEndTest,
                         ::testing::Values(EndCase{"CriticalError", SIGFPE, "Critical Error"},
                                           EndCase{"Terminate", SIGTERM, nullptr},
                                           EndCase{"Kill", SIGKILL, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
