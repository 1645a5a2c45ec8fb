#include "graphics/documents/document/TW_SObjectFrame.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/document/TW_SObjectFrameProperties.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SObjectFrame, TWClass_GraphicGroup)

namespace TWSObjectFrameDetail {
constexpr uint16_t TextObjectFrame = 1032;
constexpr uint16_t TextNoObject = 1059;
constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextBadBlock = 1631;
constexpr uint16_t TextObjectNotOpened = 2014;
// Items of the change information of copied or renumbered projects and objects.
constexpr uint8_t ChangeDatabaseName = 1;
constexpr uint8_t ChangeOldProjectID = 2;
constexpr uint8_t ChangeNewProjectID = 3;
constexpr uint8_t ChangeOldLocationID = 4;
constexpr uint8_t ChangeNewLocationID = 5;
// A measuring point's id: the project (6 characters), the location number (4 digits), the rest.
constexpr qsizetype ProjectIDLength = 6;
constexpr qsizetype LocationNumberLength = 4;

// The failure of an embedded object: the reader's lines, "bad block", "could not be opened".
QStringList EmbeddedFailureLines(const std::exception* failure)
{
    QStringList lines;
    if (failure)
        GetErrorMessages(*failure, lines);
    if (lines.isEmpty() || lines.last() != LocalizedString(TextBadBlock))
        lines.append(LocalizedString(TextBadBlock));
    lines.append(LocalizedString(TextObjectNotOpened));
    return lines;
}
} // namespace TWSObjectFrameDetail

TWClass_SObjectFrame::TWClass_SObjectFrame() = default;

TWClass_SObjectFrame::~TWClass_SObjectFrame()
{
    // The children ask the frame while they go; they go first.
    FreeAll();
}

// --- Object model ----------------------------------------------------------------------------------------

void TWClass_SObjectFrame::InitProperties()
{
    TWClass_GraphicGroup::InitProperties();
    InitBorlexClass<TWClass_SObjectFrameProperties>(PropFrameProperties, 2);
}

void TWClass_SObjectFrame::CheckPropertyValues()
{
    TWClass_GraphicGroup::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_SObjectFrame);
    // The settings come before the elements in trees.
    if (TW_Borlex* elements = Children())
        elements->SortID = 3;
    ReadEmbeddedObject();
}

void TWClass_SObjectFrame::ReadEmbeddedObject()
{
    FUnreadEmbeddedData.clear();
    FEmbeddedFailure.clear();
    FEmbeddedFailureReported = false;
    TWClass_SObjectFrameProperties* properties = FrameProperties();
    TBorlexStream* data = properties ? properties->BorholeData() : nullptr;
    TWClass_LoadedBorlexObjects* loaded = LoadedSVs();
    if (!data || !loaded)
        return;
    loaded->Clear();
    auto object = CreateRoot<TWClass_BorlexObject>();
    int16_t oldClassId = 0;
    const TSTMIdf idf = object->GetStmIdf(oldClassId);
    data->SetPosition(0);
    try {
        if (!data->HasCorrectHeader(idf))
            TSReader::BadBlock();
        TBorlexStream copy(data->Data());
        object->LoadBorlexClassFromStream(copy);
        object->RUNTIME_Prepare();
    } catch (const std::exception& error) {
        // The bytes stay as they were read, so that the next save does not lose the embedded
        // object; the frame draws without data and the calculation names the failure.
        FUnreadEmbeddedData = data->Data();
        FEmbeddedFailure = TWSObjectFrameDetail::EmbeddedFailureLines(&error);
        return;
    }
    loaded->AddLoadedBorlexObject(object.release(), true, QString(), true);
}

QString TWClass_SObjectFrame::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (basic && !basic->ElementName().isEmpty())
        return basic->ElementName();
    return LocalizedString(TWSObjectFrameDetail::TextObjectFrame);
}

