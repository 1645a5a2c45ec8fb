// The defaults of new objects, kept in the database as the hidden object 9999 of each object type
// in the "DEF_" tables, and the lock marks of measuring points with measurements or documents.
#include "objects/TObjectDatabaseAccess.h"

#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace TObjectDatabaseAccessDefaultsDetail {

// Load and store both address the rows by this number; with another value, defaults already stored
// would no longer be found.
constexpr int32_t DefaultsObjectID = 9999;

// The object's project id for the time of a store, back afterwards, also on errors.
struct TProjectIDScope
{
    // Former is read in the initialiser list, before the body overwrites the project ID.
    TProjectIDScope(TWClass_BorlexObject& object, const QString& projectID)
        : Object(object), Former(object.ProjectID())
    {
        Object.INVID_ChangeINVID(projectID, -1);
    }
    ~TProjectIDScope() { Object.INVID_ChangeINVID(Former, -1); }
    // A copy would put the former ID back a second time, possibly in the middle of a store.
    TProjectIDScope(const TProjectIDScope&) = delete;
    TProjectIDScope& operator=(const TProjectIDScope&) = delete;

    // Only a reference, so the object has to outlive the scope.
    TWClass_BorlexObject& Object;
    // Held by value, because the object's own project ID changes while the scope lives.
    QString Former;
};

} // namespace TObjectDatabaseAccessDefaultsDetail

using namespace TObjectDatabaseAccessDefaultsDetail;

// Gives the key under which defaults are filed. Without unique location IDs this is the project
// itself, so each project has its own set. With them it is the Windows user name in upper case, so
// one user shares a set across projects: "miller" gives "MILLER" whatever projectID is passed.
QString TObjectDatabaseAccess::LOCDEF_DefaultsProjectID(const QString& projectID) const
{
    if (!FDatabase.UniqueLocationID())
        return projectID;
    const QString user = GetWindowsUserName().toUpper();
    // Without a user name a fixed key still gives the rows a place.
    return user.isEmpty() ? u"000000"_s : user;
}

// Fills the object from the "DEF_" tables. It is initialised before anything can fail or return,
// so callers get an object of the right type even where no defaults are stored.
void TObjectDatabaseAccess::LOCDEF_LoadDefaults(const QString& projectID, const QString& objectType,
                                                TWClass_BorlexObject& object)
{
    const QString defaultsProject = LOCDEF_DefaultsProjectID(projectID);
    object.RUNTIME_InitialisationLoadFromProject(RegisteredName(), defaultsProject, DefaultsObjectID,
                                                 *FDatabase.DatabaseOTD(), objectType, QString(), 0);
    if (!FDatabase.DatabaseOTD()->ObjectTypeHasCheckedDefaultTable(objectType))
        return;
    try {
        // Reads tables of type 1 only, the same set that LOCDEF_StoreDefaults writes.
        OBJECT_LoadFromDatabase(object, MakeTableTypeSet({1}), {}, u"DEF_"_s);
        object.TABLES_RemoveEmptyTables();
        // Values just read are no changes, so the update flags start clear.
        object.TABLES_ResetUpdateFlags();
        object.RUNTIME_PrepareTempTables();
    } catch (const std::exception&) {
        // An empty defaults object: the system library's defaults apply.
    }
}

