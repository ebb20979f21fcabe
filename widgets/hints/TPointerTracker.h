// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace velmora {

/// Where the pointer is over the program's windows, as the pointer events of every window
/// report it. It gives the status-bar hint and the tooltips one answer to "which control is
/// under the pointer": the innermost visible widget at that position, whichever widget
/// received or accepted the events.
class TPointerTracker : public QObject {
    Q_OBJECT

public:
    /// The instance every hint display shares, made on first use and owned by the application.
    static TPointerTracker& Shared();

    TPointerTracker(const TPointerTracker&) = delete;
    TPointerTracker& operator=(const TPointerTracker&) = delete;

    /// The control under the pointer; null while the pointer is outside the program's windows.
    QWidget* control() const;
    /// Global position of the last pointer event.
    QPoint position() const { return m_position; }

Q_SIGNALS:
    /// The pointer moved, entered a widget or left the program's windows.
    void moved();
    /// A mouse button was pressed or released.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPointerTracker();
    void recordPosition(const QEvent& event);

    QPoint m_position;
    bool m_inside = false;
};

} // namespace velmora
