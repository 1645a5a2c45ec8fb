/*
 * Turns a palette of source colours into one blended colour per segment. The source palette and
 * the segment count are properties, while the result palette is a runtime object, made in
 * InitRuntimeFields and dropped in DoneRuntimeFields. SetSegmentCount only stores the count, so
 * CalculateGradient has to run again before GradienColors matches it.
 */
#include "logs/params/TW_ColoredSegmentDef.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"

#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ColoredSegmentDef, TW_Borlex)

namespace TWColoredSegmentDefDetail {

// The colours a new division runs through: blue, green, yellow and red.
struct TSourceColor
{
    const char16_t* Name;
    int32_t Color;
};
// Blue sits in the high byte and red in the low one: 16711680 is 0xFF0000 and means blue, 255 is
// 0x0000FF and means red.
constexpr TSourceColor DefaultColors[] = {
    {u"0xFF0000", 16711680},
    {u"0x008000", 32768},
    {u"0x00FFFF", 65535},
    {u"0x0000FF", 255},
};

} // namespace TWColoredSegmentDefDetail

TWClass_ColoredSegmentDef::TWClass_ColoredSegmentDef() = default;
TWClass_ColoredSegmentDef::~TWClass_ColoredSegmentDef() = default;

void TWClass_ColoredSegmentDef::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyInt32>(PropSegmentCount))
        SetSegmentCount(15);
    // The defaults go only into a newly made palette; an existing one keeps its colours.
    if (InitBorlexClass<TWClass_ColorPalette>(PropSourceColors, 1)) {
        TWClass_ColorPalette* colors = SourceColors();
        colors->FreeAll();
        for (const auto& source : TWColoredSegmentDefDetail::DefaultColors)
            colors->AddColor(QString::fromUtf16(source.Name), source.Color);
        colors->SetSortIDsByOrder();
    }
}

void TWClass_ColoredSegmentDef::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FGradienColors = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    FGradienColors->FreeAll();
}

void TWClass_ColoredSegmentDef::DoneRuntimeFields()
{
    FGradienColors.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_ColoredSegmentDef::GetUserClassName() const
{
    return LocalizedString(8205);
}

TWClass_ColorPalette* TWClass_ColoredSegmentDef::SourceColors() const
{
    return ChildAs<TWClass_ColorPalette>(PropSourceColors);
}

void TWClass_ColoredSegmentDef::CalculateGradient()
{
    if (!FGradienColors)
        FGradienColors = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    // Emptied before the count check, so that a throw leaves no colours of an earlier calculation.
    // A missing source palette leaves the vector empty and ends in the same throw.
    FGradienColors->FreeAll();
    std::vector<uint32_t> colors;
    if (const TWClass_ColorPalette* source = SourceColors()) {
        for (qsizetype i = 0; i < source->Count(); ++i)
            colors.push_back(static_cast<uint32_t>(source->GetColor(i)));
    }
    // The blend needs two colours to run between.
    if (colors.size() < 2)
        throw EBorlexError::CreateStr(u"internal Error: 5253/310510"_s);
    FGradienColors->AddGradientColors(colors, SegmentCount());
}
