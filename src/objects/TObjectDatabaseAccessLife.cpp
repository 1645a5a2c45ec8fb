// The life cycle of location objects in a registered database: the registry cache, object types
// with their linked types, new objects, imports, copies into another database, deletion and the
// replacement of master-data fields.
#include "objects/TObjectDatabaseAccess.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace TObjectDatabaseAccessLifeDetail {
// The highest object number of a project: 9999 is the project's defaults object, and the INVID
// holds four digits of it.
constexpr int32_t LastObjectID = 9998;
// "The object number %d cannot be given to a new object of the project %s: ..."
constexpr uint16_t TextObjectIDOutOfRange = 10995;
} // namespace TObjectDatabaseAccessLifeDetail

namespace TObjectDatabaseAccessLifeDetail {

// The project id and object number of an INVID: 6 characters, then a non-zero number in
// characters 7 to 10.
bool SplitINVID(const QString& invid, QString& projectID, int32_t& objectID)
{
    // For "0000120034ABCDEF" the result is project "000012" and object 34. On false, objectID may
    // already be overwritten while projectID is untouched, so the callers use neither of them and
    // return an empty result instead.
    if (invid.size() < 10)
        return false;
    bool ok = false;
    objectID = invid.mid(6, 4).toInt(&ok);
    if (!ok || objectID == 0)
        return false;
    projectID = invid.left(6);
    return true;
}

bool SameCode(const QString& a, const char16_t* b)
{
    return Ext_SameTextAZ(a, QString::fromUtf16(b));
}

} // namespace TObjectDatabaseAccessLifeDetail

using namespace TObjectDatabaseAccessLifeDetail;

// Operations that need the registry cache, the open projects or the documents go through this
// accessor. Without a registered database they stop with an exception here instead of
// dereferencing a null pointer.
TWClass_Database& TObjectDatabaseAccess::Registered() const
{
    if (!FRegistered)
        throw EBorlexError::CreateStr(u"IERR: no registered database for the object operation"_s);
    return *FRegistered;
}

// Unlike Registered() this never throws for a missing registration: the name of the plain database
// access stands in, so an object can still be initialised for a database that is not registered.
QString TObjectDatabaseAccess::RegisteredName() const
{
    return FRegistered ? FRegistered->DatabaseName() : FDatabase.DatabaseName();
}

// ---- Registry cache -----------------------------------------------------------------------------

TObjectLOCRegistryItem* TObjectDatabaseAccess::OBJECT_LOCRegistryItemNeeded(const QString& projectID,
                                                                            int32_t objectID)
{
    // The lookup has three stages: the registry of the whole project is read once if the cache
    // does not know the project, then the item is searched, and only on a miss is the single row
    // read and added. An object registered after the project was cached is therefore still found.
    TWClass_Database& database = Registered();
    TWClass_ObjectRegistry& cache = *database.ObjectRegistry();
    if (!cache.HasProject(projectID))
        database.OBJECT_ReadProjectLOCREG(projectID);
    if (TObjectLOCRegistryItem* item = cache.FindObjectLOCRegistryItem(projectID, objectID))
        return item;
    TObjectLOCRegistry record;
    OBJECT_ReadLOCREG(projectID, objectID, record);
    return cache.AddObjectLOCRegistryItem(record);
}

TObjectLOCRegistryItem* TObjectDatabaseAccess::OBJECT_LOCRegistryItemNeeded(const QString& invid)
{
    QString projectID;
    int32_t objectID = 0;
    if (!SplitINVID(invid, projectID, objectID))
        return nullptr;
    // Null is returned only for an INVID that cannot be split; from here on the result is that of
    // the overload with project and number.
    return OBJECT_LOCRegistryItemNeeded(projectID, objectID);
}

QString TObjectDatabaseAccess::OBJECT_GetObjectTypeDesc(const QString& projectID, int32_t objectID)
{
    // With a registered database the type comes from the cache and the item is dereferenced
    // without a test, so the overload with project and number must deliver an item or throw.
    // Without registration every call reads the registry row again.
    if (FRegistered)
        return OBJECT_LOCRegistryItemNeeded(projectID, objectID)->ObjectType;
    TObjectLOCRegistry record;
    OBJECT_ReadLOCREG(projectID, objectID, record);
    return record.LOCTYPE;
}

QString TObjectDatabaseAccess::OBJECT_GetObjectTypeDesc(const QString& invid)
{
    QString projectID;
    int32_t objectID = 0;
    // An INVID that cannot be split yields an empty type, not an error, so callers have to allow
    // for an empty result.
    if (!SplitINVID(invid, projectID, objectID))
        return QString();
    return OBJECT_GetObjectTypeDesc(projectID, objectID);
}

// ---- Object types -------------------------------------------------------------------------------

