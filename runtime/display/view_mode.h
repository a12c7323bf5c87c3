// The window's views, stepped through by Alt+Enter: the window at the size of the page's
// frame, drawn one to one, then four full-screen views, then the window again.
#pragma once

namespace display {

// How the frame is placed in the window.
enum class Fit {
  kOneToOne,  // one window pixel per frame pixel, from the top left corner
  kStretch,   // the whole window
  kSquare,    // as large as square pixels allow, centred, with black bars
};

struct ViewMode {
  bool full_screen;
  Fit fit;
  bool smooth;  // linear filtering instead of the nearest pixel
};

const ViewMode& current_view_mode();

// Goes on to the next view.
void step_view_mode();

// The frame's size, which the window keeps while the view is the window.
void keep_window_size(int frame_width, int frame_height);

// On the main thread's turn: brings the window to the current view, and in the windowed view
// to the frame's size.
void follow_view_mode();

}  // namespace display
