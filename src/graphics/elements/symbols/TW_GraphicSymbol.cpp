/*
 * Draws a library symbol into a world box and sets symbols up from log pictures. DrawSymbolToWorld
 * finds the library and the symbol and then takes one of four ways: consistency and sample marks
 * go to the sign registry, groundwater marks through GroundwaterTable to the outline, and other
 * symbols are played command by command through TPlacement. That last way works on a temporary
 * outline, so the symbol's own properties stay unchanged. The PrepareFrom methods write the
 * library name, index, line and fill that the drawing reads back later, so both sides must agree
 * on what those values mean.
 */
#include "graphics/elements/symbols/TW_GraphicSymbol.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GraphicSymbol, TW_Borlex)

namespace TWGraphicSymbolDetail {

constexpr uint16_t TextProperties = 2494;

// DX and DY shift the mark from the middle of the box. Pairs holds combinations of drawing variant
// and groundwater type; the first is the one drawn, the others only lead GroundwaterRowFor to the
// same row.
struct TGroundwaterRow
{
    int32_t DX;
    int32_t DY;
    std::array<std::array<int8_t, 2>, 3> Pairs;
};

// Fills unused pairs; a search for a variant and type of 0 or more cannot match it.
constexpr int8_t E = -1;
// The row number is the symbol number of the groundwater library, so moving a row changes the
// meaning of indexes already set. Row 4, for example, is found for (0, 2), (0, 3) and (0, 6) and
// is drawn as (0, 2).
constexpr std::array<TGroundwaterRow, 21> GroundwaterTable = {{
    {0, 0, {{{0, 0}, {E, E}, {E, E}}}},    {0, -10, {{{2, 0}, {2, 1}, {E, E}}}},
    {0, 0, {{{0, 1}, {4, 6}, {E, E}}}},    {20, 0, {{{4, 1}, {E, E}, {E, E}}}},
    {0, 0, {{{0, 2}, {0, 3}, {0, 6}}}},    {20, 0, {{{4, 2}, {4, 3}, {4, 4}}}},
    {0, -10, {{{2, 2}, {E, E}, {E, E}}}},  {0, -10, {{{2, 3}, {E, E}, {E, E}}}},
    {0, 0, {{{0, 4}, {E, E}, {E, E}}}},    {0, -10, {{{2, 4}, {E, E}, {E, E}}}},
    {0, 0, {{{0, 5}, {E, E}, {E, E}}}},    {-20, -30, {{{0, 7}, {E, E}, {E, E}}}},
    {20, 0, {{{4, 7}, {E, E}, {E, E}}}},   {-20, -15, {{{0, 10}, {E, E}, {E, E}}}},
    {0, 0, {{{0, 11}, {0, 12}, {E, E}}}},  {20, 0, {{{0, 13}, {E, E}, {E, E}}}},
    {35, 0, {{{0, 14}, {E, E}, {E, E}}}},  {0, -20, {{{0, 15}, {E, E}, {E, E}}}},
    {0, -20, {{{0, 16}, {E, E}, {E, E}}}}, {0, -20, {{{0, 17}, {E, E}, {E, E}}}},
    {0, -20, {{{0, 18}, {E, E}, {E, E}}}},
}};

// The placement of symbol points (0..100) into the world box, rotated about the symbol's centre.
struct TPlacement
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t XWide = 100;
    int32_t YWide = 100;
    bool Rotated = false;
    double Cos = 1;
    double Sin = 0;
    // Scale about the centre, applied only when Rotated is set.
    double K = 1;

