// The location object itself: children, run-time fields, stream identity and accessors. The
// TABLES_ family lives in TW_BorlexObjectTables.cpp, the INVID_ family in TW_BorlexObjectINVID.cpp.
#include "objects/TW_BorlexObject.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexObject, TW_Borlex)

namespace TWBorlexObjectDetail {

constexpr int16_t OldStreamClassId = 2000;

// Shared by GetStmIdf and the load, so the identifier reported for the object and the one checked
// on reading cannot drift apart.
TSTMIdf StreamIdentifier()
{
    return TSTMIdf::Make(u"Borlex20-LOCOBJ"_s, 1, 1);
}

} // namespace TWBorlexObjectDetail

TWClass_BorlexObject::TWClass_BorlexObject() = default;
TWClass_BorlexObject::~TWClass_BorlexObject() = default;

// The numbers given here are the ones the accessors pass to ChildAs, so a child moved to another
// number must be moved in the enum, not here alone.
void TWClass_BorlexObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexObjectParams>(PropParams);
    InitBorlexClass<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions);
    InitBorlexClass<TWClass_Tables>(PropDataTables);
}

void TWClass_BorlexObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Only forgotten, not freed: the external definitions belong to whoever passed them in.
    ExtObjectTypeDefinitions = nullptr;
    SharedDefinitions.reset();
    FormerSharedDefinitions.reset();
    DatabaseName.clear();
    CreateDate.clear();
    LocRegOptions = 0;
    DataSeqDataLoaded = false;
    LocRegUpdate = false;
    LastLayerDepthChecked = false;
    LoadedUnitType = tuc_original;
    ActConversionType = uvc_NoConversion;
    UnitsConverted = false;
    ShowImperialUnit = false;
    REM_LoadTK25.clear();
    REM_LoadARFACH.clear();
    REM_LoadARNUM.clear();
    REM_CurrentXCoord = 0.0;
    REM_CurrentYCoord = 0.0;
    REM_CurrentZCoordB = 0.0;
    REM_DELMO_CalcGemError = false;
}

// Frees the temporary table sets before the base class does its own clean-up. The shared
// definitions are not released here; InitRuntimeFields or the end of the object lets them go.
void TWClass_BorlexObject::DoneRuntimeFields()
{
    CategorieTables.reset();
    SoundingTables.reset();
    LayerVersionTables.reset();
    PumpingTables.reset();
    SavedWellTables.reset();
    SavedCategorieTables.reset();
    DesignProfile.reset();
    TW_Borlex::DoneRuntimeFields();
}

int32_t TWClass_BorlexObject::GetLanguageID() const
{
    // Uses the reading look-up, so asking for the language does not make the object copy its
    // shared definitions.
    const TWClass_TableStructure* structure = TABLES_ReadGenDataStructure();
    return structure ? structure->Description()->Tab_Language() : 0;
}

void TWClass_BorlexObject::TreeViewUI_CreateChildNodes()
{
    if (TWClass_Tables* tables = DataTables())
        TreeViewUI_AddChildClass(tables);
}

TSTMIdf TWClass_BorlexObject::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = TWBorlexObjectDetail::OldStreamClassId;
    return TWBorlexObjectDetail::StreamIdentifier();
}

void TWClass_BorlexObject::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(TWBorlexObjectDetail::StreamIdentifier());
    const QString identifier = TWBorlexObjectDetail::StreamIdentifier().STM_ID;
    if (TW_LegacyHandOver::IsLegacy(identifier, version)) {
        if (!TW_LegacyHandOver::CanConvert(identifier))
            throw EBorlexError::CreateResFmt(
                9901, {TWVariant::FromInt32(version.VHi), TWVariant::FromInt32(version.VLo)});
        TW_LegacyHandOver::Load(identifier, version, stream, *this);
    } else {
        TW_Borlex::LoadBorlexClassFromStream(stream);
    }
    // Runs after both ways of loading. The child is fetched directly because
    // ObjectTypeDefinitions() would raise when there is none, and could copy shared definitions
    // into it.
    if (TWClass_ObjectTypeDefinitions* definitions =
            ChildAs<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions))
        definitions->CheckObjectTypeStructures();
}

