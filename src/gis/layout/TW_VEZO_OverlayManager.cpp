/*
 * Keeps the picture elements of a layout in step with the overlay objects that a map control
 * shows. The control's create and remove events maintain a tree of overlays and their objects;
 * DoProcessOverlays then compares that tree with the control and the graphic, dropping stale
 * objects, relinking pictures by name and adding missing ones. HandleOverlays runs this pass
 * during a map drawing, once the map-to-layout scale is set, while SyncToCurrentView runs it
 * outside one with the scale left from before. Control, graphic and picture elements are held as
 * plain pointers, so the connect, disconnect and delete paths have to clear them.
 */
#include "gis/layout/TW_VEZO_OverlayManager.h"

#include "gis/kernel/TW_GisShape.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWVEZOOverlayManagerDetail {

// The layer option and element style of the pictures the manager adds.
constexpr int NewLayerOption = 7;
constexpr uint16_t NewPictureStyle = 31;

// The picture on black (its transparent parts black, the element's transparent colour) as the
// bytes of a Windows bitmap.
QByteArray WindowsBitmap(const QImage& alphaImage)
{
    // Format_RGB32 carries no alpha, so the picture is blended onto the backdrop: a
    // half-transparent white pixel becomes mid-grey, a fully transparent one stays black. The fill
    // is needed because a new QImage starts with undefined pixels.
    QImage onBlack(alphaImage.size(), QImage::Format_RGB32);
    onBlack.fill(Qt::black);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&onBlack);
        painter.drawImage(0, 0, alphaImage);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    onBlack.save(&buffer, "BMP");
    return bytes;
}

} // namespace TWVEZOOverlayManagerDetail

BORLEX_CLASS_IMPL(TWClass_VEZO_OverlayObject, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_VEZO_OverlayObjects, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_VEZO_Overlay, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_VEZO_Overlays, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_VEZO_OverlayManager, TW_Borlex)

void TWClass_VEZO_OverlayObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropObjectID);
    InitProperty<TW_PropertyInt32>(PropLayoutX);
    InitProperty<TW_PropertyInt32>(PropLayoutY);
    InitProperty<TW_PropertyByte>(PropPositionMode);
}

// The name is the lasting link between an object and its picture element, because DrawPicture
// exists at run time only. Object A17 in an overlay displayed as Pipes gives "Pipes: A17"; without
// a parent overlay it gives ": A17". A changed display name or id therefore no longer finds the
// picture added under the former name.
QString TWClass_VEZO_OverlayObject::NameID() const
{
    // objects -> overlay
    const TW_Borlex* objects = ParentBorlex();
    const TW_Borlex* overlay = objects ? objects->ParentBorlex() : nullptr;
    return (overlay ? overlay->GetUserClassName() : QString()) + u": "_s + ObjectID();
}

void TWClass_VEZO_OverlayObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_OverlayObject::StaticClass());
}

void TWClass_VEZO_OverlayObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_OverlayObject::StaticClass();
    options.MinItemCount = 0;
}

// Gives null for an index out of range and for an item of another class, so callers can test the
// result instead of the index.
TWClass_VEZO_OverlayObject* TWClass_VEZO_OverlayObjects::Object(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return dynamic_cast<TWClass_VEZO_OverlayObject*>(item);
}

TWClass_VEZO_OverlayObject* TWClass_VEZO_OverlayObjects::AddObject()
{
    return AddClassToCollection<TWClass_VEZO_OverlayObject>();
}

// A linear search in which the first match wins; OverlayImageCreate calls it before adding, which
// keeps ids that differ only in case from being entered twice.
TWClass_VEZO_OverlayObject* TWClass_VEZO_OverlayObjects::FindByID(const QString& id) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_VEZO_OverlayObject* object = Object(i))
            if (object->ObjectID().compare(id, Qt::CaseInsensitive) == 0)
                return object;
    return nullptr;
}

void TWClass_VEZO_Overlay::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyInt16>(PropGraphicLayerID);
    InitProperty<TW_PropertyByte>(PropPlacementCorner);
    // OverlayImageCreate and DoProcessOverlays use this child without a null test, so it has to be
    // set up here.
    InitBorlexClass<TWClass_VEZO_OverlayObjects>(PropOverlayObjects);
}

