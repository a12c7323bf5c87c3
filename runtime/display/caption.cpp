// The caption hand-over: a one-slot mailbox under its own lock.
#include "runtime/display/caption.h"

#include <GL/freeglut.h>

#include <mutex>
#include <string>

namespace display {

namespace {

std::mutex caption_lock;
std::string waiting_caption;
bool caption_waiting = false;

}  // namespace

void send_caption(const char* caption) {
  std::lock_guard<std::mutex> hold(caption_lock);
  waiting_caption = caption;
  caption_waiting = true;
}

void show_waiting_caption() {
  std::string caption;
  {
    std::lock_guard<std::mutex> hold(caption_lock);
    if (!caption_waiting) return;
    caption.swap(waiting_caption);
    caption_waiting = false;
  }
  glutSetWindowTitle(caption.c_str());
}

}  // namespace display
