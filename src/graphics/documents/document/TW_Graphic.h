#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/documents/editing/TExcelTarget.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TWL_OType.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class IBorlexGraphicNotify;
class IBorlexPrintTarget;
class QIODevice;
class QImage;
class QPainter;
class QPicture;
class QRect;
class QSize;
class TBorlexCustomIniFile;
class TEmbeddedLayoutChain;
class TGO_SectionTool;
class TWClass_Font;
class TWClass_SignOutLine;
struct TGraphicFeedbackShape;
struct TSectionLayerInfo;
class TWClass_EmbeddedLayout;
class TWO_DeviceContext;
class TWE_CustomTreeViewHandler;
class TWE_TreeNode;
class TBorlexStream;
class TExcelAdapter;
class TWClass_GraphicAttributes;
class TWClass_BasicSign;
class TWClass_GraphicSign;
class TWClass_GraphicElementar;
class TWClass_GraphicLayers;
class TWClass_GraphicUnitSystems;
class TWClass_MultiSelectedObjects;
class TWLO_BackSteps;
class TWClass_GraphicObjects;
class TWClass_Layer;
class TWClass_Layers;
class TWClass_GraphicPage;

// Pages, calculation and data assignment.
class TWClass_LinkMapItems;
class TWClass_WQResult;

// Services for elements and other subsystems.
class TLTO_CalculatedLocTypeVars;
class TWClass_BorlexObject;
class TWClass_Table;

// Quick view and portal.
class QByteArray;
class TBorlexStringList;
class TGO_LinkJumpItem;
class TGO_PortalData;
class TWClass_Database;
class TWClass_GraphicQVClasses;
class TWClass_GraphicQVConfig;
class TWClass_LinkMapItem;
class TWClass_QVC_ElementReferences;
class TWClass_QVC_Elementar;
class TWClass_QVC_SelectionSelElement;
class TWClass_QVConfigs;
class TWClass_Selector;
struct TPortalResult;

// Transient states of a graphic document.
enum TGraphicState : uint8_t
{
    // An undo step is being written.
    gsta_InBackStepStore = 0,
    gsta_InRemoveFromUI = 1,
    // The elements are calculated for the first time (after a load, paste or clone).
    gsta_InFirstCalculation = 2,
};

// The graphic document: a graphic (".WGF") or a layout (".WLO", the template logs, sections and
// reports are made from). One page, a layer table, the tree of elements and the settings around
// them, stored as one object stream whose header names the kind. Elements reach it through
// IBorlexGraphic; the window that shows it hears from it through its notification sink.
class TWClass_Graphic : public TW_Borlex, public IBorlexGraphic
{
    BORLEX_CLASS(TWClass_Graphic)

    static constexpr uint16_t ClassNumber = 135;
    static constexpr int16_t OldStreamClassID = 3000;

    enum : uint8_t
    {
        PropLListID = 1,
        PropGraphicOptions = 2,
        PropDescription = 3,
        PropGraphicLayers = 4,
        PropGraphicPage = 5,
        PropGraphicObjects = 6,
        PropReferenzGraphicOptions = 7,
        PropMasterCross = 8,
        PropMasterSitePlan = 9,
        PropQVConfig = 10,
        PropGraphicExtConfig = 11,
        PropGraphicAttributes = 12,
        PropSubSections = 13,
        PropSubSiteplans = 14,
        PropGraphicUnitSystems = 15,
    };

    // The bits of GraphicOptions; the others are kept as they were loaded.
    enum TOptionBit : int
    {
        BitIsLayout = 0,
        BitIsTramloPrint = 1,
        BitIsQuickLayout = 2,
        BitIsSampleDescriptionLayout = 3,
    };

    TWClass_Graphic();
    ~TWClass_Graphic() override;

