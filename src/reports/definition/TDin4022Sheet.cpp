/*
 * Draws borehole layers as a paged form: a fixed frame with heading texts, then five blocks per
 * page holding a layer's cells, remarks and samples. Print and DrawPreview are the two ways in;
 * both choose the table's column of text macros in FVariant and set the mapping from page units to
 * device pixels before they call DrawLayer, which relies on both. DrawLayer fills one block per
 * call and records in a TContinuation how far the remarks and samples have got, so Print repeats
 * it over as many blocks and pages as a layer needs. Groundwater levels are calculated once per
 * table and kept in the sheet.
 */
#include "reports/definition/TDin4022Sheet.h"

#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "logdata/TSVO_GWaterPics.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace TDin4022SheetDetail {

// Block n lies 375 units below block n - 1. Block 0 is the heading block, and blocks 1 to 5 hold
// layers: block 1 starts at 550 + 375 = 925.
constexpr double BlockHeight = 375;
// Tied to the frame drawn by DrawPageFrame: 925 + 5 * 375 = 2800, its bottom edge. A different
// count needs different frame lines.
constexpr int32_t BlocksPerPage = 5;
// The tops of the four text rows in block 0; DrawLayer and DrawBlockGrid add BlockHeight * block
// to reach the same row further down.
constexpr double RowOffsets[4] = {550, 644, 738, 831};
constexpr int32_t RemarkLinesPerBlock = 10;
constexpr int32_t SamplesPerBlock = 10;
// Ten samples fit a block: the last of them starts at 563 + 9 * 35 = 878, and the block ends at
// 925.
constexpr double SampleLineStep = 35;
constexpr uint16_t TextConversionMessages = 9108;
constexpr uint16_t TextPage = 9054;
constexpr uint16_t TextAppendix = 9055;
constexpr uint16_t TextDrillingTime = 9058;

// The text macros of the cells by formula row and variant (none: no text).
const char16_t* const Formulas[13][3] = {
    {u"$DEPTH$", u"$DEPTH$", u"$DEPTHTO$"},
    {u"$PETRO$", u"$PETVERB$", u"$SART[ ]$$PETRO$"},
    {u"ERGBEM", u"ERGBEM", u"ERGBEM"},
    {u"$BESCHBG$", nullptr, u"$BESCHBG$"},
    {u"$BESCHBV$", nullptr, u"$BESCHBV$"},
    {u"$FARBE$", u"$FARBVERB$", u"$FARBE$"},
    {u"?????", u"?????", u"?????"},
    {u"$STRAT$", u"$STRAT$", u"$STRAT$"},
    {u"$GRUPPE@C$", nullptr, u"$GRUPPE@C$"},
    {u"$%KALK@R$", nullptr, u"$%KALK@R$"},
    {u"$BEMERK$", nullptr, u"$INTNOTIZ$"},
    {u"PROBEN", u"PROBEN", u"PROBEN"},
    {u"$GENESE@K$", u"$GENESE1$", nullptr},
};

// The variant is clamped to 1 to 3 and used as a column. A null entry becomes an empty string,
// which Expand turns into an empty cell.
QString Formula(int32_t row, int32_t variant)
{
    const char16_t* text = Formulas[row][std::clamp(variant, 1, 3) - 1];
    return text ? QString::fromUtf16(text) : QString();
}

// A fixed text of the heading block, in page units.
struct THeading
{
    // The number handed to LocalizedString, so the wording follows the language resources.
    uint16_t Text;
    double X;
    double Y;
    // When true, X is the middle of the text, otherwise its left edge.
    bool Centred;
};

// Drawn once per page and only in block 0, so the positions carry no block offset.
const THeading Headings[] = {
    {9019, 470, 560, false},  {9020, 470, 595, false},  {9021, 470, 654, false},  {9022, 470, 748, false},
    {9023, 470, 783, false},  {9024, 470, 841, false},  {9025, 470, 876, false},  {9026, 815, 748, false},
    {9027, 815, 783, false},  {9028, 815, 841, false},  {9029, 815, 876, false},  {9031, 1165, 748, false},
    {9032, 1135, 876, false}, {9033, 1305, 841, false}, {9034, 1305, 876, false}, {9035, 360, 600, true},
    {9036, 360, 680, true},   {9037, 360, 715, true},   {9038, 360, 750, true},   {9039, 360, 785, true},
    {9040, 1550, 600, true},  {9041, 1550, 670, true},  {9042, 1550, 705, true},  {9043, 1550, 740, true},
    {9044, 1550, 775, true},  {9045, 1550, 810, true},  {9046, 1850, 560, true},  {9047, 1850, 595, true},
    {9048, 1740, 760, true},  {9049, 1820, 760, true},  {9050, 1930, 705, true},  {9051, 1930, 740, true},
    {9052, 1930, 775, true},  {9053, 1930, 810, true},
};

// The letter in front of a cell. Unlike the headings it is repeated in the layer blocks, so Y is
// the position in block 0 and the block offset is added when drawing.
struct TLetter
{
    const char16_t* Text;
    double X;
    double Y;
};

