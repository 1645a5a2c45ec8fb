// The RUNTIME_ steps of the location object that loading, creating and saving need: set-up for a
// database project, the temporary table sets and the values remembered after a load.
#include "objects/TW_BorlexObject.h"

#include "objects/IBorlexObjectGroundDescriptions.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Prepares a location object for its project and carries out the steps around loading, editing,
// saving and drawing. Set-up has a fixed order: the project and location numbers and the object
// type definitions come first, then RUNTIME_Prepare builds the temporary structures and table
// sets, and the location's INVID is stored last. Both project entry points share one path, with a
// new location passing default values into it. Editing, saving and drawing then work on the
// general data fields, and the drawing step adds fields for the project to them.
void TWClass_BorlexObject::RUNTIME_InitialisationLoadFromProject(
    const QString& databaseName, const QString& projectID, int32_t objectID,
    const TWClass_ObjectTypeDefinitions& sourceDefinitions, const QString& objectType,
    const QString& createDate, uint32_t locRegOptions,
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> shared)
{
    Params()->SetProjectID(projectID);
    Params()->SetLocationID(static_cast<uint32_t>(objectID));
    DatabaseName = databaseName;
    CreateDate = createDate;
    LocRegOptions = locRegOptions;
    // Bit 3 of the registry options: the values are shown in imperial units.
    ShowImperialUnit = (locRegOptions & 8u) != 0;
    // If the shared definitions are not taken over, the object gets its own copy of the one object
    // type it needs.
    if (!ShareObjectTypeDefinitions(std::move(shared)))
        ObjectTypeDefinitions()->AddObjectType(sourceDefinitions, objectType, false, true);
    RUNTIME_Prepare();
    Params()->SetINVID(INVID_GetLocationINVID());
}

// The variant without a database: the database name, creation date, registry options and unit
// display keep the values they had.
void TWClass_BorlexObject::RUNTIME_Initialisation(const QString& projectID, int32_t objectID,
                                                  const TWClass_ObjectTypeDefinitions& sourceDefinitions,
                                                  const QString& objectType)
{
    Params()->SetProjectID(projectID);
    Params()->SetLocationID(static_cast<uint32_t>(objectID));
    ObjectTypeDefinitions()->AddObjectType(sourceDefinitions, objectType, false, true);
    RUNTIME_Prepare();
    Params()->SetINVID(INVID_GetLocationINVID());
}

// The version structures are prepared before the table sets are created; keep this order.
void TWClass_BorlexObject::RUNTIME_Prepare()
{
    TTABS_PrepareTempASBVersionsStructures();
    RUNTIME_PrepareTempTables();
}

void TWClass_BorlexObject::RUNTIME_InitialisationNewInProject(
    const QString& databaseName, const QString& projectID, int32_t objectID,
    const TWClass_ObjectTypeDefinitions& sourceDefinitions, const QString& objectType,
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> shared)
{
    // A new location takes today's date as its creation date, written as eight digits, and
    // registry options 0, so its values are not shown in imperial units.
    RUNTIME_InitialisationLoadFromProject(databaseName, projectID, objectID, sourceDefinitions, objectType,
                                          QDate::currentDate().toString(u"yyyyMMdd"_s), 0, std::move(shared));
}

// Full rebuild: the four sets are all released before the first new one is created, so pointers to
// tables of the old sets are invalid afterwards.
void TWClass_BorlexObject::RUNTIME_PrepareTempTables()
{
    CategorieTables.reset();
    SoundingTables.reset();
    LayerVersionTables.reset();
    PumpingTables.reset();
    TTABS_CreateTempTableSet(6, 6, CategorieTables, 2);
    TTABS_CreateTempTableSet(10, 11, SoundingTables, 2);
    TTABS_CreateTempTableSet(18, 19, LayerVersionTables, 2);
    TTABS_CreateTempTableSet(22, 23, PumpingTables, 2);
}