    // --- Object model -----------------------------------------------------------------------------
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Page 1 of 1; the quick-layout bit is cleared in both option words.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    QString ClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& fileName) override { FClassFileName = fileName; }
    // The description, else "Layout" or "Graphic".
    QString GetUserClassName() const override;
    // A document that cannot be edited shows only the notice that says so.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    int32_t ClassImageIndex() const override;
    // "WLO" or "WGF".
    QString GetDocumentType() const override;
    // The document itself is not offered to the clipboard.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* TreeViewUI_DefaultClass() override;
    int32_t GetHelpClassID(int referenceType) const override;

    // --- Items ------------------------------------------------------------------------------------
    uint16_t LListID() const { return GetPVWord16(PropLListID); }
    void SetLListID(uint16_t id) { SetPVWord16(PropLListID, id); }
    uint32_t GraphicOptions() const { return GetPVWord32(PropGraphicOptions); }
    uint32_t ReferenzGraphicOptions() const { return GetPVWord32(PropReferenzGraphicOptions); }
    // Sets or clears one bit, then writes the whole value to both option words.
    void SetGraphicOption(int bit, bool value);
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& text) { SetPVString(PropDescription, text); }
    TW_Borlex* GraphicLayersObject() const { return GetChildObject(PropGraphicLayers); }
    TWClass_GraphicLayers* GraphicLayers() const;
    TWClass_Layers* Layers() const;
    TWClass_GraphicPage* Page() const;
    TWClass_GraphicObjects* GraphicObjects() const;
    TWClass_GraphicUnitSystems* GraphicUnitSystems() const;
    TWClass_GraphicAttributes* Attributes() const;

    // --- Kind and options -------------------------------------------------------------------------
    // Bit 0, or held inside a layout collection.
    bool IsLayout() const override;
    void SetIsLayout(bool value) { SetGraphicOption(BitIsLayout, value); }
    bool IsQuickLayout() const { return GetItemOption(PropGraphicOptions, BitIsQuickLayout); }
    void SetIsQuickLayout(bool value) { SetGraphicOption(BitIsQuickLayout, value); }
    bool IsSampleDescriptionLayout() const
    {
        return GetItemOption(PropGraphicOptions, BitIsSampleDescriptionLayout);
    }
    void SetIsSampleDescriptionLayout(bool value) { SetGraphicOption(BitIsSampleDescriptionLayout, value); }
    // Write-protected: viewed and printed, not edited.
    bool IsTramloPrint() const { return GetItemOption(PropGraphicOptions, BitIsTramloPrint); }
    // A quick layout that tiles several single-object frames on a page.
    bool IsTiledQuickLayout() const;
    // The picture content of an element of another document.
    bool IsInsertedPicture() const;
    // The description before its first ":" is "system print DIN4022" (any letter case); the table
    // description is the text after that ":".
    bool INFO_IsDIN4022PlaceHolder(QString& tableDescription) const;
    bool CanEdit() const { return !IsTramloPrint() && !IsQuickLayout(); }
    bool CanPrint() const { return true; }
    bool CanPrintFromPortalDisplay() const { return CanPrint(); }
    // Raises 3251 when bit 1 differs between the two option words.
    void CheckReferenzGraphicOptions() const;

    // --- Layers -----------------------------------------------------------------------------------
    uint8_t ActLayer() const;
    uint8_t ActiveLayer() const override { return ActLayer(); }
    QString LAYER_GetName(uint8_t layer) const override;
    int32_t LAYER_NumberByName(const QString& name) const override;
    bool LAYER_Visible(uint8_t layer) const override;
    bool LAYER_IsSectionObjectLayer(uint8_t layer) const override;
    bool LAYER_IsSitePlanLayer(uint8_t layer) const override;
    bool LAYER_IsEmbeddedLayoutLayer(uint8_t layer) const override;
    bool LAYER_IsNormal(uint8_t layer) const override;
    // The active layer, or a visible one while all layers are in use; and a normal one.
    bool LAYER_IsWork(uint8_t layer) const override;
    bool LAYER_AllEnabled() const override;
    // Printers take the printer table; the screen takes its table only in a quick layout (while
    // editing every layer is drawn); then, for a quick layout or the printer, the layer's pages.
    bool LAYER_OutputEnabled(uint8_t layer, TWL_DestType destination) const override;
    void LAYER_Delete(uint8_t layer);
    // Renames the layer of a number other than 0 that exists; else adds a layer of the name with
    // the option bit set (none for -1). Answers the layer's number.
    int32_t LAYER_SetOrAdd(uint8_t layer, const QString& name, int optionBit) override;
    TWClass_GraphicElementar* OBJECTS_FindPicture(const QString& name) const override;
    TWClass_GraphicElementar* OBJECTS_AddPicture(uint8_t layer, int32_t x, int32_t y, int32_t width, int32_t height,
                                                 TBorlexStream& bitmap) override;

    // --- Identity, names, notification --------------------------------------------------------------
    uint16_t SessionID() const { return FSessionID; }
    void CreateSessionID();
    // The next number of the counter: 1 to 65535, then 1 again; never 0, one indivisible step.
    static uint16_t NextSessionID(std::atomic<uint16_t>& counter);
    void ResetRuntimeState();
    // The text before the first tab is the layer-description version name; the text after it, when
    // there is a tab, the well-construction version name.
    void SetCOM_VersionName(const QString& text);
    QString COMSVVersionName() const override { return FCOM_SVVersionName; }
    QString COMASBVersionName() const override { return FCOM_ASBVersionName; }
    // "untitled" for a new document, else the file name without folder.
    QString GetShortFileName() const;
    // The description, else the file's base name; characters not allowed in file names become "_".
    QString GetPrintFileName() const;
    // The sink that hears the document's notifications; none makes it silent. Not owned.
    void SetNotifySink(IBorlexGraphicNotify* sink) { FNotifySink = sink; }
    IBorlexGraphicNotify* NotifySink() const { return FNotifySink; }
    void Notify(int32_t code, int32_t param) const;
    void RequestRedraw() const;

    // --- States -----------------------------------------------------------------------------------
    bool HasGraphicState(TGraphicState state) const { return state <= 7 && (FGraphicStates & (1u << state)); }
    bool NotHasGraphicState(TGraphicState state) const { return !HasGraphicState(state); }
    void AddGraphicState(TGraphicState state);
    void RemoveGraphicState(TGraphicState state);

    // --- Files ------------------------------------------------------------------------------------
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    static const TSTMIdf& GraphicIdf();
    static const TSTMIdf& LayoutIdf();
    void SaveBorlexClassToStream(TBorlexStream& stream) override;
    // Reads a stored document into this one. Every failure raises an EBorlexError and leaves the
    // document as it was: header failures as they are (1633, 1627), everything else inside 1631.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Writes the document atomically (a failed save keeps the old file and the document as they
    // were); an empty description becomes the file name up to its first ".".
    void SaveToFile(const QString& fileName);
    // Loads the file (3692 when missing), takes the sink and runs the first calculation; any
    // failure is raised inside 1632 naming the file.
    void LoadFromFileExt(const QString& fileName, IBorlexGraphicNotify* sink);
    // The two halves of the load. The read takes the file into the document and touches nothing
    // but the document, so a worker thread may run it (3692 when missing, else inside 1632). The
    // calculation reads the databases and reports its progress: main thread only, failures inside
    // 1632 naming the file read.
    void ReadFromFile(const QString& fileName);
    void CalculateAfterRead();
    // An independent copy: a layout when asLayout, else a graphic; this document keeps its kind.
    std::unique_ptr<TWClass_Graphic> GetCopyOfGraphic(bool asLayout, bool layoutListLost);
    // The document's stream written as a graphic (the undo steps and copies hold that form).
    void SaveAsGraphicToStream(TBorlexStream& stream);

    // --- Pages and calculation --------------------------------------------------------------------
    // The largest page count of the top-level elements (at least 1); the active page stays inside.
    void SetGRLPagesC();
    int32_t GetMaxExtend() const;
    // The size of a raster image whose longer side has largestSide pixels, and its pixels per metre.
    void GetMaxExtendSize(int32_t largestSide, int32_t& width, int32_t& height,
                          int32_t& pixelsPerMetre) const;
    // Before the first drawing: the calculation of every element after a load (failures go to
    // the exception list), the page count, the sign tables of every element; then, in every case,
    // no selection, the active layer shown and the database choices of the connection forgotten.
    void CALC_Initialization();
    // Every element unselected; no single selection, no count.
    void ClearSelection();
    // The active page, 1-based; a page outside 1..PageCount makes page 1 active. Setting it drops
    // every cached screen drawing and rebuilds the link map of the page.
    int32_t GetActiveGraphPage() const;
    void SetActiveGraphPage(int32_t value);

    // --- Element operations (first calculation, selecting, fixing, deleting, cloning, pasting) ----
    // Every element at any depth that shows selector content builds its pictures again.
    void CALC_SelectorContentTextElements();
    // Tells every top-level group that archive documents of the database changed; when one did,
    // every element is calculated again and the window redraws.
    void ADCDataChanged(TW_Borlex* database);
    // Every top-level element sets or clears its selection on the current layers, drawing its
    // marks on the context.
    void SetFullSelection(TWO_DeviceContext* drawDC, const TWO_System* world, bool setIt);
    // Every top-level element sets or clears its selection flag, without drawing.
    void SetAllSelectionFlag(bool setIt);
    // Selects (on the editing view) every selectable element lying wholly inside the rectangle; a
    // group that is not selected so has its members tested.
    void SelectElementsInRect(const TWRect& rect);
    // The kind every selected element has; 0 when nothing is selected, kinds differ or the common
    // kind is a plain group.
    uint16_t W4_GetEqualSelectedObjects() const;
    bool CanSelectEqual() const;
    // Selects every unselected element of the kind on the current layers, at any depth.
    void W4_SelectEqualObjects(TWO_DeviceContext* drawDC, const TWO_System* world, uint16_t kind);
    // The first top-level element of one of the kinds; none.
    TWClass_GraphicElementar* W4_GetFirstGroupByType(const TWL_OTypes& kinds) const;
    // The selected elements that may be deleted: top-level ones the user may delete, and the
    // selected members of unselected groups that may be deleted there.
    int32_t CountSelectedOnlyDelAV() const;
    // Unlocks the members of the selected groups, or locks the members of every group (undo
    // step 1532 or 1531).
    void EnableDisableGroupElements(bool enable);
    // Every selected element at any depth becomes fixed (undo step 1533 when asked), or movable
    // again without its fixed directions (1534).
    void FixSelectedObjects(bool writeUndoStep);
    void UnFixSelectedObjects(bool writeUndoStep);
    // The selected element the editor was inserting leaves the document.
    void W4_RemoveInsertedElement();
    // Layer -1 deletes the selection (undo step 1522 from cut, else 1519), another layer every
    // element on it; members of groups only where the group lets them go. False when nothing
    // matched.
    bool DeleteGraphicElements(int32_t layer, bool fromCut);
    // The active vertex of the single selected polyline; false when there is none.
    bool DeleteActKnoten(TWRect& repaintRect);
    // Copies the selected elements (and the selected members of unselected groups) to the right,
    // by 4 pixels of the world system raised to the next step of 10, 50, 100, 500, 1000 or 5000;
    // the copies become the selection (undo step 1523).
    void Clone(const TWO_System& world, TWRect& repaintRect);
    // Inserts the elements on the clipboard onto the active layer, moved by 7 pixels of the
    // editing view unless fixed; else a picture on the clipboard as a new picture element of
    // 1000 x 1000 at 0, 0 (undo step 1527). False when nothing was pasted; an unreadable stream
    // raises its error and inserts nothing.
    bool UI_PasteFromClipboard();
    // The snap point nearest to the position that the top-level elements and the members of
    // top-level groups offer (the later one on equal distance), skipping one; the position stays
    // when none is offered.
    bool W4_FindASnap(const TWClass_GraphicElementar* skip, QPoint& position);
    // Before a mouse action: both repaint areas empty, the mouse point in world units, the world
    // length of the marker width (at least 3) and of 2 pixels.
    void PrepareMouseWorld(const TWO_System& world, const QPoint& mousePoint, QPoint& worldPoint,
                           int32_t& markerSize, int32_t& twoPixels);
    // Top-level elements of the kind plus the members of that kind at any depth of top-level
    // groups; object frames count at the top level only.
    int32_t W4_CountElementsByType(uint16_t kind) const;
    int32_t SingleFrameCount() const { return W4_CountElementsByType(WLOT_SObjectFrame); }
    bool HasSFrames() const { return SingleFrameCount() > 0; }
    bool HasMFrames() const { return W4_CountElementsByType(WLOT_MObjectFrame) > 0; }
    // How many objects a page of the multi-object frames shows (the most any top-level frame's
    // elements name); 0 without such frames or when one of them shows every object.
    int32_t MFramePageObjectCount() const;
    // Appends the top-level elements on the layer whose kind is one of the kinds.
    void GetSimpleLayerElements(uint8_t layer, const TWL_OTypes& kinds,
                                std::vector<TWClass_GraphicElementar*>& list) const;
    bool DisableMFrameObjektListWork() const;
    // A top-level single-object frame is connected to the location object.
    bool HasJoinedLoc(const QString& projectID, int32_t locationNumber) const;
    // The single-object frames connected to the location of an object-manager node take it anew.
    void UpdateJoinedObjectFromWOM(TW_Borlex* node);
    // Aligns the selected single-object frames to the ground level of the left-most one (undo
    // step 1538); true when a frame moved.
    bool DoArangeNN();
    // The configured geothermal evaluation into the first single-object frame.
    void RunGeothermicSpecialFunction();

    // --- Selection, groups and element moves -------------------------------------------------------
    // The editing view's context and world system; none and the identity while no window shows
    // the document (the context is not owned).
    TWO_DeviceContext* UIScreenDC = nullptr;
    TWO_System UIScreenWorld;
    // The offset of the drag in progress, which the mouse editing keeps up to date.
    QPoint W4_DragOffset;
    // The element becomes the only selected one; false when it was selected already.
    bool SetSelectionToThis(TWClass_GraphicElementar* element);
    // A click of the select tool at the page point: the selectable group there (its border band,
    // or anywhere inside with Ctrl), else the selectable element; none unselects all. With Shift
    // it toggles (a member of a selected group is left alone), else it becomes the only one.
    void SelectByClick(const QPoint& position, int32_t selWide, bool shiftPressed, bool ctrlPressed);
    // Every element unselected on the editing view, and "no object" reported.
    void UI_UnselectAll();
    // Every element unselected without drawing, and "no object" reported.
    void W4_ResetAllSelection();
    // The group when exactly one group element is selected; none.
    TWClass_GraphicElementar* W4_GetSingleSelectedGroup() const;
    // The element when exactly one element at any depth is selected; none.
    TWClass_GraphicElementar* W4_GetSingleSelectedObject() const;
    // Counts the selected parts of every top-level element into the multi-selection list.
    int32_t W4_CountSelectedObjects();
    bool W4_SelectedElementHasType(uint16_t kind) const;
    // The selected top-level elements of the kind.
    int32_t W4_CountSelectedGroupsByType(uint16_t kind) const;
    TWClass_GraphicElementar* GetFirstUnselectedObject() const;
    TWClass_GraphicElementar* GetLastUnselectedObject() const;
    // The joint extent of the selected elements at any depth of the kinds (none: all kinds); false
    // when there is none.
    bool GetExtRForSelectedTypes(const TWL_OTypes& kinds, TWRect& rect) const;
    // The joint extent of every element on the layer; false when there is none.
    bool GetExtRForLayerElements(uint8_t layer, TWRect& rect) const;
    void FindElementsByName(const QString& name, std::vector<TWClass_GraphicElementar*>& collection) const;
    // The selection marks of every top-level element for the active layer.
    void DrawTheSelection(TWO_DeviceContext* drawDC, const TWO_System* world);
    // The selection and node marks of the selected polyline; with drawPoints the selection marks
    // first. The node marks are left out while every polyline shows its nodes.
    void ShowPolyPoints(TWO_DeviceContext& drawDC, const TWO_System& world, bool drawPoints);
    // Status text (name, tab, layer) and notifications of the selection.
    void W4_NoObjectMessage();
    void W4_OneObjectMessage();
    void W4_MoreThenOneObjectMessage();
    void W4_OneObjectKoordMessage();
    void W4_RefreshSelectedObjName();
    void RefreshStatusBarText();
    void W4_SelectionChangedToOne();
    void W4_SelectionChangedUnselectAll();
    void W4_SelectionChangedSelectUnknown();
    void W4_CoordChangedUnknown();
    void W4_ShowActLayer();
    // The position and size texts of the status bar, x and y joined by a tab.
    QString GetStatusPanelPosText() const;
    QString GetStatusPanelSizeText() const;
    // Editing commands on the selection; each marks the document changed, writes one undo step
    // and leaves the group or frame it made the single selected element. InvalidRect is the area to
    // repaint.
    // More than one element selected, none a group nor inside one: they become the members of a
    // new group on the active layer, at the end of the list (undo step 1529).
    bool CanCreateGroup() const;
    void CreateGroup(TWRect& invalidRect);
    // The selected plain groups give their members back to the end of the list, selected
    // (undo step 1530).
    bool CanDestroyGroup() const;
    void DestroyGroup(TWRect& invalidRect);
    // The left-most selected frame (else plain group) takes the members and the joint extent of
    // the other selected groups and frames (undo step 1574).
    bool CanJoinGroups() const;
    void JoinGroups(TWRect& invalidRect);
    // A single-object frame becomes a multi-object frame or the other way round, with its place,
    // members and frame queries (undo step 4003); false when the frame of the other kind cannot be
    // made.
    bool ChangeFrame(TWClass_GraphicElementar* sourceFrame, TWRect& invalidRect);
    // The selection moves to the layer chosen in the layer list (undo step 1610).
    void SetNewLayerForSelectedObjects();
    // The selected elements and the selected members of unselected groups move by the offset,
    // calculated again on the context when one is given.
    void IntMoveSelectedObjects(TWO_DeviceContext* information, int32_t byX, int32_t byY);
    // Applies the coordinates typed for the element (the new ObjPointX1 .. ObjPointY2); a line in
    // a group stays inside it. False when nothing changed.
    bool ChangeObjKoord(const TWO_System& world, TWClass_GraphicElementar* element, TWRect& invalidRect,
                        const TWL_ObjPKoord& newPosition);
    // Corrects the typed values of the page's position point (NewPointX1 .. NewPointY2) as the
    // element allows them. Circles, ellipses and symbols keep the corrected offsets of the second
    // point, not absolute values.
    void CorrectPosChanging(TWClass_GraphicElementar* element);

    // --- Pages, calculation and data assignment ----------------------------------------------------
    // The page size in page units (0 without page parameters).
    int32_t GetPageSizeX() const;
    int32_t GetPageSizeY() const;
    // Every top-level element accepts the change from the remembered to the current page size.
    bool CanSetNewPage() const;
    // After the page parameters changed: the elements and the portal page adapt from the
    // remembered size, which then becomes the current one; all is recalculated and marked changed.
    void SetNewPage();
    // Remembers the current size, takes the new one, then as above.
    void SetNewPage(int32_t newPageSizeX, int32_t newPageSizeY);
    // Every top-level element calculates on the context; the page count follows, also after a
    // failure. After a load the first failing elements go to the exception list and the others
    // calculate; otherwise the failure passes on.
    void CalcAllDraw(TWO_DeviceContext& calcDC, bool calcAfterLoad);
    // The same on an information context of the display, not after a load.
    void CalcAllDraw();
    // Every element at any depth drops its cached screen drawing.
    void ClearScreenBuffers();
    // Every layer of the list learns how many elements (at any depth) lie on it.
    void CountLayerElements();
    // The link areas of the active page in page units, kept while the document lives.
    TWClass_LinkMapItems* LinkMapItems();
    // The link map rebuilt for the whole page at page resolution (empty unless portal functions
    // are on).
    void PORTAL_GetLinkMapFullPage();
    // The first single-object frame and the first multi-object frame take the result and
    // recalculate.
    void SetQueryResultToLayout(TW_Borlex* queryResult);
    // Every frame drops its data; the changed flag stays as it was and the pages are recounted.
    void DATA_ClearObjects();
    // Every frame drops its data, then the first single-object frame and the first multi-object
    // frame take the object; the changed flag stays as it was.
    void SetObjectToFirstFrame(TW_Borlex* object);
    // The objects of an object-manager node or query result go to the frames: to the multi-object
    // frames the whole result, or the page of MFramePageObjectCount objects from startIndex on
    // when their elements name only so many; else one accepted object per single-object frame
    // from startIndex on, their names appended to resultText as "+" name. The tiled counters of
    // the page information describe the assignment.
    void AssignWOMObjects(TW_Borlex* node, TWClass_WQResult* queryResult, QString& resultText,
                          bool allowAssignStartObjectOnly, int32_t startIndex);

