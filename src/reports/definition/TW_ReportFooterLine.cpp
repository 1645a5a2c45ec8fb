/*
 * Describes one summary line of a table report: its name, kind of statistic, decimals, cell join
 * and font. No statistic is calculated here; the two static functions only turn a kind into a
 * caption or a formula text, so they work without a line object. A new line starts as a count with
 * two decimals, and its icon tells only text lines from the other kinds.
 */
#include "reports/definition/TW_ReportFooterLine.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportFooterLine, TW_Borlex)

namespace TWReportFooterLineDetail {
constexpr uint16_t TextGost = 4341;
} // namespace TWReportFooterLineDetail

void TWClass_ReportFooterLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFooterLineName);
    if (InitProperty<TW_PropertyByte>(PropFooterLineType))
        SetFooterLineType(TRepFooterLineType::trfoolt_count);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    if (InitProperty<TW_PropertyByte>(PropCellJoin))
        SetCellJoin(1);
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    InitProperty<TW_PropertyByte>(PropUseConfidenceInterval);
    // Stored as a fraction, so 0.95 stands for 95 percent.
    if (InitProperty<TW_PropertyReal>(PropProbability_Alpha))
        SetProbability_Alpha(0.95);
}

void TWClass_ReportFooterLine::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (const TWClass_Font* font = Font())
        font->CheckCyrillicProperty(this, PropFooterLineName);
}

void TWClass_ReportFooterLine::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(7193);
    if (TWClass_Font* font = Font())
        font->SetHelpClassID(7195);
}

QString TWClass_ReportFooterLine::GetUserClassName() const
{
    // A line with sort id 3 and the name "Mean" reads "3: Mean"; without a name the number and
    // colon remain.
    return QString::number(SortID) + u": "_s + FooterLineName();
}

int32_t TWClass_ReportFooterLine::ClassImageIndex() const
{
    return FooterLineType() == TRepFooterLineType::trfoolt_text ? 21 : 46;
}

QString TWClass_ReportFooterLine::FooterLineTypeCaption(TRepFooterLineType type)
{
    using namespace TWReportFooterLineDetail;
    // The leading blank is part of this shared suffix, so the captions below join it directly to
    // their own text and add the formula number, as in " (6)".
    const QString gost = u' ' + LocalizedString(TextGost);
    switch (type) {
    case TRepFooterLineType::trfoolt_text:
        return LocalizedString(1008);
    case TRepFooterLineType::trfoolt_count:
        return LocalizedString(7414);
    case TRepFooterLineType::trfoolt_min:
        return LocalizedString(6152);
    case TRepFooterLineType::trfoolt_max:
        return LocalizedString(6148);
    case TRepFooterLineType::trfoolt_sum:
        return LocalizedString(6695);
    case TRepFooterLineType::trfoolt_mean:
        return LocalizedString(6149);
    case TRepFooterLineType::trfoolt_median:
        return LocalizedString(6150);
    case TRepFooterLineType::trfoolt_stddev:
        return LocalizedString(3728);
    case TRepFooterLineType::trfoolt_variance:
        return LocalizedString(6164);
    case TRepFooterLineType::trfoolt_varianceCoefficient:
        return LocalizedString(4167);
    case TRepFooterLineType::trfoolt_PAlpha:
        return LocalizedString(4342) + gost + u" (6)"_s;
    case TRepFooterLineType::trfoolt_CoefficientYg:
        return LocalizedString(4343) + gost + u" (7)"_s;
    case TRepFooterLineType::trfoolt_NumberX:
        return LocalizedString(4344) + gost + u" (8)"_s;
    }
    // Reached only by a value outside the listed kinds, since the switch has no default.
    return QString();
}

QString TWClass_ReportFooterLine::FooterLineTypeFormula(TRepFooterLineType type)
{
    using namespace TWReportFooterLineDetail;
    // Starts with a line break, so the reference stands on its own line under the formula, with
    // the number in round brackets inside square ones.
    const auto gost = [](const char16_t* number) {
        return u"\r\n["_s + LocalizedString(TextGost) + u" ("_s + QString::fromUtf16(number) + u")]"_s;
    };
    switch (type) {
    case TRepFooterLineType::trfoolt_mean:
        return u"Xn = (1 / n) * SUM (Xi)"_s;
    case TRepFooterLineType::trfoolt_median:
        // The median gives an empty string, which differs from the "-" of the kinds that end in
        // the default branch.
        return QString();
    case TRepFooterLineType::trfoolt_stddev:
        return u"S = sqrt ( (1 / n-1) * SUM (Xn-Xi)^2 )"_s;
    case TRepFooterLineType::trfoolt_varianceCoefficient:
        return u"V = S / Xn"_s;
    // The last formulas build on each other. With S = 2 and Xn = 10, V is 0.2; with ta = 2 and n =
    // 16, Pa is 0.4 / 4 = 0.1. Yg is then 1 / 1.1 or 1 / 0.9, and X becomes 11 or 9.
    case TRepFooterLineType::trfoolt_PAlpha:
        return u"Pa = (ta * V) / sqrt (n)"_s + gost(u"6");
    case TRepFooterLineType::trfoolt_CoefficientYg:
        return u"Yg = 1 / 1+-Pa"_s + gost(u"7");
    case TRepFooterLineType::trfoolt_NumberX:
        return u"X = Xn / Yg"_s + gost(u"8");
    // Text, count, minimum, maximum, sum and variance end here.
    default:
        return u"-"_s;
    }
}

TWClass_Font* TWClass_ReportFooterLine::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
