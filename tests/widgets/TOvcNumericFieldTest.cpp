// SPDX-License-Identifier: MIT
#include "widgets/entry/TOvcNumericField.h"

#include "core/Utf8.h"
#include "widgets/TMessageBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

enum class TMaskKind { Balance, Rate };

enum class TRegion {
    UnitedStates,
    CommaDecimal,   // "1.234,50 €"-style settings
    SameSeparators, // both separators ","
    NoGrouping,     // empty thousands separator
    NoCurrency,     // empty currency symbol
    NoBreakSpace,   // multi-byte thousands separator
    Apostrophe,     // multi-byte thousands separator, long currency symbol
    NoDecimal,      // empty decimal separator
};

TNumericMask MaskFor(TMaskKind kind) {
    return kind == TMaskKind::Balance ? BalanceMask : RateMask;
}

TRegionalSettings SettingsFor(TRegion region) {
    switch (region) {
    case TRegion::UnitedStates:
        break;
    case TRegion::CommaDecimal:
        return {"€", 3, 8, ".", ","};
    case TRegion::SameSeparators:
        return {"kr", 2, 9, ",", ","};
    case TRegion::NoGrouping:
        return {"$", 0, 0, "", "."};
    case TRegion::NoCurrency:
        return {"", 0, 0, ",", "."};
    case TRegion::NoBreakSpace:
        return {"€", 3, 8, "\u00A0", ","};
    case TRegion::Apostrophe:
        return {"CHF", 2, 12, "\u2019", "."};
    case TRegion::NoDecimal:
        return {"$", 0, 0, ",", ""};
    }
    return UnitedStatesSettings();
}