private:
    struct TLinkMapItemsDeleter
    {
        void operator()(TWClass_LinkMapItems* items) const;
    };
    std::unique_ptr<TWClass_LinkMapItems, TLinkMapItemsDeleter> FLinkMapItems;

public:
    // --- Services for elements and other subsystems -----------------------------------------------
    // The document's macro variables, in this order: the active page (7), the page count (8), the
    // print page (33), today as a day number (11), the time of day as a fraction in the user's
    // locale (12), the file name (13) and its folder (14), the description (39), the scales of the
    // master cross section (72, 73) and of the master site plan (71), the borehole (76) and well
    // (77) version names.
    void AddCalculatedVars(TLTO_CalculatedLocTypeVars& calcVars) override;
    void MarkChanged() { IsBadGraph = true; }
    void EXCEPTION_ClearStack() { ExceptionStack.clear(); }
    // The layout list that holds the document, else the quick view's; none.
    TW_Borlex* GetLayoutList() const { return QuickViewLayoutList(); }
    // The sort positions of the top-level elements follow their list order.
    void RenumberElements();
    // The loaded location object of the first single-object frame; none.
    TWClass_BorlexObject* GetFirstLoadedObject() const;
    // The first element of the kind (on the named layer, when one is named) in the first
    // single-object frame; none.
    TWClass_GraphicElementar* FIND_SFrameElementByIdent(uint16_t ident, const QString& layerName) const;
    // The first graphic legend, at any depth, that is linked to the element; none.
    TWClass_GraphicElementar* FindLinkedLegendElement(const TWClass_GraphicElementar* element) const;
    // The legend element linked to the site plan of that name; none for an empty name.
    TWClass_GraphicElementar* FindLinkedLegend(const QString& sitePlanName) const;
    // The version names automation gave, else empty (the log and well elements of the first
    // single-object frame give theirs once they are built).
    QString BoreholeVersionName() const;
    QString WellVersionName() const;
    // Every top-level group refreshes its data; then the pages are recounted.
    void FullReCalculation(bool clearFrameQueryParams);
    // A renamed frame query, passed to every top-level element.
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName, QStringList& list);
    // Every top-level element forgets its attributes; the attributes take the object type of the
    // descriptor; the document is changed.
    void ATTRIBUTES_ChangeLTPDescriptor(const QString& descriptor);
    // A changed link of archive documents, passed to the top-level frames, the sections and the
    // site plans.
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;
    // The variable pictures of the frames take the map document with the link type; from the
    // frame that took it on, the frames allow every link type and connect to the map owner. True
    // when a picture took the map.
    bool VEZO_AssignMap(TW_Borlex* mapOwner, TW_Borlex* mapDocument, int32_t linkType);
    // The variable pictures of the frames refresh the map; true when one did.
    bool VEZO_RefreshMap(TW_Borlex* map, const QString& mapDocumentID, bool useMapInstance);
    // Makes the document a generated map-print page: the page size (page units), the name as its
    // description, one single-object frame over the page on the active layer and in it, 20 mm from
    // every edge, a variable picture of the archive document "Map". With useCurrentMapView the map
    // shows the map window's view (the map's print extent) instead of the whole map. Calculated.
    void VEZO_PrepareFormatLayout(int32_t width, int32_t height, bool useCurrentMapView, const QString& name);
    // A table report of the data source with one column per macro, calculated for the object of the
    // node in a new multi-object frame of the document. Its rows become lines of comma-separated
    // cells (see REPORT_CellsToLine), or fill the table. The report element, none when no report
    // could be made (the document then stays as it was).
    TWClass_GraphicElementar* REPORT_CalculateResults(TW_Borlex* node, const QString& dataSourceDescriptor,
                                                      QStringList& lines, const QStringList& columnMacros);
    TWClass_GraphicElementar* REPORT_CalculateResults(TW_Borlex* node, const QString& dataSourceDescriptor,
                                                      TWClass_Table& table, const QStringList& columnMacros);
    // One line of report cells separated by ",": a number's decimal comma becomes a point; a text
    // stays as it is, in double quotes (inner ones doubled) when it holds a "," or a double quote.
    static QString REPORT_CellsToLine(const QStringList& cells);
    // The charts of the first single-object frame calculate their data sequences for the object
    // of the database; true when one did. The frame's loaded objects are released afterwards.
    bool DataSeq_CalculateSeries(const QString& databaseName, TW_Borlex* object);

    // --- Layout lists (layoutlists) ----------------------------------------------------------------
    // The document belongs to a layout list, or the quick view gave it one.
    bool IsInLayoutList() const;
    // The file of the quick view's layout list, else of the list the document is in, else its own;
    // the folder is that file's (relative names of the document's settings start there).
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;
    // The layout list the document is in (or the quick view's) holds a layout of that description;
    // false for an empty name or without a list.
    bool HasLayoutInLayoutList(const QString& name) const;
    // --- End of layout lists ------------------------------------------------------------------------

    // --- Editing (snippets, export, sign design) -------------------------------------------------
    // Layout snippets: the active embedded layouts of the extended configuration are loaded from
    // their files onto layers of their own at the start of the calculation and taken out before
    // every save. A snippet that cannot be loaded (missing, no layout, leading back to a file
    // already being inserted, nested too deep) keeps the failure in its CurrentMessage; the
    // others still load.
    void LAYOUTSNIPPETS_InsertLayouts();
    void LAYOUTSNIPPETS_RemoveLayout(TWClass_EmbeddedLayout& snippet);
    void LAYOUTSNIPPETS_RemoveLayouts();
    void LAYOUTSNIPPETS_RefreshLayouts();
    // The snippet on the layer keeps the layer's visibility, screen, printer and quick-setting
    // choices, so that they survive the next insertion.
    void LAYOUTSNIPPETS_LayerOptionChanged(const TWClass_Layer& layer);
    // After a layout file was saved: the active snippets that embed it, directly or nested, are
    // inserted again (recalculating the document in full when asked and any was).
    void LAYOUTSNIPPETS_CheckChanges(const QString& fileName, bool recalculate);
    // The snippet whose insertion is in progress; its CurrentMessage collects the failures.
    TWClass_EmbeddedLayout* ParentEmbeddedLayout = nullptr;
    // The elements of the top-level list as the draw options let them out, groups by their
    // children (not owned).
    void CreateOutPutCollection(const TWL_DrawOptions& drawOptions,
                                std::vector<TWClass_GraphicElementar*>& collection) const;
    // The lines and polylines as an ungenerate text file: in 2-D page coordinates (real
    // coordinates when the options use the projection), or, with world3D, placed in 3-D space by
    // the master cross section into coordinate and attribute files with the protocol beside them.
    // attributeInfoOnly only counts into resultText (2775) and writes nothing. A 2-D file that
    // cannot be written raises 1709 and keeps what stood there; in 3-D the errors go into the
    // protocol.
    void Ungenerate(const TWL_DrawOptions& drawOptions, QStringList& protocol, QString& resultText,
                    const QString& fileName, bool attributeInfoOnly, bool world3D);
    // Reads an ungenerate line file into new polylines of the element list on the layer, with the
    // fill and outline of the dBase sign table beside it when there is one. The file is read whole
    // before any element is added: a failure (1686, 1044) or the user's cancel leaves the list as
    // it was.
    void OBJECTS_LoadUngenerateLin(TW_Borlex* elementList, const QString& fileName, TWLU_UngResult& result,
                                   uint8_t layer);
    // Appends the AGS text of the table reports that stand directly in top-level groups, in list
    // order (AGS 4.0 form when isAGS40). A document whose reports give headings only (3 lines, 4
    // in AGS 4.0) appends nothing; a document's text is parted from lines already in the list by
    // one empty line. With keepHeadings the headings alone are appended too (a group whose rows
    // the caller adds).
    void ExportAGS(QStringList& list, bool isAGS40, bool keepHeadings = false) const;
    // Writes the table reports that stand directly in single- and multi-object frames into the
    // workbook: masterExcel when given (the caller saves it), else an own one saved to fileName
    // (and opened when showExcel). Answers the next free row; see TExcelTarget.
    int32_t ExportExcel(TExcelTarget excelTarget, TExcelAdapter* masterExcel, bool showExcel,
                        const QString& fileName, int32_t lineIndex) const;
    // Sign design: a document with the layers "fill pattern rectangle" and "fill pattern symbols".
    bool IsSignGraphic() const;
    // The document's own preview sign library, "$MS" and the session as five digits.
    QString SignPreviewLibraryName() const;
    // The fill sign drawn in the document (its first rectangle on the cell layer is the pattern
    // cell, the lines on the symbols layer inside it the pattern; lines reaching outside are
    // left out), its text form appended to lines; none without the layers or the cell.
    std::unique_ptr<TWClass_BasicSign> CreateSignFromGraphic(QStringList& lines) const;
    // Every element with a fill outline gets a copy of the sign as its fill; true when one did.
    bool AssignGraphicSignToObjects(const std::vector<TWClass_GraphicElementar*>& elements,
                                    const TWClass_GraphicSign& graphicSign);
    // Rebuilds the preview library from the drawing and fills the elements of the preview layer
    // with it; nothing without the three sign-design layers. Runs before each undo step.
    void SIG_Change();
    // The preview library leaves the registry (when the document is freed).
    void ReleaseSignPreview();
    // Every top-level element loads the sign and symbol libraries it uses (failures are left to
    // show as missing signs); with a name, fills of the default library "BRLXDEF" take that one.
    void LoadUsedSgnTabs(const QString& replacementLibrary);
    // The replacement library the user chose ("ChangeBRLXDEF" of the palette options) takes the
    // place of "BRLXDEF" in every element (undo step 4594); false, nothing changed, without one.
    // A library that does not load raises its error and changes nothing.
    bool ChangeBRLXDEFSign();

    // --- Sections, site plans, section tool, layer preview ------------------------------------------
    // The document's master section and site plan and the further ones of its lists; what they
    // hold is the cross-section subsystem's, reached through IBorlexSections.
    TW_Borlex* MasterCross() const { return GetChildObject(PropMasterCross); }
    TW_Borlex* MasterSitePlan() const { return GetChildObject(PropMasterSitePlan); }
    std::vector<TW_Borlex*> SubSections() const;
    std::vector<TW_Borlex*> SubSitePlans() const;
    // Shows or hides the section's layers; only a real change rebuilds the visibility tables,
    // marks the document changed and asks for a redraw.
    void SECTION_SetVisibility(const TW_Borlex& section, bool visible);
    // The top-level elements of each of the section's layers, in layer order, to the front or the
    // back of the list; changed, no undo step.
    void SECTION_Arange(const TW_Borlex& section, bool toFront);
    // The section lets its objects go; their elements stay as ordinary elements of the document.
    void SECTION_BreakOff(TW_Borlex& section);
    bool SECTION_MustShowFinishDialog() const;
    // The master section, then each further one that must; the first refusal answers false.
    bool SECTION_Finish(const TSectionFinishDialog& finishDialog);
    bool SECTION_Running() const;
    // One fixed polyline on the active layer per "LAYER_" section (more than one line) of the INI
    // text that the master section projects onto its line; the informations, by position, name
    // and style them. Nothing without section points. Answers the polylines added.
    int32_t SECTION_LoadLayers(const QString& layerData, const std::vector<TSectionLayerInfo>* layerInfos);
    bool SECTION_HasSubSectionObjects() const;
    // The page takes the smallest stored paper that holds the master section (upright or
    // turned); false, nothing changed, when none does or the elements refuse the new page.
    bool SECTION_AdaptPageSize();
    TW_Borlex* SECTION_FindByLayer(uint8_t layer) const;
    // A legend in a section's object layer shows the legend items of that section.
    TW_Borlex* LINK_SectionOfLayer(uint8_t layer) const override { return SECTION_FindByLayer(layer); }
    void SITEPLAN_Arange(const TW_Borlex& plan, bool toFront);
    void SITEPLAN_BreakOff(TW_Borlex& plan);
    bool SITEPLAN_HasSubSitePlanObjects() const;
    // The non-empty names: the master plan's, then the further ones'.
    void SITEPLAN_AddNames(QStringList& list) const;
    // By name, ignoring case; none (also for an empty name).
    TW_Borlex* SITEPLAN_FindByName(const QString& name) const;
    // As the section form, for the master site plan; its projection is set when asked for, also
    // when the page stays.
    bool SITEPLAN_AdaptPageSize();
    void SITEPLAN_AssignScaleSelector(const TW_Borlex& plan);

    // The section tool: layers picked in the log columns, joined into a filled polyline.
    TGO_SectionTool& SectionTool();
    void ResetSectionTool();
    bool SectionToolStarted() const;
    void SetSectionToolStarted(bool started);
    // Offers the page point to the log elements of every top-level group (the first taker ends
    // that group's search).
    void FindSectionToolLayer(const QPoint& pagePoint, bool shift);
    // The corner marks of the picked items (page units, markerSize the half side), for the window
    // to paint over its page image; an empty list shows nothing.
    void ShowSelectedSectionToolLayers(int32_t markerSize, std::vector<TGraphicFeedbackShape>& shapes) const;
    // With two picked items or more: a fixed polyline on the active layer through them, styled,
    // selected and stored as undo step "<name> draw". None with fewer items.
    TWClass_GraphicElementar* UI_AddSectionToolPoly(const TWClass_SignOutLine& style);

    // The layer preview: a 200 x 202 document with one single-object frame holding a log column.
    static constexpr int32_t LayerPreviewWidth = 200;
    static constexpr int32_t LayerPreviewHeight = 202;
    void LayerPreview_Prepare();
    // The template "LAYERPREVIEW.WLO" of the system library folder; none when it is missing or
    // does not load, with the reason in message.
    static std::unique_ptr<TWClass_Graphic> LayerPreview_LoadTemplate(const QString& systemLibraryFolder,
                                                                      QString& message);
    // The frame takes a run-time copy of the object and its log the draw table, from the
    // template's log element of that name when the template is there (else a line of 10790 in the
    // document's messages says it is missing).
    void LayerPreview_Init(const TWClass_BorlexObject& object, const QString& drawTableDescriptor,
                           int32_t translationId);
    void LayerPreview_Init(const TWClass_BorlexObject& object, const QString& drawTableDescriptor,
                           int32_t translationId, const QString& systemLibraryFolder);
    QString LayerPreview_GetMacro(int32_t translationId);
    void LayerPreview_Change(TWClass_BorlexObject* sourceObject, const QString& dataTableDescriptor,
                             int32_t translationId, int32_t recordIndex, TW_Borlex* groundDescriptionLayers,
                             const QString& drawTableDescriptor);
    // A layer preview is being changed somewhere in the process.
    static bool LayerPreviewRunning();

    // --- Automation (framing a section cut-out, adding elements, re-ordering, break-up) -----------
    // The automation command of the graphics window; section "Method" of the parameters. Only
    // "ZoomCrossSection" (any letter case) does anything: the rectangle "system print frame" on
    // the active layer of that name spans, between the paper x of (X1, Y1) and of (X2, Y2) on the
    // master cross section (0 and the page width when a point is not on it), from the line
    // "system print frame Top" to the line "system print frame Bottom" (the page's top and
    // bottom without them); it is made when missing, becomes the only selected element and is
    // returned. "Resolution" (1000 by default) is the larger side of the frame's picture: outside
    // 1 .. MaxImageSide the command raises 4201 and changes nothing. None for another method.
    TWClass_GraphicElementar* COM_OpenGraphicFile(const TBorlexCustomIniFile& params);
    // The paper x of the world point on the master cross section; false when there is none or
    // the point is not on it.
    bool AUTOMATION_CalculatePaperX(double worldX, double worldY, int32_t& paperX) const;
    // New elements in the element list (the document's or a group's), placed and fixed on the
    // layer, with a copy of the style object when one is given.
    TWClass_GraphicElementar* OBJECTS_AddRectangle(TW_Borlex* elementList, int32_t x, int32_t y,
                                                   int32_t width, int32_t height, uint8_t layer,
                                                   const TW_Borlex* signOutLine);
    TWClass_GraphicElementar* OBJECTS_AddLine(TW_Borlex* elementList, int32_t x, int32_t y, int32_t width,
                                              int32_t height, uint8_t layer, const TW_Borlex* line);
    TWClass_GraphicElementar* OBJECTS_AddSymbol(TW_Borlex* elementList, int32_t x, int32_t y, int32_t width,
                                                int32_t height, uint8_t layer, const TW_Borlex* symbol);
    // A picture element of the stream's picture, calculated; a picture that does not decode
    // raises and adds nothing.
    TWClass_GraphicElementar* OBJECTS_AddImage(TW_Borlex* elementList, uint8_t layer, int32_t x, int32_t y,
                                               int32_t width, int32_t height, TBorlexStream& picture);
    // A text element at (x, y), measured on the information context.
    TWClass_GraphicElementar* OBJECTS_AddText(TW_Borlex* elementList, int32_t x, int32_t y, uint8_t layer,
                                              const QString& text, uint16_t align, const TWClass_Font* font,
                                              TWO_DeviceContext& information);
    // The text with the font's own alignment, shortened from its end with "..." until it is
    // narrower than maxWidth; "..." alone is the shortest. None for an empty text.
    TWClass_GraphicElementar* OBJECTS_AddTextClipped(TW_Borlex* elementList, uint8_t layer,
                                                     const QString& text, const TWClass_Font* font, int32_t x,
                                                     int32_t y, int32_t maxWidth);
    // The selected elements (on the active layer, or any with all layers in use) go behind, or in
    // front of, the unselected ones, keeping their order; inside every unselected top-level group
    // likewise. invalidRect is their extent; a change stores undo step 1536 or 1535.
    void OBJECTS_ArangeBackward(TWRect& invalidRect);
    void OBJECTS_ArangeForward(TWRect& invalidRect);
    // The same for every element of the layer (-1: the layer chosen in the layer list), in the
    // top-level list and in every top-level group.
    void OBJECTS_ArangeLayerBackward(TWRect& invalidRect, int32_t layer);
    void OBJECTS_ArangeLayerForward(TWRect& invalidRect, int32_t layer);
    // The elements of the list on the layer go to its front (back) or its end, in their order;
    // their extent is united into rect. False when nothing moved (always for a list of one).
    static bool OBJECTS_ArangeElementsBackward(TW_Borlex* elementList, uint8_t layer, TWRect& rect);
    static bool OBJECTS_ArangeElementsForward(TW_Borlex* elementList, uint8_t layer, TWRect& rect);
    bool OBJECTS_ArangeElementsForward(uint8_t layer);
    // Every element of the layer leaves the document; false when there was none.
    bool OBJECTS_DeleteByLayer(uint8_t layer);
    // A legend element gives its items as single elements on its layer into the list that held
    // it and leaves (undo step 2693); false for anything else.
    bool LEGEND_BreakOff(TWClass_GraphicElementar* legend);
    // The current palette on every selected element at any depth (undo step 1528 when one
    // changed); false when the document cannot be edited or nothing changed.
    bool AssignPropsFromPalette();
    // The element of a wanted kind under the device point: the selected one first, then the
    // top-level elements from the front; accept tells whether there is one.
    TWClass_GraphicElementar* DragOver(const TWO_System& world, const QPoint& devicePoint, bool& accept,
                                       const TWL_OTypes& wantedKinds);
    // The right-click information of the element under the device point (the selected one first,
    // then any selectable element, then a selectable group); false when there is none.
    bool W4_RightInfoOK(const TWO_System& world, const QPoint& devicePoint, TWL_RightInfo& rightInfo);

    // --- Output (printing, files, DXF) ------------------------------------------------------------
    // printing and files
    // The bits of the options of a page's metafile.
    enum TCreateMetaFileOption : uint8_t
    {
        // All elements; without it only the selected ones.
        CrMO_DrawAll = 0,
        // In page units (a metafile for the clipboard and the older picture files); without it at
        // the resolution of the output device.
        CrMO_CreateWMF = 1,
        // The page as the frame; the metafile scale setting is not used.
        CrMO_UsePageExtend = 2,
        // The elements are drawn as they were calculated last.
        CrMo_WithOutNewCalsDraw = 3,
    };
    static constexpr uint8_t CrMOBit(TCreateMetaFileOption option) { return uint8_t(1u << option); }
    // The largest side of a page image in pixels; larger requests fail with 4201.
    static constexpr int32_t MaxImageSide = 20000;

    // Prints the page range and copies set on the print target into its running job: each page in
    // tiles when it is larger than the paper, else centred; progress and cancel through the
    // progress window. The active page stays on the last printed page; W4_ActPrnPage rises by one
    // per page of the first copy. Copies below 1 print once.
    void PrintGraph(IBorlexPrintTarget& printer);
    // A whole job on the target: title "Borlex-System", the file (when not empty), the range and
    // copies, the paper of the document's page; a cancel or a failure aborts the job (its file is
    // removed), else it ends.
    void PrintGraphFile(IBorlexPrintTarget& printer, const QString& fileName, int32_t firstPage,
                        int32_t lastPage, int32_t copies);
    // PrintGraph with the running print-page number starting at printPage; printPage is handed
    // back as the number after the last printed page, the document's counter goes back to 1.
    void PrintGraphPrintPage(IBorlexPrintTarget& printer, int32_t& printPage);
    int32_t PrintLayoutPrintPageNumber(IBorlexPrintTarget& printer, int32_t startNumber);
    // For a rectangle element: the "system print frame group" (when there is one) shown at the
    // rectangle's lower-left corner on its layer, and the framed area of the page onto the
    // clipboard as a PNG picture; the group and its layer are put back afterwards. Anything other
    // than a rectangle does nothing.
    void PrintSystemFrame(TWClass_GraphicElementar* selectedRectangle);
    // The area of the current page as a 24-bit picture whose larger side is PrintFrameResolution;
    // the frame elements ("system print frame", "... Top", "... Bottom") are drawn on layer 0.
    QImage CreateSystemPrintFrameBitmap(const TWRect& visRect);

    // The active page as a picture in page units (with CrMO_CreateWMF, divided so that each side
    // stays below 32000 and scaled by the metafile scale setting) or at the output resolution
    // (xResolution pixels wide when not 0). Raises the drawing's error.
    std::unique_ptr<QPicture> GetMetaFile(uint8_t options, int32_t xResolution);
    // The size in units of the metafile of the active page that GetMetaFile makes.
    QSize GetMetaFileSize(uint8_t options, int32_t xResolution) const;
    // Every page as an enhanced metafile (EMF), with asWMF as a placeable Windows metafile (WMF),
    // page n >= 2 to "name (n).ext"; each file replaces an old one only once it is whole. Returns
    // the files written (so do the other file writers below).
    QStringList WriteToEMF_WMF(const QString& fileName, bool asWMF);
    // Every page into one PDF document, each page Wp/10 x Hp/10 mm, title the description, creator
    // "Borlex-System". An existing file is replaced only when the user answers Yes to 6006 (none is
    // written otherwise); the old file stays whole until the new one is complete, and keeps its
    // bytes when the write fails or is cancelled.
    QStringList WriteToPDF(const QString& fileName);
    void WriteToPDFStream(QIODevice& stream);
    // The area (page units) of the page drawn fitted and centred into w x h pixels, in the pixel
    // format of the code (0 monochrome, 1 16 colours, 2 256 colours, 3 16 bits, 4 24 bits, 5 32
    // bits). A size outside 1 .. MaxImageSide or an image that cannot be made raises 4201.
    QImage CreateBitmap(const TWRect& visRect, int32_t w, TWL_DestType destination, bool drawNoData,
                        int32_t pageNumber, int32_t pixFormat, int32_t h);
    // The first page whose larger side is maxResolution pixels, 24 bits.
    QImage CreateBitmap(int32_t maxResolution);
    // Every page as an image file of the image export settings (page n >= 2 to "name (n).ext").
    QStringList WriteToBMP(const QString& fileName);
    QStringList WriteToJPG(const QString& fileName);
    QStringList WriteToPNG(const QString& fileName);
    // One page (larger side maxResolution) as JPEG (pixel format and quality of the settings) or
    // PNG (24 bits, its pixels per metre; white made transparent only with the editor option
    // PngTransparentBackground) into the stream; w and h answer the
    // size. Every failure of the PNG raises 4201.
    void GetJPGStream(int32_t pageNumber, int32_t maxResolution, int32_t& h, int32_t& w,
                      TWL_DestType destination, QIODevice& stream);
    void GetPNGStream(int32_t pageNumber, int32_t maxResolution, int32_t& h, int32_t& w,
                      TWL_DestType destination, QIODevice& stream);
    // One page for the automation interface by image type: 11, 12 PNG (12 with "no data" marks),
    // 21, 22, 31, 32 SVG (the metafile types), 41 PDF of all pages, any other JPEG (2 with marks)
    // of the quality compression (75 outside 0 .. 100). Also saved to outFileName when given.
    QByteArray GetImageData(const QString& outFileName, int32_t imageType, int32_t maxResolution,
                            int32_t compression, int32_t pageNumber);
    // The selected elements (all with copyAll) onto the clipboard: as elements under
    // "application/x-borlex-graph", or else, with asPicture, as the SVG of the active page's
    // metafile. The clipboard keeps one content, so elements win over the picture.
    void IntCopyToClipboard(bool asObjects, bool asPicture, bool copyAll);
    // The whole active page into the device rectangle of the painter, fitted (centred, equal
    // scales) or stretched.
    void StretchDraw(QPainter& painter, const TWL_DrawOptions& drawOptions, bool fit, const QRect& destRect);
    TWO_System InitStretchDraw(const QRect& destRect, bool fit) const;
    // (0, 0, Wp, Hp).
    TWRect GetFullPageRect() const;
    // The device rectangle the page takes when fitted, centred with equal scales, into the given one.
    TWRect GetFittedGraphicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

    // DXF
    // Every page as a DXF file: page 1 into fileName, page n into the name without its extension,
    // " (n)" and the extension ("Plan.dxf", "Plan (2).dxf" ...), with the DXF options of the
    // editor. The elements are calculated first; the active page and the print-page counter are
    // put back afterwards. A file that exists is replaced only when the user answers 6006 with
    // Yes, else it is left as it is and the next page goes on; a file that cannot be written
    // raises 1709, keeps what stood there and ends the export.
    QStringList WriteToDXF(const QString& fileName);

    // --- Undo steps -------------------------------------------------------------------------------
    // Whole copies of the document, one after every edit; none until undo is prepared, and never
    // for a document made for output or the quick view.
    TWLO_BackSteps* BackSteps() const { return FBackSteps.get(); }
    // An empty step list (any former steps freed).
    void InitialisizeBackSteps();
    // With a step list: one step of the document as it stands, no name, ActStep 1.
    void ResetBackStream();
    // Both; the window calls it after loading or creating a document.
    void PrepareBackFunction();
    // After an edit: a step named by the prefix and the text, within the undo count and memory
    // limit of the editor options; the steps after the current one (the redo branch) are dropped.
    // A failed write is swallowed: no step, and the document and the step list as they were.
    void StoreToBackStream(const QString& namePrefix, uint16_t textNumber, bool noProgress);
    // The list trimmed to the undo count and memory limit.
    void FreezeBackStream();
    int32_t GetActBackStep() const;
    int32_t GetBackStepCount() const;
    // The sizes of all steps but the newest.
    qint64 GetBackStepMemory() const;
    bool AllowBack() const;
    bool AllowRecall() const;
    // A property of the selected element is being changed.
    bool BackStepInProps() const;
    // "&Undo" with what it undoes after ": ", a tab and the shortcut.
    QString GetBackStepMenuName() const;
    // The document of the state before (undo) or after (redo) the current one, for the window to
    // put in this one's place: it takes the step list, the file name, the kind, the session and
    // the sink of this one. None when there is no such state; a step that does not load raises
    // its error and this document keeps its steps.
    std::unique_ptr<TWClass_Graphic> CreateUndoDocument();
    std::unique_ptr<TWClass_Graphic> CreateRedoDocument();

    // --- IBorlexGraphic ---------------------------------------------------------------------------
    // Portal functions are switched on in the extended configuration.
    bool PortalEnabled() const override;
    bool InPrimaryCalc() const override { return HasGraphicState(gsta_InFirstCalculation); }
    void SetBad() override { IsBadGraph = true; }
    TWClass_GraphicPage* GraphicPage() override;
    // The archive documents the document's pictures have read, kept while the document lives.
    TWClass_DocumentsOfObjects* DocumentsCache() override { return FADCObjectsCache.get(); }
    void ClearUpdRectNew() override { W4_UpdRectNew = TWRect(); }
    void AddUpdRectNew(const TWRect& rect) override;
    void AddUpdRectOld(const TWRect& rect) override;
    void AddGraphicExceptions(const QStringList& lines) override { ExceptionStack.append(lines); }
    TW_Borlex* QuickViewLayoutList() const override;
    // The default unit system of the document.
    QString UnitSystemName() const override;
    TW_Borlex* GraphicAttributes() const override;
    bool GraphicAttributesDefined() const override;

    // --- Quick view and portal rendering (qvsel) ---------------------------------------------------
    // Quick-view configuration: the offered selector classes and their live selectors.
    TWClass_GraphicQVConfig* QVConfig() const;
    TWClass_GraphicQVClasses* QVClasses() const;
    // The live selectors; none without configuration.
    TWClass_QVConfigs* QVLiveSelectors() const;
    // Prepares a loaded quick-view layout: no selection, the selectors made and filled, a
    // thumbnail (unless makeThumb is false: then the first QView_ThumbNeeded draws it), the
    // quick-layout flag.
    void QView_PrepareGraphic(bool makeThumb = true);
    // One live selector per offered class the registry knows; one that nothing handles is dropped.
    void QView_CreateClasses();
    void QView_PrepareClass(TWClass_QVC_Elementar& selector);
    void QView_PrepareClasses();
    void QView_PrepareInternalClasses();
    void QView_RefreshClasses();
    // What answers for the selector: the document itself (coordinates with the geothermal special
    // function), the layer list (layers, when it has quick-view layers) or the first element that
    // handles it; none.
    TW_Borlex* QView_GetQVClassHandler(TWClass_QVC_Elementar& selector);
    void QView_GetQVClassHandlerReferences(TWClass_QVC_Elementar& selector, const TWL_OTypes& elementTypes,
                                           TWClass_QVC_ElementReferences& references);
    // Routes a changed selector to what handles it (change code 263: a new page, not changed),
    // then recounts the pages.
    void QView_DoPropChange(TWClass_QVC_Elementar& selector, int32_t changeCode);
    // Every live selector in order with change code 0.
    void QView_AllParamsToGraphic();
    // The selector names the elements directly in the top-level frames offer, sorted without
    // duplicates, each with its selector (TWClass_Selector) as the list object; the selection
    // selector's instance follows its own name.
    void QView_GetQVSelectorNames(TWClass_QVC_SelectionSelElement* selector, TBorlexStringList& names) const;
    // With a live selection selector: the selector element of the name (ignoring case); none.
    TWClass_Selector* QView_FindSelectorObject(const QString& name) const;
    // Replaces the "$%SELECTORCONTENT:name[@format]$" macros of the text by the selectors' values;
    // the first macro that names no selector stops the replacing.
    void QView_ReplaceSelectorContent(const QString& text, bool isRTF, QString& result, bool& changed) const;
    // For the link editor: the selector classes that take portal parameters of the layout of the
    // name in this document's folder, as "caption [number]".
    void QView_AddLayoutQVClassItems(const QString& layoutName, QStringList& items,
                                     QList<int32_t>& images) const;
    // The object the quick view selected becomes the current selected object of every top-level
    // multi-object frame.
    void QView_SetSelectedObjectIDsToMFrames(const QString& objectID);
    // Empties the update rectangle and lets every top-level multi-object frame redraw the curves
    // that draw the series of all its objects; true when one did.
    bool QView_RedrawAllMFrameDataSequences();
    QString ParseQVSelectors(const QString& text, bool useRTFText, bool& found) const override;
    TW_Borlex* FindSelectorInstance(const QString& selectorName) const override;
    // "SpecialFunction" of the extension parameters is "PESKGEOTHERMIE" (any case).
    bool AdHocSpecialFunctionPESKGeothermic() const;
    // Thumbnails: the page fitted into 230 x 195 pixels with a margin of 5, 24 bits.
    void QView_CreateThumb();
    // The thumbnail: the stored one when there is one, else drawn; never none.
    const QImage& QView_ThumbNeeded();
    const QImage& QView_CallThumbNeeded() { return QView_ThumbNeeded(); }
    bool QView_HasStoredThumbNeeded() const;
    // Draws the thumbnail and keeps it as the configuration's PNG picture.
    void QView_MakeStoredThumb();
    void QView_ClearThumb();
    void QView_ClearThumbFull();
    // The stored preview picture decoded; a null image when there is none or it cannot be read.
    QImage QView_StoredThumb() const;
    // Puts a copy of the picture back as the thumbnail made so far; none clears it.
    void QView_RestoreThumb(const QImage* thumb);
    // The thumbnail made so far; none.
    const QImage* ThumbBitmap() const { return FThumbBitmap.get(); }

    // Portal requests ("[Params]" texts). Paths a request names are confined to the folders of the
    // portal environment: a layout outside the site root gives error code 4 and loads nothing, a
    // picture or result file outside the temporary or output folder code 8 and writes nothing.
    void PORTAL_PrepareLayout(const QString& request, bool loadLayout, bool clientRequest);
    // Connects the request's database, objects, queries and quick-view settings to the object
    // frames; true when the document is a layout and a multi-object frame took part.
    bool PORTAL_DataToLayout(TGO_PortalData& portalData);
    // The page picture as bytes, or with RESULTTYPE "PageCount" the page count only.
    void PORTAL_ProduceImage(const QString& request, TPortalResult& result);
    // The first table report of the first object frame as JSON (UTF-8) or CSV (UTF-8 with a
    // byte-order mark): as bytes, or written to a file the user chooses.
    void PORTAL_ProduceData(const QString& request, bool saveAsFile, TPortalResult& result);
    bool PORTAL_ProduceText(const QString& request, QString& text);
    void PORTAL_GetPortalPage(TWClass_LinkMapItems* staticPages, QString& text);
    void PORTAL_GetPortalPageClassic(TWClass_LinkMapItems* staticPages, QString& text);
    void PORTAL_GetPortalPageBody(int32_t width, int32_t height, QString& text,
                                  TWClass_LinkMapItems* staticPages);
    void PORTAL_RenderDivs(int32_t width, int32_t height, QString& text);
    // The link areas of the active page for a picture of width x height (empty unless portal
    // functions are on).
    void PORTAL_GetLinkMap(int32_t width, int32_t height);
    void PORTAL_SetLinkMapParams();
    TWClass_LinkMapItem* PORTAL_FindLinkItem(const TWO_System& world, const QPoint& devicePoint);
    void PORTAL_GetPageSizeForPortalResolution(int32_t& width, int32_t& height) const;
    void PORTAL_WritePortalImageFile(TWClass_LinkMapItems& items, int32_t& width, int32_t& height);
    // The database of the first top-level group that has one; none.
    TWClass_Database* PORTAL_ClientGetDBFromLayout() const;
    // A link area as a jump item with its request text. The request names the database only;
    // the credential is taken from the registered connection when it is served.
    void PORTAL_ClientPrepareRequest(const TWClass_LinkMapItem& item, TGO_LinkJumpItem& jump);
    void PORTAL_ClientExecuteRequest(const QStringList& requestLines);
    void PORTAL_GetFrameQueryNames(QStringList& names) const;
    // For a selection tree: below parentNode (none: at the top) the node "Queries" of the layout of
    // the name in this document's folder, with one child per frame query of it; the node, none
    // without a file name. A path instead of a plain name raises.
    TWE_TreeNode* PORTAL_AddLayoutFrameQueryNodes(const QString& layoutName, TWE_CustomTreeViewHandler& tree,
                                                  TWE_TreeNode* parentNode = nullptr) const;
    // The identifiers of the objects now in the first top-level multi-object frame; none without.
    void PORTAL_GetMFrameObjectIDs(QStringList& ids) const;
    // The outline of every rectangle link area of the link map (kept in page units) through the
    // world system onto the device context.
    void PORTAL_DrawLinkRectangles(TWO_DeviceContext& dc, const TWO_System& world);
    bool PORTAL_ObjectIsSelectedWOMObject(const QString& request) const;
    // Checks every portal link of the layout; each problem is a line "- " + message.
    void PORTAL_CheckGraphic(QStringList& protocol);

