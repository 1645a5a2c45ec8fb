// Questions about stored objects answered without loading them fully: GUIDs, layer versions,
// duplicate coordinates, archive numbers, measuring-point names and the unit type of a project.
// Values entered by users are bound, never put into the SQL text.
#include "objects/TObjectDatabaseAccess.h"

#include "database/model/TObjectLOCRegistry.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TObjectDatabaseAccessLookupsDetail {

// A depth with the decimals, trailing zeros of the fraction removed.
QString DepthText(double value, int decimals)
{
    // With 2 decimals, 12.5 becomes "12.50" and then "12.5", while 3 becomes "3.00", "3." and
    // finally "3".
    QString text = QString::number(value, 'f', decimals);
    // Zeros may go only behind a decimal point. With 0 decimals, 100 is formatted as "100", and
    // without this test it would shrink to "1".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace TObjectDatabaseAccessLookupsDetail

using namespace TObjectDatabaseAccessLookupsDetail;

// Walks the table structures of all object types and collects GUIDs from the main tables of type 1
// that have a BORLEXGUID field. The values go straight from the table columns into the hash, so no
// object is built.
void TObjectDatabaseAccess::OBJECT_GetHeadTabGUIDs(QHash<QString, uint8_t>& guids)
{
    for (const TWClass_TableStructure* structure : FDatabase.DatabaseOTD()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        // The field test comes last and keeps the read below from asking for a column that the
        // table does not have.
        if (description->Tab_Type() != 1 || !description->IsMainTab() ||
            structure->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s) < 0)
            continue;
        FDatabase.ReadFieldValuesDic(FDatabase.WDO_GetPrefixTabName(u"LOC_"_s + description->Tab_Desc()),
                                     u"BORLEXGUID"_s, QString(), true, &guids, false, false);
    }
}

// Loads only the tables of type 1 into a temporary object, which is enough because the GUID is
// read from the object's general data.
QString TObjectDatabaseAccess::OBJECT_GetGUID(const QString& projectID, int32_t objectID)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    OBJECT_LoadData(*object, projectID, objectID, MakeTableTypeSet({1}), {});
    return object->GENDATA_GetFieldContent(u"BORLEXGUID"_s);
}

// Works in two ways. Object id -1 reads the INTGRUPPE values of the whole project directly from
// the table, and any other id loads that one object and gathers the values from its type 18 table.
// Only the second way can return the content of identFieldName.
QString TObjectDatabaseAccess::OBJECT_ReadSEP3LayerVersions(const QString& projectID, int32_t objectID,
                                                            QStringList& versions,
                                                            const QString& identFieldName)
{
    if (objectID == -1) {
        FDatabase.ReadFieldValues(FDatabase.WDO_GetPrefixTabName(u"LOC_S3SCHTIT"_s), u"INTGRUPPE"_s,
                                  FDatabase.GetSQLPrjID(projectID), true, &versions, true, true);
        return QString();
    }
    // Table type 1 is loaded in addition only when an identifying field is asked for, since its
    // content comes from there.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    OBJECT_LoadData(*object, projectID, objectID,
                    identFieldName.isEmpty() ? MakeTableTypeSet({18}) : MakeTableTypeSet({1, 18}), {});
    const QString result =
        identFieldName.isEmpty() ? QString() : object->GENDATA_GetFieldContent(identFieldName);
    // An object without a table of type 18 adds no versions, but the identifying content read
    // above is still returned.
    if (const TWClass_Table* titles = object->TABLES_FindTableByType(18)) {
        const qsizetype field = titles->TableStructure()->FieldDefs()->FindFieldIndex(u"INTGRUPPE"_s);
        // The field index is tested in the loop condition, so a structure without INTGRUPPE gives
        // no pass at all.
        for (int32_t i = 0; field >= 0 && i < titles->RecordCount(); ++i) {
            const QString value = titles->GetRecord(i)->GetValue(field);
            // The list is not cleared on this way, so a caller can gather versions over several
            // objects. Versions already in it are skipped: with "1" present, rows "1", "2", "2"
            // add just "2".
            if (!value.isEmpty() && !versions.contains(value))
                versions.append(value);
        }
    }
    return result;
}