const TLetter Letters[] = {
    {u"a)", 435, 560}, {u"b)", 435, 654}, {u"c)", 435, 748},  {u"d)", 780, 748},  {u"e)", 1130, 748},
    {u"f)", 435, 841}, {u"g)", 780, 841}, {u"h)", 1130, 841}, {u"i)", 1270, 841},
};

// A cell of a layer block: x from, x to, row.
struct TCell
{
    double Left;
    double Right;
    // An index into RowOffsets, not a coordinate.
    int32_t Row;
};

// DrawLayer addresses these by position: 1 and 2 take the layer name and its supplement, 3 to 9
// the lettered cells below, 10 the remarks. Inserting an entry shifts them all.
const TCell Cells[] = {
    {360, 470, 2},   {470, 1400, 0},  {470, 1400, 1},  {470, 770, 2},   {815, 1120, 2},  {1165, 1400, 2},
    {470, 770, 3},   {815, 1120, 3},  {1165, 1260, 3}, {1305, 1400, 3}, {1415, 1700, 0},
};

// The gap between a row's line and its first text line. The remarks and samples start at 563,
// which is the first row at 550 plus this inset.
constexpr double CellInset = 13;

// "," ";" and ":" are followed by a blank.
QString InsertBlanksAfterSeparators(const QString& text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text.at(i));
        const QChar c = text.at(i);
        // A separator at the very end, or one already followed by white space, gets no blank:
        // "a;b, c:" becomes "a; b, c:".
        if ((c == u',' || c == u';' || c == u':') && i + 1 < text.size() && !text.at(i + 1).isSpace())
            result.append(u' ');
    }
    return result;
}

// Written with the decimal point of the default locale. Decimals outside 0 to 5 are clamped, so a
// bad option still gives a number.
QString DepthText(double depth, int32_t decimals)
{
    return QLocale().toString(depth, 'f', std::clamp(decimals, 0, 5));
}

// A groundwater level's note: without its leading line breaks, the others as blanks.
QString GroundwaterNote(const QString& note)
{
    QString text = note;
    while (!text.isEmpty() && (text.front() == u'\r' || text.front() == u'\n'))
        text.remove(0, 1);
    // The pair is replaced first; otherwise a Windows line end would leave two blanks instead of
    // one.
    text.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

QString GroundwaterDepth(double depth)
{
    return Ext_FloatToStrFixedDot(depth, 2) + u'm';
}

// The sentence of a SEP3 groundwater level; empty for a kind that has none.
QString Sep3GroundwaterSentence(const TSVO_GWaterPic& picture)
{
    QString lead;
    switch (picture.GWType) {
    case 1:
        lead = u"Grundwasser angetroffen bei "_s;
        break;
    case 2:
        lead = u"gefallen bis "_s;
        break;
    case 3:
        lead = u"gestiegen bis "_s;
        break;
    case 4:
        lead = u"Ruhewasserstand bei "_s;
        break;
    case 7:
        lead = u"versickert bei "_s;
        break;
    // A level of another kind adds nothing to the text, but GroundwaterText still takes it off its
    // list together with its observation.
    default:
        return {};
    }
    // The note goes in brackets behind the depth and is left out when empty. The line break at the
    // end puts each sentence on its own line in the remarks column.
    QString sentence = lead + GroundwaterDepth(picture.LG);
    const QString note = GroundwaterNote(picture.Txt2);
    if (!note.isEmpty())
        sentence += u" ("_s + note + u')';
    return sentence + u'\n';
}

TWO_Pen ThickPen()
{
    return TWO_Pen(TWO_PenStyle::Solid, 3, 0);
}

TWO_Pen ThinPen()
{
    return TWO_Pen(TWO_PenStyle::Solid, 0, 0);
}

} // namespace TDin4022SheetDetail

TDin4022Sheet::TDin4022Sheet(TWClass_BorlexObject& object, const TDin4022Options& options)
    : FObject(object), FOptions(options)
{
    // Trimmed once here, because Print and DrawPreview pass the string on to
    // SAMPLES_CreateSampleList as it stands.
    FOptions.SampleTypes = FOptions.SampleTypes.trimmed();
    // A missing or broken logo leaves the logo box empty.
    if (FOptions.DrawLogo && !FOptions.LogoFileName.isEmpty() && QFileInfo::exists(FOptions.LogoFileName))
        FLogo.load(FOptions.LogoFileName);
}

TDin4022Sheet::~TDin4022Sheet() = default;

// Remembers the levels of the last table asked for, since DrawLayer needs them again for each
// block. A call with another table replaces the list, so the returned reference is valid only
// until then. Later changes to the levels in the object are not picked up by the same sheet.
const TSVO_GWaterPics& TDin4022Sheet::Groundwater(const QString& tableDescriptor)
{
    if (FGroundwater && FGroundwaterTable.compare(tableDescriptor, Qt::CaseInsensitive) == 0)
        return *FGroundwater;
    FGroundwater = std::make_unique<TSVO_GWaterPics>();
    FGroundwaterTable = tableDescriptor;
    // This layer table takes its levels from a table of their own, S3GRUNDW; for the others the
    // levels are calculated from the layer table's descriptor.
    if (tableDescriptor.compare(u"S3SCHDAT"_s, Qt::CaseInsensitive) == 0)
        FObject.GWATER_CalculateSEP3(u"S3GRUNDW"_s, *FGroundwater);
    else
        FObject.GWATER_CalculatePictures(tableDescriptor, *FGroundwater);
    return *FGroundwater;
}

