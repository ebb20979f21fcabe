// SPDX-License-Identifier: MIT
#include "CliProcess.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Whole outputs of the program, one case a folder of golden/: `command` holds the regional
// settings (LC_ALL) on its first line and one argument a line after it; `output` is what
// standard output must be byte for byte; `status`, when there, the exit status (0 otherwise);
// `values.ini`, when there, the values file the run must leave. Every case runs in a folder
// holding the files of golden/inputs/, its qelvin.ini as the values file.
const QString GoldenFolder = QStringLiteral(VELMORA_GOLDEN_FOLDER);

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    QDirIterator cases(GoldenFolder, {QStringLiteral("command")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (cases.hasNext()) {
        names.push_back(QFileInfo(cases.next()).dir().dirName().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

QString CaseFile(const std::string& name, const char* file) {
    return GoldenFolder + u'/' + QString::fromStdString(name) + u'/' + QLatin1String(file);
}

class TCliGoldenTest : public TCliProcessTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        TCliProcessTest::SetUp();
        const QDir inputs(GoldenFolder + QStringLiteral("/inputs"));
        for (const QString& file : inputs.entryList(QDir::Files)) {
            const QString target =
                file == QStringLiteral("qelvin.ini") ? valuesPath() : pathOf(file);
            ASSERT_TRUE(QFile::copy(inputs.filePath(file), target)) << file.toStdString();
        }
    }
};

TEST_P(TCliGoldenTest, WritesTheGoldenOutput) {
    const std::string& name = GetParam();
    const QStringList lines = QString::fromStdString(ReadBytes(CaseFile(name, "command")))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty()) << "no regional settings in " << name;
    const TCliRun result = run(lines.mid(1), lines.front());

    const QString statusFile = CaseFile(name, "status");
    const int status = QFileInfo::exists(statusFile)
                           ? QString::fromStdString(ReadBytes(statusFile)).trimmed().toInt()
                           : 0;
    EXPECT_EQ(result.Status, status) << result.Errors;
    EXPECT_EQ(result.Out, ReadBytes(CaseFile(name, "output")));
    const QString valuesFile = CaseFile(name, "values.ini");
    if (QFileInfo::exists(valuesFile)) {
        EXPECT_EQ(ReadBytes(valuesPath()), ReadBytes(valuesFile));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TCliGoldenTest, ::testing::ValuesIn(CaseNames()),
                         [](const auto& row) {
                             std::string name = row.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace velmora
