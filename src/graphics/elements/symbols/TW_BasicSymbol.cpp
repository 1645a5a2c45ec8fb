/*
 * Turns a symbol's two command lists into clear-text CGM statements. CreateCGM sets up the mapping
 * from the symbol square to the VDC extent, writes the picture header, then passes the outline
 * commands and after them the filled ones to WriteCommand, which appends the statements for each
 * primitive. The caller's line list is only appended to, so the order of the calls is the order in
 * the picture.
 */
#include "graphics/elements/symbols/TW_BasicSymbol.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BasicSymbol, TW_Borlex)

namespace TWBasicSymbolDetail {

// Half the side of the VDC square; the world mapping and the vdcext statement both use it and have
// to agree.
constexpr int32_t VdcExtent = 10000;

QString Numbers(const QString& statement, std::initializer_list<int64_t> values)
{
    QString line = statement;
    for (int64_t value : values)
        line += u' ' + QString::number(value);
    return line + u';';
}

// Reads the first four points for every kind of command; a missing one counts as 0, so kinds with
// fewer points need no check. The fill flag changes the statement only for a polyline; for closed
// shapes the interior style set by CreateCGM applies.
void WriteCommand(const TWClass_BasicDrawCommand& command, bool fill, const TWO_System& world,
                  QStringList& lines)
{
    // A library file may hold any coordinates: the differences are taken in 64 bits.
    const int64_t x1 = world.ConWX(command.X1());
    const int64_t y1 = world.ConWY(command.Y1());
    const int64_t x2 = world.ConWX(command.X2());
    const int64_t y2 = world.ConWY(command.Y2());
    const int64_t x3 = world.ConWX(command.X3());
    const int64_t y3 = world.ConWY(command.Y3());
    const int64_t x4 = world.ConWX(command.X4());
    const int64_t y4 = world.ConWY(command.Y4());
    // The middle of the box, reached by adding half the difference to the first corner, so the
    // order of the corners hardly matters.
    const int64_t cx = x1 + (x2 - x1) / 2;
    const int64_t cy = y1 + (y2 - y1) / 2;
    // Shared by arc, chord and pie. ARCCTR takes the centre, the start and end directions as
    // offsets from that centre, and the radius, here half the box width.
    const auto arc = [&] {
        lines.append(Numbers(u"ARCCTR"_s, {cx, cy, x3 - cx, y3 - cy, x4 - cx, y4 - cy, (x2 - x1) / 2}));
    };
    switch (command.CommandType()) {
    case SymEllipse:
        // ELLIPSE takes the centre and one end point of each of two conjugate diameters. Corners
        // (-10000,10000) and (10000,-10000) give "0 0 -10000 0 0 10000".
        lines.append(Numbers(u"ELLIPSE"_s, {cx, cy, x1, cy, cx, y1}));
        break;
    case SymRectangle:
        lines.append(Numbers(u"RECT"_s, {x1, y1, x2, y2}));
        break;
    case SymLine:
        lines.append(Numbers(u"LINE"_s, {x1, y1, x2, y2}));
        break;
    case SymPoly: {
        const TWClass_IntPoints2D* points = command.Points();
        const qsizetype n = points ? points->Count() : 0;
        // A polygon needs three vertices. A filled polyline with fewer is written as lines like an
        // outline, which is not closed: three points give two lines, a single point gives none.
        if (fill && n > 2) {
            QString line = u"POLYGON"_s;
            for (qsizetype i = 0; i < n; ++i)
                line += u' ' + QString::number(world.ConWX(points->GetX(i))) + u' ' +
                        QString::number(world.ConWY(points->GetY(i)));
            lines.append(line + u';');
        } else {
            for (qsizetype i = 1; i < n; ++i)
                lines.append(
                    Numbers(u"LINE"_s, {world.ConWX(points->GetX(i - 1)), world.ConWY(points->GetY(i - 1)),
                                        world.ConWX(points->GetX(i)), world.ConWY(points->GetY(i))}));
        }
        break;
    }
    case SymArc:
        arc();
        break;
    case SymChord:
        arc();
        lines.append(Numbers(u"LINE"_s, {x3, y3, x4, y4}));
        break;
    case SymPie:
        arc();
        lines.append(Numbers(u"LINE"_s, {x3, y3, cx, cy}));
        lines.append(Numbers(u"LINE"_s, {x4, y4, cx, cy}));
        break;
    case SymCircle:
        // The X of the second point is a length, not a position, so it is scaled with ConWS and
        // not shifted. Widening to 64 bits before abs keeps the smallest 32-bit value from
        // overflowing.
        lines.append(Numbers(u"CIRCLE"_s, {x1, y1, std::abs(int64_t(world.ConWS(command.X2())))}));
        break;
    default:
        break;
    }
}

} // namespace TWBasicSymbolDetail

void TWClass_BasicSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropSymbolNumber);
    InitProperty<TW_PropertyString>(PropSymbolName);
    InitBorlexClass<TWClass_BasicDrawCommands>(PropFillDrawCommands);
    InitBorlexClass<TWClass_BasicDrawCommands>(PropEmptyDrawCommands);
}

TWClass_BasicDrawCommands* TWClass_BasicSymbol::FillDrawCommands() const
{
    return ChildAs<TWClass_BasicDrawCommands>(PropFillDrawCommands);
}

TWClass_BasicDrawCommands* TWClass_BasicSymbol::EmptyDrawCommands() const
{
    return ChildAs<TWClass_BasicDrawCommands>(PropEmptyDrawCommands);
}

void TWClass_BasicSymbol::CreateCGM(QStringList& cgmLines) const
{
    using namespace TWBasicSymbolDetail;
    // The symbol square, y downward, on the VDC extent with y upward.
    const TWO_System world(0, 100, 100, 0, -VdcExtent, -VdcExtent, VdcExtent, VdcExtent, false, UnFit);
    cgmLines.append(u"BEGMF;"_s);
    cgmLines.append(u"BEGPIC \""_s + SymbolName() + u"\";"_s);
    cgmLines.append(Numbers(u"vdcext"_s, {-VdcExtent, -VdcExtent, VdcExtent, VdcExtent}));
    cgmLines.append(u"BEGPICBODY;"_s);
    cgmLines.append(u"linewidth 2;"_s);
    if (const TWClass_BasicDrawCommands* empty = EmptyDrawCommands()) {
        for (qsizetype i = 0; i < empty->Count(); ++i)
            if (const TWClass_BasicDrawCommand* command = empty->Command(i))
                WriteCommand(*command, false, world, cgmLines);
    }
    const TWClass_BasicDrawCommands* fill = FillDrawCommands();
    if (fill && fill->Count() > 0) {
        // Stays in force for the statements that follow, so the outlines have to be written before
        // it.
        cgmLines.append(u"INTSTYLE SOLID;"_s);
        for (qsizetype i = 0; i < fill->Count(); ++i)
            if (const TWClass_BasicDrawCommand* command = fill->Command(i))
                WriteCommand(*command, true, world, cgmLines);
    }
    cgmLines.append(u"ENDPIC;"_s);
    cgmLines.append(u"ENDMF;"_s);
}