void TObjectDatabaseAccess::OBJECT_PrepareObjectType(const QString& objectType,
                                                     const TWClass_ObjectTypeDefinitions* sourceDefinitions,
                                                     const QString& projectID,
                                                     TObjectTypeRegisterOptions options,
                                                     const TTableTypeSet& loadTabs,
                                                     const TTableTypeSet& skipTabs)
{
    // The result tells whether the type was newly registered. Only then are queries added to the
    // project below, so preparing a type that is already known does not add them a second time.
    const bool added =
        FDatabase.LOCTYPE_Register(objectType, sourceDefinitions, skipTabs, loadTabs, options) != 0;
    if (added && !projectID.isEmpty() && FRegistered) {
        // The open project shows the new type's queries.
        TWClass_DatabaseProject* project = FRegistered->DatabaseProjectsCache()->FindProject(projectID);
        // The lookup is made in the cache only. If the project is not held there, no queries are
        // added, and the registration itself is not affected.
        if (project) {
            FRegistered->PROJECT_AddObjectTypeQuery(project->ProjectQueries(), objectType);
            QStringList invTypes;
            FDatabase.DatabaseOTD()->GetObjectInvTypes({objectType}, invTypes);
            invTypes.sort();
            invTypes.removeDuplicates();
            for (const QString& invType : invTypes)
                FRegistered->PROJECT_AddInvTypeQuery(project->ProjectQueries(), invType);
        }
    }
    // This runs for known types too, not just for newly added ones, because the code that follows
    // a preparation reads and writes the LOC tables of the type and needs them in place.
    FDatabase.TABLES_CheckObjectTypeLOCTables(objectType);
    // A read-only database is only read: its measurement description stays as stored.
    const TWClass_ObjectTypeDefinitions* system =
        FDatabase.IsReadOnly() ? nullptr : SystemObjectTypeDefinitions();
    if (system) {
        QStringList invTypes;
        system->GetObjectInvTypes({objectType}, invTypes);
        invTypes.removeDuplicates();
        FDatabase.MEASUREMENTS_AddPossibleInvTypes(invTypes);
    }
}

// The type itself heads the list and the system definitions contribute the types linked to it,
// directly or through others. Each one is then prepared separately, so that an object and what it
// links to find their definitions and tables. Without system definitions only the type itself is
// prepared.
void TObjectDatabaseAccess::OBJECT_PrepareLinkedObjectTypes(
    const QString& objectType, const TWClass_ObjectTypeDefinitions* sourceDefinitions,
    const QString& projectID, TObjectTypeRegisterOptions options, const TTableTypeSet& loadTabs,
    const TTableTypeSet& skipTabs)
{
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypeDefinitions* source = sourceDefinitions ? sourceDefinitions : system;
    QStringList codes{objectType};
    if (system) {
        if (const TWClass_ObjectType* type = system->FindObjectType(objectType))
            type->GetLinkedObjectTypesRecursive(system->ObjectTypes(), codes);
    }
    for (const QString& code : codes) {
        // The choice is made for each code: the given source wins where it knows the type,
        // otherwise the system definitions are used. A source that knows the main type but lacks
        // one linked type thus still gets that linked type from the system.
        const TWClass_ObjectTypeDefinitions* from = source && source->FindObjectType(code) ? source : system;
        if (!from || !from->FindObjectType(code)) {
            // Registered in the database only, or unknown (which the registration reports).
            OBJECT_PrepareObjectType(code, source, projectID, options, loadTabs, skipTabs);
            continue;
        }
        // A document description has ADC tables instead of LOC tables, so it bypasses
        // OBJECT_PrepareObjectType and gets no project queries. It is also registered without the
        // caller's options and table selections.
        if (from->ObjectTypeIsDocumentDescription(code)) {
            FDatabase.LOCTYPE_Register(code, from, {}, {}, {});
            FDatabase.TABLES_CheckObjectTypeADCTables(code);
        } else {
            OBJECT_PrepareObjectType(code, from, projectID, options, loadTabs, skipTabs);
        }
    }
}

// ---- Object ids ---------------------------------------------------------------------------------