private:
    struct TThumbDeleter
    {
        void operator()(QImage* image) const;
    };
    std::unique_ptr<QImage, TThumbDeleter> FThumbBitmap;
    std::unique_ptr<TWClass_DocumentsOfObjects> FADCObjectsCache;
    // --- End of quick view and portal rendering (qvsel) --------------------------------------------

public:
    // --- Run-time fields --------------------------------------------------------------------------
    TWRect W4_UpdRectOld;
    TWRect W4_UpdRectNew;
    int32_t W4_ActPrnPage = 1;
    TWClass_GraphicElementar* W4_SelectedElement = nullptr;
    TWClass_GraphicElementar* W4_SingleSelectedGroup = nullptr;
    // The multiple selection, the document's own for its lifetime.
    TWClass_MultiSelectedObjects* W4_MultiSelected() const { return FMultiSelected.get(); }
    int32_t W4_CountSelected = 0;
    bool W4_PolyStarted = false;
    bool W4_LastPolyPointOK = false;
    bool W4_MouseLButtonOK = false;
    bool W4_FirstMouseMove = true;
    QString CurrentElementName;
    // Size in bytes of the last stream stored or loaded.
    qint64 TheSize = 0;
    // Changed since the last save; never saved or loaded; a property of the selection is changing;
    // quick-view settings changed.
    bool IsBadGraph = false;
    bool IsNewGraph = true;
    bool IsChangedGraph = false;
    bool IsBadQVCGraph = false;
    // The layout list of a quick-view layout without a parent list. Not owned.
    TW_Borlex* QVLayoutList = nullptr;
    int32_t PrintFrameResolution = 1000;
    // Messages collected while loading and calculating, shown after the operation.
    QStringList ExceptionStack;