// Rebuilds just the sets whose main or detail type has changed and leaves the tables of the others
// in place. If only type 11 is marked, the sounding set is renewed and the other existing sets
// stay.
void TWClass_BorlexObject::RUNTIME_PrepareTempTables(const std::bitset<256>& changedTypes)
{
    const auto prepare = [&](uint16_t mainType, uint16_t detailType, std::unique_ptr<TWClass_Tables>& set) {
        // A set that does not exist yet is created even when neither of its types is marked.
        if (set && !changedTypes.test(mainType) && !changedTypes.test(detailType))
            return;
        set.reset();
        TTABS_CreateTempTableSet(mainType, detailType, set, 2);
    };
    prepare(6, 6, CategorieTables);
    prepare(10, 11, SoundingTables);
    prepare(18, 19, LayerVersionTables);
    prepare(22, 23, PumpingTables);
}

// Takes a copy of the current values, so it has to run after the general data has been loaded and
// before anything edits it.
void TWClass_BorlexObject::RUNTIME_SpecialInitsAfterLoad()
{
    REM_LoadTK25 = GENDATA_GetFieldContent(u"TK25"_s);
    REM_LoadARFACH = GENDATA_GetFieldContent(u"ARFACH"_s);
    REM_LoadARNUM = GENDATA_GetFieldContent(u"ARNUM"_s);
    REM_CurrentXCoord = GENDATA_GetX();
    REM_CurrentYCoord = GENDATA_GetY();
    REM_CurrentZCoordB = GENDATA_GetElevation();
    REM_DELMO_CalcGemError = false;
}

namespace TWBorlexObjectRuntimeDetail {

bool IsCode(const QString& objectType, const char16_t* code)
{
    return Ext_SameTextAZ(objectType, QString::fromUtf16(code));
}

bool IsHemisphereType(const QString& type)
{
    return IsCode(type, u"W1BORLOG") || IsCode(type, u"W1GRGRM") || IsCode(type, u"W1GRACTN") ||
           IsCode(type, u"W1GRANLY") || IsCode(type, u"W1GRPANL");
}

} // namespace TWBorlexObjectRuntimeDetail

// For the object types with hemisphere fields, turns a negative coordinate into a positive one
// plus a direction letter. A latitude of -33.5 becomes 33.5 with "s" in LATIT_NS.
void TWClass_BorlexObject::RUNTIME_SpecialInitsBeforeEdit()
{
    using namespace TWBorlexObjectRuntimeDetail;
    if (!IsHemisphereType(ObjectDescriptor()))
        return;
    const std::pair<const char16_t*, const char16_t*> pairs[] = {{u"LATITUDE", u"LATIT_NS"},
                                                                 {u"LONGITUDE", u"LONG_EW"},
                                                                 {u"LATWGS84", u"LATWGS84D"},
                                                                 {u"LONGWGS84", u"LONGWGS84D"}};
    // Runs parallel to the pairs above: entry i is the letter for a negative value of pair i, so
    // both lists must keep the same order and length.
    const char16_t* letters[] = {u"s", u"w", u"s", u"w"};
    for (int i = 0; i < 4; ++i) {
        const QString valueField = QString::fromUtf16(pairs[i].first);
        const double value = GENDATA_GetFieldContentReal(valueField);
        // Values that are not negative keep their letter as it is. This also makes a second run
        // harmless, because a converted value is positive and is not touched again.
        if (value >= 0.0)
            continue;
        GENDATA_SetFieldContent(valueField, Ext_FloatToStrDot(-value), true);
        GENDATA_SetFieldContent(QString::fromUtf16(pairs[i].second), QString::fromUtf16(letters[i]), true);
    }
}