int64_t TObjectDatabaseAccess::OBJECT_GetFreeUniqueID(QString& projectID, int32_t& objectID)
{
    // The highest INVID of the registry is raised by one, and its first ten digits are read as one
    // number: six for the project, four for the object. From "0000120034..." comes 120035, that is
    // project "000012" and object 35. An empty registry gives 1, that is project "000000" and
    // object 1.
    const QString table = FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    QStringList values;
    try {
        FDatabase.ReadFieldValues(
            FDatabase.WDO_CreateSimpleSelect(table, false,
                                             u"MAX("_s + FDatabase.WDO_QuoteName(u"INVID"_s) + u") AS VMAX"_s,
                                             QString(), QString()),
            &values, true);
    } catch (const std::exception&) {
        values.clear();
    }
    int64_t number = 1;
    const QString highest = values.value(0).trimmed();
    if (!highest.isEmpty()) {
        bool ok = false;
        // Only the first ten characters are numeric by rule; the rest of the INVID is ignored. If
        // they do not form a number, no successor can be derived and the call fails, naming the
        // table and the field.
        const int64_t stored = highest.left(10).toLongLong(&ok);
        if (!ok)
            throw EBorlexError::CreateResFmt(1608, {table, u"INVID"_s});
        number = stored + 1;
    }
    // The object part of a number never is 0000 nor 9999 (the project's defaults object): such a
    // number is passed over for the next one with an object part of 0001 to 9998.
    if (number % 10000 == 9999)
        number += 2;
    else if (number % 10000 == 0)
        number += 1;
    // The zeros on the left are needed for the fixed split after six characters, and they also
    // keep the text order used by MAX equal to the numeric order. A stored 129998 becomes 129999,
    // is moved on to 130001 and is split into project "000013" and object 1.
    const QString text = QString::number(number).rightJustified(10, u'0');
    projectID = text.left(6);
    objectID = text.mid(6, 4).toInt();
    return number;
}

// Zero or a negative number asks for the project's first free number, while a positive one is the
// caller's choice and is returned unchanged if it is in range. Both paths end with a number from 1
// to 9998 or an exception.
int32_t TObjectDatabaseAccess::AllocateObjectID(TWClass_DatabaseProject& project, int32_t objectID)
{
    if (objectID > 0) {
        // A given number must fit the four digits of the INVID (16 characters in the registry) and
        // keep clear of the project's defaults object (9999): it is refused before anything is
        // written.
        if (objectID > TObjectDatabaseAccessLifeDetail::LastObjectID)
            throw EBorlexError::CreateResFmt(TObjectDatabaseAccessLifeDetail::TextObjectIDOutOfRange,
                                             {objectID, project.ProjectID()});
        return objectID;
    }
    const int32_t id = project.OBJECT_GetFirstFreeID();
    // Outside this range the project has no usable number left. The error comes before any row of
    // the object is written, so nothing has to be taken back.
    if (id < 1 || id > 9998)
        throw EBorlexError::CreateRes(2012);
    return id;
}

// ---- New objects --------------------------------------------------------------------------------

TWClass_DatabaseProject& TObjectDatabaseAccess::ProjectForNewObject(QString& projectID, int32_t& objectID)
{
    // Both parameters are also results. With an empty projectID the pair of project and object
    // number is chosen here and an objectID passed in is overwritten; with a given projectID both
    // stay as they are and AllocateObjectID settles the number afterwards.
    TWClass_Database& database = Registered();
    if (projectID.isEmpty()) {
        // The database is prepared before the number is sought, because the search reads the
        // registry table.
        FDatabase.TABLES_UniquePrepareDatabase();
        OBJECT_GetFreeUniqueID(projectID, objectID);
    }
    // The project's capacity and the user's right to add are tested before PROJECT_Needed fetches
    // the project, so a refused request ends before the type preparation and the inserts of the
    // callers.
    if (!database.PROJECT_CanAddObjects(projectID))
        throw EBorlexError::CreateRes(2011);
    FDatabase.USERRIGHTS_CheckWrite(dbw_AddObject);
    return *database.PROJECT_Needed(projectID);
}

void TObjectDatabaseAccess::RegisterNewObject(TWClass_DatabaseProject& project,
                                              const TWClass_BorlexObject& object, const QString& projectID,
                                              int32_t objectID, const QString& objectType)
{
    // This brings the memory side in line with the stored registry row: the last number of the
    // project and the cache item. Callers run it after their own inserts have succeeded, otherwise
    // the cache would list an object without rows.
    TWClass_Database& database = Registered();
    project.OBJECT_SetLastLocRegLocID(objectID);
    TObjectLOCRegistry registry;
    registry.PRJ_ID = projectID;
    registry.LOCID = objectID;
    registry.LOCTYPE = objectType;
    registry.INVID = object.INVID_GetLocationINVID();
    registry.OPT_PARAM = static_cast<int32_t>(object.LocRegOptions);
    registry.CREADATE = object.CreateDate;
    // The item may be there already, for example if something looked the object up in the
    // meantime; the test avoids a second entry for the same project and number.
    if (!database.ObjectRegistry()->FindObjectLOCRegistryItem(projectID, objectID))
        database.ObjectRegistry()->AddObjectLOCRegistryItem(registry);
}

// Sets the general-data fields of "FIELD=value" lines; lines without a field name are skipped.
void TObjectDatabaseAccess::SetGeneralDataLines(TWClass_BorlexObject& object, const QStringList& lines)
{
    for (const QString& line : lines) {
        // The split is at the first equals sign, so "CLIENT=A=B" sets CLIENT to "A=B". A line such
        // as "=B" has its sign at position 0 and is skipped, while "CLIENT=" is valid and sets an
        // empty content.
        const qsizetype at = line.indexOf(u'=');
        if (at <= 0)
            continue;
        object.GENDATA_SetFieldContent(line.left(at), line.mid(at + 1), true);
    }
}

