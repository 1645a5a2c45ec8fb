#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class TWClass_BorlexObject;
class TWClass_Record;

// The working part of the map geometry panel of the object editor: the object's point in the
// coordinate system of its EPSG code, the valid extent of that system, the status message, and the
// mouse rules (select, pan, drag the point). It keeps the view (centre and scale of the map in the
// panel) so that the panel only paints and forwards mouse events. The background map comes from the
// map subsystem through BackgroundMap (quiet: none).
class TMapGeometryPanelController
{
public:
    enum TMode : uint8_t
    {
        mSelect,
        mPan,
        mEdit,
    };

    // ---- Set-up
    // Shows the object: an object type with a geometry table is areal (10214 and nothing else);
    // otherwise the EPSG code and the point from the general data.
    void SetupEdits(TWClass_BorlexObject* object);
    // The general data changed: follows a new EPSG code and a moved point.
    void UpdateCoordinatesByRecord(const TWClass_Record& record);
    // The same from the object's general data.
    void UpdateCoordinatesByObject();
    void SetInputEnabled(bool enabled);
    bool InputEnabled() const { return FInputEnabled; }
    void DeInitialize();
    bool Visible() const { return FVisible; }

    // ---- State
    TWClass_BorlexObject* BorlexObject() const { return FObject; }
    bool Areal() const { return FAreal; }
    bool EPSGFieldAvailable() const { return FEPSGFieldAvailable; }
    int32_t EPSGCode() const { return FEPSGCode; }
    // The system the map is shown in: the code, 3857 for none.
    int32_t ViewEPSG() const { return FEPSGCode == 0 ? 3857 : FEPSGCode; }
    bool HasPoint() const { return FHasPoint; }
    QPointF ObjectPoint() const { return FPoint; }
    bool HasExtent() const { return FHasExtent; }
    // The valid extent of the code in the view's system.
    QRectF ValidExtent() const { return FExtent; }
    // The status line: the text number shown (0: none) and its text.
    int StatusTextNumber() const { return FStatusNumber; }
    QString StatusText() const;
    bool MenuButtonEnabled() const;
    TMode Mode() const { return FMode; }

    // ---- View
    void SetViewSize(const QSize& size);
    QSize ViewSize() const { return FViewSize; }
    QPointF ViewCentre() const { return FCentre; }
    // Map units per pixel.
    double ViewScale() const { return FScale; }
    QPointF MapToScreen(const QPointF& map) const;
    QPointF ScreenToMap(const QPointF& screen) const;
    void ShowObjectStartView();
    void ZoomToValidExtent();
    // One step in (direction 1) or out (0) at the screen point.
    void ZoomAt(const QPointF& screen, int direction);

    // The map extent the panel shows (in the view's system).
    QRectF ViewExtent() const;

    // ---- Background map
    // The picture of the extent (x to the right, y upwards, in the system of the code) at the size;
    // a null picture for none.
    using TBackgroundMap = std::function<QImage(int32_t epsgCode, const QRectF& extent, const QSize& size)>;
    static const TBackgroundMap& BackgroundMap();
    // Makes the function current and returns the one it replaces.
    static TBackgroundMap InstallBackgroundMap(TBackgroundMap map);
    // The background of the shown view: null while hidden, areal or without background map.
    QImage BackgroundImage() const;

    // ---- Commands
    void CenterObjectInExtent();
    // The point of the last right click becomes the object point.
    void MoveObjectHere();

    // ---- Mouse (screen pixels of the panel)
    void LeftPress(const QPointF& screen);
    // True when the right click opens the action menu.
    bool RightPress(const QPointF& screen);
    void MouseMove(const QPointF& screen);
    void Release(const QPointF& screen);
    void DoubleClick() { FMode = mSelect; }

    // The object point was moved by the user: x, y in the view's system and its EPSG code.
    std::function<void(double x, double y, int32_t epsgCode)> OnCoordinateChanged;
    // The panel paints again.
    std::function<void()> OnChanged;

private:
    void SetEPSG(int32_t code);
    void FollowCoordinates(int32_t code, const QPointF& point);
    void UpdateStatus();
    bool PointHit(const QPointF& screen) const;
    void Changed();

    TWClass_BorlexObject* FObject = nullptr;
    bool FAreal = false;
    bool FEPSGFieldAvailable = false;
    bool FInputEnabled = false;
    bool FVisible = false;
    int FXField = -1;
    int FYField = -1;
    int FEPSGField = -1;
    int32_t FEPSGCode = 0;
    bool FHasExtent = false;
    QRectF FExtent;
    bool FHasPoint = false;
    QPointF FPoint;
    int FStatusNumber = 0;
    TMode FMode = mSelect;
    bool FPressHit = false;
    QPointF FLastMouse;
    QPointF FRightClick;
    QSize FViewSize{400, 300};
    QPointF FCentre;
    double FScale = 1.0;
};
