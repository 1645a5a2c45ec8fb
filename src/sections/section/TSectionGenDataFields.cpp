#include "sections/section/TSectionGenDataFields.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

namespace SectionGenDataFields {

namespace {
// The table kind of an object type's general data.
constexpr uint16_t GeneralDataTable = 1;
} // namespace

QStringList FieldLines(const TWClass_ProjectList& projects)
{
    QStringList lines;
    const TWClass_ProjectParams* project = projects.Count() > 0 ? projects.Item(0) : nullptr;
    TWClass_Databases* databases = project ? ApplicationDatabases() : nullptr;
    const TWClass_Database* database = databases ? databases->FindDataBaseItem(project->PrjDatabaseName()) : nullptr;
    const TWClass_ObjectTypeDefinitions* definitions = database ? database->ObjectTypeDefinitions() : nullptr;
    if (!definitions)
        return lines;
    TBorlexStringList fields;
    definitions->GetFieldNamesExt(fields, MakeTableTypeSet({GeneralDataTable}), QString(), -1, {});
    for (int i = 0; i < fields.Count(); ++i)
        lines.append(fields[i]);
    return lines;
}

QString FieldOfLine(const QString& line)
{
    const qsizetype open = line.lastIndexOf(u'[');
    const qsizetype close = line.lastIndexOf(u']');
    if (open < 0 || close < open)
        return line.trimmed();
    return line.mid(open + 1, close - open - 1).trimmed();
}

qsizetype LineOfField(const QStringList& lines, const QString& field)
{
    if (field.isEmpty())
        return -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (FieldOfLine(lines[i]).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace SectionGenDataFields