int32_t TObjectDatabaseAccess::OBJECT_AddNew(const QString& objectType, QString& projectID,
                                             TUnitType unitType, bool withLink, const QString& inv,
                                             const QString& invType, bool doInitialInsert,
                                             const QStringList& initialGeneralData,
                                             std::unique_ptr<TWClass_BorlexObject>* created,
                                             const std::function<void(const TWClass_BorlexObject&)>& inUnit)
{
    // The work has two phases. Project, type tables, number, defaults and the object in memory are
    // prepared first; only then does one transaction write the rows. Cache, last created type and
    // the caller's pointer are updated after that transaction, so a failed insert does not reach
    // them.
    TWClass_Database& database = Registered();
    int32_t objectID = 0;
    try {
        TProgressActionScope progress(2318, 4, false);
        // projectID is passed on by reference, so a caller that gave an empty id finds the chosen
        // project in its own variable afterwards.
        TWClass_DatabaseProject* project = &ProjectForNewObject(projectID, objectID);
        ProgressAction_SetActionTxtInc(LocalizedString(1914));
        // The tables of the type and its linked types have to exist before the transaction starts,
        // since the inserts below address them and creating them inside could break the unit of
        // work.
        OBJECT_PrepareLinkedObjectTypes(objectType, SystemObjectTypeDefinitions(), projectID,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        ProgressAction_SetActionTxtInc(LocalizedString(2022));
        objectID = AllocateObjectID(*project, objectID);
        // Number 1 marks the start of a project's numbering. For two types the project's defaults
        // are prepared at this point, ahead of the LOCDEF_GetDefaults call that follows for every
        // new object.
        if (objectID == 1) {
            if (SameCode(objectType, u"W1BORLOG") && FDatabase.ZERUVEProjectManager())
                LOCDEF_PrepareFirstW1BORLOGDefaults(*project->ProjectParams());
            else if (SameCode(objectType, u"HMBORSND") && FDatabase.ProjectCreateProcHOMP_JXQ())
                LOCDEF_PrepareHOMP_JXQDefaults(*project->ProjectParams());
        }
        LOCDEF_GetDefaults(objectType, projectID);

        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // A new object reads the definitions of its type as a loaded one does: shared, until an
        // edit of them makes them its own.
        object->RUNTIME_InitialisationNewInProject(database.DatabaseName(), projectID, objectID,
                                                   *FDatabase.DatabaseOTD(), objectType,
                                                   SharedTypeDefinitions(objectType));
        const TWClass_TableStructure* structure = nullptr;
        const TWClass_FieldDef* longNameField = object->GENDATA_FindField(u"LONGNAME"_s, structure);
        // The long name starts with the default text of its field definition, or with a localized
        // text where that is missing or empty. It is set before the caller's lines are applied, so
        // a "LONGNAME=..." line in initialGeneralData replaces it.
        const QString longName = longNameField && !longNameField->Field_Def().isEmpty()
                                     ? longNameField->Field_Def()
                                     : LocalizedString(2318);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, longName, true);
        SetGeneralDataLines(*object, initialGeneralData);
        object->RUNTIME_SpecialInitsAfterCreate(false);
        if (withLink)
            object->TABLES_InsertLink(12, inv, invType);
        object->UNITS_SetPrimary(unitType);
        try {
            ExtReg_WriteInteger(u"Projects\\"_s, projectID, u"ObjectUnitsType"_s, 0);
        } catch (const std::exception&) {
            // A setting that cannot be written does not stop the new object.
        }
        // Nothing of this object is stored yet, so the status of all tables is set and the update
        // flags are worked out before the first save, which depends on them.
        object->TABLES_SetAllUpdStatus();
        object->TABLES_CalculateUpdated();

        // The registry row, the first save, the key rows and the caller's part are one unit: a
        // failure leaves no row.
        try {
            FDatabase.WDO_RunInTransaction([&] {
                ProgressAction_SetActionTxtInc(LocalizedString(2021));
                OBJECT_LOCREGCmd(tecmd_insert, *object);
                ProgressAction_SetActionTxtInc(LocalizedString(2016));
                if (doInitialInsert)
                    OBJECT_SaveData(*object, {});
                // The key rows follow the save because they are added only where the save left
                // none. They are needed even if doInitialInsert is false and no data is saved at
                // all.
                InsertVEZOKeyRows(*object);
                // The caller's part comes last and sees the object with its registry and key rows
                // written. An exception thrown by it undoes the whole object.
                if (inUnit)
                    inUnit(*object);
            });
        } catch (...) {
            // Where the driver could not roll back, what was written is deleted again.
            try {
                // A failure of this second attempt is swallowed on purpose: the rethrow below must
                // report the error that stopped the insert, not one from tidying up.
                DeleteObjectRows(projectID, objectID, objectType);
            } catch (const std::exception&) {
            }
            throw;
        }
        // Reached only after the transaction has succeeded, which keeps numbers and types of
        // failed objects out of the cache.
        RegisterNewObject(*project, *object, projectID, objectID, objectType);
        if (TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions())
            system->LastCreatedObjectType = objectType;
        // Ownership passes to the caller only on success. Without the pointer the object in memory
        // is released here and just its rows and its number remain.
        if (created)
            *created = std::move(object);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 2013);
    }
    return objectID;
}

