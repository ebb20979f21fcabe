// SPDX-License-Identifier: MIT
// The printed report as a person reads it: its text as poppler extracts it, its pages as
// poppler renders them.
#include "CliProcess.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Runs of blanks and line ends as one space: the page breaks lines where the text does not.
std::string Words(const std::string& text) {
    QString words = QString::fromStdString(text);
    words.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return words.trimmed().toStdString();
}

std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = std::min(text.find("\n\n", from), text.size());
        if (end > from) {
            paragraphs.push_back(text.substr(from, end - from));
        }
        from = end + 2;
    }
    return paragraphs;
}

std::string Debts(int count, const std::string& firstName = {}) {
    std::string csv = "description,balance,rate,minimum\n";
    for (int k = 0; k < count; ++k) {
        const std::string name =
            k == 0 && !firstName.empty() ? firstName : "Debt " + std::to_string(k + 1);
        csv += "\"" + name + "\"," + std::to_string(900 + k * 37) + "," +
               std::to_string(k % 7 * 3) + ",15\n";
    }
    return csv;
}

// A page rendered in grey: its width, height and one byte per pixel.
struct TGreyPage {
    int Width = 0;
    int Height = 0;
    std::string Pixels;
};

TGreyPage ReadPgm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    TGreyPage page;
    int most = 0;
    in >> magic >> page.Width >> page.Height >> most;
    in.get();
    page.Pixels = bytes.substr(static_cast<std::size_t>(in.tellg()));
    return page;
}

class CliReport : public TCliProcessTest {
protected:
    static std::string Tool(const char* program, const QStringList& arguments) {
        QProcess process;
        process.start(QString::fromLatin1(program), arguments);
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitCode(), 0)
            << program << " " << arguments.join(QLatin1Char(' ')).toStdString();
        return process.readAllStandardOutput().toStdString();
    }

    // The report of `csv` on `budget` in `locale`, and the text report the same run printed.
    TCliRun Report(const std::string& csv, const std::string& budget,
                   const QString& locale = QStringLiteral("C.UTF-8"),
                   const QStringList& more = {}) {
        WriteBytes(pathOf(QStringLiteral("debts.csv")), csv);
        return run(QStringList{QStringLiteral("payoff"), QStringLiteral("--budget"),
                               QString::fromStdString(budget), QStringLiteral("--report"),
                               reportPath(), pathOf(QStringLiteral("debts.csv"))} +
                       more,
                   locale);
    }

    QString reportPath() const { return pathOf(QStringLiteral("plan.pdf")); }

    // The text of one page, or of all; `layout`: line by line as placed, the table's rows
    // whole, else in reading order, each column of the table apart.
    std::string PdfText(int page = 0, bool layout = false) const {
        QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
        if (layout) {
            arguments << QStringLiteral("-layout");
        }
        if (page > 0) {
            arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                      << QString::number(page);
        }
        return Tool(VELMORA_PDFTOTEXT, arguments << reportPath() << QStringLiteral("-"));
    }

    int PageCount() const {
        const std::string info = Tool(VELMORA_PDFINFO, {reportPath()});
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
    }

    std::string PageSize() const {
        const std::string info = Tool(VELMORA_PDFINFO, {reportPath()});
        const std::size_t at = info.find("Page size:");
        return at == std::string::npos ? "" : info.substr(at, info.find('\n', at) - at);
    }

    // The first page whose text holds `words`; 0 for none.
    int PageWith(const std::string& words) const {
        for (int page = 1; page <= PageCount(); ++page) {
            if (PdfText(page).find(words) != std::string::npos) {
                return page;
            }
        }
        return 0;
    }

    // Every page rendered at 36 dots an inch: a page's 15 mm margins are 21 pixels wide.
    void ExpectWhiteMargins() const {
        const int pages = PageCount();
        ASSERT_GT(pages, 0);
        for (int page = 1; page <= pages; ++page) {
            const std::string bytes =
                Tool(VELMORA_PDFTOPPM,
                     {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("36"),
                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                      QString::number(page), reportPath()});
            const TGreyPage grey = ReadPgm(bytes);
            ASSERT_EQ(grey.Pixels.size(), static_cast<std::size_t>(grey.Width * grey.Height));
            constexpr int Margin = 19;
            int marked = 0;
            int inked = 0;
            for (int y = 0; y < grey.Height; ++y) {
                for (int x = 0; x < grey.Width; ++x) {
                    const bool white = static_cast<unsigned char>(
                                           grey.Pixels[(static_cast<std::size_t>(y) *
                                                        static_cast<std::size_t>(grey.Width)) +
                                                       static_cast<std::size_t>(x)]) == 255;
                    const bool inMargin = x < Margin || y < Margin || x >= grey.Width - Margin ||
                                          y >= grey.Height - Margin;
                    marked += !white && inMargin ? 1 : 0;
                    inked += white ? 0 : 1;
                }
            }
            EXPECT_EQ(marked, 0) << "page " << page;
            EXPECT_GT(inked, 0) << "page " << page;
        }
    }

    // Each paragraph of the text report is on the pages whole, whatever page it starts on.
    void ExpectTextReportInPdf(const std::string& textReport) const {
        QString text = QString::fromStdString(PdfText(0, true));
        text.replace(QRegularExpression(QStringLiteral("\\s*Page \\d+ of \\d+\\s*\\f")),
                     QStringLiteral(" "));
        const std::string pdf = Words(text.toStdString());
        ASSERT_FALSE(textReport.empty());
        for (const std::string& paragraph : Paragraphs(textReport)) {
            EXPECT_NE(pdf.find(Words(paragraph)), std::string::npos) << paragraph;
        }
    }
};

