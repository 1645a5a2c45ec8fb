#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "sections/section/IBorlexSceneProducer.h"
#include "sections/section/TSectionTypes.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWClass_Graphic;
class TWClass_LegendItems;
class TWClass_ProjectList;
class TWClass_ProjectParams;
class TWClass_ProjectionParams;
class TWClass_SObjectFrame;
class TWClass_SectionObject;
class TWClass_SectionObjects;
class TWClass_SectionParams;
class TWClass_SectionPoint;
class TWClass_SectionPoints;
class TWClass_SectionScene;
class TWClass_SectionScenes;
class TWClass_WQResult;
class TWClass_GraphicElementar;
class TWClass_PolyPoints;
class TWClass_World3DObjects;
class TWClass_WorldPoints3D;
class TWClass_LoadedBorlexObject;
class QPainter;
class QPoint;
class QSize;
class TWClass_WQResultObject;
struct TObjectLOCRegistry;

// One cross section: location objects placed along a section line drawn in plan, directly at a
// vertex or by perpendicular projection, ordered by their distance along the line. It lives in a
// graphic document (the master section, or one of its further sections) and reaches the document
// through its parents; without a document the operations that need one do nothing.
//
// Distances and coordinates are in the units of the object coordinates (metres), paper values in
// page units of 0.1 mm, scales the denominators n of 1:n.
class TWClass_Section : public TW_Borlex, public IBorlexSceneProducer, public IBorlexLegendItemProducer
{
    BORLEX_CLASS(TWClass_Section)

    enum : uint8_t
    {
        PropSectionObjects = 1,
        PropProjectList = 2,
        PropSectionParams = 3,
        PropSectionPoints = 4,
        PropSectionScenes = 5,
        PropSectionName = 6,
        PropLegendItems = 7,
    };

    // --- Object model -------------------------------------------------------------------------------
    void InitProperties() override;
    void InitRuntimeFields() override;
    // A section without scenes gets the default ones.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The name, else "Cross-section".
    QString GetUserClassName() const override;
    // The layers of the objects take the new name.
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 167; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // A duplicated section moves by 100 on the page and gets layers of its own for its objects.
    void AfterUserDuplicateCollectionItem() override;
    // A scene deleted in the tree: its id leaves the objects first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    // Objects, line, parameters and scenes while a tool works on the section.
    void TreeViewUI_CreateChildNodes() override;
    // A renamed database or project (change information: 1 database name, 2 old and 3 new project
    // id).
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;

    // IBorlexSceneProducer: the first free id, shown by every object.
    void AssignFreeSceneID(TWClass_SectionScene& scene) override;
    // IBorlexLegendItemProducer.
    TWClass_LegendItems* LEGEND_GetItems() override { return LegendItems(); }

    TWClass_SectionObjects* SectionObjects() const;
    TWClass_ProjectList* ProjectList() const;
    TWClass_SectionParams* SectionParams() const;
    TWClass_SectionPoints* SectionPoints() const;
    TWClass_SectionScenes* SectionScenes() const;
    QString SectionName() const { return GetPVString(PropSectionName); }
    void SetSectionName(const QString& name) { SetPVString(PropSectionName, name); }
    TWClass_LegendItems* LegendItems() const;
    // The graphic document the section lies in; none outside one.
    TWClass_Graphic* Graphic() const;

    // --- Life cycle and changes -----------------------------------------------------------------------
    // Starts the work of a tool: scene ids of scenes that are gone leave the objects, then a rebuild.
    void SectionStart();
    // Ends the work unless the finish dialog is needed and cancelled; true when it ended.
    bool SectionStop(const TSectionFinishDialog& dialog);
    // Working, with positioned objects, not linked while the scenes or objects need the link.
    bool MustShowFinishSectionDialog() const;
    // Whether the objects' frames stay linked to the database objects: forced when a scene or an
    // object needs it; the dialog may choose otherwise where it is not forced. False when the
    // dialog is cancelled; everything then stays as it was.
    bool FinishSection(bool userCallOptions, const TSectionFinishDialog& dialog);
    // A scene or the object type of a constructible object needs the link.
    bool RequiresObjectLink() const;
    bool CanBreakoff() const;
    // The one entry of every change: rebuild, then recalculation.
    void SectionObjectsChanged(TSectionObjectsChangeFlag changeFlag);
    // Sorts the objects along the line; unpositioned objects lose their frames and layers.
    void CheckSectionObjects(TSectionObjectsChangeFlag changeFlag);
    // Recalculation, then the document is marked changed (except on start) and redrawn.
    void SectionDimensionChanged(TSectionObjectsChangeFlag changeFlag);
    // Elevations, elevation range, the paper places of the frames and their elements, the
    // section-wide elements (ground-level line, distance ruler, scale bar, legend) and the page.
    void CalculateSection();
    // A property page changed a scene object: its elements in the objects' frames take it over.
    void SectionPropChange(TW_Borlex* sender, int32_t action);
    // Turns the section into plain elements: its objects, project list and line go, its work
    // ends.
    void BreakOff();
    // The section leaves its document: the line is cleared and the frames with it.
    void BeforeDelete();
    // The general-data field lines of the first project's database ("long name [FIELD]"), for
    // the choice of the elevation correction and of the inclination; none without a project.
    QStringList GetGenDataFieldNames() const;
    // The object's frame and layer leave the document.
    void CheckRemoveGraphicObjects(TWClass_SectionObject& object);

