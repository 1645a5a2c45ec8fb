#include "reports/definition/TW_ReportGrainConfigF.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "reports/definition/TW_ReportGrainCaptions.h"

BORLEX_CLASS_IMPL(TWClass_ReportGrainConfigF, TW_Borlex)

namespace TWReportGrainConfigFDetail {
// The sieve sheet of a report; the presieve sheet sits under another ident.
constexpr uint8_t IdentSieveSheet = 14;
} // namespace TWReportGrainConfigFDetail

void TWClass_ReportGrainConfigF::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    if (InitProperty<TW_PropertyWord16>(PropBasicCellWide))
        SetBasicCellWide(190);
    if (InitProperty<TW_PropertyByte>(PropDrawHeader))
        SetDrawHeader(1);
    // Captions in the user language of the moment they are made; stored ones stay as they are.
    constexpr TGrainCaption captions[4] = {{5433, 5303}, {4831, 0}, {5311, 0}, {5312, 0}};
    for (int i = 0; i < 4; ++i) {
        if (InitProperty<TW_PropertyString>(RowIdent(i + 1)))
            SetRow(i + 1, GrainCaptionText(captions[i]));
    }
    InitBorlexClass<TWClass_GraphicSign>(PropBackGround, 2);
    InitBorlexClass<TWClass_Font>(PropFontHeader, 3);
    if (InitProperty<TW_PropertyString>(PropRow5))
        SetRow(5, LocalizedString(4829));
}

QString TWClass_ReportGrainConfigF::GetUserClassName() const
{
    return LocalizedString(Ident() == TWReportGrainConfigFDetail::IdentSieveSheet ? 5794 : 5695);
}

TWClass_Font* TWClass_ReportGrainConfigF::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_GraphicSign* TWClass_ReportGrainConfigF::BackGround() const
{
    return ChildAs<TWClass_GraphicSign>(PropBackGround);
}

TWClass_Font* TWClass_ReportGrainConfigF::FontHeader() const
{
    return ChildAs<TWClass_Font>(PropFontHeader);
}

uint8_t TWClass_ReportGrainConfigF::RowIdent(int column)
{
    return column == 5 ? uint8_t(PropRow5) : uint8_t(PropRow1 + column - 1);
}

QString TWClass_ReportGrainConfigF::Row(int column) const
{
    return column >= 1 && column <= RowCount ? GetPVString(RowIdent(column)) : QString();
}

void TWClass_ReportGrainConfigF::SetRow(int column, const QString& caption)
{
    if (column >= 1 && column <= RowCount)
        SetPVString(RowIdent(column), caption);
}
