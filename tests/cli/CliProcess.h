// SPDX-License-Identifier: MIT
#pragma once

#include "CliDataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace velmora {

/// What one run of the program gave.
struct TCliRun {
    int Status = -1;
    std::string Out;
    std::string Errors;
};

/// Runs the built velmora-cli with a data folder of its own, so nothing touches the machine's
/// values file, and a runtime folder of its own, so no window of the person running the tests
/// counts. Where the data folder cannot be one of the test's own (Windows), each case makes it
/// with a mark, removes it after, and never touches a data folder it finds without the mark.
class TCliProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_runtime.isValid());
        QDir existing(dataFolder());
        if (existing.exists()) {
            ASSERT_TRUE(existing.exists(MadeByTestsMark()))
                << dataFolder().toStdString() << " was not made by these tests: left alone";
            ASSERT_TRUE(existing.removeRecursively());
        }
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        WriteBytes(QDir(dataFolder()).filePath(MadeByTestsMark()), {});
    }

    void TearDown() override {
        QDir folder(dataFolder());
        if (folder.exists(MadeByTestsMark())) {
            EXPECT_TRUE(folder.removeRecursively());
        }
    }

    QString runtimeFolder() const { return m_runtime.path(); }

    QString dataFolder() const {
        return CommonAppDataForTest(m_folder.path()) + QStringLiteral("/Fenwold/Free Velmora");
    }
    QString valuesPath() const { return dataFolder() + QStringLiteral("/qelvin.ini"); }
    QString pathOf(const QString& name) const { return m_folder.filePath(name); }

    /// Where the program's standard output goes when no output file is given: read back, or a
    /// pipe whose reader ends without reading.
    enum class TOutputTo { Captured, ClosedPipe };

    TCliRun run(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"),
                const QByteArray& input = {}, const QString& outputFile = {},
                TOutputTo outputTo = TOutputTo::Captured) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        PointAtCommonAppData(environment, m_folder.path());
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        // The help's width follows COLUMNS; a run sees it only where a test sets it.
        environment.remove(QStringLiteral("COLUMNS"));
        if (!m_columns.isEmpty()) {
            environment.insert(QStringLiteral("COLUMNS"), m_columns);
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_folder.path());
        if (!outputFile.isEmpty()) {
            process.setStandardOutputFile(outputFile);
        }
        QProcess reader;
        if (outputTo == TOutputTo::ClosedPipe) {
            process.setStandardOutputProcess(&reader);
            reader.start(QStringLiteral("true"), {});
        }
        process.start(QStringLiteral(VELMORA_CLI_PROGRAM), arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(-1);
        reader.waitForFinished(-1);
        TCliRun result;
        result.Status =
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -process.error();
        result.Out = process.readAllStandardOutput().toStdString();
        // Standard error is text, with the system's line ends (CR LF on Windows); the cases
        // compare its lines.
        result.Errors = process.readAllStandardError().replace("\r\n", "\n").toStdString();
        return result;
    }

    /// COLUMNS for the runs that follow; empty: none.
    void setColumns(const QString& columns) { m_columns = columns; }

    static std::string ReadBytes(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return "(unreadable)";
        }
        return file.readAll().toStdString();
    }

    static void WriteBytes(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

private:
    static QString MadeByTestsMark() { return QStringLiteral(".made-by-cli-tests"); }

    QTemporaryDir m_folder;
    QTemporaryDir m_runtime; // made for this user alone, as a runtime folder must be
    QString m_columns;
};

} // namespace velmora
