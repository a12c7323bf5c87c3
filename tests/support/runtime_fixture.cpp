#include "tests/support/runtime_fixture.h"

#include "runtime/host/message_box.h"
#include "runtime/host/process.h"
#include "runtime/print/font.h"
#include "runtime/words/park.h"
#include "screen/words.h"

namespace testing_support {

std::vector<ShownBox> shown_boxes;
std::deque<int> box_answers;

namespace {

int record_box(const char* caption, const char* text, uint32_t style) {
  shown_boxes.push_back({caption, text, style});
  if (box_answers.empty()) return 6;
  const int answer = box_answers.front();
  box_answers.pop_front();
  return answer;
}

}  // namespace

void RuntimeTest::SetUp() {
  rt::set_park([] { throw Parked{}; });
  host::set_exit([](int status) { throw Exited{status}; });
  host::set_message_box(record_box);
  shown_boxes.clear();
  box_answers.clear();
  PendingError = 0;
  EventPending = 0;
  RetryRequest = 0;
  rt::install_single_page(rt::make_mode2_page());
}

std::string text_row(const rt::Page& page, int row) {
  std::string text;
  for (int column = 0; column < page.width / 8; ++column) {
    char found = '?';
    for (int code = 0; code < 256 && found == '?'; ++code) {
      bool match = true;
      for (int y = 0; y < 8 && match; ++y) {
        const uint8_t* line = page.pixels.data() + ((row - 1) * 8 + y) * page.width + column * 8;
        for (int x = 0; x < 8 && match; ++x)
          match = (line[x] != 0) == ((rt::kFont8x8[code][y] & (0x80 >> x)) != 0);
      }
      if (match) found = static_cast<char>(code == 0 ? ' ' : code);
    }
    text += found;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool rows_all(const rt::Page& page, int first, int last, uint8_t colour) {
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.pixels[y * page.width + x] != colour) return false;
  return true;
}

}  // namespace testing_support
