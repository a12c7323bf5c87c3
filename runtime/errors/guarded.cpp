// The two ends of a guarded thread's failure.
#include "runtime/errors/guarded.h"

#include <cstdio>

#include "runtime/errors/errors.h"
#include "runtime/host/process.h"

namespace rt {

void runtime_failed(const char* what) {
  std::fprintf(stderr, "quorlin: %s\n", what);
  host::exit_process(kRuntimeFailureStatus);
}

void out_of_memory() { critical_error(kErrRuntimeMemory); }

}  // namespace rt
