#include "graphics/documents/document/TW_SObjectFrame.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/document/TW_SObjectFrameProperties.h"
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
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SObjectFrame, TWClass_GraphicGroup)

namespace TWSObjectFrameDetail {
constexpr uint16_t TextObjectFrame = 1032;
constexpr uint16_t TextNoObject = 1059;
// The project entries of a query result that are no project parameters: their id and database.
constexpr uint8_t ProjectIDItem = 1;
constexpr uint8_t ProjectDatabaseItem = 7;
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
    if (!data->HasCorrectHeader(idf))
        return;
    try {
        TBorlexStream copy(data->Data());
        object->LoadBorlexClassFromStream(copy);
        object->RUNTIME_Prepare();
    } catch (const std::exception&) {
        // A broken embedded object is dropped; the frame draws without data.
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
            if (params && params->ConnectionType() == WLSCon_Data && !DATA_FirstObject())
                params->SetConnectionType(WLSCon_Empty);
            DATA_ConnectToDrawElements();
        } catch (const std::exception& error) {
            INFO_AddGraphicException(error);
        }
    }
    TWClass_GraphicGroup::CalcDraw(calcDC);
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
    using namespace TWSObjectFrameDetail;
    if (DATA_CheckConnectWOMDB(dataClass))
        return true;
    const auto* object = dynamic_cast<const TWClass_WQResultObject*>(dataClass);
    const TW_Borlex* list = object ? object->ParentBorlex() : nullptr;
    const auto* result = list ? dynamic_cast<const TWClass_WQResult*>(list->ParentBorlex()) : nullptr;
    TW_Borlex* entry = result ? result->FindProject(object->PRJID()) : nullptr;
    TWClass_BorlexApplication* application = BorlexApplication();
    TWClass_Databases* databases = application ? application->Databases() : nullptr;
    TWClass_SObjectFrameParams* params = FrameParams();
    if (!entry || !databases || !params || !LoadedSVs())
        return false;
    auto project = CreateRoot<TWClass_ProjectParams>();
    if (const auto* given = dynamic_cast<const TWClass_ProjectParams*>(entry)) {
        project->AssignClass(given);
    } else {
        project->SetPrjID(entry->GetPVString(ProjectIDItem));
        project->SetPrjDatabaseName(entry->GetPVString(ProjectDatabaseItem));
    }
    TWClass_Database* database = databases->ProjectDatabaseNeeded(*project, 0);
    if (!database)
        return false;
    DATA_Clear((connectOptions & frclco_KeepFrameQueryParams) == 0);
    // A failed load leaves the frame empty, never with the object shown before.
    LoadedSVs()->LoadBorlexObjectToGraphic(*database, *project, object->LocationID(), INFO_UnitSystem());
    params->SetConnectionType(WLSCon_Data);
    if (TWClass_ProjectParams* own = params->ProjectParams())
        own->AssignClass(project.get());
    if (womSingleQuery) {
        std::unique_ptr<TW_Borlex> copy = womSingleQuery->CreateCopy();
        SetDATA_WOMQuery(
            std::unique_ptr<TWClass_WQSingleQuery>(static_cast<TWClass_WQSingleQuery*>(copy.release())));
    }
    return true;
}

void TWClass_SObjectFrame::DATA_ReleaseObjects()
{
    if (TWClass_LoadedBorlexObjects* loaded = LoadedSVs())
        loaded->Clear();
}

void TWClass_SObjectFrame::DATA_Clear(bool clearFrameQueryParams)
{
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

TWClass_LoadedBorlexObject* TWClass_SObjectFrame::DATA_FirstObject() const
{
    const TWClass_LoadedBorlexObjects* loaded = LoadedSVs();
    return loaded && loaded->Count() > 0 ? loaded->LoadedBorlexObject(0) : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_SObjectFrame::DATA_GetObject(int32_t) const
{
    return DATA_FirstObject();
}
