#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TW_Borlex;
class TWClass_DrawPolyLine;
class TWClass_Graphic;
class TWClass_ProjectionParams;
class TWClass_QVC_Elementar;
class TWClass_SignOutLine;
class TWClass_WorldPoints3D;
class TWClass_WQResult;

// What accompanies the 3-D boundary of one section layer: the name the polyline takes and its fill
// and outline (none: the polyline keeps its own).
struct TSectionLayerInfo
{
    QString Name;
    const TWClass_SignOutLine* Style = nullptr;
};

// What a cross section asks of the page it is drawn on: whether it may resize the page and set
// its projection, and the size (page units) it needs.
struct TSectionPageRequest
{
    bool KonfigurePage = false;
    bool KonfigureProjection = false;
    int32_t RequiredLength = 0;
    int32_t RequiredHeight = 0;
};

// The same for a site plan: its paper position, its size, its map scale and its final extent in
// world units (metres).
struct TSitePlanPageRequest
{
    bool KonfigurePage = false;
    bool KonfigureProjection = false;
    int32_t XPosition = 0;
    int32_t YPosition = 0;
    int32_t PlanLength = 0;
    int32_t PlanHeight = 0;
    double MapScale = 0;
    double FinalMinX = 0;
    double FinalMinY = 0;
    double FinalMaxY = 0;
    int32_t StartStep = 0;
};

// The question whether a finished section's object frames stay linked to the database objects:
// canChooseLink false when the section needs the link; linkToObjects comes in with the current
// choice and goes out with the user's. False when the user cancels. Empty: no question, the
// current choice stands.
using TSectionFinishDialog = std::function<bool(TW_Borlex& section, bool canChooseLink, bool& linkToObjects)>;

// What the graphic document asks of the cross sections and site plans it holds (its master
// section and site plan and their lists). The cross-section and site-plan subsystem installs the
// real one; until then the quiet default knows no section: no layers, no objects, no work
// started, nothing to finish, no section points, no page wishes, no names.
class IBorlexSections
{
public:
    IBorlexSections() = default;
    virtual ~IBorlexSections() = default;
    IBorlexSections(const IBorlexSections&) = delete;
    IBorlexSections& operator=(const IBorlexSections&) = delete;

    // --- Sections and site plans alike ------------------------------------------------------------
    // The graphic layers the section's (or plan's) objects are drawn on, in their order.
    virtual std::vector<uint8_t> LayerNumbers(const TW_Borlex& item) const;
    virtual bool HasObjects(const TW_Borlex& item) const;
    virtual bool WorkStarted(const TW_Borlex& item) const;
    // Lets the item check its objects for the break-off, then frees its objects, its project list
    // (and a section's points) and marks its work as not started. The elements stay in the
    // document; the document clears the layer flags itself.
    virtual void BreakOff(TW_Borlex& item, TWClass_Graphic& graphic) const;
    // Begins the item's work (a section's SectionStart, a plan's SitePlanStartStop); false when
    // the item is neither.
    virtual bool StartWork(TW_Borlex& item) const;
    // Adds the result's objects (a section only those with coordinates); the number added. Raises
    // when the database cannot be read; the objects added before stay.
    virtual int32_t AddQueryObjects(TW_Borlex& item, const TWClass_WQResult& result) const;
    // The node of the item's objects in its property tree (a section's or plan's objects); none.
    virtual TW_Borlex* ObjectsNode(const TW_Borlex& item) const;

    // --- Sections ---------------------------------------------------------------------------------
    virtual bool MustShowFinishDialog(const TW_Borlex& section) const;
    // Finishes the section with the dialog; false when the user refused.
    virtual bool Finish(TW_Borlex& section, const TSectionFinishDialog& finishDialog) const;
    // The section's objects use the layer.
    virtual bool UsesLayer(const TW_Borlex& section, uint8_t layer) const;
    virtual bool HasSectionPoints(const TW_Borlex& section) const;
    // Projects the 3-D points of one layer boundary onto the section line into the polyline's
    // points, through the page's projection; false when the projection fails.
    virtual bool LoadTin(TW_Borlex& section, const TWClass_WorldPoints3D& points,
                         const TWClass_ProjectionParams& projection, TWClass_DrawPolyLine& polyLine) const;
    // The section's wishes for the page; false when it has none.
    virtual bool PageRequest(const TW_Borlex& section, TSectionPageRequest& request) const;
    // The paper x of a world point on the section line; false when the point lies on no part of it.
    virtual bool CalculatePaperX(const TW_Borlex& section, double worldX, double worldY, int32_t& paperX) const;
    // The page's projection from the section parameters and the highest elevation.
    virtual void PrepareProjection(const TW_Borlex& section, TWClass_ProjectionParams& projection) const;
    // Sets the projection from the left-most object frame of the page: 0 when it did, 1 without a
    // page or frame (the quiet answer), 2 for a frame without elevation, 3 for one without a log,
    // 4 for one whose object is none of the section's.
    virtual uint8_t SectionProjectionOK(TW_Borlex& section, TWClass_ProjectionParams& projection) const;
    // Writes the section line as an ungenerate line file; false when there is no section (raises
    // when the file cannot be written).
    virtual bool SaveAsUngenerateLin(const TW_Borlex& section, const QString& fileName) const;

    // --- Site plans -------------------------------------------------------------------------------
    virtual QString SitePlanName(const TW_Borlex& plan) const;
    virtual bool SitePlanPageRequest(const TW_Borlex& plan, TSitePlanPageRequest& request) const;
    // Sets the document's live site-plan scale selector from the plan; false when the document
    // has none.
    virtual bool AssignScaleSelector(TWClass_Graphic& graphic, const TSitePlanPageRequest& plan) const;
    // The quick view's selectors: the plan handles the selector (the master overview plan answers
    // the site-plan scale selector), fills it from itself (false when it does not), and applies a
    // change of it (245 resets, 246 moves the map's start, others set the scale).
    virtual bool QViewHandlesSelector(const TW_Borlex& plan, const TWClass_QVC_Elementar& selector) const;
    virtual bool QViewPrepareSelector(const TW_Borlex& plan, TWClass_QVC_Elementar& selector) const;
    virtual void QViewSelectorChanged(TW_Borlex& plan, TWClass_QVC_Elementar& selector, int32_t action) const;

    static const IBorlexSections& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexSections* Install(const IBorlexSections* hook);
};
