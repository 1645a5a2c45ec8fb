/*
 * Holds the look of the horizontal scale bar as properties with starting values, plus a pen and a
 * font as children. The setters write enums as plain bytes, and the getters here map any byte back
 * to a valid enumerator, so drawing code needs no range check. The section's EPSG code is kept
 * beside them as a runtime field, outside the property set.
 */
#include "sections/section/TW_SectionHorScaleGraphic.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SectionHorScaleGraphic, TW_Borlex)

namespace TWSectionHorScaleGraphicDetail {
constexpr uint16_t TextView = 1117;
} // namespace TWSectionHorScaleGraphicDetail

void TWClass_SectionHorScaleGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    // A default is written only when InitProperty reports true; calling the setter unconditionally
    // would overwrite the value on every pass through here.
    if (InitProperty<TW_PropertyInt16>(PropDivisions))
        SetDivisions(2);
    if (InitProperty<TW_PropertyInt16>(PropTickLength))
        SetTickLength(20);
    if (InitProperty<TW_PropertyByte>(PropScaleStyle))
        SetScaleStyle(TSectionHorScaleStyle::shscales_rectangles);
    if (InitProperty<TW_PropertyInt16>(PropRectangleHeight))
        SetRectangleHeight(10);
    // Position and unit type get no explicit default; a byte of 0 reads as top and automatic.
    InitProperty<TW_PropertyByte>(PropLabelPos);
    InitProperty<TW_PropertyByte>(PropUnitType);
    if (InitProperty<TW_PropertyString>(PropUnitSymbol))
        SetUnitSymbol(u"m"_s);
    InitBorlexClass<TWClass_Line>(PropLine);
    InitBorlexClass<TWClass_Font>(PropFont);
}

void TWClass_SectionHorScaleGraphic::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Starts at 0, meaning no code has been handed over yet, until the section sets it.
    SectionEPSG = 0;
}

QString TWClass_SectionHorScaleGraphic::GetUserClassName() const
{
    return LocalizedString(TWSectionHorScaleGraphicDetail::TextView);
}

void TWClass_SectionHorScaleGraphic::TreeViewUI_CreateChildNodes()
{
    // Only pen and font are added here, in this order, with this object as their owner argument.
    TreeViewUI_AddChildNode(Line(), this);
    TreeViewUI_AddChildNode(Font(), this);
}

TSectionHorScaleStyle TWClass_SectionHorScaleGraphic::ScaleStyle() const
{
    const uint8_t stored = GetPVByte(PropScaleStyle);
    // Any non-zero byte counts as rectangles, so 7 gives rectangles just as 1 does.
    return stored == 0 ? TSectionHorScaleStyle::shscales_simple : TSectionHorScaleStyle::shscales_rectangles;
}

TSectionHorScaleLabelPos TWClass_SectionHorScaleGraphic::LabelPos() const
{
    // Unlike the style, only an exact 1 selects the second choice: a byte of 7 gives top here and
    // automatic in UnitType.
    return GetPVByte(PropLabelPos) == 1 ? TSectionHorScaleLabelPos::shscalel_bottom
                                        : TSectionHorScaleLabelPos::shscalel_top;
}

TSectionHorScaleUnitType TWClass_SectionHorScaleGraphic::UnitType() const
{
    return GetPVByte(PropUnitType) == 1 ? TSectionHorScaleUnitType::shscalelu_manual
                                        : TSectionHorScaleUnitType::shscalelu_auto;
}

TWClass_Line* TWClass_SectionHorScaleGraphic::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}

TWClass_Font* TWClass_SectionHorScaleGraphic::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
