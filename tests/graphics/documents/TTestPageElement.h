#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <QString>
#include <QStringList>

// An element of the output tests that spreads over a number of pages: on each page it draws a grey
// box and the text "Page n" at its position, and notes the page and the world area it was drawn
// with ("2: 0 0 2100 2970": page, left, top, right, bottom).
class TTestPageElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestPageElement)

    void InitProperties() override;

    int32_t Pages = 1;
    QStringList* Journal = nullptr;

    int32_t CALC_GetPageCount() const override { return Pages; }
    bool CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                   const TWL_DrawOptions& drawOpt) override;
};
