// SPDX-License-Identifier: MIT
#include "DialogLook.h"

#include <QDialog>
#include <QPalette>

namespace velmora {

void SetFixedDialogFrame(QDialog& dialog, int clientWidth, int clientHeight) {
    // A title and no button; on Windows the thin fixed frame of a dialog, not a sizing one.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientWidth, clientHeight);
    dialog.setSizeGripEnabled(false);
    QPalette colors = dialog.palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Button));
    colors.setColor(QPalette::WindowText, colors.color(QPalette::ButtonText));
    dialog.setPalette(colors);
}

QFont DialogFont(TDesignFace face, int pixelSize) {
    QFont font;
    font.setFamilies(FontFamilies(face));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace velmora
