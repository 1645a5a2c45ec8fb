/*
 * Keeps the state of a small map that shows one object's coordinate point and lets the user move
 * it. SetupEdits reads the point and its EPSG code from the object and chooses the first view;
 * later changes in the editor arrive through the two update methods, which meet in
 * FollowCoordinates. Moves made on the map go out through OnCoordinateChanged. Drawing and mouse
 * handling share FCentre, FScale (map units per pixel) and FViewSize, and MapToScreen and
 * ScreenToMap convert with them in opposite directions. OnChanged tells the owner that something
 * shown may have changed.
 */
#include "editor/objecteditor/TMapGeometryPanelController.h"

#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>

namespace TMapGeometryPanelControllerDetail {

// Half the width of the web-mercator world.
constexpr double MercatorHalfWorld = 20037508.342789244;
// How near (pixels) a press must come to the point to take it.
constexpr double HitPixels = 5.0;

// An extent that fits into 180 by 90 degrees on either side of zero is taken to be in degrees and
// not in metres. The start scale depends on this.
bool Geographic(const QRectF& extent)
{
    return extent.left() >= -180.0 && extent.right() <= 180.0 && extent.top() >= -90.0 &&
           extent.bottom() <= 90.0;
}

// constinit makes the hook ready before any dynamic initialisation, so the registration below, and
// static objects in other source files, can already use it.
constinit TBorlexFunctionHook<TMapGeometryPanelController::TBackgroundMap> BackgroundHook(u"MapPanelBackgroundMap");
const TBorlexHookRegistration BackgroundRegistered(BackgroundHook);

} // namespace TMapGeometryPanelControllerDetail

// The hook exists once for the program, so all panels draw the same background map.
const TMapGeometryPanelController::TBackgroundMap& TMapGeometryPanelController::BackgroundMap()
{
    return TMapGeometryPanelControllerDetail::BackgroundHook.Current();
}

TMapGeometryPanelController::TBackgroundMap TMapGeometryPanelController::InstallBackgroundMap(TBackgroundMap map)
{
    return TMapGeometryPanelControllerDetail::BackgroundHook.Install(std::move(map));
}

// Map y grows upwards and screen y downwards, so the lower screen corner supplies the smaller y of
// the rectangle. With a view of 200 by 100 pixels, centre 0, 0 and scale 2, the extent runs from
// -200, -100 to 200, 100.
QRectF TMapGeometryPanelController::ViewExtent() const
{
    const QPointF topLeft = ScreenToMap(QPointF(0, 0));
    const QPointF bottomRight = ScreenToMap(QPointF(FViewSize.width(), FViewSize.height()));
    return QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y()));
}

QImage TMapGeometryPanelController::BackgroundImage() const
{
    const TBackgroundMap& map = BackgroundMap();
    // The installed function is called only with a view that has an area and a positive scale. In
    // the other cases the panel gets a null image.
    if (!map || !FVisible || FAreal || FViewSize.isEmpty() || FScale <= 0)
        return {};
    return map(ViewEPSG(), ViewExtent(), FViewSize);
}

void TMapGeometryPanelController::Changed()
{
    if (OnChanged)
        OnChanged();
}

void TMapGeometryPanelController::SetupEdits(TWClass_BorlexObject* object)
{
    // All that belongs to the former object is reset first, since the paths below fill in only
    // what they find.
    FObject = object;
    FAreal = false;
    FEPSGFieldAvailable = false;
    FHasPoint = false;
    FXField = FYField = FEPSGField = -1;
    FMode = mSelect;
    // Such an object has no single point here: the method leaves before any coordinate is read,
    // and FAreal then turns off the updates and the editing.
    if (object && object->ObjectTypeDefinitions() &&
        object->ObjectTypeDefinitions()->HasTableStructureByType(34, false, object->ObjectDescriptor())) {
        FAreal = true;
        UpdateStatus();
        Changed();
        return;
    }
    FEPSGFieldAvailable = object && object->GENDATA_HasField(QStringLiteral("EPSG"));
    if (FEPSGFieldAvailable) {
        const int32_t code = object->GENDATA_GetEPSG();
        FPoint = QPointF(object->GENDATA_GetX(), object->GENDATA_GetY());
        // Set even when both coordinates are zero; ShowObjectStartView decides by the values
        // whether the point is worth centring on.
        FHasPoint = true;
        const TWClass_TableStructure* structure = nullptr;
        if (object->GENDATA_FindField(QStringLiteral("XCOORD"), structure) && structure) {
            // All three indexes come from the structure that holds XCOORD.
            // UpdateCoordinatesByRecord uses them on records, so those must follow the same
            // structure.
            FXField = static_cast<int>(structure->FieldDefs()->FindFieldIndex(QStringLiteral("XCOORD")));
            FYField = static_cast<int>(structure->FieldDefs()->FindFieldIndex(QStringLiteral("YCOORD")));
            FEPSGField = static_cast<int>(structure->FieldDefs()->FindFieldIndex(QStringLiteral("EPSG")));
        }
        // The extent must be known before the start view is chosen, because it decides between
        // degrees and metres.
        SetEPSG(code);
        ShowObjectStartView();
        FVisible = true;
    }
    UpdateStatus();
    Changed();
}

