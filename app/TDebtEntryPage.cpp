// SPDX-License-Identifier: MIT
#include "TDebtEntryPage.h"

#include "Fonts.h"
#include "widgets/FocusExit.h"
#include "widgets/TOvcNumericField.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

// What sets a column of numeric fields apart from the other.
struct TNumericColumn {
    TNumericMask Mask;
    const char* NamePrefix;
    QRect Geometry; // of the field in row 1, less its top
    const char* AccessibleName;
    const char* Hint;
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
    const char* Name;
    QRect Geometry;
    const char* Text;
    bool Centred;
    bool Wraps;
    bool FixedSize; // otherwise a one-line label grows to fit its text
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
    panel->setGeometry(7, 7, 491, 322);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    for (const TLabelDesign& design : PanelHeadings) {
        MakeLabel(panel, design);
    }
    buildRows(panel);
    buildHeadingsAndResults();
}

void TDebtEntryPage::buildHeadingsAndResults() {
    for (const TLabelDesign& design : PageLabels) {
        MakeLabel(this, design);
    }
    const QFont resultFont = WindowFont(TFontRole::ResultLabel);
    m_averageRate = MakeLabel(this, {"lblAverageRate", {541, 44, 78, 13}, "", true, false, true});
    m_averageRate->setAccessibleName(QStringLiteral("Average interest rate"));
    m_totalBalance = MakeLabel(this, {"lblBalance", {541, 103, 78, 13}, "", true, false, true});
    m_totalBalance->setAccessibleName(QStringLiteral("Total balance"));
    for (QLabel* result : {m_averageRate, m_totalBalance}) {
        result->setFont(resultFont);
    }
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
    m_averageRate->setText(averageRate);
    m_totalBalance->setText(totalBalance);
}

} // namespace velmora
