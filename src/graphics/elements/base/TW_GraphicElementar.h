#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "graphics/elements/base/TWL_OType.h"
#include "querymodel/TW_WQTypes.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"

#include <QPoint>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TADC_VEZOMapInfo;
class IBorlexGraphic;
class IBorlexGraphicGroup;
class IBorlexObjectFrame;
class QPicture;
class TFlexPages;
class TLTO_CalculatedLocTypeVars;
class TPJO_Database;
class TWClass_Database;
class TWClass_Font;
class TWClass_GrfExpGroup;
class TWClass_SignOutLine;
class TWClass_GraphicBasic;
class TWClass_GraphicPage;
class TWClass_LegendItems;
class TWClass_LinkMapItems;
class TWClass_LoadedBorlexObject;
class TWClass_MesdataInvidList;
class TWClass_BorlexTree;
class TWClass_DocumentItem;
class TWClass_DocumentsOfObjects;
class TWClass_MeasurementDescription;
class TWClass_ObjectTypeDefinitions;
class TWClass_ProjectParams;
class TWClass_ScaleParams;
class TWClass_WQSingleQuery;
class TWO_DeviceContext;
struct TADCGraphicADCs;
struct TLoadedSingleQueryResult;
class TWO_System;

// What an archive document shown by a picture belongs to.
enum TGraphPictureADCLink : uint8_t
{
    gpadcl_database,
    gpadcl_project,
    gpadcl_location,
    gpadcl_invid,
};

