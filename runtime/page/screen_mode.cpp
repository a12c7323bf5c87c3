// screen_mode: replacing the start-up text screen by the 640 by 200 page, with the display
// lock handed over by the frame builder while the pages are swapped.
#include "runtime/errors/errors.h"
#include "runtime/page/display_lock.h"
#include "runtime/page/page.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"

namespace {

// The only mode that this runtime can switch to.
constexpr int32_t kGraphicsMode = 2;

bool change_due() {
  const rt::Screen& screen = rt::TheScreen;
  return screen.pages.empty() || screen.pages[0]->mode != kGraphicsMode ||
         screen.text_size_change_waiting;
}

// Replaces the screen by a cleared mode-2 page, with the display page out of the builder's hands.
void switch_to_graphics() {
  const rt::DisplayHold hold;
  rt::TheScreen.full_refresh.store(true);
  rt::install_single_page(rt::make_mode2_page());
}

}  // namespace

void screen_mode(int32_t mode, int32_t /*colour_switch*/, int32_t active_page, int32_t visual_page,
                 int32_t /*fifth*/, int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  const bool page_negative = ((passed & passed::kModeActivePage) && active_page < 0) ||
                             ((passed & passed::kModeVisualPage) && visual_page < 0);
  if (page_negative) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  if (!(passed & passed::kModeMode)) return;
  if (mode < 0) {
    // A negative mode names an image to become the screen; this runtime keeps no images.
    rt::raise_error(rt::kErrInvalidHandle);
    return;
  }
  if (mode != kGraphicsMode) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  if (change_due()) switch_to_graphics();
}