struct TNamedKey {
    std::string_view Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

const TNamedKey NamedKeys[] = {
    {"BS", Qt::Key_Backspace, Qt::NoModifier},
    {"DEL", Qt::Key_Delete, Qt::NoModifier},
    {"ALT+BS", Qt::Key_Backspace, Qt::AltModifier},
    {"INS", Qt::Key_Insert, Qt::NoModifier},
    {"CTRL+C", Qt::Key_C, Qt::ControlModifier},
    {"CTRL+INS", Qt::Key_Insert, Qt::ControlModifier},
    {"CTRL+X", Qt::Key_X, Qt::ControlModifier},
    {"SHIFT+DEL", Qt::Key_Delete, Qt::ShiftModifier},
    {"CTRL+V", Qt::Key_V, Qt::ControlModifier},
    {"SHIFT+INS", Qt::Key_Insert, Qt::ShiftModifier},
    {"LEFT", Qt::Key_Left, Qt::NoModifier},
    {"RIGHT", Qt::Key_Right, Qt::NoModifier},
    {"HOME", Qt::Key_Home, Qt::NoModifier},
    {"END", Qt::Key_End, Qt::NoModifier},
    {"UP", Qt::Key_Up, Qt::NoModifier},
    {"DOWN", Qt::Key_Down, Qt::NoModifier},
    {"SHIFT+LEFT", Qt::Key_Left, Qt::ShiftModifier},
    {"SHIFT+RIGHT", Qt::Key_Right, Qt::ShiftModifier},
    {"SHIFT+HOME", Qt::Key_Home, Qt::ShiftModifier},
    {"SHIFT+END", Qt::Key_End, Qt::ShiftModifier},
};

// One typed character, as the keyboard delivers it: the key and its text.
void TypeCharacter(QWidget* widget, std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QChar first = text.front();
    const auto key =
        static_cast<Qt::Key>(first.isLetter() ? first.toUpper().unicode() : first.unicode());
    QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

// Plays a script of keystrokes: characters are typed, "{NAME}" presses a named key and
// "{CLICK}" clicks into the field.
void Play(QWidget* widget, std::string_view script) {
    while (!script.empty()) {
        if (script.front() != '{') {
            const std::string_view character = FirstUtf8Character(script);
            TypeCharacter(widget, character);
            script.remove_prefix(character.size());
            continue;
        }
        const std::size_t close = script.find('}');
        ASSERT_NE(close, std::string_view::npos) << "unclosed key name in script";
        const std::string_view name = script.substr(1, close - 1);
        script.remove_prefix(close + 1);
        if (name == "CLICK") {
            QTest::mouseClick(widget, Qt::LeftButton);
            continue;
        }
        bool known = false;
        for (const TNamedKey& named : NamedKeys) {
            if (named.Name == name) {
                QTest::keyClick(widget, named.Key, named.Modifiers);
                known = true;
            }
        }
        ASSERT_TRUE(known) << "unknown key name " << name;
    }
}

std::string Shown(const QLineEdit* field) {
    return field->text().toStdString();
}

std::string ClipboardText() {
    return QApplication::clipboard()->text().toStdString();
}

// A window with the field under test between two plain edits, so the focus can move into
// the field and out of it by Tab as it does on the debt page.
class FieldWindowTest : public ::testing::Test {
protected:
    void buildWindow(TMaskKind mask, TRegion region) {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_before = new QLineEdit(m_window.get());
        m_field = new TOvcNumericField(MaskFor(mask), m_window.get());
        m_after = new QLineEdit(m_window.get());
        layout->addWidget(m_before);
        layout->addWidget(m_field);
        layout->addWidget(m_after);
        m_field->setRegionalSettings(SettingsFor(region));
        m_field->setBeeper([this] { ++m_beeps; });
        QObject::connect(m_field, &TOvcNumericField::exited, m_field, [this] {
            ++m_exits;
            m_valueAtExit = m_field->value();
            m_textAtExit = Shown(m_field);
        });
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void tabIntoField() {
        m_before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_before, Qt::Key_Tab);
        ASSERT_TRUE(m_field->hasFocus());
    }

    void tabOutOfField() {
        QTest::keyClick(m_field, Qt::Key_Tab);
        ASSERT_TRUE(m_after->hasFocus());
    }

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_before = nullptr;
    TOvcNumericField* m_field = nullptr;
    QLineEdit* m_after = nullptr;
    int m_beeps = 0;
    int m_exits = 0;
    double m_valueAtExit = -1.0;
    std::string m_textAtExit;
};

// --- Typing ---------------------------------------------------------------------------------

struct TTypingCase {
    const char* Name;
    TMaskKind Mask;
    TRegion Region;
    double Initial;              // set from outside before the focus comes in by Tab
    const char* ClipboardBefore; // the clipboard's text before the keys
    const char* Keys;
    const char* Shown;
    double Value;
    int Beeps;
    const char* ClipboardAfter; // nullptr: not checked
};

void PrintTo(const TTypingCase& row, std::ostream* out) {
    *out << row.Name;
}

constexpr auto B = TMaskKind::Balance;
constexpr auto R = TMaskKind::Rate;
constexpr auto US = TRegion::UnitedStates;
constexpr auto EU = TRegion::CommaDecimal;
constexpr auto Same = TRegion::SameSeparators;

const TTypingCase TypingCases[] = {
    // Name, mask, region, initial, clipboard, keys, shown, value, beeps, clipboard after
    {"DigitOverSelectedValueStartsNewNumber", B, US, 1234.5, "", "5", "$5.00", 5, 0, nullptr},
    {"SevenDigitsFillTheBalance", B, US, 0, "", "1234567", "$1,234,567.00", 1234567, 0, nullptr},
    {"EighthDigitIsRefused", B, US, 0, "", "12345678", "$1,234,567.00", 1234567, 1, nullptr},
    {"MinusIsRefusedAtCapacity", B, US, 0, "", "1234567-", "$1,234,567.00", 1234567, 1, nullptr},
    {"MinusMakesNegative", B, US, 0, "", "-5", "-$5.00", -5, 0, nullptr},
    {"SecondMinusMakesPositive", B, US, 0, "", "-5-", "$5.00", 5, 0, nullptr},
    {"SignTakesAnIntegerPosition", B, US, 0, "", "-1234567", "-$123,456.00", -123456, 1, nullptr},
    {"MinusAfterSixDigits", B, US, 0, "", "123456-", "-$123,456.00", -123456, 0, nullptr},
    {"MinusAloneShowsSignedZero", B, US, 0, "", "-", "-$0.00", 0, 0, nullptr},
    {"LeadingZeroAfterMinusIsIgnored", B, US, 0, "", "-05", "-$5.00", -5, 0, nullptr},
    {"DecimalSeparatorEntersPoint", B, US, 0, "", "12.5", "$12.50", 12.5, 0, nullptr},
    {"ThirdDecimalIsRefused", B, US, 0, "", "1.239", "$1.23", 1.23, 1, nullptr},
    {"SecondSeparatorIsRefused", B, US, 0, "", "1..5", "$1.50", 1.5, 1, nullptr},
    {"PointAtFullCapacity", B, US, 0, "", "1234567.89", "$1,234,567.89", 1234567.89, 0, nullptr},
    {"LeadingZerosAreIgnored", B, US, 0, "", "007", "$7.00", 7, 0, nullptr},
    {"ZerosAfterPointCount", B, US, 0, "", ".05", "$0.05", 0.05, 0, nullptr},
    {"ZeroOverSelectedValueClears", B, US, 1234.5, "", "0", "$0.00", 0, 0, nullptr},
    {"OtherCharactersAreRefused", B, US, 0, "", "1a $,+2", "$12.00", 12, 5, nullptr},
    {"BackspaceRemovesLastDigit", B, US, 0, "", "123{BS}", "$12.00", 12, 0, nullptr},
    {"BackspaceRemovesPoint", B, US, 0, "", "1.5{BS}{BS}{BS}", "$0.00", 0, 0, nullptr},
    {"BackspaceRemovesSignLast", B, US, 0, "", "-5{BS}", "-$0.00", 0, 0, nullptr},
    {"BackspaceOnEmptyNumberBeeps", B, US, 0, "", "-5{BS}{BS}{BS}", "$0.00", 0, 1, nullptr},
    {"DeleteRemovesLastDigit", B, US, 0, "", "12{DEL}", "$1.00", 1, 0, nullptr},
    {"BackspaceClearsSelection", B, US, 1234.5, "", "{BS}", "$0.00", 0, 0, nullptr},
    {"DeleteClearsSelection", B, US, 1234.5, "", "{DEL}", "$0.00", 0, 0, nullptr},
    {"SecondBackspaceAfterClearBeeps", B, US, 1234.5, "", "{BS}{BS}", "$0.00", 0, 1, nullptr},
    {"AltBackspaceRestores", B, US, 1234.5, "", "99{ALT+BS}", "$1,234.50", 1234.5, 0, nullptr},
    {"TypingAfterRestoreStartsNew", B, US, 1234.5, "", "99{ALT+BS}7", "$7.00", 7, 0, nullptr},
    {"CaretKeysChangeNothing", B, US, 0, "", "12{LEFT}{HOME}{RIGHT}{END}{UP}{DOWN}3", "$123.00",
     123, 0, nullptr},
    {"ShiftLeftSelectsAll", B, US, 0, "", "12{SHIFT+LEFT}3", "$3.00", 3, 0, nullptr},
    {"ShiftRightSelectsAll", B, US, 0, "", "12{SHIFT+RIGHT}3", "$3.00", 3, 0, nullptr},
    {"ShiftHomeSelectsAll", B, US, 0, "", "12{SHIFT+HOME}3", "$3.00", 3, 0, nullptr},
    {"ShiftEndSelectsAll", B, US, 0, "", "12{SHIFT+END}3", "$3.00", 3, 0, nullptr},
    {"InsertKeepsAppending", B, US, 0, "", "12{INS}3", "$123.00", 123, 0, nullptr},
    {"PasteTakesAcceptedCharacters", B, US, 99, "$1,234.5x6", "{CTRL+V}", "$1,234.56", 1234.56, 0,
     nullptr},
    {"ShiftInsertPastes", B, US, 99, "42", "{SHIFT+INS}", "$42.00", 42, 0, nullptr},
    {"PasteAppendsWithoutSelection", B, US, 0, "34", "12{CTRL+V}", "$1,234.00", 1234, 0, nullptr},
    {"PasteOfNothingUsableKeepsValue", B, US, 5, "abc", "{CTRL+V}", "$5.00", 5, 0, nullptr},
    {"PasteKeepsSelectionWhenNothingUsable", B, US, 5, "abc", "{CTRL+V}7", "$7.00", 7, 0, nullptr},
    {"PasteStopsAtCapacity", B, US, 0, "123456789", "{CTRL+V}", "$1,234,567.00", 1234567, 0,
     nullptr},
    {"PasteNegative", B, US, 0, "-1,234.5", "{CTRL+V}", "-$1,234.50", -1234.5, 0, nullptr},
    {"CtrlCCopiesShownText", B, US, 1234.5, "", "{CTRL+C}", "$1,234.50", 1234.5, 0, "$1,234.50"},
    {"CtrlInsertCopies", B, US, -7, "", "{CTRL+INS}", "-$7.00", -7, 0, "-$7.00"},
    {"CtrlXCutsToZero", B, US, 1234.5, "", "{CTRL+X}", "$0.00", 0, 0, "$1,234.50"},
    {"ShiftDeleteCuts", B, US, 1234.5, "", "{SHIFT+DEL}", "$0.00", 0, 0, "$1,234.50"},
    {"ClickThenTypeExtendsValue", B, US, 5, "", "{CLICK}3", "$53.00", 53, 0, nullptr},
    {"ClickThenBackspaceEditsShownValue", B, US, 1234.5, "", "{CLICK}{BS}", "$1,234.00", 1234, 0,
     nullptr},
    {"ClickThenMinusOnWideValueIsRefused", B, US, 123456789, "", "{CLICK}-", "$123,456,789.00",
     123456789, 1, nullptr},
    {"ClickThenDigitOnWideValueIsRefused", B, US, 123456789, "", "{CLICK}1", "$123,456,789.00",
     123456789, 1, nullptr},
    {"RateFourthDigitIsRefused", R, US, 0, "", "1000", "100.0000", 100, 1, nullptr},
    {"RateDecimals", R, US, 0, "", "6.5", "6.5000", 6.5, 0, nullptr},
    {"RateFifthDecimalIsRefused", R, US, 0, "", "1.23456", "1.2345", 1.2345, 1, nullptr},
    {"RateNegativeCapacity", R, US, 0, "", "-123", "-12.0000", -12, 1, nullptr},
    {"RateMinusRefusedAtCapacity", R, US, 0, "", "123-", "123.0000", 123, 1, nullptr},
    {"CommaEntersDecimalPoint", B, EU, 0, "", "1,5", "€1,50", 1.5, 0, nullptr},
    {"PointIsRefusedWhenCommaIsDecimal", B, EU, 0, "", "1.5", "€15,00", 15, 1, nullptr},
    {"CommaSettingsGroupWithPoints", B, EU, 0, "", "1234,5", "€1.234,50", 1234.5, 0, nullptr},
    {"CurrencySymbolIsRefused", B, EU, 0, "", "€5", "€5,00", 5, 1, nullptr},
    {"PasteWithCommaSettings", B, EU, 0, "€1.234,56", "{CTRL+V}", "€1.234,56", 1234.56, 0, nullptr},
    {"RateWithCommaSettings", R, EU, 0, "", "6,5", "6,5000", 6.5, 0, nullptr},
    {"SameSeparatorsUsePoint", B, Same, 0, "", "1234.5", "k1,234.50", 1234.5, 0, nullptr},
    {"SameSeparatorsRefuseComma", B, Same, 0, "", "1,5", "k15.00", 15, 1, nullptr},
};

class TypingTest : public FieldWindowTest, public ::testing::WithParamInterface<TTypingCase> {};

TEST_P(TypingTest, ShowsValueAndBeeps) {
    const TTypingCase& row = GetParam();
    buildWindow(row.Mask, row.Region);
    ASSERT_FALSE(HasFatalFailure());
    m_field->setValue(row.Initial);
    QApplication::clipboard()->setText(QString::fromUtf8(row.ClipboardBefore));
    tabIntoField();
    ASSERT_FALSE(HasFatalFailure());

    Play(m_field, row.Keys);

    EXPECT_EQ(Shown(m_field), row.Shown);
    EXPECT_EQ(m_field->value(), row.Value);
    EXPECT_EQ(std::signbit(m_field->value()), row.Value < 0);
    EXPECT_EQ(m_beeps, row.Beeps);
    if (row.ClipboardAfter != nullptr) {
        EXPECT_EQ(ClipboardText(), row.ClipboardAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Field, TypingTest, ::testing::ValuesIn(TypingCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// --- Values set from outside ----------------------------------------------------------------

struct TShowCase {
    const char* Name;
    TMaskKind Mask;
    TRegion Region;
    double Set;
    const char* Shown;
    double Value;
};

void PrintTo(const TShowCase& row, std::ostream* out) {
    *out << row.Name;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

const TShowCase ShowCases[] = {
    {"Positive", B, US, 1234.5, "$1,234.50", 1234.5},
    {"Zero", B, US, 0, "$0.00", 0},
    {"NegativeZero", B, US, -0.0, "$0.00", 0},
    {"Negative", B, US, -1234.5, "-$1,234.50", -1234.5},
    {"BelowOne", B, US, 0.5, "$0.50", 0.5},
    {"RoundsToTwoDecimals", B, US, 1234.567, "$1,234.57", 1234.57},
    {"HalfRoundsUpOnDecimalValue", B, US, 1.005, "$1.01", 1.01},
    {"NegativeHalfRoundsAwayFromZero", B, US, -0.005, "-$0.01", -0.01},
    {"TinyNegativeShowsUnsignedZero", B, US, -0.004, "$0.00", 0},
    {"RoundingCarriesIntoIntegers", B, US, 0.995, "$1.00", 1},
    {"RoundingCarriesIntoNewDigit", B, US, 999999.995, "$1,000,000.00", 1000000},
    {"Largest", B, US, 9999999.99, "$9,999,999.99", 9999999.99},
    {"SmallestNegative", B, US, -999999.99, "-$999,999.99", -999999.99},
    {"SmallestDouble", B, US, 5e-324, "$0.00", 0},
    {"RoundedPastMaskKeepsExactValue", B, US, 9999999.995, "$10,000,000.00", 9999999.995},
    {"WideValueShowsAllDigits", B, US, 123456789.125, "$123,456,789.13", 123456789.125},
    {"WideNegativeKeepsExactValue", B, US, -1234567.004, "-$1,234,567.00", -1234567.004},
    {"HugeValue", B, US, 1e20, "$100,000,000,000,000,000,000.00", 1e20},
    {"Rate", R, US, 6.5, "6.5000", 6.5},
    {"RateZero", R, US, 0, "0.0000", 0},
    {"RateSmallestNegative", R, US, -99.9999, "-99.9999", -99.9999},
    {"RateRoundsToFourDecimals", R, US, 12.34565, "12.3457", 12.3457},
    {"RateWideIsGrouped", R, US, 1000, "1,000.0000", 1000},
    {"RateWideNegative", R, US, -100.5, "-100.5000", -100.5},
    {"CommaSettings", B, EU, 1234.5, "€1.234,50", 1234.5},
    {"CommaSettingsNegative", B, EU, -1234.5, "-€1.234,50", -1234.5},
    {"SameSeparatorsFallBack", B, Same, 1234.5, "k1,234.50", 1234.5},
    {"EmptyThousandsSeparator", B, TRegion::NoGrouping, 1234567, "$1234567.00", 1234567},
    {"EmptyCurrencySymbol", B, TRegion::NoCurrency, 1234.5, "1,234.50", 1234.5},
    {"MultiByteSeparator", B, TRegion::NoBreakSpace, 1234.5, "€1\u00A0234,50", 1234.5},
    {"FirstCharacterOfSymbol", B, TRegion::Apostrophe, 1234.5, "C1\u2019234.50", 1234.5},
    {"EmptyDecimalSeparator", B, TRegion::NoDecimal, 1234.5, "$1,234.50", 1234.5},
    {"NotANumber", B, US, NaN, "", 0},
    {"Infinite", B, US, Infinity, "", 0},
    {"NegativeInfinite", R, US, -Infinity, "", 0},
};

class ShowTest : public ::testing::TestWithParam<TShowCase> {};

TEST_P(ShowTest, ShowsRoundedValue) {
    const TShowCase& row = GetParam();
    TOvcNumericField field(MaskFor(row.Mask));
    field.setRegionalSettings(SettingsFor(row.Region));
    field.setValue(row.Set);

    EXPECT_EQ(Shown(&field), row.Shown);
    EXPECT_EQ(field.value(), row.Value);
    EXPECT_EQ(std::signbit(field.value()), row.Value < 0);
}

INSTANTIATE_TEST_SUITE_P(Field, ShowTest, ::testing::ValuesIn(ShowCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(FieldShowTest, ValueBeyondRangeShowsDigitsAndYieldsZero) {
    TOvcNumericField field(BalanceMask);
    field.setValue(1.75e308);

    const std::string shown = Shown(&field);
    EXPECT_EQ(shown.substr(0, 12), "$175,000,000");
    EXPECT_EQ(shown.substr(shown.size() - 7), ",000.00");
    EXPECT_EQ(field.value(), 0.0);
}

// A value wider than the mask (from a hand-edited values file) does not fit the field: it is
// shown from its first character with a mark at the cut, never as its last digits alone.
struct TWideCase {
    std::string_view Name;
    TMaskKind Mask;
    double Value;
    int Width; // of the field, in pixels
    bool Cut;
};

void PrintTo(const TWideCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TWideCase WideCases[] = {
    {"WideBalanceInThePagesField", TMaskKind::Balance, 123456789012.0, 89, true},
    {"WideNegativeBalance", TMaskKind::Balance, -1234567.0, 60, true},
    {"WideRateInThePagesField", TMaskKind::Rate, 123456789.0, 67, true},
    {"WideBalanceInAFieldWideEnough", TMaskKind::Balance, 123456789012.0, 600, false},
    {"LargestBalanceWithinTheMask", TMaskKind::Balance, 9999999.99, 89, false},
};

class WideValueTest : public ::testing::TestWithParam<TWideCase> {};

TEST_P(WideValueTest, ShowsItsFirstDigitsAndMarksTheCut) {
    const TWideCase& c = GetParam();
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* field = new TOvcNumericField(MaskFor(c.Mask), &window);
    field->setGeometry(0, 30, c.Width, 21);
    field->setValue(c.Value);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (const bool visited : {false, true}) {
        SCOPED_TRACE(visited ? "after the focus went through the field" : "as set");
        EXPECT_EQ(field->showsValueCut(), c.Cut);
        if (c.Cut) {
            EXPECT_EQ(field->cursorPosition(), 0);
            EXPECT_GE(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), 0)
                << "the first digits are in view";
        }
        field->setFocus(Qt::TabFocusReason);
        before->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(field->value(), c.Value) << "the calculation still counts it whole";
}

INSTANTIATE_TEST_SUITE_P(Field, WideValueTest, ::testing::ValuesIn(WideCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(FieldShowTest, RightAligned) {
    const TOvcNumericField field(BalanceMask);
    EXPECT_TRUE(field.alignment() & Qt::AlignRight);
}

TEST(FieldShowTest, NewRegionalSettingsReshowValue) {
    TOvcNumericField field(BalanceMask);
    field.setValue(-1234.5);
    field.setRegionalSettings(SettingsFor(TRegion::CommaDecimal));
    EXPECT_EQ(Shown(&field), "-€1.234,50");
    EXPECT_EQ(field.value(), -1234.5);
}

TEST_F(FieldWindowTest, NewRegionalSettingsKeepNumberUnderConstruction) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "1234.5");

    m_field->setRegionalSettings(SettingsFor(TRegion::CommaDecimal));
    EXPECT_EQ(Shown(m_field), "€1.234,50");
    Play(m_field, "6");
    EXPECT_EQ(Shown(m_field), "€1.234,56");
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(FieldWindowTest, AccessibleValueIsShownText) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    m_field->setAccessibleName(QStringLiteral("Balance of debt 1"));
    m_field->setValue(1234.5);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Balance of debt 1");
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), "$1,234.50");

    tabIntoField();
    Play(m_field, "-5");
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), "-$5.00");
}

TEST_F(FieldWindowTest, InsertSwitchesToBlockCaretOverLastCharacter) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "12");
    QStyleOptionFrame option;
    option.initFrom(m_field);
    const int insertWidth = m_field->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option);

    Play(m_field, "{INS}");
    EXPECT_TRUE(m_field->overwriteMode());
    EXPECT_GT(m_field->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option), insertWidth);
    EXPECT_EQ(m_field->cursorPosition(), m_field->text().size() - 1);

    Play(m_field, "{INS}");
    EXPECT_FALSE(m_field->overwriteMode());
    EXPECT_EQ(m_field->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option), insertWidth);
    EXPECT_EQ(m_field->cursorPosition(), m_field->text().size());
}

TEST_F(FieldWindowTest, KeysOfOtherControlsPassThrough) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();

