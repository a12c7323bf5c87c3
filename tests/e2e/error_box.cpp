// The error box fixture: the box is found by its caption, its buttons by their border colour.
#include "tests/e2e/error_box.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace e2e {

namespace {

constexpr char kChainTag[] = "(unique-tag:=/@*$+-)";
constexpr char kMissingFile[] = "chainzzz.tmp";
constexpr uint32_t kButtonBorder = 0x606060;
constexpr std::chrono::milliseconds kQuietWatch{1500};

struct Span {
  int left, right, top, bottom;
};

// The buttons, left to right: runs of columns that hold the button border colour.
std::vector<Span> buttons(const Screenshot& shot) {
  std::vector<Span> found;
  for (int x = 0; x < shot.width; ++x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height; ++y) {
      if (shot.at(x, y) != kButtonBorder) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    if (top < 0) continue;
    if (found.empty() || x > found.back().right + 1) {
      found.push_back({x, x, top, bottom});
      continue;
    }
    Span& span = found.back();
    span.right = x;
    span.top = std::min(span.top, top);
    span.bottom = std::max(span.bottom, bottom);
  }
  return found;
}

}  // namespace

void ErrorBoxTest::start_chained() {
  const auto folder = std::filesystem::path(executable(Build::kShort)).parent_path();
  ASSERT_FALSE(std::filesystem::exists(folder / kMissingFile)) << folder / kMissingFile;
  // An ordinary argument first, so that the kept command line has the blank before the tag.
  ASSERT_NO_FATAL_FAILURE(launch(Build::kShort, {"again", std::string(kChainTag) + kMissingFile}));
  std::optional<Window> found;
  ASSERT_TRUE(wait_until([&] { return (found = x_->find_window(kBoxCaption)).has_value(); },
                         kDeadline))
      << "no box, program " << program_->state() << ", standard error: "
      << program_->standard_error();
  box_ = *found;
  // The window comes up while the box is open, with the caption it starts with.
  ASSERT_TRUE(
      wait_until([&] { return (found = x_->find_window(kUntitled)).has_value(); }, kDeadline))
      << "no program window, program " << program_->state();
  window_ = *found;
}

void ErrorBoxTest::type_into_box(const char* key) {
  if (std::optional<Window> box = x_->find_window(kBoxCaption)) box_ = *box;
  x_->focus(box_);
  type(key);
}

bool ErrorBoxTest::answer(const char* key) {
  type_into_box(key);
  return wait_until([&] { return !box_open(); }, kDeadline);
}

bool ErrorBoxTest::click_button(size_t index) {
  const std::vector<Span> found = buttons(x_->capture(box_));
  if (found.size() <= index) return false;
  const Span& button = found[index];
  x_->click(box_, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
  return true;
}

bool ErrorBoxTest::box_stays_open() {
  // A box shown again after a close is a new window: only its being there at the end counts.
  std::this_thread::sleep_for(kQuietWatch);
  return program_->running() && wait_until([&] { return box_open(); }, kDeadline);
}

}  // namespace e2e
