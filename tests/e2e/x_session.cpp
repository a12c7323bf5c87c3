// The test's X client. Errors about a window that has just gone away are expected when the
// program ends, so they are counted as "gone" instead of ending the test process.
#include "tests/e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

// Xlib's default handler ends the process. With this one the failed call returns and reports
// through its result, which the methods below check.
int ignore_error(Display*, XErrorEvent*) { return 0; }

std::vector<KeySym> chord_keys(const std::string& chord) {
  std::vector<KeySym> keys;
  std::stringstream names(chord);
  std::string name;
  while (std::getline(names, name, '+')) {
    const KeySym key = XStringToKeysym(name.c_str());
    // An unknown name throws before type has sent its first event, so no key is left pressed.
    if (key == NoSymbol) throw std::invalid_argument("unknown key " + name);
    keys.push_back(key);
  }
  return keys;
}

// The UTF-8 caption that toolkits set beside WM_NAME; empty when there is none.
std::string net_wm_name(Display* display, Window window) {
  Atom type;
  int format;
  unsigned long length, after;
  unsigned char* value = nullptr;
  std::string text;
  // The length limit counts 32-bit units, so 1024 allows a caption of up to 4096 bytes.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024,
                         False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                         &length, &after, &value) != Success || value == nullptr)
    return text;
  if (format == 8) text.assign(reinterpret_cast<const char*>(value), length);
  XFree(value);
  return text;
}

}  // namespace

XSession::XSession(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
  // The handler holds for the whole process, not just for this connection.
  XSetErrorHandler(ignore_error);
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
    throw std::runtime_error("no XTest on " + display);
}

XSession::~XSession() { XCloseDisplay(display_); }

std::vector<Window> XSession::clients() {
  std::vector<Window> found;
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* list = nullptr;
  if (XGetWindowProperty(display_, DefaultRootWindow(display_),
                         XInternAtom(display_, "_NET_CLIENT_LIST", False), 0, 4096, False,
                         XA_WINDOW, &type, &format, &count, &after, &list) == Success &&
      list != nullptr && format == 32) {
    // Xlib hands out format 32 data as an array of long, even where a long has 64 bits, so the
    // list must not be read as uint32_t.
    const auto* ids = reinterpret_cast<const unsigned long*>(list);
    found.assign(ids, ids + count);
  }
  if (list != nullptr) XFree(list);
  return found;
}

void XSession::restore(Window window) {
  XMapRaised(display_, window);
  XSync(display_, False);
}

std::vector<Window> XSession::mapped_top_level() {
  std::vector<Window> candidates = clients();
  // Without a manager there is no client list, and the program's windows are direct children of
  // the root. With one, those children may be frames, which do not carry the program's caption, so
  // the list comes first.
  if (candidates.empty()) {
    Window root, parent;
    Window* children = nullptr;
    unsigned child_count = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children,
                   &child_count) &&
        children != nullptr) {
      candidates.assign(children, children + child_count);
      XFree(children);
    }
  }
  std::vector<Window> mapped;
  for (Window window : candidates) {
    XWindowAttributes attributes;
    // IsViewable also requires every ancestor to be mapped, so an iconified client stays in
    // clients() but is dropped here.
    if (XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable)
      mapped.push_back(window);
  }
  return mapped;
}

Window XSession::frame_of(Window window) {
  const Window root_window = DefaultRootWindow(display_);
  // Climbs until the parent is the root. A client inside a frame yields the frame; an unframed
  // window yields itself in the first round. A window that is gone yields 0.
  for (;;) {
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return 0;
    if (children != nullptr) XFree(children);
    if (parent == root_window || parent == 0) return window;
    window = parent;
  }
}

void XSession::move(Window window, int x, int y) {
  XMoveWindow(display_, window, x, y);
  XSync(display_, False);
}