// A layer covers the depths from top, exclusive, to bottom, inclusive. With layers 0 to 2.5 and
// 2.5 to 4, a level at 2.5 therefore belongs to the upper one and is not written twice.
QString TDin4022Sheet::GroundwaterText(const QString& tableDescriptor, double top, double bottom)
{
    using namespace TDin4022SheetDetail;
    const TSVO_GWaterPics& pictures = Groundwater(tableDescriptor);
    QString text;
    if (tableDescriptor.compare(u"S3SCHDAT"_s, Qt::CaseInsensitive) == 0) {
        // An encounter or a resting level in the layer opens its event: then every level of the
        // same observation follows, each written once.
        std::vector<const TSVO_GWaterPic*> open;
        // A list of pointers that can be shortened while the cached levels stay untouched.
        for (const TSVO_GWaterPic* picture : pictures)
            open.push_back(picture);
        bool found = true;
        while (found) {
            found = false;
            for (size_t i = 0; i < open.size(); ++i) {
                const TSVO_GWaterPic* start = open[i];
                // Only the opening level must lie in the layer. If a level of kind 1 at 3 m opens
                // in a layer from 2 to 5 m, a kind 4 level of the same SNumb at 6 m is still
                // written right behind it.
                if ((start->GWType != 1 && start->GWType != 4) || start->LG <= top || start->LG > bottom)
                    continue;
                text += Sep3GroundwaterSentence(*start);
                // Removes only the pointer. The level itself belongs to the cached list, so start
                // can still be read in the loop below.
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
                for (auto it = open.begin(); it != open.end();) {
                    if ((*it)->SNumb == start->SNumb) {
                        text += Sep3GroundwaterSentence(**it);
                        it = open.erase(it);
                    } else {
                        ++it;
                    }
                }
                found = true;
                // The erasures have shifted the indices, so the search begins again from the
                // front. Each round removes at least one entry, which ends the outer loop.
                break;
            }
        }
        return text;
    }
    for (const TSVO_GWaterPic* picture : pictures) {
        if (picture->GWTypeText.isEmpty())
            continue;
        // The upper bound is exclusive, so without the second condition a level at depth 0 would
        // belong to no layer.
        const bool inLayer = (picture->LG > top && picture->LG <= bottom) || (top == 0 && picture->LG == 0);
        if (!inLayer)
            continue;
        text += picture->GWTypeText + u' ' + GroundwaterDepth(picture->LG);
        const QString note = GroundwaterNote(picture->Txt);
        if (!note.isEmpty())
            text += u" ("_s + note + u')';
        text += u'\n';
    }
    return text;
}

// The origin is the page position that falls on device pixel 0, the scale is pixels per page unit.
// Font sizes, line heights and wrapping widths depend on the scale too, so this must run before
// anything is measured or drawn.
void TDin4022Sheet::SetMapping(double scaleX, double scaleY, double originX, double originY)
{
    FScaleX = scaleX;
    FScaleY = scaleY;
    FOriginX = originX;
    FOriginY = originY;
}

// With a scale of 2.4 and an origin of 50, the frame's left edge at 300 becomes (300 - 50) * 2.4 =
// 600 pixels.
int32_t TDin4022Sheet::X(double x) const
{
    return static_cast<int32_t>(std::lround((x - FOriginX) * FScaleX));
}

int32_t TDin4022Sheet::Y(double y) const
{
    return static_cast<int32_t>(std::lround((y - FOriginY) * FScaleY));
}

// Chooses the column of the Formulas table; a table not named here uses the first.
int32_t TDin4022Sheet::Variant(const QString& tableDescriptor)
{
    if (tableDescriptor.compare(u"SNHYSV1"_s, Qt::CaseInsensitive) == 0)
        return 2;
    if (tableDescriptor.compare(u"S3SCHDAT"_s, Qt::CaseInsensitive) == 0 ||
        tableDescriptor.compare(u"KLESCHS3"_s, Qt::CaseInsensitive) == 0)
        return 3;
    return 1;
}

// Drops everything from the message heading onwards, then also a rule of equals signs standing
// above it. With a heading of ten characters, "Sand", a line of ten equals signs and the heading
// leave just "Sand" and its line break.
QString TDin4022Sheet::CutConversionMessages(const QString& remarks)
{
    const QString messages = LocalizedString(TDin4022SheetDetail::TextConversionMessages);
    QString result = remarks;
    // An empty heading would be found at position 0 and would wipe out the whole remark.
    if (!messages.isEmpty()) {
        const qsizetype at = result.indexOf(messages, 0, Qt::CaseInsensitive);
        if (at >= 0)
            result.truncate(at);
        // The rule is recognised by its length, which must reach that of the heading; shorter runs
        // of equals signs in a remark are kept.
        const qsizetype rule = result.indexOf(QString(messages.size(), u'='));
        if (rule >= 0)
            result.truncate(rule);
    }
    return result;
}

void TDin4022Sheet::Line(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(X(x1), Y(y1));
    dc.LineTo(X(x2), Y(y2));
}

