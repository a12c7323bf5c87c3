// Message boxes through SDL2, which can show them before any window exists. Boxes that other
// threads ask for are shown one at a time by a helper process that the box thread forks, so
// that the box thread goes on with its own work (the window's redraws) while the box is up.
#include "runtime/host/message_box.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace host {

namespace {

std::atomic<MessageBoxFn> replacement{nullptr};

// A box that another thread asks the box thread to show.
struct BoxRequest {
  const char* caption;
  const char* text;
  uint32_t style;
};

std::atomic<bool> box_thread_named{false};
std::thread::id box_thread;  // written once, before box_thread_named is set
std::mutex request_lock;
std::condition_variable request_changed;
// Under request_lock: whether a box has been asked for and its asker has not yet taken the
// answer; the box not yet taken by the box thread; the answer not yet taken by the asker.
bool request_in_flight = false;
std::optional<BoxRequest> asked_box;
std::optional<int> given_answer;

// On the box thread: the helper that shows the asked box, and the pipe its answer comes by.
struct Helper {
  pid_t pid = -1;
  int answer_pipe = -1;
  BoxRequest box{};
};
Helper helper;

// Shows the box through SDL once; the button chosen, kNoButton when the box was closed without
// one, or 0 when it cannot be shown.
constexpr int kNoButton = -1;

// The box's own colours, black on light grey, the same on every desktop. SDL writes them as
// 24-bit pixel values whatever the display's depth, so on 16- and 30-bit displays they still
// come out wrong; that is inside SDL. Yes stands left of No.
constexpr SDL_MessageBoxColorScheme kColours = {{
    {240, 240, 240},  // background
    {0, 0, 0},        // text
    {96, 96, 96},     // button border
    {224, 224, 224},  // button background
    {192, 208, 240},  // button under the pointer
}};

int show_sdl_box(const char* caption, const char* text, uint32_t style) {
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       kAnswerOk, "OK"}};
  // Yes and No are the only answers: Escape chooses neither.
  const SDL_MessageBoxButtonData yes_no[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "Yes"}, {0, kAnswerNo, "No"}};
  const bool ask = (style & 0xF) == kBoxYesNo;
  SDL_MessageBoxData data{};
  data.flags = (ask ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR) |
               SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.title = caption;
  data.message = text;
  data.numbuttons = ask ? 2 : 1;
  data.buttons = ask ? yes_no : ok;
  data.colorScheme = &kColours;
  int button = kNoButton;
  if (SDL_ShowMessageBox(&data, &button) != 0) return 0;
  return button;
}

// Shows the box until a button is chosen: closing it is no answer, so it comes back. An OK box
// closed is answered OK. The answer, or 0 when the box cannot be shown.
int sdl_message_box(const char* caption, const char* text, uint32_t style) {
  for (;;) {
    const int answer = show_sdl_box(caption, text, style);
    if (answer != kNoButton) return answer;
    if ((style & 0xF) != kBoxYesNo) return kAnswerOk;
  }
}

// Whether the calling thread must hand its box to the box thread.
bool hand_over() {
  return box_thread_named.load(std::memory_order_acquire) &&
         std::this_thread::get_id() != box_thread;
}

// Waits for the box thread to be free, hands it the box and waits for the answer.
int ask_box_thread(const char* caption, const char* text, uint32_t style) {
  std::unique_lock<std::mutex> hold(request_lock);
  request_changed.wait(hold, [] { return !request_in_flight; });
  request_in_flight = true;
  asked_box = BoxRequest{caption, text, style};
  request_changed.wait(hold, [] { return given_answer.has_value(); });
  const int answer = *given_answer;
  given_answer.reset();
  request_in_flight = false;
  hold.unlock();
  request_changed.notify_all();
  return answer;
}

}  // namespace

int message_box(const char* caption, const char* text, uint32_t style) {
  if (MessageBoxFn fn = replacement.load()) return fn(caption, text, style);
  if (hand_over()) return ask_box_thread(caption, text, style);
  return sdl_message_box(caption, text, style);
}

void show_boxes_on_this_thread() {
  box_thread = std::this_thread::get_id();
  box_thread_named.store(true, std::memory_order_release);
}

namespace {

// Hands the answer to the thread that waits for it.
void give_answer(int answer) {
  {
    std::lock_guard<std::mutex> hold(request_lock);
    given_answer = answer;
  }
  request_changed.notify_all();
}

// Forks the helper, which shows the box and writes the answer into the pipe; false when no
// helper can be started.
bool start_helper(const BoxRequest& box) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    const int answer = sdl_message_box(box.caption, box.text, box.style);
    const ssize_t written = write(ends[1], &answer, sizeof answer);
    _exit(written == sizeof answer ? 0 : 1);
  }
  close(ends[1]);
  if (pid < 0) {
    close(ends[0]);
    return false;
  }
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  helper.pid = pid;
  helper.answer_pipe = ends[0];
  helper.box = box;
  return true;
}

// Takes the helper's answer once it has come; a helper that ended without one counts as a box
// that could not be shown.
void take_helper_answer() {
  int answer = 0;
  const ssize_t got = read(helper.answer_pipe, &answer, sizeof answer);
  if (got < 0 && errno == EAGAIN) return;
  if (got != sizeof answer) answer = 0;
  close(helper.answer_pipe);
  waitpid(helper.pid, nullptr, 0);
  helper.pid = -1;
  give_answer(answer);
}

}  // namespace

void show_waiting_box() {
  if (helper.pid > 0) {
    take_helper_answer();
    return;
  }
  std::optional<BoxRequest> request;
  {
    std::lock_guard<std::mutex> hold(request_lock);
    request.swap(asked_box);
  }
  if (request && !start_helper(*request)) give_answer(0);
}

const char* helper_box_caption() { return helper.pid > 0 ? helper.box.caption : nullptr; }

void set_message_box(MessageBoxFn fn) { replacement.store(fn); }

}  // namespace host
