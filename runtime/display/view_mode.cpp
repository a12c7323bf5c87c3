// The views of Alt+Enter and the window's size in the windowed view.
#include "runtime/display/view_mode.h"

#include <GL/freeglut.h>

#include <cstddef>

namespace display {

namespace {

constexpr ViewMode kViewModes[] = {
    {false, Fit::kOneToOne, false},  // the window
    {true, Fit::kStretch, false},    // full screen, stretched
    {true, Fit::kStretch, true},     // full screen, stretched and smoothed
    {true, Fit::kSquare, false},     // full screen, square pixels with bars
    {true, Fit::kSquare, true},      // full screen, square pixels smoothed
};
constexpr size_t kViewCount = sizeof kViewModes / sizeof kViewModes[0];

size_t current = 0;
int frame_width = 0;
int frame_height = 0;
int window_width = 0;   // the size last asked of the window system in the windowed view
int window_height = 0;

// In the windowed view, asks for the frame's size when the window was not given it yet.
void fit_window_to_frame() {
  if (kViewModes[current].full_screen || frame_width == 0) return;
  if (frame_width == window_width && frame_height == window_height) return;
  window_width = frame_width;
  window_height = frame_height;
  glutReshapeWindow(window_width, window_height);
}

}  // namespace

const ViewMode& current_view_mode() { return kViewModes[current]; }

void step_view_mode() {
  const bool was_full_screen = kViewModes[current].full_screen;
  current = (current + 1) % kViewCount;
  const bool full_screen = kViewModes[current].full_screen;
  if (full_screen && !was_full_screen) glutFullScreen();
  if (!full_screen && was_full_screen) {
    glutLeaveFullScreen();
    window_width = 0;  // the window system may have changed it: ask again
    fit_window_to_frame();
  }
  glutPostRedisplay();
}

void keep_window_size(int width, int height) {
  frame_width = width;
  frame_height = height;
  fit_window_to_frame();
}

}  // namespace display
