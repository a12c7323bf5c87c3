// Clearing a page: cursors home, every pixel or cell in one colour.
#pragma once

#include <cstdint>

#include "runtime/page/page.h"

namespace rt {

void clear_page(Page& page, uint32_t colour);

}  // namespace rt
