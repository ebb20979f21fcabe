// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace velmora {

/// The application hint: the long part of the inherited hint of the control under the
/// pointer (TPointerTracker), or of the highlighted entry's hint while a menu is browsed;
/// empty when the pointer is outside the program's windows. It is worked out once the event
/// queue has run dry after pointer, keyboard or menu activity in any window of the program,
/// and the change handler runs only when it changes.
class TApplicationHint : public QObject {
    Q_OBJECT

public:
    explicit TApplicationHint(QObject* parent = nullptr);
    ~TApplicationHint() override;
    TApplicationHint(const TApplicationHint&) = delete;
    TApplicationHint& operator=(const TApplicationHint&) = delete;

    QString hint() const { return m_hint; }
    /// Whether activity was seen that the hint has not yet been worked out for.
    bool updatePending() const { return m_idle.isActive(); }
    void setChangeHandler(std::function<void()> handler);

protected:
    /// Windows and menus that open or close, and keys that browse them, change what the
    /// hint is taken from without a pointer event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QTimer m_idle;
    std::function<void()> m_changed;
    QString m_hint;
};

} // namespace velmora
