#pragma once

#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class TWClass_MObjectFrameElevation;
class TWClass_MObjectFrameParams;
class TWClass_MObjectFrameProperties;
class TWClass_QVC_MFrameStartElevation;
class TWClass_WQResult;
class TWClass_WQResultObject;

// The frame that binds the elements inside it to several location objects at once: the objects of
// a query result, of a project or of a database. Each element names its object by number; the
// frame holds the objects, loads them when asked, shares its vertical scale and frame queries and
// aligns the objects' ground levels when asked. A layout stores the frame without its objects.
class TWClass_MObjectFrame : public TWClass_GraphicGroup, public IBorlexObjectFrame
{
    BORLEX_CLASS(TWClass_MObjectFrame)

    enum : uint8_t
    {
        PropFrameProperties = 3,
    };

    TWClass_MObjectFrame();
    ~TWClass_MObjectFrame() override;

    // --- Object model -----------------------------------------------------------------------------
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    // In a layout the objects and the connected project leave what is written, and come back when
    // the write ends, also after a failure.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    int32_t ClassImageIndex() const override { return 113; }
    TW_Borlex* TreeViewUI_DefaultClass() override;
    // A project id change (database name 1, old id 2, new id 3) moves the frame's objects of the
    // old project to the new one; without both ids every project takes the database name.
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;

    TWClass_MObjectFrameProperties* FrameProperties() const;
    TWClass_MObjectFrameParams* FrameParams() const;
    TWClass_MObjectFrameElevation* FrameElevation() const;
    TWClass_WQResult* FrameElements() const;
    TWClass_WQResultObject* FrameObject(int32_t objectIndex) const;

