/*
 * Brings boreholes from an opened exchange database into one project of the target database, one
 * borehole per call of Run. OpenExchange must have returned true first, since ReadRows uses
 * FExchange without a check; ReadBoreholes then lists the candidates and settles, through
 * ObjectID, whether Run creates or updates. Run fills the object in memory through ReadMasterData,
 * ReadLayers and ReadSamples, which each fetch their rows by LOCID through ReadRows, and
 * FTargetAccess stores the result. Columns find their object fields by upper-cased name, so column
 * order matters just for the two leading ones that are skipped.
 */
#include "agency/sep3/TQKImportStep.h"

#include "agency/exchange/AgencyExchangeFile.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

// The constructor prepares this type in the target and Run initialises new boreholes with it, so
// both must go on using the same constant.
const QString TQKImportStep::ObjectType = u"TRMALTL2"_s;
const QString TQKImportStep::SampleTable = u"TRMPROBE"_s;

namespace TQKImportStepDetail {

// The first two columns of each exchange table (its keys) are never read into the object.
constexpr qsizetype FirstDataColumn = 2;

// The object's table of the structure, emptied for the delivered rows; none without the structure.
TWClass_Table* EmptiedTable(TWClass_BorlexObject& object, const TWClass_TableStructure* structure)
{
    TWClass_Table* table = structure ? object.TABLES_TableNeeded(structure->Description()->Tab_Desc()) : nullptr;
    if (table) {
        table->TableData()->ClearRecords();
        // Set before a row is appended, so a table that was emptied and gets no rows carries the
        // flag too.
        table->TableData()->WasUpdateC = true;
    }
    return table;
}

} // namespace TQKImportStepDetail

