#pragma once

#include "editor/objecteditor/TMapGeometryPanelController.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;

// The map beside the general data: the object's point in the coordinate system of its EPSG code,
// the valid extent of that system as a red frame and a scale bar, on a plain background. The user
// drags the point (in edit mode) or pans the map, and the menu zooms to the extent or centres the
// object in it. The window calls SetupEdits when it shows an object's general data,
// UpdateCoordinatesByRecord when they change, SetInputEnabled with its edit mode and DeInitialize
// when it clears its page; OnCoordinateChanged hands moved coordinates back.
class TBorlexVEZOGeometriePanel : public QWidget
{
public:
    explicit TBorlexVEZOGeometriePanel(QWidget* owner = nullptr);

    TMapGeometryPanelController& Controller() { return FController; }

    void SetupEdits(TWClass_BorlexObject* object) { FController.SetupEdits(object); }
    void UpdateCoordinatesByRecord(const TWClass_Record& record)
    {
        FController.UpdateCoordinatesByRecord(record);
    }
    // The general data changed in the mask: the point and code are read again.
    void ContentChanged() { FController.UpdateCoordinatesByObject(); }
    void SetInputEnabled(bool enabled) { FController.SetInputEnabled(enabled); }
    void DeInitialize() { FController.DeInitialize(); }
    void LanguageChanged() {}

    std::function<void(TBorlexVEZOGeometriePanel* sender, double x, double y, int32_t epsgCode)>
        OnCoordinateChanged;

    QToolButton* MenuButton = nullptr;
    QMenu* MenuPopup = nullptr;
    QMenu* ActionPopup = nullptr;
    QLabel* StatusImage = nullptr;
    QLabel* StatusLabel = nullptr;
    // The map area (the panel without its status bar).
    QRect MapRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SyncControls();
    void PaintScaleBar(QPainter& painter);
    // Code, extent and size of the shown view.
    QString BackgroundKey() const;
    // The background of the shown view from the background map, then paints again.
    void FetchBackground();

    TMapGeometryPanelController FController;
    // The background of the last view drawn, kept while code, extent and size stay the same.
    QImage FBackground;
    QString FBackgroundKey;
    bool FBackgroundPending = false;
};