QString TWClass_SObjectFrame::GetObjName() const
{
    QString name = LocalizedString(TWSObjectFrameDetail::TextObjectFrame);
    const TWClass_SObjectFrameParams* params = FrameParams();
    if (params && params->ConnectionType() != WLSCon_Empty && params->ProjectParams())
        name += u' ' + params->ProjectParams()->PrjID();
    return name;
}

void TWClass_SObjectFrame::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_SObjectFrame::TreeViewUI_DefaultClass()
{
    return FrameParams();
}

const TW_MetaClass& TWClass_SObjectFrame::GetPositionFrameClass() const
{
    return TWFrame_ComplexGroupPos::StaticClass();
}

TWClass_SObjectFrameProperties* TWClass_SObjectFrame::FrameProperties() const
{
    return ChildAs<TWClass_SObjectFrameProperties>(PropFrameProperties);
}

TWClass_SObjectFrameParams* TWClass_SObjectFrame::FrameParams() const
{
    const TWClass_SObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameParams() : nullptr;
}

// --- Calculation -----------------------------------------------------------------------------------------

void TWClass_SObjectFrame::CalcDraw(TWO_DeviceContext& calcDC)
{
    if (InPrimaryCalc()) {
        try {
            TWClass_SObjectFrameParams* params = FrameParams();
            if (params && IsInLayout())
                params->SetConnectionType(WLSCon_Empty);
            switch (params ? params->ConnectionType() : WLSCon_Empty) {
            case WLSCon_Data:
                if (const TWClass_LoadedBorlexObject* first = DATA_FirstObject()) {
                    try {
                        if (TWClass_ObjectTypeDefinitions* definitions = first->ObjectTypeDefinitions())
                            definitions->LoadObjectTypeDictionaries(
                                nullptr, first->ObjectDescriptor(), {}, {},
                                TWClass_ObjectTypeDefinitions::dilopt_CheckObjectTypeInstalled);
                    } catch (const std::exception& error) {
                        INFO_AddGraphicException(error);
                    }
                } else if (!FUnreadEmbeddedData.isEmpty()) {
                    if (!FEmbeddedFailureReported) {
                        FEmbeddedFailureReported = true;
                        if (IBorlexGraphic* graphic = GetGraphicInterface())
                            graphic->AddGraphicExceptions(FEmbeddedFailure);
                    }
                } else {
                    params->SetConnectionType(WLSCon_Empty);
                }
                break;
            case WLSCon_Link:
                try {
                    LoadLinkedObject();
                } catch (const std::exception& error) {
                    INFO_AddGraphicException(error);
                }
                break;
            case WLSCon_Project:
            case WLSCon_Database:
                DATA_ReleaseObjects();
                if (TWClass_ProjectParams* project = params->ProjectParams())
                    DATA_TryOpenDataConnection(*project);
                break;
            case WLSCon_Empty:
                break;
            }
            DATA_ConnectToDrawElements();
        } catch (const std::exception& error) {
            INFO_AddGraphicException(error);
        }
    }
    TWClass_GraphicGroup::CalcDraw(calcDC);
}

void TWClass_SObjectFrame::LoadLinkedObject()
{
    DATA_ReleaseObjects();
    TWClass_SObjectFrameParams* params = FrameParams();
    TWClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    TWClass_Databases* databases = ApplicationDatabases();
    if (!project || !databases || !LoadedSVs())
        return;
    TWClass_Database* database = databases->ProjectDatabaseNeeded(*project, 0);
    if (!database)
        return;
    if (project->DatabaseNameChanged)
        SetGraphBad();
    LoadedSVs()->LoadBorlexObjectToGraphic(*database, *project, params->LocationID(), INFO_UnitSystem());
}

TWClass_ScaleParams* TWClass_SObjectFrame::INFO_GetScaleParams()
{
    TWClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ScaleParams() : nullptr;
}