TWO_FontFacePtr TDin4022Sheet::Face(double points, bool bold) const
{
    // A point is 0.3528 mm: 3.528 world units.
    QFont font(u"Liberation Sans"_s);
    font.setBold(bold);
    // At a vertical scale of 2.4, 8 points give 8 * 3.528 * 2.4 = 67.7, so 68 pixels. The lower
    // bound of 1 matters for tiny previews, as QFont accepts no pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 3.528 * FScaleY))));
    return std::make_shared<const TWO_FontFace>(font);
}

// The position is in page units. The alignment is set with each text, so no call depends on what
// the one before left behind.
void TDin4022Sheet::Text(TWO_DeviceContext& dc, double x, double y, const QString& text, uint32_t align)
{
    if (text.isEmpty())
        return;
    dc.SetTextAlign(align);
    dc.TextOut(X(x), Y(y), text);
}

// Measures with the font selected in dc, so the font must be set first and stay the same until the
// lines are drawn. Runs of blanks shrink to one. Empty lines are kept inside the text but dropped
// at its end: "a", an empty line, "b" and a final break give three lines, and an empty text gives
// none.
QStringList TDin4022Sheet::WrapLines(TWO_DeviceContext& dc, const QString& text, double width) const
{
    QStringList result;
    const int32_t limit = std::max(1, static_cast<int32_t>(std::lround(width * FScaleX)));
    const TWO_FontFace& face = dc.SelectedFace();
    QString normalised = text;
    normalised.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    for (const QString& paragraph : normalised.split(u'\n')) {
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            result.append(QString());
            continue;
        }
        QString line;
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            // The first word of a line is taken whatever its width, so an overlong word stands
            // alone, undivided, and may run past the cell.
            if (line.isEmpty() || face.TextWidth(candidate) <= limit) {
                line = candidate;
                continue;
            }
            result.append(line);
            line = word;
        }
        result.append(line);
    }
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// Draws from line first on and returns how many lines it drew. The callers use that count to carry
// on in the next cell or block.
int32_t TDin4022Sheet::DrawCellLines(TWO_DeviceContext& dc, const QStringList& lines, int32_t first,
                                     int32_t maxLines, double left, double top)
{
    // The font height is in pixels; dividing by the scale brings it back to page units, in which
    // Text expects its position.
    const double lineHeight = dc.SelectedFace().Height / std::max(FScaleY, 1e-9);
    int32_t drawn = 0;
    for (int32_t i = first; i < lines.size() && drawn < maxLines; ++i, ++drawn)
        Text(dc, left, top + drawn * lineHeight, lines.at(i), 0);
    return drawn;
}

QString TDin4022Sheet::Expand(const QString& macro, int32_t translation, const TWClass_Record& record,
                              const TWClass_TableStructure& structure)
{
    if (macro.isEmpty())
        return {};
    return FObject.TRANSLATE_RecordData(macro, translation, &record, &structure,
                                        TSVO_TransOpts(TSVO_TransOpt::to_UseChar13) |
                                            TSVO_TransOpt::to_IgnoreUnknownFields);
}

void TDin4022Sheet::DrawBlockGrid(TWO_DeviceContext& dc, int32_t block)
{
    using namespace TDin4022SheetDetail;
    const double offset = BlockHeight * block;
    dc.SetPen(ThinPen());
    for (double row : {RowOffsets[1], RowOffsets[2], RowOffsets[3]})
        Line(dc, 420, row + offset, 1400, row + offset);
    Line(dc, 770, 738 + offset, 770, 925 + offset);
    Line(dc, 1120, 738 + offset, 1120, 925 + offset);
    Line(dc, 1260, 831 + offset, 1260, 925 + offset);
    TWO_DeviceContextState state(dc);
    dc.SetFont({Face(8, true), 0});
    dc.SetBackgroundMode(TWO_BackgroundMode::Transparent);
    for (const TLetter& letter : Letters)
        Text(dc, letter.X, letter.Y + offset, QString::fromUtf16(letter.Text), 0);
}

