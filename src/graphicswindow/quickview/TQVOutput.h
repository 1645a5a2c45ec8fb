#pragma once

#include <QString>

// The file names of the quick view's per-object output.
namespace TQVOutput {

// The file of a name made from data (an object, a report or a layout name) in the folder: the
// name made safe (Ext_MakeSafeName; "_" when nothing is left), at most 200 bytes with the
// extension, always directly inside the folder.
QString OutputFileName(const QString& folder, const QString& name, const QString& extension);

} // namespace TQVOutput
