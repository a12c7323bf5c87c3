// The main routine's variables: fifteen single-precision cells in the order the set-up makes
// them, and the key text. Declared here so that tests can look at them.
#pragma once

#include "screen/text.h"

namespace driver {

enum Cell {
  kStartTime,
  kOuterCounter,
  kX1, kX2, kX3, kX4, kX5,
  kY1, kY2, kY3, kY4, kY5,
  kDrawCounter,
  kDelayCounter,
  kEndTime,
  kCellCount
};

extern float* cells[kCellCount];
extern TextValue* key_text;

}  // namespace driver