struct TReportCase {
    const char* Name;
    int Debts;
    const char* Budget;
    const char* Locale;
};

constexpr TReportCase ReportCases[] = {
    {"OneDebt", 1, "50", "C.UTF-8"},
    {"OneDebtOneMonth", 1, "1000", "de_DE.UTF-8"},
    {"TenDebts", 10, "500", "en_US.UTF-8"},
    {"TwoHundredDebts", 200, "20000", "C.UTF-8"},
};

class CliReportCase : public CliReport, public ::testing::WithParamInterface<TReportCase> {};

// The figures on paper are the text report's, in the person's format, and nothing reaches
// into the margins.
TEST_P(CliReportCase, CarriesTheTextReportInsideTheMargins) {
    const TReportCase& c = GetParam();
    const TCliRun result = Report(Debts(c.Debts), c.Budget, QString::fromLatin1(c.Locale));
    ASSERT_EQ(result.Status, 0) << result.Errors;
    ExpectTextReportInPdf(result.Out);
    ExpectWhiteMargins();
}

// The legend on the chart's page names every debt.
TEST_P(CliReportCase, LegendNamesEveryDebt) {
    const TReportCase& c = GetParam();
    ASSERT_EQ(Report(Debts(c.Debts), c.Budget).Status, 0);
    const int page = PageWith("Balance of each debt");
    ASSERT_GT(page, 0);
    const std::string text = PdfText(page);
    for (int k = 1; k <= c.Debts; ++k) {
        const std::string name = "Debt " + std::to_string(k) + "\n";
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, CliReportCase, ::testing::ValuesIn(ReportCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(CliReport, TwelveHundredMonthsRunOverNumberedPagesWithTheHeaderOnEach) {
    const TCliRun result =
        Report("description,balance,rate,minimum\nLoan,1200,0,1\n", "1", QStringLiteral("C.UTF-8"));
    ASSERT_EQ(result.Status, 0) << result.Errors;
    ASSERT_NE(result.Out.find("month 1200"), std::string::npos) << result.Out;
    const int pages = PageCount();
    ASSERT_GT(pages, 10);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(page);
        const std::string number = "Page " + std::to_string(page) + " of " + std::to_string(pages);
        EXPECT_NE(text.find(number), std::string::npos) << number;
    }
    // The schedule's last row, and its header on the pages it runs over.
    EXPECT_NE(Words(PdfText(0, true)).find(" 1200 Loan 0.00 1.00 0.00 "), std::string::npos);
    EXPECT_NE(PdfText(pages - 1).find("Interest"), std::string::npos);
    EXPECT_NE(PdfText(pages / 2).find("Balance"), std::string::npos);
}

TEST_F(CliReport, LongDescriptionIsShortenedInTheLegendAndWholeInTheTable) {
    std::string name = "Études à Kyiv, € 2000, Кредит на навчання,";
    for (int k = 0; k < 12; ++k) {
        name += " longer than a legend's column";
    }
    ASSERT_EQ(Report(Debts(3, name), "400").Status, 0);
    const std::string chartPage = PdfText(PageWith("Balance of each debt"));
    EXPECT_NE(chartPage.find("Études à Kyiv"), std::string::npos);
    EXPECT_NE(chartPage.find("…"), std::string::npos);
    EXPECT_EQ(Words(chartPage).find(name), std::string::npos);
    EXPECT_NE(Words(PdfText()).find(name), std::string::npos);
}

struct TPaperCase {
    const char* Name;
    const char* Locale;
    const char* Option; // --page-size, or empty
    const char* Size;   // as pdfinfo gives it
};

constexpr TPaperCase PaperCases[] = {
    {"CLocaleA4", "C.UTF-8", "", "595 x 842"},
    {"UnitedStatesLetter", "en_US.UTF-8", "", "612 x 792"},
    {"GermanyA4", "de_DE.UTF-8", "", "595 x 842"},
    {"AskedForLetter", "de_DE.UTF-8", "letter", "612 x 792"},
    {"AskedForA4", "en_US.UTF-8", "a4", "595 x 842"},
};

class CliReportPaper : public CliReport, public ::testing::WithParamInterface<TPaperCase> {};

TEST_P(CliReportPaper, FollowsTheRegionUnlessAsked) {
    const TPaperCase& c = GetParam();
    QStringList more;
    if (*c.Option != '\0') {
        more << QStringLiteral("--page-size") << QString::fromLatin1(c.Option);
    }
    ASSERT_EQ(Report(Debts(2), "300", QString::fromLatin1(c.Locale), more).Status, 0);
    EXPECT_NE(PageSize().find(c.Size), std::string::npos) << PageSize();
}

INSTANTIATE_TEST_SUITE_P(Papers, CliReportPaper, ::testing::ValuesIn(PaperCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A budget below the minimums: the report says so as the text does, with no chart at all.
TEST_F(CliReport, BudgetWithoutAPlanGivesTheTextAndNoChart) {
    const TCliRun text = run({QStringLiteral("payoff"), QStringLiteral("--budget"),
                              QStringLiteral("10"), QStringLiteral("-")},
                             QStringLiteral("C.UTF-8"), QByteArray::fromStdString(Debts(3)));
    const TCliRun result = Report(Debts(3), "10");
    EXPECT_EQ(result.Status, text.Status);
    EXPECT_EQ(result.Out, text.Out);
    ASSERT_NE(result.Out.find("No plan"), std::string::npos);
    ExpectTextReportInPdf(result.Out);
    EXPECT_EQ(PdfText().find("Balance of each debt"), std::string::npos);
    EXPECT_EQ(PageCount(), 1);

    const QString chart = pathOf(QStringLiteral("chart.svg"));
    const TCliRun charted =
        run({QStringLiteral("payoff"), QStringLiteral("--budget"), QStringLiteral("10"),
             QStringLiteral("--chart"), chart, pathOf(QStringLiteral("debts.csv"))});
    EXPECT_EQ(charted.Status, 74);
    EXPECT_NE(charted.Errors.find("carries no plan"), std::string::npos) << charted.Errors;
    EXPECT_FALSE(QFileInfo::exists(chart));
}

struct TChartFileCase {
    const char* Name;
    const char* File;
    const char* Start; // the file's first bytes
};

constexpr TChartFileCase ChartFileCases[] = {
    {"Svg", "chart.svg", "<?xml"},
    {"Png", "chart.png", "\x89PNG"},
};

class CliChartFile : public CliReport, public ::testing::WithParamInterface<TChartFileCase> {};

TEST_P(CliChartFile, WritesTheChartAlone) {
    WriteBytes(pathOf(QStringLiteral("debts.csv")), Debts(4, "Études €"));
    const QString chart = pathOf(QString::fromLatin1(GetParam().File));
    const TCliRun result =
        run({QStringLiteral("payoff"), QStringLiteral("--budget"), QStringLiteral("300"),
             QStringLiteral("--chart"), chart, pathOf(QStringLiteral("debts.csv"))});
    ASSERT_EQ(result.Status, 0) << result.Errors;
    const std::string bytes = ReadBytes(chart);
    EXPECT_EQ(bytes.rfind(GetParam().Start, 0), 0U);
    if (std::string(GetParam().File).ends_with(".svg")) {
        EXPECT_NE(bytes.find("Études €"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CliChartFile, ::testing::ValuesIn(ChartFileCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TRefusedCase {
    const char* Name;
    const char* Option;
    const char* Value;
    const char* Message;
};

constexpr TRefusedCase RefusedCases[] = {
    {"PageSize", "--page-size", "legal", "expected a4 or letter"},
    {"ChartKind", "--chart", "chart.jpg", "ending in .svg or .png"},
};

class CliReportRefused : public CliReport, public ::testing::WithParamInterface<TRefusedCase> {};

TEST_P(CliReportRefused, BeforeAnythingIsWritten) {
    const TCliRun result =
        Report(Debts(2), "300", QStringLiteral("C.UTF-8"),
               {QString::fromLatin1(GetParam().Option), QString::fromLatin1(GetParam().Value)});
    EXPECT_EQ(result.Status, 64);
    EXPECT_NE(result.Errors.find(GetParam().Message), std::string::npos) << result.Errors;
    EXPECT_FALSE(QFileInfo::exists(reportPath()));
    EXPECT_TRUE(result.Out.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, CliReportRefused, ::testing::ValuesIn(RefusedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(CliReport, ReportIntoAMissingFolderFailsAndWritesNothing) {
    WriteBytes(pathOf(QStringLiteral("debts.csv")), Debts(2));
    const QString report = pathOf(QStringLiteral("missing/plan.pdf"));
    const TCliRun result =
        run({QStringLiteral("payoff"), QStringLiteral("--budget"), QStringLiteral("300"),
             QStringLiteral("--report"), report, pathOf(QStringLiteral("debts.csv"))});
    EXPECT_EQ(result.Status, 74);
    EXPECT_NE(result.Errors.find("cannot write"), std::string::npos) << result.Errors;
    EXPECT_FALSE(QFileInfo::exists(report));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("missing"))));
}

// A copy of the program in a folder without the drawing library says what is missing, even
// with a library of that name in the working folder, and writes nothing.
TEST_F(CliReport, WithoutTheDrawingLibraryBesideItSaysSo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("velmora-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_CLI_PROGRAM), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_PRINT_LIBRARY),
                            pathOf(QFileInfo(QStringLiteral(VELMORA_PRINT_LIBRARY)).fileName())));
    WriteBytes(pathOf(QStringLiteral("debts.csv")), Debts(2));
    QProcess process;
    process.setWorkingDirectory(pathOf({}));
    process.start(program,
                  {QStringLiteral("payoff"), QStringLiteral("--budget"), QStringLiteral("300"),
                   QStringLiteral("--report"), reportPath(), pathOf(QStringLiteral("debts.csv"))});
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 74);
    EXPECT_NE(process.readAllStandardError().indexOf("need the drawing library velmora-print"), -1);
    EXPECT_FALSE(QFileInfo::exists(reportPath()));
}

} // namespace
} // namespace velmora
