// What the window tells the window manager: its size, its class, and the boxes that stand
// above it.
#pragma once

namespace display {

// The window may have this size only: a manager offers no resize and no maximise.
void hold_size(int width, int height);
// Any size will do, as the full-screen views need.
void release_size();

// Names the window's class, instance "quorlin" and class "Quorlin", for desktops to group it.
void name_class();

// Marks every top-level window with the caption, other than ours, as a box that stands above
// ours.
void keep_above_window(const char* caption);

}  // namespace display
