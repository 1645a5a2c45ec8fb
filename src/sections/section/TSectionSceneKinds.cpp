#include "sections/section/TSectionSceneKinds.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"

namespace SectionSceneKindsDetail {

using namespace SectionSceneKinds;

// Class numbers of the scene objects.
constexpr uint16_t ClassLog = 177;
constexpr uint16_t ClassTextOut = 191;
constexpr uint16_t ClassDepthScale = 227;
constexpr uint16_t ClassDataSeq = 134;
constexpr uint16_t ClassSymbolLog = 198;
constexpr uint16_t ClassSamples = 261;
constexpr uint16_t ClassGWater = 278;
constexpr uint16_t ClassWell = 263;
constexpr uint16_t ClassReportParams = 251;
constexpr uint16_t ClassWDChartParams = 310;
constexpr uint16_t ClassSectionSymbol = 1009;
constexpr uint16_t ClassSectionGroundLevel = 1010;
constexpr uint16_t ClassSectionObjectInfo = 1100;
constexpr uint16_t ClassSectionHorScale = 1320;
constexpr uint16_t ClassGraphicLegend = 472;

constexpr TSectionSceneKind Kinds[Count] = {
    {ClassLog, KindLog, 23},
    {ClassTextOut, KindVariableText, 50},
    {ClassDepthScale, KindDepthScale, 51},
    {ClassDataSeq, KindDataSequence, 57},
    {ClassSymbolLog, KindSymbolLog, 40},
    {ClassSamples, KindSamples, 77},
    {ClassGWater, KindGroundwater, 78},
    {ClassWell, KindWell, 83},
    {ClassReportParams, KindReport, 71},
    {ClassWDChartParams, KindChart, 114},
    {ClassSectionSymbol, KindSymbol, 19},
    {ClassSectionGroundLevel, KindGroundLevel, 421},
    {ClassSectionObjectInfo, KindDistanceRuler, 407},
    {ClassSectionHorScale, KindHorizontalScale, 6},
    {ClassGraphicLegend, KindLegend, 186},
};

constexpr TNewSceneKind NewKinds[NewSceneKindCount] = {
    {1064, KindLog},         {1155, KindVariableText},  {1214, KindDepthScale},      {1066, KindDataSequence},
    {1507, KindSymbolLog},   {1069, KindSamples},       {1231, KindGroundwater},     {1065, KindWell},
    {3033, KindReport},      {1513, KindChart},         {1335, KindLegend},          {1061, KindSymbol},
    {4692, KindGroundLevel}, {8837, KindDistanceRuler}, {3239, KindHorizontalScale},
};

} // namespace SectionSceneKindsDetail

namespace SectionSceneKinds {

const TSectionSceneKind* Table()
{
    return SectionSceneKindsDetail::Kinds;
}

uint8_t KindOfObject(const TW_Borlex* sceneObject)
{
    if (!sceneObject)
        return KindNone;
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    for (const TSectionSceneKind& kind : SectionSceneKindsDetail::Kinds) {
        // Stand-ins report the class they stand for, so their number is found as well.
        const TW_MetaClass* cls = registry.GetBorlexClass(kind.ClassNumber);
        if (cls && sceneObject->ClassType().InheritsFrom(*cls))
            return kind.Ident;
    }
    return KindNone;
}

const TSectionSceneKind* Find(uint8_t ident)
{
    for (const TSectionSceneKind& kind : SectionSceneKindsDetail::Kinds)
        if (kind.Ident == ident)
            return &kind;
    return nullptr;
}

const TNewSceneKind* NewSceneKinds()
{
    return SectionSceneKindsDetail::NewKinds;
}

bool IsSectionWide(uint8_t ident)
{
    return ident == KindGroundLevel || ident == KindDistanceRuler || ident == KindHorizontalScale ||
           ident == KindLegend;
}

} // namespace SectionSceneKinds
