#pragma once

#include "foundation/graphics/Ext_Pictures.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/layouts/TFlexPages.h"

#include <memory>
#include <vector>

class TWClass_GraphicObjects;
class TWClass_LoadedBorlexObject;
class TWClass_LoadedBorlexObjects;
class TWClass_MesdataInvidList;
class TWClass_WQSingleQueries;
class TWClass_WQSingleQuery;
class TGO_PortalData;

// How a frame takes a data class (a set of them is passed as bits).
enum TClassConnectOption : uint32_t
{
    frclco_AppendData = 1u << 0,
    // The frame queries keep the parameters they were given.
    frclco_KeepFrameQueryParams = 1u << 1,
};

// The element that holds other elements: its own rectangle (Basic) and the children
// (GroupObjects) in drawing order. Every element operation passes down to the children, which keep
// absolute page coordinates; the group grows to hold them and never shrinks by itself. It is the
// base of the object frames, which bind a location object, query result, project or database and
// override the data operations; a plain group's data operations give their fixed neutral answers.
class TWClass_GraphicGroup : public TWClass_GraphicElementar, public IBorlexGraphicGroup
{
    BORLEX_CLASS(TWClass_GraphicGroup)

    enum : uint8_t
    {
        PropGroupObjects = 2,
    };

    TWClass_GraphicGroup();
    ~TWClass_GraphicGroup() override;