// Shows at most one message, for the first check that fails, and returns true exactly when one was
// shown.
bool TWClass_BorlexObject::RUNTIME_SpecialWarningAfterEditAfterSave()
{
    using namespace TWBorlexObjectRuntimeDetail;
    const TWClass_Database* database = ParentDatabase();
    const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    // The editing options are read from the physical database, so without it no check is made at
    // all.
    if (!physical)
        return false;
    const QString type = ObjectDescriptor();
    // Each option counts only for its own object type, so at most one of the two is true and it
    // later picks the number field to check.
    const bool kwep = IsCode(type, u"ABDBKWEP") && physical->LocEditKWEP();
    const bool dnms = IsCode(type, u"ADANOMS") && physical->LocEditDNMS();
    if (kwep || dnms) {
        const QString warning = LocalizedString(5950) + u' ';
        if (!GENDATA_CHECK_TK25PRJID(ProjectID())) {
            MessageBoxTextAt(warning + LocalizedString(9117), LocalizedString(1635), mtWarning, -1, -1);
            return true;
        }
        if (!GENDATA_CHECK_KWEPARNUM(kwep ? u"KWEPSTM"_s : u"DNMSSTM"_s, true)) {
            MessageBoxTextAt(warning + LocalizedString(9118), LocalizedString(1635), mtWarning, -1, -1);
            return true;
        }
    }
    if (IsCode(type, u"KLENHA")) {
        // The deeper of the two layer tables counts, so one of them may be empty.
        const double layers =
            std::max(TABLES_GetMaxTableDepth(u"KLESCHGE"_s), TABLES_GetMaxTableDepth(u"KLESCHS3"_s));
        // Without layer depths there is nothing to compare and no message appears. Layers down to
        // 10 with an end depth of 12 bring the message.
        if (layers > 0.0 && GENDATA_GetEndDepth() > layers) {
            MessageBoxTextAt(LocalizedString(1846), LocalizedString(1635), mtInformation, -1, -1);
            return true;
        }
    }
    return false;
}

// Adds a run-time field to the general data structure and, if the table is already there, to the
// field list the table works with. Calling it again with the same name adds nothing.
void TWClass_BorlexObject::RUNTIME_AddGenDataField(const QString& fieldName, QChar typeLetter, int32_t length,
                                                   int32_t decimals, const QString& longName)
{
    TWClass_TableStructure* structure = TABLES_FindGenDataStructure();
    if (!structure)
        return;
    const auto add = [&](TWClass_FieldDefs& fields) {
        if (fields.FindFieldIndex(fieldName) >= 0)
            return;
        // The length is kept in one byte.
        TWClass_FieldDef* field = fields.AddTextFieldDef(fieldName, length & 0xFF, longName);
        // The definition is created as a text field first; the wanted type letter and decimals are
        // then set over it.
        field->SetField_Type(QString(typeLetter));
        field->SetField_Dec(static_cast<uint8_t>(decimals));
        fields.SetFieldCnt();
    };
    add(*structure->FieldDefs());
    // Should the table use the same field list as the structure, the name check stops a second
    // entry.
    if (TWClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc()))
        add(*table->TableStructure()->FieldDefs());
}

