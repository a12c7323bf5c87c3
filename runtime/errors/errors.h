// Raising errors, critical errors and the error report.
#pragma once

#include <cstdint>

namespace rt {

// Critical error numbers: each ends the process from inside the failing operation.
inline constexpr int32_t kErrDivisionByZero = 11;
inline constexpr int32_t kErrDescriptorStore = 508;
inline constexpr int32_t kErrLiveTexts = 510;
inline constexpr int32_t kErrTempList = 511;
inline constexpr int32_t kErrTextStorage = 512;
inline constexpr int32_t kErrCellPool = 504;
inline constexpr int32_t kErrRuntimeMemory = 507;  // any other memory of the runtime
inline constexpr int32_t kErrIllegalFunctionCall = 5;

// Makes an error pending (the first one stays), or ends the process for a critical number.
void raise_error(int32_t number);

// Shows the critical error's box and exits with status 0.
[[noreturn]] void critical_error(int32_t number);

bool is_critical(int32_t number);

// The runtime's message for an error number; "Unprintable error" when it has none.
const char* error_message(uint32_t number);

// Shows the Yes/No report for the pending error at the line. No parks the program thread.
void run_error_report(int32_t line);

}  // namespace rt