TWClass_BorlexObjectParams* TWClass_BorlexObject::Params() const
{
    return ChildAs<TWClass_BorlexObjectParams>(PropParams);
}

// Child 2 wins over the external definitions. Although const, the call can fill child 2 from the
// shared set, because the caller may change what it gets. Code that only reads should call
// ReadObjectTypeDefinitions(), which keeps the sharing.
TWClass_ObjectTypeDefinitions* TWClass_BorlexObject::ObjectTypeDefinitions() const
{
    if (auto* own = ChildAs<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions)) {
        if (const TWClass_ObjectTypeDefinitions* shared = SharedWhileEmpty()) {
            // The copy is made as the load without sharing made it: the object type with its
            // structures added to the empty child.
            // Pointers read from the shared definitions before stay valid with the object.
            FormerSharedDefinitions = std::move(SharedDefinitions);
            // From here on child 2 answers alone. The set behind shared stays alive through
            // FormerSharedDefinitions while the next line copies from it.
            SharedDefinitions.reset();
            own->AddObjectType(*shared, shared->ObjectTypes()->ObjectType(0)->Descriptor(), false, true);
        }
        return own;
    }
    if (ExtObjectTypeDefinitions)
        return ExtObjectTypeDefinitions;
    throw EBorlexError::CreateStr(u"IERR:QX20140328"_s);
}

// Decides whether the shared set still speaks for the object. It is asked on each access instead
// of being told about changes to child 2, so a load or assignment that fills the child needs no
// extra call to end the sharing.
const TWClass_ObjectTypeDefinitions* TWClass_BorlexObject::SharedWhileEmpty() const
{
    if (!SharedDefinitions)
        return nullptr;
    // A child 2 that was replaced or filled since (a stream load, an assignment) holds the
    // object's definitions now.
    const auto* own = ChildAs<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions);
    const TWClass_ObjectTypes* types = own ? own->ObjectTypes() : nullptr;
    const TWClass_TableStructures* structures = own ? own->TableStructures() : nullptr;
    // One object type or one table structure in child 2 is enough to end the sharing, and so is a
    // missing child. After ObjectTypeDefinitions() has copied the type, for example, the count is
    // 1 and the shared set is no longer used.
    if (!types || types->Count() != 0 || !structures || structures->Count() != 0) {
        SharedDefinitions.reset();
        return nullptr;
    }
    return SharedDefinitions.get();
}

const TWClass_ObjectTypeDefinitions* TWClass_BorlexObject::ReadObjectTypeDefinitions() const
{
    if (const TWClass_ObjectTypeDefinitions* shared = SharedWhileEmpty())
        return shared;
    // Cannot start a copy, since SharedWhileEmpty() has just answered null. It still raises when
    // there is neither child 2 nor an external set.
    return ObjectTypeDefinitions();
}

// Takes the set only when child 2 is present and empty, because the set stands in for exactly that
// child. On false the object is unchanged and the caller has to fill the definitions another way.
bool TWClass_BorlexObject::ShareObjectTypeDefinitions(
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> definitions, bool replaceShared)
{
    // An external set rules sharing out.
    if (!definitions || ExtObjectTypeDefinitions)
        return false;
    if (SharedWhileEmpty()) {
        if (!replaceShared)
            return false;
        // The new set is not examined on this path, so the caller must pass one with the same
        // single type, whose entry 0 ObjectTypeDefinitions() copies later. The set replaced is not
        // kept in FormerSharedDefinitions, so pointers read from it last only while another owner
        // holds it.
        SharedDefinitions = std::move(definitions);
        return true;
    }
    const auto* own = ChildAs<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions);
    if (!own)
        return false;
    const TWClass_ObjectTypes* types = definitions->ObjectTypes();
    const TWClass_ObjectTypes* ownTypes = own->ObjectTypes();
    const TWClass_TableStructures* ownStructures = own->TableStructures();
    // Exactly one type is required because the object takes the first type of its definitions as
    // its own. With two, the copy made later would carry over only the first.
    if (!types || types->Count() != 1 || !ownTypes || ownTypes->Count() != 0 || !ownStructures ||
        ownStructures->Count() != 0)
        return false;
    SharedDefinitions = std::move(definitions);
    return true;
}