    const TNamedKey otherKeys[] = {
        {"F1", Qt::Key_F1, Qt::NoModifier},         {"RETURN", Qt::Key_Return, Qt::NoModifier},
        {"ESCAPE", Qt::Key_Escape, Qt::NoModifier}, {"CTRL+Z", Qt::Key_Z, Qt::ControlModifier},
        {"ALT+F", Qt::Key_F, Qt::AltModifier},
    };
    for (const TNamedKey& other : otherKeys) {
        SCOPED_TRACE(std::string(other.Name));
        QKeyEvent override(QEvent::ShortcutOverride, other.Key, other.Modifiers);
        QApplication::sendEvent(m_field, &override);
        EXPECT_FALSE(override.isAccepted()) << "the field would hide a shortcut";
        QKeyEvent press(QEvent::KeyPress, other.Key, other.Modifiers);
        QApplication::sendEvent(m_field, &press);
        EXPECT_FALSE(press.isAccepted());
    }
    EXPECT_EQ(m_beeps, 0);
    EXPECT_EQ(Shown(m_field), "$0.00");
}

// --- Leaving the field ----------------------------------------------------------------------

class ExitTest : public FieldWindowTest {
protected:
    void SetUp() override {
        TMessageBox::SetTestHook([this](const TMessageBoxRecord& box) { m_boxes.push_back(box); });
    }
    void TearDown() override { TMessageBox::SetTestHook({}); }

