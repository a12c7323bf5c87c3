// The views of Alt+Enter and the window's size in the windowed view. A key only steps the view;
// the window follows it on the main thread's turn, one change at a time, because the toolkit
// applies a full-screen change only after the keys it has read in the same pass.
#include "runtime/display/view_mode.h"

#include <GL/freeglut.h>

#include <cstddef>

#include "runtime/display/window_hints.h"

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
// The size the hints hold the window to; 0 when they hold it to none.
int held_width = 0;
int held_height = 0;

void hold_window_to(int width, int height) {
  if (width == held_width && height == held_height) return;
  held_width = width;
  held_height = height;
  if (width == 0) {
    release_size();
  } else {
    hold_size(width, height);
  }
}

// The windowed view: the window has the frame's size and no other; a resize is undone.
void keep_frame_size() {
  if (frame_width == 0) return;
  hold_window_to(frame_width, frame_height);
  if (glutGet(GLUT_WINDOW_WIDTH) != frame_width || glutGet(GLUT_WINDOW_HEIGHT) != frame_height)
    glutReshapeWindow(frame_width, frame_height);
}

}  // namespace

const ViewMode& current_view_mode() { return kViewModes[current]; }

void step_view_mode() {
  current = (current + 1) % kViewCount;
  glutPostRedisplay();
}

void keep_window_size(int width, int height) {
  frame_width = width;
  frame_height = height;
}

void follow_view_mode() {
  const bool full_screen = glutGet(GLUT_FULL_SCREEN) != 0;
  if (kViewModes[current].full_screen) {
    hold_window_to(0, 0);
    if (!full_screen) glutFullScreenToggle();
    return;
  }
  if (full_screen) {
    glutFullScreenToggle();
    return;
  }
  keep_frame_size();
}

}  // namespace display
