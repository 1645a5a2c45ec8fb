#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

class TWClass_GraphicSymbol;

// A library symbol placed in a layout: its box is centred on (XPos, YPos) with the full width
// XWide and height YWide; the symbol child holds which symbol and its fill and outline.
class TWClass_DrawSymbol : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawSymbol)

    enum : uint8_t
    {
        PropSymbol = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The position's element name, else "Symbol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 19; }
    QString GetObjName() const override;
    // No clipboard insert options.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the symbol definition.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TW_Borlex* Symbol() const override;
    TW_Borlex* SignOutLine() const override;
    TW_Borlex* OutLine() const override;
    TWClass_GraphicSymbol* GetSymbol() const;

    void SetExtention() override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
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
    using TWClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    // The centre of the box snaps within the snap distance, its edges included.
    bool SnapPoint(TWClass_GraphicPage* thePage, const QPoint& mousePnt, QPoint& sPoint) const override;
};
