// Message boxes through SDL2, which can show them before any window exists and from any thread.
#include "runtime/host/message_box.h"

#include <SDL2/SDL.h>

#include <atomic>

namespace host {

namespace {

std::atomic<MessageBoxFn> replacement{nullptr};

int sdl_message_box(const char* caption, const char* text, uint32_t style) {
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       kAnswerOk, "OK"}};
  const SDL_MessageBoxButtonData yes_no[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "No"}};
  const bool ask = (style & 0xF) == kBoxYesNo;
  SDL_MessageBoxData data{};
  data.flags = ask ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR;
  data.title = caption;
  data.message = text;
  data.numbuttons = ask ? 2 : 1;
  data.buttons = ask ? yes_no : ok;
  int answer = 0;
  if (SDL_ShowMessageBox(&data, &answer) != 0) return 0;
  return answer < 0 ? 0 : answer;
}

}  // namespace

int message_box(const char* caption, const char* text, uint32_t style) {
  if (MessageBoxFn fn = replacement.load()) return fn(caption, text, style);
  return sdl_message_box(caption, text, style);
}

void set_message_box(MessageBoxFn fn) { replacement.store(fn); }

}  // namespace host
