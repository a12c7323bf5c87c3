// The stored window title and its hand-over to the window, whichever of the two comes first.
#pragma once

#include <string>

namespace rt {

// Shows a caption on the existing window.
using TitleSink = void (*)(const char* caption);

// Called once by the window side: creates the window with the current title ("Untitled" when
// none is set) and from then on sends every new title to the sink. Runs under the title lock,
// so a title stored while the window is being made is never lost.
void create_window_with_title(void (*create)(const char* caption), TitleSink sink);

// The stored title, "" when none has been set.
std::string stored_title();

// Test seam: forgets the title and the window, as at process start.
void forget_title();

}  // namespace rt
