// The display lock from the program thread's side: while a DisplayHold lives, the frame
// builder reads no page, so the pages can be replaced under it. Before the supervisor runs
// there is no frame builder and nothing to wait for.
#pragma once

namespace rt {

class DisplayHold {
 public:
  // Waits until the frame builder has granted the lock, once the supervisor has started.
  DisplayHold();
  // Gives the lock back to the frame builder.
  ~DisplayHold();
  DisplayHold(const DisplayHold&) = delete;
  DisplayHold& operator=(const DisplayHold&) = delete;

 private:
  bool held_;
};

}  // namespace rt
