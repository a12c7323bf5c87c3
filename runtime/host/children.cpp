// Binding forked processes to Quorlin: the kernel sends SIGKILL to a child whose parent dies.
// A box helper holds copies of the window's X connections, so one left behind would keep the
// box and the dead window on the screen. The kernel watches the thread that forked; Quorlin
// forks only from its main thread, which lives as long as the process.
#include "runtime/host/children.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>

namespace host {

namespace {

// The process that forks, noted just before each fork.
std::atomic<pid_t> forking_process{0};

void note_forking_process() { forking_process.store(getpid()); }

// In the child: die with the parent. A parent that died before the request was made has
// already left the child to another process, so the child ends at once.
void follow_parent() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != forking_process.load()) _exit(1);
}

}  // namespace

void end_children_with_process() { pthread_atfork(note_forking_process, nullptr, follow_parent); }

}  // namespace host