TWClass_ScaleParams* TWClass_SObjectFrame::INFO_GetScaleParams() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ScaleParams() : nullptr;
}

// --- Data connection -------------------------------------------------------------------------------------

void TWClass_SObjectFrame::DATA_SetDataObject(std::unique_ptr<TWClass_BorlexObject> object,
                                              const QString& unitSystem)
{
    DATA_ReleaseObjects();
    FUnreadEmbeddedData.clear();
    FEmbeddedFailure.clear();
    TWClass_LoadedBorlexObjects* loaded = LoadedSVs();
    TWClass_SObjectFrameParams* params = FrameParams();
    if (!object || !loaded || !params)
        return;
    loaded->AddLoadedBorlexObject(object.release(), true, unitSystem, true);
    params->SetConnectionType(WLSCon_Data);
}

bool TWClass_SObjectFrame::DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                                                 uint32_t connectOptions)
{
    DATA_Clear((connectOptions & frclco_KeepFrameQueryParams) == 0);
    if (!dataClass)
        return false;
    if (DATA_CheckConnectWOMDB(dataClass)) {
        DATA_CheckExecuteMasterFrameQuery();
        return true;
    }
    const IBorlexGraphicWOMNodes& nodes = IBorlexGraphicWOMNodes::Current();
    if (const TWClass_WQResultObject* nodeObject = nodes.QueryResultObject(*dataClass)) {
        if (!ConnectToResultObject(*nodeObject))
            return false;
        if (TWClass_WQSingleQuery* query = nodes.ParentSingleQuery(*dataClass))
            womSingleQuery = query;
    } else if (const auto* result = dynamic_cast<const TWClass_WQResult*>(dataClass)) {
        const TWClass_WQResultObject* first =
            result->Objects()->Count() > 0 ? result->Objects()->Item(0) : nullptr;
        if (!first || !ConnectToResultObject(*first))
            return false;
    } else if (const auto* object = dynamic_cast<const TWClass_WQResultObject*>(dataClass)) {
        if (!ConnectToResultObject(*object))
            return false;
    } else {
        return false;
    }
    if (womSingleQuery) {
        std::unique_ptr<TW_Borlex> copy = womSingleQuery->CreateCopy();
        SetDATA_WOMQuery(
            std::unique_ptr<TWClass_WQSingleQuery>(static_cast<TWClass_WQSingleQuery*>(copy.release())));
    }
    return true;
}

bool TWClass_SObjectFrame::ConnectToResultObject(const TWClass_WQResultObject& object)
{
    const TW_Borlex* list = object.ParentBorlex();
    const auto* result = list ? dynamic_cast<const TWClass_WQResult*>(list->ParentBorlex()) : nullptr;
    const TW_Borlex* entry = result ? result->FindProject(object.PRJID()) : nullptr;
    if (!entry)
        return false;
    if (!ConnectToProjectObject(*TWClass_ProjectParams::FromProjectEntry(*entry), object.LocationID()))
        return false;
    if (object.ObjectType() == tmofot_mespoint)
        FrameParams()->SetINVID(object.INVID());
    return true;
}

bool TWClass_SObjectFrame::ConnectToProjectObject(const TWClass_ProjectParams& project, int32_t locationID)
{
    TWClass_Databases* databases = ApplicationDatabases();
    TWClass_SObjectFrameParams* params = FrameParams();
    if (!databases || !params || !params->ProjectParams() || !LoadedSVs() ||
        !databases->FindDataBaseItem(project.PrjDatabaseName()))
        return false;
    TWClass_ProjectParams* own = params->ProjectParams();
    own->AssignClass(&project);
    params->SetConnectionType(WLSCon_Link);
    params->SetLocationID(int16_t(locationID));
    LoadLinkedObject();
    return true;
}

