/*
 * Writes the rows of an imported table into the general data fields of objects, with assignments
 * of the form field=column deciding which cell goes where. One way creates a new object per row,
 * the other walks the objects of a query and finds the row of each through a link value. Both
 * resolve the assignments first and stop with a protocol line if none is usable, then share
 * ImportRow, which converts a cell to the type of its field. A preview takes the same path and
 * writes the same kind of protocol, but leaves out the storing.
 */
#include "import/commands/TW_QueryMethod_ImportGeneralData.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/sources/TBorlexImportHelper.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/commands/TW_QueryMethodWalk.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Table.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWQueryMethodImportGeneralDataDetail {

constexpr uint16_t GdTextImportGeneralData = 4143;
constexpr uint16_t GdTextNoImportColumns = 4147;
constexpr uint16_t GdTextNoLongName = 4631;
constexpr uint16_t GdTextNewObject = 2318;
constexpr uint16_t GdTextColumnNotFound = 4144;
constexpr uint16_t GdTextDuplicateLinks = 4632;
constexpr uint16_t GdTextNotPerformed = 4633;
constexpr uint16_t GdTextSameIdentification = 4634;
constexpr uint16_t GdTextDataAvailable = 4145;
constexpr uint16_t GdTextDataNotAvailable = 4146;
constexpr uint16_t GdTextWriteProtection = 2963;
constexpr uint16_t GdTextInvalidDate = 1645;

const QString GdSeparator = QString(80, u'_');

// Column names are compared without regard to case, and the first match wins when two columns
// share a name. The result is -1 when there is none.
int GdColumnIndex(const QStringList& columns, const QString& name)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void GdAddSeparator(QStringList& protocol)
{
    protocol.append(QString());
    protocol.append(GdSeparator);
    protocol.append(QString());
}

// The pattern checks the form and QTime the ranges: "7:05" and "12:30:15.250" pass, while "25:10"
// fits the pattern but is refused by QTime. Seconds and milliseconds that are left out count as 0.
bool GdIsValidTime(const QString& text)
{
    static const QRegularExpression form(u"^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt())
        .isValid();
}

} // namespace TWQueryMethodImportGeneralDataDetail

using namespace TWQueryMethodImportGeneralDataDetail;

// Splits at the first '=', so a column name may itself contain one, but a field name may not.
// Lines without '=', without a field or with an unknown column are dropped silently, which is why
// the callers check IsEmpty afterwards. Two lines for the same field are both kept, and the later
// non-empty cell then overwrites the earlier one.
void TImportCols::Setup(const QStringList& lines, const QStringList& columns)
{
    FItems.clear();
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(u'=');
        if (at < 0)
            continue;
        const QString field = line.left(at).trimmed();
        const int index = GdColumnIndex(columns, line.mid(at + 1).trimmed());
        if (field.isEmpty() || index < 0)
            continue;
        FItems.push_back({index, field});
    }
}

// Returns the source column assigned to LONGNAME, not a yes or no. Column 0 is a valid answer, so
// callers must test for a value below 0.
int TImportCols::HasLONGNAME() const
{
    for (const TImportCol& item : FItems) {
        if (item.DestName.compare(u"LONGNAME"_s, Qt::CaseInsensitive) == 0)
            return item.ImportIdx;
    }
    return -1;
}

// Copies the table cell by cell, so the result does not depend on the helper afterwards. A cell is
// fetched by the position of its column name, which relies on the names coming in the order of the
// table's fields. Without a table both columns and rows stay empty.
TImportGenDataRows ImportGenDataRowsOf(const TBorlexImportHelper& helper)
{
    TImportGenDataRows rows;
    const TWClass_Table* table = helper.ImportData();
    if (!table)
        return rows;
    helper.GetSourceFieldNames(rows.Columns);
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        QStringList row;
        for (qsizetype c = 0; c < rows.Columns.size(); ++c)
            row.append(table->GetRecordFieldData(r, c));
        rows.Rows.push_back(row);
    }
    return rows;
}

TWClass_QueryMethod_ImportGeneralData::TWClass_QueryMethod_ImportGeneralData(TWClass_Database& database)
    : FDatabase(database)
{
}

