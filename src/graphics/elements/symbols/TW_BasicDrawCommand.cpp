/*
 * Looks up script keywords in a fixed table and keeps one primitive as a type byte with a child
 * list of integer points. The coordinate getters go through that child on each call, so they show
 * any change made to the points, and RotateLine writes back through the same child. The type is
 * not consulted here: what the points mean is decided by the code that draws them.
 */
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_BasicDrawCommand, TW_Borlex)

const std::array<TBasicDrawCommandKeyword, 15> BasicDrawCommandKeywords{{
    {u"", SymNull, false, 0},
    {u"Ellipse", SymEllipse, false, 4},
    {u"FullEllipse", SymEllipse, true, 4},
    {u"Rectangle", SymRectangle, false, 4},
    {u"FullRectangle", SymRectangle, true, 4},
    {u"Line", SymLine, false, 4},
    {u"PolyLine", SymPoly, false, 4},
    {u"FullPolyLine", SymPoly, true, 4},
    {u"Arc", SymArc, false, 8},
    {u"Chord", SymChord, false, 8},
    {u"FullChord", SymChord, true, 8},
    {u"Pie", SymPie, false, 8},
    {u"FullPie", SymPie, true, 8},
    {u"Circle", SymCircle, false, 3},
    {u"FullCircle", SymCircle, true, 3},
}};

// Scans the table in order and returns the position of the match, so "fullpie" gives 12. Entry 0
// doubles as the answer for no match, which lets a caller index the table without a check.
int32_t BasicDrawCommandKeywordIndex(const QString& keyword)
{
    for (size_t i = 0; i < BasicDrawCommandKeywords.size(); ++i) {
        if (keyword.compare(QString::fromUtf16(BasicDrawCommandKeywords[i].Keyword), Qt::CaseInsensitive) ==
            0)
            return int32_t(i);
    }
    return 0;
}

void TWClass_BasicDrawCommand::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropCommandType);
    InitBorlexClass<TWClass_IntPoints2D>(PropPoints);
}

TWClass_IntPoints2D* TWClass_BasicDrawCommand::Points() const
{
    return ChildAs<TWClass_IntPoints2D>(PropPoints);
}

// Without a points child this and the other getters answer 0, the same as for a missing point.
int32_t TWClass_BasicDrawCommand::X1() const
{
    return Points() ? Points()->GetX(0) : 0;
}

int32_t TWClass_BasicDrawCommand::Y1() const
{
    return Points() ? Points()->GetY(0) : 0;
}

int32_t TWClass_BasicDrawCommand::X2() const
{
    return Points() ? Points()->GetX(1) : 0;
}

int32_t TWClass_BasicDrawCommand::Y2() const
{
    return Points() ? Points()->GetY(1) : 0;
}

int32_t TWClass_BasicDrawCommand::X3() const
{
    return Points() ? Points()->GetX(2) : 0;
}

int32_t TWClass_BasicDrawCommand::Y3() const
{
    return Points() ? Points()->GetY(2) : 0;
}

int32_t TWClass_BasicDrawCommand::X4() const
{
    return Points() ? Points()->GetX(3) : 0;
}

int32_t TWClass_BasicDrawCommand::Y4() const
{
    return Points() ? Points()->GetY(3) : 0;
}

void TWClass_BasicDrawCommand::RotateLine()
{
    TWClass_IntPoints2D* points = Points();
    if (!points)
        return;
    // Copies are taken before the first write because the getters read the points that the setters
    // change.
    const int32_t x1 = X1();
    const int32_t y1 = Y1();
    const int32_t x2 = X2();
    const int32_t y2 = Y2();
    // Only the X values need ordering here: (80,20)-(10,20) becomes (10,20)-(80,20). A line of
    // zero length also lands here and stays as it is.
    if (y1 == y2) {
        points->SetX(0, std::min(x1, x2));
        points->SetX(1, std::max(x1, x2));
    } else if (x1 == x2) {
        points->SetY(0, std::min(y1, y2));
        points->SetY(1, std::max(y1, y2));
    } else if (y1 > y2) {
        // Whole points are swapped, since ordering X and Y separately would mirror a slanting
        // line: (5,9)-(2,3) becomes (2,3)-(5,9).
        points->SetX(0, x2);
        points->SetY(0, y2);
        points->SetX(1, x1);
        points->SetY(1, y1);
    }
}
