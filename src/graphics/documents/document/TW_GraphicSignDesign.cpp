/*
 * Converts a drawing with a cell rectangle and symbols on named layers into a sign, and shows that
 * sign on the drawing's own preview shapes. SIG_Change drives the preview: it puts an empty
 * library into the sign registry, converts the drawing with CreateSignFromGraphic, stores the
 * result there and assigns it to the shapes on the preview layer. The library is replaced, found
 * and unloaded by the name from SignPreviewLibraryName, and FOwnsSignPreview tells
 * ReleaseSignPreview that there is one to unload. Separately, ChangeBRLXDEFSign loads a library
 * named in the settings and offers it to the elements as a replacement.
 */
#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/config/TW_Registry.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_IntPoint2D.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWGraphicSignDesignDetail {

// Layers are looked up by these exact names. The first two together mark a drawing as a sign
// graphic and SIG_Change also asks for the third, so changing a text here cuts off existing
// drawings that use it.
const QString CellLayer = u"fill pattern rectangle"_s;
const QString SymbolsLayer = u"fill pattern symbols"_s;
const QString PreviewLayer = u"fill pattern preview"_s;
constexpr uint16_t TextChangeBRLXDEF = 4594;

// A null element, or one without a basic part, gives WLOT_Null. Any other result proves that
// Basic() is not null, which lets callers use it right after comparing the kind.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : uint16_t(WLOT_Null);
}

bool OnLayer(const TWClass_GraphicElementar* element, uint8_t layer)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic && basic->Layer() == layer;
}

// The kinds SIG_Change collects as targets. An element accepted here may still have no sign to
// set; AssignGraphicSignToObjects then skips it.
bool IsFillKind(uint16_t kind)
{
    return kind == WLOT_DrawRectangle || kind == WLOT_DrawEllipse || kind == WLOT_DrawCircle ||
           kind == WLOT_DrawPolyLine || kind == WLOT_DrawSymbol;
}

// One command in the text form of a sign table.
QString CommandLine(const TWClass_BasicDrawCommand& command, bool filled)
{
    // Coordinates follow the keyword in point order, so a line from 0,0 to 20,10 gives
    // Line=0,0,20,10. Without points, nothing follows the equals sign.
    const TWClass_IntPoints2D* points = command.Points();
    const qsizetype count = points ? points->Count() : 0;
    QStringList numbers;
    QString keyword;
    switch (command.CommandType()) {
    case SymEllipse:
        keyword = filled ? u"FullEllipse"_s : u"Ellipse"_s;
        break;
    case SymRectangle:
        keyword = filled ? u"FullRectangle"_s : u"Rectangle"_s;
        break;
    case SymPoly:
        keyword = filled ? u"FullPolyLine"_s : u"PolyLine"_s;
        break;
    case SymArc:
        // An arc has no filled form, so the flag makes no difference here.
        keyword = u"Arc"_s;
        break;
    case SymChord:
        keyword = filled ? u"FullChord"_s : u"Chord"_s;
        break;
    case SymPie:
        keyword = filled ? u"FullPie"_s : u"Pie"_s;
        break;
    case SymCircle:
        keyword = filled ? u"FullCircle"_s : u"Circle"_s;
        // The second point of a circle holds the radius in both coordinates and only its x is
        // written: centre 10,10 with 5,5 gives Circle=10,10,5. The early return keeps the loop
        // below from writing both.
        if (count >= 2)
            numbers << QString::number(points->GetX(0)) << QString::number(points->GetY(0))
                    << QString::number(points->GetX(1));
        return keyword + u'=' + numbers.join(u',');
    default:
        // Any type not named above, SymLine among them, is written as a Line.
        keyword = u"Line"_s;
        break;
    }
    for (qsizetype k = 0; k < count; ++k)
        numbers << QString::number(points->GetX(k)) + u',' + QString::number(points->GetY(k));
    // A polyline gets a space between its points, as in PolyLine=0,0, 10,20, 20,0.
    return keyword + u'=' + numbers.join(command.CommandType() == SymPoly ? u", "_s : u","_s);
}

} // namespace TWGraphicSignDesignDetail

bool TWClass_Graphic::IsSignGraphic() const
{
    using namespace TWGraphicSignDesignDetail;
    // Only the layers are tested. Whether a cell rectangle lies on its layer shows up later, in
    // CreateSignFromGraphic.
    const TWClass_Layers* layers = Layers();
    return layers && layers->FindLayer(CellLayer) && layers->FindLayer(SymbolsLayer);
}

QString TWClass_Graphic::SignPreviewLibraryName() const
{
    // The number is padded to five digits, so session 42 gives $MS00042, and a longer one is kept
    // whole. SIG_Change and ReleaseSignPreview must get the same name, or the second cannot find
    // what the first put in.
    return u"$MS"_s + u"%1"_s.arg(SessionID(), 5, 10, QChar(u'0'));
}

