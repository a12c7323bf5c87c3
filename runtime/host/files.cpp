// Files through the POSIX calls.
#include "runtime/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace host {

namespace {

std::atomic<RemoveFn> remove_replacement{nullptr};

// The errno for a file that is there but is no regular file.
int not_regular_error(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENXIO; }

}  // namespace

OpenedFile open_for_reading(const char* name) {
  // O_NONBLOCK: opening a pipe must not wait for a writer; it is refused below.
  const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {.error = errno};
  struct stat status {};
  int error = ::fstat(fd, &status) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(status.st_mode)) error = not_regular_error(status.st_mode);
  if (error != 0) {
    ::close(fd);
    return {.error = error};
  }
  return {.descriptor = fd, .length = static_cast<uint64_t>(status.st_size)};
}

int64_t read_some(int descriptor, void* into, size_t count) {
  for (;;) {
    const ssize_t got = ::read(descriptor, into, count);
    if (got >= 0) return got;
    if (errno != EINTR) return -errno;
  }
}

int close_file(int descriptor) { return ::close(descriptor) == 0 ? 0 : errno; }

int remove_file(const char* name) {
  if (RemoveFn fn = remove_replacement.load()) return fn(name);
  return ::unlink(name) == 0 ? 0 : errno;
}

int change_directory(const char* path) { return ::chdir(path) == 0 ? 0 : errno; }

void set_remove_file(RemoveFn fn) { remove_replacement.store(fn); }

}  // namespace host