// Rewrites a date in the given part order as DD.MM.YYYY with leading zeros. With the format
// "MM/DD/YYYY" the text "3/14/2024" becomes "14.03.2024". On false the output parameter is left
// untouched.
bool TWClass_QueryMethod_ImportGeneralData::ReadDate(const QString& text, const QString& dateFormat, QString& date)
{
    const QString format = dateFormat.toUpper();
    // A slash in the format goes before a hyphen, and without either the parts are split at dots.
    // Text written with another separator does not give three parts and is refused.
    const QChar separator = format.contains(u'/') ? u'/' : (format.contains(u'-') ? u'-' : u'.');
    // The order of the parts as the format names them.
    std::vector<std::pair<qsizetype, QChar>> order;
    for (const QChar part : {u'D', u'M', u'Y'}) {
        const qsizetype at = format.indexOf(part);
        if (at < 0)
            return false;
        order.push_back({at, part});
    }
    // Sorting by position turns the format into the order of the parts: "YYYY-MM-DD" has D at 8, M
    // at 5 and Y at 0, which gives Y, M, D. Only the first place of each letter counts, not how
    // often it is repeated.
    std::sort(order.begin(), order.end());
    const QStringList parts = text.trimmed().split(separator);
    if (parts.size() != 3)
        return false;
    int day = 0;
    int month = 0;
    int year = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QString part = parts[i].trimmed();
        const int value = part.toInt(&ok);
        if (!ok || part.isEmpty() || part.size() > 4)
            return false;
        (order[i].second == u'D' ? day : (order[i].second == u'M' ? month : year)) = value;
    }
    // Catches numbers that are well formed but name no calendar day, such as 31.02.2024.
    if (!QDate(year, month, day).isValid())
        return false;
    date = u"%1.%2.%3"_s.arg(day, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')).arg(year, 4, 10, QChar(u'0'));
    return true;
}

// Changes the object in memory only; storing is left to the caller. Each field that is set gets a
// protocol line with the converted value, so a preview shows what a real run would write.
void TWClass_QueryMethod_ImportGeneralData::ImportRow(TWClass_BorlexObject& object, const QStringList& row,
                                                      const TImportCols& columns, const QString& dateFormat,
                                                      QStringList& protocol)
{
    for (const TImportCol& column : columns.Items()) {
        // A row shorter than the header yields an empty string here instead of an access out of
        // range. Empty cells are skipped, so they do not clear a field that already has content.
        QString value = row.value(column.ImportIdx);
        if (value.isEmpty())
            continue;
        const TWClass_TableStructure* structure = nullptr;
        const TWClass_FieldDef* field = object.GENDATA_FindField(column.DestName, structure);
        if (!field)
            continue;
        const TBorlexFieldType type = field->FieldTypeType();
        if (IsNumericFieldType(type)) {
            double number = 0.0;
            // A text that is no number leaves the field as it was, without a protocol line. A
            // valid one is formatted anew with the decimals of the field definition.
            if (!Ext_TryStrToFloat(value.trimmed(), number))
                continue;
            value = Ext_FloatToStrFixedDot(number, field->Field_Dec());
        } else if (type == brlxft_Date || type == brlxft_TimeStamp) {
            // The first blank separates date and time. For a time stamp with the format
            // "YYYY-MM-DD", the cell "2024-03-14 7:05" splits into "2024-03-14" and "7:05" and
            // ends as "14.03.2024 7:05".
            const qsizetype blank = value.indexOf(u' ');
            const QString datePart = blank < 0 ? value : value.left(blank);
            const QString timePart = blank < 0 ? QString() : value.mid(blank + 1).trimmed();
            // Without a date format the cell goes into the field unchanged and unchecked.
            if (!dateFormat.isEmpty()) {
                QString date;
                // An unreadable date costs only this field: it is named in the protocol and the
                // remaining columns of the row are still imported.
                if (!ReadDate(datePart, dateFormat, date)) {
                    protocol.append(column.DestName + u" : "_s +
                                    LocalizedStringFmt(GdTextInvalidDate, {TWVariant(u"'"_s + datePart + u'\'')}));
                    continue;
                }
                value = date;
                // A time that is not valid is dropped and the date kept. A pure date field takes
                // no time at all.
                if (type == brlxft_TimeStamp && !timePart.isEmpty() && GdIsValidTime(timePart))
                    value += u' ' + timePart;
            }
        }
        object.GENDATA_SetFieldContent(column.DestName, value, true);
        protocol.append(column.DestName + u" = "_s + value);
    }
}

