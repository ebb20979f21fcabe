// SPDX-License-Identifier: MIT
#pragma once

namespace velmora {

/// A write to a pipe whose reader has gone fails with an error the program reports, instead
/// of ending the process silently (POSIX sends a signal by default; Windows already reports
/// the error).
void ReportBrokenPipeAsWriteError();

} // namespace velmora