namespace TObjectDatabaseAccessDetail {

// An empty text is stored as NULL: "column = ?" with the value bound, or the column's emptiness.
QString SameTextCondition(const QString& column, const QString& value, QVariantList& values)
{
    // SQL equality never matches NULL, so an empty value needs this form. It has no placeholder
    // and appends nothing to the values. Callers must therefore build their conditions in the
    // order in which these stand in the statement, or the values would be bound to the wrong
    // placeholders.
    if (value.isEmpty())
        return u"("_s + column + u" IS NULL OR "_s + column + u" = '')"_s;
    values.append(value);
    return column + u" = ?"_s;
}

} // namespace TObjectDatabaseAccessDetail

// Looks for another registry row with the same pair of coordinates. The row with the given INVID
// is left out, so an object already stored does not count as its own duplicate. If several rows
// match, the name of the first one returned is reported.
bool TObjectDatabaseAccess::OBJECT_HasDuplicateCoordinates(const QString& invid, double x, double y,
                                                           QString& longName)
{
    // Cleared first, so that a result of false never leaves an old name with the caller.
    longName.clear();
    const QList<QStringList> rows = FDatabase.WDO_ReadBoundRows(
        u"SELECT "_s + FDatabase.WDO_QuoteName(u"LONGNAME"_s) + u" FROM "_s +
            FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) + u" WHERE "_s +
            FDatabase.WDO_QuoteName(u"INVID"_s) + u" <> ? AND "_s + FDatabase.WDO_QuoteName(u"XCOORD"_s) +
            u" = ? AND "_s + FDatabase.WDO_QuoteName(u"YCOORD"_s) + u" = ?"_s,
        {invid, x, y});
    if (rows.isEmpty())
        return false;
    longName = rows.first().value(0);
    return true;
}

// Gives the highest ARNUM among other objects with the same TK25 and ARFACH, plus one. The
// statement has no condition on the project, so matching rows of all projects in these tables
// count.
int32_t TObjectDatabaseAccess::OBJECT_GetNextARNUM(const QString& generalTable, const QString& invid,
                                                   const QString& tk25, const QString& arfach)
{
    const QString general =
        FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_"_s + generalTable));
    const QString registry = FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    // The INVID is bound first because its placeholder leads the WHERE clause. With an empty tk25
    // and arfach "A" the list ends as the INVID and "A", matching the two placeholders left.
    QVariantList values{invid};
    const QString sheet = TObjectDatabaseAccessDetail::SameTextCondition(u"G.TK25"_s, tk25, values);
    const QString archive = TObjectDatabaseAccessDetail::SameTextCondition(u"G.ARFACH"_s, arfach, values);
    // The join needs LOCID and PRJ_ID together, because a LOCID can occur in several projects:
    // copying a project keeps the object ids.
    const QList<QStringList> rows = FDatabase.WDO_ReadBoundRows(
        u"SELECT MAX(G.ARNUM) FROM "_s + general + u" G INNER JOIN "_s + registry +
            u" R ON G.LOCID = R.LOCID AND G.PRJ_ID = R.PRJ_ID WHERE R.INVID <> ? AND "_s + sheet +
            u" AND "_s + archive,
        values);
    const QString highest = rows.isEmpty() ? QString() : rows.first().value(0);
    // MAX over no matching rows is NULL in SQL, and an empty result starts the numbering at 1. A
    // highest value of "17" gives 18.
    return highest.isEmpty() ? 1 : static_cast<int32_t>(Ext_StrToFloatOrZero(highest)) + 1;
}

