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

// Shows a box and returns the answer, or 0 when the box cannot be shown. Once a box thread
// has been named, a call from any other thread hands the box to it and waits for the answer.
int message_box(const char* caption, const char* text, uint32_t style);

// Names the calling thread as the one that shows every box. A box is shown by a forked
// process, and a fork copies the locks that other threads hold at that moment: a copy of a
// lock that the window's thread held inside Xlib would never be released in the box's
// process. Forking from the only thread that uses Xlib leaves no such lock behind.
void show_boxes_on_this_thread();

// On the box thread, called regularly: starts showing the box that another thread waits for,
// if any, and hands it the answer once the user has given one. It never waits for the user.
void show_waiting_box();

// On the box thread: the caption of the box shown for another thread; nullptr when none is.
const char* helper_box_caption();

// Test seam: replaces the box; nullptr restores the real one.
using MessageBoxFn = int (*)(const char* caption, const char* text, uint32_t style);
void set_message_box(MessageBoxFn fn);

}  // namespace host
