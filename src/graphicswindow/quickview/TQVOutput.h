#pragma once

#include <QString>

#include <functional>

// The file names of the quick view's per-object output.
namespace TQVOutput {

// The file of a name made from data (an object, a report or a layout name) in the folder: the
// name made a valid file name (MakeValidFileName; "_" when nothing is left), at most 200 bytes
// with the extension, always directly inside the folder.
QString OutputFileName(const QString& folder, const QString& name, const QString& extension);
// The same, with " (2)", " (3)" ... before the extension while isTaken refuses the name: the
// names one output run has written already.
QString FreeOutputFileName(const QString& folder, const QString& name, const QString& extension,
                           const std::function<bool(const QString& fileName)>& isTaken);

} // namespace TQVOutput