// Builds the sign from the first cell rectangle and what lies inside it, and appends two heading
// lines and then one text line per command to lines. Returns null, with lines untouched, when a
// layer, the object list or the rectangle is missing. A cell with nothing usable in it still gives
// a sign, just without commands.
std::unique_ptr<TWClass_BasicSign> TWClass_Graphic::CreateSignFromGraphic(QStringList& lines) const
{
    using namespace TWGraphicSignDesignDetail;
    const TWClass_Layers* layers = Layers();
    const TWClass_GraphicObjects* objects = GraphicObjects();
    uint8_t cellLayer = 0;
    uint8_t symbolsLayer = 0;
    if (!layers || !objects || !layers->NumberByName(CellLayer, cellLayer) ||
        !layers->NumberByName(SymbolsLayer, symbolsLayer))
        return nullptr;
    const TWClass_GraphicBasic* cell = nullptr;
    // Stops at the first match on the top level, so a rectangle inside a group is not taken as the
    // cell and further ones on the layer are ignored.
    for (qsizetype i = 0; i < objects->Count() && !cell; ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (KindOf(element) == WLOT_DrawRectangle && OnLayer(element, cellLayer))
            cell = element->Basic();
    }
    if (!cell)
        return nullptr;
    const int32_t cellX = cell->XPos();
    const int32_t cellY = cell->YPos();
    // One sign unit is ten drawing units and the remainder is dropped: a cell 205 wide gives a
    // sign 20 wide.
    const int32_t cellWidth = cell->XWide() / 10;
    const int32_t cellHeight = cell->YWide() / 10;
    // The cell's own border counts as inside.
    const TWRect cellRect{cellX, cellY, cellX + cell->XWide() + 1, cellY + cell->YWide() + 1};
    // Tested in drawing units, before the division by ten. That division rounds towards zero, so a
    // point 9 units left of the cell would become -9 / 10 = 0 and pass inRange.
    auto inCell = [&](int32_t x, int32_t y) {
        return x >= cellRect.Left && x <= cellRect.Right && y >= cellRect.Top && y <= cellRect.Bottom;
    };

    auto sign = TW_Borlex::CreateRoot<TWClass_BasicSign>();
    sign->SetSignNumber(1);
    sign->SetSignName(u"Signatur"_s);
    sign->SetSignType(SgnWA);
    sign->SetSignHWide(uint16_t(cellWidth));
    sign->SetSignVWide(uint16_t(cellHeight));
    // The two command sets are fetched after this call, one for outlines and one for filled
    // shapes. The converters below test both pointers before adding to them.
    sign->PrepareCommandSets();
    TWClass_BasicDrawCommands* outline = sign->GetCommands(0, false);
    lines.append(Description() + u"[%1,%2]"_s.arg(cellWidth).arg(cellHeight));
    lines.append(u"Symbol1:"_s);

    TWClass_BasicDrawCommands* fill = sign->GetCommands(0, true);
    // Both ends count, so a sign 20 wide takes x from 0 to 20.
    auto inRange = [&](int32_t x, int32_t y) {
        return x >= 0 && x <= cellWidth && y >= 0 && y <= cellHeight;
    };

    // A line is kept whole or left out, never cut at the edge. With a cell of 200 by 200 at
    // 1000,1000, a line from 1050,1000 to 1200,1100 becomes 5,0 to 20,10.
    auto convertLine = [&](const TWClass_GraphicBasic* line) {
        const int32_t x1 = line->XPos();
        const int32_t y1 = line->YPos();
        const int32_t x2 = x1 + line->XWide();
        const int32_t y2 = y1 + line->YWide();
        if (!outline || !inCell(x1, y1) || !inCell(x2, y2))
            return;
        const QPoint p1((x1 - cellX) / 10, (y1 - cellY) / 10);
        const QPoint p2((x2 - cellX) / 10, (y2 - cellY) / 10);
        if (!inRange(p1.x(), p1.y()) || !inRange(p2.x(), p2.y()))
            return;
        TWClass_BasicDrawCommand* command = outline->AddCommand(SymLine);
        command->Points()->AddPoint(p1.x(), p1.y());
        command->Points()->AddPoint(p2.x(), p2.y());
        // Runs once both points are in and before the text is made, so the text shows the points
        // as the command finally holds them.
        command->RotateLine();
        lines.append(CommandLine(*command, false));
    };

    // Symbol points are hundredths of the symbol's box, which is centred on its position.
    auto convertSymbol = [&](const TWClass_DrawSymbol* element) {
        const TWClass_GraphicBasic* basic = element->Basic();
        const TWClass_GraphicSymbol* graphicSymbol = element->GetSymbol();
        const TWClass_SingleSymbol* defs = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr;
        const TSGN_SymReg* symbols = SymbolRegistry();
        // The element only refers to a table and an index; the shape itself comes from the symbol
        // registry. A symbol not found there is left out without a message.
        const TWClass_BasicSymbol* symbol =
            defs && symbols ? symbols->GetSymbolByNumber(defs->SymbTab(), defs->Index()) : nullptr;
        if (!basic || !symbol)
            return;
        const int32_t w = basic->XWide();
        const int32_t h = basic->YWide();
        // Corner of the symbol's box relative to the cell: a box 200 wide centred at 1100, in a
        // cell starting at 1000, gives 1100 - 100 - 1000 = 0.
        const int32_t left = basic->XPos() - w / 2 - cellX;
        const int32_t top = basic->YPos() - h / 2 - cellY;
        // With w = 200, a symbol x of 25 becomes 50 drawing units. The callers then add left and
        // divide by ten, which gives 5 when left is 0.
        auto scaledX = [&](int32_t px) { return int32_t(std::lround(double(w) * px / 100.0)); };
        auto scaledY = [&](int32_t py) { return int32_t(std::lround(double(h) * py / 100.0)); };
        // Outlines are converted first, filled shapes second. A command that does not fit is
        // dropped alone and the rest of the symbol stays.
        for (const bool filled : {false, true}) {
            const TWClass_BasicDrawCommands* source =
                filled ? symbol->FillDrawCommands() : symbol->EmptyDrawCommands();
            TWClass_BasicDrawCommands* target = filled ? fill : outline;
            if (!source || !target)
                continue;
            for (qsizetype c = 0; c < source->Count(); ++c) {
                const TWClass_BasicDrawCommand* from = source->Command(c);
                const TWClass_IntPoints2D* points = from ? from->Points() : nullptr;
                if (!points || points->Count() == 0)
                    continue;
                std::vector<QPoint> converted;
                if (from->CommandType() == SymCircle) {
                    if (points->Count() < 2)
                        continue;
                    const int32_t cx = (scaledX(points->GetX(0)) + left) / 10;
                    const int32_t cy = (scaledY(points->GetY(0)) + top) / 10;
                    // The smaller radius wins, so a circle in a stretched box stays round: 50,50
                    // in a box of 200 by 100 scales to 100 and 50, and r becomes 5.
                    const int32_t r = std::min(scaledX(points->GetX(1)), scaledY(points->GetY(1))) / 10;
                    // A radius is no position, so the circle is tested by its extent: centre x 4
                    // with radius 5 reaches -1 and is dropped.
                    if (cx - r < 0 || cx + r > cellWidth || cy - r < 0 || cy + r > cellHeight)
                        continue;
                    converted = {QPoint(cx, cy), QPoint(r, r)};
                } else {
                    // Points are gathered first and the command is added only when all of them are
                    // inside, so no partly filled command gets into the sign.
                    bool inside = true;
                    for (qsizetype k = 0; k < points->Count() && inside; ++k) {
                        const QPoint p((scaledX(points->GetX(k)) + left) / 10,
                                       (scaledY(points->GetY(k)) + top) / 10);
                        inside = inRange(p.x(), p.y());
                        converted.push_back(p);
                    }
                    if (!inside)
                        continue;
                }
                TWClass_BasicDrawCommand* command = target->AddCommand(from->CommandType());
                for (const QPoint& p : converted)
                    command->Points()->AddPoint(p.x(), p.y());
                if (command->CommandType() == SymLine)
                    command->RotateLine();
                lines.append(CommandLine(*command, filled));
            }
        }
    };
    auto convert = [&](const TWClass_GraphicElementar* element) {
        // The class test guards the static_cast, since the kind is just a number. Other kinds are
        // passed over, including a group inside a group.
        const uint16_t kind = KindOf(element);
        if (kind == WLOT_DrawLine)
            convertLine(element->Basic());
        else if (kind == WLOT_DrawSymbol && element->InheritsFrom(TWClass_DrawSymbol::StaticClass()))
            convertSymbol(static_cast<const TWClass_DrawSymbol*>(element));
    };
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        // Only the top-level element is tested, so members of a group count by the group's layer,
        // whatever their own is.
        if (!OnLayer(element, symbolsLayer))
            continue;
        if (KindOf(element) == WLOT_GraphicGroup) {
            if (const TWClass_GraphicObjects* members = TWClass_GraphicObjects::GroupChildren(element))
                for (qsizetype m = 0; m < members->Count(); ++m)
                    convert(members->ElementAt(m));
        } else {
            convert(element);
        }
    }
    return sign;
}