    // --- Object model -----------------------------------------------------------------------------
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The element type: a plain group; the frames set theirs after this.
    void CheckPropertyValues() override;
    // The name, else "Group".
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    int32_t ClassImageIndex() const override { return 62; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TW_Borlex* TreeViewUI_DefaultClass() override;
    const TW_MetaClass& GetPositionFrameClass() const override;

    // --- Children ---------------------------------------------------------------------------------
    TWClass_GraphicObjects* Children() const;
    // The element at the index of the children, none when that item is no element.
    TWClass_GraphicElementar* ChildAt(qsizetype index) const;
    qsizetype ChildCount() const;
    // Appends the element to the children (drawn topmost); returns it.
    TWClass_GraphicElementar* AddElement(std::unique_ptr<TWClass_GraphicElementar> element);
    template <class T> T* Add(std::unique_ptr<T> element)
    {
        T* placed = element.get();
        AddElement(std::unique_ptr<TWClass_GraphicElementar>(element.release()));
        return placed;
    }
    qsizetype CountElementsByType(TWL_OType whatType) const;
    // Frees every child of the kinds; the others are numbered 1..n again.
    void RemoveElementsByType(const TWL_OTypes& whatTypes);
    // At least one child is a log-type element.
    bool HasVerticalScaleElements() const;
    TWClass_GraphicElementar* GetFirstUnSelected(uint8_t actLayer, bool useAllLayer) const;
    TWClass_GraphicElementar* GetLastUnSelected(uint8_t actLayer, bool useAllLayer) const;
    // A child the editor added: its parameters, and a log-type child elects the master anew.
    virtual void SetUpNewElementar(TWClass_GraphicElementar* newElementar);
    // Every child's parameters in link order (level-0 children last first, then the others).
    void SetGroupElementParams();
    const std::vector<TWClass_GraphicElementar*>& LinkSorter() const { return FLinkSorter; }
    void PrepareLinkSorter();

    // --- Data connection (the frames override; a plain group answers these) -----------------------
    virtual TW_Borlex* DATA_FrameQueries() const { return nullptr; }
    virtual TW_Borlex* DATA_ProjectParams() const { return nullptr; }
    virtual bool DATA_DatabaseConnected() const { return false; }
    virtual void SetDATA_DatabaseConnected(bool /*value*/) {}
    virtual bool DATA_ProjectConnected() const { return false; }
    virtual void SetDATA_ProjectConnected(bool /*value*/) {}
    virtual bool DATA_AllowDatabaseConnection() const { return false; }
    virtual bool DATA_AllowProjectConnection() const { return false; }
    virtual bool CheckFrameElevationChange() { return false; }
    virtual int32_t GetIconImageIndex() const { return -1; }
    virtual bool DATA_ConnectDataClass(TW_Borlex* /*dataClass*/, TWClass_WQSingleQuery* /*womSingleQuery*/,
                                       uint32_t /*connectOptions*/)
    {
        return false;
    }
    virtual void DATA_Clear(bool /*clearFrameQueryParams*/) {}
    virtual void DATA_ConnectToDrawElements() {}
    virtual void DATA_AllowAllLinkTypes() {}
    virtual void DATA_ObjectsChanged() {}
    virtual void DATA_Refresh(bool /*clearFrameQueryParams*/) {}
    virtual bool DATA_HasData() const { return true; }
    // The object-manager query the frame was connected through; the group owns it.
    TWClass_WQSingleQuery* DATA_WOMQuery() const { return FWOMQuery.get(); }
    void SetDATA_WOMQuery(std::unique_ptr<TWClass_WQSingleQuery> query);
    // "->UTQREP" (any letter case) names the object-manager query; any other name a frame query by
    // its data-source name.
    TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const override;
    // The data-source names of the frame queries (nothing without).
    void DATA_AddQueryDataSources(QStringList& list) const override;
    void DATA_GetFrameQueryDataSources(QStringList& list) const;
    // The single queries of the frame queries (a frame may hold them in their frame-query owner);
    // none.
    TWClass_WQSingleQueries* FrameSingleQueries() const;
    // The portal's query parameters into the frame queries, then the frame's data: the portal's
    // object ids; else the result of the master frame query run on the database without
    // parameter dialog; else the database alone, without objects.
    void DATA_ExecuteMasterFrameQuery(TWClass_Database& database, const TGO_PortalData* portalData);
    // A database- or project-connected frame with frame queries resolves its data again.
    void DATA_CheckExecuteMasterFrameQuery();
    // A database or project node of the object manager dropped on the frame: taken (true) when
    // the frame allows that kind of connection; then the frame is cleared and connected.
    bool DATA_CheckConnectWOMDB(TW_Borlex* womClass);
    // Connects the data class and calculates the elements, under the busy cursor.
    void DATA_ConnectDataClassCalc(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                                   uint32_t connectOptions);
    void DATA_ConnectAndCalcDrawElements();
    // Only with frame queries and a database.
    void DATA_PortalParamsToFrameQueries(const TGO_PortalData* portalData);
    // The measurement description of the project database in the graphic's unit system.
    void DATA_CheckPrepareGroupMessData();
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                    QStringList& list) override;
    // The group's own measurement data list.
    TWClass_MesdataInvidList* DATA_GetMesData() const override { return FMesData.get(); }
    // The location objects loaded for the group's graphic.
    TWClass_LoadedBorlexObjects* LoadedSVs() const { return FLoadedSVs.get(); }
    // The connected project's id, else the first loaded object's; else what the frame around says.
    QString DATA_ProjectID() const override;
    // The first loaded object, else the frame's around.
    TWClass_LoadedBorlexObject* DATA_FirstObject() const override;
    // The object already loaded under the ids, else loaded from the group's database; a failure
    // is recorded during the primary calculation (none) and propagates otherwise.
    TWClass_LoadedBorlexObject* DATA_TryLoadLocation(const QString& projectID, int32_t locationID) override;
    // A placeholder around an empty location object, so that children with a project database
    // always have an object to expand macros against.
    TWClass_LoadedBorlexObject* DATA_GetDBBorlexObject() const override;