TWClass_VEZO_OverlayObjects* TWClass_VEZO_Overlay::VEZO_OverlayObjects() const
{
    return ChildAs<TWClass_VEZO_OverlayObjects>(PropOverlayObjects);
}

void TWClass_VEZO_Overlays::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_Overlay::StaticClass());
}

void TWClass_VEZO_Overlays::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_Overlay::StaticClass();
    options.MinItemCount = 0;
}

TWClass_VEZO_Overlay* TWClass_VEZO_Overlays::Overlay(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return dynamic_cast<TWClass_VEZO_Overlay*>(item);
}

TWClass_VEZO_Overlay* TWClass_VEZO_Overlays::AddOverlay()
{
    return AddClassToCollection<TWClass_VEZO_Overlay>();
}

TWClass_VEZO_Overlay* TWClass_VEZO_Overlays::FindByName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_VEZO_Overlay* overlay = Overlay(i))
            if (overlay->DisplayName().compare(name, Qt::CaseInsensitive) == 0)
                return overlay;
    return nullptr;
}

TWClass_VEZO_OverlayManager::TWClass_VEZO_OverlayManager() = default;

TWClass_VEZO_OverlayManager::~TWClass_VEZO_OverlayManager()
{
    // The picture elements outlive the manager only while the layout is taken down.
    if (const TWClass_VEZO_Overlays* overlays = VEZO_Overlays())
        for (qsizetype i = 0; i < overlays->Count(); ++i)
            if (const TWClass_VEZO_Overlay* overlay = overlays->Overlay(i))
                if (const TWClass_VEZO_OverlayObjects* objects = overlay->VEZO_OverlayObjects())
                    for (qsizetype j = 0; j < objects->Count(); ++j)
                        if (TWClass_VEZO_OverlayObject* object = objects->Object(j); object && object->DrawPicture)
                            object->DrawPicture->DisconnectOvlManager();
    // Both handlers and ControlGone capture this manager, so a control that lives longer must not
    // keep them.
    if (FControl) {
        FControl->SetOverlayEvents({}, {});
        FControl->ControlGone = nullptr;
    }
}

void TWClass_VEZO_OverlayManager::InitProperties()
{
    TW_Borlex::InitProperties();
    // The result is negated: a true result stands for overlays made new, a false one for overlays
    // that were already there from the stream.
    FWasLoaded = !InitBorlexClass<TWClass_VEZO_Overlays>(PropOverlays);
}

QString TWClass_VEZO_OverlayManager::GetUserClassName() const
{
    return LocalizedString(10212);
}

TWClass_VEZO_Overlays* TWClass_VEZO_OverlayManager::VEZO_Overlays() const
{
    return ChildAs<TWClass_VEZO_Overlays>(PropOverlays);
}

// Links the manager to one control at a time, which it does not own; null only disconnects.
// Connecting the same control again simply installs the handlers anew.
void TWClass_VEZO_OverlayManager::ConnectCurrentOverlayManager(IVEZOOverlayControl* control)
{
    if (FControl && FControl != control) {
        // The former control must lose its ControlGone too, or its later end would reset FControl
        // while that already points to the new control.
        FControl->SetOverlayEvents({}, {});
        FControl->ControlGone = nullptr;
    }
    FControl = control;
    if (!FControl)
        return;
    // Only the pointer is dropped when the control goes; the overlays and their pictures stay in
    // the layout.
    FControl->ControlGone = [this] { FControl = nullptr; };
    FControl->SetOverlayEvents(
        [this](const QString& name, TEGISOverlayObject& object) { OverlayImageCreate(name, object); },
        [this](const QString& name, TEGISOverlayObject& object) { OverlayImageRemove(name, object); });
}