void TDin4022Sheet::DrawPageFrame(TWO_DeviceContext& dc, int32_t page)
{
    using namespace TDin4022SheetDetail;
    TWO_DeviceContextState state(dc);
    dc.SetBackgroundMode(TWO_BackgroundMode::Transparent);
    dc.SetBrush(TWO_Brush(TWO_BrushStyle::Null, 0xFFFFFF));
    dc.SetPen(ThickPen());
    dc.Rectangle(X(300), Y(150), X(2000), Y(2800));
    Line(dc, 300, 350, 2000, 350);
    Line(dc, 300, 500, 2000, 500);
    // The boundaries of the layer blocks, each BlockHeight below the one before.
    for (double y : {925.0, 1300.0, 1675.0, 2050.0, 2425.0})
        Line(dc, 300, y, 2000, y);
    Line(dc, 650, 150, 650, 350);
    Line(dc, 1700, 150, 1700, 500);
    Line(dc, 420, 500, 420, 2800);
    dc.SetPen(ThinPen());
    Line(dc, 300, 410, 1700, 410);
    Line(dc, 300, 550, 2000, 550);
    Line(dc, 1700, 644, 2000, 644);
    Line(dc, 1400, 500, 1400, 2800);
    // The divider belongs to the level text written further down, and both depend on the same
    // option.
    if (FOptions.DrawLevelText)
        Line(dc, 1400, 410, 1400, 500);
    Line(dc, 1700, 500, 1700, 2800);
    // The lines of the three sample columns are interrupted between 550 and 644, where the heading
    // runs across all three.
    for (double x : {1780.0, 1860.0}) {
        Line(dc, x, 500, x, 550);
        Line(dc, x, 644, x, 2800);
    }
    // The image is stretched to the logo box, 5 units inside its lines, without keeping its
    // proportions.
    if (!FLogo.isNull() && dc.Painter())
        dc.Painter()->drawImage(QRect(QPoint(X(305), Y(155)), QPoint(X(645), Y(345))), FLogo);

    dc.SetFont({Face(14, false), 0});
    Text(dc, 1175, 190, LocalizedString(9017), TWO_TextAlignCenter);
    dc.SetFont({Face(8, true), 0});
    Text(dc, 1175, 270, LocalizedString(9018), TWO_TextAlignCenter);
    for (const THeading& heading : Headings)
        Text(dc, heading.X, heading.Y, LocalizedString(heading.Text), heading.Centred ? TWO_TextAlignCenter : 0);
    // The middles of the six numbered columns, for example 360 between the lines at 300 and 420.
    const double numbers[] = {360, 910, 1550, 1740, 1820, 1930};
    for (int i = 0; i < 6; ++i)
        Text(dc, numbers[i], 510, QString::number(i + 1), TWO_TextAlignCenter);
    Text(dc, 1720, 290, LocalizedString(TextPage) + u' ' + QString::number(page), 0);

    const TSVO_TransOpts general = TSVO_TransOpts(TSVO_TransOpt::to_IgnoreUnknownFields);
    if (FOptions.DrawPageText) {
        Text(dc, 1720, 170, LocalizedString(TextAppendix), 0);
        const QString appendix =
            InsertBlanksAfterSeparators(FObject.TRANSLATE_GeneralData(FOptions.PageText, 0, general));
        const QStringList lines = WrapLines(dc, appendix, 270);
        // The box has room for two lines; further lines of the page text are not printed.
        DrawCellLines(dc, lines, 0, 2, 1720, 210);
    }
    Text(dc, 320, 365, FObject.TRANSLATE_GeneralData(FOptions.ProjectText, 0, general), 0);

    auto generalField = [&](const QString& name) {
        return FObject.TRANSLATE_GeneralData(u'$' + name + u'$', 0, general).trimmed();
    };
    // Each end of the drilling time has a second field that is used when the first is empty.
    QString start = generalField(u"BOHRZ_VON"_s);
    if (start.isEmpty())
        start = generalField(u"BZEITA"_s);
    QString end = generalField(u"BOHRZ_BIS"_s);
    if (end.isEmpty())
        end = generalField(u"BZEITE"_s);
    // The start decides the layout: without one the BEARB_DAT field is printed, even if an end is
    // known; with a start alone, that single date; with both, a from and to pair.
    if (start.isEmpty()) {
        const QString edited = generalField(u"BEARB_DAT"_s);
        Text(dc, 1720, 365, u"Datum: "_s + edited, 0);
    } else if (end.isEmpty()) {
        Text(dc, 1720, 365, u"Datum: "_s + start, 0);
    } else {
        Text(dc, 1720, 365, LocalizedString(TextDrillingTime), 0);
        Text(dc, 1720, 405, u"von:"_s, 0);
        Text(dc, 1800, 405, start, 0);
        Text(dc, 1720, 445, u"bis:"_s, 0);
        Text(dc, 1800, 445, end, 0);
    }
    if (FOptions.DrawLevelText) {
        QString level = generalField(u"ZCOORDB"_s);
        if (!level.isEmpty()) {
            // The field text arrives with a point, while the depths on the sheet use the locale's
            // sign: 12.34 is printed as 12,34 under a German locale.
            level.replace(u'.', QLocale().decimalPoint());
            Text(dc, 1420, 435, FOptions.LevelText + u' ' + level + u'm', 0);
        }
    }
    dc.SetFont({Face(10, false), 0});
    Text(dc, 320, 430, FObject.TRANSLATE_GeneralData(FOptions.LocationText, 0, general), 0);
    DrawBlockGrid(dc, 0);
}

