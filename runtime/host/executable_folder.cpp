// The executable's folder from the kernel's link to the running image.
#include "runtime/host/executable_folder.h"

#include <filesystem>
#include <system_error>

namespace host {

std::optional<std::string> executable_folder() {
  std::error_code error;
  const std::filesystem::path image = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !image.is_absolute()) return std::nullopt;
  return image.parent_path().string();
}

}  // namespace host
