#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

class TWClass_SignOutLine;

// A rectangle of a layout, filled and outlined by its sign outline; rounded for the rounded log
// tables. Other elements use one as a scratch element for framed or filled rectangles.
class TWClass_DrawRectangle : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawRectangle)

    enum : uint8_t
    {
        PropSignOutLine = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The position's element name, else "Rectangle".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 15; }
    QString GetObjName() const override;
    // No clipboard insert options.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the fill's sign definitions.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    TW_Borlex* SignOutLine() const override;
    TW_Borlex* OutLine() const override;

    // Not stored: set by the log tables whose table type is the rounded rectangle.
    bool Rounded = false;

    void DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                   TWL_DrawFillOptions options) override;
    void DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass, TWL_DrawFillOptions options) override;
    void DrawObjectHatchToIO(TWClass_GrfExpGroup* parentClass) override;

    // The rectangle for an owner that has no rectangle element of its own: framed and filled with
    // the sign outline when given (SimpleRectangleOut), or filled only with the fill
    // (SimpleBackGroundOut). The scratch element is not added to the owner.
    void SimpleRectangleOut(TW_Borlex* owner, uint8_t layer, TWO_DeviceContext* drawDC,
                            TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                            const TWClass_SignOutLine* aSignOutLine, const TWL_DrawOptions& drawOpt,
                            const TWRect& aRect);
    void SimpleBackGroundOut(TW_Borlex* owner, uint8_t layer, TWO_DeviceContext* drawDC,
                             TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                             const TW_Borlex* aBackGround, const TWL_DrawOptions& drawOpt,
                             const TWRect& aRect);

private:
    void PlaceScratch(TW_Borlex* owner, uint8_t layer, const TWRect& aRect);
};
