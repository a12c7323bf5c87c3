// The x87 precision control, set the way the main routine's _controlfp call asks.
#include <fpu_control.h>

#include "screen/float_control.h"

namespace float_control {

namespace {

// Precision field in the caller's encoding and in the x87 control word.
struct PrecisionCode {
  unsigned caller;
  fpu_control_t x87;
};
constexpr PrecisionCode kPrecisions[] = {
    {kPrecision24, _FPU_SINGLE},
    {kPrecision53, _FPU_DOUBLE},
    {kPrecision64, _FPU_EXTENDED},
};
constexpr fpu_control_t kX87PrecisionMask = _FPU_EXTENDED;

}  // namespace

unsigned _controlfp(unsigned new_value, unsigned mask) {
  fpu_control_t word;
  _FPU_GETCW(word);
  if (mask & kPrecisionMask) {
    for (const PrecisionCode& code : kPrecisions) {
      if ((new_value & kPrecisionMask) == code.caller) {
        word = (word & ~kX87PrecisionMask) | code.x87;
        _FPU_SETCW(word);
        break;
      }
    }
  }
  for (const PrecisionCode& code : kPrecisions)
    if ((word & kX87PrecisionMask) == code.x87) return code.caller;
  return kPrecision64;
}

}  // namespace float_control
