// The renderer: a frame of 0x00RRGGBB pixels is, byte for byte, a BGRA texture, so it is
// uploaded unchanged and drawn as one textured quad.
#include "runtime/display/renderer.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <string>

#include "runtime/display/view_mode.h"
#include "runtime/host/message_box.h"

namespace display {

namespace {

// These three are set and read only with the GL context current. The sizes stay 0 until the first
// upload, which is how draw_frame knows that there is nothing to draw yet.
GLuint texture = 0;
int texture_width = 0;
int texture_height = 0;

struct Rect {
  float left, top, right, bottom;
};

// Where the frame goes in a window of the given size.
Rect placement(Fit fit, int window_width, int window_height) {
  const float w = static_cast<float>(window_width);
  const float h = static_cast<float>(window_height);
  const float fw = static_cast<float>(texture_width);
  const float fh = static_cast<float>(texture_height);
  switch (fit) {
    case Fit::kOneToOne: return {0, 0, fw, fh};
    case Fit::kStretch: return {0, 0, w, h};
    case Fit::kSquare: {
      // The tighter axis sets the scale and the other gets the bars: a 640 by 400 frame in a 1920
      // by 1080 window gives min(3, 2.7) = 2.7, so it is 1728 wide with 96 left free on each side
      // and none above or below.
      const float scale = std::min(w / fw, h / fh);
      const float left = (w - fw * scale) / 2;
      const float top = (h - fh * scale) / 2;
      return {left, top, left + fw * scale, top + fh * scale};
    }
  }
  return {0, 0, fw, fh};
}

// The texture over the rectangle, its first row at the top.
void draw_quad(const Rect& r) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(r.left, r.top);
  glTexCoord2f(1, 0);
  glVertex2f(r.right, r.top);
  glTexCoord2f(1, 1);
  glVertex2f(r.right, r.bottom);
  glTexCoord2f(0, 1);
  glVertex2f(r.left, r.bottom);
  glEnd();
}

}  // namespace

void start_renderer() {
  // GLEW needs a current context, so the window must exist before this call.
  const GLenum status = glewInit();
  if (status != GLEW_OK) {
    const std::string text = std::string("The OpenGL extensions could not be loaded: ") +
                             reinterpret_cast<const char*>(glewGetErrorString(status));
    host::message_box("Alert", text.c_str(), host::kBoxOk);
  }
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // With the default repeat wrapping, the smoothed views would blend each border with the opposite
  // edge of the frame.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
}

void upload_frame(const rt::Frame& frame) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // Storage of the same size is overwritten in place; a new size, and so the first frame,
  // allocates it afresh below.
  if (frame.width == texture_width && frame.height == texture_height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.width, frame.height, GL_BGRA, GL_UNSIGNED_BYTE,
                    frame.pixels.data());
    return;
  }
  texture_width = frame.width;
  texture_height = frame.height;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, frame.width, frame.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
               frame.pixels.data());
}

void draw_frame(int window_width, int window_height) {
  glViewport(0, 0, window_width, window_height);
  glClearColor(0, 0, 0, 1);
  // Black shows wherever the quad does not reach, such as the bars of kSquare, and fills the whole
  // window before the first frame.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (texture_width > 0) {
    const ViewMode& view = current_view_mode();
    const GLint filter = view.smooth ? GL_LINEAR : GL_NEAREST;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window_width, window_height, 0, -1, 1);  // y grows downwards, as in the frame
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, which are never uploaded, so it must be
    // replaced before drawing. Setting both filters on each draw also lets a stepped view take
    // effect without a new upload.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    draw_quad(placement(view.fit, window_width, window_height));
  }
  glutSwapBuffers();
}

}  // namespace display