    // The result is still in symbol units and can leave 0..100 when K is 1. Turned by 90 degrees
    // with K 1, the point (100, 50) becomes (50, 100).
    QPointF Transform(double x, double y) const
    {
        if (!Rotated)
            return {x, y};
        const double sx = (x - 50) * K;
        const double sy = (y - 50) * K;
        return {Cos * sx - Sin * sy + 50, Sin * sx + Cos * sy + 50};
    }
    // Step 7: transformed, rounded, then placed.
    QPoint Place(int32_t x, int32_t y) const
    {
        const QPointF p = Transform(x, y);
        // A rotated point snaps to whole symbol units before scaling: with XWide 1000, 23.4
        // becomes 23 and lands at 230.
        const double px = Rotated ? Ext_RoundEven32(p.x()) : p.x();
        const double py = Rotated ? Ext_RoundEven32(p.y()) : p.y();
        return {X + Ext_RoundEven32(px * XWide / 100.0), Y + Ext_RoundEven32(py * YWide / 100.0)};
    }
    // Without the intermediate rounding (ellipse and arc box points).
    QPoint PlaceExact(double x, double y) const
    {
        // The fraction is kept until the world position is known: with XWide 1000, 23.4 lands at
        // 234. The many close points of a rotated ellipse would otherwise form visible steps.
        const QPointF p = Transform(x, y);
        return {X + Ext_RoundEven32(p.x() * XWide / 100.0), Y + Ext_RoundEven32(p.y() * YWide / 100.0)};
    }
};

// The caller owns the list. In the calls below it is a temporary, which lives until the drawing
// call returns.
std::unique_ptr<TWClass_PolyPoints> PolyOf(const std::vector<QPoint>& points)
{
    auto list = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    for (const QPoint& p : points)
        list->AddSimplePoint(p);
    return list;
}

// Draws one command with the pen and brush that the caller's TPass has selected. Lines, arcs,
// chords, pies and circles are drawn by the outline's line and are left out when there is none; an
// unknown command type draws nothing.
void DrawCommand(const TWClass_BasicDrawCommand& command, const TPlacement& pl, const TWClass_SignOutLine& o,
                 TWO_DeviceContext* dc, TWClass_GrfExpGroup* parent, const TWO_System& world, uint8_t layer,
                 bool fill)
{
    const TWClass_Line* line = o.OutLine();
    const int32_t x1 = command.X1();
    const int32_t y1 = command.Y1();
    const int32_t x2 = command.X2();
    const int32_t y2 = command.Y2();
    switch (command.CommandType()) {
    case SymEllipse:
        if (!pl.Rotated) {
            o.MakeEllipse(dc, parent, world, layer, pl.Place(x1, y1), pl.Place(x2, y2), fill);
        } else {
            // Two box corners cannot describe a turned ellipse, so it becomes a polygon with about
            // one segment for 5 world units of the longer side, kept within 20 to 500. A box 400
            // wide gives 80 segments, one 50 wide gives 20 instead of 10.
            const int32_t n = std::clamp(Ext_RoundEven32(std::max(pl.XWide, pl.YWide) / 5.0), 20, 500);
            const double cx = (x1 + x2) / 2.0;
            const double cy = (y1 + y2) / 2.0;
            const double ax = (x1 - x2) / 2.0;
            const double ay = (y1 - y2) / 2.0;
            std::vector<QPoint> points;
            // Running up to and including n brings the last point back onto the first and closes
            // the curve.
            for (int32_t j = 0; j <= n; ++j) {
                const double a = 2 * M_PI * j / n;
                points.push_back(pl.PlaceExact(cx + ax * std::cos(a), cy + ay * std::sin(a)));
            }
            o.MakePoly(dc, parent, world, layer, *PolyOf(points), fill);
        }
        break;
    case SymRectangle:
        // Turned corners no longer form an upright box, so they are drawn as a polygon that ends
        // on its first corner.
        if (!pl.Rotated)
            o.MakeRectangle(dc, parent, world, layer, pl.Place(x1, y1), pl.Place(x2, y2), fill);
        else
            o.MakePoly(dc, parent, world, layer,
                       *PolyOf({pl.Place(x1, y1), pl.Place(x2, y1), pl.Place(x2, y2), pl.Place(x1, y2),
                                pl.Place(x1, y1)}),
                       fill);
        break;
    case SymLine:
        if (line) {
            const QPoint a = pl.Place(x1, y1);
            const QPoint b = pl.Place(x2, y2);
            line->MakeLine(dc, parent, world, layer, a.x(), a.y(), b.x(), b.y());
        }
        break;
    case SymPoly: {
        const TWClass_IntPoints2D* points = command.Points();
        std::vector<QPoint> placed;
        for (qsizetype k = 0; points && k < points->Count(); ++k)
            placed.push_back(pl.Place(points->GetX(k), points->GetY(k)));
        // A command without a point list leaves the vector empty; fewer than two points draw
        // nothing.
        if (placed.size() >= 2)
            o.MakePoly(dc, parent, world, layer, *PolyOf(placed), fill);
        break;
    }
    case SymArc:
    case SymChord:
    case SymPie: {
        if (!line)
            break;
        QPoint p1 = pl.Place(x1, y1);
        QPoint p2 = pl.Place(x2, y2);
        // The box of an arc is given by two corners and stays upright. Only its centre is turned
        // with the symbol, and the corners are set around it again, scaled by K. With 90 degrees
        // and K 1, the box (0, 0) to (20, 20) has its centre moved from (10, 10) to (90, 10) and
        // becomes (80, 0) to (100, 20).
        if (pl.Rotated) {
            const double mx = (x1 + x2) / 2.0;
            const double my = (y1 + y2) / 2.0;
            const QPointF c = pl.Transform(mx, my);
            const auto corner = [&](double x, double y) {
                const double px = c.x() + pl.K * (x - mx);
                const double py = c.y() + pl.K * (y - my);
                return QPoint(pl.X + Ext_RoundEven32(px * pl.XWide / 100.0),
                              pl.Y + Ext_RoundEven32(py * pl.YWide / 100.0));
            };
            p1 = corner(x1, y1);
            p2 = corner(x2, y2);
        }
        // Unlike the box, these two points turn fully with the symbol.
        const QPoint p3 = pl.Place(command.X3(), command.Y3());
        const QPoint p4 = pl.Place(command.X4(), command.Y4());
        line->MakeArcChordPie(dc, parent, world, layer, command.CommandType(), p1.x(), p1.y(), p2.x(), p2.y(),
                              p3.x(), p3.y(), p4.x(), p4.y());
        break;
    }
    case SymCircle: {
        if (!line)
            break;
        const QPoint c = pl.Place(x1, y1);
        // For a circle, X2 is the radius in symbol units. It is scaled by both sides and the
        // smaller result counts, so that the circle stays round in a box that is not square: a
        // radius of 50 in a box of 200 by 100 gives 100 and 50, hence 50.
        const int32_t r = Ext_RoundEven32(
            std::min(Ext_RoundEven32(x2 * pl.XWide / 100.0), Ext_RoundEven32(x2 * pl.YWide / 100.0)) * pl.K);
        line->MakeCircle(dc, parent, world, layer, c.x(), c.y(), r, fill);
        break;
    }
    default:
        break;
    }
}

