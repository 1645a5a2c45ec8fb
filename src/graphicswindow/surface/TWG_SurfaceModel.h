#pragma once

#include "documents/TADC_Types.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/base/TWL_OType.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class IBorlexGraphicNotify;
class IBorlexPrintTarget;
class IBorlexSurfaceSink;
class TBorlexStream;
class TW_Borlex;
class TWClass_Graphic;
class TWClass_GraphicElementar;
class TWClass_LayoutList;
class TWClass_LayoutReport;
class TGO_LinkJumpItem;

// What the surface hands to the document archive when its graphic is added there.
struct TADCAddGraphic
{
    // A layout (also one of the archive) is added as a layout.
    TGRFADCAddType AddType = grfad_unknown;
    std::unique_ptr<TWClass_Graphic> GraphicData;
    bool WasNewGraphic = false;
    QDateTime ADCStoreDate;
    bool MustSaveIfLink = false;
};

// The archive document a graphic was opened from.
struct TADCGraphicSource
{
    QDateTime ADC_DATETIME;
    bool StoredInDatabase = false;
};

// The kinds of object-tree nodes that can be dropped on the surface.
enum class TWG_DropNodeKind : uint8_t
{
    Object,
    MeasuringPoint,
    ObjectQuery,
    MeasurementQuery,
    Database,
    Project,
    Other,
};

// The state of the drawing surface without its widget: the document shown, the zoom and scroll
// geometry of the view, the zoom history of the page, the highlight pulse and the undo loading.
// The widget feeds it the client size and the scroll positions and paints what it says; every
// repaint and every notice of the window goes through the sink.
class TWG_SurfaceModel
{
public:
    static constexpr double MinZoom = 1.0;
    static constexpr double MaxZoom = 64.0;
    // The interval of the highlight pulse and the size an outline starts and ends at.
    static constexpr int HighlightIntervalMs = 100;
    static constexpr int32_t HighlightBaseSize = 2;

    TWG_SurfaceModel();
    ~TWG_SurfaceModel();
    TWG_SurfaceModel(const TWG_SurfaceModel&) = delete;
    TWG_SurfaceModel& operator=(const TWG_SurfaceModel&) = delete;

    void SetSink(IBorlexSurfaceSink* sink);
    IBorlexSurfaceSink& Sink() const;

    // --- The document ---------------------------------------------------------------------------
    TWClass_Graphic* Graphic() const { return FGraphic; }
    // Takes over a document (its file name given), prepares undo when enabled and zooms to the page.
    void AssignGraphicInstance(std::unique_ptr<TWClass_Graphic> graphic, const QString& fullFileName);
    // Shows a document that belongs to someone else (a quick layout); no undo.
    void SetQuickLayout(TWClass_Graphic* graphic);
    // An empty document in place of the shown one.
    void ResetGraph();
    // Loads the file unless it is the one shown (file names compared ignoring case). A failure
    // leaves an empty document and is raised again.
    void LoadGraphFromFile(const QString& fileName);
    // Drops the document: a quick layout is only let go.
    void CheckFreeGraphic();

    // --- View geometry --------------------------------------------------------------------------
    void SetClientSize(int32_t width, int32_t height);
    int32_t ClientWidth() const { return FClientWidth; }
    int32_t ClientHeight() const { return FClientHeight; }
    int32_t ViewWidth() const { return FClientWidth - 4; }
    int32_t ViewHeight() const { return FClientHeight - 4; }
    int32_t PageSizeX() const;
    int32_t PageSizeY() const;

    int32_t ZoomX() const { return FZoomX; }
    int32_t ZoomY() const { return FZoomY; }
    double ZoomFactor() const { return FZoomFactor; }
    int32_t PageXPix() const { return FPageXPix; }
    int32_t PageYPix() const { return FPageYPix; }
    int32_t PagePosX() const { return FPagePosX; }
    int32_t PagePosY() const { return FPagePosY; }
    // The scroll ranges (the size of the scroll area) and the positions, kept inside
    // 0 .. range - client size.
    int32_t HorzRange() const { return FHorzRange; }
    int32_t VertRange() const { return FVertRange; }
    int32_t HorzPos() const { return FHorzPos; }
    int32_t VertPos() const { return FVertPos; }
    void SetScrollPos(int32_t horz, int32_t vert);
    void Scroll(int32_t deltaX, int32_t deltaY) { SetScrollPos(FHorzPos + deltaX, FVertPos + deltaY); }

