// The runtime's open files, by file number.
#pragma once

namespace rt {

// Closes every open file.
void files_close_all();

}  // namespace rt
