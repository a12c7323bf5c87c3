// The table of open files.
#include "runtime/files/files.h"

#include <cstdio>
#include <map>

namespace rt {

namespace {
std::map<int, std::FILE*> open_files;
}  // namespace

void files_close_all() {
  for (auto& [number, file] : open_files) std::fclose(file);
  open_files.clear();
}

}  // namespace rt
