// SPDX-License-Identifier: MIT
#include "THTMLHint.h"

#include "Hints.h"
#include "TPointerTracker.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolTip>

namespace velmora {

namespace {

constexpr int DefaultShowPause = 500;  // milliseconds
constexpr int DefaultHidePause = 2500; // milliseconds
constexpr QPoint BelowThePointer(0, 20);

QString TooltipText(const QWidget* control) {
    return control != nullptr && ShowsHint(*control) ? ShortHint(InheritedHint(control))
                                                     : QString();
}

} // namespace

THTMLHint::THTMLHint(const QFont& font, QObject* parent) : QObject(parent), m_font(font) {
    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    setPauses(DefaultShowPause, DefaultHidePause);
    connect(&m_showTimer, &QTimer::timeout, this, &THTMLHint::show);
    connect(&m_hideTimer, &QTimer::timeout, this, &THTMLHint::hide);
    const TPointerTracker& pointer = TPointerTracker::Shared();
    connect(&pointer, &TPointerTracker::moved, this, &THTMLHint::pointerMoved);
    connect(&pointer, &TPointerTracker::clicked, this, &THTMLHint::cancel);
    qApp->installEventFilter(this);
}

THTMLHint::~THTMLHint() {
    qApp->removeEventFilter(this);
    delete m_window;
}

void THTMLHint::setPauses(int showPause, int hidePause) {
    m_showTimer.setInterval(showPause);
    m_hideTimer.setInterval(hidePause);
}

QLabel* THTMLHint::shownWindow() const {
    return m_window != nullptr && m_window->isVisible() ? m_window : nullptr;
}

bool THTMLHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // Qt's own tooltip window would show a tooltip property's text with its own look
        // and timing; every tooltip of the program goes through this one instead.
        return true;
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void THTMLHint::pointerMoved() {
    QWidget* control = TPointerTracker::Shared().control();
    if (control != nullptr && control == m_window) {
        return;
    }
    if (control != m_control) {
        hide();
        m_control = control;
    }
    // The pause is one of rest: every movement before the tooltip opens starts it again.
    if (shownWindow() == nullptr && !TooltipText(control).isEmpty()) {
        m_showTimer.start();
    } else {
        m_showTimer.stop();
    }
}

void THTMLHint::cancel() {
    m_showTimer.stop();
    hide();
}

void THTMLHint::show() {
    const QString text = TooltipText(m_control);
    if (text.isEmpty()) {
        return;
    }
    if (m_window == nullptr) {
        m_window = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        m_window->setObjectName(QStringLiteral("HTMLHint1Window"));
        m_window->setFont(m_font);
        m_window->setPalette(QToolTip::palette());
        m_window->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_window->setLineWidth(1);
        m_window->setMargin(0);
        m_window->setContentsMargins(0, 0, 0, 0);
        m_window->setTextFormat(Qt::PlainText);
        m_window->setForegroundRole(QPalette::ToolTipText);
        m_window->setBackgroundRole(QPalette::ToolTipBase);
        m_window->setAutoFillBackground(true);
    }
    m_window->setText(text);
    m_window->adjustSize();
    const QPoint pointer = TPointerTracker::Shared().position();
    QPoint position = pointer + BelowThePointer;
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect area = screen->availableGeometry();
        position.setX(std::min(position.x(), area.right() - m_window->width()));
        position.setY(std::min(position.y(), area.bottom() - m_window->height()));
    }
    m_window->move(position);
    m_window->show();
    m_hideTimer.start();
}

void THTMLHint::hide() {
    m_hideTimer.stop();
    if (m_window != nullptr) {
        m_window->hide();
    }
}

} // namespace velmora
