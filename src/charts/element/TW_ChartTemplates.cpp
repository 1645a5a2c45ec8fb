#include "charts/element/TW_ChartTemplates.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QLocale>

using namespace Qt::StringLiterals;

bool ChartTextDraws(const TWClass_TextDrawOption* option)
{
    return option && option->DoDraw();
}

void ChartPageTextSize(const TWClass_TextDrawOption* option, const TWO_System& page, const QString& text,
                       int32_t& height, int32_t& width)
{
    height = 0;
    width = 0;
    if (const TWClass_Font* font = option ? option->Font() : nullptr)
        font->GetTextExtend(&page, text, height, width);
}

QString AxisValueText(double value, const TWClass_ValueAxisParams& axis)
{
    QLocale locale = QLocale::c();
    if (!axis.UseThousandSeparator())
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', axis.Decimals());
    if (axis.CutDec() && text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0"_s)
        text = u"0"_s;
    return text;
}

namespace TWChartTemplatesDetail {

constexpr TChartDivisionFamily TriangleFamilies[] = {
    {0, 1, 0, 0, 0.5, 0.5, 0.866, -0.866},
    {1, -0.5, 0, 0.866, 0, 0.5, 0, 0.866},
    {0, 1, 0, 0, 0, 0.5, 0, 0.866},
};
constexpr TChartSegment TriangleContour[] = {
    {0, 0, 0.5, 0.866},
    {0, 0, 1, 0},
    {1, 0, 0.5, 0.866},
};
constexpr TChartTemplateText TriangleLabels[] = {
    {"20%", 0.2, -0.02, 6},  {"50%", 0.5, -0.02, 6},   {"80%", 0.8, -0.02, 6},
    {"20%", 0.38, 0.69, 10}, {"50%", 0.23, 0.433, 10}, {"80%", 0.08, 0.175, 10},
    {"20%", 0.92, 0.175, 8}, {"50%", 0.77, 0.433, 8},  {"80%", 0.62, 0.69, 8},
};

constexpr TChartDivisionFamily PiperFamilies[] = {
    {0.02, 1, 0, 0, 0.52, 0.5, 0.866, -0.866},
    {1.02, -0.5, 0, 0.866, 0.02, 0.5, 0, 0.866},
    {0.02, 1, 0, 0, 0.02, 0.5, 0, 0.866},
    {-1.02, 0.5, 0, 0.866, -0.02, -0.5, 0, 0.866},
    {-0.02, -1, 0, 0, -0.02, -0.5, 0, 0.866},
    {-0.02, -1, 0, 0, -0.52, -0.5, 0.866, -0.866},
    {-0.5, 0.5, 0.886, 0.866, 0, 0.5, 0.02, 0.866},
    {0, 0.5, 1.752, -0.866, -0.5, 0.5, 0.886, -0.866},
};
constexpr TChartSegment PiperContour[] = {
    {-0.02, 0, -1.02, 0},     {-1.02, 0, -0.52, 0.866},  {-0.52, 0.866, -0.02, 0}, {0.02, 0, 1.02, 0},
    {1.02, 0, 0.52, 0.866},   {0.52, 0.866, 0.02, 0},    {0, 0.02, -0.5, 0.886},   {-0.5, 0.886, 0, 1.752},
    {0.5, 0.886, 0, 1.752},   {0.5, 0.886, 0, 0.02},     {-0.5, 0.886, 0.5, 0.886},
};
constexpr TChartTemplateText PiperParameters[] = {
    {"Na+K", -0.15, -0.05, 6},   {"HCO3", 0.15, -0.05, 6},          {"Ca+Fe", -1.02, -0.05, 6},
    {"Cl", 1.02, -0.05, 6},      {"Mg", -0.62, 0.84, 10},           {"SO4+NO3", 0.61, 0.84, 8},
    {"Cl+SO4+NO3", -0.11, 1.7, 10}, {"Ca+Mg+Fe", 0.11, 1.7, 8},
};
constexpr TChartTemplateText PiperLabels[] = {
    {"50%", 0.52, -0.05, 6},  {"50%", -0.52, -0.05, 6}, {"50%", -0.845, 0.433, 10},
    {"50%", 0.85, 0.433, 8},  {"50%", -0.325, 1.32, 10}, {"50%", 0.325, 1.32, 8},
};

// The square and the left triangle, shared by the Durov and the genesis diagram.
#define BORLEX_SQUARE_AND_LEFT_TRIANGLE                                                            \
    {0, 0, 0, 1, 1, 0, 0, 1}, {0, 1, 0, 0, 0, 1, 1, 0}, {0, -0.866, 0, 0.5, 0, 0, 0, 1},            \
        {0, -0.866, 1, -0.5, 0, 0, 1, -1}, {0, -0.866, 1, -0.5, 0, -0.866, 0, 0.5}

constexpr TChartDivisionFamily DurovFamilies[] = {
    BORLEX_SQUARE_AND_LEFT_TRIANGLE,
    {1, -0.5, 1, 0.866, 0, 0.5, 1, 0.866},
    {1, -0.5, 1, 0.866, 1, -1, 1, 0},
    {0, 0.5, 1, 0.866, 0, 1, 1, 0},
};
constexpr TChartSegment DurovContour[] = {
    {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 0, -0.866, 0.5}, {0, 1, -0.866, 0.5},
    {0, 1, 0.5, 1.866}, {1, 1, 0.5, 1.866},
};
constexpr TChartTemplateText DurovParameters[] = {
    {"Na", -0.05, 1.09, 2}, {"HCO3", -0.05, 1.09, 10}, {"Mg", -0.9, 0.5, 10},
    {"Ca", -0.05, -0.035, 6}, {"Cl", 1.0, 1.09, 8},      {"SO4", 0.5, 1.9, 14},
};
constexpr TChartTemplateText DurovLabels[] = {
    {"50%", -0.45, 0.8, 14}, {"50%", -0.45, 0.2, 6}, {"50%", 0.18, 1.44, 10}, {"50%", 0.82, 1.44, 8},
};

constexpr TChartDivisionFamily GeneseFamilies[] = {
    BORLEX_SQUARE_AND_LEFT_TRIANGLE,
    {1, -0.5, 0, -0.866, 0, 0.5, 0, -0.866},
    {1, -0.5, 0, -0.866, 1, -1, 0, 0},
    {0, 0.5, 0, -0.866, 0, 1, 0, 0},
};
#undef BORLEX_SQUARE_AND_LEFT_TRIANGLE
constexpr TChartSegment GeneseContour[] = {
    {0, 0, 0, 1},        {0, 0, 1, 0},        {0, 1, 1, 1},       {1, 0, 1, 1},        {0, 0, 1, 1},
    {0, 0, -0.866, 0.5}, {0, 1, -0.866, 0.5}, {0, 0, 0.5, -0.866}, {1, 0, 0.5, -0.866},
};
constexpr TChartTemplateText GeneseParameters[] = {
    {"Na2SO4", 0, 1.04, 14},    {"NaHCO3", -0.9, 0.5, 10}, {"NaCl", -0.05, -0.05, 2},
    {"MgCl2", 1.04, -0.05, 0},  {"MgSO4", 1.04, 1.04, 8},  {"CaCl2", 0.5, -0.92, 6},
};
constexpr TChartTemplateText GeneseLabels[] = {
    {"50%", 0.5, 1.04, 14},   {"50%", 1.08, 0.5, 8},   {"50%", -0.45, 0.8, 10},
    {"50%", -0.45, 0.2, 2},   {"50%", 0.18, -0.44, 10}, {"50%", 0.82, -0.44, 8},
};

constexpr TChartDiagramTemplate Triangle{TriangleFamilies, TriangleContour, {}, TriangleLabels};
constexpr TChartDiagramTemplate Piper{PiperFamilies, PiperContour, PiperParameters, PiperLabels};
constexpr TChartDiagramTemplate Durov{DurovFamilies, DurovContour, DurovParameters, DurovLabels};
constexpr TChartDiagramTemplate Genese{GeneseFamilies, GeneseContour, GeneseParameters, GeneseLabels};

} // namespace TWChartTemplatesDetail

const TChartTemplateText ChartTriangleEdgeTitles[3] = {
    {"", -0.02, 0, 10},
    {"", 0.5, 0.87, 14},
    {"", 1.02, 0, 8},
};

const TChartDiagramTemplate* ChartDiagramTemplate(TCTO_DiagrammTyp type)
{
    using namespace TWChartTemplatesDetail;
    switch (type) {
    case wdtTri:
        return &Triangle;
    case wdtPiper:
        return &Piper;
    case wdtDurov:
        return &Durov;
    case wdtGeneseBbg:
        return &Genese;
    default:
        return nullptr;
    }
}

TChartSegment ChartDivisionLine(const TChartDivisionFamily& family, int step)
{
    const double k = step / 10.0;
    return {family.X0 + family.XK * k, family.Y0 + family.YK * k, family.X1 + family.X1K * k,
            family.Y1 + family.Y1K * k};
}