private:
    std::unique_ptr<TWClass_Graphic> CreateFromBackStep(int32_t position);
    // Takes over every item of a loaded document.
    void TakeItemsFrom(TWClass_Graphic& loaded);

    QString FCOM_SVVersionName;
    QString FCOM_ASBVersionName;
    QString FClassFileName;
    // The files being inserted as snippets, host first; set by the inserting document while this
    // one is loaded as a snippet (not owned).
    TEmbeddedLayoutChain* FSnippetChain = nullptr;
    uint8_t FGraphicStates = 0;
    uint16_t FSessionID = 0;
    // This document put its preview library into the sign registry.
    bool FOwnsSignPreview = false;
    IBorlexGraphicNotify* FNotifySink = nullptr;
    std::unique_ptr<TWClass_MultiSelectedObjects> FMultiSelected;
    std::unique_ptr<TWLO_BackSteps> FBackSteps;
    std::unique_ptr<TGO_SectionTool> FSectionTool;
};

// The reference type by which a document that cannot be edited chooses the notice page.
class TWFrame_GraphicReadOnly : public TWClass_Graphic
{
    BORLEX_CLASS(TWFrame_GraphicReadOnly)
};
// The reference type by which a layout shown inside a layout list chooses its name and preview
// page.
class TWFrame_GraphicLayout : public TWClass_Graphic
{
    BORLEX_CLASS(TWFrame_GraphicLayout)
};
