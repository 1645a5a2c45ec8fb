#pragma once

#include "gis/map/TW_VEZO_Map.h"

#include "foundation/model/TW_Borlex.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

class TW_GisShape;
class TWClass_Graphic;
class TWClass_Line;

// Which point of an overlay picture sits on its object.
enum TPlacementCorner : uint8_t
{
    pc_TopLeft,
    pc_TopCenter,
    pc_TopRight,
    pc_CenterLeft,
    pc_CenterCenter,
    pc_CenterRight,
    pc_BottomLeft,
    pc_BottomCenter,
    pc_BottomRight,
};

// The shift from the object's point to the top-left corner of a picture of that size placed by
// the corner.
QPoint PlacementShift(TPlacementCorner corner, int32_t width, int32_t height);

// One object shown by a mini graphic: its id, the map shape it stands for (not owned), its point
// on the screen, the rendered picture and the picture as it is drawn (premultiplied alpha).
struct TEGISOverlayObject
{
    QString ObjectID;
    const TW_GisShape* Shape = nullptr;
    QPointF ScreenPoint;
    QByteArray PNG;
    QImage Image;
    QImage AlphaImage;
    bool Remove = false;

    void FreeImages()
    {
        PNG.clear();
        Image = QImage();
        AlphaImage = QImage();
    }
};

// An object asked for: its id, its shape and its point on the screen.
struct TEGISOverlayRequest
{
    QString ObjectID;
    const TW_GisShape* Shape = nullptr;
    QPointF ScreenPoint;
};

// Told the mini graphic's name and the object that came or goes.
using TOnOverlayImageEvent = std::function<void(const QString& layoutName, TEGISOverlayObject& object)>;

// A small layout rendered once per object of a query layer and shown at the object.
class TWClass_VEZO_MiniLayout : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MiniLayout)

    enum : uint8_t
    {
        PropFileName = 1,
        PropPlacementCorner = 2,
        PropOffsetX = 3,
        PropOffsetY = 4,
        PropOutLine = 5,
        PropDrawOutLine = 6,
        PropAlpha = 7,
        PropOverlapValue = 8,
        PropActive = 9,
        PropRemoveWhite = 10,
    };

    TWClass_VEZO_MiniLayout();
    ~TWClass_VEZO_MiniLayout() override;

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 287; }

    QString FileName() const { return GetPVString(PropFileName); }
    void SetFileName(const QString& name) { SetPVString(PropFileName, name); }
    QString FileNameHint() const { return FileName(); }
    TPlacementCorner PlacementCorner() const { return static_cast<TPlacementCorner>(GetPVByte(PropPlacementCorner)); }
    void SetPlacementCorner(TPlacementCorner corner) { SetPVByte(PropPlacementCorner, corner); }
    int32_t OffsetX() const { return GetPVInt32(PropOffsetX); }
    int32_t OffsetY() const { return GetPVInt32(PropOffsetY); }
    TWClass_Line* OutLine() const;
    bool DrawOutLine() const { return GetPVBoolean(PropDrawOutLine); }
    void SetDrawOutLine(bool draw) { SetPVBoolean(PropDrawOutLine, draw); }
    uint8_t Alpha() const { return GetPVByte(PropAlpha); }
    void SetAlpha(uint8_t alpha) { SetPVByte(PropAlpha, alpha); }
    uint8_t OverlapValue() const { return GetPVByte(PropOverlapValue); }
    void SetOverlapValue(uint8_t percent) { SetPVByte(PropOverlapValue, percent); }
    bool Active() const { return GetPVBoolean(PropActive); }
    void SetActive(bool active) { SetPVBoolean(PropActive, active); }
    bool RemoveWhite() const { return GetPVBoolean(PropRemoveWhite); }
    void SetRemoveWhite(bool remove) { SetPVBoolean(PropRemoveWhite, remove); }

    // Run-time settings of the map that shows the pictures.
    int32_t DPI() const { return FDPI; }
    // A changed resolution frees the pictures of all objects and sizes the picture again.
    void SetDPI(int32_t dpi);
    TEGIS_MapMode MapMode() const { return FMapMode; }
    void SetMapMode(TEGIS_MapMode mode) { FMapMode = mode; }
    bool InPrintPreview() const { return FInPrintPreview; }
    void SetInPrintPreview(bool preview) { FInPrintPreview = preview; }

    // The page of the loaded layout in layout units of 0.1 mm; 0 when none is loaded.
    int32_t LayoutSizeX_CMM() const;
    int32_t LayoutSizeY_CMM() const;
    // The picture in pixels at the resolution; empty when no layout is loaded.
    QSize PictureSize() const { return FPictureSize; }
    int64_t PictureArea() const { return int64_t(FPictureSize.width()) * FPictureSize.height(); }
    // A layout given directly (owned from now on), as if read from the file.
    void SetLoadedLayout(std::unique_ptr<TWClass_Graphic> layout);
    TWClass_Graphic* LoadedLayout() const { return FLayout.get(); }

    // Brings the objects shown in line with the request: objects no longer asked for go (the
    // remove handler hears first), new ones are rendered and added (the create handler hears).
    // Nothing happens while inactive or for an empty request. The request keeps only the ids that
    // were new.
    void ProcessOverlays(const QString& databaseName, std::vector<TEGISOverlayRequest>& requested,
                         const TOnOverlayImageEvent& onRemove, const TOnOverlayImageEvent& onCreate);
    // Renders the object's picture; false when no layout loads or, on the interactive map, when
    // the picture would cover too much of one already shown.
    bool CreateOverlayImage(const QString& databaseName, TEGISOverlayObject& object);
    // Transparency, outline and opacity of an object's rendered picture.
    void PostProcessImage(TEGISOverlayObject& object) const;
    void PostProcessAllImages();
    void RefreshAllAlphaImages();
    // Where the object's picture is drawn on the interactive map: its point shifted by the corner.
    QPoint DrawPosition(const TEGISOverlayObject& object) const;
    // Frees the loaded layout and all objects.
    void ClearOverlayCache();
    // By id without regard to case; none when absent.
    TEGISOverlayObject* GetOverlayObjectByID(const QString& id) const;
    const std::vector<std::unique_ptr<TEGISOverlayObject>>& OverlayObjects() const { return FObjects; }

private:
    void LoadLayoutIfNeeded();
    void ComputePictureSize();
    void MakeAlphaImage(TEGISOverlayObject& object) const;
    bool Overlaps(const TEGISOverlayObject& object) const;

    int32_t FDPI = 96;
    TEGIS_MapMode FMapMode = emm_Window;
    bool FInPrintPreview = false;
    std::unique_ptr<TWClass_Graphic> FLayout;
    std::vector<std::unique_ptr<TEGISOverlayObject>> FObjects;
    QSize FPictureSize;
};

// The mini graphics of a query layer.
class TWClass_VEZO_MiniLayouts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MiniLayouts)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 144; }
    // A mini graphic that goes frees its pictures first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_VEZO_MiniLayout* MiniLayout(qsizetype index) const;
    TWClass_VEZO_MiniLayout* AddMiniLayout();
    // The first of that name, without regard to case; none.
    TWClass_VEZO_MiniLayout* FindByName(const QString& name) const;
};
