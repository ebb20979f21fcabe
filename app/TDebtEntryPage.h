// SPDX-License-Identifier: MIT
#pragma once

#include "core/DebtRow.h"
#include "core/RegionalSettings.h"

#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;

namespace velmora {

class TOvcNumericField;
class TResultLabel;
struct TNumericColumn;

/// The debt entry page: ten rows of description, balance and rate fields, the column
/// headings and the two result labels, laid out in pixels as designed.
class TDebtEntryPage : public QWidget {
    Q_OBJECT

public:
    explicit TDebtEntryPage(QWidget* parent = nullptr);

    void setRegionalSettings(const TRegionalSettings& settings);
    void setBeeper(const std::function<void()>& beep);

    /// Fills the fields from the rows, row by row: description, balance, rate.
    void showRows(const TDebts& debts);

    /// Copies the twenty numeric fields into the rows' balances and rates, in the order
    /// balance 1, rate 1, balance 2, ... rate 10. Descriptions are left alone.
    void readNumbers(TDebts& debts) const;

    /// Copies the ten description fields into the rows' descriptions.
    void readDescriptions(TDebts& debts) const;

    /// Empties every description and sets every balance and rate to 0, row by row.
    void clearRows();

    void setResultTexts(const QString& averageRate, const QString& totalBalance);

    QLineEdit* firstDescription() const { return m_descriptions.front(); }

    /// The raised panel `Panel1` that holds the headings and the thirty fields.
    QWidget* entryPanel() const { return m_panel; }

    /// Moves the focus to the first description. The entry field it comes from is left as
    /// by any focus move, also while the window is not active yet.
    void focusFirstDescription();

Q_SIGNALS:
    /// The focus left one of the thirty entry fields for another control of the window.
    void fieldExited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeadingsAndResults();
    void buildRows(QWidget* panel);
    TOvcNumericField* makeNumericField(QWidget* panel, const TNumericColumn& column,
                                       std::size_t row);

    QWidget* m_panel = nullptr;
    std::array<QLineEdit*, DebtCount> m_descriptions{};
    std::array<TOvcNumericField*, DebtCount> m_balances{};
    std::array<TOvcNumericField*, DebtCount> m_rates{};
    TResultLabel* m_averageRate = nullptr;
    TResultLabel* m_totalBalance = nullptr;
};

} // namespace velmora