// The working outline's pen and brush for one pass, given back however the pass ends.
class TPass
{
public:
    // The context is kept only when the drawing goes to it. With an export group FContext is null,
    // and neither the selection nor the release takes place.
    TPass(const TWClass_SignOutLine& o, TWO_DeviceContext* dc, TWClass_GrfExpGroup* parent,
          const TWO_System& world)
        : FOutline(o), FContext(parent ? nullptr : dc)
    {
        if (FContext)
            FOutline.SelectPenAndBrush(*FContext, world);
    }
    // Also runs when a drawing call throws, before the catch in DrawSymbolToWorld is reached.
    ~TPass()
    {
        if (FContext)
            FOutline.ReleasePenAndBrush(*FContext);
    }
    // A copy would release the same pen and brush a second time.
    TPass(const TPass&) = delete;
    TPass& operator=(const TPass&) = delete;

private:
    // Held by reference, so the outline must outlive the pass.
    const TWClass_SignOutLine& FOutline;
    TWO_DeviceContext* FContext;
};

} // namespace TWGraphicSymbolDetail

void TWClass_GraphicSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SingleSymbol>(PropSymbolDefs, 1);
    if (InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2))
        SignOutLine()->PrepareSymbolSignOutLine();
}

QString TWClass_GraphicSymbol::GetUserClassName() const
{
    return LocalizedString(TWGraphicSymbolDetail::TextProperties);
}