int32_t TObjectDatabaseAccess::OBJECT_AddNew(const QString& objectType, QString& projectID,
                                             TUnitType unitType)
{
    // The short form makes no link, performs the first save and leaves the remaining arguments at
    // their defaults.
    return OBJECT_AddNew(objectType, projectID, unitType, false, QString(), QString(), true);
}

int32_t TObjectDatabaseAccess::OBJECT_AddNew(const QString& objectType, QString& projectID)
{
    return OBJECT_AddNew(objectType, projectID, tuc_metric);
}

int32_t TObjectDatabaseAccess::OBJECT_AddNewToProject(const QString& objectType, const QString& projectID)
{
    // The full overload writes the chosen project into its argument, hence the local copy. An id
    // chosen for an empty projectID is not handed back here, so callers who need it have to use an
    // overload that takes the project by reference.
    QString project = projectID;
    return OBJECT_AddNew(objectType, project);
}

void TObjectDatabaseAccess::InsertVEZOKeyRows(const TWClass_BorlexObject& object)
{
    // The structures come from the object's own definitions, which may differ from the shared ones
    // after an edit. The overload with a type name takes those of the database instead and does
    // nothing if the database has no definitions.
    InsertVEZOKeyRows(object.ReadObjectTypeDefinitions()->AllStructures(), object.ProjectID(),
                      object.ObjectID(), object.INVID_GetLocationINVID());
}

void TObjectDatabaseAccess::InsertVEZOKeyRows(const QString& objectType, const QString& projectID,
                                              int32_t objectID, const QString& invid)
{
    if (const TWClass_ObjectTypeDefinitions* definitions = FDatabase.DatabaseOTD())
        InsertVEZOKeyRows(definitions->TablesOf(objectType), projectID, objectID, invid);
}

void TObjectDatabaseAccess::InsertVEZOKeyRows(const std::vector<TWClass_TableStructure*>& structures,
                                              const QString& projectID, int32_t objectID,
                                              const QString& invid)
{
    for (const TWClass_TableStructure* structure : structures) {
        if (!structure->Description()->IsVEZOClassData())
            continue;
        const QString descriptor = u"LOC_"_s + structure->Description()->Tab_Desc();
        // The first save may have written the key row already, with the class data.
        if (FDatabase.GetDistinctRecordCount(descriptor, u"LOCID"_s, ObjectCondition(projectID, objectID)) >
            0)
            continue;
        const QString table = FDatabase.WDO_GetOwnerPrefixTabName(descriptor);
        // The row carries nothing but the key: project, number and INVID. The two texts pass
        // through QuotedValue, while the number is written as plain digits.
        FDatabase.ExecuteSQL(u"INSERT INTO "_s + table + u"(PRJ_ID,LOCID,INVID) VALUES ("_s +
                             FDatabase.QuotedValue(projectID) + u',' + QString::number(objectID) + u',' +
                             FDatabase.QuotedValue(invid) + u')');
    }
}

// ---- Import -------------------------------------------------------------------------------------