    std::vector<TMessageBoxRecord> m_boxes;
};

TEST_F(ExitTest, TabAwayExitsWithFinishedValue) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "-");
    tabOutOfField();

    EXPECT_EQ(m_exits, 1);
    EXPECT_EQ(m_textAtExit, "$0.00");
    EXPECT_EQ(m_valueAtExit, 0.0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ExitTest, ShiftTabAwayExits) {
    buildWindow(TMaskKind::Rate, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "6.5");
    QTest::keyClick(m_field, Qt::Key_Backtab, Qt::ShiftModifier);

    EXPECT_TRUE(m_before->hasFocus());
    EXPECT_EQ(m_exits, 1);
    EXPECT_EQ(m_valueAtExit, 6.5);
}

TEST_F(ExitTest, ClickOnAnotherControlExits) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "42");
    QTest::mouseClick(m_after, Qt::LeftButton);

    EXPECT_TRUE(m_after->hasFocus());
    EXPECT_EQ(m_exits, 1);
    EXPECT_EQ(m_valueAtExit, 42.0);
}

TEST_F(ExitTest, NumberUnderConstructionIsFinishedOnExit) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "6.");
    tabOutOfField();
    tabIntoField();
    // Extending after a click continues from the value, not from the typed "6.".
    Play(m_field, "{CLICK}5");
    EXPECT_EQ(Shown(m_field), "$65.00");
}

