#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "sections/section/IBorlexSceneProducer.h"
#include "sections/siteplan/TSitePlanGeometry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPainter;
class TWClass_Database;
class TWClass_Graphic;
class TWClass_GraphicElementar;
class TWClass_LegendItems;
class TWClass_ProjectList;
class TWClass_ProjectParams;
class TWClass_QVC_Elementar;
class TWClass_SitePlanObject;
class TWClass_SitePlanObjects;
class TWClass_SitePlanParams;
class TWClass_SitePlanScene;
class TWClass_SitePlanScenes;
class TWClass_Table;
class TWClass_WQResult;
class TWO_DeviceContext;
struct TSitePlanPageRequest;

// What changed before a check cycle of a site plan.
enum class TSitePlanChangeFlag : uint8_t
{
    sitecfl_SitePlanStart = 0,
    sitecfl_ScaleChanged = 1,
    sitecfl_DeleteObjects = 2,
    sitecfl_AddObjects = 3,
    sitecfl_CoordFrame = 4,
    sitecfl_ChangeHemisphere = 5,
    sitecfl_ChangeMeridian = 6,
    sitecfl_OffsetFrame = 7,
    sitecfl_OffsetObjects = 8,
    sitecfl_SceneVisibleFlag = 9,
    sitecfl_SceneAddDelete = 10,
    sitecfl_SceneProperties = 11,
    sitecfl_CalculationOptions = 12,
};

// A site plan: the location objects of one or more projects placed on a graphic document at a
// map scale by their easting and northing, with a point symbol, a label and a tag line for every
// object and a frame with grid around the map, all kept as plain elements of the graphic on layers
// of the plan's own (one per scene). While started the plan keeps its elements in step; stopped,
// they stay as they are.
class TWClass_SitePlan : public TW_Borlex, public IBorlexSceneProducer, public IBorlexLegendItemProducer
{
    BORLEX_CLASS(TWClass_SitePlan)

    enum : uint8_t
    {
        PropSitePlanObjects = 1,
        PropProjectList = 2,
        PropSitePlanParams = 3,
        PropSitePlanScenes = 4,
        PropSitePlanName = 5,
        PropUseInLayoutOverview = 6,
        PropLegendItems = 7,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AfterComplete() override;
    // The name, else "Site plan".
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetSitePlanName(name); }
    int32_t ClassImageIndex() const override { return 94; }
    // The copy lies 10 mm right of and below its source, on layers of its own, and starts.
    void AfterUserDuplicateCollectionItem() override;
    // Objects, parameters and scenes while started.
    void TreeViewUI_CreateChildNodes() override;
    // The overview plan of a layout is written without its objects and projects, which it holds
    // again right after.
    void Store(TSWriter& writer) override;

    // IBorlexSceneProducer: site-plan scenes carry no ids.
    void AssignFreeSceneID(TWClass_SectionScene&) override {}
    void CheckSitePlanLayers(TWClass_SitePlanScene* scene) override;
    // IBorlexLegendItemProducer.
    TWClass_LegendItems* LEGEND_GetItems() override { return LegendItems(); }

    TWClass_SitePlanObjects* SitePlanObjects() const;
    TWClass_ProjectList* ProjectList() const;
    TWClass_SitePlanParams* SitePlanParams() const;
    TWClass_SitePlanScenes* SitePlanScenes() const;
    TWClass_LegendItems* LegendItems() const;
    QString SitePlanName() const { return GetPVString(PropSitePlanName); }
    void SetSitePlanName(const QString& name) { SetPVString(PropSitePlanName, name); }
    bool UseInLayoutOverview() const { return GetPVBoolean(PropUseInLayoutOverview); }
    void SetUseInLayoutOverview(bool value) { SetPVBoolean(PropUseInLayoutOverview, value); }
    TWClass_Graphic* Graphic() const;
    bool IsMasterSitePlan() const;