// Ids are compared without regard to case and the first spelling is kept: A17 in one overlay and
// a17 in the next yield just A17.
void TWClass_VEZO_OverlayManager::GetRequestedINVIDs(QStringList& list) const
{
    list.clear();
    const TWClass_VEZO_Overlays* overlays = VEZO_Overlays();
    for (qsizetype i = 0; overlays && i < overlays->Count(); ++i) {
        const TWClass_VEZO_Overlay* overlay = overlays->Overlay(i);
        const TWClass_VEZO_OverlayObjects* objects = overlay ? overlay->VEZO_OverlayObjects() : nullptr;
        for (qsizetype j = 0; objects && j < objects->Count(); ++j)
            if (const TWClass_VEZO_OverlayObject* object = objects->Object(j))
                if (!list.contains(object->ObjectID(), Qt::CaseInsensitive))
                    list.append(object->ObjectID());
    }
}

// Enters the object in the tree only; its picture element is added by a later DoProcessOverlays.
// Serves both the control's create event and SyncToCurrentView, so an id that is already present
// is left as it is.
void TWClass_VEZO_OverlayManager::OverlayImageCreate(const QString& layoutName, TEGISOverlayObject& object)
{
    TWClass_VEZO_Overlays* overlays = VEZO_Overlays();
    TWClass_VEZO_Overlay* overlay = overlays->FindByName(layoutName);
    if (!overlay) {
        overlay = overlays->AddOverlay();
        overlay->SetDisplayName(layoutName);
        // The corner is copied once, when the overlay is made; a later change in the mini graphic
        // does not reach an existing overlay here.
        overlay->SetPlacementCorner(FControl ? FControl->OverlayPlacementByName(layoutName) : pc_TopLeft);
    }
    TWClass_VEZO_OverlayObjects* objects = overlay->VEZO_OverlayObjects();
    if (objects->FindByID(object.ObjectID))
        return;
    TWClass_VEZO_OverlayObject* added = objects->AddObject();
    added->SetObjectID(object.ObjectID);
    // Without a shape the map point stays not-a-number, and PositionFromMap then leaves the layout
    // position alone.
    if (object.Shape) {
        const TGisPoint3D centre = object.Shape->Centroid();
        added->MapX = centre.X;
        added->MapY = centre.Y;
    }
}

void TWClass_VEZO_OverlayManager::OverlayImageRemove(const QString& layoutName, TEGISOverlayObject& object)
{
    TWClass_VEZO_Overlay* overlay = VEZO_Overlays()->FindByName(layoutName);
    TWClass_VEZO_OverlayObject* found = overlay ? overlay->VEZO_OverlayObjects()->FindByID(object.ObjectID) : nullptr;
    if (found)
        RemoveOverlayObject(*found);
}

// The link is cleared and the picture disconnected before the picture is removed, so that its
// removal cannot lead back through OVLManager_DeleteDrawPicture to this same object. The object
// leaves its collection last; callers must not use it afterwards, and the indexes behind it move
// down by one.
void TWClass_VEZO_OverlayManager::RemoveOverlayObject(TWClass_VEZO_OverlayObject& object)
{
    if (TWClass_DrawPicture* picture = object.DrawPicture) {
        object.DrawPicture = nullptr;
        picture->DisconnectOvlManager();
        picture->RemoveFromCollection();
        if (FGraphic)
            FGraphic->SetBad();
    }
    object.RemoveFromCollection();
}

void TWClass_VEZO_OverlayManager::HandleOverlays(TW_Borlex* parentGraphic, const TWRect& elementRect,
                                                 const TWL_DrawOptions& drawOpt, const TWO_System& world,
                                                 TW_Borlex* /*parent*/, TWO_DeviceContext* drawDC)
{
    // The graphic is remembered beyond this call, which lets SyncToCurrentView add pictures later.
    // A parent without the interface resets it to null.
    FGraphic = dynamic_cast<IBorlexGraphic*>(parentGraphic);
    if (!FGraphic || !FControl)
        return;
    // The element's corners may come in either order: Left 500 and Right 100 give x 100 and width
    // 400. Building from a size matters, as QRect counts its bottom-right corner as inside and two
    // corners would give 401.
    const QRect rect(QPoint(std::min(elementRect.Left, elementRect.Right), std::min(elementRect.Top, elementRect.Bottom)),
                     QSize(std::abs(elementRect.Right - elementRect.Left), std::abs(elementRect.Bottom - elementRect.Top)));
    SetMapToLayout(FControl->DisplayExtent(), rect);
    FDrawDC = drawDC;
    FWorld = world;
    FDrawOpt = drawOpt;
    // Resets the device context on leaving the function, by an exception too, since it is only
    // valid during this drawing. A later pass then adds pictures without drawing into it.
    struct TForget
    {
        TWO_DeviceContext*& DC;
        ~TForget() { DC = nullptr; }
    } forget{FDrawDC};
    DoProcessOverlays(false, false);
}