// Writes the object as the defaults of its type. The object passed in takes on the defaults'
// object ID and keeps it after the call; only the project ID is put back, by the scope.
void TObjectDatabaseAccess::LOCDEF_StoreDefaults(const QString& projectID, TWClass_BorlexObject& object)
{
    // Leaves before the object is touched, so without a checked default table its ID stays as it
    // was.
    if (!FDatabase.DatabaseOTD()->ObjectTypeHasCheckedDefaultTable(object.ObjectDescriptor()))
        return;
    object.INVID_ChangeINVID(object.ProjectID(), DefaultsObjectID);
    object.LocRegUpdate = false;
    object.TABLES_CalculateUpdated();
    // From here object.ProjectID() returns the defaults key. The delete condition below is built
    // from it, so the scope has to come first.
    TProjectIDScope scope(object, LOCDEF_DefaultsProjectID(projectID));
    // The defaults object has no registry row: its rows are replaced whole.
    const QString condition = ObjectCondition(object.ProjectID(), DefaultsObjectID);
    // Deleting and writing share one transaction, so that a failed write does not leave the type
    // without its former defaults.
    FDatabase.WDO_RunInTransaction([&] {
        for (const TWClass_TableStructure* structure : object.ReadObjectTypeDefinitions()->AllStructures()) {
            const TWClass_TableDescription* description = structure->Description();
            // Only tables of type 1 without class data are cleared.
            if (description->Tab_Type() != 1 || description->HasClassData())
                continue;
            const QString table = FDatabase.WDO_GetPrefixTabName(u"DEF_"_s + description->Tab_Desc());
            if (!FDatabase.TableInDBExists(table))
                continue;
            FDatabase.ExecuteSQL(u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(table) + u" WHERE "_s +
                                 condition);
            // The old rows are gone, so every field has to count as updated; flags for changed
            // values alone would not cover the unchanged ones.
            if (TWClass_Table* data = object.TABLES_FindTable(description->Tab_Desc()))
                data->STATE_SetFullUpdateFlags();
        }
        // WriteTables needs a place for its effects; nothing here reads them afterwards.
        TSaveEffects effects;
        WriteTables(object, MakeTableTypeSet({1}), u"DEF_"_s, {}, effects);
    });
    // Reached only when the transaction did not throw; after an error the flags stay set.
    object.TABLES_ResetUpdateFlags();
}

// Copies the values of the object's first record in each table into the field definitions, from
// which new objects take their defaults. With withStore the object is also written to the
// database.
void TObjectDatabaseAccess::LOCDEF_SetDefaults(const QString& projectID, TWClass_BorlexObject& object,
                                               bool withStore)
{
    TWClass_ObjectTypeDefinitions& definitions = *FDatabase.DatabaseOTD();
    for (TWClass_TableStructure* structure : definitions.TablesOf(object.ObjectDescriptor())) {
        const TWClass_TableDescription* description = structure->Description();
        if (description->Tab_Type() != 1 || !structure->StructurePhysicalChecked)
            continue;
        const TWClass_Table* table = object.TABLES_FindTable(description->Tab_Desc());
        // A table that is missing or has no records leaves the definitions of its fields as they
        // are.
        const TWClass_Record* record = table && table->RecordCount() > 0 ? table->GetRecord(0) : nullptr;
        if (!record)
            continue;
        const TWClass_FieldDefs& objectFields = *table->TableStructure()->FieldDefs();
        TWClass_FieldDefs& fields = *structure->FieldDefs();
        // The first two fields are passed over and never receive a default here.
        for (qsizetype i = 2; i < fields.Count(); ++i) {
            // Matched by name, since the object's structure may hold the fields at other positions
            // than the definitions do.
            const qsizetype source = objectFields.FindFieldIndex(fields.GetFieldName(i));
            // An empty stored value clears the field's default.
            const QString value = source >= 0 ? record->GetValue(source) : QString();
            // Only a real difference raises ContentChanges: "A" over "A" counts nothing, "B" over
            // "A" counts one.
            if (fields.FieldDef(i)->Field_Def() != value) {
                fields.FieldDef(i)->SetField_Def(value);
                ++definitions.ContentChanges;
            }
        }
    }
    if (withStore)
        LOCDEF_StoreDefaults(projectID, object);
}

