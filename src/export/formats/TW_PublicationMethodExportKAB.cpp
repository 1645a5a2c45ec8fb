/*
 * Builds a profile table and a horizon table from the source database and writes them into a
 * SQLite file. Two static column lists drive the work: they yield the SELECT lists, and the
 * aliases in them become the column names of the target tables. Execute first settles the target
 * file and the user's consent, then collects both tables in memory, and only then drops and
 * rewrites the target tables in one transaction. On the way, each horizon gets a top and a bottom
 * computed from the one depth stored with it.
 */
#include "export/formats/TW_PublicationMethodExportKAB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_SQLStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PublicationMethodExportKAB, TWClass_PublicationMethod)

namespace TWPublicationMethodExportKABDetail {

constexpr uint16_t TextTableExists = 7650;
constexpr uint16_t TextConfirmation = 1732;

// A source column (empty: an empty text) and the name it is exported under (empty: its own).
struct TColumn
{
    // An empty source becomes the SQL literal '' in the select list, so the exported column exists
    // although no source column feeds it. RECID of the profiles is made this way.
    const char16_t* Source;
    const char16_t* Export;
};

// The order here is the column order of the exported table. LOCID is listed twice, so PRONUM and
// FREMD_PRONUM hold the same number.
constexpr TColumn ProfileColumns[] = {
    {u"LOCID", u"PRONUM"}, {u"LOCID", u"FREMD_PRONUM"}, {u"", u"RECID"}, {u"XCOORD", u"RECHTS"},
    {u"YCOORD", u"HOCH"}, {u"ZCOORDB", u"HOEHE"}, {u"LONGNAME", u"PROFILKENNZEICHNUNG"},
    {u"INSTITUT", u"INSTITUTION"}, {u"PROJEKT", u""}, {u"TK25", u""}, {u"TK5", u""}, {u"AUFDAT", u""},
    {u"ERFDAT", u""}, {u"KARTIR", u""}, {u"AUFART", u""}, {u"INTENS", u""}, {u"WITTKLAS", u""},
    {u"WITT", u""}, {u"RELTYP", u""}, {u"RELMET", u""}, {u"WOELB", u""}, {u"BORPOS", u""},
    {u"MIKREL", u""}, {u"NEIGKLAS", u""}, {u"NEIGPROZ", u""}, {u"ORICHT", u""}, {u"KULTUR", u""},
    {u"VEGET", u""}, {u"MELIOR", u""}, {u"ABAUF", u""}, {u"ABAUF_ZU", u""}, {u"KLASSENZ", u""},
    {u"BESOND", u""}, {u"BODENZ", u""}, {u"ACKERZ", u""}, {u"BOTYP", u""}, {u"HUFORM", u""},
    {u"WALOCH", u""}, {u"WAGUT", u""}, {u"VERNAS", u""}, {u"EROSION", u""}, {u"BOSUBS", u""},
    {u"MHGW", u""}, {u"MNGW", u""}, {u"RMHGW", u""}, {u"SFEUCH", u""}, {u"ANMERK", u""},
    {u"TSONST", u""}, {u"USONST", u""},
};

// DEPTH is selected three times: TIEFE keeps the stored value, while OTIEF and UTIEF reserve
// columns that Execute overwrites with the computed top and bottom. Renaming one of these aliases
// means changing the field lookups in Execute as well.
constexpr TColumn HorizonColumns[] = {
    {u"LOCID", u"PRONUM"}, {u"RECID", u"HOR_NR"}, {u"DEPTH", u"TIEFE"}, {u"DEPTH", u"OTIEF"}, {u"DEPTH", u"UTIEF"},
    {u"HOGRFO", u""}, {u"HORIZ", u""}, {u"HNBOD", u""}, {u"SKEL", u""}, {u"BODSON", u""},
    {u"HERKUNFT", u""}, {u"ZER", u""}, {u"STRAT", u""}, {u"GEOGE", u""}, {u"SUBSTR", u""},
    {u"FARBE_MUNS", u"FARBE_MUNSELL"}, {u"FARBE_VERB", u"FARBE_VERBAL"}, {u"HUMUS", u""},
    {u"HYDROOX", u""}, {u"HYDRORED", u""}, {u"KALK", u""}, {u"LD", u""}, {u"FEUCH", u""},
    {u"WURZLN", u""}, {u"BMENG", u""}, {u"GEFORM", u""}, {u"VERFEST", u""}, {u"GAENGE", u""},
    {u"HSONST", u""}, {u"LABOR", u""},
};

// The array is taken by reference, so N follows from the declaration and a new column needs no
// count to be adjusted.
template <size_t N> QString SelectList(const TColumn (&columns)[N])
{
    QStringList entries;
    for (const TColumn& column : columns) {
        const QString source = QString::fromUtf16(column.Source);
        const QString name = QString::fromUtf16(column.Export);
        // Example: LOCID with PRONUM gives "LOCID AS PRONUM", PROJEKT without an export name gives
        // plain "PROJEKT", and an empty source with RECID gives "'' AS RECID".
        QString entry = source.isEmpty() ? u"''"_s : source;
        if (!name.isEmpty())
            entry += u" AS "_s + name;
        entries.append(entry);
    }
    return entries.join(u',');
}

// Whether the table may be written: it does not exist, or the user lets it be replaced.
bool MayWrite(TWDOBASDatabase& target, const QString& tableName, bool& exists)
{
    // The flag is set before the question, because the caller needs it later to decide on a drop.
    // A missing table passes without a dialog, and an answer other than Yes counts as a refusal.
    exists = target.TableInDBExists(tableName);
    return !exists || MessageDialogResFmt(TextTableExists, {TWVariant(tableName)}, TextConfirmation,
                                          {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

void WriteTable(TWDOBASDatabase& target, const QString& tableName, TWClass_Table& rows)
{
    // The structure comes from the rows table itself, so the target table is created even when no
    // row was read; then just the insertion is skipped.
    target.CreateTableInDB(*rows.TableStructure()->FieldDefs(), tableName);
    if (rows.RecordCount() > 0)
        target.InsertTableData(tableName, rows, true);
}

} // namespace TWPublicationMethodExportKABDetail

using namespace TWPublicationMethodExportKABDetail;

void TWClass_PublicationMethodExportKAB::InitProperties()
{
    TWClass_PublicationMethod::InitProperties();
    InitProperty<TW_PropertyString>(PropDBName);
    InitProperty<TW_PropertyString>(PropTableName);
}

QString TWClass_PublicationMethodExportKAB::TableName_Profil() const
{
    // An empty base name gives an empty result instead of a bare suffix. With the base name SOIL
    // the two tables are SOIL_KABPROFIL and SOIL_KABHORIZ.
    return TableName().isEmpty() ? QString() : TableName() + u"_KABPROFIL"_s;
}

QString TWClass_PublicationMethodExportKAB::TableName_Horiz() const
{
    return TableName().isEmpty() ? QString() : TableName() + u"_KABHORIZ"_s;
}

QString TWClass_PublicationMethodExportKAB::ProfileSelectList()
{
    return SelectList(ProfileColumns);
}

QString TWClass_PublicationMethodExportKAB::HorizonSelectList()
{
    return SelectList(HorizonColumns);
}

void TWClass_PublicationMethodExportKAB::Execute()
{
    // Without a query result, a source database or a base name the method returns before the
    // progress starts and before a file is created.
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    const TWClass_WQResult* result = query ? query->QueryResult() : nullptr;
    TPJO_Database* source = Database ? Database->WDODatabase() : nullptr;
    if (!result || !source || TableName().isEmpty())
        return;
    const TWClass_WQResultObjects* objects = result->Objects();
    const int32_t count = int32_t(objects->Count());
    ProgressBegin(count);
    // The guard ends the progress on every way out, including a refused question and an exception.
    const auto ended = qScopeGuard([this] { ProgressEnd(); });

    // A new exchange database starts as an empty SQLite file.
    if (!QFileInfo::exists(DBName())) {
        // SQLite accepts a zero-length file as an empty database. NewOnly makes the open fail if
        // the file has appeared since the check, so nothing is truncated. The QFile closes at the
        // end of this block, before the connection is opened.
        QFile file(DBName());
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw EBorlexError::CreateStr(file.errorString() + u": "_s + DBName());
    }
    TWDOBASDatabase target(FDC_DataBase, u"MDBEXPORT"_s);
    target.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + DBName(), QString(), true);
    // Declared after the target, so the guard runs while the target object still exists.
    const auto closed = qScopeGuard([&target] { target.WDO_CloseDataBase(); });
    // Both questions come before anything is dropped: refusing the second keeps the first table.
    bool profilesExist = false;
    bool horizonsExist = false;
    if (!MayWrite(target, TableName_Profil(), profilesExist) || !MayWrite(target, TableName_Horiz(), horizonsExist) ||
        Cancel)
        return;

    const QString profileTable = source->WDO_SQLTableName(source->WDO_GetPrefixTabName(u"LOC_KABPROFI"_s));
    const QString horizonTable = source->WDO_SQLTableName(source->WDO_GetPrefixTabName(u"LOC_KABHORIZ"_s));
    // Every profile of the node's project, whatever the query holds.
    auto profiles = TW_Borlex::CreateRoot<TWClass_Table>();
    source->ReadTableContent(TWDO_SQLStatement(u"SELECT "_s + ProfileSelectList() + u" FROM "_s + profileTable +
                                                   u" WHERE PRJ_ID = :P1"_s,
                                               {TWDO_SQLValue::FromText(WOMClass->PRJ_ID())}),
                             *profiles, TReadTableContentOption::rtcoo_ExpandStructure);

    const QString horizonSelect = u"SELECT "_s + HorizonSelectList() + u" FROM "_s + horizonTable;
    auto horizons = TW_Borlex::CreateRoot<TWClass_Table>();
    // The condition is never true: the statement delivers the columns without a row, and the empty
    // table serves as the pattern for each object's rows.
    source->ReadTableContent(TWDO_SQLStatement(horizonSelect + u" WHERE 1<>1"_s), *horizons,
                             TReadTableContentOption::rtcoo_ExpandStructure);
    const TWClass_FieldDefs* fields = horizons->TableStructure()->FieldDefs();
    // The indexes are looked up once under the exported names, not under DEPTH, since the aliases
    // name the result columns.
    const qsizetype depthField = fields->FindFieldIndex(u"TIEFE"_s);
    const qsizetype topField = fields->FindFieldIndex(u"OTIEF"_s);
    const qsizetype bottomField = fields->FindFieldIndex(u"UTIEF"_s);
    for (int32_t i = 0; i < count && !Cancel; ++i) {
        const TWClass_WQResultObject* item = objects->Item(i);
        if (!item)
            continue;
        Progress(i + 1, count, item->VisName());
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        // Sharing the structure of the collecting table keeps the field indexes found above valid
        // for these rows.
        rows->TableStructure()->AssignClass(horizons->TableStructure());
        // The depth ranges are chained from horizon to horizon: they are read from the top down.
        source->ReadTableContent(TWDO_SQLStatement(horizonSelect +
                                                       u" WHERE PRJ_ID = :P1 AND LOCID = :P2 ORDER BY DEPTH, RECID"_s,
                                                   {TWDO_SQLValue::FromText(item->PRJID()),
                                                    TWDO_SQLValue::FromNumber(item->LocationID())}),
                                 *rows, {});
        // The chain starts again at 0 for each object. Stored depths of 30, 60 and 90 give the
        // ranges 0 to 30, 30 to 60 and 60 to 90.
        QString depth = u"0"_s;
        for (int32_t r = 0; r < rows->RecordCount(); ++r) {
            TWClass_Record* row = rows->GetRecord(r);
            row->SetValue(topField, depth);
            // The top has to be written before this line, as it needs the bottom of the previous
            // horizon, which is lost here.
            depth = row->GetValue(depthField);
            row->SetValue(bottomField, depth);
        }
        horizons->AppendTable(rows.get(), false);
    }
    // Both tables are replaced together: a failure keeps the previous exchange tables.
    target.WDO_RunInTransaction([&] {
        if (profilesExist)
            target.DropTableInDB(TableName_Profil());
        if (horizonsExist)
            target.DropTableInDB(TableName_Horiz());
        WriteTable(target, TableName_Profil(), *profiles);
        WriteTable(target, TableName_Horiz(), *horizons);
    });
}
