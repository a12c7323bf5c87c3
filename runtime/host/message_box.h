// Message boxes: a caption, a text and a style, answered by the user.
#pragma once

#include <cstdint>

namespace host {

inline constexpr uint32_t kBoxOk = 0x0000;
inline constexpr uint32_t kBoxYesNo = 0x0004;
inline constexpr uint32_t kBoxSystemModal = 0x1000;

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Shows a box and returns the answer, or 0 when the box cannot be shown.
int message_box(const char* caption, const char* text, uint32_t style);

// Test seam: replaces the box; nullptr restores the real one.
using MessageBoxFn = int (*)(const char* caption, const char* text, uint32_t style);
void set_message_box(MessageBoxFn fn);

}  // namespace host
