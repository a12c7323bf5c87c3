// The window's caption, handed from the thread that sets the title to the main thread, the
// only thread that calls the window toolkit.
#pragma once

namespace display {

// Keeps a caption for the main thread; any thread may call it. Of several captions sent
// before the main thread's next turn, the last is shown.
void send_caption(const char* caption);

// On the main thread: shows the caption last sent, if one is waiting.
void show_waiting_caption();

}  // namespace display
