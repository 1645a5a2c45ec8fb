#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;

// The kinds of section scenes, in the order the class of a scene object is tested: the class
// number of the scene object, the graphic ident of the element it makes and the scene's image.
struct TSectionSceneKind
{
    uint16_t ClassNumber;
    uint8_t Ident;
    int32_t ImageIndex;
};

namespace SectionSceneKinds {

// The graphic idents of the kinds.
enum : uint8_t
{
    KindNone = 0,
    KindLog = 14,
    KindWell = 15,
    KindDepthScale = 16,
    KindGroundwater = 17,
    KindSamples = 18,
    KindVariableText = 19,
    KindGroundLevel = 26,
    KindDataSequence = 35,
    KindSymbol = 38,
    KindSymbolLog = 39,
    KindChart = 43,
    KindReport = 45,
    KindHorizontalScale = 46,
    KindLegend = 50,
    KindDistanceRuler = 53,
};

// The rows in test order; Count of them.
const TSectionSceneKind* Table();
constexpr int Count = 15;
// The kind of a scene object by its class number (a stand-in of a class not built yet counts as
// that class); KindNone for no object or another class.
uint8_t KindOfObject(const TW_Borlex* sceneObject);
// The row of a kind; none for a kind that is no scene kind.
const TSectionSceneKind* Find(uint8_t ident);

// A kind offered for a new scene: the text number of its name and its ident, in the order offered.
struct TNewSceneKind
{
    uint16_t NameText;
    uint8_t Ident;
};
const TNewSceneKind* NewSceneKinds();
constexpr int NewSceneKindCount = 15;

// The kinds whose element stands once for the whole section (in the last object's frame).
bool IsSectionWide(uint8_t ident);

} // namespace SectionSceneKinds
