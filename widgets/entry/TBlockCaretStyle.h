// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace velmora {

/// The style of the numeric fields: the application's style, except that the text caret
/// becomes a block one digit wide in a field whose BlockCaretProperty is true. One instance
/// serves every field, so a window of twenty fields builds one style, not twenty.
class TBlockCaretStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr const char* BlockCaretProperty = "blockCaret";

    /// The shared instance, created on first use and owned by the application.
    static TBlockCaretStyle* Shared();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    explicit TBlockCaretStyle(QStyle* baseStyle);
};

} // namespace velmora