TEST_F(ExitTest, DeactivatingTheWindowDoesNotExit) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    Play(m_field, "12");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(m_exits, 0);

    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    ASSERT_TRUE(m_field->hasFocus());
    Play(m_field, "3");
    EXPECT_EQ(Shown(m_field), "$123.00");
    EXPECT_EQ(m_exits, 0);
}

struct TInvalidCase {
    const char* Name;
    double Set;
    const char* Message;
};

void PrintTo(const TInvalidCase& row, std::ostream* out) {
    *out << row.Name;
}

const TInvalidCase InvalidCases[] = {
    {"NotANumber", NaN, "Value is not valid for this field type"},
    {"Infinite", Infinity, "Value is not within required range"},
    {"BeyondRange", 1.75e308, "Value is not within required range"},
    {"BeyondNegativeRange", -1.75e308, "Value is not within required range"},
};

class InvalidContentTest : public ExitTest, public ::testing::WithParamInterface<TInvalidCase> {};

TEST_P(InvalidContentTest, ReportedAfterExitAndFocusComesBack) {
    const TInvalidCase& row = GetParam();
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    m_field->setValue(row.Set);
    tabIntoField();
    tabOutOfField();

    EXPECT_EQ(m_exits, 1);
    EXPECT_EQ(m_valueAtExit, 0.0);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_boxes[0].Title.toStdString(), "Error");
    EXPECT_EQ(m_boxes[0].Icon, TMessageBox::Icon::Error);
    EXPECT_EQ(m_boxes[0].Text.toStdString(), row.Message);
    EXPECT_TRUE(m_field->hasFocus());

    // Typing over the selected content mends it; leaving again reports nothing.
    Play(m_field, "5");
    tabOutOfField();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes.size(), 1U);
    EXPECT_EQ(m_valueAtExit, 5.0);
}