// Uses the same join and the same grouping by TK25 and ARFACH as OBJECT_GetNextARNUM, but asks
// whether one given number is already taken by another object.
bool TObjectDatabaseAccess::OBJECT_HasARNUM(const QString& generalTable, const QString& invid,
                                            const QString& tk25, const QString& arfach, const QString& arnum)
{
    const QString general =
        FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_"_s + generalTable));
    const QString registry = FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    QVariantList values{invid};
    const QString sheet = TObjectDatabaseAccessDetail::SameTextCondition(u"G.TK25"_s, tk25, values);
    const QString archive = TObjectDatabaseAccessDetail::SameTextCondition(u"G.ARFACH"_s, arfach, values);
    // Appended after both conditions are built, because the placeholder for ARNUM is the last in
    // the statement.
    values.append(arnum);
    return !FDatabase
                .WDO_ReadBoundRows(
                    u"SELECT G.LOCID FROM "_s + general + u" G INNER JOIN "_s + registry +
                        u" R ON G.LOCID = R.LOCID AND G.PRJ_ID = R.PRJ_ID WHERE R.INVID <> ? AND "_s + sheet +
                        u" AND "_s + archive + u" AND G.ARNUM = ?"_s,
                    values)
                .isEmpty();
}

// Tells whether another object already has this pair of EINWANDNR and LFDNR. Both must match in
// the same row, so the same EINWANDNR with a different LFDNR is no hit.
bool TObjectDatabaseAccess::OBJECT_HasENWNR(const QString& generalTable, const QString& invid,
                                            const QString& enwnr, const QString& lfdenwnr)
{
    const QString general =
        FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_"_s + generalTable));
    const QString registry = FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    return !FDatabase
                .WDO_ReadBoundRows(
                    u"SELECT G.LOCID FROM "_s + general + u" G INNER JOIN "_s + registry +
                        u" R ON G.LOCID = R.LOCID AND G.PRJ_ID = R.PRJ_ID WHERE R.INVID <> ? AND "
                        "G.EINWANDNR = ? AND G.LFDNR = ?"_s,
                    {invid, enwnr, lfdenwnr})
                .isEmpty();
}

// Resolves just tuc_locreg, and only if the project's ObjectUnitsType setting is 1. Then
// ObjectUnits decides: 0 or a missing entry gives metric, any other number imperial. In all other
// cases the wanted type comes back unchanged.
TUnitType TObjectDatabaseAccess::OBJECT_GetLoadUnitType(const QString& projectID, TUnitType wanted)
{
    if (wanted != tuc_locreg)
        return wanted;
    if (ExtReg_ReadInteger(u"Projects\\"_s, projectID, u"ObjectUnitsType"_s, 0) != 1)
        return wanted;
    return ExtReg_ReadInteger(u"Projects\\"_s, projectID, u"ObjectUnits"_s, 0) != 0 ? tuc_imperial
                                                                                    : tuc_metric;
}

void TObjectDatabaseAccess::OBJECT_ReadSampleIDsOfType(const QString& projectID, int32_t objectID,
                                                       QStringList& invids, int32_t sampleTypeNumber)
{
    Q_UNUSED(sampleTypeNumber);
    // The sample types are codes of the sign dictionary of the samples; the dictionaries are above
    // this layer, so a sample type selects no samples here yet.
    Q_UNUSED(projectID);
    Q_UNUSED(objectID);
    invids.clear();
}

