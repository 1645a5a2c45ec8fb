/*
 * Holds the width, font and background of one rendered cell and can take over the look of a
 * column's conditional design. The children are created in InitProperties, and the copying relies
 * on them being there.
 */
#include "reports/definition/TW_GraphicCellDesign.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "reports/definition/TW_GReportCellDesign.h"

BORLEX_CLASS_IMPL(TWClass_GraphicCellDesign, TW_Borlex)

void TWClass_GraphicCellDesign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropCellWide);
    InitBorlexClass<TWClass_Font>(PropFont);
    // Only a newly created background gets outline style 0; a stored one keeps its own.
    if (InitBorlexClass<TWClass_SignOutLine>(PropBackGround))
        BackGround()->OutLine()->SetStyle(0);
}

TWClass_Font* TWClass_GraphicCellDesign::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_SignOutLine* TWClass_GraphicCellDesign::BackGround() const
{
    return ChildAs<TWClass_SignOutLine>(PropBackGround);
}

void TWClass_GraphicCellDesign::AssignFromConditionCellDesign(const TWClass_GReportCellDesign& design)
{
    // Font and background are copied independently, each only when both sides have one. The cell's
    // width is left alone.
    if (TWClass_Font* font = Font(); font && design.Font())
        font->AssignClass(design.Font());
    if (TWClass_SignOutLine* background = BackGround(); background && design.BackGround())
        background->AssignClass(design.BackGround());
}
