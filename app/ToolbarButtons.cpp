// SPDX-License-Identifier: MIT
#include "ToolbarButtons.h"

#include "widgets/ExceptionHandling.h"
#include "widgets/TGlyphIconEngine.h"
#include "widgets/hints/Hints.h"

#include <QToolButton>

namespace velmora {

namespace {

struct TToolbarButtonDesign {
    const char* Name;
    int Left;
    const char* Hint;
    const char* Glyph;
    TCommandHandler Handler;
};

constexpr int ButtonTop = 3;
constexpr int ButtonSize = 26;

constexpr TToolbarButtonDesign Buttons[] = {
    {"btnReset", 3, "Reset| Reset Default Values ...", "reset.bmp", &TCommandTarget::btnResetClick},
    {"btnUpdate", 29, " Check for New Version ...", "check-for-update.bmp",
     &TCommandTarget::GoOnline},
    {"btnHelp", 55, " Help ...", "help-contents.bmp", &TCommandTarget::mnuHelpContentsClick},
    {"btnAbout", 81, " About ...", "about.bmp", &TCommandTarget::ShowAbout},
};

} // namespace

void AddToolbarButtons(QWidget& panel, TCommandTarget& target) {
    for (const TToolbarButtonDesign& design : Buttons) {
        auto* button = new QToolButton(&panel);
        button->setObjectName(QString::fromLatin1(design.Name));
        button->setGeometry(design.Left, ButtonTop, ButtonSize, ButtonSize);
        // A raised push button, not a flat toolbar one.
        button->setAutoRaise(false);
        // The button never takes the focus, so clicking it leaves the field being edited
        // as it is: no exit event, no calculation.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(GlyphIcon(QStringLiteral(":/glyphs/") + QString::fromLatin1(design.Glyph)));
        button->setIconSize(QSize(16, 16));
        const QString hint = QString::fromLatin1(design.Hint);
        SetHint(*button, hint);
        // With no caption, the long hint is what assistive technology reads out.
        button->setAccessibleName(LongHint(hint).trimmed());
        const TCommandHandler handler = design.Handler;
        QObject::connect(button, &QToolButton::clicked, &panel, [&target, button, handler] {
            Guarded(button, [&target, button, handler] { (target.*handler)(button); });
        });
    }
}

} // namespace velmora