void TWClass_VEZO_OverlayManager::SyncToCurrentView()
{
    if (!FControl)
        return;
    FControl->RebuildOverlays(nullptr);
    // Fills in objects for which no create event left an entry, such as those whose picture
    // element the user deleted.
    FControl->ForEachActiveOverlayObject(
        [this](const QString& name, TEGISOverlayObject& object) { OverlayImageCreate(name, object); });
    DoProcessOverlays(false, false);
}

// Without forcing, an existing picture element is the authority and its position is copied into
// the object, which preserves a move by the user. With forceReposition the map point decides
// instead. Without a graphic the pass still refreshes map points and removes stale objects, but
// touches no layers and adds no pictures.
void TWClass_VEZO_OverlayManager::DoProcessOverlays(bool forceReposition, bool forceResize)
{
    using namespace TWVEZOOverlayManagerDetail;
    if (!FControl)
        return;
    TWClass_VEZO_Overlays* overlays = VEZO_Overlays();
    for (qsizetype i = 0; overlays && i < overlays->Count(); ++i) {
        TWClass_VEZO_Overlay* overlay = overlays->Overlay(i);
        if (!overlay)
            continue;
        const QString name = overlay->DisplayName();
        if (FGraphic) {
            int32_t layer = FGraphic->LAYER_NumberByName(name);
            if (layer < 0)
                layer = FGraphic->LAYER_SetOrAdd(0, name, NewLayerOption);
            overlay->SetGraphicLayerID(int16_t(layer));
        }
        // The control leaves both values unchanged when it has no mini graphic of that name, so
        // the zeros reach the size test below and no picture is added.
        int32_t width = 0;
        int32_t height = 0;
        FControl->OverlayDimensionByName(name, width, height);
        TWClass_VEZO_OverlayObjects* objects = overlay->VEZO_OverlayObjects();
        // The index advances only past objects that stay. With A, B and C where B is gone,
        // removing B at index 1 moves C to index 1, and C is looked at next.
        for (qsizetype j = 0; j < objects->Count();) {
            TWClass_VEZO_OverlayObject* object = objects->Object(j);
            const TEGISOverlayObject* active = object ? FControl->FindActiveOverlayObject(name, object->ObjectID()) : nullptr;
            if (!active) {
                if (object)
                    RemoveOverlayObject(*object);
                else
                    ++j;
                continue;
            }
            ++j;
            if (active->Shape) {
                const TGisPoint3D centre = active->Shape->Centroid();
                object->MapX = centre.X;
                object->MapY = centre.Y;
            }
            // Looked up by name in each pass, which also links pictures that came with a loaded
            // layout.
            auto* picture = FGraphic ? dynamic_cast<TWClass_DrawPicture*>(FGraphic->OBJECTS_FindPicture(object->NameID()))
                                     : nullptr;
            if (picture) {
                picture->ConnectOvlManager(this);
                object->DrawPicture = picture;
                TWClass_GraphicBasic* basic = picture->Basic();
                // The size is chosen before the position because the corner shift depends on it.
                // With forceResize alone, a picture of 40 by 30 at (100, 50) and a page of 60 by
                // 45 stays at (100, 50) and becomes 60 by 45.
                const QSize size = forceResize ? QSize(width, height) : QSize(basic->XWide(), basic->YWide());
                if (forceReposition)
                    PositionFromMap(*object, overlay->PlacementCorner(), size);
                else
                    object->SetLayoutPosition(basic->XPos(), basic->YPos());
                if (forceReposition || forceResize) {
                    picture->SetElementPosition(object->LayoutX(), object->LayoutY(), size.width(), size.height());
                    picture->CalcWorldCoord();
                    FGraphic->SetBad();
                }
                continue;
            }
            // The object stays in the tree, so a later pass tries again once a graphic, a rendered
            // picture and a size are there.
            if (!FGraphic || active->AlphaImage.isNull() || width <= 0 || height <= 0)
                continue;
            PositionFromMap(*object, overlay->PlacementCorner(), QSize(width, height));
            TBorlexStream bitmap(WindowsBitmap(active->AlphaImage));
            auto* added = dynamic_cast<TWClass_DrawPicture*>(
                FGraphic->OBJECTS_AddPicture(uint8_t(overlay->GraphicLayerID()), object->LayoutX(), object->LayoutY(),
                                             width, height, bitmap));
            if (!added)
                continue;
            // This name is what the next pass searches for; without it that pass would add a
            // second picture for the same object.
            added->Basic()->SetElementName(object->NameID());
            added->Basic()->SetStyle(NewPictureStyle);
            if (TWClass_PictureDrawOptions* options = added->Picture()->PictureDrawOptions()) {
                // Colour 0 is black, matching the backdrop painted by WindowsBitmap.
                options->SetTransparentByColor(true);
                options->SetTransparentColor(0);
            }
            added->ConnectOvlManager(this);
            object->DrawPicture = added;
            FGraphic->SetBad();
            // A picture added during a map drawing is drawn at once. It gets a copy of the
            // options, so that FDrawOpt stays unchanged for the next one.
            if (FDrawDC) {
                TWL_DrawOptions options = FDrawOpt;
                added->CheckDraw(FDrawDC, nullptr, FWorld, options);
            }
        }
    }
}