// Brings the type's definitions in line with the defaults of the given project, at most once in a
// row for the same key. Errors are swallowed, and the key is remembered even then, so a failed
// load is not repeated on each call.
void TObjectDatabaseAccess::LOCDEF_GetDefaults(const QString& objectType, const QString& projectID)
{
    TWClass_ObjectTypeDefinitions& definitions = *FDatabase.DatabaseOTD();
    TWClass_ObjectType* type = definitions.FindObjectType(objectType);
    if (!type)
        return;
    const QString defaultsProject = LOCDEF_DefaultsProjectID(projectID);
    // Only the last key is kept: calls for projects A, A, B, A load three times when the key is
    // the project ID.
    if (type->LastLoadedDefaultsID == defaultsProject)
        return;
    // W1GRGRM has no load of its own: the fields of W1GROOPT are fed from the W1BORLOG defaults
    // instead.
    if (Ext_SameTextAZ(objectType, u"W1GRGRM"_s)) {
        TWClass_TableStructure* options = definitions.TableStructureByDescriptor(u"W1GROOPT"_s);
        // If either definition is absent, the key is not remembered and the next call looks again.
        if (options && definitions.FindObjectType(u"W1BORLOG"_s)) {
            try {
                FDatabase.TABLES_CheckObjectTypeLOCTables(u"W1BORLOG"_s);
                auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                LOCDEF_LoadDefaults(projectID, u"W1BORLOG"_s, *defaults);
                TWClass_FieldDefs& fields = *options->FieldDefs();
                for (qsizetype i = 0; i < fields.Count(); ++i) {
                    TWClass_FieldDef* field = fields.FieldDef(i);
                    // Fields without MesParamLastValueDefault are compared with their own default,
                    // so they never change.
                    const QString value = field->MesParamLastValueDefault()
                                              ? defaults->GENDATA_GetFieldContent(field->Field_Name())
                                              : field->Field_Def();
                    if (field->Field_Def() != value) {
                        field->SetField_Def(value);
                        ++definitions.ContentChanges;
                    }
                }
            } catch (const std::exception&) {
            }
            type->LastLoadedDefaultsID = defaultsProject;
        }
        return;
    }
    bool applied = false;
    if (definitions.ObjectTypeHasCheckedDefaultTable(objectType)) {
        try {
            auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            LOCDEF_LoadDefaults(projectID, objectType, *defaults);
            // No store here, as the values have just come from the database.
            LOCDEF_SetDefaults(projectID, *defaults, false);
            applied = true;
        } catch (const std::exception&) {
        }
    }
    type->LastLoadedDefaultsID = defaultsProject;
    // With no checked default table, or after an error that reached this method, the general data
    // defaults come from the system definitions, if there are any.
    if (!applied) {
        if (const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions())
            system->ResetGeneralDataDefaults(definitions);
    }
}

// Loads the present defaults first and overwrites only the fields named here, so other stored
// values survive the store at the end. An error ends the method quietly and the caller is not
// told.
void TObjectDatabaseAccess::LOCDEF_PrepareFirstW1BORLOGDefaults(const TWClass_ProjectParams& params)
{
    try {
        auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        LOCDEF_LoadDefaults(params.PrjID(), u"W1BORLOG"_s, *defaults);
        defaults->GENDATA_SetFieldContent(u"PROJNAME"_s, params.PrjName(), true);
        defaults->GENDATA_SetFieldContent(u"AUTHOR"_s, params.PrjAuthor(), true);
        const TWClass_StringList& enhanced = *params.EnhancedProjectParams();
        // The order is the contract with EnhancedProjectParams: entry 0 goes to REPORTNO, entry 3
        // to GEOGRZONE.
        const char16_t* fields[] = {u"REPORTNO", u"PROJTITLE", u"CLIENT", u"GEOGRZONE"};
        // A shorter list is allowed: with two entries, CLIENT and GEOGRZONE keep their loaded
        // values.
        for (qsizetype i = 0; i < 4 && i < enhanced.Count(); ++i)
            defaults->GENDATA_SetFieldContent(QString::fromUtf16(fields[i]), enhanced.GetString(i), true);
        LOCDEF_SetDefaults(params.PrjID(), *defaults, true);
    } catch (const std::exception&) {
    }
}

// Same course as for W1BORLOG, but for HMBORSND and with the project alias as PROJECTID.
void TObjectDatabaseAccess::LOCDEF_PrepareHOMP_JXQDefaults(const TWClass_ProjectParams& params)
{
    try {
        auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        LOCDEF_LoadDefaults(params.PrjID(), u"HMBORSND"_s, *defaults);
        defaults->GENDATA_SetFieldContent(u"PROJECTID"_s, params.PrjAlias(), true);
        const TWClass_StringList& enhanced = *params.EnhancedProjectParams();
        // The same list is read with other meanings here: entry 2 is PROJCITY, while for W1BORLOG
        // it is CLIENT. Names and entries must be moved together.
        const char16_t* fields[] = {u"Project",    u"SUBTITLE",   u"PROJCITY",   u"ADDRESS",
                                    u"REFERENCE",  u"CLIENT",     u"CONTACTPER", u"CONTACTTEL",
                                    u"CONTACTEMA", u"PROJECTLDR", u"PROJECTASS"};
        for (qsizetype i = 0; i < 11; ++i) {
            if (i < enhanced.Count())
                defaults->GENDATA_SetFieldContent(QString::fromUtf16(fields[i]), enhanced.GetString(i), true);
        }
        LOCDEF_SetDefaults(params.PrjID(), *defaults, true);
    } catch (const std::exception&) {
    }
}