void TWClass_SObjectFrame::DATA_ConnectDSCalcObject(const QString& databaseName, TWClass_BorlexObject* object)
{
    DATA_Clear(true);
    TWClass_SObjectFrameParams* params = FrameParams();
    if (!object || !params || !LoadedSVs())
        return;
    params->SetConnectionType(WLSCon_Link);
    if (TWClass_ProjectParams* project = params->ProjectParams()) {
        project->SetPrjDatabaseName(databaseName);
        project->SetPrjID(object->ProjectID());
    }
    params->SetLocationID(int16_t(object->ObjectID()));
    LoadedSVs()->AddLoadedBorlexObject(object, true, INFO_UnitSystem(), false);
    DATA_ConnectAndCalcDrawElements();
}

void TWClass_SObjectFrame::DATA_ObjectsChanged()
{
    try {
        DATA_ReleaseObjects();
        const TWClass_SObjectFrameParams* params = FrameParams();
        TWClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
        TWClass_Databases* databases = ApplicationDatabases();
        TWClass_Database* database =
            project && databases ? databases->FindDataBaseItem(project->PrjDatabaseName()) : nullptr;
        if (params && params->LocationID() != 0 && database) {
            database = databases->ProjectDatabaseNeeded(*project, 0);
            if (database)
                LoadedSVs()->LoadBorlexObjectToGraphic(*database, *project, params->LocationID(),
                                                       INFO_UnitSystem());
        }
    } catch (...) {
        DATA_ConnectAndCalcDrawElements();
        throw;
    }
    DATA_ConnectAndCalcDrawElements();
}

void TWClass_SObjectFrame::DATA_Refresh(bool clearFrameQueryParams)
{
    if (TWClass_MesdataInvidList* data = DATA_GetMesData())
        data->UnloadData();
    if (TWClass_WQSingleQueries* queries = FrameSingleQueries()) {
        queries->ClearLoadedResults();
        if (clearFrameQueryParams)
            queries->ClearParams();
    }
    const TWClass_SObjectFrameParams* params = FrameParams();
    if (params && params->ConnectionType() == WLSCon_Link)
        DATA_ObjectsChanged();
    else
        DATA_ConnectAndCalcDrawElements();
}

void TWClass_SObjectFrame::DATA_ReleaseObjects()
{
    if (TWClass_LoadedBorlexObjects* loaded = LoadedSVs())
        loaded->Clear();
}

void TWClass_SObjectFrame::DATA_Clear(bool clearFrameQueryParams)
{
    FUnreadEmbeddedData.clear();
    FEmbeddedFailure.clear();
    if (TWClass_SObjectFrameParams* params = FrameParams()) {
        if (TWClass_ProjectParams* project = params->ProjectParams())
            project->ClearProperties();
        params->SetConnectionType(WLSCon_Empty);
        params->SetINVID(QString());
    }
    DATA_ReleaseObjects();
    if (TWClass_MesdataInvidList* data = DATA_GetMesData())
        data->UnloadData();
    SetDATA_WOMQuery(nullptr);
    if (TWClass_WQSingleQueries* queries = FrameSingleQueries()) {
        queries->ClearLoadedResults();
        if (clearFrameQueryParams)
            queries->ClearParams();
    }
    ResetDataLayout();
}

void TWClass_SObjectFrame::DATA_ConnectToDrawElements()
{
    ResetStartOnDataSequence();
    CALC_CheckScaleField();
    DATA_CheckPrepareGroupMessData();
    SetGroupElementParams();
    CALC_MaxYBaseOffset();
}

void TWClass_SObjectFrame::DATA_AllowAllLinkTypes()
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    if (TWClass_ObjectFrameLinkOptions* options = params ? params->ObjectFrameLinkOptions() : nullptr) {
        options->SetLinkDatabase(true);
        options->SetLinkProject(true);
    }
}

bool TWClass_SObjectFrame::DATA_HasConnectedObject(const QString& projectID, int32_t locationID) const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() == WLSCon_Link && params->ProjectParams() &&
           params->ProjectParams()->PrjID() == projectID && params->LocationID() == locationID;
}