    // --- IBorlexGraphicGroup ----------------------------------------------------------------------
    TW_Borlex* GroupObjects() const override;
    TWRect GetGroupExtR() const override { return ExtR; }
    // Object count (69), and with scale parameters scale (3), range from (9) and to (10); then
    // every child's macro parameters.
    void AddCalculatedVars(TLTO_CalculatedLocTypeVars& calcVars) override;
    // A plain group answers with its enclosing group's parameters; the frames with their own.
    TWClass_ScaleParams* INFO_GetScaleParams() override;
    TWClass_ScaleParams* INFO_GetScaleParams() const override;
    TWClass_GraphicElementar* FIND_ElementByIdent(uint16_t ident, const QString& layerName) override;
    void ChildChanged(TWClass_GraphicElementar* child, TWL_PUType updateType) override;
    TWClass_GraphicElementar* CALC_GetMasterElement() override;
    TWClass_GraphicElementar* CALC_SetMasterElement() override;
    int32_t CALC_GetFrameMaxYBaseOffset() const override { return FMaxYBaseOffset; }
    TFlexPages* CALC_GetFlexPages() override { return &FFlexPages; }
    TFlexPages* CALC_GetFlexPages() const override { return const_cast<TFlexPages*>(&FFlexPages); }
    // Scale and angle factor from the fields of the first loaded object.
    void CALC_CheckScaleField() override;
    // Every picture-building child builds its pictures again.
    void CALC_CreateAllPictures() override;
    void PageDepthRange(int32_t page, double& begin, double& end, int32_t& yOffset) override;
    bool EDIT_FrameExplose(int32_t value) override;

    // --- Calculation ------------------------------------------------------------------------------
    // The own extent, then the plain or the frame calculation, then the world coordinates.
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    // The least size (100 x 100 and every child's least extent); true when the group grew.
    bool CalcMinLimits();
    void UpdateChildsByMaster(TWO_DeviceContext& calcDC, TWClass_GraphicElementar* masterEl);
    // Frame-height children take the group's top and height.
    void StretchElements();
    void CALC_MaxYBaseOffset();
    // Back to the unconnected layout after the data was cleared.
    void ResetDataLayout();
    void SetScale(uint32_t newScale);
    void ResetStartOnDataSequence();
    // The vertical-scale quick setting of an object frame with depth elements: the frame handles it,
    // fills it with its scale and takes a changed scale back (user breaks keep their length on the
    // page) and calculates again.
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;
    int32_t CALC_GetPageCount() const override;
    double GetMaxTiefeParams() const override;
    bool DisableMFrameObjektListWork() const override;
    void CalcWorldCoord() override;
    void LoadSgnSymTabs(const QString& changeBRLXDEF) override;
    void ATTRIBUTES_Clear() override;

