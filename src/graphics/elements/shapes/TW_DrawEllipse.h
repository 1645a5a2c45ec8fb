#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <functional>

// An ellipse of a layout about its centre (XPos, YPos) with the full axes XWide and YWide.
class TWClass_DrawEllipse : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawEllipse)

    enum : uint8_t
    {
        PropSignOutLine = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The position's element name, else "Ellipse".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 18; }
    QString GetObjName() const override;
    // No clipboard insert options.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the fill's sign definitions.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TW_Borlex* SignOutLine() const override;
    TW_Borlex* OutLine() const override;

    // (X - a, Y - b, X + a, Y + b) with the half axes a and b.
    void SetExtention() override;
    void DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                   TWL_DrawFillOptions options) override;
    // The outline only: the solid fill of an ellipse is not exported.
    void DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass, TWL_DrawFillOptions options) override;
    QRegion GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                   int32_t& shadeFactor) const override;
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    // The old shape of the page's position point again (erasing it), then the new one.
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    void CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2, int32_t& byX,
                     int32_t& byY) override;
    void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX, int32_t byY,
                    int32_t world2) override;
    void ScaleToNewGroupSize(const TWRect& newRect) override;
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;
};

// The rectangle xWide by yWide about the centre (x, y), each half rounded toward zero: the box of an
// ellipse, the frame of a symbol.
TWRect RectAboutCentre(int32_t x, int32_t y, int32_t xWide, int32_t yWide);

// The page's position point as a box about its centre, drawn by draw (left, top, right, bottom):
// the old one again (erasing it), then the new one, as the point's change status asks.
void DrawPositionBoxFaks(const TWL_ObjPKoord& point,
                         const std::function<void(int32_t, int32_t, int32_t, int32_t)>& draw);

// The elliptic region over the extent: in world units divided by shadeFactor for the printer
// and HTML destinations, in device units otherwise.
QRegion EllipticContureRegion(const TWRect& extR, TWL_DestType outDest, const TWO_System& world,
                              int32_t& shadeFactor);
