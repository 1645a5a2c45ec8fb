/*
 * Builds the projects, objects and object types that tests work on. The borehole and the sounding
 * are made the same way: an object with fixed project and location, one object type, then its
 * tables through AddObjectTestTable and a final structure check. They come without records, which
 * AddTestRecord appends by field position. TInstalledFixtureType places such a type in the
 * system-wide definitions for its lifetime and afterwards restores the one it displaced.
 */
#include "ObjectTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TW_StringList.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

using namespace Qt::StringLiterals;

void AddTestProject(TPJO_Database& database, const QString& projectID, uint32_t options)
{
    database.PRJMAN_Prepare();
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    database.PRJMAN_PrepareProjectParams(*params, projectID, message, false, QString(), QString(), QString(),
                                         QString(), QString(), QString(), QString(), QString(), u"anna"_s,
                                         u"Site "_s + projectID);
    // Set between preparing and inserting: the insert below takes the parameters as they stand
    // then.
    params->SetPrjOptions(options);
    database.PRJMAN_HandleProjectParams(tecmd_insert, *params);
}

// The object type must already be in the definitions, because its table list is extended at the
// end through an unchecked lookup. The returned structure is the one in the definitions'
// collection, so a caller can go on adjusting it.
TWClass_TableStructure* AddObjectTestTable(TWClass_ObjectTypeDefinitions& definitions,
                                           const QString& objectType, const QString& descriptor,
                                           uint16_t tableType, const QString& systemName,
                                           const QString& invType, const QStringList& extraFields)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(descriptor + u" name"_s);
    description->SetTab_Type(tableType);
    description->SetTab_InvestigationType(invType);
    description->SetIsMainTab(tableType == 1);
    // With an empty system name the table consists of the extra fields alone. Otherwise the system
    // fields come first, and the extra fields are numbered after them.
    if (!systemName.isEmpty())
        structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(),
                                             {});
    for (const QString& name : extraFields)
        structure->FieldDefs()->AddTextFieldDef(name, 40, QString());
    // A definition read back from a database needs a long name for every field.
    TWClass_FieldDefs& fields = *structure->FieldDefs();
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        if (fields.FieldDef(i)->Field_Long().isEmpty())
            fields.FieldDef(i)->SetField_Long(fields.GetFieldName(i));
    }
    // Must follow the last added field; a caller that appends more to the returned structure has
    // to call it again.
    fields.SetFieldCnt();
    definitions.FindObjectType(objectType)->TableNames()->AddString(descriptor);
    return structure;
}

// Without the master the type has no table of type 1 and hence no main table; the other four
// tables are the same in both forms.
std::unique_ptr<TWClass_BorlexObject> TestBorehole(bool withMaster)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"BOREHOLE"_s);
    const QString code = u"BOREHOLE"_s;
    if (withMaster)
        AddObjectTestTable(definitions, code, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(definitions, code, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddObjectTestTable(definitions, code, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"SAMPLETYPE"_s});
    AddObjectTestTable(definitions, code, u"BHFILTER"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s});
    AddObjectTestTable(definitions, code, u"BHPIPES"_s, 6, u"ASBRTOUR"_s, u"ROH"_s);
    definitions.CheckObjectTypeStructures();
    return object;
}

std::unique_ptr<TWClass_BorlexObject> TestSounding()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"CPT"_s);
    AddObjectTestTable(definitions, u"CPT"_s, u"SHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(definitions, u"CPT"_s, u"SREG"_s, 10, u"SNDREG"_s, QString(), {u"PARDESC"_s});
    AddObjectTestTable(definitions, u"CPT"_s, u"SDATA"_s, 11, u"SNDDATA"_s, QString());
    definitions.CheckObjectTypeStructures();
    // Comes after the structure check, when all three tables are defined. TestBorehole has no such
    // step, so a test that needs temporary tables there must call it itself.
    object->RUNTIME_PrepareTempTables();
    return object;
}

// Empty texts are skipped and leave the field as the append made it: {"", "", "3.5"} sets only
// index 2. A field can therefore not be cleared through this function.
TWClass_Record* AddTestRecord(TWClass_Table& table, const QStringList& values)
{
    TWClass_Record* record = table.AppendObjectRecord(false);
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!values[i].isEmpty())
            record->SetValue(i, values[i]);
    return record;
}

TInstalledFixtureType::TInstalledFixtureType(const TWClass_ObjectTypeDefinitions& source,
                                             const QString& objectType)
    : FObjectType(objectType)
{
    // The system definitions must exist by now; unlike the destructor, this code uses them without
    // a check.
    TWClass_ObjectTypeDefinitions& system = *SystemObjectTypeDefinitions();
    // A type already installed under this name is copied before it is removed, as the copy is what
    // the destructor puts back. FLibraryType stays null if there was none, and the destructor then
    // only removes.
    if (system.FindObjectType(objectType)) {
        FLibraryType = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        FLibraryType->AddObjectType(system, objectType, false, false);
        system.RemoveObjectType(objectType);
    }
    system.AddObjectType(source, objectType, false, false);
}

TInstalledFixtureType::~TInstalledFixtureType()
{
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    // The system definitions may be gone before this object is; there is nothing to restore then.
    if (!system)
        return;
    // The fixture's type has to go first, since the saved one returns under the same name.
    system->RemoveObjectType(FObjectType);
    if (FLibraryType)
        system->AddObjectType(*FLibraryType, FObjectType, false, false);
}