bool TWClass_Graphic::AssignGraphicSignToObjects(const std::vector<TWClass_GraphicElementar*>& elements,
                                                 const TWClass_GraphicSign& graphicSign)
{
    // Becomes true as soon as one element has taken the sign. Null elements and those without an
    // outline or sign are skipped, so a list can have entries and still change nothing.
    bool changed = false;
    for (TWClass_GraphicElementar* element : elements) {
        TWClass_SignOutLine* fill = element ? element->GetSignOutLine() : nullptr;
        TWClass_GraphicSign* sign = fill ? fill->Sign() : nullptr;
        if (!sign)
            continue;
        sign->AssignClass(&graphicSign);
        element->ClearScreenBuffer();
        AddUpdRectNew(element->ExtR);
        changed = true;
    }
    return changed;
}

void TWClass_Graphic::SIG_Change()
{
    using namespace TWGraphicSignDesignDetail;
    const TWClass_Layers* layers = Layers();
    TSGN_SgnReg* registry = SignRegistry();
    const TWClass_GraphicObjects* objects = GraphicObjects();
    uint8_t previewLayer = 0;
    if (!layers || !registry || !objects || !layers->NumberByName(PreviewLayer, previewLayer) ||
        !IsSignGraphic())
        return;
    const QString libraryName = SignPreviewLibraryName();
    // A new, empty library goes in under the name on each call, so the sign of the previous run
    // does not stay beside the new one.
    registry->RefreshSignLib(libraryName, TW_Borlex::CreateRoot<TWClass_SignLib>());
    // Set before the conversion, so the library is unloaded later even if no sign comes out and it
    // stays empty.
    FOwnsSignPreview = true;
    QStringList discarded;
    std::unique_ptr<TWClass_BasicSign> sign = CreateSignFromGraphic(discarded);
    // Fetched back by name, because the new library was handed to the registry as a temporary.
    TWClass_SignLib* library = registry->FindSignLib(libraryName);
    if (!sign || !library || !library->Signs())
        return;
    // The library's own sign is filled from the converted one, which is freed when this method
    // ends. The tables are built afterwards, with the sign already in place.
    library->Signs()->AddSign()->AssignClass(sign.get());
    library->CreateColorTab();
    library->CreateUniqueColorTab();
    library->CreateNumberIdxTab(false);

    auto graphicSign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    // Sign number 1 is the one CreateSignFromGraphic sets, so the two have to change together.
    graphicSign->SetVectorSign(libraryName, 1, 0x000000, 0xFFFFFF, 0);

    std::vector<TWClass_GraphicElementar*> targets;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!OnLayer(element, previewLayer))
            continue;
        const uint16_t kind = KindOf(element);
        if (IsFillKind(kind)) {
            targets.push_back(element);
        } else if (kind == WLOT_GraphicGroup) {
            // Groups are opened one level deep, and their members are taken by kind alone, without
            // a look at their layer.
            if (const TWClass_GraphicObjects* members = TWClass_GraphicObjects::GroupChildren(element))
                for (qsizetype m = 0; m < members->Count(); ++m)
                    if (IsFillKind(KindOf(members->ElementAt(m))))
                        targets.push_back(members->ElementAt(m));
        }
    }
    // One notice covers all targets, and none is sent when no sign was replaced.
    if (!targets.empty() && AssignGraphicSignToObjects(targets, *graphicSign))
        Notify(16, 1);
}

