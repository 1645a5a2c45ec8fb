#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks for the name of a file to save. The filter is written "description|pattern|..." with
// patterns separated by ";" (a filter without "|" is a pattern list alone); the default suffix
// is appended to a name typed without one. Empty when the user cancels. The dialogs take the
// prompt as a function, so that a test can answer in place of the user.
using TSaveFileNamePrompt =
    std::function<QString(QWidget* parent, const QString& filter, const QString& defaultSuffix)>;

QString PromptSaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix);
// The filter in the form of the file dialog: "description (patterns)" entries joined by ";;".
QString SaveFileDialogFilter(const QString& filter);
