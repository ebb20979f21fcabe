// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora {

/// The three help requests the program makes of the compiled help file.
///
/// None of them checks that the file exists or reports a failure of its own: a missing file
/// or an unmapped context number is the help viewer's to show, and a help back end that
/// cannot be loaded makes every request do nothing.
class THelpService {
public:
    virtual ~THelpService() = default;

    /// Opens the help window at the file's default topic, then at the topic mapped to
    /// `contextNumber` in the file's own context map.
    virtual void ShowContext(const QString& helpFile, int contextNumber) = 0;

    /// Opens the help window at the file's default topic.
    virtual void ShowContents(const QString& helpFile) = 0;

    /// Closes every help window of the process.
    virtual void QuitAll() = 0;
};

} // namespace velmora