// Fills one block and returns true once both remarks and samples are finished. Each continuation
// value is the index of the next line or sample, or -1 when that column is done. The caller passes
// the same object again with the next block until the result is true.
bool TDin4022Sheet::DrawLayer(TWO_DeviceContext& dc, bool drawLines, TContinuation& continuation,
                              int32_t depthDecimals, int32_t fontSize, int32_t block, int32_t translation,
                              const TWClass_Table* samples, double top, double bottom, bool subLayer,
                              const TWClass_TableStructure& structure, const TWClass_Record& record)
{
    using namespace TDin4022SheetDetail;
    TWO_DeviceContextState state(dc);
    dc.SetBackgroundMode(TWO_BackgroundMode::Transparent);
    const double offset = BlockHeight * block;
    // A row is about 94 units high, which leaves 81 below the inset. Three lines of 8 points need
    // at least 3 * 28.2 = 85, three of 6 points about 64, so only the smallest size gets a third
    // line.
    const int32_t linesPerCell = fontSize <= 6 ? 3 : 2;
    auto cellTop = [&](int32_t row) { return RowOffsets[row] + offset + CellInset; };
    // True only on a layer's first call: afterwards Remarks is either -1 or greater than 0.
    // Continuation blocks therefore get neither grid lines nor the lettered cells again.
    const bool starting = continuation.Remarks == 0 && continuation.Samples == 0;
    if (starting && drawLines)
        DrawBlockGrid(dc, block);
    dc.SetFont({Face(fontSize, false), 0});
    if (starting) {
        if (subLayer) {
            const QString decimals = QString::number(std::clamp(depthDecimals, 0, 5));
            // The number of decimals is built into the macro itself. Backslashes left after the
            // expansion become line breaks.
            const QString caption = Expand(u"Unter-\\schicht\\$[\\von\\]DEPTHFROM@."_s + decimals +
                                               u"$$[\\bis\\]DEPTHTO@."_s + decimals + u'$',
                                           translation, record, structure);
            QString text = caption;
            text.replace(u'\\', u'\n');
            const QStringList lines = WrapLines(dc, text, 140);
            const double lineHeight = dc.SelectedFace().Height / std::max(FScaleY, 1e-9);
            for (qsizetype i = 0; i < lines.size(); ++i)
                Text(dc, 430, cellTop(0) + i * lineHeight, lines.at(i), TWO_TextAlignCenter);
        } else {
            // Only the lower depth is printed for a main layer.
            Text(dc, 360, 738 + offset, DepthText(bottom, depthDecimals),
                 TWO_TextAlignCenter | TWO_TextAlignBottom);
        }
        const TCell& nameCell = Cells[1];
        const QStringList name =
            WrapLines(dc, Expand(Formula(1, FVariant), translation, record, structure),
                      nameCell.Right - nameCell.Left);
        const int32_t drawn = DrawCellLines(dc, name, 0, linesPerCell, nameCell.Left, cellTop(nameCell.Row));
        const TCell& remarkCell = Cells[2];
        // This row of the table holds a field name, not a macro, so the value is read straight
        // from the record.
        const QString supplement = record.GetValue(Formula(2, FVariant));
        if (supplement.isEmpty()) {
            DrawCellLines(dc, name, drawn, linesPerCell, remarkCell.Left, cellTop(remarkCell.Row));
        } else {
            QString text = supplement;
            text.replace(u'\\', u'\n');
            DrawCellLines(dc, WrapLines(dc, text, remarkCell.Right - remarkCell.Left), 0, linesPerCell,
                          remarkCell.Left, cellTop(remarkCell.Row));
        }
        auto drawCell = [&](int32_t cellIndex, const QString& text) {
            const TCell& cell = Cells[cellIndex];
            DrawCellLines(dc, WrapLines(dc, text, cell.Right - cell.Left), 0, linesPerCell, cell.Left,
                          cellTop(cell.Row));
        };
        drawCell(3, Expand(Formula(3, FVariant), translation, record, structure));
        drawCell(4, Expand(Formula(4, FVariant), translation, record, structure));
        drawCell(5, Expand(Formula(5, FVariant), translation, record, structure));
        // Variant 1 joins the special text and the genesis with a comma, variant 2 has only the
        // genesis and variant 3 only the special text.
        QString usual;
        if (FVariant != 2)
            usual = FObject.LAYERS_CalculateRecordSpecialText(record, structure, translation, 4,
                                                               TWB_WhatText::Klartext);
        if (FVariant != 3) {
            const QString genesis = Expand(Formula(12, FVariant), translation, record, structure);
            if (!genesis.isEmpty())
                usual = usual.isEmpty() ? genesis : usual + u", "_s + genesis;
        }
        drawCell(6, InsertBlanksAfterSeparators(usual));
        drawCell(7, Expand(Formula(7, FVariant), translation, record, structure));
        drawCell(8, Expand(Formula(8, FVariant), translation, record, structure));
        drawCell(9, Expand(Formula(9, FVariant), translation, record, structure));
    }

    // The text is put together and wrapped anew for each block. The saved line index fits only
    // because font, width and content are the same each time.
    if (continuation.Remarks >= 0) {
        QString remarks;
        if (FOptions.DrawComments)
            remarks = CutConversionMessages(Expand(Formula(10, FVariant), translation, record, structure));
        // Done before the groundwater text is added, so a "#" in a level's note stays as it is.
        remarks.replace(u'#', u'Ø');
        if (!remarks.isEmpty())
            remarks.append(u'\n');
        if (!subLayer && structure.Description())
            remarks.append(GroundwaterText(structure.Description()->Tab_Desc(), top, bottom));
        remarks.append(FObject.LAYERS_CalculateRecordSpecialText(record, structure, translation, 5,
                                                                 TWB_WhatText::Klartext));
        remarks = InsertBlanksAfterSeparators(remarks);
        const TCell& cell = Cells[10];
        const QStringList lines = WrapLines(dc, remarks, cell.Right - cell.Left);
        if (lines.isEmpty()) {
            continuation.Remarks = -1;
        } else {
            const int32_t drawn =
                DrawCellLines(dc, lines, continuation.Remarks, RemarkLinesPerBlock, 1415, 563 + offset);
            const int32_t next = continuation.Remarks + drawn;
            // With 23 lines the value goes from 0 to 10, to 20 and then to -1, which takes three
            // blocks.
            continuation.Remarks = next < lines.size() ? next : -1;
        }
    }

    if (continuation.Samples >= 0) {
        // Print passes no sample list for a sub-layer, so its sample column is finished at once.
        const int32_t count = samples ? samples->RecordCount() : 0;
        if (count == 0) {
            continuation.Samples = -1;
        } else {
            int32_t index = continuation.Samples;
            const TWClass_TableStructure* sampleStructure = samples->TableStructure();
            const qsizetype typeField = sampleStructure && sampleStructure->FieldDefs()
                                            ? sampleStructure->FieldDefs()->GetFirstPrimarySignField()
                                            : -1;
            for (int32_t line = 0; line < SamplesPerBlock && index < count; ++line, ++index) {
                const TWClass_Record* sample = samples->GetRecord(index);
                // A record that cannot be read still uses up its line, because the loop advances
                // both counters.
                if (!sample)
                    continue;
                const double y = 563 + offset + line * SampleLineStep;
                if (typeField >= 0)
                    Text(dc, 1740, y, sample->GetValue(typeField), TWO_TextAlignCenter);
                // Fields 5 and 4 are addressed by position, so this depends on the field order of
                // the list that SAMPLES_CreateSampleList builds.
                Text(dc, 1845, y, sample->GetValue(5), TWO_TextAlignRight);
                Text(dc, 1980, y, DepthText(sample->GetValueReal(4), 2), TWO_TextAlignRight);
            }
            continuation.Samples = index < count ? index : -1;
        }
    }
    return continuation.Remarks < 0 && continuation.Samples < 0;
}