void TWClass_QueryMethod_ImportGeneralData::ExecuteImportNewObjects(
    TWClass_WQQuery& resultGroup, bool previewOnly, QStringList& protocol, int32_t unitType,
    const QString& objectTypeDesc, const QString& destinationProjectID, const QString& importDateFormat,
    const QStringList& importLines, const TImportGenDataRows& importData)
{
    TImportCols columns;
    columns.Setup(importLines, importData.Columns);
    if (columns.IsEmpty()) {
        protocol.append(LocalizedString(GdTextNoImportColumns));
        return;
    }
    TPJO_Database& physical = *FDatabase.WDODatabase();
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    // The database's own definition of the type goes before the system one, so the check for a
    // LONGNAME macro and the preparation further down work from the type as this database holds
    // it.
    const TWClass_ObjectTypeDefinitions* known =
        physical.DatabaseOTD() && physical.DatabaseOTD()->FindObjectType(objectTypeDesc) ? physical.DatabaseOTD()
                                                                                         : system;
    const TWClass_ObjectType* type = known ? known->FindObjectType(objectTypeDesc) : nullptr;
    const bool longNameMacro =
        type && type->ObjectTypeVars() && type->ObjectTypeVars()->FindFLDMACROVar(u"LONGNAME"_s) != nullptr;
    const int longNameColumn = columns.HasLONGNAME();
    // The question comes up only if nothing supplies a long name: no LONGNAME macro, no assigned
    // column, and a type other than ABDBSEP3. An unset callback counts as a no, so a run without a
    // user stops here before anything is stored. A preview asks as well.
    if (objectTypeDesc.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) != 0 && !longNameMacro && longNameColumn < 0) {
        if (!ConfirmWithoutLongName || !ConfirmWithoutLongName()) {
            protocol.append(LocalizedString(GdTextNoLongName));
            return;
        }
    }
    // This column only labels the progress display and the protocol. It is the first column when
    // the type has a LONGNAME macro or no column is assigned to LONGNAME.
    const int nameColumn = longNameMacro || longNameColumn < 0 ? 0 : longNameColumn;

    TProgressActionScope progress(GdTextImportGeneralData, static_cast<int32_t>(importData.Rows.size()) + 1, true);
    TObjectDatabaseAccess access(physical, &FDatabase);
    bool prepared = false;
    for (const QStringList& row : importData.Rows) {
        const QString name = row.value(nameColumn);
        ProgressAction_SetActionTxtInc(name);
        if (UserAbortRequested())
            break;
        QString projectID = destinationProjectID;
        int32_t objectID = 0;
        // A preview draws no id and prepares no type. Its object is therefore created with id 0
        // and, if no destination is given, with an empty project id.
        if (!previewOnly) {
            if (projectID.isEmpty()) {
                physical.TABLES_UniquePrepareDatabase();
                access.OBJECT_GetFreeUniqueID(projectID, objectID);
            }
            // Needed once per run, before the first object is created, and placed here because the
            // project id may only now be known.
            if (!prepared) {
                access.OBJECT_PrepareObjectType(objectTypeDesc, known, projectID,
                                                TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
                prepared = true;
            }
            access.LOCDEF_GetDefaults(objectTypeDesc, projectID);
        }
        // Looked up again for each row, because the database may hold the type only since the
        // preparation above. In a preview it may still be missing there, and the system
        // definitions serve instead.
        const TWClass_ObjectTypeDefinitions* definitions =
            physical.DatabaseOTD() && physical.DatabaseOTD()->FindObjectType(objectTypeDesc) ? physical.DatabaseOTD()
                                                                                             : system;
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(FDatabase.DatabaseName(), projectID, objectID, *definitions,
                                                   objectTypeDesc);
        object->UNITS_SetPrimary(unitType == 2 ? tuc_imperial : tuc_metric);
        protocol.append(LocalizedStringColon(GdTextNewObject) + u"  "_s + name);
        protocol.append(QString());
        object->RUNTIME_SpecialInitsAfterCreate(false);
        ImportRow(*object, row, columns, importDateFormat, protocol);
        // The row is already in the object here, so the update flags and defaults are applied
        // after the imported values. In a preview the object is simply discarded at the end of the
        // pass.
        if (!previewOnly) {
            object->TABLES_SetUpdateFlagsBeforeImport();
            if (physical.DatabaseOTD())
                object->GENDATA_SetDefaults(*physical.DatabaseOTD());
            objectID = access.OBJECT_Import(*object, projectID, objectID, 0, object->LocRegOptions);
            FDatabase.QUERY_CheckAddGroupLocationObject(resultGroup, projectID, object->GENDATA_GetLongName(),
                                                        objectID);
        }
        GdAddSeparator(protocol);
    }
}