void TWClass_BorlexObject::TakeOwnSharedParts()
{
    // Called for its effect of filling child 2. Without the test, an object that has no
    // definitions at all would raise here.
    if (SharedDefinitions)
        ObjectTypeDefinitions();
}

void TWClass_BorlexObject::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The copied child 2 is as empty as the source's: the copy reads the same shared definitions.
    const auto* object = source && source->InheritsFrom(StaticClass())
                             ? static_cast<const TWClass_BorlexObject*>(source)
                             : nullptr;
    // Both objects then hold the same set, and each makes its own copy when it needs one. A source
    // that is null or of another class clears the sharing. Whether the set still applies is
    // settled by the next SharedWhileEmpty() on the copy.
    SharedDefinitions = object ? object->SharedDefinitions : nullptr;
}

TWClass_Tables* TWClass_BorlexObject::DataTables() const
{
    return ChildAs<TWClass_Tables>(PropDataTables);
}

// The external set must live as long as this object uses it.
void TWClass_BorlexObject::UseExternalObjectTypeDefinitions(TWClass_ObjectTypeDefinitions* definitions)
{
    ExtObjectTypeDefinitions = definitions;
    SharedDefinitions.reset();
    // Child 2 has to go, because ObjectTypeDefinitions() would prefer it to the external set.
    // Pointers taken from it before end here.
    FreeObject(PropObjectTypeDefinitions);
}

// Goes through the reading access, so descriptor and name look-ups leave shared definitions
// uncopied. Null means that the definitions hold no type; an object without any definitions raises
// instead.
const TWClass_ObjectType* TWClass_BorlexObject::FirstObjectType() const
{
    const TWClass_ObjectTypes* types = ReadObjectTypeDefinitions()->ObjectTypes();
    return types && types->Count() > 0 ? types->ObjectType(0) : nullptr;
}

QString TWClass_BorlexObject::ObjectDescriptor() const
{
    const TWClass_ObjectType* type = FirstObjectType();
    return type ? type->Descriptor() : QString();
}

QString TWClass_BorlexObject::ObjectTypeNameIPLocalized() const
{
    const TWClass_ObjectType* type = FirstObjectType();
    return type ? type->DisplayNameIPLocalized() : QString();
}

QString TWClass_BorlexObject::ObjectTypeNameUILocalized() const
{
    const TWClass_ObjectType* type = FirstObjectType();
    return type ? type->DisplayNameUILocalized() : QString();
}

int32_t TWClass_BorlexObject::ObjectID() const
{
    return static_cast<int32_t>(Params()->LocationID());
}

QString TWClass_BorlexObject::ProjectID() const
{
    return Params()->ProjectID();
}

bool TWClass_BorlexObject::IsSEP3() const
{
    // Ignores the case of A to Z only, so "abdbsep3" matches as well. An object without a type has
    // an empty descriptor and gives false.
    return Ext_SameTextAZ(ObjectDescriptor(), u"ABDBSEP3"_s);
}

// Looks the database up by name on each call and stores no pointer, so the answer follows the
// application's current list. An empty name is not searched for.
TWClass_Database* TWClass_BorlexObject::ParentDatabase() const
{
    const TWClass_BorlexApplication* application = BorlexApplication();
    const TWClass_Databases* databases = application ? application->Databases() : nullptr;
    return databases && !DatabaseName.isEmpty() ? databases->FindDataBaseItem(DatabaseName) : nullptr;
}

QString TWClass_BorlexObject::DatabaseUserName() const
{
    const TWClass_Database* database = ParentDatabase();
    if (!database)
        return QString();
    const TPJO_Database* connection = database->WDODatabase();
    const QString owner = connection ? connection->WDO_GetObjOwner() : QString();
    // A registered database without a connection also arrives here with an empty owner and so
    // answers with the user name.
    return owner.isEmpty() ? GetUpperCaseUserName() : owner;
}
