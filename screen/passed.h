// Bit values of the `passed` argument: which optional arguments a statement gave.
#pragma once

#include <cstdint>

namespace passed {

// screen_line
inline constexpr int32_t kLineFirstPoint = 1;
inline constexpr int32_t kLineSecondRelative = 2;
inline constexpr int32_t kLineFirstRelative = 4;
inline constexpr int32_t kLineColour = 8;
inline constexpr int32_t kLinePattern = 16;

// screen_circle
inline constexpr int32_t kCircleRelative = 1;
inline constexpr int32_t kCircleColour = 2;
inline constexpr int32_t kCircleStart = 4;
inline constexpr int32_t kCircleEnd = 8;
inline constexpr int32_t kCircleAspect = 16;

// screen_mode
inline constexpr int32_t kModeMode = 1;
inline constexpr int32_t kModeActivePage = 4;
inline constexpr int32_t kModeVisualPage = 8;

// screen_clear
inline constexpr int32_t kClearMethod = 1;
inline constexpr int32_t kClearColour = 2;

}  // namespace passed
