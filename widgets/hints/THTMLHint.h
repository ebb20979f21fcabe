// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;
class QWidget;

namespace velmora {

/// Every tooltip of the program, in every window: the short part of the inherited hint of the
/// control under the pointer (TPointerTracker), when that control's show-hint setting is on,
/// shown in one hint window of its own look (the given font, the system's tooltip colours, a
/// plain rectangle, no text margins) once the pointer has rested for the show pause, and
/// hidden after the hide pause. Qt's own tooltips never show while it exists.
class THTMLHint : public QObject {
    Q_OBJECT

public:
    explicit THTMLHint(const QFont& font, QObject* parent = nullptr);
    ~THTMLHint() override;
    THTMLHint(const THTMLHint&) = delete;
    THTMLHint& operator=(const THTMLHint&) = delete;

    /// Milliseconds of rest before a tooltip opens, and that it then stays.
    void setPauses(int showPause, int hidePause);
    int showPause() const { return m_showTimer.interval(); }
    int hidePause() const { return m_hideTimer.interval(); }

    /// The hint window while a tooltip shows; null otherwise.
    QLabel* shownWindow() const;

    /// Milliseconds until the waiting tooltip opens, or the shown one hides; -1 while nothing
    /// waits. Lets a test wait for the pause to end instead of for the clock.
    int showDueIn() const { return m_showTimer.remainingTime(); }
    int hideDueIn() const { return m_hideTimer.remainingTime(); }

protected:
    /// Swallows Qt's own tooltip requests, and closes the tooltip on keys, wheel turns and
    /// windows losing activation.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerMoved();
    void cancel();
    void show();
    void hide();

    QFont m_font;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    QPointer<QWidget> m_control; // the control the pointer rests on
    QLabel* m_window = nullptr;  // made when the first tooltip shows
};

} // namespace velmora
