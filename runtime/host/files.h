// Files on POSIX for the runtime's file layer: opening a regular file for reading, raw reads,
// closing, removing and changing the current directory. Failures come back as errno values.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

struct OpenedFile {
  int descriptor = -1;
  uint64_t length = 0;
  int error = 0;  // 0 when the file is open
};

// Opens a regular file for reading. A symbolic link, a directory, a pipe or a device is
// refused (ELOOP, EISDIR or ENXIO), so the caller never follows a planted link or blocks.
OpenedFile open_for_reading(const char* name);

// Reads up to count bytes; returns the number read (0 at the end of the file) or -errno.
int64_t read_some(int descriptor, void* into, size_t count);

// Closes a descriptor; returns 0 or errno.
int close_file(int descriptor);

// Removes a file's name; returns 0 or errno.
int remove_file(const char* name);

// Makes a directory the current one; returns 0 or errno.
int change_directory(const char* path);

// Test seam: called in place of removing a file, returning 0 or errno; nullptr restores it.
using RemoveFn = int (*)(const char* name);
void set_remove_file(RemoveFn fn);

}  // namespace host