    // --- Data connection --------------------------------------------------------------------------
    TW_Borlex* DATA_FrameQueries() const override;
    TW_Borlex* DATA_ProjectParams() const override;
    bool DATA_DatabaseConnected() const override;
    void SetDATA_DatabaseConnected(bool value) override;
    bool DATA_ProjectConnected() const override;
    void SetDATA_ProjectConnected(bool value) override;
    bool DATA_AllowDatabaseConnection() const override;
    bool DATA_AllowProjectConnection() const override;
    bool CheckFrameElevationChange() override;
    int32_t GetIconImageIndex() const override;
    // A query (its result) or a result with objects, or a database or project node; false (the
    // frame unchanged) for anything else and for a result without objects.
    bool DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                               uint32_t connectOptions) override;
    void DATA_Clear(bool clearFrameQueryParams) override;
    void DATA_ConnectToDrawElements() override;
    void DATA_AllowAllLinkTypes() override;
    void DATA_ObjectsChanged() override;
    void DATA_Refresh(bool clearFrameQueryParams) override;
    bool DATA_HasData() const override { return DATA_ObjectCount() > 0; }
    // The loaded object of the frame object (0-based), loaded through the group's cache the first
    // time; none out of range or when its project is unknown. A load failure is recorded during
    // the primary calculation (none) and propagates otherwise.
    TWClass_LoadedBorlexObject* LoadFrameObject(int32_t objectIndex) const;
    // The highest ground level of the objects the elements use (all when one uses object 0);
    // false without objects or alignment. Objects that cannot be loaded are skipped.
    bool CalcFrameElevation(double& elevation);
    // The frame object numbers its elements use (0 for an element that shows every object), each
    // once, in the elements' order.
    std::vector<int32_t> UsedObjectNumbers() const;
    // How many objects one page of the frame shows: the highest object number its elements use;
    // 0 when an element shows every object or none names one (the frame takes all objects).
    int32_t PageObjectCount() const;
    double MaxElevation() const { return FMaxElevation; }
    bool ElevationFound() const { return FElevationFound; }
    TWClass_ScaleParams* INFO_GetScaleParams() override;
    TWClass_ScaleParams* INFO_GetScaleParams() const override;
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    const TW_MetaClass& GetPositionFrameClass() const override;

    // --- Quick view -------------------------------------------------------------------------------
    // Besides the group's vertical scale, the start elevation: handled only while the frame aligns
    // its objects to a user-defined start elevation.
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;

    // --- IBorlexObjectFrame -----------------------------------------------------------------------
    TPJO_Database* DATA_PJODatabase() const override;
    TWClass_Database* DATA_Database() const override;
    QString DATA_ProjectID() const override { return TWClass_GraphicGroup::DATA_ProjectID(); }
    QString DATA_GetFirstINVID() const override;
    QString DATA_GetFirstObjectIdent() const;
    void DATA_GetObjectIDs(QStringList& list) const override;
    QString DATA_GetSelectedObjectINVID() const override;
    int32_t DATA_ObjectCount() const override;
    void DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint, QString& mesPointINVID,
                                 QString& invid) const override;
    QString DATA_GetObjectName(int32_t objectIndex) const override;
    QString DATA_GetMessPointNameHint(int32_t dataSourceType, int32_t objectIndex,
                                      int32_t mesPointIndex) const override;
    TWClass_LoadedBorlexObject* DATA_FirstObject() const override
    {
        return TWClass_GraphicGroup::DATA_FirstObject();
    }
    TWClass_MesdataInvidList* DATA_GetMesData() const override
    {
        return TWClass_GraphicGroup::DATA_GetMesData();
    }
    TWClass_LoadedBorlexObject* DATA_GetObject(int32_t objectIndex) const override;
    TWClass_LoadedBorlexObject* DATA_GetObject() const override { return DATA_GetObject(0); }
    TWClass_LoadedBorlexObject* DATA_TryLoadLocation(const QString& projectID, int32_t locationID) override
    {
        return TWClass_GraphicGroup::DATA_TryLoadLocation(projectID, locationID);
    }
    TWClass_LoadedBorlexObject* DATA_GetDBBorlexObject() const override
    {
        return TWClass_GraphicGroup::DATA_GetDBBorlexObject();
    }
    void DATA_AddQueryDataSources(QStringList& list) const override
    {
        TWClass_GraphicGroup::DATA_AddQueryDataSources(list);
    }
    TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const override
    {
        return TWClass_GraphicGroup::DATA_GetSourceQuery(sourceName);
    }
    // False without alignment; the user's start elevation when set; else the frame elevation.
    bool DATA_FrameElevation(double& maxElevation) const override;

private:
    // Holds the frame parameters as they were while a layout is written and puts them back when it
    // goes, whatever ended the write.
    class TLayoutStoreGuard
    {
    public:
        explicit TLayoutStoreGuard(TWClass_MObjectFrameParams& params);
        ~TLayoutStoreGuard();
        TLayoutStoreGuard(const TLayoutStoreGuard&) = delete;
        TLayoutStoreGuard& operator=(const TLayoutStoreGuard&) = delete;

    private:
        TWClass_MObjectFrameParams& FParams;
        std::unique_ptr<TW_Borlex> FProjectParams;
        TWL_MFrameConType FConnectionType;
        TW_Borlex::ItemList FObjects;
        TW_Borlex::ItemList FProjects;
    };
    TWClass_Database* DatabaseNamed(const QString& databaseName) const;
    // The start-elevation setting of the quick view when the frame may take it; none.
    TWClass_QVC_MFrameStartElevation* StartElevationSetting(TW_Borlex* config) const;
    void ClearFrameQueries(bool clearParams);
    void UnloadFrameData();

    // The loaded object of each object ident (project id and number) in the group's cache, for the
    // entries the cache held when it was made: a frame of many objects finds each without a scan.
    TWClass_LoadedBorlexObject* FindLoaded(const QString& svObjectID) const;
    mutable QHash<QString, TWClass_LoadedBorlexObject*> FLoadedIndex;
    mutable qsizetype FIndexedLoaded = -1;

    std::unique_ptr<TLayoutStoreGuard> FStoreGuard;
    bool FElevationFound = false;
    double FMaxElevation = 0;
};