    // The page into a viewport from pixel 4 to view size x factor (only its size conversion counts).
    TWO_System ZoomWorld(double factor) const;
    // Page units onto the pixels of the view as it is scrolled now.
    TWO_System ScreenWorld() const;
    QPoint ClientToPage(const QPoint& client) const;
    // The client area in page units, one unit wider on every side.
    TWRect GetVisRectWorld() const;
    // A page rectangle as the pixels to repaint: widened by MarkerWide + 1 at the left and top and
    // MarkerWide + 2 at the right and bottom, so the selection handles go with it.
    QRect PageRectToPixels(const TWRect& pageRect) const;

    // The zoom state: the page point (zoomX, zoomY) goes under the anchor, or to the view centre
    // when the anchor is (0, 0). Notice 7 afterwards.
    void SetZoom(int32_t zoomX, int32_t zoomY, double factor, int32_t anchorX, int32_t anchorY);
    // SetZoom and a new entry of the page's zoom history.
    void ZoomTo(int32_t zoomX, int32_t zoomY, double factor, int32_t anchorX, int32_t anchorY);
    void ZoomToPage();
    // The factor at which a page rectangle of w x h fills the view, within 1 .. 64.
    double CalcFitZoom(int32_t w, int32_t h) const;
    // The rectangle with a tenth of margin on every side, centred.
    void ZoomToWorldRect(const TWRect& rect);
    void ZoomToElement(const TWClass_GraphicElementar& element);
    // Wheel up enlarges by 1.2, down shrinks by 0.8; the page point under the client position stays.
    void MouseWheelZoom(const QPoint& clientPos, bool up);
    // The zoom-in tool on release: a click (a side below 20 pixels) doubles the factor around
    // the press point, a band zooms to the band. False when the factor is at 64 already.
    bool ZoomInByClickOrBand(const QPoint& down, const QPoint& up);
    // The zoom-out tool on press: halves the factor, the page point under the press to the
    // centre. False at factor 1.
    bool ZoomOutAt(const QPoint& clientPos);
    bool CanZoomIn() const { return FZoomFactor < MaxZoom; }
    bool CanZoomOut() const { return FZoomFactor > MinZoom; }
    // The page's zoom history, stepped without new entries.
    bool CanDoViewPrev() const;
    bool CanDoViewNext() const;
    void ViewPrev();
    void ViewNext();
    // The page point at the centre of the view with the factor into the history (end of a pan).
    void AddCenterToHistory();
    // The client size changed: ranges again, the zoom point at the centre.
    void Resized();

    // --- Repaints -------------------------------------------------------------------------------
    void FullScreenRedraw();
    // The document's update rectangle.
    void GraphicUpdRectNewRedraw();
    void RectRedraw(const TWRect& pageRect);

    // --- Pages of the document and status texts --------------------------------------------------
    int32_t ActivePage() const;
    int32_t PageCount() const;
    bool CanDoPageDown() const { return ActivePage() < PageCount(); }
    bool CanDoPageUp() const { return ActivePage() > 1; }
    // Each page change repaints all and posts notice 4.
    void PageDown();
    void PageUp();
    void GotoPage(int32_t page);
    // " (current: 2 from 5)".
    QString PageCountHint() const;
    // Empty without a selection; else a blank and "Fixed", the partly fixed directions (blanks as
    // a tab and a blank) or "Movable".
    QString GetStatusPanelFixText() const;

    // --- Selection -------------------------------------------------------------------------------
    // Selects only the element; while not all layers are enabled its layer becomes the active one
    // first (the page repainted, the layer announced). None unselects everything.
    void SetSelectionToThisElement(TWClass_GraphicElementar* element);

    // --- Highlight pulse ------------------------------------------------------------------------
    // The element's outline swings between 1 and MarkerWide + 2 pixels in the highlight colour;
    // it stops after loopStop swings.
    void SetHighlightElement(TWClass_GraphicElementar* element, int32_t loopStop);
    // One step of the pulse: the outline size it drew, 0 without a highlight. The step that
    // completes the last swing clears the highlight (the timer stops then).
    int32_t HighlightTick();
    void ClearHighlightElement();
    TWClass_GraphicElementar* HighlightElement() const { return FHighlightElement; }
    int32_t ActHighlightSize() const { return FActHighlightSize; }
    int32_t HighlightLoop() const { return FHighlightLoop; }
    int32_t HighlightLoopStop() const { return FHighlightLoopStop; }

    // --- Undo -----------------------------------------------------------------------------------
    void EnableBackSteps();
    bool AllowBackStep() const { return FAllowBackStep; }
    bool CanDoBackStep() const;
    bool CanDoRecall() const;
    // Undo and redo: the document of the step takes the place of the shown one (inside its layout
    // list when it is in one). A step that cannot be read leaves the document as it was.
    void RestoreFromBackStream();
    void RecallFromBackStream();
    bool InBackRestore() const { return FInBackRestore; }