void TWClass_Graphic::ReleaseSignPreview()
{
    // Without a preview made since the last release there is nothing to do, so a second call is
    // harmless and a document that made no preview leaves a library of that name alone.
    if (!FOwnsSignPreview)
        return;
    FOwnsSignPreview = false;
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->UnLoadSignLib(SignPreviewLibraryName());
}

void TWClass_Graphic::LoadUsedSgnTabs(const QString& replacementLibrary)
{
    TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        // The try sits inside the loop, so elements after a failing one are still handled.
        try {
            if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                element->LoadSgnSymTabs(replacementLibrary);
        } catch (const std::exception&) {
            // A library that does not load shows as missing signs, not as a failure here.
        }
    }
}

// Returns false, with the document unchanged, when the settings name no library; a name of blanks
// counts as none. True means the switch was carried out, not that every element found its signs,
// since LoadUsedSgnTabs swallows their errors.
bool TWClass_Graphic::ChangeBRLXDEFSign()
{
    using namespace TWGraphicSignDesignDetail;
    const QString library =
        ExtReg_ReadString(u"ChildWindows\\GRFMAIN"_s, u"UserPalOpt"_s, u"ChangeBRLXDEF"_s, QString())
            .trimmed();
    TSGN_SgnReg* registry = SignRegistry();
    if (library.isEmpty() || !registry)
        return false;
    // Loaded ahead of the elements and outside any try, so if this throws, no element has been
    // switched and the document is not marked as changed.
    registry->LoadSignLib(library, false);
    LoadUsedSgnTabs(library);
    MarkChanged();
    StoreToBackStream(QString(), TextChangeBRLXDEF, false);
    return true;
}
