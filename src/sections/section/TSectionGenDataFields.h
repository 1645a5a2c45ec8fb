#pragma once

#include <QString>
#include <QStringList>

class TWClass_ProjectList;

// The general-data fields a section or a site plan offers where a page lets the user pick one (the
// elevation correction, the inclination, the data source of a site plan's symbol, colour or size):
// one line per field of the general data of every object type of the first project's database,
// its long name followed by its field name in square brackets, sorted, each line once.
namespace SectionGenDataFields {

// Nothing without a project, or where the project's database is not registered or not open.
QStringList FieldLines(const TWClass_ProjectList& projects);
// The field a chosen line names: the text inside its last "[" "]" pair; a line without such a
// pair is taken as it stands, trimmed (a name typed by the user).
QString FieldOfLine(const QString& line);
// The index of the line that names the field (ignoring case); -1 for none or an empty field.
qsizetype LineOfField(const QStringList& lines, const QString& field);

} // namespace SectionGenDataFields
