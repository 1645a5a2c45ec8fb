#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

#include <QString>

#include <array>
#include <cstdint>

class TWClass_IntPoints2D;

// One keyword of the draw commands of the sign and symbol scripts: the command it makes, whether
// that goes into the filled or the outline list, and the least number of values it takes.
struct TBasicDrawCommandKeyword
{
    const char16_t* Keyword;
    TSymDrawType Kind;
    bool Fill;
    int Values;
};

// The fifteen keywords, index 0 the empty one that makes nothing.
extern const std::array<TBasicDrawCommandKeyword, 15> BasicDrawCommandKeywords;
// The index of the keyword (compared without regard to case); 0 for the empty text and any other.
int32_t BasicDrawCommandKeywordIndex(const QString& keyword);

// One primitive of a sign or symbol with its integer points: two box corners (ellipse, rectangle),
// start and end (line), the vertices (polyline), box corners and the two rays (arc, chord, pie),
// or the centre and the radius in the X of the second point (circle).
class TWClass_BasicDrawCommand : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicDrawCommand)

    enum : uint8_t
    {
        PropCommandType = 1,
        PropPoints = 2,
    };

    void InitProperties() override;

    TSymDrawType CommandType() const { return TSymDrawType(GetPVByte(PropCommandType)); }
    void SetCommandType(TSymDrawType type) { SetPVByte(PropCommandType, type); }
    TWClass_IntPoints2D* Points() const;
    // The coordinates of points 1 to 4; 0 for a missing point.
    int32_t X1() const;
    int32_t Y1() const;
    int32_t X2() const;
    int32_t Y2() const;
    int32_t X3() const;
    int32_t Y3() const;
    int32_t X4() const;
    int32_t Y4() const;
    // Puts a line in order: a horizontal one left to right, a vertical one top to bottom, any
    // other from its upper point.
    void RotateLine();
};
