// The renderer: the newest frame as one texture, drawn over the window in the current view.
#pragma once

#include "runtime/frame/frame.h"

namespace display {

// Loads the OpenGL extensions; a failure is shown in an "Alert" box and the run goes on,
// since drawing needs no extension.
void start_renderer();

// Replaces the texture by the frame's pixels.
void upload_frame(const rt::Frame& frame);

// Draws the texture over a window of the given size and shows it.
void draw_frame(int window_width, int window_height);

}  // namespace display