INSTANTIATE_TEST_SUITE_P(Field, InvalidContentTest, ::testing::ValuesIn(InvalidCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(ExitTest, ContentMendedByExitHandlerIsNotReported) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    QObject::connect(m_field, &TOvcNumericField::exited, m_field, [this] { m_field->setValue(0); });
    m_field->setValue(NaN);
    tabIntoField();
    tabOutOfField();
    QCoreApplication::processEvents();

    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_after->hasFocus());
}

TEST_F(ExitTest, TwoInvalidFieldsDoNotTakeTheFocusFromEachOther) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    auto* second = new TOvcNumericField(BalanceMask, m_window.get());
    m_window->layout()->addWidget(second);
    second->show();
    QWidget::setTabOrder(m_field, second);
    m_field->setValue(NaN);
    second->setValue(NaN);
    tabIntoField();
    QTest::keyClick(m_field, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());

    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(m_boxes.size(), 1U);
    EXPECT_TRUE(m_field->hasFocus());
}

// --- The field's own menu -------------------------------------------------------------------

class MenuTest : public FieldWindowTest {
protected:
    QMenu* openMenu() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                m_field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_field, &event);
        m_menuEventAccepted = event.isAccepted();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    bool m_menuEventAccepted = false;
};

TEST_F(MenuTest, RightClickOpensFieldsOwnMenu) {
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    tabIntoField();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(m_menuEventAccepted) << "the event would reach the page's popup menu";

    std::vector<std::string> entries;
    for (const QAction* action : menu->actions()) {
        entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        EXPECT_TRUE(action->isEnabled());
    }
    const std::vector<std::string> expected{"&Restore", "-",       "Cu&t", "&Copy",
                                            "&Paste",   "&Delete", "-",    "Select &All"};
    EXPECT_EQ(entries, expected);
    menu->close();
    EXPECT_EQ(m_exits, 0);
    EXPECT_TRUE(m_field->hasFocus());
}

