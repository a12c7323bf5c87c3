// Where chain files may be read and deleted: only in Quorlin's own folder, which the start
// makes the current one. When the start could not (the executable's folder is unknown), a
// chained start is refused with error 76 rather than acting on the caller's folder.
#pragma once

#include <atomic>

namespace rt {

// Set by the start once the executable's folder is the current directory.
extern std::atomic<bool> InOwnFolder;

}  // namespace rt