// The base of every drawable element of a graphic document: texts, lines, shapes, pictures,
// symbols, groups, and the logs, charts, reports, section and map elements built on it. It keeps
// the element's position (child 1, "Basic") and its run-time state, and carries the operations
// through which a document calculates, selects, moves and sizes its elements without knowing their
// kind; the kinds override the virtual ones.
//
// An element reaches its surroundings only through the interfaces of the objects up its parent
// chain: the graphic document (IBorlexGraphic), the enclosing group or object frame
// (IBorlexGraphicGroup) and the frame's data (IBorlexObjectFrame). Without them every question
// gets its neutral answer (nothing, false, 0, an empty text, a page of 2100 x 2970, page 1), so an
// element can be created, calculated and drawn on its own.
class TWClass_GraphicElementar : public TW_Borlex,
                                 public IBorlexGraphicElementar,
                                 public IBorlexLegendItemProducer
{
    BORLEX_CLASS(TWClass_GraphicElementar)

    enum : uint8_t
    {
        PropBasic = 1,
        PropGraphicProperties = 2,
    };

    // Style flags of Basic.Style.
    enum TStyleFlag : uint16_t
    {
        StyleDeleteInGroup = 1,
        StyleMoveH = 2,
        StyleMoveV = 4,
        StyleScaleH = 8,
        StyleScaleV = 16,
        StyleFixed = 32,
        StyleNotSelectable = 64,
    };

    // Reasons of a failed calculation.
    enum TCalcError : uint8_t
    {
        CalcErrorNone = 0,
        CalcErrorMasterNotCalculated = 1,
        CalcErrorRangeDoesNotFit = 2,
        CalcErrorNoPlace = 3,
        CalcErrorTooManyPages = 4,
        CalcErrorNoMaster = 7,
    };

    TWClass_GraphicElementar();
    ~TWClass_GraphicElementar() override;

    // --- Object model -----------------------------------------------------------------------------
    // Declares Basic (child 1); the kinds declare their own drawing parameters as child 2.
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // ExtR and the refresh rectangle follow the stored position.
    void CheckPropertyValues() override;
    // The element class when the element edits itself, else the hint to double-click it.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // The user class name.
    bool CollectionCompareItemID(TWVariant& id) const override;

    // --- Children and style objects ---------------------------------------------------------------
    virtual TWClass_GraphicBasic* GetBasic() const;
    TWClass_GraphicBasic* Basic() const { return GetBasic(); }
    // Child 2: the kind's drawing parameters.
    virtual TW_Borlex* GraphicProperties() const;
    virtual TW_Borlex* SignOutLine() const { return nullptr; }
    virtual TW_Borlex* OutLine() const { return nullptr; }
    virtual TWClass_Font* Font() const { return nullptr; }
    virtual TW_Borlex* Symbol() const { return nullptr; }
    virtual TW_Borlex* GraphicObjectLink() const { return nullptr; }
    virtual TW_Borlex* ConditionLinks() const { return nullptr; }
    virtual TW_Borlex* VEZOMapLayout() const { return nullptr; }
    virtual TW_Borlex* Attributes() const { return nullptr; }

    // Basic.ElementRectangle: (XPos, YPos, XWide, YWide) packed as left, top, right, bottom.
    TWRect ElementRectangle() const;
    // Stores the packed rectangle, then SetExtention and CalcWorldCoord.
    virtual void SetElementRectangle(const TWRect& packed);

    // --- Style flags ------------------------------------------------------------------------------
    void AddStyle(uint16_t style);
    void RemoveStyle(uint16_t style);
    virtual void AddStyleIncludeChilds(uint16_t style) { AddStyle(style); }
    virtual void RemoveStyleIncludeChilds(uint16_t style) { RemoveStyle(style); }
    virtual void CheckStyle() {}
    bool CanDeleteInGroup() const;
    bool CanMoveH() const;
    bool CanMoveV() const;
    bool CanScaleH() const;
    bool CanScaleV() const;
    bool IsFixed() const;
    bool CanSelect() const;
    // Fixed vertically: may neither move nor be scaled vertically (style bits 4 and 16).
    virtual bool FixedVertical() const;
    virtual void SetFixedVertical(bool value);
    virtual bool FixedHorizontal() const;
    virtual void SetFixedHorizontal(bool value);

    // --- Run-time state ---------------------------------------------------------------------------
    // Extent (world units): XPos, YPos to XPos + XWide, YPos + YWide after SetExtention.
    TWRect ExtR;
    // The area to repaint when the element changes.
    TWRect ScreenRefreshRectangle;
    // The element was moved vertically by its frame in the current move.
    bool WasVertMoved = false;
    // The element is the calculation master of its frame.
    bool IsMaster = false;
    bool CalcOK = false;
    int32_t InnerRight = 0;
    int32_t InnerBottom = 0;
    uint8_t CalcError = CalcErrorNone;
    // Working values of the column-text placement during a calculation (device units of the
    // calculation's system).
    int32_t ScreenRealPictureBegin = 0;
    int32_t ScreenActTextBegin = 0;
    int32_t ScreenActTextEnd = 0;
    int32_t ScreenTextBlockHigh = 0;
    int32_t AlignedTextBlockTop = 0;
    int32_t RealMLineTextXWide = 0;
    // A quick-view selector filled the element.
    bool HasSelectorContent = false;
    // The cached screen drawing, none after any recalculation.
    QPicture* ScreenBuffer() const { return FScreenBuffer.get(); }
    void SetScreenBuffer(std::unique_ptr<QPicture> picture);
    virtual void ClearScreenBuffer();
    // The colour of the selection marks as the element shows it.
    uint32_t GetSelectionColor() const;
    void SetSelectionColor(uint32_t color) { FSelectionColor = color; }

    // --- Position shortcuts -----------------------------------------------------------------------
    void SetElementPosition(int32_t xPos, int32_t yPos, int32_t xWide, int32_t yWide);
    // Left, top, width and height of a bounds rectangle.
    void SetElementPosition(const TWRect& bounds);
    // The position and the layer; the element becomes fixed (placed by the program).
    void SetBasicProperties(int32_t xPos, int32_t yPos, int32_t xWide, int32_t yWide, uint8_t layer);
    // Size, real-world size (both to world2) and layer of a newly inserted element.
    void AfterInsert(int32_t xWide, int32_t yWide, double world2, uint8_t layer);
    // The device rectangle of the position.
    TWRect GetScreenRect(const TWO_System& world) const;
    virtual QString GetObjName() const { return QString(); }

    // --- The graphic document (neutral answers without one) -------------------------------------
    IBorlexGraphic* GetGraphicInterface() const;
    TWClass_GraphicPage* GetGraphicPage() const;
    bool InPrimaryCalc() const;
    bool IsInLayout() const;
    bool PortalEnabled() const;
    // The name of the element's layer, whose number goes to layerNumber.
    QString GetLayerName(uint8_t& layerNumber) const;
    // -1 without graphic.
    int32_t GetGraphLayerNumber(const QString& name) const;
    void SetGraphBad() const;
    bool AllLayerEnabled() const;
    bool ElementInVisibleLayer() const;
    bool ElementInSectionObjectLayer() const;
    bool ElementInSitePlanLayer() const;
    bool ElementInEmbeddedLayoutLayer() const;
    bool ElementInNormalLayer() const;
    bool ElementInWorkLayer() const;
    bool ElementOutputEnabled(TWL_DestType outDest) const;
    void AddRectToUpdOld(const TWRect& rect) const;
    void AddRectToUpdNew(const TWRect& rect) const;
    void ClearRectUpdNew() const;
    QString GetGraphCOMSVVersionName() const;
    QString GetGraphCOMASBVersionName() const;
    // Current page and page count of the graphic page (1 without page); its size in world units
    // (2100 x 2970 without page).
    int32_t GetGraphActPage() const;
    int32_t GetGraphMaxPage() const;
    int32_t GetGraphPageFX() const;
    int32_t GetGraphPageFY() const;
    // The file names of the nearest graphic, of the nearest layout list (else the graphic's) and
    // that one's folder.
    QString GetGraphFullFileName() const;
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;

    // --- The enclosing group and object frame -----------------------------------------------------
    IBorlexGraphicGroup* GetGraphicGroupInterface() const;
    IBorlexObjectFrame* GetObjectFrameInterface() const;
    void FrameCALC_ChildUpdated(TWL_PUType updateType);
    // The group's extent; false without group.
    bool GroupINFO_ExtRectangle(TWRect& rectangle) const;
    TWClass_GraphicElementar* GroupFIND_ElementByIdent(uint16_t ident, const QString& layerName) const;
    // The element is itself a group with a child in a visible layer.
    bool ElementHasVisibleChilds() const;

    // --- Collectors -------------------------------------------------------------------------------
    // A copy goes into gObjects when copyAll and the element is in a visible layer, or when it is
    // selected.
    virtual void DoCopyToClipBoard(bool copyAll, TW_Borlex* gObjects);
    // The element (not a copy) goes into collection when its name is aName, ignoring case.
    virtual void FindElementsByName(const QString& aName, std::vector<TWClass_GraphicElementar*>& collection);
    // The element itself when it passes the draw filter of the options; a group adds its children.
    virtual void CreateOutPutCollection(const TWL_DrawOptions& drawOpt,
                                        std::vector<TWClass_GraphicElementar*>& outPutCollection);
    // A new export group of the element (its extent, layer and the name) below the export
    // parent; none without one.
    TW_Borlex* CheckExportBlock(TW_Borlex* parentClass, const QString& aName);

    // --- Drawing -----------------------------------------------------------------------------------
    // Draws the element when the draw options let it out (true), on the device or, with an export
    // group, into it.
    virtual bool CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                           const TWO_System& world, const TWL_DrawOptions& drawOpt);
    // The element's kind, layer, selection and refresh rectangle pass the options.
    bool CheckDrawOptions(const TWL_DrawOptions& drawOpt) const;
    // By default the fill and outline of the sign outline over the element's contour; an element
    // drawn through sub-elements that is not calculated shows its error frame.
    virtual void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                              const TWO_System& world, const TWL_DrawOptions& drawOpt);
    // The drawing of the kinds that keep a screen buffer.
    virtual void IntDrawToDevice(TWO_DeviceContext* /*drawDC*/, TWClass_GrfExpGroup* /*parentClass*/,
                                 const TWO_System& /*world*/, const TWL_DrawOptions& /*drawOpt*/)
    {
    }
    // The calculated sub-elements of the kinds that draw through them.
    // The temporary sub-elements (DRAW_GetElementList) are drawn, also under "selected only".
    virtual void DRAW_DrawElementList(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, const TWL_DrawOptions& drawOpt);
    void DRAW_RenderElementList(TW_Borlex& elementList, TWO_DeviceContext* drawDC,
                                const TWL_DrawOptions& drawOpt, const TWO_System& world,
                                TWClass_GrfExpGroup* parentClass);
    // On the screen: recorded once at ten times the element's pixel size, then replayed.
    void EMFDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt);
    // How often the screen buffer was recorded (for the drawing statistics).
    int32_t ScreenBufferRecordings() const { return FScreenBufferRecordings; }
    // The element's area: in world units divided by shadeFactor for the printer and HTML
    // destinations, else in device units.
    virtual QRegion GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                           int32_t& shadeFactor) const;
    // The shape with the device's pen and brush; the kinds draw theirs.
    virtual void DrawObjectContureToDevice(TWO_DeviceContext& /*drawDC*/, const TWO_System& /*world*/,
                                           TWL_DrawFillOptions /*options*/)
    {
    }
    virtual void DrawObjectContureToIO(TWClass_GrfExpGroup* /*parentClass*/, TWL_DrawFillOptions /*options*/)
    {
    }
    virtual void DrawObjectHatchToIO(TWClass_GrfExpGroup* /*parentClass*/) {}
    // The vector fill of the region into a group "BORLEXSIGN".
    virtual void DrawObjectVectorFillToIO(TWClass_GrfExpGroup* parentClass, const TWO_System& world);
    void DrawSignOutlineToDevice(TWO_DeviceContext& drawDC, const TWO_System& world, TWL_DestType outDest,
                                 TWL_DrawFillOptions options);
    // Fill and outline into the export: one group of their own when more than one applies.
    void DrawSignOutlineToIO(TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                             TWL_DrawFillOptions options);
    void SimpleSignOutLineOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                              const TWO_System& world, const TWL_DrawOptions& drawOpt,
                              TWL_DrawFillOptions options);
    // "AutoSignScale" is on and the destination is no DXF export.
    static bool CanUseAutoScaleSign(TWL_DestType outDest);
    // The pen width of vector fills: thickened by the print factor while printing, a width of 0
    // then counting as 1.
    static int32_t HatchPenWidth(int32_t penWidth);
    // The element's rectangle in a dotted pen of the colour, without fill.
    void DrawErrorFaks(TWO_DeviceContext& drawDC, const TWO_System& world, uint32_t errorCol) const;
    // The sign outline as its class, none when the element has none.
    TWClass_SignOutLine* GetSignOutLine() const;
    virtual bool DisableMFrameObjektListWork() const { return false; }
    // Adds the numbers of the multi-object frame objects the element shows (1-based, 0: all).
    virtual void MFrameGetUsedObjects(std::vector<int32_t>& /*objectNumbers*/) {}
    virtual bool BeforeUserDelete() { return true; }

    // --- Property-change notifications of the property panels ------------------------------------
    virtual void PropertyChangeRedraw(TW_Borlex* sender);
    virtual void PropertyChangeCalcDraw(TWO_DeviceContext& calcDC, TW_Borlex* sender);
    void PropertyChangeCalcDrawPict(TWO_DeviceContext& calcDC);
    void PropertyChangeCalcDrawPictDC();
    virtual void PropertyChangeRange(TWO_DeviceContext& calcDC);
    virtual void PropertyChangeScale(TWO_DeviceContext& calcDC);
    void CreateElementPicturesCalcDrawDC();
    // Changes the drawing surface hands to the element kinds that own them (layer column, well,
    // measured curves); the kinds without them answer false and change nothing.
    // The layer column takes a new sign-column width.
    virtual bool PropertyChangeSignColumnWidth(TWO_DeviceContext& /*calcDC*/) { return false; }
    // The layer column switches its drawing type.
    virtual bool PropertyChangeDrawingType() { return false; }
    // The well takes a new horizontal scale and adds the page rectangle that changed.
    virtual bool PropertyChangeHorizontalScale(TWRect& /*changed*/) { return false; }
    // A measured-curve element applies a change of its parameter axis.
    virtual bool PropertyChangeParameterAxis() { return false; }
    // The element's sign and symbol libraries are loaded, failures ignored (a non-empty name first
    // replaces the default library "BRLXDEF" of its fill). Nothing for an element without sign
    // outline or symbol.
    virtual void LoadSgnSymTabs(const QString& changeBRLXDEF);
    // Applies the user palette's current choice; true when something was applied.
    bool AssignPropsFromPalette();

    // --- Extent and calculation -------------------------------------------------------------------
    // ExtR from Basic, then the refresh rectangle.
    virtual void SetExtention();
    virtual TWRect CalculateScreenRefreshRectangle();
    int32_t ScreenRefreshRectangleWidth() const
    {
        return ScreenRefreshRectangle.Right - ScreenRefreshRectangle.Left;
    }
    int32_t ScreenRefreshRectangleHeight() const
    {
        return ScreenRefreshRectangle.Bottom - ScreenRefreshRectangle.Top;
    }
    virtual uint8_t GetCalculationLevel() const { return 0; }
    // Clears the screen buffer, SetExtention, and marks the refresh area.
    virtual void CalcDraw(TWO_DeviceContext& calcDC);
    void ElementarCalcDraw();
    // CalcDraw on an information context of the display.
    void CalcDrawDC();
    virtual uint8_t PrepareCalculation(const TWO_System& /*world*/) { return CalcErrorNone; }
    virtual void ReleaseCalculation() {}
    // Places the texts of one picture; pictHigh is its height in metres on this page.
    virtual bool CalculatePlace(TWO_DeviceContext& /*calcDC*/, const TWO_System& /*world*/,
                                int32_t /*pictNr*/, double /*pictHigh*/, QString& /*theText*/)
    {
        return false;
    }
    virtual int32_t GetDefaultBasePX() const { return 0; }
    virtual int32_t CalculateBasePX(const TWO_System& /*world*/) { return 0; }
    virtual int32_t CalculateBasePY(const TWO_System& /*world*/) { return 0; }
    virtual bool HasPict() const { return false; }
    virtual int32_t PictCount() const { return 0; }
    // Bottom and top depth of a picture, in metres.
    virtual double PictLG(int32_t /*nr*/) const { return 0; }
    virtual double PictHG(int32_t /*nr*/) const { return 0; }
    virtual double GetMinTiefe() const { return 0; }
    virtual double GetMaxTiefe() const { return 0; }
    virtual double GetMaxTiefeParams() const { return 0; }
    // Total depth and thickness of the data, for automatic scaling.
    virtual void GetSumAndMae(double& sumM, double& maecht) const;
    virtual double GetPageBeg(int32_t onPage) const;
    virtual double GetPageEnd(int32_t onPage) const;
    virtual bool UseAbsoluteTiefenText() const { return false; }
    virtual bool UseAngleTiefenText() const { return false; }
    virtual bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd);
    bool GetMinElWide(int32_t& objYBeg, int32_t& objYEnd);
    // CalcOK := false, and the pictures are built again.
    virtual void SetParams();
    virtual void ClearElementPictures() {}
    virtual void CreateElementPictures() {}
    virtual bool KeepInSectionBreakOff() const { return true; }
    virtual void GetProblemInfo(TWL_ProblemInfo& problemInfo) const;
    virtual QString GetProtokoll() const { return QString(); }
    // Raises EBorlexError (with its text) when the calculated element cannot show its data as its
    // parameters ask, so that a print writes nothing instead of a page without it; the kinds that
    // always can leave it empty.
    virtual void CheckPrintable() const {}

    // The protocol of a picture-building kind's CalcDraw.
    void DoCalculation(TWO_DeviceContext& calcDC, bool nullBased);
    void CalculateMaster(TWO_DeviceContext& calcDC, const TWO_System& world);
    void CalculateNoMaster(TWO_DeviceContext& calcDC, const TWO_System& world,
                           TWClass_GraphicElementar* masterEl, bool nullBased);
    // Chooses the scale when it is automatic; true when the depth range fits the element.
    bool CheckAutoScaling();
    // A needed scale denominator rounded up to a step that grows with it (5 below 20 ... 1000 from
    // 10000 on).
    static uint32_t RoundAutoScale(int64_t needed);
    void CorrectBasePX(const TWO_System& world);
    void CorrectBasePY(const TWO_System& world);
    // The device y of depth 0: the master's inner origin.
    int32_t GetNullBaseLine() const;
    // Clips the layer to the page; false when it does not lie on it. layerRect's top and bottom get
    // the page positions of the clipped range.
    bool CalculateLayerY(double pageStart, double pageEnd, double layerStart, double layerEnd,
                         double outScale, double& newLayerStart, double& newLayerEnd,
                         TWRect& layerRect) const;
    bool CalculateLayerY(double pageStart, double pageEnd, double layerStart, double layerEnd,
                         double outScale, int32_t& top, int32_t& bottom, bool initScreenTextPars);
    // The page position of one depth.
    bool CalculateLayerY(double pageStart, double pageEnd, double layerStart, double outScale,
                         int32_t& top) const;
    // Aligns a text block against the current picture (1 top, 2 centre, 3 bottom).
    void CheckTextAlign(uint8_t theAlign, bool allowHoles, int32_t screenNettoHigh,
                        int32_t screenTextBlockHigh, int32_t& alignedTextBlockTop);
    QString GetAngleTiefenText(double aTiefe, double nnHoehe, double elevationOffset, int decimals) const;
    double GetOutScaleFromFrame() const;
    bool UseAngleInGraphic() const;
    double GetAngleFactorFromFrame() const;
    bool UseDepthFactorInGraphic() const;
    double GetDepthFactorFromFrame() const;
    double GetDrawVonUserBreakD() const;
    double GetDrawVonUserBreak(int32_t onPage) const;
    double GetDrawBisUserBreak(int32_t onPage) const;
    double GetPageMeter() const;
    bool CalcOKAndHasPict() const { return CalcOK && HasPict(); }
    // The frame elects its master; the master (or the element, when it is the master or there is
    // none) recalculates.
    void CalcDrawByMaster(TWO_DeviceContext& calcDC);
    int32_t GetSceneWide(int32_t aUserWide);
    // The view information of the frame-object kinds.
    void GetProblemInfoFrameObjects(TWL_ProblemInfo& problemInfo) const;

    // --- Calculation master and pages (through the enclosing group) -------------------------------
    virtual int32_t CALC_GetPageCount() const;
    virtual TFlexPages* CALC_GetFlexPages() const;
    virtual void CALC_CreateAllPictures();
    virtual int32_t CALC_GetYBaseOffset() const { return 0; }
    TWClass_GraphicElementar* CALC_GetMaster() const;
    TWClass_GraphicElementar* CALC_SetMaster();
    void CALC_CheckScaleField();
    double CALC_GetMasterPageStartDepth(int32_t pageNumber) const;
    double CALC_GetMasterPageEndDepth(int32_t pageNumber) const;
    int32_t CALC_GetMasterPageCount() const;
    int32_t CALC_GetMaxYBaseOffset() const;
    bool DRAW_IsOnPage(int32_t pageNumber) const;
    bool EDIT_Explose(int32_t value);

    // --- Selection --------------------------------------------------------------------------------
    // The point lies in ExtR (left and top edges inside, right and bottom outside).
    virtual bool CheckSelectableOnPoint(const QPoint& mousePos, int32_t selWide) const;
    bool IsSelectableOnPoint(const QPoint& mousePos, int32_t selWide) const;
    bool IsSelected(uint8_t actLayer, bool useAllLayer) const;
    bool IsSelected() const;
    virtual int32_t CountSelected(uint8_t actLayer, bool useAllLayer,
                                  std::vector<TWClass_GraphicElementar*>* holder);
    virtual void SetSelectionFlag(bool setIt);
    virtual void SetSelection(TWO_DeviceContext* drawDC, const TWO_System* world, uint8_t actLayer,
                              bool useAllLayer, bool setIt);
    virtual void DrawSelection(TWO_DeviceContext* drawDC, const TWO_System* world, uint8_t actLayer,
                               bool useAllLayer);
    void InternalSelectionDraw(TWO_DeviceContext* drawDC, const TWO_System* world, int32_t selRWide);
    // The corner handles without those covered by the position point or an anchor point.
    virtual void SelectionOutline(TWO_DeviceContext& drawDC, const TWO_System& world, int32_t selRWide,
                                  const QPoint* positionPoint, const std::vector<QPoint>& anchorPoints);
    // The corners of ExtR that the anchor type names.
    int32_t GetAnchorPoints(std::vector<QPoint>& points) const;

    // --- Moving and sizing ------------------------------------------------------------------------
    // actCorner: 0 the whole element, 1 top left, 2 top right, 3 bottom left, 4 bottom right;
    // offsets in world units; world2 the least size a drag may leave.
    void BasicByXByY(int32_t actCorner, int32_t& byX, int32_t& byY) const;
    virtual void ShiftKorr(int32_t actCorner, bool drawNewPoly, int32_t& byX, int32_t& byY);
    virtual void CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2,
                             int32_t& byX, int32_t& byY);
    void CheckByXByYRectangle(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2,
                              int32_t& byX, int32_t& byY);
    // For kinds whose position is their centre: a corner drag answers the new width and height.
    void CheckByXByYEllipse(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2,
                            int32_t& byX, int32_t& byY);
    // The rubber band: ExtR with the dragged edges moved. The erasing pass of the old inverting
    // feedback draws nothing; the window paints the band as an overlay.
    virtual void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                          int32_t actCorner, int32_t byX, int32_t byY);
    virtual void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world);
    virtual void MoveBy(int32_t byX, int32_t byY);
    virtual void ResetMoveStatus() { WasVertMoved = false; }
    virtual void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX,
                            int32_t byY, int32_t world2);
    void CornerMoveRectangle(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX,
                             int32_t byY, int32_t world2);
    void CornerMoveEllipse(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX,
                           int32_t byY, int32_t world2);
    void IntDoCornerMove(int32_t actCorner, int32_t byX, int32_t byY, int32_t world2);
    virtual void ScaleToNewGroupSize(const TWRect& newRect);
    void ScaleToNewGroupSizeRectangle(const TWRect& newRect);
    void ScaleToNewGroupSizeEllipse(const TWRect& newRect);
    // Moves the position as the group's rectangle becomes newRect and gives the scale factors;
    // false (nothing moved) when there is no group or it has no width or height.
    bool ScaleGroupPosition(const TWRect& newRect, double& sx, double& sy);
    virtual bool PageSizeCanChange(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                                   int32_t newPageY) const;
    virtual void PageSizeChanged(int32_t oldPageX, int32_t oldPageY, int32_t newPageX, int32_t newPageY);
    // The first corner of ExtR within the snap distance of the mouse.
    virtual bool SnapPoint(TWClass_GraphicPage* thePage, const QPoint& mousePnt, QPoint& sPoint) const;
    // Fills the page's position point (aMode 2: a drag in progress).
    virtual void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY);
    void SetPosPointRectangle(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY);
    void SetPosPointEllipse(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY);
    // The real-world position from the page's projection (all 0 without page).
    virtual void CalcWorldCoord();
    virtual void GetMinXY(int32_t& aMinX, int32_t& aMinY) const;
    virtual void ChangeLayer(uint8_t newLayer, bool onlyIfSelected);
    virtual bool POSITION_CanChangeAxisLength() const { return false; }
    virtual void POSITION_GetAxisLenghts(int32_t& xLength, int32_t& yLength) const;
    virtual void POSITION_SetAxisLenghts(int32_t /*xLength*/, int32_t /*yLength*/) {}
    virtual void GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt, TWL_RightInfo& rightInfo);
    virtual bool MOUSE_DblClickHandled(const QPoint& /*mousePos*/) { return false; }

    // --- Links and sub-elements (the element links fill these in) --------------------------------
    // "%ObjectFrameLegend" for object frames, else the element's name.
    QString Link_CompareName() const;
    virtual QString Link_LinkToName() const { return QString(); }
    virtual bool Link_IsLinkedTo(const QString& /*linkToName*/) const { return false; }
    // Recalculates the elements of the group that link to this one (curves and legends).
    void Link_RefreshDependingElements();
    // The sorted names an element of these kinds can link to: "Object frame" when the element
    // lies in a frame of the kinds, the named elements of the group, the graphic's site plans.
    void Link_GetLinkToList(QStringList& items, const TWL_OTypes& elementTypes) const;
    // The object Link_LinkToName names: the frame around, an element of the group, an object of
    // the graphic; for a legend in a section-object layer the section of that layer.
    TW_Borlex* Link_GetLinkTo() const;
    TWClass_GraphicElementar* Link_GetLinkToElementar() const;
    // Whether elements of the group link to this one; with a list they are collected, without it
    // the walk stops at the first.
    bool Link_HasDependingElements(std::vector<TWClass_GraphicElementar*>* elementList) const;
    // The group's legends of a log or frame go into the collection once; true when there is any.
    bool Link_AddLinkedFrameLegends(std::vector<TWClass_GraphicElementar*>& collection) const;
    void LEGEND_RecalculateFrameLegends() const;
    // The elements of the group, none outside one.
    std::vector<TWClass_GraphicElementar*> GroupElements() const;
    virtual bool DRAW_UseDrawElements() const { return false; }
    virtual void DRAW_GetElementList(TW_Borlex* /*elementList*/, const TWO_System& /*world*/,
                                     uint8_t /*layer*/)
    {
    }
    virtual void BuildGraphicSubElements() {}

    // --- Data of the object frame (neutral answers outside one) ----------------------------------
    virtual TWClass_MesdataInvidList* DATA_GetMesData() const;
    virtual QString DATA_ProjectID() const;
    virtual TPJO_Database* DATA_PJODatabase() const;
    virtual TWClass_Database* DATA_Database() const;
    virtual TWClass_LoadedBorlexObject* DATA_FirstObject() const;
    virtual QString DATA_GetFirstINVID() const;
    virtual int32_t DATA_ObjectCount() const;
    virtual QString DATA_GetSelectedObjectINVID() const;
    virtual void DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint, QString& mesPointINVID,
                                         QString& invid) const;
    virtual void DATA_GetObjectIDs(QStringList& list) const;
    // The version of the object's layer description a log shows, and the version a well shows;
    // empty for every other kind.
    virtual QString GetBoreholeVersionName() const { return QString(); }
    virtual QString GetWellVersionName() const { return QString(); }
    // --- Portal: the kinds that go out to the web portal answer these ---
    // Appends the element's clickable areas (device coordinates of world) to items; none.
    virtual void PORTAL_GetLinkMap(const TWO_System& /*world*/, TWClass_LinkMapItems& /*items*/) {}
    // The HTML laid over the portal picture at the element's place; none.
    virtual QString PORTAL_RenderDiv(const TWO_System& /*world*/) { return QString(); }
    // One line per portal problem of the element; none.
    virtual void PORTAL_CheckGraphic(QStringList& /*protocol*/) {}
    virtual void DATA_HandleFrameQueryNames(const QString& /*oldName*/, const QString& /*newName*/,
                                            QStringList& /*list*/)
    {
    }
    virtual QString DATA_GetObjectName(int32_t objectIndex) const;
    virtual QString DATA_GetMessPointNameHint(int32_t dataSourceType, int32_t objectIndex,
                                              int32_t mesPointIndex) const;
    virtual TWClass_LoadedBorlexObject* DATA_GetObject(int32_t objectIndex) const;
    virtual TWClass_LoadedBorlexObject* DATA_GetObject() const { return DATA_GetObject(0); }
    virtual TWClass_LoadedBorlexObject* DATA_TryLoadLocation(const QString& projectID, int32_t locationID);
    virtual TWClass_LoadedBorlexObject* DATA_GetDBBorlexObject() const;
    virtual void DATA_AddQueryDataSources(QStringList& list) const;
    virtual TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const;
    virtual int32_t GetDataSourceType() const { return 0; }
    virtual QString GetEmptyParameterTVName() const { return QString(); }
    virtual bool CanExportToExcel() const { return false; }
    virtual bool DOCUMENTS_ADCDataChanged(TW_Borlex* /*database*/) { return false; }
    virtual bool VEZO_AssignMap(TW_Borlex* /*mapADC*/, int32_t /*mapLinkType*/) { return false; }
    virtual bool VEZO_RefreshMap(TW_Borlex* /*map*/, const QString& /*mapADCID*/, bool /*useMapInstance*/)
    {
        return false;
    }
    // The map placement of the map the element shows; none when it shows none.
    virtual TADC_VEZOMapInfo* VEZO_GetMapInfo() const { return nullptr; }
    // "Current: " and the frame's object of the number, counted from 1 (0: all objects), as the frame
    // names it; the name is empty outside a frame.
    QString DATA_GetFrameObjectNameHint(int32_t objectIndex) const;
    // A single-object (class 137) or multi-object frame (class 321) lies up the parent chain.
    bool INFO_IsPartOfSFrame() const;
    bool INFO_IsPartOfMFrame() const;
    // The name of the frame's database, empty without one.
    QString DATA_DatabaseName() const;
    QString DATA_GetMesPointINVID(int32_t objectIndex = 0) const;
    void DATA_GetMesPointState(int32_t objectIndex, bool& isMesPoint, QString& invid) const;
    // The investigation ids of the type that the object of the index holds (cleared first).
    void DATA_GetINVIDList(int32_t objectIndex, uint16_t invidType, bool invArtenExcl,
                           const QString& invArtenField, const QString& invArten,
                           QStringList& invidList) const;
    void DATA_GetINVIDList(int32_t objectIndex, uint16_t invidType, QStringList& invidList) const;
    // The measurement data of the INVIDs and data types into the element's measurement list, from
    // the frame's database in the graphic's unit system; nothing without a list. A failure is
    // recorded as a graphic exception.
    void DATA_LoadMessData(const QStringList& invidList, const QStringList& datTypList) const;
    void DATA_LoadMessData(const QString& invid, const QStringList& datTypList) const;
    TWClass_MeasurementDescription* DATA_GetMeasurementDescription() const;
    // Of the element's object, else of the project database; none without both.
    TWClass_ObjectTypeDefinitions* DATA_GetObjectTypeDefinitions() const;
    TWClass_LoadedBorlexObject* DATA_NeedObject(int32_t objectIndex) const;
    TWClass_LoadedBorlexObject* DATA_GetElementOrDBBorlexObject() const;
    // The elevation of the element's object, 0 without one.
    double DATA_GetElevation() const;
    // Only in a multi-object frame: its common elevation.
    bool DATA_MFrameUseElevation(double& maxElevation) const;
    double DATA_GetOverAllElevation() const;
    // The object descriptor of the element's object, empty without one.
    QString INFO_GetLTPDesc() const;
    // The short name of the element's location object, "???" without one.
    QString GetLocationShortName() const;
    // The layer-description table a log draws from: empty without object; the table of the
    // graphic's layer version set through automation; for an empty name the object's version of
    // the automatic group, else the table found automatically; a table of the object's type
    // definitions as named; else the version of that name, else the name itself.
    QString GetFinalLogDataSourceDesc(const QString& dataSourceName) const;
    // GetFinalLogDataSourceDesc cut before its first ":".
    QString GetFinalLogDataTableDesc(const QString& dataSourceName) const;
    // The entries of a drop-down list of data tables a property page shows, and the one selected
    // (-1 none); an entry names its table's descriptor in brackets.
    struct TDataTableList
    {
        QStringList Items;
        qsizetype ItemIndex = -1;
        QString Text() const
        {
            return ItemIndex >= 0 && ItemIndex < Items.size() ? Items[ItemIndex] : QString();
        }
    };
    // "(Automatic)", then the layer tables of the element's data object, sorted; the automatic
    // entry for an empty name, else the table of that descriptor, else a new last entry
    // "[name]".
    void SetLogDataTabName(TDataTableList& list, const QString& dataSourceName) const;
    // "no linked object" without data object; for a name the entry shown; else the entry of the
    // table chosen automatically, empty when the list has none.
    QString GetLogDataTabName(const TDataTableList& list, const QString& dataSourceName) const;
    // "(Automatic)", then the object's well versions "name [id]", sorted; the automatic entry for
    // an empty name, else the first version of that name (case-sensitive), else the name itself
    // appended as it is.
    void SetWellDataTabName(TDataTableList& list, const QString& dataSourceName) const;
    // The long names of the sign fields of the level (0 all levels) of the layer table the data
    // source resolves to, one per line; empty without object.
    QString GetSignLevelFieldNames(const QString& dataSource, uint8_t level) const;
    // The archive-document cache of the graphic, none without graphic.
    TWClass_DocumentsOfObjects* DOCUMENTS_GetADCObjectsCache() const;
    // The owner keys of the documents a picture shows, by the kind of link.
    static void DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink linkType, const QString& basicINVID,
                                         const QString& mesINVID, QString& prjID, QString& invid);
    // Loads the document set of the linked object into the graphic's cache (once per owner);
    // false, with the reason in ActProblem, without cache, database or document tables.
    bool DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink linkType, const QString& basicINVID,
                                     TADCGraphicADCs& graphicADCs) const;
    // Adds the documents a source name selects from the prepared set: "\\Folder\..." a folder
    // (or a document in it), "%ADC_ID=n" a document by id (ids not in the set go to
    // ForeignADCIDs), any other name the first document of that name. The name is only compared,
    // never used as a path or in SQL.
    void DOCUMENTS_PrepareADCList(const QString& adcSourceName, TADCGraphicADCs& graphicADCs) const;
    void DOCUMENTS_CacheADCDATA(const TWClass_DocumentItem& adcObject) const;
    void DOCUMENTS_FindCachedADCDATA(TWClass_DocumentItem& adcObject) const;
    // The result of the frame query for the frame object, cached in the query; none without
    // database. A failure of the query is recorded as a graphic exception and gives none.
    TLoadedSingleQueryResult* DATA_FrameQueryResultNeeded(TWClass_WQSingleQuery& query,
                                                          TWQResultObjectType actFrameObjectType,
                                                          const QString& actFrameObjectID,
                                                          QStringList* optionalFieldList,
                                                          bool useDistinct) const;
    // The table parameters of the frame's source query of that name; nothing without database
    // or query. tvOptions are the field-listing options of the tree.
    void AddQueryTemplateStructures(const QString& sourceName, TWClass_BorlexTree& tree,
                                    uint32_t tvOptions) const;
    // As AddQueryTemplateStructures with the table and data-type descriptions appended.
    void AddDataSourceQueryParams(const QString& dataSourceQueryName, TWClass_BorlexTree& tree) const;
    // The series-parameter node ("CALCPARS") with the long and short parameter name and the unit.
    static void AddMesParam(TWClass_BorlexTree& tree);
    // The parameters of the investigation of the element's object whose table has the type
    // invType (1 the object, 8 filters, 9 samples), as the object's type definitions build them;
    // with lbtvo_AddMesswerte also the measured values of that investigation's data types from the
    // element's measurement description, each prefixed with its data type (and, with
    // lbtvo_AddMesswerteHeader, the sample name, date and time in front). Nothing without object
    // or measurement description.
    void BuildInvTypeParameters(TWClass_BorlexTree& tree, uint16_t invType,
                                TLTO_BuildFieldListOptions options) const;
    // Opens the database and project the parameters name; a failure is recorded as a graphic
    // exception, and a database name that had to be chosen anew marks the graphic changed.
    void DATA_TryOpenDataConnection(TWClass_ProjectParams& projectParams) const;

    // --- Information, quick view and attributes ----------------------------------------------------
    virtual bool INFO_ElementDrawAllMFrameSeries() const { return false; }
    // The scale parameters of the enclosing frame; none outside one.
    virtual TWClass_ScaleParams* INFO_GetScaleParams() const;
    virtual void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& /*calcVars*/) {}
    QString INFO_UnitSystem() const;
    // The messages of the error go to the graphic's exception list; nothing without graphic.
    void INFO_AddGraphicException(const std::exception& error) const;
    virtual void QView_AddElementReferences(TW_Borlex* /*config*/, const TWL_OTypes& /*elementTypes*/,
                                            TW_Borlex* /*references*/)
    {
    }
    virtual TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* /*config*/) { return nullptr; }
    virtual bool QView_PrepareConfigClass(TW_Borlex* /*config*/) { return false; }
    virtual void QView_DoPropChange(TW_Borlex* /*config*/, int32_t /*theAction*/) {}
    virtual bool QView_HasQVSelectors(QStringList& /*list*/) const { return false; }
    // The query selector (a TWClass_Selector) the element offers under a name QView_HasQVSelectors
    // listed; none.
    virtual TW_Borlex* QView_GetQVSelector(const QString& /*selectorName*/) const { return nullptr; }
    virtual bool QView_SelectorParamChange(const QString& /*selectorName*/, const QString& /*selectorParam*/)
    {
        return false;
    }
    // Empties the element's attribute record, when it has one.
    virtual void ATTRIBUTES_Clear();
    // 1 polygon attributes, 2 line attributes, 0 none.
    virtual int32_t ATTRIBUTES_GetType() const { return 0; }
    // The graphic's attribute definition, and whether it names an object type.
    TW_Borlex* ATTRIBUTES_GraphicAttributes() const;
    bool ATTRIBUTES_Defined() const;
    // An attribute record made for another type is emptied and takes the element's type.
    void ATTRIBUTES_CheckType();
    // The layout list above the graphic (class 202), else the graphic's quick-view list.
    TW_Borlex* INFO_GetPictureLayoutList() const;
    // The text with the graphic's selector references replaced; HasSelectorContent tells whether
    // there were any (none without graphic).
    QString QView_ParseQVSelectors(const QString& translatedText, bool useRTFText);
    TW_Borlex* QView_FindSelectorInstance(const QString& selectorName) const;
    virtual void LEGEND_FinalCalculation() {}
    // Items of the types (a set of item-type bits) for elements that keep no list; the kept list's
    // copies, else LEGEND_AddItems.
    virtual void LEGEND_AddItems(uint32_t /*itemTypes*/, TWClass_LegendItems& /*destinationItems*/) {}
    void LEGEND_CollectItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems);

    // --- IBorlexGraphicElementar and IBorlexLegendItemProducer ------------------------------------
    // "[param]" outside a frame with a measurement description; empty for an empty parameter.
    QString INFO_GetUIGraphicParamName(const QString& graphicParam) const override;
    const TW_MetaClass& GetPositionFrameClass() const override;
    void INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars& calcVars) override;
    void INFO_GetMesProgramFieldNames(const QString& dataType, const QString& mesProgram,
                                      bool numberFieldsOnly, QStringList& strings) const override;
    bool PORTAL_GetGraphicPageInfo(TPageInformation& pageInformation) const override;
    TWClass_LegendItems* LEGEND_GetItems() override { return nullptr; }
    // The link targets of the portal beside the element's source file: what 1 the layouts
    // ("Available layouts": the names of the layout collection the element lies in, else the
    // ".WLO" files of the folder), what 2 the layout lists (".WLL" and ".WLC" files); sorted.
    // Nothing for other values or without a source file.
    void PORTAL_AddPortalInformation(TWClass_BorlexTree& tree, int32_t what) const;
    // The quick-view classes the destination layout offers, as selection-list lines ("image TAB
    // name [class number]", sorted by name): of the named layout, or of the destination of the
    // link above a layer-query setting (nothing when that link has none).
    void PORTAL_AddLayoutQVCNames(const QString& destinationLayout, QStringList& list) const;
    void PORTAL_AddLayoutQVCNames(const TW_Borlex& wlqlSetting, QStringList& list) const;
    // A layer-query setting of a link chooses among the destination layout's quick-view classes;
    // every other source has no list here.
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;

protected:
    // The scale parameters with a usable output scale, or none; the calculation works with these.
    TWClass_ScaleParams* UsableScaleParams() const;

private:
    // The master's pages: whole pictures per page, or depth ranges with breaks at rounded depths.
    // Every new page starts with the base offset savedBasePY.
    void PagingByPictures(TWO_DeviceContext& calcDC, const TWO_System& world, TFlexPages& pages,
                          double outScale, int32_t deviceBottom, int32_t savedBasePY);
    void PagingByDepth(TWO_DeviceContext& calcDC, const TWO_System& world, TFlexPages& pages, double outScale,
                       int32_t deviceBottom, int32_t savedBasePY);
    // A new page for the paging; false (with CalcError 4) beyond the page limit.
    bool StartNextPage(TFlexPages& pages, const TWO_System& world, int32_t savedBasePY);

    std::unique_ptr<QPicture> FScreenBuffer;
    int32_t FScreenBufferRecordings = 0;
    uint32_t FSelectionColor = 0;
};