bool TWClass_SObjectFrame::DATA_GetElevationInfo(double& elevation, int32_t& paperYStart) const
{
    if (!DATA_FirstObject())
        return false;
    // Finding the master changes nothing.
    const TWClass_GraphicElementar* master = const_cast<TWClass_SObjectFrame*>(this)->CALC_GetMasterElement();
    if (!master || !master->Basic())
        return false;
    elevation = master->DATA_GetElevation();
    paperYStart = master->Basic()->BeginPY();
    return true;
}

void TWClass_SObjectFrame::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    using namespace TWSObjectFrameDetail;
    TWClass_GraphicGroup::ChangeInternalDocumentLinks(changeInfo);
    TWClass_SObjectFrameParams* params = FrameParams();
    TWClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    if (!project || params->ConnectionType() != WLSCon_Link)
        return;
    const QString databaseName = changeInfo.GetPVString(ChangeDatabaseName);
    const QString oldID = changeInfo.GetPVString(ChangeOldProjectID);
    const QString newID = changeInfo.GetPVString(ChangeNewProjectID);
    if (oldID.isEmpty() || newID.isEmpty()) {
        project->SetPrjDatabaseName(databaseName);
        return;
    }
    if (project->PrjID() != oldID)
        return;
    if (TWClass_Databases* databases = ApplicationDatabases()) {
        databases->ChangeProjectParams(databaseName, newID, *project);
    } else {
        project->SetPrjDatabaseName(databaseName);
        project->SetPrjID(newID);
    }
    const int32_t oldLocation = changeInfo.GetPVInt32(ChangeOldLocationID);
    const int32_t newLocation = changeInfo.GetPVInt32(ChangeNewLocationID);
    const QString invid = params->INVID();
    if (oldLocation >= 0 && oldLocation == params->LocationID()) {
        params->SetLocationID(int16_t(newLocation));
        if (!invid.isEmpty())
            params->SetINVID(newID + QString::number(newLocation).rightJustified(LocationNumberLength, u'0') +
                             invid.mid(ProjectIDLength + LocationNumberLength, 6));
    } else if (!invid.isEmpty()) {
        params->SetINVID(newID + invid.mid(ProjectIDLength, 10));
    }
    // The object loaded belongs to the old project.
    DATA_ReleaseObjects();
}

TW_Borlex* TWClass_SObjectFrame::DATA_FrameQueries() const
{
    const TWClass_SObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameQueries() : nullptr;
}

TW_Borlex* TWClass_SObjectFrame::DATA_ProjectParams() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    return params ? params->ProjectParams() : nullptr;
}

bool TWClass_SObjectFrame::DATA_DatabaseConnected() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() == WLSCon_Database;
}

void TWClass_SObjectFrame::SetDATA_DatabaseConnected(bool value)
{
    if (TWClass_SObjectFrameParams* params = FrameParams())
        params->SetConnectionType(value ? WLSCon_Database : WLSCon_Empty);
}

bool TWClass_SObjectFrame::DATA_ProjectConnected() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() == WLSCon_Project;
}

void TWClass_SObjectFrame::SetDATA_ProjectConnected(bool value)
{
    if (TWClass_SObjectFrameParams* params = FrameParams())
        params->SetConnectionType(value ? WLSCon_Project : WLSCon_Empty);
}

bool TWClass_SObjectFrame::DATA_AllowDatabaseConnection() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    const TWClass_ObjectFrameLinkOptions* options = params ? params->ObjectFrameLinkOptions() : nullptr;
    return options && options->LinkDatabase();
}

bool TWClass_SObjectFrame::DATA_AllowProjectConnection() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    const TWClass_ObjectFrameLinkOptions* options = params ? params->ObjectFrameLinkOptions() : nullptr;
    return options && options->LinkProject();
}