struct TMenuCase {
    const char* Name;
    const char* Entry;
    const char* ClipboardBefore;
    const char* KeysBefore;
    const char* KeysAfter;
    const char* Shown;
    double Value;
    const char* ClipboardAfter;
};

void PrintTo(const TMenuCase& row, std::ostream* out) {
    *out << row.Name;
}

// Each row starts from 1234.5 entered by Tab.
const TMenuCase MenuCases[] = {
    {"Restore", "&Restore", "keep", "99", "", "$1,234.50", 1234.5, "keep"},
    {"Cut", "Cu&t", "keep", "", "", "$0.00", 0, "$1,234.50"},
    {"Copy", "&Copy", "keep", "", "", "$1,234.50", 1234.5, "$1,234.50"},
    {"PasteReplacesSelection", "&Paste", "42", "", "", "$42.00", 42, "42"},
    {"PasteAppends", "&Paste", "34", "12", "", "$1,234.00", 1234, "34"},
    {"Delete", "&Delete", "keep", "", "", "$0.00", 0, "keep"},
    {"SelectAll", "Select &All", "keep", "12", "3", "$3.00", 3, "keep"},
};

class MenuEntryTest : public MenuTest, public ::testing::WithParamInterface<TMenuCase> {};

TEST_P(MenuEntryTest, Works) {
    const TMenuCase& row = GetParam();
    buildWindow(TMaskKind::Balance, TRegion::UnitedStates);
    ASSERT_FALSE(HasFatalFailure());
    m_field->setValue(1234.5);
    QApplication::clipboard()->setText(QString::fromUtf8(row.ClipboardBefore));
    tabIntoField();
    Play(m_field, row.KeysBefore);

    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().toStdString() == row.Entry) {
            entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    menu->close();
    Play(m_field, row.KeysAfter);

    EXPECT_EQ(Shown(m_field), row.Shown);
    EXPECT_EQ(m_field->value(), row.Value);
    EXPECT_EQ(ClipboardText(), row.ClipboardAfter);
    EXPECT_EQ(m_exits, 0);
    EXPECT_EQ(m_beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Field, MenuEntryTest, ::testing::ValuesIn(MenuCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
