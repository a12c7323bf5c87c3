// The end request: EndRequest set for the supervisor, which ends the process on its next turn.
#include "runtime/end/end_request.h"

#include "screen/words.h"

namespace rt {

void request_end() { EndRequest.store(1); }

}  // namespace rt
