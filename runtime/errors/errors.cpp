// Errors: pending numbers, the report box and the critical boxes that end the process.
#include "runtime/errors/errors.h"

#include <cstdio>

#include "runtime/host/message_box.h"
#include "runtime/host/process.h"
#include "runtime/words/park.h"
#include "screen/words.h"

namespace rt {

namespace {

// A critical number shows a box and ends the process at once; any other waits in PendingError.
// EventPending then brings the event check at a statement boundary, which calls run_error_report.
// Continuing frees the slot for the next error.
constexpr uint32_t kSystemModalOk = host::kBoxOk | host::kBoxSystemModal;
constexpr uint32_t kSystemModalYesNo = host::kBoxYesNo | host::kBoxSystemModal;

}  // namespace

bool is_critical(int32_t number) {
  return number == kErrDivisionByZero || number >= kErrCriticalBase;
}

void raise_error(int32_t number) {
  if (is_critical(number)) critical_error(number);
  uint32_t expected = 0;
  const uint32_t value = number <= 0 ? kErrIllegalFunctionCall : static_cast<uint32_t>(number);
  // Only a raise that finds 0 stores its number: 53 raised while 52 waits is dropped. The number
  // goes in before the flag, so a check that the flag brings finds it.
  if (PendingError.compare_exchange_strong(expected, value)) EventPending.store(1);
}

void critical_error(int32_t number) {
  char caption[32] = "Critical Error";
  // 504 is shown as #4; 11 lies below the base and would give -489.
  if (number != kErrDivisionByZero)
    std::snprintf(caption, sizeof caption, "Critical Error #%d", number - kErrCriticalBase);
  host::message_box(caption, error_message(static_cast<uint32_t>(number)), kSystemModalOk);
  host::exit_process(0);
}

const char* error_message(uint32_t number) {
  for (const ErrorMessage& m : kErrorMessages)
    if (static_cast<uint32_t>(m.number) == number) return m.text;
  return "Unprintable error";
}

void run_error_report(int32_t line) {
  const uint32_t number = PendingError.load();
  // Fixed buffers: the report needs no memory that could run out.
  char text[256];
  char caption[48];
  std::snprintf(text, sizeof text, "Line: %u (in %s)\n%s%s", static_cast<unsigned>(line),
                "main module", error_message(number), "\nContinue?");
  std::snprintf(caption, sizeof caption, "%s%u", "Unhandled Error #", number);
  if (host::message_box(caption, text, kSystemModalYesNo) == host::kAnswerNo) {
    EndRequest.store(1);
    park_program_thread();
  }
  // Cleared only after the answer, so an error raised while the box is up is dropped.
  PendingError.store(0);
}

}  // namespace rt