    // --- Life cycle -----------------------------------------------------------------------------
    // Starts a stopped plan (its layers, its objects' data, a full check) or stops a started one.
    void SitePlanStartStop();
    bool CanBreakoff() const;
    bool HasObjects() const;
    // Adds the location of the project; none when the registry has no such location or it has no
    // coordinates. A load that fails takes the new object out again and passes the error on.
    TWClass_SitePlanObject* AddSitePlanObject(const TWClass_ProjectParams& project, int32_t locationID);
    // The plan's objects become the rows of the table (fields "PRJ_ID" and "LOCID") of the database.
    void ObjectsFromTable(TWClass_Database& database, const TWClass_Table& objects);
    // An overview plan of a layout takes the objects of the query result.
    void ObjectsFromLayoutOverview(const TWClass_WQResult* result);
    // Loads the location data of every object not yet loaded; the failures are raised together.
    void LoadObjectData();
    // Deletes the elements of the object and label scenes and frees every object and project.
    void ClearSitePlan();
    // Removes every scene's elements and layer before the plan is deleted.
    void BeforeDelete();
    // Takes a scene's elements and layer out of the graphic before the scene goes.
    void RemoveScene(TWClass_SitePlanScene& scene);

    // --- Map -------------------------------------------------------------------------------------
    void CalculateAutoScale();
    void FrameChanged();
    // The user limits become the objects' extent (0..1000 without objects).
    void SetFrameToObjectMax();
    bool AllowPreparePage() const;
    // Switches the automatic page layout on or off; true where the plan is to be laid out again for
    // it: switched on, with objects to draw.
    bool SetAutomaticPageLayout(bool on);
    bool AllowRoundCorners() const;
    // The calculated coordinates of every object in the strip of the meridian.
    void TransGauss();
    // The general-data field lines of the first project's database ("long name [FIELD]"), for
    // the data sources of the symbol, colour and size scenes; none without a project.
    QStringList GetGenDataFieldNames() const;
    void GetLayerNumbers(std::vector<uint8_t>& layers) const;
    // The page wishes of the plan (position, size, scale, final limits); false outside a graphic.
    bool PageRequest(TSitePlanPageRequest& request) const;
    void SetSitePlanPosition(int32_t x, int32_t y);

    // --- Check cycle -----------------------------------------------------------------------------
    void CheckSitePlanObjects(TSitePlanChangeFlag flag);
    void CheckSitePlanPositions(TSitePlanChangeFlag flag);
    void CheckSitePlanObjectsProperties();
    void CheckRemoveSceneGraphicObjects(TWClass_SitePlanObject& object);
    void BuildLegendItems();

    // --- Quick view ------------------------------------------------------------------------------
    // The master overview plan answers the site-plan scale selector.
    bool QView_IAmQVClassHandler(const TWClass_QVC_Elementar& selector) const;
    bool QView_PrepareConfigClass(TWClass_QVC_Elementar& selector) const;
    void QView_DoPropChange(TWClass_QVC_Elementar& selector, int32_t action);
    void QView_ParametersChanged();

    // --- Preview map of the objects tool ---------------------------------------------------------
    void ClearMap(QPainter& painter, const QRect& map) const;
    void DrawMapFrame(QPainter& painter, int32_t vx, int32_t vy, const QRect& map);
    void DrawMapObjects(QPainter& painter, int32_t vx, int32_t vy, const QRect& map,
                        const std::vector<bool>& selected) const;
    // Doubles (zoomIn) or halves the preview zoom within 1..128; the scroll positions keep the
    // point under the mouse (each clamped to 0..its maximum).
    void MapZoom(bool zoomIn, const QPoint& point, int32_t& scrollX, int32_t maxScrollX, int32_t& scrollY,
                 int32_t maxScrollY);

    // Elements made by the check cycles so far (a cycle that only updates adds none).
    int64_t CreatedElements = 0;
    bool WorkStarted = false;
    bool PrevShowGitt = false;
    bool PrevShowNames = true;
    double MapScreenScale = 1.0;
    int32_t MapScaleFactor = 1;
    int32_t MapScrollX = 0;
    int32_t MapScrollY = 0;
    TSitePlanSize PlanSize;

private:
    void CalcPlanSize();
    void PreparePage();
    void BuildObjectElements(TWClass_SitePlanObject& object, TWO_DeviceContext& information);
    void BuildFrameElements();
    void PlaceObjectLabels();
    // The elements of the graphic with the object's name on the scenes' layers.
    std::vector<TWClass_GraphicElementar*> SceneElementsOf(const QString& name) const;
    void LoadObject(TWClass_SitePlanObject& object);
};