    // --- Building -------------------------------------------------------------------------------------
    // Adds one object of a query result: none when it is in the section already, its project is
    // not in the result's list or its registry row has no coordinates. Raises when the database
    // cannot be read or the coordinates cannot be converted; nothing is added then. The caller
    // makes the object part of the section (SectionObjectsChanged).
    TWClass_SectionObject* AddQueryResult(const TWClass_WQResult& result,
                                          const TWClass_WQResultObject& object);
    // Adds every object of the result with coordinates, then rebuilds. Objects whose coordinates
    // cannot be converted are left out and named together in one error raised after the others
    // were added; any other failure ends the run at once. The number of objects added.
    int32_t AddQueryResultObjects(const TWClass_WQResult& result);
    // The line from the first polyline of the element list; objects on a vertex become direct.
    void LoadSectionLine(const TW_Borlex& polylines);
    // The line from an ungenerate line file; the old line stays when the file cannot be read
    // (1686).
    void LoadSectionLine(const QString& fileName);
    void ClearSchnittLine();
    // Projects the object onto the nearest segment whose range holds the foot; false without one.
    bool CheckVerticalIntersection(TWClass_SectionObject& object) const;
    // Projects every projected object again; true when one lost its projection.
    bool CheckProjectedObjects();
    // Every object shows every scene.
    void SetFullSceneUsing();
    // Reads the unpositioned objects' coordinates again; a row that cannot be read leaves the
    // object as it was and adds a line to the document's errors.
    void RefreshSectionObjects();
    // Applies the coordinate handling to every object again; a direct object takes its vertex
    // along. Objects whose coordinates cannot be converted keep theirs and are named together in
    // one error at the end.
    void TransformCoordinates();

    // --- Coordinates ----------------------------------------------------------------------------------
    // The calculated pair of the object from its stored coordinates; raises when an EPSG
    // conversion fails, leaving the object as it was.
    void TransformObjectCoordinates(TWClass_SectionObject& object) const;
    // Stores the five values and the calculated pair; true when X or Y differ from before. A failed
    // conversion raises and changes nothing.
    bool SetObjectCoordinates(TWClass_SectionObject& object, double x, double y, double zCoordB,
                              double zCoordE, uint32_t epsg) const;
    // The coordinates of a vertex: those of the section object it sits on, else its own.
    void VertexCoordinates(const TWClass_SectionPoint& vertex, double& x, double& y) const;
    void CalcSectionLineLengths();
    // The distance of a positioned object along the line (without CoordFactor).
    double GetObjectLineDistance(const TWClass_SectionObject& object) const;
    // Sorts ascending by distance (unpositioned first, equal distances reversed) and gives the
    // horizontal positions.
    void SortObjectsAlongLine();

    // --- Queries --------------------------------------------------------------------------------------
    // The paper x of a world point projected onto the line; 0 and false without the document's
    // page or when the point lies beside the line.
    int32_t CalculatePaperX(double worldX, double worldY, bool& calculateOK);
    // Sets the page's projection from the left-most object frame (TSectionProjectionCheck).
    uint8_t SectionProjectionOK(TWClass_ProjectionParams& adjusted);
    // The master section, with no further section of the document holding positioned objects.
    bool AllowPreparePage() const;
    // Switches the automatic page layout on or off; true where the drawing is to be laid out again
    // for it: switched on, with a line of at least two vertices to draw.
    bool SetAutomaticPageLayout(bool on);
    // The graphic layers of the positioned objects that have one.
    std::vector<uint8_t> GetLayerNumbers() const;
    void CheckSectionLayerNames();
    bool FindSectionSceneName(int32_t elementLayer, uint32_t sectionSceneID, QString& sceneName) const;