    // --- Drops from the object tree --------------------------------------------------------------
    // The frame kinds a node fills: objects and measuring points single- and multi-object frames,
    // queries multi-object frames only, databases and projects both; anything else none.
    static TWL_OTypes DropFrameKinds(TWG_DropNodeKind kind);
    // The frame of a wanted kind under the client point, which becomes the drop destination;
    // nothing is accepted for a document of a layout list or a quick layout.
    TWClass_GraphicElementar* DropFrameAt(TWG_DropNodeKind kind, const QPoint& clientPos, bool& accept);
    // The first single-object frame becomes the drop destination; false without one.
    bool DragDropCheckSetToSingleFrame();
    TWClass_GraphicElementar* DragDropDest() const { return FDragDropDest; }

    // --- Files (graphics window) -------------------------------------------------------------------
    // The document was never saved or loaded.
    bool IsNewGraphic() const;
    // The document has changes that are not saved.
    bool IsGraphicChanged() const;
    // Marks the document as saved (answered "No" to the save question).
    void SetGraphicUnchanged();
    // The file the document was loaded from or saved to; empty for a new one.
    QString GetGraphicFullFileName() const;
    // "untitled" for a new document, else the file name without folder.
    QString GetShortFileName() const;
    // Writes the document through its own save: all or nothing (a failed write keeps the old file
    // and the document changed); then the document belongs to that file.
    void SaveGraph(const QString& fileName);
    // The document's stored form, as a file would hold it.
    QByteArray StoreGraphToStream() const;
    // Every page of the document as a picture, drawing or PDF file of the type; an existing file
    // is replaced only when the user says so (6006), and a failed write keeps it as it was.
    void ExportTo(const QString& fileName, TExportFileType what);

    // --- Layout lists (surface) -----------------------------------------------------------------
    // A page may show a layout list (".WLL"): the surface owns the list, shows one of its layouts
    // as the document and remembers the active report. Code in TWG_LayoutListPage.cpp.
    TWClass_LayoutList* LayoutList() const { return GRFLayLst.get(); }
    // Loads the list from the stream (when given) or the file unless the page shows that file
    // already (ignoring case); the layout of the id becomes the document. A list that does not load
    // is freed and the failure raised; a list without layouts raises 1590 with the file name.
    void InitLayoutListPage(const QString& fileName, TBorlexStream* stream, int32_t layoutNr);
    bool IsLayoutListPage() const { return GRFLayLst != nullptr; }
    bool IsLayoutListPageWithSingleFrames() const;
    // 0 without a list.
    int32_t LayoutListLayoutCount() const;
    int32_t ActLayoutNumbofLayoutList() const;
    // The layout of the id becomes the document (the list gives its first for an unknown id); a
    // changed document marks the list changed; on the default list the id is stored as "Index".
    void ChangeLayout(int32_t newLayoutNumb);
    // ChangeLayout, then the node's objects into the frames (no change to save) and zoom to page.
    void SetNewLayout(int32_t newLayoutNumb, TW_Borlex* womClass);
    // The layout the configuration's layout types ("descriptor=layout name") name for the object
    // type is shown unless it is the active one; the report is checked for it.
    void SetLayListLayoutByDesc(const QString& locTypeDesc);
    // "LAYOUT:" name gives the layout's id, "REPORT:" name makes that report active (stored as
    // "Report") and gives its first layout's id; prefixes in any letter case; else -1.
    int32_t TrySetLayoutByName(const QString& name);
    int32_t GetAnyOtherLayoutID() const;
    void DeleteLayoutInLayoutList(int32_t numb);
    // A copy of the document as a new layout of the list (its description reserveName when it has
    // none); returns the new id, -1 without a list.
    int32_t AddToLayoutList(const TWClass_Graphic& from, const QString& reserveName);
    void SetLayoutListFileName(const QString& name);
    void SetLayoutListADCName(const QString& name);
    void SetBadLayoutList(bool value);
    // Saves the list to the file (the document is no longer changed); the default list's file is
    // stored as "Default"; a quick-view tree that shows this list is freed to be built anew.
    void StoreLayoutList(const QString& fileName);
    void StoreLayoutListToStream(TBorlexStream& stream);
    // The list's file is one of the configuration's system layout lists.
    bool IsSystemWLL() const;
    // The list's file is the default layout list ("Default").
    bool IsDefaultList() const;
    // A system list always closes; else neither the document nor the list may be changed.
    bool CanClosePage() const;
    // Empties the frames and frees the list with its layouts (before the page goes).
    void FreeLayoutList();
    // Editing the list as a whole: the frames emptied and the document let go (the id shown is
    // answered), then the layout of that id shown again (a confirmed edit marks the list changed;
    // a list left without layouts shows an empty document).
    int32_t ReleaseDocumentForListEdit();
    void ShowLayoutAfterListEdit(bool confirmed, int32_t remembered);