int32_t TObjectDatabaseAccess::OBJECT_Import(TWClass_BorlexObject& object, const QString& projectID,
                                             int32_t objectID, TPJO_ImportLOCOptions importOptions,
                                             uint32_t sourceLocRegOptions)
{
    // The object in memory is given a new identity and then written as a new one. Choosing the
    // project and the number happens outside the try block, so a refusal there reaches the caller
    // without the added line that names the object.
    TWClass_Database& database = Registered();
    QString project = projectID;
    TWClass_DatabaseProject& cached = ProjectForNewObject(project, objectID);
    objectID = AllocateObjectID(cached, objectID);
    const QString objectType = object.ObjectDescriptor();
    // Within a caller's unit of work (a copy) the caller takes back what failed.
    const bool ownUnit = !FDatabase.WDO_InTransaction();
    bool written = false;
    try {
        object.DatabaseName = database.DatabaseName();
        // The INVID has to change before anything is saved, because the registry row, the data and
        // the key rows are all written for the project and number the object holds at that moment.
        object.INVID_ChangeINVID(project, objectID);
        // Links either go away together with table type 12, the type OBJECT_AddNew inserts a link
        // with, or they are rewritten for the new project and number. The cast to 16 bits loses
        // nothing, as the number is at most 9998.
        if ((importOptions & ImportLOCOption(ilo_RemoveLink)) != 0)
            object.TABLES_DeleteSpezialTabs(12);
        else
            object.INVID_ChangeLinks(project, static_cast<int16_t>(objectID));
        // The copy counts as created today; the creation date of the source is not carried over.
        object.CreateDate = QDate::currentDate().toString(u"yyyyMMdd"_s);
        object.RUNTIME_SpecialInitsAfterCreate(true);
        object.TABLES_SpecialCalcBeforeSave(importOptions);
        object.UNITS_AssignLocRegOpt(sourceLocRegOptions);
        // Every row is new in the destination.
        object.TABLES_SetUpdateFlagsBeforeImport();
        // Set just before the first write. An error in the preparation above leaves this false and
        // the handler then skips the search for leftover rows. From here on even an error in
        // RegisterNewObject, after the inserts have succeeded, leads to that search.
        written = true;
        FDatabase.WDO_RunInTransaction([&] {
            OBJECT_LOCREGCmd(tecmd_insert, object);
            OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_History);
            InsertVEZOKeyRows(object);
        });
        RegisterNewObject(cached, object, project, objectID, objectType);
    } catch (const std::exception& e) {
        // The messages are collected at once, before the cleanup can raise errors of its own. In
        // the final list, errors of the deletion come first, then the original ones, then the line
        // with the object's long name.
        QStringList lines;
        GetErrorMessages(e, lines);
        lines.append(LocalizedStringFmt(2035, {object.GENDATA_GetLongName()}));
        if (written && ownUnit) {
            // The transaction took back what it wrote; rows a driver kept are deleted here.
            bool rowsRemain = true;
            try {
                rowsRemain = FDatabase.GetRecordCount(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                                      ObjectCondition(project, objectID), wod_nodistinct) > 0;
            } catch (const std::exception&) {
            }
            if (rowsRemain) {
                try {
                    // The measurements are left out, since the import makes no call that copies
                    // them; OBJECT_CopyObject does so in a later step and has its own cleanup.
                    OBJECT_DeleteObject(project, objectID, TPJ_DeleteObjectOption::doopt_WithoutMeasurements);
                } catch (const std::exception& deletion) {
                    QStringList deletionLines;
                    GetErrorMessages(deletion, deletionLines);
                    lines = deletionLines + lines;
                }
            }
        }
        throw EBorlexError::CreateList(lines);
    }
    return objectID;
}

void TObjectDatabaseAccess::OBJECT_AssignObjectTypeVersions(TWClass_BorlexObject& source,
                                                            TWClass_BorlexObject& destination,
                                                            const QString& destinationProjectID,
                                                            bool clearSourceTableData)
{
    // The destinations of a run share this database's version of the type, as loaded objects do.
    destination.RUNTIME_InitialisationLoadFromProject(
        RegisteredName(), destinationProjectID, 0, *FDatabase.DatabaseOTD(), source.ObjectDescriptor(),
        source.CreateDate, source.LocRegOptions, SharedTypeDefinitions(source.ObjectDescriptor()));
    // The destination has been initialised with its type version and number 0 before the data is
    // mapped, because the mapping needs the target structures. The real number is given later by
    // OBJECT_Import. OBJECT_CopyObject passes false for the flag, as the source object belongs to
    // its caller.
    destination.TABLES_AssignMapObjectType(source, clearSourceTableData);
    destination.RUNTIME_PrepareTempTables();
}