// ---- Record locks -------------------------------------------------------------------------------

void TObjectDatabaseAccess::OBJECT_MarkLockedINV(TWClass_BorlexObject& object, TPJO_LockInvMode mode)
{
    // Both lists hold the IDs of this object's details in use. A list whose table does not exist
    // stays empty and so locks nothing.
    QStringList measured;
    QStringList documented;
    if (FDatabase.TableInDBExists(FDatabase.WDO_GetPrefixTabName(u"MES_MESREG"_s)))
        FDatabase.INFO_ObjectDetailsINVIDs(object.ProjectID(), object.ObjectID(), QString(), measured,
                                           u"MES_MESREG"_s);
    if (FDatabase.HasADCTabs)
        FDatabase.INFO_ObjectDetailsINVIDs(object.ProjectID(), object.ObjectID(), QString(), documented,
                                           u"ADC_ADCLINK"_s);
    // Measurements come before documents.
    const auto lockOf = [&](const QString& invid) {
        // A record without an ID cannot be matched to anything and stays unlocked.
        if (invid.isEmpty())
            return rlockt_None;
        if (measured.contains(invid))
            return rlockt_HasMeasurements;
        if (documented.contains(invid))
            return rlockt_HasDocuments;
        return rlockt_None;
    };
    const auto markTable = [&](TWClass_Table* table) {
        // The null test sits in the loop condition, so tables the object does not have can be
        // passed straight in.
        for (int32_t i = 0; table && i < table->RecordCount(); ++i) {
            TWClass_Record* record = table->GetRecord(i);
            // Every record is assigned anew, so a mark from an earlier run disappears when its
            // reason is gone.
            record->RecordLockType = lockOf(record->GetValue(2));
        }
    };
    TWClass_Table* pipes = object.TABLES_FindTableByType(6);
    markTable(pipes);
    // This further check runs only on load, as it may cost one query per pipe.
    if (pipes && mode == lim_OnLoad && Ext_SameTextAZ(object.ObjectDescriptor(), u"KRUVSTV2"_s) &&
        FDatabase.LocCreateKRUV()) {
        if (const TWClass_Table* filters = object.TABLES_FindTable(u"KRU2FILT"_s)) {
            // The agency's query file names what else locks a filter; its "?" places take the id.
            QString sql;
            for (int32_t i = 0; i < pipes->RecordCount(); ++i) {
                TWClass_Record* pipe = pipes->GetRecord(i);
                // A pipe already locked keeps its reason and needs no query.
                if (pipe->RecordLockType != rlockt_None)
                    continue;
                const TWClass_Record* filter = nullptr;
                // Takes the first filter whose field 2 equals that of the pipe; the loop ends once
                // one is found.
                for (int32_t f = 0; f < filters->RecordCount() && !filter; ++f) {
                    if (filters->GetRecord(f)->GetValue(2) == pipe->GetValue(2))
                        filter = filters->GetRecord(f);
                }
                const QString identifier = filter ? filter->GetValue(8) : QString();
                if (identifier.isEmpty())
                    continue;
                // The file is read when the first pipe with an identifier needs it and then
                // reused. If no pipe gets this far, the file need not exist.
                if (sql.isEmpty()) {
                    QFile file(ProgramDataFolder() + u"/KRU2MID.SQL"_s);
                    // An unreadable file ends the marking with an error, before the tables of type
                    // 9 are reached.
                    if (!file.open(QIODevice::ReadOnly))
                        throw EBorlexError::CreateResFmt(1044, {file.fileName()});
                    sql = QString::fromUtf8(file.readAll()).trimmed();
                }
                // One value per "?": a text with three places gets the same identifier three
                // times.
                QVariantList values;
                for (qsizetype at = sql.indexOf(u'?'); at >= 0; at = sql.indexOf(u'?', at + 1))
                    values.append(identifier);
                // Any row found locks the pipe; what the rows contain does not matter.
                if (!FDatabase.WDO_ReadBoundRows(sql, values).isEmpty())
                    pipe->RecordLockType = rlockt_HasMeasurements;
            }
        }
    }
    markTable(object.TABLES_FindTableByType(9));
    // Category tables are marked only at runtime, and only if the object has them.
    if (mode == lim_OnRuntime && object.CategorieTables) {
        for (qsizetype t = 0; t < object.CategorieTables->Count(); ++t)
            markTable(object.CategorieTables->Table(t));
    }
}
