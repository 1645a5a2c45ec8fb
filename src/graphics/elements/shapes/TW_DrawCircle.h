#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

// A circle of a layout about its centre (XPos, YPos): the radius is XWide, the least radius
// MinXWide (-1: none) and the radius in real-world units RXWide.
class TWClass_DrawCircle : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawCircle)

    enum : uint8_t
    {
        PropSignOutLine = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The position's element name, else "Circle".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 16; }
    QString GetObjName() const override;
    // No clipboard insert options.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the fill's sign definitions.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TW_Borlex* SignOutLine() const override;
    TW_Borlex* OutLine() const override;

    int32_t Radius() const;
    int32_t MinRadius() const;

    void SetExtention() override;
    void DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                   TWL_DrawFillOptions options) override;
    // The outline only: the solid fill of a circle is not exported.
    void DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass, TWL_DrawFillOptions options) override;
    QRegion GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                   int32_t& shadeFactor) const override;
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    // The old shape of the page's position point again (erasing it), then the new one.
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    // The position point of a circle: its centre and radius.
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;
    void GetMinXY(int32_t& aMinX, int32_t& aMinY) const override;
    // A move stays in the group; a resize answers the new radius in byX and byY, within the
    // group, at least MinRadius and world2.
    void CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2, int32_t& byX,
                     int32_t& byY) override;
    // byX is the new radius.
    void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX, int32_t byY,
                    int32_t world2) override;
    void ScaleToNewGroupSize(const TWRect& newRect) override;
    void CalcWorldCoord() override;
};