int32_t TObjectDatabaseAccess::OBJECT_CopyObject(TWClass_BorlexObject& source,
                                                 TObjectDatabaseAccess& destination,
                                                 const QString& destinationProjectID,
                                                 const std::function<void(int32_t newID)>& inUnit)
{
    // This method runs on the source's database access and drives the destination's.
    // destinationProjectID must name a project: the import would choose one for an empty id but
    // does not return it, and the documents and measurements below need the same id.
    const QString objectType = source.ObjectDescriptor();
    // Tables are made before the unit of work: MySQL and MariaDB commit before every DDL statement.
    destination.OBJECT_PrepareLinkedObjectTypes(objectType, FDatabase.DatabaseOTD(), destinationProjectID, {},
                                                {}, {});
    // The answer is kept for both steps, so documents are copied inside the unit exactly when they
    // were prepared before it. Without a registered source database none are copied.
    const bool copyDocuments =
        FRegistered && FDatabase.INFO_LocationHasADC(source.ProjectID(), source.ObjectID());
    if (copyDocuments)
        FRegistered->DOCUMENTS_PrepareCopyADCs(destination.Registered(), source.ProjectID(),
                                               source.ObjectID());
    FDatabase.MEASUREMENTS_PrepareCopyObject(destination.Database(), objectType, 0, nullptr,
                                             source.ObjectID(), source.ProjectID());
    auto copy = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    destination.OBJECT_AssignObjectTypeVersions(source, *copy, destinationProjectID, false);
    int32_t newID = 0;
    // newID is shared by reference with the lambda and the cleanup. It is set as soon as the
    // import returns, so a later failure in documents, measurements or the caller's part can still
    // be traced to the new object.
    destination.RunObjectCopyUnit(destinationProjectID, newID, [&] {
        // Number 0 lets the destination project choose a free one. As a transaction is already
        // open here, OBJECT_Import leaves the cleanup to RunObjectCopyUnit.
        newID = destination.OBJECT_Import(
            *copy, destinationProjectID, 0,
            ImportLOCOption(ilo_RemoveLink) | ImportLOCOption(ilo_KeepOriginalData), source.LocRegOptions);
        if (copyDocuments)
            FRegistered->DOCUMENTS_CopyADCs(destination.Registered(), source.ProjectID(), 0, newID,
                                            source.ObjectID(), destinationProjectID);
        FDatabase.MEASUREMENTS_CopyObject(destination.Database(), objectType, 0, nullptr, newID,
                                          source.ObjectID(), destinationProjectID, source.ProjectID());
        // The documents and measurements stop early on a cancel: the object goes back whole.
        if (UserAbortRequested())
            RaiseUserCancelled();
        if (inUnit)
            inUnit(newID);
    });
    return newID;
}

void TObjectDatabaseAccess::RunObjectCopyUnit(const QString& projectID, int32_t& copiedID,
                                              const std::function<void()>& work)
{
    try {
        FDatabase.WDO_RunInTransaction(work);
    } catch (...) {
        // Inside a caller's transaction the caller takes it back.
        if (copiedID > 0 && !FDatabase.WDO_InTransaction()) {
            if (FRegistered)
                FRegistered->ObjectRegistry()->DeleteLOCRegistryItem(projectID, copiedID);
            // Rows a driver without transactions kept are deleted here.
            try {
                if (FDatabase.GetRecordCount(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                             ObjectCondition(projectID, copiedID), wod_nodistinct) > 0)
                    OBJECT_DeleteObject(projectID, copiedID, {});
            } catch (const std::exception&) {
            }
        }
        throw;
    }
}

// ---- Deleting -----------------------------------------------------------------------------------

void TObjectDatabaseAccess::DeleteObjectRows(const QString& projectID, int32_t objectID,
                                             const QString& objectType)
{
    // One DELETE per table is collected and the whole set is executed together. Only rows of the
    // object's tables are covered: documents, measurements, groups and the cache item are the
    // business of OBJECT_DeleteObject.
    const QString condition = ObjectCondition(projectID, objectID);
    TWDO_DF_ExecuteCommandSet set;
    const auto addDelete = [&](const QString& table) {
        auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
        command->SQLCmd.SQLCmd = u"DELETE FROM "_s +
                                 FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(table)) +
                                 u" WHERE "_s + condition;
        set.Add(std::move(command));
    };
    const TWClass_ObjectTypeDefinitions& definitions = *FDatabase.DatabaseOTD();
    // For a type the database does not know, the table names cannot be derived. The three common
    // tables below are still emptied for the object, so its registry row goes away too.
    if (definitions.FindObjectType(objectType)) {
        for (const TWClass_TableStructure* structure : definitions.TablesOf(objectType)) {
            const QString descriptor = structure->Description()->Tab_Desc();
            addDelete(u"LOC_"_s + descriptor);
            // A HIS_ table is addressed only where the structure defines history fields; a DELETE
            // on a table that does not exist would fail the set.
            if (structure->HistoryTableFieldDefs())
                addDelete(u"HIS_"_s + descriptor);
        }
    }
    // LOC_LOCREG is added last. OBJECT_DeleteObject takes the type from that row, and the cleanup
    // paths use it to tell whether an object is still there.
    for (const char16_t* table : {u"LOC_FILREG", u"LOC_PRBREG", u"LOC_LOCREG"})
        addDelete(QString::fromUtf16(table));
    FDatabase.WDO_ExecuteCommandSet(set);
}