TWClass_SingleSymbol* TWClass_GraphicSymbol::SymbolDefs() const
{
    return ChildAs<TWClass_SingleSymbol>(PropSymbolDefs);
}

TWClass_SignOutLine* TWClass_GraphicSymbol::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

// Uses the registries as they are at the time of the call; the other overload deals with null
// ones.
void TWClass_GraphicSymbol::DrawSymbolToWorld(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                              const TWO_System& world, uint8_t layer, int32_t x, int32_t y,
                                              int32_t xWide, int32_t yWide) const
{
    DrawSymbolToWorld(SymbolRegistry(), SignRegistry(), dc, parentClass, world, layer, x, y, xWide, yWide);
}

void TWClass_GraphicSymbol::DrawSymbolToWorld(const TSGN_SymReg* symbols, const TSGN_SgnReg* signs,
                                              TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                              const TWO_System& world, uint8_t layer, int32_t x, int32_t y,
                                              int32_t xWide, int32_t yWide) const
{
    using namespace TWGraphicSymbolDetail;
    try {
        const TWClass_SingleSymbol* defs = SymbolDefs();
        const TWClass_SignOutLine* outline = SignOutLine();
        // A missing sign registry is no reason to stop here, because only consistency and sample
        // marks need it.
        if (!defs || !outline || !symbols || (!dc && !parentClass))
            return;
        const TWClass_SymbolLib* library = symbols->FindSymbolLib(defs->SymbTab());
        if (!library || library->SymbolCount() == 0)
            return;
        const TWClass_BasicSymbol* symbol = library->GetSymbolByNumber(defs->Index());
        // An unknown groundwater number is no mark; elsewhere the first symbol stands in.
        if (!symbol && defs->IsGroundwaterSymbol())
            return;
        if (!symbol)
            symbol = library->Symbols()->Symbol(0);
        if (!symbol)
            return;
        // Taken from the symbol found and not from the definition, so that a first symbol standing
        // in for an unknown number is also drawn under its own number.
        const int32_t number = symbol->SymbolNumber();
        const TWClass_GraphicSign* fillSign = outline->Sign();
        const TDrawSign drawSign = fillSign ? fillSign->DrawSign() : TDrawSign{};
        const QString signTab =
            fillSign && fillSign->SignDefs() ? fillSign->SignDefs()->SignTab() : QString();
        const TWClass_Line* outLine = outline->OutLine();
        if (defs->IsConsistencySymbol()) {
            if (!signs || !outLine)
                return;
            TConsistencyRefs kons;
            InitConsistencyRefs(kons);
            kons[0].DrType = uint8_t(number);
            // Mark 43 is the one that takes a fill; PrepareFromConsistency stores the fill for the
            // same number.
            if (number == 43)
                kons[0].FillSign = drawSign;
            signs->DrawKons(dc, parentClass, *outLine, signTab, QString(), kons, 0, 30, y + yWide, y,
                            x + xWide / 2, false, QString(), layer, world);
            return;
        }
        if (defs->IsSampleTypesSymbol()) {
            if (!signs || !outLine)
                return;
            TDrawSign sampleSign = drawSign;
            // DrawSign counts only main signs with a number and may give 0; the sample is always
            // passed with one.
            sampleSign.MainSignC = 1;
            // MainSign[0] is main sign 1, since the array counts from 0. For draw type 8,
            // PrepareFromSample has put the sample's symbol number there, and here it is read
            // back.
            const TSVO_SamplePic sample(sampleSign, drawSign.MainSign[0].Index, QString(), QString(), 1,
                                        number, 0, 0);
            // The fill has a single library name: PrepareFromSample stores the sign library there
            // for draw type 0 and the symbol library for 8. The same name therefore goes in at
            // both places.
            signs->DrawSample(dc, parentClass, true, signTab, signTab, TWRect{x, y, x + xWide, y + yWide},
                              *outLine, sample, false, layer, world);
            return;
        }
        if (defs->IsGroundwaterSymbol()) {
            // Keeps the index within the 21 rows of the table.
            if (number < 0 || number > 20)
                return;
            const TGroundwaterRow& row = GroundwaterTable[size_t(number)];
            // The row's shift and the 15 are world units and do not grow with the box. In a box of
            // 100 by 100 at (0, 0), row 3 is drawn as pair (4, 1) at x = 50 + 20 = 70 and y = 50 +
            // 0 + 15 = 65.
            outline->DrawGW(dc, parentClass, world, layer, row.Pairs[0][0], uint8_t(row.Pairs[0][1]),
                            x + xWide / 2 + row.DX, y + yWide / 2 + row.DY + 15, true);
            return;
        }

        TPlacement pl;
        pl.X = x;
        pl.Y = y;
        pl.XWide = xWide;
        pl.YWide = yWide;
        if (defs->SymbolAngle() != 0) {
            // The angle is stored in tenths of a degree and converted to radians: 450 is 45
            // degrees, about 0.785.
            const double theta = defs->SymbolAngle() / 10.0 * 0.0174532925199433;
            pl.Rotated = true;
            pl.Cos = std::cos(theta);
            pl.Sin = std::sin(theta);
            // Shrinks the turned symbol square so that its corners stay inside the box: about
            // 0.707 at 45 degrees, and 1 at 90. Without ScaleRotatedSymbol the size stays and
            // corners may stick out.
            pl.K = defs->ScaleRotatedSymbol() ? 1.0 / (std::fabs(pl.Cos) + std::fabs(pl.Sin)) : 1.0;
        }
        // The passes below change line, brush and transparency, so they work on this outline and
        // leave the symbol's own one untouched.
        auto working = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
        const bool transparent = fillSign && fillSign->Colors() && fillSign->Colors()->Transparent();
        // The white ground of the whole box, left out for a transparent fill or when the editor
        // option turns white into hollow. A symbol without a fill counts as not transparent. This
        // must come before the symbol's line is assigned, because it sets the line style of the
        // working outline.
        if (!transparent && !GraphicEditorOptions().SignWhiteToHollow) {
            working->OutLine()->SetStyle(0);
            working->SetBrushSign(1, SignColorWhite);
            // The pass begins after style and brush are set, since it selects them as they are at
            // that moment; the end of the block releases them before the next change.
            const TPass pass(*working, dc, parentClass, world);
            working->MakeRectangle(dc, parentClass, world, layer, x, y, x + xWide, y + yWide, true);
        }
        if (outLine)
            working->OutLine()->AssignClass(outLine);
        const TWClass_BasicDrawCommands* filled = symbol->FillDrawCommands();
        if (filled && filled->Count() > 0) {
            if (fillSign)
                working->Sign()->AssignClass(fillSign);
            // Transparency has already had its effect by leaving out the white ground; the filled
            // parts themselves are drawn opaque. Only the working copy changes.
            if (working->Sign()->Colors())
                working->Sign()->Colors()->SetTransparent(false);
            const TPass pass(*working, dc, parentClass, world);
            for (qsizetype i = 0; i < filled->Count(); ++i)
                if (const TWClass_BasicDrawCommand* command = filled->Command(i))
                    DrawCommand(*command, pl, *working, dc, parentClass, world, layer, true);
        }
        const TWClass_BasicDrawCommands* empty = symbol->EmptyDrawCommands();
        if (empty && empty->Count() > 0) {
            // These commands come after the filled ones and so lie on top where both meet. The
            // brush replaces the fill assigned above, which is why the filled commands must be
            // finished by now.
            working->SetBrushSign(0, SignColorWhite);
            const TPass pass(*working, dc, parentClass, world);
            for (qsizetype i = 0; i < empty->Count(); ++i)
                if (const TWClass_BasicDrawCommand* command = empty->Command(i))
                    DrawCommand(*command, pl, *working, dc, parentClass, world, layer, false);
        }
    } catch (...) {
        // The symbol's drawing stops; the caller goes on.
    }
}

