#include "gis/layout/TW_VEZO_OverlayManager.h"

#include "gis/kernel/TW_GisShape.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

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

TWClass_VEZO_OverlayObject* TWClass_VEZO_OverlayObjects::Object(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return dynamic_cast<TWClass_VEZO_OverlayObject*>(item);
}

TWClass_VEZO_OverlayObject* TWClass_VEZO_OverlayObjects::AddObject()
{
    return AddClassToCollection<TWClass_VEZO_OverlayObject>();
}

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
    if (FControl)
        FControl->SetOverlayEvents({}, {});
}

void TWClass_VEZO_OverlayManager::InitProperties()
{
    TW_Borlex::InitProperties();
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

void TWClass_VEZO_OverlayManager::ConnectCurrentOverlayManager(IVEZOOverlayControl* control)
{
    if (FControl && FControl != control)
        FControl->SetOverlayEvents({}, {});
    FControl = control;
    if (!FControl)
        return;
    FControl->SetOverlayEvents(
        [this](const QString& name, TEGISOverlayObject& object) { OverlayImageCreate(name, object); },
        [this](const QString& name, TEGISOverlayObject& object) { OverlayImageRemove(name, object); });
}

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

void TWClass_VEZO_OverlayManager::OverlayImageCreate(const QString& layoutName, TEGISOverlayObject& object)
{
    TWClass_VEZO_Overlays* overlays = VEZO_Overlays();
    TWClass_VEZO_Overlay* overlay = overlays->FindByName(layoutName);
    if (!overlay) {
        overlay = overlays->AddOverlay();
        overlay->SetDisplayName(layoutName);
        overlay->SetPlacementCorner(FControl ? FControl->OverlayPlacementByName(layoutName) : pc_TopLeft);
    }
    TWClass_VEZO_OverlayObjects* objects = overlay->VEZO_OverlayObjects();
    if (objects->FindByID(object.ObjectID))
        return;
    TWClass_VEZO_OverlayObject* added = objects->AddObject();
    added->SetObjectID(object.ObjectID);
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
    if (!found)
        return;
    if (TWClass_DrawPicture* picture = found->DrawPicture) {
        found->DrawPicture = nullptr;
        picture->DisconnectOvlManager();
        picture->RemoveFromCollection();
    }
    found->RemoveFromCollection();
}

void TWClass_VEZO_OverlayManager::SetMapToLayout(const QRectF& extent, const QRect& elementRect)
{
    const QRectF map = extent.normalized();
    const QRectF rect = QRectF(elementRect).normalized();
    const double sx = map.width() > 0 ? rect.width() / map.width() : 0;
    const double sy = map.height() > 0 ? rect.height() / map.height() : 0;
    FScale = sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy);
    FExtentCentre = map.center();
    FRectCentre = rect.center();
}

QPointF TWClass_VEZO_OverlayManager::MapToLayout(double x, double y) const
{
    // Layout units grow upwards as the map's do.
    return QPointF(FRectCentre.x() + (x - FExtentCentre.x()) * FScale,
                   FRectCentre.y() + (y - FExtentCentre.y()) * FScale);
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
