// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace velmora {

/// The style of one numeric field: its base style, except that the text caret becomes a
/// block one digit wide while the field is in overwrite mode.
class TBlockCaretStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit TBlockCaretStyle(QStyle* baseStyle);

    void setBlockCaret(bool block) { m_blockCaret = block; }
    bool blockCaret() const { return m_blockCaret; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    bool m_blockCaret = false;
};

} // namespace velmora
