#include "reports/definition/TW_ReportGrainConfigA.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "reports/definition/TW_ReportGrainCaptions.h"

BORLEX_CLASS_IMPL(TWClass_ReportGrainConfigA, TW_Borlex)

void TWClass_ReportGrainConfigA::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    if (InitProperty<TW_PropertyWord16>(PropBasicCellWide))
        SetBasicCellWide(193);
    if (InitProperty<TW_PropertyByte>(PropDrawHeader))
        SetDrawHeader(1);
    // Captions in the user language of the moment they are made; stored ones stay as they are.
    constexpr TGrainCaption captions[RowCount] = {{5475, 0}, {5476, 5310}, {5477, 5310}, {5433, 5303},
                                                  {4825, 0}, {5478, 5310}, {5479, 5310}, {5312, 0}};
    for (int i = 0; i < RowCount; ++i) {
        if (InitProperty<TW_PropertyString>(uint8_t(PropRow1 + i)))
            SetRow(i + 1, GrainCaptionText(captions[i]));
    }
    InitBorlexClass<TWClass_GraphicSign>(PropBackGround, 2);
    InitBorlexClass<TWClass_Font>(PropFontHeader, 3);
}

QString TWClass_ReportGrainConfigA::GetUserClassName() const
{
    return LocalizedString(5795);
}

TWClass_Font* TWClass_ReportGrainConfigA::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_GraphicSign* TWClass_ReportGrainConfigA::BackGround() const
{
    return ChildAs<TWClass_GraphicSign>(PropBackGround);
}

TWClass_Font* TWClass_ReportGrainConfigA::FontHeader() const
{
    return ChildAs<TWClass_Font>(PropFontHeader);
}

QString TWClass_ReportGrainConfigA::Row(int column) const
{
    return column >= 1 && column <= RowCount ? GetPVString(uint8_t(PropRow1 + column - 1)) : QString();
}

void TWClass_ReportGrainConfigA::SetRow(int column, const QString& caption)
{
    if (column >= 1 && column <= RowCount)
        SetPVString(uint8_t(PropRow1 + column - 1), caption);
}