// One scale for both axes keeps the map's proportions. An extent of 1000 by 500 in a rectangle of
// 400 by 300 gives 0.4 and 0.6; the smaller, 0.4, is used, so the map takes 400 by 200 around the
// centre.
void TWClass_VEZO_OverlayManager::SetMapToLayout(const QRectF& extent, const QRect& elementRect)
{
    const QRectF map = extent.normalized();
    const QRectF rect = QRectF(elementRect).normalized();
    const double sx = map.width() > 0 ? rect.width() / map.width() : 0;
    const double sy = map.height() > 0 ? rect.height() / map.height() : 0;
    // When one ratio is zero, as for an extent without width, the other is used; when both are,
    // the scale is 0 and points land on the rectangle's centre.
    FScale = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
    FExtentCentre = map.center();
    FRectCentre = rect.center();
}

// With scale 0.4, extent centre (500, 250) and rectangle centre (200, 150), the map point (750,
// 350) lands at (300, 110).
QPointF TWClass_VEZO_OverlayManager::MapToLayout(double x, double y) const
{
    // The page's y grows downwards, the map's upwards.
    return QPointF(FRectCentre.x() + (x - FExtentCentre.x()) * FScale,
                   FRectCentre.y() - (y - FExtentCentre.y()) * FScale);
}

void TWClass_VEZO_OverlayManager::PositionFromMap(TWClass_VEZO_OverlayObject& object, TPlacementCorner corner,
                                                  const QSize& size) const
{
    if (std::isnan(object.MapX) || std::isnan(object.MapY))
        return;
    const QPointF at = MapToLayout(object.MapX, object.MapY);
    const QPoint shift = PlacementShift(corner, size.width(), size.height());
    object.SetLayoutPosition(int32_t(std::lround(at.x())) + shift.x(), int32_t(std::lround(at.y())) + shift.y());
}

// Clears only the object's side, as the caller is already deleting the picture element. It returns
// straight after the removal because the indexes of both loops no longer fit; an element that
// belongs to no object changes nothing.
void TWClass_VEZO_OverlayManager::OVLManager_DeleteDrawPicture(TWClass_GraphicElementar* element)
{
    TWClass_VEZO_Overlays* overlays = VEZO_Overlays();
    for (qsizetype i = 0; overlays && i < overlays->Count(); ++i) {
        TWClass_VEZO_OverlayObjects* objects = overlays->Overlay(i)->VEZO_OverlayObjects();
        for (qsizetype j = 0; j < objects->Count(); ++j) {
            TWClass_VEZO_OverlayObject* object = objects->Object(j);
            if (object && object->DrawPicture == element) {
                object->DrawPicture = nullptr;
                object->RemoveFromCollection();
                return;
            }
        }
    }
}