TQKImportStep::TQKImportStep(TWClass_Database& target, const QString& projectID)
    : FTarget(target), FProjectID(projectID),
      FTargetAccess(std::make_unique<TObjectDatabaseAccess>(*target.WDODatabase(), &target))
{
    using namespace TQKImportStepDetail;
    // A type the database holds already is prepared from its own definition.
    const TWClass_ObjectTypeDefinitions* own = target.WDODatabase()->DatabaseOTD();
    // Falls back to the system definitions both when the database has no definitions at all and
    // when it has some but lacks this type.
    const TWClass_ObjectTypeDefinitions* source =
        own && own->FindObjectType(ObjectType) ? own : SystemObjectTypeDefinitions();
    FTargetAccess->OBJECT_PrepareObjectType(ObjectType, source, FProjectID,
                                            TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// The exchange file closes with its connection object, after the statements kept for it.
TQKImportStep::~TQKImportStep() = default;

bool TQKImportStep::OpenExchange(const QString& fileName, const QString& odbcConnection)
{
    using namespace TQKImportStepDetail;
    // The previous file is released before the new one is opened. If the opening throws or S3STAMM
    // is missing, FExchange stays null, the state in which ReadBoreholes returns an empty list.
    FExchange.reset();
    QStringList names;
    std::unique_ptr<TWDOBASDatabase> exchange =
        Agency_OpenExchangeFile(fileName, odbcConnection, u"BORLEX_IMPSEP3"_s, names);
    if (!names.contains(u"S3STAMM"_s, Qt::CaseInsensitive))
        return false;
    // Ownership passes to the member only after the table check; on the false path above, the
    // local pointer closes the file.
    FExchange = std::move(exchange);
    return true;
}

std::vector<TAgencyExchangeObject> TQKImportStep::ReadBoreholes()
{
    using namespace TQKImportStepDetail;
    std::vector<TAgencyExchangeObject> boreholes;
    if (!FExchange)
        return boreholes;
    auto master = TW_Borlex::CreateRoot<TWClass_Table>();
    FExchange->ReadTableContent(TWDO_SQLStatement(u"SELECT * FROM "_s + FExchange->WDO_QuoteName(u"S3STAMM"_s)),
                                *master, TReadTableContentOption::rtcoo_ExpandStructure);
    const TWClass_FieldDefs& masterColumns = *master->ReadTableStructure()->FieldDefs();
    // A column that is not found gives a negative index, and the loop below then leaves the name
    // or key empty instead of failing.
    const qsizetype nameColumn = masterColumns.FindFieldIndex(u"SHORTNAME"_s);
    const qsizetype locidColumn = masterColumns.FindFieldIndex(u"LOCID"_s);

    // The project's registry rows: the first object of a short name is the one updated.
    TPJO_Database& physical = *FTarget.WDODatabase();
    const QString registry = physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    const QList<QStringList> pairs = physical.WDO_ReadBoundRows(
        u"SELECT DISTINCT LOCID, SHORTNAME FROM "_s + registry + u" WHERE PRJ_ID = ?"_s, {FProjectID});
    // Maps short name to LOCID. The contains test keeps the first pair of a name, where a plain
    // insert would let the last one win. Names are compared exactly, including case.
    QHash<QString, int32_t> present;
    for (const QStringList& pair : pairs)
        if (pair.size() >= 2 && !present.contains(pair.at(1)))
            present.insert(pair.at(1), pair.at(0).toInt());

    for (int32_t r = 0; r < master->RecordCount(); ++r) {
        const TWClass_Record* row = master->GetRecord(r);
        TAgencyExchangeObject item;
        item.ProjectID = FProjectID;
        item.VisName = nameColumn >= 0 ? row->GetValue(nameColumn) : QString();
        item.Key = locidColumn >= 0 ? row->GetValue(locidColumn) : QString();
        // The default 0 marks a borehole the project does not hold; Run takes any ObjectID of 0 or
        // less as new. If the registry holds "B 7" with LOCID 42, a delivered "B 7" gets 42 and a
        // delivered "B 8" gets 0.
        item.ObjectID = present.value(item.VisName, 0);
        boreholes.push_back(item);
    }
    return boreholes;
}

// Reads the rows of one borehole from an exchange table. The table name is quoted into the
// statement, while the key travels as a parameter. For a key such as "12" the condition is LOCID =
// :P1 with 12 bound; for "abc" or an empty key it is 1 = 0 with nothing bound, so the callers run
// their loops over zero records and need no separate error path.
std::unique_ptr<TWClass_Table> TQKImportStep::ReadRows(const QString& table, const QString& locid)
{
    using namespace TQKImportStepDetail;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    // The key is bound as a number; one that is no number matches no row.
    double number = 0.0;
    const bool numeric = Ext_TryStrToFloat(locid, number);
    FExchange->ReadTableContent(TWDO_SQLStatement(u"SELECT * FROM "_s + FExchange->WDO_QuoteName(table) +
                                                      (numeric ? u" WHERE LOCID = :P1"_s : u" WHERE 1 = 0"_s),
                                                  numeric ? QList<TWDO_SQLValue>{TWDO_SQLValue::FromNumber(number)}
                                                          : QList<TWDO_SQLValue>{}),
                                *rows, TReadTableContentOption::rtcoo_ExpandStructure);
    return rows;
}

// Copies master columns into the object's fields by name. The last argument of
// GENDATA_SetFieldContent carries the mode: true replaces what is there, false leaves a filled
// field alone. Should several rows share the LOCID, they are applied in turn, so with true the
// last one wins and with false the first non-empty one does.
void TQKImportStep::ReadMasterData(TWClass_BorlexObject& object, const QString& locid, TMasterMode mode)
{
    using namespace TQKImportStepDetail;
    static const QStringList kept = {u"SHORTNAME"_s, u"LONGNAME"_s, u"BART"_s, u"STATUS"_s};
    const std::unique_ptr<TWClass_Table> rows = ReadRows(u"S3STAMM"_s, locid);
    const TWClass_FieldDefs* columns = rows->ReadTableStructure()->FieldDefs();
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const TWClass_Record* row = rows->GetRecord(r);
        for (qsizetype c = FirstDataColumn; c < columns->Count(); ++c) {
            // Upper case is needed because the comparisons below, and the lookup in the kept list,
            // are case-sensitive.
            const QString name = columns->GetFieldName(c).toUpper();
            // Coordinates are passed over in each mode, so a new borehole does not get them from
            // here either.
            if (name == u"XCOORD"_s || name == u"YCOORD"_s)
                continue;
            // Date columns come as the record layer writes time stamps: day.month.year
            // hours:minutes:seconds:milliseconds.
            const QString value = row->GetValue(c);
            switch (mode) {
            case TMasterMode::New:
                object.GENDATA_SetFieldContent(name, value, true);
                break;
            case TMasterMode::Overwrite:
                if (!kept.contains(name))
                    object.GENDATA_SetFieldContent(name, value, true);
                break;
            case TMasterMode::Complement:
                object.GENDATA_SetFieldContent(name, value, false);
                break;
            }
        }
    }
    // Runs after the loop and in each mode, so a delivered or already present STATUS takes
    // precedence. It also applies when no master row was found.
    if (object.GENDATA_GetFieldContent(u"STATUS"_s).isEmpty())
        object.GENDATA_SetFieldContent(u"STATUS"_s, u"UNB"_s, true);
}

// Rebuilds the object's layer table from S3SCHDAT. The table is emptied before the rows are read,
// so a borehole without delivered layers ends up with none. An object without this structure or
// table is left as it is, and the exchange file is not queried.
void TQKImportStep::ReadLayers(TWClass_BorlexObject& object, const QString& locid)
{
    using namespace TQKImportStepDetail;
    const TWClass_TableStructure* structure = object.TABLES_ReadStructure(uint16_t(2));
    TWClass_Table* layers = EmptiedTable(object, structure);
    if (!layers)
        return;
    // The structure cannot be null here: EmptiedTable returns no table without one, and that case
    // has already returned.
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    const int32_t depthTo = structure->GetDepthToFldNr();
    const std::unique_ptr<TWClass_Table> rows = ReadRows(u"S3SCHDAT"_s, locid);
    const TWClass_FieldDefs* columns = rows->ReadTableStructure()->FieldDefs();
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const TWClass_Record* row = rows->GetRecord(r);
        TWClass_Record* record = layers->AppendObjectRecord(false);
        for (qsizetype c = FirstDataColumn; c < columns->Count(); ++c) {
            const QString name = columns->GetFieldName(c).toUpper();
            QString value = row->GetValue(c);
            // The depth goes to the field the structure names as its lower depth, whatever that
            // field is called, with a dot as decimal separator. Without such a field the value is
            // dropped, not looked up by name.
            if (name == u"DEPTHTO"_s) {
                if (depthTo >= 0)
                    record->SetValue(depthTo, Ext_DecimalSeparatorToDot(value));
                continue;
            }
            const qsizetype field = fields->FindFieldIndex(name);
            // A delivered column the object's table does not know is ignored, so additional
            // columns in the exchange file do no harm.
            if (field < 0)
                continue;
            if (name == u"PETRO"_s)
                value = NormalisePetro(value);
            record->SetValue(field, value);
        }
    }
}

