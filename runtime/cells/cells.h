// The cell pool and the guarded-scope records beyond what the main routine calls.
#pragma once

namespace rt {

// Test seam: the pool and the record ids start again as at process start. Blocks handed out
// stay allocated: their cells may still be in use.
void restart_cells();

}  // namespace rt
