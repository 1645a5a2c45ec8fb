#pragma once

#include "gis/layout/TW_VEZO_MiniLayout.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/hooks/IBorlexVEZOOverlayManager.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <limits>

class IBorlexGraphic;
class TWClass_DrawPicture;
class TWO_DeviceContext;

// Whether an overlay picture follows its object on the map or stays where the user put it.
enum TOVLPostitionMode : uint8_t
{
    ovlpm_LockedToMap,
    ovlpm_UserPosition,
};

// One object's picture in a layout: where it sits in layout units and the picture element that
// shows it, found by its name.
class TWClass_VEZO_OverlayObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_OverlayObject)

    enum : uint8_t
    {
        PropObjectID = 1,
        PropLayoutX = 2,
        PropLayoutY = 3,
        PropPositionMode = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ObjectID(); }

    QString ObjectID() const { return GetPVString(PropObjectID); }
    void SetObjectID(const QString& id) { SetPVString(PropObjectID, id); }
    int32_t LayoutX() const { return GetPVInt32(PropLayoutX); }
    int32_t LayoutY() const { return GetPVInt32(PropLayoutY); }
    void SetLayoutPosition(int32_t x, int32_t y)
    {
        SetPVInt32(PropLayoutX, x);
        SetPVInt32(PropLayoutY, y);
    }
    TOVLPostitionMode PositionMode() const { return static_cast<TOVLPostitionMode>(GetPVByte(PropPositionMode)); }
    // The parent overlay's name, ": " and the object id: the name of its picture element.
    QString NameID() const;

    // Run-time: the object's map point (not a number until known) and its picture element.
    double MapX = std::numeric_limits<double>::quiet_NaN();
    double MapY = std::numeric_limits<double>::quiet_NaN();
    TWClass_DrawPicture* DrawPicture = nullptr;
};

class TWClass_VEZO_OverlayObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_OverlayObjects)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_VEZO_OverlayObject* Object(qsizetype index) const;
    TWClass_VEZO_OverlayObject* AddObject();
    // By id without regard to case; none.
    TWClass_VEZO_OverlayObject* FindByID(const QString& id) const;
};

// The pictures of one mini graphic in a layout.
class TWClass_VEZO_Overlay : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_Overlay)

    enum : uint8_t
    {
        PropDisplayName = 1,
        PropGraphicLayerID = 2,
        PropPlacementCorner = 3,
        PropOverlayObjects = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return DisplayName(); }
    int32_t ClassImageIndex() const override { return 210; }

    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    int16_t GraphicLayerID() const { return GetPVInt16(PropGraphicLayerID); }
    void SetGraphicLayerID(int16_t layer) { SetPVInt16(PropGraphicLayerID, layer); }
    TPlacementCorner PlacementCorner() const { return static_cast<TPlacementCorner>(GetPVByte(PropPlacementCorner)); }
    void SetPlacementCorner(TPlacementCorner corner) { SetPVByte(PropPlacementCorner, corner); }
    TWClass_VEZO_OverlayObjects* VEZO_OverlayObjects() const;
};

class TWClass_VEZO_Overlays : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_Overlays)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    int32_t ClassImageIndex() const override { return 11; }

    TWClass_VEZO_Overlay* Overlay(qsizetype index) const;
    TWClass_VEZO_Overlay* AddOverlay();
    // By display name without regard to case; none.
    TWClass_VEZO_Overlay* FindByName(const QString& name) const;
};

// What the overlay manager of a layout's map needs of the map's overlay control: the objects it
// shows now, the size and corner of a mini graphic, the extent drawn, and where to report.
class IVEZOOverlayControl
{
public:
    virtual ~IVEZOOverlayControl() = default;
    virtual TEGISOverlayObject* FindActiveOverlayObject(const QString& layoutName, const QString& objectID) const = 0;
    // The page of the first mini graphic of that name in layout units; unchanged without one.
    virtual void OverlayDimensionByName(const QString& layoutName, int32_t& x, int32_t& y) const = 0;
    virtual TPlacementCorner OverlayPlacementByName(const QString& layoutName) const = 0;
    virtual QRectF DisplayExtent() const = 0;
    virtual void SetOverlayEvents(TOnOverlayImageEvent onCreate, TOnOverlayImageEvent onRemove) = 0;
    // The objects of the ids, or without ids those of the current view, made anew.
    virtual void RebuildOverlays(const QStringList* /*ids*/) {}
    // Each object the control shows now, with the name of its mini graphic.
    virtual void ForEachActiveOverlayObject(const TOnOverlayImageEvent& /*visit*/) const {}
    // Called by a control that goes while an overlay manager is connected to it.
    std::function<void()> ControlGone;
};

