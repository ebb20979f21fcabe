// SPDX-License-Identifier: MIT
#pragma once

#include "formats/InputRow.h"

namespace velmora {

/// Throws EInputError, naming the row's place, for a row the window would not read back as
/// it was given: a description the values file cannot keep as it is, a balance or rate whose
/// entry field cannot show it whole.
void CheckRowFitsTheWindow(const TInputRow& row);

} // namespace velmora
