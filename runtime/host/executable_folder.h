// The folder that holds the running executable, as the system reports it.
#pragma once

#include <optional>
#include <string>

namespace host {

// The executable's folder as an absolute path, or nothing when the system cannot say (no
// /proc): the caller's folder is never taken for it.
std::optional<std::string> executable_folder();

}  // namespace host
