// What the window tells the window manager about its size.
#pragma once

namespace display {

// The window may have this size only: a manager offers no resize and no maximise.
void hold_size(int width, int height);
// Any size will do, as the full-screen views need.
void release_size();

}  // namespace display