std::array<int, 4> XSession::place(Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return {0, 0, 0, 0};
  int x = 0, y = 0;
  Window child;
  // The attributes give a position relative to the parent, which may be a frame, so the window's
  // own origin is translated to root coordinates instead.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

Window XSession::transient_for(Window window) {
  Window owner = 0;
  if (!XGetTransientForHint(display_, window, &owner)) return 0;
  return owner;
}

bool XSession::stands_above(Window upper, Window lower) {
  const Window upper_frame = frame_of(upper), lower_frame = frame_of(lower);
  Window root, parent;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
    return false;
  int upper_at = -1, lower_at = -1;
  // XQueryTree lists children from bottom to top, so the higher index stands above. A frame of 0,
  // from a window that is gone, matches no child; its index stays -1 and the answer is false.
  for (unsigned i = 0; i < count; ++i) {
    if (children[i] == upper_frame) upper_at = static_cast<int>(i);
    if (children[i] == lower_frame) lower_at = static_cast<int>(i);
  }
  if (children != nullptr) XFree(children);
  return upper_at >= 0 && lower_at >= 0 && upper_at > lower_at;
}

bool XSession::manager_running() {
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* value = nullptr;
  // A window manager that follows the EWMH convention sets this property on the root window; its
  // presence is enough here, and the window it names is not looked at.
  const bool found =
      XGetWindowProperty(display_, DefaultRootWindow(display_),
                         XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                         XA_WINDOW, &type, &format, &count, &after, &value) == Success &&
      value != nullptr && count == 1;
  if (value != nullptr) XFree(value);
  return found;
}

std::optional<Window> XSession::find_window() {
  const std::vector<Window> mapped = mapped_top_level();
  if (mapped.empty()) return std::nullopt;
  // The first entry is the manager's oldest mapped client or, without a manager, the bottommost
  // window. A box opened later normally comes after it, and is found by its caption instead.
  return mapped.front();
}

std::optional<Window> XSession::find_window(const std::string& caption_text) {
  for (Window window : mapped_top_level())
    if (caption(window) == caption_text) return window;
  return std::nullopt;
}

void XSession::take_over(Window window) {
  // This request needs no sync of its own, as focus ends with one that covers both.
  XMoveWindow(display_, window, 0, 0);
  focus(window);
}

void XSession::focus(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

std::string XSession::caption(Window window) {
  char* name = nullptr;
  // XFetchName fails when WM_NAME is missing or not of type STRING, which is when the UTF-8
  // property is asked.
  if (!XFetchName(display_, window, &name) || name == nullptr) return net_wm_name(display_, window);
  std::string text = name;
  XFree(name);
  return text;
}

std::pair<int, int> XSession::size(Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return {0, 0};
  return {attributes.width, attributes.height};
}

Screenshot XSession::capture(Window window) {
  Screenshot shot;
  const auto [width, height] = size(window);
  if (width == 0) return shot;
  // The server refuses the request if the window is unmapped, reaches off the screen or has shrunk
  // since size was read. The result is then null and the screenshot empty. take_over puts the
  // window at the top left corner, which helps to keep it on the screen.
  XImage* image = XGetImage(display_, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return shot;
  shot.width = width;
  shot.height = height;
  shot.pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      shot.pixels[static_cast<size_t>(y) * width + x] =
          static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
  XDestroyImage(image);
  return shot;
}

void XSession::type(const std::string& chord) {
  const std::vector<KeySym> keys = chord_keys(chord);
  // XTest events act like a real keyboard and go to whichever window has the focus, so take_over
  // or focus must come first.
  for (KeySym key : keys) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, 0);
  // Keys are released in reverse order, so a modifier outlasts the key it modifies: for
  // "Control_L+Pause", Pause goes up before Control_L.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key)
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *key), False, 0);
  XSync(display_, False);
}

void XSession::resize(Window window, int width, int height) {
  XResizeWindow(display_, window, width, height);
  // The sync only ensures that the server has handled the request. The program or a manager reacts
  // later, so a caller has to poll size for the outcome.
  XSync(display_, False);
}

std::pair<std::pair<int, int>, std::pair<int, int>> XSession::size_bounds(Window window) {
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(display_, window, &hints, &supplied)) return {};
  std::pair<int, int> smallest{0, 0}, largest{0, 0};
  // A size counts only if its flag is set; otherwise the pair stays {0, 0}.
  if (hints.flags & PMinSize) smallest = {hints.min_width, hints.min_height};
  if (hints.flags & PMaxSize) largest = {hints.max_width, hints.max_height};
  return {smallest, largest};
}

void XSession::click(Window window, int x, int y) {
  int root_x = 0, root_y = 0;
  Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &root_x, &root_y,
                        &child);
  // The pointer is moved first because a button event carries no position: it lands wherever the
  // pointer is, on the topmost window there.
  XTestFakeMotionEvent(display_, DefaultScreen(display_), root_x, root_y, 0);
  XTestFakeButtonEvent(display_, 1, True, 0);
  XTestFakeButtonEvent(display_, 1, False, 0);
  XSync(display_, False);
}

void XSession::close(Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the message to the client that created the window.
  // Nothing is destroyed here; the program itself decides how to answer.
  XSendEvent(display_, window, False, NoEventMask, &message);
  XSync(display_, False);
}

}  // namespace e2e