// Works like ReadLayers, but for SampleTable and without a special depth field. The investigation
// id is rebuilt for the target project, and the decimal comma is handled by field type instead of
// by column name.
void TQKImportStep::ReadSamples(TWClass_BorlexObject& object, const QString& locid)
{
    using namespace TQKImportStepDetail;
    const TWClass_TableStructure* structure = object.TABLES_ReadStructure(SampleTable);
    TWClass_Table* samples = EmptiedTable(object, structure);
    if (!samples)
        return;
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    const std::unique_ptr<TWClass_Table> rows = ReadRows(u"S3PROBEN"_s, locid);
    const TWClass_FieldDefs* columns = rows->ReadTableStructure()->FieldDefs();
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const TWClass_Record* row = rows->GetRecord(r);
        TWClass_Record* record = samples->AppendObjectRecord(false);
        for (qsizetype c = FirstDataColumn; c < columns->Count(); ++c) {
            const QString name = columns->GetFieldName(c).toUpper();
            const qsizetype field = fields->FindFieldIndex(name);
            if (field < 0)
                continue;
            QString value = row->GetValue(c);
            // INVID is tested before the type, so its rebuilt text never goes through the comma
            // replacement. For other columns, "1,5" becomes "1.5" in a field of type N and stays
            // "1,5" in a text field.
            if (name == u"INVID"_s)
                value = SampleINVID(FProjectID, value);
            else if (fields->FieldDef(field)->Field_TypeC() == u'N')
                value.replace(u',', u'.');
            record->SetValue(field, value);
        }
    }
}