void TMapGeometryPanelController::SetEPSG(int32_t code)
{
    FEPSGCode = code;
    // The old extent is dropped before the lookup, so a code that is 0, unknown or without an
    // extent does not leave the limits of the former system in force.
    FHasExtent = false;
    FExtent = QRectF();
    if (code == 0)
        return;
    const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(code);
    if (system.Known && system.HasExtent) {
        FHasExtent = true;
        FExtent = QRectF(QPointF(system.XMin, system.YMin), QPointF(system.XMax, system.YMax));
    }
}

void TMapGeometryPanelController::UpdateCoordinatesByRecord(const TWClass_Record& record)
{
    if (FAreal || !FEPSGFieldAvailable)
        return;
    // A field that is absent or cannot be read as a number keeps the current value. With the point
    // at 10, 20, an unreadable X and a Y of 50 give 10, 50, so the point does not jump to zero
    // while someone is typing.
    const auto real = [&record](int field, double fallback) {
        bool readable = true;
        const double value = field >= 0 ? record.GetValueReal(field, readable) : fallback;
        return readable ? value : fallback;
    };
    const int32_t code = FEPSGField >= 0 ? static_cast<int32_t>(record.GetValueInt(FEPSGField)) : FEPSGCode;
    FollowCoordinates(code, QPointF(real(FXField, FPoint.x()), real(FYField, FPoint.y())));
}

void TMapGeometryPanelController::UpdateCoordinatesByObject()
{
    if (FAreal || !FEPSGFieldAvailable || !FObject)
        return;
    FollowCoordinates(FObject->GENDATA_GetEPSG(), QPointF(FObject->GENDATA_GetX(), FObject->GENDATA_GetY()));
}

// Takes values that come from the editor, so OnCoordinateChanged is not raised; that would send
// them straight back. The view stays where it is, even if the point leaves it.
void TMapGeometryPanelController::FollowCoordinates(int32_t code, const QPointF& point)
{
    if (code != FEPSGCode)
        SetEPSG(code);
    if (point != FPoint) {
        FPoint = point;
        FHasPoint = true;
    }
    UpdateStatus();
    Changed();
}

void TMapGeometryPanelController::SetInputEnabled(bool enabled)
{
    // Disabling stops moving the point and the right-click menu; panning and zooming still work.
    FInputEnabled = enabled;
    Changed();
}

void TMapGeometryPanelController::DeInitialize()
{
    // The object goes with the page (a save reloads it): nothing may read it any more.
    FObject = nullptr;
    // With the flag off, both update methods and RightPress return at once, until SetupEdits is
    // called again.
    FEPSGFieldAvailable = false;
    FVisible = false;
    Changed();
}

QString TMapGeometryPanelController::StatusText() const
{
    return FStatusNumber ? LocalizedString(static_cast<uint16_t>(FStatusNumber)) : QString();
}

bool TMapGeometryPanelController::MenuButtonEnabled() const
{
    return FInputEnabled && FEPSGFieldAvailable && FEPSGCode != 0 && !FAreal;
}

void TMapGeometryPanelController::UpdateStatus()
{
    // The first condition that holds gives the number, from the most basic obstacle to the point
    // lying outside the valid extent. Zero means that there is nothing to report.
    FStatusNumber = 0;
    if (FAreal)
        FStatusNumber = 10214;
    else if (!FEPSGFieldAvailable)
        FStatusNumber = 10211;
    else if (FEPSGCode == 0)
        FStatusNumber = 10210;
    else if (FHasExtent && FHasPoint && !FExtent.contains(FPoint))
        FStatusNumber = 10203;
}

// ---- View -----------------------------------------------------------------------------------------

void TMapGeometryPanelController::SetViewSize(const QSize& size)
{
    // A panel being laid out may have no size yet. Keeping the last usable one avoids a division
    // by zero in the scale calculations.
    if (size.width() > 0 && size.height() > 0)
        FViewSize = size;
}

// With a view of 200 by 100, centre 1000, 500 and scale 2, the map point 1010, 510 is 5 pixels
// right of and 5 above the middle, at 105, 45. ScreenToMap leads back from there.
QPointF TMapGeometryPanelController::MapToScreen(const QPointF& map) const
{
    return QPointF(FViewSize.width() / 2.0 + (map.x() - FCentre.x()) / FScale,
                   FViewSize.height() / 2.0 - (map.y() - FCentre.y()) / FScale);
}

QPointF TMapGeometryPanelController::ScreenToMap(const QPointF& screen) const
{
    return QPointF(FCentre.x() + (screen.x() - FViewSize.width() / 2.0) * FScale,
                   FCentre.y() - (screen.y() - FViewSize.height() / 2.0) * FScale);
}