    // --- Drawing ----------------------------------------------------------------------------------
    // Grey corner marks; the children are drawn by CheckDraw.
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    bool CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                   const TWL_DrawOptions& drawOpt) override;
    // The frame's icon (GetIconImageIndex) 2 pixels right of and below the world position, with the
    // raster operation; nothing in a section-object or site-plan layer or without icon.
    void DrawIcon(TWO_DeviceContext& drawDC, const TWO_System& world, TBorlexCopyMode rop, QPoint worldPos);
    // The rubber band, and the icon following the drag.
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    // The corner handles, the sides open at the corners, the small handles of the children, the
    // icon.
    void SelectionOutline(TWO_DeviceContext& drawDC, const TWO_System& world, int32_t selRWide,
                          const QPoint* positionPoint, const std::vector<QPoint>& anchorPoints) override;

    // --- Selection --------------------------------------------------------------------------------
    int32_t CountSelected(uint8_t actLayer, bool useAllLayer,
                          std::vector<TWClass_GraphicElementar*>* holder) override;
    void SetSelectionFlag(bool setIt) override;
    // A group that cannot be selected on its layer selects its children instead.
    void SetSelection(TWO_DeviceContext* drawDC, const TWO_System* world, uint8_t actLayer, bool useAllLayer,
                      bool setIt) override;
    void DrawSelection(TWO_DeviceContext* drawDC, const TWO_System* world, uint8_t actLayer,
                       bool useAllLayer) override;

    // --- Moving, sizing, layers, styles -----------------------------------------------------------
    void MoveBy(int32_t byX, int32_t byY) override;
    void ResetMoveStatus() override;
    // Ctrl scales the children; without it they scale only when the group no longer holds them.
    void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX, int32_t byY,
                    int32_t world2) override;
    // A selected group takes all its children along, an unselected one its selected children.
    void ChangeLayer(uint8_t newLayer, bool onlyIfSelected) override;
    void AddStyleIncludeChilds(uint16_t style) override;
    void RemoveStyleIncludeChilds(uint16_t style) override;
    bool PageSizeCanChange(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                           int32_t newPageY) const override;
    void PageSizeChanged(int32_t oldPageX, int32_t oldPageY, int32_t newPageX, int32_t newPageY) override;

    // --- Portal -----------------------------------------------------------------------------------
    // The group's own areas, then every child's in their order.
    void PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items) override;
    // The children's HTML in their order.
    QString PORTAL_RenderDiv(const TWO_System& world) override;
    // With more than one frame query: the frame queries (but the master) no child uses, and the
    // data sources children use that are no frame query; then every child's check.
    void PORTAL_CheckGraphic(QStringList& protocol) override;

    // --- Embedded layouts -------------------------------------------------------------------------
    // While a graphic with embedded layouts is stored: the order of the children and frame queries
    // is kept, those inserted from embedded layouts are taken out and all come back afterwards.
    void EMDLAYOUTS_SaveToBuffer();
    // The children on the layer and every frame query of an embedded layout leave the group (the
    // buffer keeps them); only between saving and restoring the buffer.
    void EMDLAYOUTS_TakeOutLayer(uint8_t layer);
    // Every child and frame query back in its former order; the buffer is emptied.
    void EMDLAYOUTS_RestoreFromBuffer();

    // --- Collectors -------------------------------------------------------------------------------
    void DoCopyToClipBoard(bool copyAll, TW_Borlex* gObjects) override;
    void FindElementsByName(const QString& aName,
                            std::vector<TWClass_GraphicElementar*>& collection) override;
    // The children that pass the draw filter, all given one copy of the options.
    void CreateOutPutCollection(const TWL_DrawOptions& drawOpt,
                                std::vector<TWClass_GraphicElementar*>& outPutCollection) override;
    // Every variable picture reacts to the changed archive documents; true when one changed.
    bool ADCDataChanged(TW_Borlex* database);
    // Children that draw the series of all frame objects are redrawn; true when there was one.
    bool RedrawAllMFrameDataSequences();
    // The children's legend items, type by type, compacted (TW_GraphicGroupLegend.cpp).
    void LEGEND_FinalCalculation() override;
    TWClass_LegendItems* LEGEND_GetItems() override;

protected:
    // Set while the group itself moves or rearranges its children; their notifications wait.
    class TParentUpdateGuard
    {
    public:
        explicit TParentUpdateGuard(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
        ~TParentUpdateGuard() { FFlag = FOld; }
        TParentUpdateGuard(const TParentUpdateGuard&) = delete;
        TParentUpdateGuard& operator=(const TParentUpdateGuard&) = delete;

    private:
        bool& FFlag;
        bool FOld;
    };
    bool InParentUpdate() const { return FInParentUpdate; }
    void ParentUpdate(TWClass_GraphicElementar* child, TWL_PUType updateType);
    // Every child's CalcDraw; during the primary calculation a failing child is recorded in the
    // graphic's exception list and the next one goes on.
    void PlainCalculation(TWO_DeviceContext& calcDC);
    void FrameCalculation(TWO_DeviceContext& calcDC);

private:
    bool FInParentUpdate = false;
    int32_t FMaxYBaseOffset = 0;
    TFlexPages FFlexPages;
    std::unique_ptr<TWClass_WQSingleQuery> FWOMQuery;
    std::unique_ptr<TWClass_LoadedBorlexObjects> FLoadedSVs;
    std::unique_ptr<TWClass_MesdataInvidList> FMesData;
    mutable std::unique_ptr<TWClass_LoadedBorlexObject> FPlaceholder;
    // The order of the children and frame queries while the graphic is stored (unowned), and those
    // taken out meanwhile (owned).
    struct TEmbeddedLayoutBuffer
    {
        std::vector<const TW_Object*> Order;
        ItemList TakenOut;
    };
    std::unique_ptr<TEmbeddedLayoutBuffer> FObjectsBuffer;
    std::unique_ptr<TEmbeddedLayoutBuffer> FQueriesBuffer;
    // Unowned: the children in the order group parameters are applied.
    std::vector<TWClass_GraphicElementar*> FLinkSorter;
    std::unique_ptr<TW_Borlex> FLegendItems;
};
