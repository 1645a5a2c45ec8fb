/*
 * Copies two page values of a document on construction and writes them back on destruction.
 */
#include "graphics/documents/document/TGraphicActivePageKeeper.h"

#include "graphics/documents/document/TW_Graphic.h"

TGraphicActivePageKeeper::TGraphicActivePageKeeper(TWClass_Graphic& graphic)
    : FGraphic(graphic), FActivePage(graphic.GetActiveGraphPage()), FPrintPage(graphic.W4_ActPrnPage)
{
}

TGraphicActivePageKeeper::~TGraphicActivePageKeeper()
{
    FGraphic.W4_ActPrnPage = FPrintPage;
    // A page beyond the present page count becomes page 1.
    FGraphic.SetActiveGraphPage(FActivePage);
}
