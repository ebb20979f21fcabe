// SPDX-License-Identifier: MIT
#include "platform/BrokenPipe.h"

namespace velmora {

// A write to a closed pipe fails with an error here; there is no signal to turn off.
void ReportBrokenPipeAsWriteError() {}

} // namespace velmora
