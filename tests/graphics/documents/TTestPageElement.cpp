/*
 * Draws a numbered box for the output tests and logs every draw call, so a test can check which
 * page was drawn with which world area. The element has its own class but carries the ident of a
 * rectangle.
 */
#include "TTestPageElement.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TTestPageElement, TWClass_GraphicElementar)

void TTestPageElement::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    Basic()->SetIdent(WLOT_DrawRectangle);
}

bool TTestPageElement::CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* /*parentClass*/,
                                 const TWO_System& world, const TWL_DrawOptions& /*drawOpt*/)
{
    const int32_t page = GetGraphActPage();
    // WorldY2 is written before WorldY1 because it is the top edge: in "2: 0 0 2100 2970" it is
    // the second 0.
    if (Journal)
        Journal->append(QString::number(page) + u": "_s + QString::number(qRound(world.WorldX1)) + u' ' +
                        QString::number(qRound(world.WorldY2)) + u' ' +
                        QString::number(qRound(world.WorldX2)) + u' ' +
                        QString::number(qRound(world.WorldY1)));
    // Comes after the journal entry, so a call without a painter is still noted and counts as
    // drawn.
    if (!drawDC || !drawDC->Painter())
        return true;
    const TWClass_GraphicBasic* basic = Basic();
    const double x = basic->XPos();
    const double y = basic->YPos();
    drawDC->SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x000000));
    drawDC->SetBrush(TWO_Brush(TWO_BrushStyle::Solid, 0xC0C0C0));
    world.Rectangle(*drawDC, x, y, x + 800, y + 300);
    QFont font(u"Liberation Sans"_s);
    // The text is 60 world units high; at small scales that may round to 0, which Qt rejects as a
    // pixel size.
    font.setPixelSize(std::max(1, world.ConWS(60)));
    drawDC->SetFont(TWO_Font{std::make_shared<TWO_FontFace>(font), 0});
    drawDC->SetBackgroundMode(TWO_BackgroundMode::Transparent);
    drawDC->TextOut(world.ConWX(x + 50), world.ConWY(y + 100), u"Page "_s + QString::number(page));
    return true;
}