// Returns false if the table has no such form, its structure cannot be read or the user cancels
// before a page. A page limit of 0 or less means no limit on that side.
bool TDin4022Sheet::Print(const QString& tableDescriptor, IBorlexPrintTarget& target, int32_t copies,
                          int32_t lastPage, int32_t firstPage)
{
    using namespace TDin4022SheetDetail;
    const TEPR_PrinterParams& params = target.Params();
    // Pixels per page unit. A printer that reports no size gets a scale of 1 instead of a division
    // by zero.
    const double scaleX = params.PrinterHS > 0 ? double(params.PrinterHR) / params.PrinterHS : 1.0;
    const double scaleY = params.PrinterVS > 0 ? double(params.PrinterVR) / params.PrinterVS : 1.0;
    // Half the difference between the full and the printable size is taken as the margin: 2100 and
    // 2000 give 50.
    double originX = (params.PrinterHF - params.PrinterHS) / 2.0;
    double originY = (params.PrinterVF - params.PrinterVS) / 2.0;
    // A header above the printable area moves the page down.
    if (originY > 150)
        originY = 150;
    SetMapping(scaleX, scaleY, originX, originY);

    QString table = tableDescriptor;
    if (FObject.ObjectDescriptor().compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0) {
        QString version;
        // The layers may be stored under another descriptor, which then replaces the given one for
        // everything that follows, including the choice of the variant.
        if (FObject.LAYERS_GetVersionByIntGruppe(tableDescriptor, false, version) && !version.isEmpty())
            table = version;
    }
    if (!FObject.LAYERS_IsDINFormularTabDesc(table))
        return false;
    const TWClass_Table* layerTable = FObject.TABLES_FindTable(table);
    const TWClass_TableStructure* structure = FObject.TABLES_ReadStructure(table);
    if (!structure)
        return false;
    FVariant = Variant(table);
    // Stays empty when the table does not exist. The loop below may therefore dereference
    // layerTable, as it runs only if there are layers.
    QList<TWClass_Record*> layers;
    if (layerTable)
        FObject.LAYERS_GetLayerRecordPointers(table, true, layers);
    const bool components = structure->Description() && structure->Description()->LayerHasComponents();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    const int32_t fontSize = std::clamp(FOptions.FontSize, 6, 8);
    const int32_t translation = 0;

    // A page break is owed, not yet made. It is carried out only when another page really starts,
    // so no blank page follows the last one. It lives outside the copies loop so that the next
    // copy starts on a new page.
    bool pagePending = false;
    for (int32_t copy = 0; copy < std::max(1, copies); ++copy) {
        int32_t layer = 0;
        int32_t page = 1;
        if (firstPage > 0) {
            // Counts five layer records to a page: page 3 begins with the record at index 10 and
            // is numbered 3.
            layer = (firstPage - 1) * BlocksPerPage;
            page = firstPage;
        }
        int32_t block = 1;
        TWO_DeviceContext dc(target.Canvas());
        auto startPage = [&]() -> bool {
            if (target.CancelRequested())
                return false;
            if (pagePending)
                target.NewPage();
            pagePending = false;
            DrawPageFrame(dc, page);
            return true;
        };
        // Without layers each copy is one page with five empty blocks, a form to fill in by hand.
        if (layers.isEmpty()) {
            if (!startPage())
                return false;
            for (int32_t b = 1; b <= BlocksPerPage; ++b)
                DrawBlockGrid(dc, b);
            pagePending = true;
            continue;
        }
        bool stopped = false;
        double previousBottom = 0;
        // Starts at the first layer even when printing begins later, because previousBottom must
        // be right for the first layer that is printed.
        for (qsizetype i = 0; i < layers.size() && !stopped; ++i) {
            const TWClass_Record& record = *layers.at(i);
            const bool subLayer = components && !record.IsMainLayer(counterField);
            double top = 0;
            double bottom = 0;
            FObject.LAYERS_GetLayerBegEnd(*layerTable, &record, top, bottom);
            // In a table without components a layer begins where the one before ended, whatever
            // beginning the record gives.
            if (!components)
                top = previousBottom;
            // A sub-layer does not move the boundary, which belongs to the main layers.
            if (!subLayer)
                previousBottom = bottom;
            if (i < layer)
                continue;
            // Created once per layer and kept through all its blocks, since the continuation
            // counts into this list.
            std::unique_ptr<TWClass_Table> layerSamples;
            if (!subLayer)
                layerSamples = FObject.SAMPLES_CreateSampleList(top, bottom, FOptions.SampleTypes);
            TContinuation continuation;
            bool complete = false;
            while (!complete) {
                if (block == 1 && !startPage()) {
                    return false;
                }
                complete = DrawLayer(dc, true, continuation, FOptions.DepthDecimals, fontSize, block, translation,
                                     layerSamples.get(), top, bottom, subLayer, *structure, record);
                ++block;
                if (block > BlocksPerPage) {
                    block = 1;
                    pagePending = true;
                    ++page;
                    // Tested right after a page is full: with a last page of 2, page becomes 3
                    // behind its fifth block and printing ends, even in the middle of a layer.
                    if (lastPage > 0 && page > lastPage) {
                        stopped = true;
                        break;
                    }
                }
            }
        }
        // Completes the last page with empty blocks. After seven blocks, block is 3, so 3, 4 and 5
        // are drawn; a value of 1 means the page was already full.
        if (!stopped && block > 1) {
            for (; block <= BlocksPerPage; ++block)
                DrawBlockGrid(dc, block);
            block = 1;
            pagePending = true;
        }
    }
    return true;
}

