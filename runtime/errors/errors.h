// Raising errors, critical errors and the error report.
#pragma once

#include <cstdint>

#include "runtime/errors/error_table.h"

namespace rt {

// Makes an error pending (the first one stays), or ends the process for a critical number.
void raise_error(int32_t number);

// Shows the critical error's box and exits with status 0.
[[noreturn]] void critical_error(int32_t number);

bool is_critical(int32_t number);

// The message of an error number from the table; "Unprintable error" when it has none.
const char* error_message(uint32_t number);

// Shows the Yes/No report for the pending error at the line. No parks the program thread.
void run_error_report(int32_t line);

}  // namespace rt
