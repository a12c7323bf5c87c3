// window_title: a zero-terminated copy of the title, applied to the window at once when it
// exists and otherwise used when the window is created.
#include "runtime/title/title.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "runtime/errors/errors.h"
#include "screen/graphics.h"
#include "screen/words.h"

namespace rt {

namespace {

std::mutex title_lock;
char* title_copy = nullptr;  // owned; the previous copy is freed when a new one is stored
TitleSink title_sink = nullptr;

}  // namespace

void create_window_with_title(void (*create)(const char* caption), TitleSink sink) {
  std::lock_guard<std::mutex> hold(title_lock);
  create(title_copy != nullptr ? title_copy : "Untitled");
  title_sink = sink;
}

std::string stored_title() {
  std::lock_guard<std::mutex> hold(title_lock);
  return title_copy != nullptr ? title_copy : "";
}

void forget_title() {
  std::lock_guard<std::mutex> hold(title_lock);
  std::free(title_copy);
  title_copy = nullptr;
  title_sink = nullptr;
}

}  // namespace rt

void window_title(TextValue* title) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  auto* copy = static_cast<char*>(std::malloc(static_cast<size_t>(title->length) + 1));
  if (copy == nullptr) rt::critical_error(rt::kErrTextStorage);
  if (title->length > 0) std::memcpy(copy, title->chars, title->length);
  copy[title->length] = '\0';
  if (title->temporary && title->length > 0) text_free(title);
  std::lock_guard<std::mutex> hold(rt::title_lock);
  std::free(rt::title_copy);
  rt::title_copy = copy;
  if (rt::title_sink != nullptr) rt::title_sink(copy);
}