void TWClass_GraphicSymbol::PrepareFromConsistency(const TConsistencyRef& consistencyRef,
                                                   const QString& sgnTabDesc, const TWClass_Line& lineType)
{
    SymbolDefs()->SetSymbTab(u"$Consistency"_s);
    // DrawSymbolToWorld turns this number back into DrType once it has found the symbol.
    SymbolDefs()->SetIndex(consistencyRef.DrType);
    SignOutLine()->OutLine()->AssignClass(&lineType);
    if (consistencyRef.DrType == 43) {
        SignOutLine()->Sign()->BuildFromDrawSign(consistencyRef.FillSign);
        // BuildFromDrawSign leaves the library name as it is, so it is set separately.
        SignOutLine()->Sign()->SignDefs()->SetSignTab(sgnTabDesc);
    }
}

void TWClass_GraphicSymbol::PrepareFromSample(const TSVO_SamplePic& samplePic, const QString& sgnTabDesc,
                                              const QString& symTabDesc, const TWClass_Line& lineType)
{
    SymbolDefs()->SetSymbTab(u"$Sampletypes"_s);
    SymbolDefs()->SetIndex(uint16_t(samplePic.DrawType));
    SignOutLine()->OutLine()->AssignClass(&lineType);
    TWClass_GraphicSign* sign = SignOutLine()->Sign();
    // Draw types other than 0 and 8 take only the line and keep the fill they have.
    if (samplePic.DrawType == 0) {
        sign->SignDefs()->SetSignTab(sgnTabDesc);
        sign->BuildFromDrawSign(samplePic.Sign);
        TWClass_SignColors* colors = sign->Colors();
        // Read after BuildFromDrawSign, which supplies the index and colours tested here. With a
        // main sign the pattern takes the line's colour. Without one, plain black on white gives
        // way to a background in the line's colour, while any other colours stay.
        if (sign->SignDefs()->MainSign(1)->Index() != 0)
            colors->SetSignColor(uint32_t(lineType.Color()));
        else if (colors->SignColor() == SignColorBlack && colors->BackColor() == SignColorWhite)
            colors->SetBackColor(uint32_t(lineType.Color()));
    } else if (samplePic.DrawType == 8) {
        // The symbol number is kept as the index of main sign 1, where the drawing of sample marks
        // looks for it.
        sign->SignDefs()->SetSignTab(symTabDesc);
        sign->SignDefs()->MainSign(1)->SetIndex(uint16_t(samplePic.SymbolNumber));
    }
}

