/*
 * Prepares a borehole database for a geothermal portal in three independent jobs: counting
 * petrographic codes, recalculating stored objects and exporting selected boreholes into an empty
 * database. Recalculation and export both read their object list completely first and then pass it
 * to WalkObjects, which supplies progress, cancelling and a fresh object for each row. The export
 * makes its checks and reads the user's condition before it writes to the target. The methods are
 * static and keep no state between calls.
 */
#include "agency/geothermal/TPESKGeothermal.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/util/TSafeFileWriter.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// Counts in memory instead of in SQL, so that codes differing only in surrounding blanks fall
// together. The rows "U", "S ", "" and "S" give S with 2 and U with 1.
std::vector<TPETHCount> TPESKGeothermal::CountPETH(TPJO_Database& database, const TWClass_Dictionary* dictionary)
{
    const QList<QStringList> rows = database.WDO_ReadBoundRows(
        u"SELECT PETH1 FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_KRU2SVDA"_s)), {});
    std::vector<TPETHCount> counts;
    for (const QStringList& row : rows) {
        const QString code = row.value(0).trimmed();
        if (code.isEmpty())
            continue;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const TPETHCount& c) { return c.PETH == code; });
        if (found == counts.end()) {
            // The long name is looked up once per distinct code, when it first appears, and stays
            // empty without a dictionary.
            counts.push_back({code, 0, dictionary ? dictionary->SEARCH_DefaultLong(code, false) : QString()});
            // Appending can move the vector's storage, so the iterator is taken anew before the
            // count goes up.
            found = counts.end() - 1;
        }
        ++found->COUNTP;
    }
    // The stable sort leaves codes of equal frequency in the order in which the query first
    // delivered them.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const TPETHCount& a, const TPETHCount& b) { return a.COUNTP > b.COUNTP; });
    return counts;
}

// Lines end in CR LF and the text is UTF-8. An empty count list produces an empty file.
void TPESKGeothermal::WritePETHStatistics(const std::vector<TPETHCount>& counts, const QString& fileName,
                                          const QString& separator)
{
    QString text;
    for (const TPETHCount& count : counts)
        text += count.PETH + separator + QString::number(count.COUNTP) + separator + count.PETHNAME + u"\r\n"_s;
    TSafeFileWriter::WriteFile(fileName, text.toUtf8());
}

namespace TPESKGeothermalDetail {

constexpr uint16_t TextCaption = 9270;
constexpr uint16_t TextOfTotal = 1707;

// "(n from total) name", the step text of both walks.
QString StepText(qsizetype position, qsizetype total, const QString& name)
{
    return u"("_s + LocalizedStringFmt(TextOfTotal, {int32_t(position), int32_t(total)}) + u") "_s + name;
}

// Each object (PRJ_ID, LOCID, LONGNAME) handed to the work under the progress window, which a
// cancel stops before the next; the progress of nested operations is silenced meanwhile.
void WalkObjects(const QList<QStringList>& objects,
                 const std::function<void(TWClass_BorlexObject& object, const QString& projectID, int32_t objectID)>& work)
{
    // The maximum is at least 1, so that an empty object list doesn't open the progress with a
    // range of zero.
    const TProgressActionScope progress(TextCaption, std::max<int32_t>(1, int32_t(objects.size())), true);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QStringList& row = objects[i];
        ProgressAction_SetActionTxtInc(StepText(i + 1, objects.size(), row.value(2)));
        // Checked after the step text was advanced, so on a cancel the name last shown belongs to
        // an object that was not processed.
        if (UserAbortRequested())
            break;
        // Lives for one pass only: the next step text is set after it has ended and therefore
        // still reaches the window.
        const TProgressSilenceScope silence;
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        work(*object, row.value(0), row.value(1).toInt());
    }
}

} // namespace TPESKGeothermalDetail

