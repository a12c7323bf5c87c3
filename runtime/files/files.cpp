// The table of open files and the error numbers that the host's failures become.
#include "runtime/files/files.h"

#include <cerrno>
#include <map>

#include "runtime/errors/errors.h"
#include "runtime/host/files.h"

namespace rt {

namespace {

struct OpenFile {
  int descriptor;
  uint64_t length;
  uint64_t position;
};

std::map<int32_t, OpenFile> open_files;

struct ErrnoNumber {
  int error;
  int32_t number;
};

// What a failed open or delete reports; any other errno is a path/file access error.
constexpr ErrnoNumber kFileErrors[] = {
    {ENOENT, kErrFileNotFound},    {ENOTDIR, kErrPathNotFound},   {EACCES, kErrPermissionDenied},
    {EPERM, kErrPermissionDenied}, {EROFS, kErrPermissionDenied}, {ENAMETOOLONG, kErrBadFileName},
};

int32_t file_error_number(int error) {
  for (const ErrnoNumber& e : kFileErrors)
    if (e.error == error) return e.number;
  return kErrPathFileAccess;
}

// A name with a zero byte in it would be cut short by the host's calls, naming another file.
bool cut_short(const std::string& name) { return name.find('\0') != std::string::npos; }

// The open file under the number, or nullptr with error 52 raised.
OpenFile* find_open(int32_t number) {
  const auto it = open_files.find(number);
  if (it != open_files.end()) return &it->second;
  raise_error(kErrBadFileNumber);
  return nullptr;
}

}  // namespace

int32_t files_next_free() {
  int32_t number = 1;
  for (const auto& [held, file] : open_files) {
    if (held != number) break;
    ++number;
  }
  return number;
}

bool files_open_raw(int32_t number, const std::string& name) {
  if (number <= 0) {
    raise_error(kErrBadFileNumber);
    return false;
  }
  if (open_files.contains(number)) {
    raise_error(kErrFileAlreadyOpen);
    return false;
  }
  if (cut_short(name)) {
    raise_error(kErrBadFileName);
    return false;
  }
  const host::OpenedFile opened = host::open_for_reading(name.c_str());
  if (opened.error != 0) {
    raise_error(file_error_number(opened.error));
    return false;
  }
  open_files[number] = {opened.descriptor, opened.length, 0};
  return true;
}

bool files_read(int32_t number, std::span<uint8_t> out) {
  OpenFile* file = find_open(number);
  if (file == nullptr) return false;
  size_t filled = 0;
  while (filled < out.size()) {
    const int64_t got = host::read_some(file->descriptor, out.data() + filled, out.size() - filled);
    if (got < 0) {
      raise_error(kErrPathFileAccess);
      return false;
    }
    if (got == 0) {
      raise_error(kErrBadRecordLength);
      return false;
    }
    filled += static_cast<size_t>(got);
    file->position += static_cast<uint64_t>(got);
  }
  return true;
}

uint64_t files_bytes_left(int32_t number) {
  const auto it = open_files.find(number);
  if (it == open_files.end()) return 0;
  const OpenFile& file = it->second;
  return file.position < file.length ? file.length - file.position : 0;
}

bool files_close(int32_t number) {
  OpenFile* file = find_open(number);
  if (file == nullptr) return false;
  const int error = host::close_file(file->descriptor);
  // The descriptor is gone whatever close says, so the number is free again either way.
  open_files.erase(number);
  if (error != 0) {
    raise_error(kErrPathFileAccess);
    return false;
  }
  return true;
}

bool files_delete(const std::string& name) {
  if (cut_short(name)) {
    raise_error(kErrBadFileName);
    return false;
  }
  const int error = host::remove_file(name.c_str());
  if (error != 0) {
    raise_error(file_error_number(error));
    return false;
  }
  return true;
}

bool files_change_directory(const std::string& path) {
  if (cut_short(path) || host::change_directory(path.c_str()) != 0) {
    raise_error(kErrPathNotFound);
    return false;
  }
  return true;
}

void files_close_all() {
  for (const auto& [number, file] : open_files) host::close_file(file.descriptor);
  open_files.clear();
}

}  // namespace rt