void TObjectDatabaseAccess::OBJECT_DeleteObject(const QString& projectID, int32_t objectID,
                                                TPJ_DeleteObjectOptions options)
{
    TWClass_Database& database = Registered();
    try {
        TProgressActionScope progress(2331, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(2028));
        FDatabase.USERRIGHTS_CheckWrite(dbw_DeleteObject);
        TObjectLOCRegistry registry;
        // The registry row must be read before the deletion, because its type decides which tables
        // are cleared and which special steps apply.
        OBJECT_ReadLOCREG(projectID, objectID, registry);
        const QString objectType = registry.LOCTYPE;
        // DeleteObjectRows addresses every table of a known type, so they are checked beforehand,
        // outside the transaction. An unknown type has no such tables to check.
        if (FDatabase.DatabaseOTD()->FindObjectType(objectType))
            FDatabase.TABLES_CheckObjectTypeLOCTables(objectType);
        FDatabase.WDO_RunInTransaction([&] {
            if (SameCode(objectType, u"W1GRANLY") || SameCode(objectType, u"W1GRPANL")) {
                // An analysis run takes its results (with their ground-model and foundation
                // objects) with it, in the same transaction.
                auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                // The object is loaded while its rows still exist, since its class data needs them
                // to find what belongs to the run. An object without a class table or class data
                // skips this step.
                OBJECT_LoadData(*object, projectID, objectID);
                if (const TWClass_Table* classTable = object->GENDATA_GetBorlexClassTable()) {
                    if (TW_Borlex* classData = classTable->TableClassData())
                        classData->WObjectClassData_ObjectDeleted();
                }
            }
            // The two options work in opposite directions: groups are cleaned only on request,
            // measurements are deleted unless the caller declines. Empty options thus delete the
            // measurements and leave the groups alone.
            if (options.testFlag(TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups))
                FDatabase.PRJDEF_DeleteObjectsInGroups(projectID, objectID);
            if (!options.testFlag(TPJ_DeleteObjectOption::doopt_WithoutMeasurements))
                FDatabase.MEASUREMENTS_DeleteObject(projectID, objectID, objectType);
            database.DOCUMENTS_DeleteDocumentsOf(projectID, objectID);
            DeleteObjectRows(projectID, objectID, objectType);
        });
        // The cache follows only after the transaction has succeeded. If the deletion fails, the
        // object remains both in the database and in the cache.
        database.ObjectRegistry()->DeleteLOCRegistryItem(projectID, objectID);
        SetLastSaveObjectFailed(false);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 2029, -1, {objectID});
    }
}

// ---- Master-data replacement --------------------------------------------------------------------

void TObjectDatabaseAccess::OBJECT_ReplaceObjectGeneralData(const QString& projectID, int32_t objectID,
                                                            const QStringList& replaces)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Only table type 1 is loaded, which is enough for the general data and spares the reading of
    // all other tables of the object.
    OBJECT_LoadData(*object, projectID, objectID, MakeTableTypeSet({1}), {});
    SetGeneralDataLines(*object, replaces);
    OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
}

void TObjectDatabaseAccess::OBJECT_ReplaceProjectGeneralData(const QString& objectType,
                                                             const QString& projectID,
                                                             const QStringList& replaces)
{
    // Without replacements the method returns before the list is read, as saving each object
    // unchanged would serve no purpose.
    if (replaces.isEmpty())
        return;
    TProgressActionScope progress(3295, 100, true);
    auto list = TW_Borlex::CreateRoot<TWClass_Table>();
    Registered().PROJECT_GetLocationList(projectID, *list);
    // The extra step keeps the display short of its end while the last object is still being
    // saved: with 3 objects the third is shown as 3 of 4.
    ProgressAction_SetMax(list->RecordCount() + 1);
    for (int32_t i = 0; i < list->RecordCount(); ++i) {
        // A cancel takes effect between two objects, never within one. This loop opens no
        // transaction around the run, so it does not itself take back objects replaced earlier.
        if (UserAbortRequested())
            RaiseUserCancelled();
        const TWClass_Record& row = *list->GetRecord(i);
        ProgressAction_SetActionTxtInc(row.GetValue(u"LONGNAME"_s));
        // The list holds objects of all types, and each one advances the progress, but only those
        // of the wanted type are loaded and saved.
        if (Ext_SameTextAZ(row.GetValue(u"LOCTYPE"_s), objectType))
            OBJECT_ReplaceObjectGeneralData(projectID, Ext_StrToIntOrZero(row.GetValue(u"LOCID"_s)),
                                            replaces);
    }
}

void TObjectDatabaseAccess::OBJECT_ReplaceZERUVEGeneralData(const TWClass_ProjectParams& params)
{
    QStringList lines{u"PROJNAME="_s + params.PrjName(), u"AUTHOR="_s + params.PrjAuthor()};
    const TWClass_StringList& enhanced = *params.EnhancedProjectParams();
    // The names are paired with the project's enhanced parameters by position, so their order must
    // match the order of that list. With only two entries stored, REPORTNO and PROJTITLE are
    // replaced, while CLIENT and GEOGRZONE keep their contents in the objects.
    const char16_t* names[] = {u"REPORTNO=", u"PROJTITLE=", u"CLIENT=", u"GEOGRZONE="};
    for (qsizetype i = 0; i < 4 && i < enhanced.Count(); ++i)
        lines.append(QString::fromUtf16(names[i]) + enhanced.GetString(i));
    OBJECT_ReplaceProjectGeneralData(u"W1BORLOG"_s, params.PrjID(), lines);
}
