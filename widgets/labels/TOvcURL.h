// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

namespace velmora {

class TPlatformServices;

/// A link label: shows its caption as a link and hands its address to the desktop's "open"
/// when clicked. A refusal is reported by one beep and nothing else.
class TOvcURL : public QLabel {
    Q_OBJECT

public:
    /// The longest address the label hands on; anything beyond is cut off.
    static constexpr int MaxAddressLength = 1023;

    explicit TOvcURL(TPlatformServices& services, QWidget* parent = nullptr);

    QString URL() const { return m_url; }
    void setURL(const QString& url) { m_url = url; }

    /// The click operation, as a click of the mouse runs it: opens the address (nothing for
    /// an empty one), then fires OnClick. When the desktop refuses the address there is one
    /// beep, at once or when the desktop answers.
    void Click();

Q_SIGNALS:
    /// The label's own click event, fired after the address was handed on.
    void OnClick();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setLinkColor(const QColor& color);

    TPlatformServices& m_services;
    QString m_url;
    bool m_pressed = false;
};

} // namespace velmora