// Creates or updates one borehole. The update path neither initialises nor loads the object, so
// the caller must hand over one that already holds its stored data: Complement and the layer count
// both depend on it. Samples are read for new boreholes only.
void TQKImportStep::Run(TWClass_BorlexObject& object, const TAgencyExchangeObject& item,
                        TPTO_Protokoll& /*protocol*/)
{
    using namespace TQKImportStepDetail;
    TPJO_Database& physical = *FTarget.WDODatabase();
    if (item.ObjectID <= 0) {
        object.RUNTIME_InitialisationNewInProject(FTarget.DatabaseName(), FProjectID, 0, *physical.DatabaseOTD(),
                                                  ObjectType);
        ReadMasterData(object, item.Key, TMasterMode::New);
        ReadLayers(object, item.Key);
        ReadSamples(object, item.Key);
        // Must follow both reads, because a borehole without delivered layers or samples leaves
        // those tables empty.
        object.TABLES_RemoveEmptyTables();
        object.TABLES_CalculateUpdated();
        FTargetAccess->OBJECT_Import(object, FProjectID, 0, 0, 0);
        return;
    }
    ReadMasterData(object, item.Key, Overwrite ? TMasterMode::Overwrite : TMasterMode::Complement);
    const TWClass_TableStructure* layerStructure = object.TABLES_ReadStructure(uint16_t(2));
    // Layers are replaced only where the object has some already; a present borehole without
    // layers does not gain them here, even with ReplaceLayers set.
    if (ReplaceLayers && layerStructure && object.TABLES_GetRecordCount(layerStructure->Description()->Tab_Desc()) > 0)
        ReadLayers(object, item.Key);
    FTargetAccess->OBJECT_SaveData(object,
                                   TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
}

// Turns bracketed notation into a comma list. "fS(ms)(h2)" becomes "fS,ms,,h2," after the
// brackets, "fS,ms,h2," after the double commas and "fS,ms,h2" once the trailing comma is cut.
QString TQKImportStep::NormalisePetro(const QString& petro)
{
    using namespace TQKImportStepDetail;
    QString text = petro;
    text.replace(u'(', u',').replace(u')', u',');
    // The codes 147 and 148 of the delivering code page are the typographic quotation marks.
    for (const QChar quote : {QChar(0x201C), QChar(0x201D), QChar(0x93), QChar(0x94)})
        text.replace(quote, u'"');
    // Each replacement is one pass from the left over the result of the one before.
    text.replace(u",,"_s, u","_s);
    // Runs after the brackets have become commas: "a(-)b" is "a,-,b" at this point and leaves as
    // "a-b".
    text.replace(u",-,"_s, u"-"_s);
    if (text.endsWith(u','))
        text.chop(1);
    if (text.startsWith(u','))
        text.remove(0, 1);
    return text;
}

// Builds the id from the project, four zeros and six delivered characters. With project "PRJ001",
// "ABCDEF0001XY0007" gives "PRJ0010000XY0007". A delivered id of ten characters or fewer adds
// nothing after the zeros.
QString TQKImportStep::SampleINVID(const QString& projectID, const QString& delivered)
{
    using namespace TQKImportStepDetail;
    // Characters 11 to 16: the investigation kind and number.
    return projectID + u"0000"_s + delivered.mid(10, 6);
}