    // --- Plan view, TIN and 3-D ----------------------------------------------------------------------
    // The world extent of the overview map: the objects and the vertices, a tenth of the width
    // around. Without objects the extent stays as it was.
    void CalcMap();
    // The overview map on the painter of a map of the size: white, the extent's frame at (vx, vy),
    // then the objects (selection view) or the objects, their feet and the line (line view).
    void ClearMap(QPainter& painter, const QSize& map) const;
    void DrawMapFrame(int32_t vx, int32_t vy, QPainter& painter, const QSize& map);
    void DrawMapObjects(int32_t vx, int32_t vy, QPainter& painter, const QSize& map,
                        const std::vector<const TWClass_SectionObject*>& selected);
    void DrawMapObjectsLine(int32_t vx, int32_t vy, QPainter& painter, const QSize& map);
    // The map positions of objects, feet and vertices for the extent and the world units per pixel.
    void CalcMapObjectsCoords(double minX, double minY, double maxX, double maxY, double scale);
    // Doubles (ZoomIn) or halves the zoom about the map point, keeping it under the mouse.
    void MapZoom(TSectionMapToolType tool, const QPoint& mapPoint, TSectionMapScroll& horizontal,
                 TSectionMapScroll& vertical);
    static QPoint ClientMousePosToMap(const QPoint& client, const TSectionMapScroll& horizontal,
                                      const TSectionMapScroll& vertical);
    // Projects the 3-D points onto the line into paper points of the page's projection; points
    // beside the line are left out. False when none could be projected.
    bool LoadTin(const TWClass_ProjectionParams& prjSystem, const TWClass_WorldPoints3D& points,
                 TWClass_PolyPoints& polyPoints);
    // A point of the section drawing (centimetres along the line and of elevation) in the world;
    // beyond the line's end it goes on along the last segment. False before the line's start or
    // without a line. The line lengths must have been calculated.
    bool SectionToWorld3D(double rx, double ry, double& x, double& y, double& z) const;
    // The lines and polylines of the elements placed in the world, counted by kind.
    void Create3DObjects(const std::vector<TWClass_GraphicElementar*>& graphicObjects,
                         TWClass_World3DObjects& objects3D);
    // The vertices with their distance along the line (cm) as an ungenerate point file.
    void SaveSectionLineAsUngenerateTin(const QString& fileName);

    // --- Run-time fields ------------------------------------------------------------------------------
    double MinSectionXCoord = 0;
    double MaxSectionXCoord = 0;
    double MinSectionYCoord = 0;
    double MaxSectionYCoord = 0;
    double FMaxExtend = 0;
    double MaxElevation = 0;
    double MinElevation = 0;
    int32_t FMinElementY = 0;
    int32_t FSectionInnerHeight = 0;
    int32_t SchnittLCMM = 0;
    int32_t SchnittHCMM = 0;
    double MapScreenScale = 1.0;
    int32_t MapScaleFactor = 1;
    int32_t MapScrollX = 0;
    int32_t MapScrollY = 0;
    bool WorkStarted = false;
    QRect ToolScreenRect;
    bool CoordinatesChanged = false;

    // The elevation of a loaded object: its general-data elevation with the correction field.
    double GetObjectElevation(TWClass_LoadedBorlexObject& object) const;
    // The element of the scene in the object's frame (by kind and scene id); none.
    static TWClass_GraphicElementar* FrameSceneElement(const TWClass_SObjectFrame& frame,
                                                       const TWClass_SectionScene& scene);
    // The section-wide element of the scene, in the frame of the last constructible object
    // that holds one; none.
    TWClass_GraphicElementar* FindSceneElement(const TWClass_SectionScene& scene) const;
    void PlaceObjectFrame(TWClass_SectionObject& object);

private:
    void AssignObjectLayer(TWClass_SectionObject& object);
    // The object's frame with its data and one element per shown scene; raises 4300 when the
    // object's data cannot be loaded.
    void BuildObjectFrame(TWClass_SectionObject& object, TSectionObjectsChangeFlag changeFlag);
    // Whether the object shows the scene.
    bool ObjectShowsScene(const TWClass_SectionObject& object, const TWClass_SectionScene& scene) const;
    void CalcMeanElevation();
    void CalcElevationRange();
    void BuildGroundLevelLines();
    void BuildObjectInfoTexts();
    void PlaceHorScales();
    void PlaceLegends();
    // The section's legend items anew from the logs, symbol logs, samples and groundwater columns
    // of all objects, pass by pass in the legend's order of item types.
    void CollectLegendItems();
    // The paper x of the first and last positioned objects (x1 at least 10 beyond x0).
    void SectionEnds(int32_t& x0, int32_t& x1) const;
    // The y of a section-wide element of the height: below the drawing or above it.
    int32_t SectionWideY(const TWClass_SectionScene& scene, int32_t height) const;
    void ApplySceneChange(TWClass_SectionScene& scene, int32_t action);

    // The registry row of the object of the project; raises when it cannot be read.
    void ReadRegistryRow(const TWClass_ProjectParams& project, int32_t locationID,
                         TObjectLOCRegistry& row) const;
    // The object's frame on its layer; none without one.
    TWClass_SObjectFrame* FindObjectFrame(const TWClass_SectionObject& object) const;
    static void FitFrameWidthToElements(TWClass_SObjectFrame& frame);
    // A depth scale that follows the section's height gets the elevation range, in its scene
    // object and in the element.
    void FitDepthScaleToSection(TWClass_SectionScene& scene, TWClass_GraphicElementar& element) const;
    // The section-wide elements' rectangles into the paper size the section needs.
    void CountSectionWideElements();
    // The frames spanned again after the section-wide elements moved within them.
    void FitFramesToSectionWideElements();
    // The scene ids of scenes that are gone leave the objects.
    void DropMissingSceneIDs();
    // After coordinates moved: projections again, and the recalculation.
    void AfterCoordinatesMoved();
    // The name of an object's layer.
    QString ObjectLayerName(const TWClass_SectionObject& object) const;
    // The objects' layers and frames are no longer the section's; they stay in the document.
    void ReleaseObjectLayers();
};
