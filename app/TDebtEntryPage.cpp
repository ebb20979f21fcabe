// SPDX-License-Identifier: MIT
#include "TDebtEntryPage.h"

#include "Fonts.h"
#include "widgets/entry/FocusExit.h"
#include "widgets/entry/TOvcNumericField.h"
#include "widgets/labels/TResultLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>

namespace velmora {

// The results as the labels show them after each calculation, for tests that drive the program
// from outside where no accessibility bridge reads them (the Windows program under Wine); off
// unless switched on (QT_LOGGING_RULES="velmora.results.info=true").
Q_LOGGING_CATEGORY(ResultsLog, "velmora.results", QtWarningMsg)

// What sets a column of numeric fields apart from the other.
struct TNumericColumn {
    TNumericMask Mask{};
    const char* NamePrefix = nullptr;
    QRect Geometry; // of the field in row 1, less its top
    const char* AccessibleName = nullptr;
    const char* Hint = nullptr;
};

namespace {

// Row tops inside the entry panel; rows 6 and 7 stand one pixel further apart.
constexpr std::array<int, DebtCount> RowTops = {37, 60, 83, 106, 129, 152, 176, 199, 222, 245};
constexpr int FieldHeight = 21;
constexpr QRect DescriptionColumn(11, 0, 243, FieldHeight);
constexpr TNumericColumn BalanceColumn{BalanceMask,
                                       "edtBalance",
                                       {272, 0, 89, FieldHeight},
                                       "Debt %1, balance",
                                       " Enter the amount of the loan"};
constexpr TNumericColumn RateColumn{RateMask,
                                    "edtRate",
                                    {380, 0, 67, FieldHeight},
                                    "Debt %1, rate",
                                    " Enter the annual interest rate"};

struct TLabelDesign {
    const char* Name = nullptr;
    QRect Geometry;
    const char* Text = nullptr;
    bool Centred = false;
    bool Wraps = false;
    bool FixedSize = false; // otherwise a one-line label grows to fit its text
};

constexpr TLabelDesign PanelHeadings[] = {
    {"lbl1", {12, 20, 91, 13}, "Description of Debt", false, false, false},
    {"lbl3", {295, 20, 39, 13}, "Balance", false, false, false},
    {"Label1", {373, 5, 80, 30}, "Annual Interest Rate", true, true, true},
};

constexpr TLabelDesign PageLabels[] = {
    {"Label2", {541, 13, 78, 26}, "Average Interest Rate", true, true, true},
    {"Label3", {547, 85, 66, 13}, "Total Balance", true, false, false},
};

constexpr QRect PanelGeometry(7, 7, 491, 322);

// The column right of the entry panel that holds the results, from `top` down to (not
// including) `bottom`, with a few pixels kept free at either side.
QRect ResultsColumn(int top, int bottom) {
    constexpr int Left = PanelGeometry.right() + 5;
    constexpr int Right = 648;
    return {Left, top, Right - Left, bottom - top};
}

QLabel* MakeLabel(QWidget* parent, const TLabelDesign& design) {
    auto* label = new QLabel(QString::fromLatin1(design.Text), parent);
    label->setObjectName(QString::fromLatin1(design.Name));
    label->setGeometry(design.Geometry);
    label->setWordWrap(design.Wraps);
    label->setAlignment(design.Centred ? Qt::AlignHCenter | Qt::AlignTop
                                       : Qt::AlignLeft | Qt::AlignTop);
    // A desktop font wider than the designed one must not cut a heading short; a centred
    // label grows on both sides so it stays over the result below it.
    const int needed = label->sizeHint().width();
    if (!design.FixedSize && needed > design.Geometry.width()) {
        const int left =
            design.Centred ? design.Geometry.center().x() - needed / 2 : design.Geometry.left();
        label->setGeometry(left, design.Geometry.top(), needed, design.Geometry.height());
    }
    return label;
}

QString RowName(const char* prefix, std::size_t row) {
    return QString::fromLatin1(prefix) + QString::number(row + 1);
}

} // namespace

TDebtEntryPage::TDebtEntryPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Page1"));
    setFont(WindowFont(TFontRole::Page));

    auto* panel = new QFrame(this);
    m_panel = panel;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(PanelGeometry);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    for (const TLabelDesign& design : PanelHeadings) {
        MakeLabel(panel, design);
    }
    buildRows(panel);
    buildHeadingsAndResults();
}