    // Reports: ActReport is the index of the active report of the list, -1 for none.
    int32_t ActReport() const { return FActReport; }
    void SetActReport(int32_t index) { FActReport = index; }
    // The stored "Report" becomes active when it holds the layout; when it does not, none is and
    // "Report" is emptied; a stored name the list lacks leaves ActReport as it is.
    void CheckIsReport(int32_t layoutLLID);
    TWClass_LayoutReport* GetActReport() const;
    void CheckEmptyReport();
    // The position of the shown layout in the active report, one on (next) or back; -1.
    int32_t GetReportLayoutIdx(bool next) const;
    // The layout id at that position; -1.
    int32_t ChangeReportLayout(bool next) const;
    bool CanPrintReport() const;
    // Every layout of the active report with the node's objects, in one print job.
    void DoPrintReport(TW_Borlex* womClass);

    // --- Printing (surface) ---------------------------------------------------------------------
    // Prints the document: on the configured device of the alias (2815 for an unknown alias), into
    // the print file (a PDF) when one is given or chosen, else on the printer. Without a printer
    // the dialogs ask for the print file instead; without dialogs and file there raises 10891.
    void ExecutePrint(bool doShowPrinterDialog, const QString& printDevice, const QString& printFileName);

    // --- Archive and frames (surface) -----------------------------------------------------------
    // The copy of the document for the archive with its date and whether a link must be saved.
    void GetAddADCGrafData(TADCAddGraphic& data, const std::optional<TADCGraphicSource>& adcObject) const;
    // The frames joined to the node's object take it anew; the document is changed and repainted.
    void UpdateJoinedObjectFromWOM(TW_Borlex* womObject);
    // The fill-pattern definition the document's elements make, as lines.
    QStringList AsciiSignDefLines() const;

    // --- Links of the shown document (surface) -----------------------------------------------------
    // Code in TWG_SurfaceLinks.cpp.
    // A jump that names a page of the shown document goes there: a tiled quick layout posts
    // QuickViewPage with the page number, any other document shows that page. False when the jump
    // names no page (the caller jumps on).
    bool PORTAL_CheckGotoPageOnly(const TGO_LinkJumpItem& destination);
    // The document executes the portal request (its frames take the request's objects and queries),
    // a fresh undo store when undo is enabled, then zoom to page, full repaint and the page notice.
    void PORTAL_ClientExecuteRequest(const QStringList& requestParams);
    // The archive document the jump names, shown by the database the document's frames are joined
    // to, for the request's first object (none: the database level); false when no frame names a
    // database (nothing is shown then).
    bool PORTAL_ShowDocument(const TGO_LinkJumpItem& destination);

    // --- Painting -------------------------------------------------------------------------------
    // Whether the document may be painted now (there is one and it is not being removed).
    bool CanPaint() const;

private:
    void TakeGraphic(std::unique_ptr<TWClass_Graphic> graphic);
    void AfterNewGraphic(bool prepareUndo);
    void RepaintHighlight(int32_t size);
    void ReplaceByStep(std::unique_ptr<TWClass_Graphic> replacement);

    IBorlexSurfaceSink* FSink = nullptr;
    std::unique_ptr<TWClass_Graphic> FOwned;
    TWClass_Graphic* FGraphic = nullptr;
    int32_t FClientWidth = 100;
    int32_t FClientHeight = 100;
    int32_t FZoomX = 0;
    int32_t FZoomY = 0;
    double FZoomFactor = 1.0;
    int32_t FPageXPix = 0;
    int32_t FPageYPix = 0;
    int32_t FPagePosX = 0;
    int32_t FPagePosY = 0;
    int32_t FHorzRange = 0;
    int32_t FVertRange = 0;
    int32_t FHorzPos = 0;
    int32_t FVertPos = 0;
    bool FAllowBackStep = false;
    bool FInBackRestore = false;
    TWClass_GraphicElementar* FHighlightElement = nullptr;
    TWClass_GraphicElementar* FDragDropDest = nullptr;
    int32_t FActHighlightSize = HighlightBaseSize;
    int32_t FOriHighlightSize = HighlightBaseSize;
    int32_t FHighlightSizeDir = 1;
    int32_t FHighlightLoop = 0;
    int32_t FHighlightLoopStop = 3;
    // Layout lists (surface).
    void ShowListLayout(TWClass_Graphic* layout, IBorlexGraphicNotify* notify);
    bool PrintReportInto(IBorlexPrintTarget& target, const TWClass_LayoutReport& report, TW_Borlex* womClass,
                         bool viaPrinter);
    std::unique_ptr<TWClass_LayoutList> GRFLayLst;
    int32_t FActReport = -1;
};
