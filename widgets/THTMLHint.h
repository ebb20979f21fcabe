// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QLabel;
class QWidget;

namespace velmora {

/// Every tooltip of the program, in every window: the short hint of a control whose
/// show-hint setting is on, shown in one hint window of its own look (the given font, the
/// system's tooltip colours, a plain rectangle, no text margins) once the pointer has
/// rested on the control for the show pause, and hidden after the hide pause. Qt's own
/// tooltips never show while it exists.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerMoved(QWidget* control, const QPoint& globalPosition);
    void show();
    void hide();

    QFont m_font;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    QPointer<QWidget> m_control; // the control the pointer rests on
    QPoint m_pointer;
    QLabel* m_window = nullptr; // made when the first tooltip shows
};

} // namespace velmora
