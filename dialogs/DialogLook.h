// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FontFamilies.h"

#include <QFont>

class QDialog;

namespace velmora {

/// A fixed dialog frame with a title and no title-bar buttons (no system menu, minimise,
/// maximise or close), the given client size, on the button-face colour.
void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight);

/// A design face at a size in pixels, so the dialog is not rescaled with the screen's text
/// size.
QFont DialogFont(TDesignFace face, int pixelSize);

} // namespace velmora