void TDebtEntryPage::buildHeadingsAndResults() {
    QLabel* rateCaption = MakeLabel(this, PageLabels[0]);
    QLabel* balanceCaption = MakeLabel(this, PageLabels[1]);
    const QFont resultFont = WindowFont(TFontRole::ResultLabel);
    // A figure too wide for its label may take the column right of the entry panel, down to
    // the next caption (the rate) or the panel's bottom (the balance).
    m_averageRate = new TResultLabel(QRect(541, 44, 78, 13), ResultsColumn(44, balanceCaption->y()),
                                     resultFont, this);
    m_averageRate->setObjectName(QStringLiteral("lblAverageRate"));
    m_averageRate->setAccessibleName(QStringLiteral("Average interest rate"));
    m_totalBalance = new TResultLabel(
        QRect(541, 103, 78, 13), ResultsColumn(103, PanelGeometry.bottom() + 1), resultFont, this);
    m_totalBalance->setObjectName(QStringLiteral("lblBalance"));
    m_totalBalance->setAccessibleName(QStringLiteral("Total balance"));
    // Each caption labels its figure for assistive technology.
    rateCaption->setBuddy(m_averageRate);
    balanceCaption->setBuddy(m_totalBalance);
}

void TDebtEntryPage::buildRows(QWidget* panel) {
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* field) {
        if (previous != nullptr) {
            setTabOrder(previous, field);
        }
        previous = field;
    };
    for (std::size_t row = 0; row < DebtCount; ++row) {
        auto* description = new QLineEdit(panel);
        description->setObjectName(RowName("edtDescription", row));
        description->setGeometry(DescriptionColumn.translated(0, RowTops[row]));
        description->setAccessibleName(QStringLiteral("Debt %1, description").arg(row + 1));
        description->installEventFilter(this);
        m_descriptions[row] = description;

        m_balances[row] = makeNumericField(panel, BalanceColumn, row);
        m_rates[row] = makeNumericField(panel, RateColumn, row);

        chain(description);
        chain(m_balances[row]);
        chain(m_rates[row]);
    }
}

TOvcNumericField* TDebtEntryPage::makeNumericField(QWidget* panel, const TNumericColumn& column,
                                                   std::size_t row) {
    auto* field = new TOvcNumericField(column.Mask, panel);
    field->setObjectName(RowName(column.NamePrefix, row));
    field->setGeometry(column.Geometry.translated(0, RowTops[row]));
    field->setAccessibleName(QString::fromLatin1(column.AccessibleName).arg(row + 1));
    field->setHint(QString::fromLatin1(column.Hint));
    connect(field, &TOvcNumericField::exited, this, &TDebtEntryPage::fieldExited);
    return field;
}

bool TDebtEntryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        MovesToAnotherControl(static_cast<QFocusEvent*>(event)->reason())) {
        Q_EMIT fieldExited();
    }
    return QWidget::eventFilter(watched, event);
}

void TDebtEntryPage::focusFirstDescription() {
    QLineEdit* first = firstDescription();
    QWidget* previous = window()->focusWidget();
    const bool leavesUntold =
        previous != nullptr && previous != first && isAncestorOf(previous) && !previous->hasFocus();
    first->setFocus(Qt::OtherFocusReason);
    // Right after a modal box the window waits to be activated again, and the toolkit moves
    // its focus without telling the field that loses it. That field is told here, as it
    // would have been in an active window, so its exit event runs.
    if (leavesUntold) {
        QFocusEvent leave(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(previous, &leave);
    }
}

void TDebtEntryPage::setRegionalSettings(const TRegionalSettings& settings) {
    for (std::size_t row = 0; row < DebtCount; ++row) {
        m_balances[row]->setRegionalSettings(settings);
        m_rates[row]->setRegionalSettings(settings);
    }
}

void TDebtEntryPage::setBeeper(const std::function<void()>& beep) {
    for (std::size_t row = 0; row < DebtCount; ++row) {
        m_balances[row]->setBeeper(beep);
        m_rates[row]->setBeeper(beep);
    }
}

void TDebtEntryPage::showRows(const TDebts& debts) {
    for (std::size_t row = 0; row < DebtCount; ++row) {
        m_descriptions[row]->setText(QString::fromStdString(debts[row].Description));
        m_balances[row]->setValue(debts[row].Balance);
        m_rates[row]->setValue(debts[row].Rate);
    }
}

void TDebtEntryPage::readNumbers(TDebts& debts) const {
    for (std::size_t row = 0; row < DebtCount; ++row) {
        debts[row].Balance = m_balances[row]->value();
        debts[row].Rate = m_rates[row]->value();
    }
}

void TDebtEntryPage::readDescriptions(TDebts& debts) const {
    for (std::size_t row = 0; row < DebtCount; ++row) {
        debts[row].Description = m_descriptions[row]->text().toStdString();
    }
}

void TDebtEntryPage::clearRows() {
    for (std::size_t row = 0; row < DebtCount; ++row) {
        m_descriptions[row]->clear();
        m_balances[row]->setValue(0.0);
        m_rates[row]->setValue(0.0);
    }
}

void TDebtEntryPage::setResultTexts(const QString& averageRate, const QString& totalBalance) {
    m_averageRate->showResult(averageRate);
    m_totalBalance->showResult(totalBalance);
    qCInfo(ResultsLog).noquote() << QStringLiteral("average=\"%1\" total=\"%2\"")
                                        .arg(m_averageRate->text(), m_totalBalance->text());
}

} // namespace velmora