// Draws one layer, numbered from 1, into the given rectangle without grid lines. The result is
// false if its remarks or samples need more than this one block; it is true as well when there is
// nothing to draw.
bool TDin4022Sheet::DrawPreview(QPainter& painter, const QRectF& block, const QString& tableDescriptor,
                                int32_t layerNumber, int32_t translation)
{
    using namespace TDin4022SheetDetail;
    const TWClass_Table* table = FObject.TABLES_FindTable(tableDescriptor);
    const TWClass_TableStructure* structure = FObject.TABLES_ReadStructure(tableDescriptor);
    // The size test also protects the divisions by the scale below.
    if (!table || !structure || block.width() <= 0 || block.height() <= 0)
        return true;
    QList<TWClass_Record*> layers;
    FObject.LAYERS_GetLayerRecordPointers(tableDescriptor, false, layers);
    if (layerNumber < 1 || layerNumber > layers.size())
        return true;
    const TWClass_Record& record = *layers.at(layerNumber - 1);
    FVariant = Variant(tableDescriptor);
    const double scaleX = block.width() / 1700.0;
    const double scaleY = block.height() / BlockHeight;
    // Places block 1, from 300 to 2000 across and from 925 down, exactly on the rectangle. For a
    // left edge of 10 and a width of 850 the scale is 0.5 and the origin 280, so 300 maps to 10
    // and 2000 to 860.
    SetMapping(scaleX, scaleY, 300 - block.left() / scaleX, 925 - block.top() / scaleY);
    double top = 0;
    double bottom = 0;
    FObject.LAYERS_GetLayerBegEnd(*table, &record, top, bottom);
    std::unique_ptr<TWClass_Table> samples = FObject.SAMPLES_CreateSampleList(top, bottom, FOptions.SampleTypes);
    TWO_DeviceContext dc(&painter);
    TContinuation continuation;
    return DrawLayer(dc, false, continuation, 2, 8, 1, translation, samples.get(), top, bottom, false, *structure,
                     record);
}

bool DrawDin4022SheetPreviewLayer(QPainter& painter, const QRectF& block, TWClass_BorlexObject& object,
                                  const QString& tableDescriptor, int32_t layerNumber, int32_t translation)
{
    // A new sheet for each call reads the options afresh and calculates the groundwater levels
    // again.
    TDin4022Sheet sheet(object, TDin4022Options::Read());
    return sheet.DrawPreview(painter, block, tableDescriptor, layerNumber, translation);
}

bool TDin4022SheetPrinter::PrintSheet(TWClass_Graphic& /*graphic*/, const TWClass_BorlexObject* object,
                                      const QString& tableDescription, IBorlexPrintTarget& target) const
{
    if (!object || !target.Canvas())
        return false;
    // The sheet only reads the object; its macro expansion keeps a memo of its own.
    TDin4022Sheet sheet(const_cast<TWClass_BorlexObject&>(*object), TDin4022Options::Read());
    // Print takes the last page before the first, so the end of the range is passed ahead of its
    // beginning.
    return sheet.Print(tableDescription, target, 1, target.DlgEndPage, target.DlgBegPage);
}