// Makes the project's data available as general data fields with the prefix %Project_. It does
// nothing unless the database, the project and the general data structure are all found.
void TWClass_BorlexObject::RUNTIME_AddProjectInfoForGraphic()
{
    TWClass_Database* database = ParentDatabase();
    const TWClass_BorlexApplication* application = BorlexApplication();
    const TWClass_DatabaseProject* project =
        application ? application->Databases()->FindProject(DatabaseName, ProjectID()) : nullptr;
    if (!database || !project || !TABLES_ReadGenDataStructure())
        return;
    const TWClass_ProjectParams& params = *project->ProjectParams();
    const QString prefix = u"%Project_"_s;
    // The field has to be defined before its content is set, so both steps are kept together here.
    const auto addField = [&](const QString& key, const QString& caption, const QString& value) {
        const QString name = prefix + key;
        RUNTIME_AddGenDataField(name, u'C', 254, 0, LocalizedString(2084) + u": "_s + caption);
        GENDATA_SetFieldContent(name, value, true);
    };
    addField(u"PRJ_ID"_s, LocalizedString(2050), params.PrjID());
    addField(u"PRJ_NAME"_s, LocalizedString(2051), params.PrjName());
    addField(u"PRJ_ALIAS"_s, LocalizedString(2052), params.PrjAlias());
    addField(u"PRJ_USER"_s, LocalizedString(2048), params.PrjAuthor());
    // A creation date of 0.0 means that none is set and gives an empty text instead of a formatted
    // zero date.
    addField(u"PRJ_DATE"_s, LocalizedString(2053),
             params.PrjCreateDate() == 0.0 ? QString() : Ext_DateToStrDMY(params.PrjCreateDate()));
    TPJO_Database& physical = *database->WDODatabase();
    try {
        // A failure here is ignored: the five basic fields are already filled, and the additional
        // ones are still tried below.
        physical.PRJMAN_Prepare();
    } catch (const std::exception&) {
    }
    try {
        const TWClass_TableStructure* manager =
            physical.DatabaseStructures()
                ? physical.DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s)
                : nullptr;
        const TWClass_StringList& enhanced = *params.EnhancedProjectParams();
        if (manager && manager->FieldDefs()->HasExtendPrMgr_ZeruvE()) {
            const std::pair<const char16_t*, uint16_t> extended[] = {
                {u"PRJ_REPORT", 3362}, {u"PRJ_TITLE", 7742}, {u"PRJ_CLIENT", 7743}, {u"PRJ_GEOPOS", 7744}};
            // Values and names are matched by position alone, so the order of the names must
            // follow that of the enhanced parameters. A shorter list leaves the remaining fields
            // present but empty.
            for (qsizetype i = 0; i < 4; ++i)
                addField(QString::fromUtf16(extended[i].first), LocalizedString(extended[i].second),
                         i < enhanced.Count() ? enhanced.GetString(i) : QString());
        } else if (manager) {
            const TWClass_FieldDefs& fields = *manager->FieldDefs();
            const qsizetype path = fields.FindFieldIndex(u"PRJ_PATH"_s);
            // The fields behind PRJ_PATH take the enhanced parameters in order: with PRJ_PATH at 6
            // and 9 fields, fields 7 and 8 get values 0 and 1. Without PRJ_PATH the loop starts at
            // the end and adds nothing.
            for (qsizetype f = path < 0 ? fields.Count() : path + 1, n = 0; f < fields.Count(); ++f, ++n)
                addField(fields.GetFieldName(f), fields.GetFieldName(f),
                         n < enhanced.Count() ? enhanced.GetString(n) : QString());
        }
    } catch (const std::exception&) {
        // The fields added so far stay.
    }
}

void TWClass_BorlexObject::RUNTIME_PrepareForGraphic(const QString& unitSystem)
{
    // The ground descriptions kept as class data prepare their fields and sample tables; other
    // class data (an analysis run) adds its own run-time fields and tables.
    const IBorlexObjectGroundDescriptions& descriptions = IBorlexObjectGroundDescriptions::Current();
    TWClass_Tables* tables = DataTables();
    std::vector<TW_Borlex*> classData;
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        TWClass_Table* table = tables->Table(i);
        if (table && !table->EmptyTableClassData()) {
            descriptions.PrepareForGraphic(*this, *table, unitSystem);
            // Only the pointer is kept, so the class data must stay alive until the second loop
            // has used it.
            classData.push_back(table->TableClassData());
        }
    }
    // The class data may add tables of its own: the walk above is done first.
    for (TW_Borlex* data : classData)
        data->WObjectClassData_PrepareForGraphic(unitSystem);
    // The project fields come last, after the class data has added its own fields and tables.
    RUNTIME_AddProjectInfoForGraphic();
}

bool TWClass_BorlexObject::RUNTIME_CanDeleteFromDatabase() const
{
    TWClass_Database* database = ParentDatabase();
    // Without a parent database the answer is no; otherwise the database decides for the project
    // as a whole, not for this one location.
    return database && database->PROJECT_CanDeleteObjects(ProjectID());
}