// The link and the assignments are checked before the first object is loaded, so a wrong column or
// a duplicate link value ends the run with nothing changed. Rows that no object asks for are not
// mentioned in the protocol.
void TWClass_QueryMethod_ImportGeneralData::ExecuteUpdateObjects(const TWClass_WQQuery& query, bool previewOnly,
                                                                 QStringList& protocol,
                                                                 const QStringList& importLines,
                                                                 const QString& importDateFormat,
                                                                 const QString& objectLink,
                                                                 const TImportGenDataRows& importData)
{
    // The link has the form field=column: the left side is read from the object, the right side
    // names the source column whose cells are compared with it.
    const qsizetype at = objectLink.indexOf(u'=');
    const QString linkField = objectLink.left(at < 0 ? 0 : at).trimmed();
    const QString linkColumnName = at < 0 ? QString() : objectLink.mid(at + 1).trimmed();
    const int linkColumn = GdColumnIndex(importData.Columns, linkColumnName);
    if (linkColumn < 0) {
        protocol.append(LocalizedStringFmt(GdTextColumnNotFound, {linkColumnName}));
        return;
    }
    TImportCols columns;
    columns.Setup(importLines, importData.Columns);
    if (columns.IsEmpty()) {
        protocol.append(LocalizedString(GdTextNoImportColumns));
        return;
    }
    // The rows by their link value, so that each object finds its row at once.
    QHash<QString, const QStringList*> rowsByLink;
    // The hash holds pointers into importData.Rows, so the rows must not be changed or moved
    // before the walk is over.
    rowsByLink.reserve(static_cast<qsizetype>(importData.Rows.size()));
    for (const QStringList& row : importData.Rows)
        rowsByLink.insert(row.value(linkColumn), &row);
    // Inserting an existing key replaces its entry, so fewer entries than rows means that a link
    // value occurs twice: the rows A, B, A leave 2 entries for 3 rows. Rows with an empty link
    // cell count as well, so two of them are enough to refuse the run.
    if (static_cast<size_t>(rowsByLink.size()) < importData.Rows.size()) {
        protocol.append(LocalizedStringFmt(GdTextDuplicateLinks, {linkColumnName}));
        protocol.append(LocalizedString(GdTextNotPerformed));
        return;
    }

    TObjectDatabaseAccess access(*FDatabase.WDODatabase(), &FDatabase);
    QSet<QString> seen;
    TTableTypeSet generalData;
    generalData.set(1);
    bool cancelled = false;
    WalkQueryObjects(access, query, GdTextImportGeneralData, generalData, cancelled,
                     [&](const TWClass_WQResultObject&, TWClass_BorlexObject& loaded) {
        TWClass_BorlexObject* object = &loaded;
        protocol.append(object->INVID_GetLocationINVID() + u":--  "_s + object->GENDATA_GetShortName() + u"  --  "_s +
                        object->GENDATA_GetLongName() + u"  ----"_s);
        // Unlike the column names, link values must match exactly, including case and blanks.
        const QString content = object->GENDATA_GetFieldContent(linkField);
        const QString prefix = linkField + u": "_s;
        if (content.isEmpty()) {
            protocol.append(prefix + u"- "_s + LocalizedString(GdTextDataNotAvailable));
        } else if (seen.contains(content)) {
            protocol.append(prefix + content + u"   : "_s + u"- "_s + LocalizedString(GdTextSameIdentification));
            protocol.append(LocalizedString(GdTextNotPerformed));
        } else {
            // Noted before the row is looked up, so a second object with the same content is
            // reported as a duplicate even if the first found no row or was write-protected. Only
            // the first object with a given content can be updated.
            seen.insert(content);
            const QStringList* found = rowsByLink.value(content, nullptr);
            if (!found) {
                protocol.append(prefix + content + u"   : "_s + LocalizedString(GdTextDataNotAvailable));
            } else {
                protocol.append(prefix + content + u"   : "_s + LocalizedString(GdTextDataAvailable));
                if (object->GENDATA_ObjectReadOnly()) {
                    protocol.append(LocalizedString(GdTextWriteProtection) + u" - "_s + LocalizedString(GdTextNotPerformed));
                } else {
                    ImportRow(*object, *found, columns, importDateFormat, protocol);
                    // In a preview the loaded object has taken the values, but neither the
                    // calculation before saving nor the save runs.
                    if (!previewOnly) {
                        object->TABLES_SpecialCalcBeforeSave(ImportLOCOption(ilo_ImportGeneralData));
                        access.OBJECT_SaveData(*object,
                                               TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
                    }
                }
            }
        }
        // The branches above do not return early, so each object's block in the protocol is closed
        // by a separator.
        GdAddSeparator(protocol);
    });
}
