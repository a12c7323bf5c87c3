// on_float_exception: the SIGFPE handler that the main routine installs.
#include "runtime/errors/errors.h"
#include "screen/program.h"

void on_float_exception(int /*signal_number*/) { rt::critical_error(rt::kErrDivisionByZero); }