// Fills names with display texts and invids with the matching INVIDs. The location itself is
// answered from its registry entry alone, filters and samples from their register tables. For the
// registers, invids is also an input: its first entry is handed to the read as the selection.
void TObjectDatabaseAccess::OBJECT_ReadMesPointNames(const QString& projectID, int32_t objectID,
                                                     TMesPointRegType regType, int32_t sampleTypeNumber,
                                                     QStringList& invids, QStringList& names,
                                                     TMesPointNameListType listType)
{
    names.clear();
    TObjectLOCRegistry registry;
    OBJECT_ReadLOCREG(projectID, objectID, registry);
    if (regType == mprt_LocReg) {
        invids.append(registry.INVID);
        // Here every list type except the simple one gets the three parts separated by tabs,
        // whereas the register rows below use tabs for mponlt_dictionary alone.
        names.append(listType == mponlt_simple
                         ? registry.LONGNAME
                         : registry.INVID + u'\t' + registry.LONGNAME + u'\t' + registry.SHORTNAME);
        return;
    }
    if (regType != mprt_FilReg && regType != mprt_PrbReg)
        return;
    // The table type is used further down to find the depth field, and must fit the register table
    // chosen below: 8 goes with LOC_FILREG, 9 with LOC_PRBREG.
    const uint16_t tableType = regType == mprt_FilReg ? 8 : 9;
    QStringList ofType;
    // A sample type of 0 means no restriction, and for filters the number is ignored.
    const bool bySampleType = regType == mprt_PrbReg && sampleTypeNumber != 0;
    if (bySampleType) {
        OBJECT_ReadSampleIDsOfType(projectID, objectID, ofType, sampleTypeNumber);
        if (ofType.isEmpty())
            return;
    }
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    const QString registerTable = regType == mprt_FilReg ? u"LOC_FILREG"_s : u"LOC_PRBREG"_s;
    QString selected;
    // The selection is saved before the list is emptied, because the same list then takes the
    // results and must run parallel to names.
    if (!invids.isEmpty()) {
        selected = invids.first();
        invids.clear();
    }
    OBJECT_ReadREGTable(registerTable, *rows, projectID, objectID,
                        TReadTableContentOption::rtcoo_ExpandStructure, selected);
    const TWClass_FieldDefs& fields = *rows->TableStructure()->FieldDefs();
    if (rows->RecordCount() == 0 || fields.FindFieldIndex(u"INVID"_s) < 0)
        return;
    // The depth field of the object type gives decimals and unit; without one 2 decimals and "m".
    int decimals = 2;
    QString unit = u"m"_s;
    const TWClass_FieldDef* depthField = nullptr;
    for (const TWClass_TableStructure* structure : FDatabase.DatabaseOTD()->TablesOf(registry.LOCTYPE)) {
        if (structure->Description()->Tab_Type() != tableType)
            continue;
        // A structure of the right type but without INVZBEG does not end the search; the loop goes
        // on to the next one. The definition found here serves both the upper and the lower depth.
        depthField = structure->FieldDefs()->FindFieldDef(u"INVZBEG"_s);
        if (depthField)
            break;
    }
    // The depths in the unit system the user selected for display.
    const QString unitSystem = CurrentUserUnitSystemGUID();
    if (depthField) {
        decimals = depthField->Field_Dec();
        const QString symbol = depthField->GetShortUnitSymbol(unitSystem, UserLanguage());
        if (!symbol.isEmpty())
            unit = symbol;
    }
    // The conversion comes before the formatting, so the decimals apply to the number in the
    // displayed unit and not to the stored one.
    const auto depth = [&](const QString& value) {
        double number = Ext_StrToFloatOrZero(value);
        if (depthField && !unitSystem.isEmpty())
            number = depthField->UnitConvertFromBasic(unitSystem, number);
        return DepthText(number, decimals);
    };
    for (int32_t i = 0; i < rows->RecordCount(); ++i) {
        const TWClass_Record& row = *rows->GetRecord(i);
        const QString invid = row.GetValue(u"INVID"_s);
        if (bySampleType && !ofType.contains(invid))
            continue;
        // Names that begin with a digit are filled with zeros to three characters: "7" becomes
        // "007", while "1234" and "B1" stay as they are. The test for empty must come first, as
        // front() may not be called on an empty string.
        QString point = row.GetValue(u"INVNAME"_s);
        if (!point.isEmpty() && point.front().isDigit())
            point = point.rightJustified(3, u'0');
        // For SHORTNAME "B4", point "7", depths 1.50 and 3.00 and unit "m" the text is "B4 : 007
        // (1.5 - 3m)".
        const QString text = registry.SHORTNAME + u" : "_s + point + u" ("_s +
                             depth(row.GetValue(u"INVZBEG"_s)) + u" - "_s +
                             depth(row.GetValue(u"INVZEND"_s)) + unit + u')';
        // Both lists grow together, so equal positions belong to the same point. The dictionary
        // form also carries the INVID in front and the INVNAME without added zeros at the end.
        invids.append(invid);
        names.append(listType == mponlt_dictionary ? invid + u'\t' + text + u'\t' + row.GetValue(u"INVNAME"_s)
                                                   : text);
    }
}