void TMapGeometryPanelController::ShowObjectStartView()
{
    using namespace TMapGeometryPanelControllerDetail;
    // A coordinate of exactly zero counts as not entered yet, and the view then shows the whole
    // extent.
    if (FHasPoint && FPoint.x() != 0.0 && FPoint.y() != 0.0) {
        FCentre = FPoint;
        // Units per pixel: a view of 400 pixels shows 0.008 degrees or 800 metres across.
        FScale = FHasExtent && Geographic(FExtent) ? 0.00002 : 2.0;
        return;
    }
    const QRectF full = FHasExtent ? FExtent
                                   : QRectF(QPointF(-MercatorHalfWorld, -MercatorHalfWorld),
                                            QPointF(MercatorHalfWorld, MercatorHalfWorld));
    FCentre = full.center();
    // The larger ratio makes both directions fit. An extent of 1000 by 300 in a view of 100 by 100
    // gets scale 10.
    FScale = std::max(full.width() / FViewSize.width(), full.height() / FViewSize.height());
}

void TMapGeometryPanelController::ZoomToValidExtent()
{
    if (!FHasExtent)
        return;
    FCentre = FExtent.center();
    // Dividing by 0.95 leaves a margin, so the extent fills at most 95 percent of the view: 950
    // units on 100 pixels give 10 and not 9.5.
    FScale = std::max(FExtent.width() / FViewSize.width(), FExtent.height() / FViewSize.height()) / 0.95;
    Changed();
}

void TMapGeometryPanelController::ZoomAt(const QPointF& screen, int direction)
{
    const QPointF anchor = ScreenToMap(screen);
    // Direction 1 zooms in by half the scale; every other value zooms out.
    FScale *= direction == 1 ? 0.5 : 2.0;
    // The map point under the mouse stays there.
    const QPointF moved = ScreenToMap(screen);
    // With centre 0, 0, scale 2 and a view of 200 by 100, the mouse at 150, 50 is over 100, 0.
    // After zooming in it would be over 50, 0, so the centre moves by 50 and the mouse is over
    // 100, 0 again.
    FCentre += anchor - moved;
    Changed();
}

// ---- Commands -------------------------------------------------------------------------------------

void TMapGeometryPanelController::CenterObjectInExtent()
{
    if (!FHasExtent)
        return;
    ZoomToValidExtent();
    // ZoomToValidExtent has just set the centre to the middle of the extent, so the two calls must
    // keep this order.
    FPoint = FCentre;
    FHasPoint = true;
    UpdateStatus();
    // The editor gets the new place, as with the other moves.
    if (OnCoordinateChanged)
        OnCoordinateChanged(FPoint.x(), FPoint.y(), ViewEPSG());
    Changed();
}

void TMapGeometryPanelController::MoveObjectHere()
{
    // Uses the place stored by the last RightPress that returned true, so that call has to come
    // first.
    FPoint = FRightClick;
    FHasPoint = true;
    UpdateStatus();
    if (OnCoordinateChanged)
        OnCoordinateChanged(FPoint.x(), FPoint.y(), ViewEPSG());
    Changed();
}

// ---- Mouse ----------------------------------------------------------------------------------------

bool TMapGeometryPanelController::PointHit(const QPointF& screen) const
{
    if (!FHasPoint)
        return false;
    // Measured in pixels, so the point is equally easy to take at each zoom level. An offset of 3
    // and 4 pixels gives exactly 5 and still counts.
    const QPointF distance = MapToScreen(FPoint) - screen;
    return std::hypot(distance.x(), distance.y()) <= TMapGeometryPanelControllerDetail::HitPixels;
}

void TMapGeometryPanelController::LeftPress(const QPointF& screen)
{
    FLastMouse = screen;
    FPressHit = PointHit(screen);
    // A press beside the point, or with input disabled, moves the map instead.
    FMode = FInputEnabled && FPressHit && !FAreal ? mEdit : mPan;
}

bool TMapGeometryPanelController::RightPress(const QPointF& screen)
{
    if (!FInputEnabled || FAreal || !FEPSGFieldAvailable)
        return false;
    // Stored as a map position, so it stays right if the view changes while the menu is open.
    FRightClick = ScreenToMap(screen);
    return true;
}

void TMapGeometryPanelController::MouseMove(const QPointF& screen)
{
    const QPointF delta = screen - FLastMouse;
    FLastMouse = screen;
    if (FMode == mPan) {
        // The map follows the mouse, so the centre goes the other way. At scale 2, dragging 10
        // pixels right and 10 down moves the centre by -20 in x and +20 in y.
        FCentre -= QPointF(delta.x() * FScale, -delta.y() * FScale);
        Changed();
    } else if (FMode == mEdit) {
        // The point follows the mouse on the map only; the editor gets the coordinates once, when
        // the button is released.
        FPoint = ScreenToMap(screen);
        Changed();
    }
}

void TMapGeometryPanelController::Release(const QPointF& screen)
{
    // Adds the last bit of movement since the previous mouse event.
    if (FMode == mPan)
        MouseMove(screen);
    if (FMode == mEdit && FPressHit) {
        FPoint = ScreenToMap(screen);
        if (OnCoordinateChanged)
            OnCoordinateChanged(FPoint.x(), FPoint.y(), ViewEPSG());
    }
    // Back in this mode, MouseMove only tracks the position, so the map does not follow a mouse
    // without a pressed button.
    FMode = mSelect;
    FPressHit = false;
    UpdateStatus();
    Changed();
}