// Compares all pairs of each row, the last match winning, and gives -1 when there is none. The
// pair (4, 6) gives row 2, which is drawn as (0, 1).
int32_t TWClass_GraphicSymbol::GroundwaterRowFor(int32_t variant, int32_t gwType)
{
    using namespace TWGraphicSymbolDetail;
    int32_t found = -1;
    for (size_t n = 0; n < GroundwaterTable.size(); ++n)
        for (const auto& pair : GroundwaterTable[n].Pairs)
            if (pair[0] == variant && pair[1] == gwType)
                found = int32_t(n);
    return found;
}

void TWClass_GraphicSymbol::PrepareFromGroundwater(const TSVO_GWaterPic& gWaterPic, int32_t language,
                                                   const TWClass_Line& lineType,
                                                   bool symbolColorFromDictionary)
{
    SymbolDefs()->SetSymbTab(u"$Groundwater"_s);
    int32_t row = GroundwaterRowFor(language, gWaterPic.GWType);
    // A type without a mark for this language falls back to variant 0: language 2 with type 5 has
    // no pair, so (0, 5) gives row 10.
    if (row < 0)
        row = GroundwaterRowFor(0, gWaterPic.GWType);
    // A type missing there too, such as 8, ends at row 0; a plain cast of -1 would give 65535.
    SymbolDefs()->SetIndex(uint16_t(std::max(row, 0)));
    SignOutLine()->OutLine()->AssignClass(&lineType);
    // A colour of -1 means that the picture has none of its own; the fill then follows the line's
    // colour. The line was assigned before, so that its colour does not overwrite the one set
    // here.
    if (symbolColorFromDictionary && gWaterPic.GWColor != -1) {
        SignOutLine()->OutLine()->SetColor(gWaterPic.GWColor);
        SignOutLine()->SetSolidSingleColor(uint32_t(gWaterPic.GWColor));
    } else {
        SignOutLine()->SetBrushSign(1, uint32_t(lineType.Color()));
    }
}
