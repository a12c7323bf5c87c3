// program_end: the closing prompt on the last text row, a new key, then the end of the process.
#include "runtime/files/files.h"
#include "runtime/host/process.h"
#include "runtime/page/page.h"
#include "runtime/words/park.h"
#include "screen/graphics.h"
#include "screen/program.h"
#include "screen/words.h"

namespace {

constexpr char kPrompt[] = "Press any key to continue";
constexpr uint32_t kClosingPollMs = 100;

// One key poll: the key compared with an empty literal, its texts released at once.
bool key_came(uint32_t base) {
  TextValue* key = keyboard_read_key();
  TextValue* empty = text_from_bytes("", 0);
  const int32_t none = text_equal(key, empty);
  text_release_temporaries(base, 0);
  return none == 0;
}

int16_t text_rows(const rt::Page& page) {
  return static_cast<int16_t>(page.text_page ? page.rows : page.height / page.cell_height);
}

void show_prompt() {
  rt::Screen& screen = rt::TheScreen;
  rt::Page& page = *screen.display_page.load();
  screen.write_page = &page;
  const int16_t last_row = text_rows(page);
  page.view_top = last_row;
  page.view_bottom = last_row;
  page.cursor_row = last_row;
  page.cursor_column = 1;
  screen_print(&EmptyText, 1);
  TextValue* prompt = text_from_bytes(kPrompt, sizeof kPrompt - 1);
  screen_print(prompt, 0);
}

}  // namespace

void program_end() {
  rt::files_close_all();
  const uint32_t base = TemporaryTexts.next_free;
  show_prompt();
  text_release_temporaries(base, 0);
  while (key_came(base)) host::yield_slice();
  do {
    host::sleep_ms(kClosingPollMs);
    if (StopRequest.load() != 0) rt::park_program_thread();
  } while (!key_came(base));
  EndRequest.store(1);
  rt::park_program_thread();
}