void TPESKGeothermal::RecalculateAll(TWClass_Database& database)
{
    using namespace TPESKGeothermalDetail;
    TPJO_Database& physical = *database.WDODatabase();
    // The list is complete in memory before the first save, so saving doesn't disturb a running
    // query.
    const QList<QStringList> objects = physical.WDO_ReadBoundRows(
        u"SELECT PRJ_ID, LOCID, LONGNAME FROM "_s +
            physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) + u" ORDER BY INVID"_s,
        {});
    TObjectDatabaseAccess access(physical, &database);
    WalkObjects(objects, [&](TWClass_BorlexObject& object, const QString& projectID, int32_t objectID) {
        access.OBJECT_LoadData(object, projectID, objectID);
        // Fields are calculated before formulas, and both before the save that stores their
        // results.
        object.TABLES_AutoCalculateFields(ImportLOCOption(ilo_KeepOriginalData));
        object.TABLES_AutoCalculateFormulas(ImportLOCOption(ilo_KeepOriginalData));
        access.OBJECT_SaveData(object, TPJO_SaveLOCOptions(TPJO_SaveLOCOption::slo_CalcUpdateFlags) |
                                           TPJO_SaveLOCOption::slo_History);
    });
}

void TPESKGeothermal::CheckCondition(const QString& condition)
{
    // A null character means outside quotes, otherwise it holds the quote that was opened. In NAME
    // = 'a;b' the semicolon is skipped, while A = 1; B = 2 is refused. A doubled quote inside a
    // text closes and reopens it at once, so the state stays right.
    QChar quote;
    for (const QChar c : condition) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            throw EBorlexError::CreateRes(TextOneExpression);
        }
    }
}

bool TPESKGeothermal::TargetEmpty(TWClass_Database& target)
{
    TPJO_Database& physical = *target.WDODatabase();
    // Neither checked here nor stored: a database whose register was never made.
    if (!physical.EmptyDatabase())
        return false;
    QStringList tables;
    physical.WDO_GetTableNamesList(tables);
    // Table names are compared without regard to case, since databases differ in how they report
    // them.
    return !tables.contains(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), Qt::CaseInsensitive);
}

int32_t TPESKGeothermal::ExportUsable(TWClass_Database& source, TWClass_Database& target, const QString& condition)
{
    using namespace TPESKGeothermalDetail;
    // Both refusals come before the source is read and before the target is prepared, so a refused
    // call leaves the target untouched.
    if (!TargetEmpty(target))
        throw EBorlexError::CreateRes(TextNotEmpty);
    CheckCondition(condition);
    TPJO_Database& physical = *source.WDODatabase();
    QString sql = u"SELECT PRJ_ID, LOCID, LONGNAME FROM "_s +
                  physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_KRU2STAM"_s));
    // A condition of blanks counts as empty and selects all boreholes. The brackets keep a
    // condition with OR together as one expression.
    if (!condition.trimmed().isEmpty())
        sql += u" WHERE ("_s + condition + u")"_s;
    // The condition is the user's own SQL: it runs where it cannot write.
    QList<QStringList> objects;
    physical.WDO_RunReadOnly([&] { objects = physical.WDO_ReadBoundRows(sql + u" ORDER BY PRJ_ID, LOCID"_s, {}); });

    TPJO_Database& destination = *target.WDODatabase();
    // The target is set up once, ahead of the walk: unique ids first, then the object type and its
    // tables, which the imports need.
    destination.SetUniqueLocationID(true);
    destination.TABLES_UniquePrepareDatabase();
    destination.LOCTYPE_Register(u"KRUVSTV2"_s, physical.DatabaseOTD(), {}, {}, {});
    destination.TABLES_CheckObjectTypeLOCTables(u"KRUVSTV2"_s);
    TObjectDatabaseAccess sourceAccess(physical, &source);
    TObjectDatabaseAccess targetAccess(destination, &target);
    TTableTypeSet tables;
    for (const int type : {1, 2, 18, 19})
        tables.set(size_t(type));
    int32_t exported = 0;
    WalkObjects(objects, [&](TWClass_BorlexObject& object, const QString& projectID, int32_t objectID) {
        sourceAccess.OBJECT_LoadData(object, projectID, objectID, tables, {});
        // Only the first layer version goes over.
        for (int32_t version = 2; version <= 10; ++version)
            object.TTABS_DeleteVersion(vttps_Layer, version);
        // Flags are set after the surplus versions are deleted, so that they describe exactly what
        // is to be imported.
        object.TABLES_SetUpdateFlagsBeforeImport();
        targetAccess.OBJECT_Import(object, QString(), 0,
                                   ImportLOCOption(ilo_RemoveLink) | ImportLOCOption(ilo_KeepOriginalData), 0);
        // Raised only after the import, so a cancelled export returns the number of boreholes that
        // really went over.
        ++exported;
    });
    return exported;
}