// The pictures of a layout's map for the objects of its mini graphics: made as picture elements
// of the layout, linked by name, and removed with their objects.
class TWClass_VEZO_OverlayManager : public TW_Borlex, public IBorlexVEZOOverlayManager
{
    BORLEX_CLASS(TWClass_VEZO_OverlayManager)

    enum : uint8_t
    {
        PropOverlays = 1,
    };

    TWClass_VEZO_OverlayManager();
    ~TWClass_VEZO_OverlayManager() override;

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 62; }

    TWClass_VEZO_Overlays* VEZO_Overlays() const;
    // True when the overlays came from the stream rather than being made new.
    bool WasLoaded() const { return FWasLoaded; }

    void ConnectCurrentOverlayManager(IVEZOOverlayControl* control);
    IVEZOOverlayControl* OverlayControl() const { return FControl; }
    // Connected to the map's control and drawn into a graphic, so that picture elements can be added.
    bool CanAddPictures() const { return FControl && FGraphic; }
    // Every object id of every overlay, each once.
    void GetRequestedINVIDs(QStringList& list) const;

    // The overlay control's handlers.
    void OverlayImageCreate(const QString& layoutName, TEGISOverlayObject& object);
    void OverlayImageRemove(const QString& layoutName, TEGISOverlayObject& object);

    // Called by the map picture element after the map is drawn: the control's extent fitted into
    // the element's rectangle, then the overlays processed without forcing. Nothing without the
    // graphic interface on the parent graphic.
    void HandleOverlays(TW_Borlex* parentGraphic, const TWRect& elementRect, const TWL_DrawOptions& drawOpt,
                        const TWO_System& world, TW_Borlex* parent, TWO_DeviceContext* drawDC);
    // Each overlay's graphic layer, and each object's picture element found by its name, placed
    // and sized (from the map and the mini graphic's page when forced), or added from the picture
    // of the control's object; objects the control no longer shows go with their picture element.
    void DoProcessOverlays(bool forceReposition, bool forceResize);
    // The control's objects made anew for the current view; an object of the view that has no
    // overlay object (its picture element was deleted) gets one again; then processed without
    // forcing, so that the missing picture elements are added and the others stay.
    void SyncToCurrentView();

    // The map's extent fitted, centred, into the element's rectangle (layout units, y downwards as
    // the page's, the map's y upwards).
    void SetMapToLayout(const QRectF& extent, const QRect& elementRect);
    QPointF MapToLayout(double x, double y) const;
    // The layout position of the object's picture of that size, from its map point and the
    // corner; nothing while the map point is not known.
    void PositionFromMap(TWClass_VEZO_OverlayObject& object, TPlacementCorner corner, const QSize& size) const;

    // IBorlexVEZOOverlayManager: the user deletes a picture element; its object goes with it.
    void OVLManager_DeleteDrawPicture(TWClass_GraphicElementar* element) override;

private:
    // The object leaves, its picture element with it.
    void RemoveOverlayObject(TWClass_VEZO_OverlayObject& object);

    IVEZOOverlayControl* FControl = nullptr;
    IBorlexGraphic* FGraphic = nullptr;
    // The drawing of the last HandleOverlays call, while it lasts.
    TWO_DeviceContext* FDrawDC = nullptr;
    TWO_System FWorld;
    TWL_DrawOptions FDrawOpt;
    bool FWasLoaded = false;
    double FScale = 1;
    QPointF FExtentCentre;
    QPointF FRectCentre;
};