int32_t TWClass_SObjectFrame::GetIconImageIndex() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    const bool mesPoint = params && !params->INVID().isEmpty();
    switch (params ? params->ConnectionType() : WLSCon_Empty) {
    case WLSCon_Data:
        return mesPoint ? 98 : 97;
    case WLSCon_Link:
        return mesPoint ? 250 : 249;
    case WLSCon_Project:
        return 330;
    case WLSCon_Database:
        return 147;
    default:
        return 247;
    }
}

// --- IBorlexObjectFrame ----------------------------------------------------------------------------------

QString TWClass_SObjectFrame::DATA_GetFirstINVID() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    if (params && !params->INVID().isEmpty())
        return params->INVID();
    const TWClass_LoadedBorlexObject* first = DATA_FirstObject();
    return first ? first->ObjectINVID() : QString();
}

void TWClass_SObjectFrame::DATA_GetObjectIDs(QStringList& list) const
{
    const QString id = DATA_GetFirstINVID();
    if (!id.isEmpty())
        list.append(id);
}

int32_t TWClass_SObjectFrame::DATA_ObjectCount() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() != WLSCon_Empty ? 1 : 0;
}

void TWClass_SObjectFrame::DATA_GetObjectInvidInfo(int32_t, bool& isMesPoint, QString& mesPointINVID,
                                                   QString& invid) const
{
    isMesPoint = false;
    mesPointINVID.clear();
    invid.clear();
    const TWClass_LoadedBorlexObject* first = DATA_FirstObject();
    const TWClass_SObjectFrameParams* params = FrameParams();
    if (!first || !params)
        return;
    mesPointINVID = params->INVID();
    isMesPoint = !mesPointINVID.isEmpty();
    invid = isMesPoint ? mesPointINVID : first->ObjectINVID();
}

QString TWClass_SObjectFrame::DATA_GetObjectName(int32_t) const
{
    const TWClass_LoadedBorlexObject* first = DATA_FirstObject();
    TWClass_BorlexObject* object = first ? first->LoadedObject() : nullptr;
    const QString name = object ? object->GENDATA_GetLongName() : QString();
    return object ? name : LocalizedString(TWSObjectFrameDetail::TextNoObject);
}

QString TWClass_SObjectFrame::DATA_GetMessPointNameHint(int32_t dataSourceType, int32_t,
                                                        int32_t mesPointIndex) const
{
    using namespace TWSObjectFrameDetail;
    const TWClass_LoadedBorlexObject* first = DATA_FirstObject();
    TWClass_BorlexObject* object = first ? first->LoadedObject() : nullptr;
    if (!object)
        return LocalizedString(TextNoObject);
    return LocalizedStringUpperFirstColon(TextCurrent) + u' ' +
           object->INVID_GetLongNameByDataSourcePosition(dataSourceType, mesPointIndex);
}

TWClass_Database* TWClass_SObjectFrame::DATA_Database() const
{
    const TWClass_SObjectFrameParams* params = FrameParams();
    const TWClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    TWClass_Databases* databases = ApplicationDatabases();
    if (!project || !databases || params->ConnectionType() == WLSCon_Empty)
        return nullptr;
    TWClass_Database* database = databases->FindDataBaseItem(project->PrjDatabaseName());
    return database && database->WDODatabase() && database->WDODatabase()->IsOpen() ? database : nullptr;
}

TPJO_Database* TWClass_SObjectFrame::DATA_PJODatabase() const
{
    TWClass_Database* database = DATA_Database();
    return database ? database->WDODatabase() : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_SObjectFrame::DATA_FirstObject() const
{
    const TWClass_LoadedBorlexObjects* loaded = LoadedSVs();
    return loaded && loaded->Count() > 0 ? loaded->LoadedBorlexObject(0) : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_SObjectFrame::DATA_GetObject(int32_t) const
{
    return DATA_FirstObject();
}
