/*
 * Holds a library of fill signs with its lookup tables, and compiles such a library from the lines
 * of a text sign table. During compilation a header line opens a sign, the lines below it add
 * drawing commands and widen the sign's extent, and the next header or the end of the text closes
 * and checks it. The number index and the two colour tables are derived from the sign list, so
 * they have to be rebuilt whenever that list changes. Loading, copying and compiling all end in
 * the same three rebuild steps.
 */
#include "graphics/elements/signs/TW_SignLib.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_IntRectangle.h"
#include "graphics/elements/symbols/TW_SignScriptLines.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SignLib, TW_Borlex)

namespace TWSignLibDetail {

constexpr int16_t OldStreamClassId = 1607;
constexpr int MinBox = 10;
constexpr int MaxBox = 500;

const TSTMIdf& StreamIdentifier()
{
    // The lookup runs on the first call; later calls return the kept copy.
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-SGNLIB"_s)->Idf;
    return idf;
}

// The header keyword of a sign type, how many parts it has, and whether its values are box
// coordinates (checked against the box) or lie about a placement point within the range.
struct TSignTypeKeyword
{
    const char16_t* Keyword;
    TSgnDrawType Type;
    int Parts;
    bool WholeCell;
    int Range;
};

// A TYP1B sign, for example, has parts 1 and 2 and takes values from -11 to 11, while a TYP3A sign
// has one part and takes values from 0 up to its box size.
constexpr TSignTypeKeyword SignTypeKeywords[] = {
    {u"TYPNULL", SgnNull, 0, false, 0}, {u"TYP1A", Sgn12a, 1, false, 11},  {u"TYP1B", Sgn12b, 2, false, 11},
    {u"TYP1C", Sgn12c, 3, false, 11},   {u"TYP2", Sgn4, 1, false, 25},     {u"TYP3A", Sgn1A, 1, true, 0},
    {u"TYP3B", Sgn1B, 1, true, 0},      {u"TYP4A", SgnWA, 1, true, 0},     {u"TYP4B", SgnWB, 1, true, 0},
    {u"TYP5A", SgnAddA, 1, false, 11},  {u"TYP5B", SgnAddB, 2, false, 11},
};

// In 64 bits: a circle's radius is not range-checked, so its extent may leave the 32-bit range.
struct TExtent
{
    // The sides start inverted, left at the far right and right at the far left, so that the first
    // point added sets all four.
    int64_t Left = std::numeric_limits<int32_t>::max();
    int64_t Top = std::numeric_limits<int32_t>::max();
    int64_t Right = -std::numeric_limits<int32_t>::max();
    int64_t Bottom = -std::numeric_limits<int32_t>::max();

    void Add(int64_t x, int64_t y)
    {
        Left = std::min(Left, x);
        Top = std::min(Top, y);
        Right = std::max(Right, x);
        Bottom = std::max(Bottom, y);
    }
    bool InsideBox(int64_t width, int64_t height) const
    {
        return Left >= 0 && Top >= 0 && Right <= width && Bottom <= height;
    }
};

// The sign being compiled.
struct TCompiling
{
    TWClass_BasicSign* Sign = nullptr;
    const TSignTypeKeyword* Type = nullptr;
    // Kept because some errors show only when the sign is closed, many lines after its header.
    int32_t HeaderLine = 0;
    // Commands that come before any part heading belong to part 1.
    int Part = 1;
    TExtent Extent;
};

// The text inside the last bracket pair of a header field, pairs matched backwards.
QString FieldValue(const QString& field)
{
    const qsizetype close = field.lastIndexOf(u']');
    // Without a closing bracket, or without an opening one to match it, the value is empty.
    if (close < 0)
        return QString();
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (field[i] == u']')
            ++depth;
        else if (field[i] == u'[' && --depth == 0)
            return field.mid(i + 1, close - i - 1);
    }
    return QString();
}

// A colour in hexadecimal with its red in the lowest byte; an optional "$" in front; 0 when the
// text is empty or no number.
uint32_t HexColor(const QString& text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(u'$'))
        hex.remove(0, 1);
    bool ok = false;
    // Text that needs more than 32 bits also fails to convert and gives 0; "$FF" gives 255, which
    // is pure red.
    const uint value = hex.toUInt(&ok, 16);
    return ok ? uint32_t(value) : 0;
}

void StartSign(TWClass_BasicSigns& signs, TCompiling& current, const TSignScriptLine& line, int32_t counter,
               int32_t off)
{
    QStringList fields;
    // A tab after every closing bracket cuts the header into one field per bracket pair. An empty
    // pair "[]" still yields an empty field, so the fields behind it keep their positions.
    for (const QString& part : QString(line.Text).replace(u"]"_s, u"]\t"_s).split(u'\t')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            fields.append(FieldValue(trimmed));
    }
    TWClass_BasicSign* sign = signs.AddSign();
    // Provisional: the running number stands until the header's own number has been read and
    // checked.
    sign->SetSignNumber(uint16_t(counter));
    current = TCompiling();
    current.Sign = sign;
    current.HeaderLine = line.ActLine;
    for (const TSignTypeKeyword& type : SignTypeKeywords) {
        if (fields.size() > 1 &&
            QStringView(fields[1]).compare(QStringView(type.Keyword), Qt::CaseInsensitive) == 0)
            current.Type = &type;
    }
    // The type is dereferenced from here on, so a header with a missing or unknown keyword has to
    // stop here.
    if (!current.Type)
        line.Fail(SignScriptTextIncorrectFill);
    sign->SetSignType(current.Type->Type);
    const QString first = fields.value(0);
    // The first field reads name#number. With off at 100, "Gravel#12" becomes the name Gravel and
    // the number 112. Without a number after the "#" the running count is used, and an empty name
    // is replaced by that count.
    const qsizetype hash = first.indexOf(u'#');
    const QString name = (hash < 0 ? first : first.left(hash)).trimmed();
    sign->SetSignName(name.isEmpty() ? QString::number(counter) : name);
    int32_t number = counter;
    if (hash >= 0 && hash + 1 < first.size())
        number = SignScriptInteger(first.mid(hash + 1));
    if (current.Type->Type != SgnNull)
        number += off;
    // Checked after the offset is added and before the number is narrowed to 16 bits.
    SignScriptCheckNumber(line, number);
    sign->SetSignNumber(uint16_t(number));
    if (fields.size() > 2)
        sign->SetBKColor(HexColor(fields[2]));
    // The new sign's own size stands in for whatever the header omits: "[,30]" sets only the
    // height, and a size without a comma changes neither value.
    int32_t width = sign->SignHWide();
    int32_t height = sign->SignVWide();
    if (fields.size() > 3) {
        const QString& size = fields[3];
        const qsizetype comma = size.indexOf(u',');
        if (comma > 0)
            width = SignScriptInteger(size.left(comma));
        if (comma >= 0 && comma + 1 < size.size())
            height = SignScriptInteger(size.mid(comma + 1));
    }
    if (fields.size() > 4)
        sign->SetSYColor(HexColor(fields[4]));
    // Default sizes pass through this test too. Its upper limit of 500 also keeps the casts below
    // free of loss.
    if (width < MinBox || width > MaxBox || height < MinBox || height > MaxBox)
        line.Fail(SignScriptTextIncorrectFill);
    sign->SetSignHWide(uint16_t(width));
    sign->SetSignVWide(uint16_t(height));
}

void AddCommand(TCompiling& current, const TSignScriptLine& line)
{
    const QString& text = line.Text;
    // A part heading has exactly eight characters once trimmed, such as "Symbol2:", with the digit
    // at position 6. A digit other than 1 to 3 leaves the current part as it was.
    if (text.trimmed().size() == 8 && text.trimmed().startsWith(u"Symbol"_s, Qt::CaseInsensitive) &&
        text.trimmed().endsWith(u':')) {
        const QChar digit = text.trimmed().at(6);
        if (digit >= u'1' && digit <= u'3')
            current.Part = digit.unicode() - u'0';
    }
    // Tested on the heading line itself, so "Symbol2:" under a one-part type is refused at once.
    // An empty sign has no parts, so any line that reaches this point is refused for it.
    if (current.Part > current.Type->Parts)
        line.Fail(SignScriptTextIncorrectFill);
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return;
    const int32_t index = BasicDrawCommandKeywordIndex(text.left(equals));
    if (index == 0)
        line.Fail(SignScriptTextIncorrectSymbol);
    const TBasicDrawCommandKeyword& keyword = BasicDrawCommandKeywords[size_t(index)];
    const std::vector<int32_t> values = SignScriptValues(text);
    // Too few values are an error; surplus ones are ignored, except by a polygon, which takes as
    // many as the line gives.
    if (int(values.size()) < keyword.Values)
        line.Fail(SignScriptTextParameterNumber);
    TWClass_BasicSign& sign = *current.Sign;
    const bool wholeCell = current.Type->WholeCell;
    // One limit serves both directions, the longer side of the box. In a cell 20 wide and 40 high,
    // a line reaching x = 30 passes here and is refused through its extent when the sign is
    // closed.
    const int32_t maximum =
        wholeCell ? std::max<int32_t>(sign.SignHWide(), sign.SignVWide()) : current.Type->Range;
    const int32_t minimum = wholeCell ? 0 : -current.Type->Range;
    // For a circle only the centre is held to the range; how far its radius reaches is judged by
    // the extent.
    const size_t checked = keyword.Kind == SymCircle ? 2
                           : keyword.Kind == SymPoly ? values.size()
                                                     : size_t(keyword.Values);
    for (size_t i = 0; i < checked; ++i) {
        if (values[i] < minimum || values[i] > maximum)
            line.Fail(SignScriptTextInvalidParameter);
    }
    // Parts count from 1 in the text and from 0 in the sign. Each part has separate lists for
    // filled and unfilled shapes, and the keyword chooses between them.
    TWClass_BasicDrawCommands* list = sign.GetCommands(current.Part - 1, keyword.Fill);
    TWClass_BasicDrawCommand* command = list->AddCommand(keyword.Kind);
    TWClass_IntPoints2D* points = command->Points();
    TExtent& extent = current.Extent;
    switch (keyword.Kind) {
    case SymCircle:
        points->AddPoint(values[0], values[1]);
        // The radius is stored as a second point with both coordinates equal to it. A circle at
        // 20,20 with radius 5 extends from 15 to 25 in both directions.
        points->AddPoint(values[2], values[2]);
        extent.Add(int64_t(values[0]) - values[2], int64_t(values[1]) - values[2]);
        extent.Add(int64_t(values[0]) + values[2], int64_t(values[1]) + values[2]);
        // Circles are tested at their own line, other shapes only when the sign is closed. The
        // extent covers the whole sign so far, so an earlier shape outside the box is also
        // reported here.
        if (wholeCell && !extent.InsideBox(sign.SignHWide(), sign.SignVWide()))
            line.Fail(SignScriptTextIncorrectSymbol);
        break;
    case SymPoly:
        // Values are taken in pairs; an odd last one has been range-checked but adds no point.
        for (size_t i = 0; i + 1 < values.size(); i += 2) {
            points->AddPoint(values[i], values[i + 1]);
            extent.Add(values[i], values[i + 1]);
        }
        break;
    case SymEllipse:
    case SymRectangle:
        points->AddPoint(values[0], values[1]);
        points->AddPoint(values[2], values[3]);
        // The extent takes the first corner as its upper left and the second as its lower right.
        extent.Left = std::min<int64_t>(extent.Left, values[0]);
        extent.Top = std::min<int64_t>(extent.Top, values[1]);
        extent.Right = std::max<int64_t>(extent.Right, values[2]);
        extent.Bottom = std::max<int64_t>(extent.Bottom, values[3]);
        break;
    case SymLine:
        points->AddPoint(values[0], values[1]);
        points->AddPoint(values[2], values[3]);
        // Called once both points are stored. The extent below is taken from the text's values, so
        // it does not depend on what this call does to the points.
        command->RotateLine();
        extent.Add(values[0], values[1]);
        extent.Add(values[2], values[3]);
        break;
    // Any other kind is read as four points, so its keyword has to demand at least eight values.
    // Only the first two points widen the extent.
    default:
        for (size_t i = 0; i < 8; i += 2)
            points->AddPoint(values[i], values[i + 1]);
        extent.Add(values[0], values[1]);
        extent.Add(values[2], values[3]);
        break;
    }
}

// A finished sign gets its drawing extent; one that has no command, or whose drawing leaves the
// box of a whole-cell sign, is refused at its header.
void CloseSign(TCompiling& current, TSignScriptLine& line)
{
    // Also covers the call made at the first header, when no sign is open yet. Empty signs finish
    // here without an extent or a check.
    if (!current.Sign || current.Type->Type == SgnNull) {
        current = TCompiling();
        return;
    }
    TExtent& extent = current.Extent;
    // A drawing without width or height is given one unit: a vertical line at x = 5 gets an extent
    // from 5 to 6.
    if (extent.Right == extent.Left)
        extent.Right = extent.Left + 1;
    if (extent.Bottom == extent.Top)
        extent.Bottom = extent.Top + 1;
    const TWClass_BasicSign& sign = *current.Sign;
    const bool inside = !current.Type->WholeCell || extent.InsideBox(sign.SignHWide(), sign.SignVWide());
    // Commands are counted separately because the untouched, inverted extent of a sign without any
    // would pass the box test.
    bool commands = false;
    for (int part = 0; part < TWClass_BasicSign::PartCount; ++part)
        for (bool fill : {true, false})
            commands = commands || sign.GetCommands(part, fill)->Count() > 0;
    if (!inside || !commands) {
        // The error concerns the sign as a whole, so it is reported at the header and not at the
        // line that closed it.
        line.ActLine = current.HeaderLine;
        line.Fail(SignScriptTextInvalidParameter);
    }
    // A large radius can push the 64-bit extent beyond 32 bits, where a plain cast would wrap
    // round.
    const auto clamped = [](int64_t v) {
        return int32_t(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    sign.DrawExt()->SetRect(
        TWRect{clamped(extent.Left), clamped(extent.Top), clamped(extent.Right), clamped(extent.Bottom)});
    current = TCompiling();
}

} // namespace TWSignLibDetail

TWClass_SignLib::TWClass_SignLib() = default;

// Defined here, where the palette class is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
TWClass_SignLib::~TWClass_SignLib() = default;

void TWClass_SignLib::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitBorlexClass<TWClass_BasicSigns>(PropSigns);
}

void TWClass_SignLib::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FColors = CreateRoot<TWClass_ColorPalette>();
    FColors->FreeAll();
    FUniqueColors = CreateRoot<TWClass_ColorPalette>();
    FUniqueColors->FreeAll();
}

void TWClass_SignLib::DoneRuntimeFields()
{
    FNumb2Idx.Clear();
    FColors.reset();
    FUniqueColors.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_SignLib::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Duplicate numbers are tolerated when loading and copying; only compiling from text raises on
    // them.
    CreateNumberIdxTab(false);
    CreateColorTab();
    CreateUniqueColorTab();
}

void TWClass_SignLib::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The tables are not copied from the source but derived again from this object's own signs, so
    // the base class has to assign first.
    CreateNumberIdxTab(false);
    CreateColorTab();
    CreateUniqueColorTab();
}

TSTMIdf TWClass_SignLib::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = TWSignLibDetail::OldStreamClassId;
    return TWSignLibDetail::StreamIdentifier();
}

void TWClass_SignLib::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMIdf& idf = TWSignLibDetail::StreamIdentifier();
    const TSTMVersion version = stream.CheckStream(idf);
    // The hand-over fills this object directly and the function returns before the base class's
    // loading, so the tables are rebuilt here.
    if (TW_LegacyHandOver::IsLegacy(idf.STM_ID, version)) {
        TW_LegacyHandOver::Load(idf.STM_ID, version, stream, *this);
        CheckPropertyValues();
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_BasicSigns* TWClass_SignLib::Signs() const
{
    return ChildAs<TWClass_BasicSigns>(PropSigns);
}

qsizetype TWClass_SignLib::SignCount() const
{
    const TWClass_BasicSigns* signs = Signs();
    return signs ? signs->Count() : 0;
}

void TWClass_SignLib::CreateNumberIdxTab(bool withExc)
{
    FNumb2Idx.Clear();
    const TWClass_BasicSigns* signs = Signs();
    for (qsizetype i = 0; signs && i < signs->Count(); ++i) {
        const TWClass_BasicSign* sign = signs->Sign(i);
        if (!sign)
            continue;
        const uint16_t number = sign->SignNumber();
        if (!FNumb2Idx.Insert(number, int32_t(i)) && withExc)
            throw EBorlexError::CreateResFmt(SignScriptTextDoubleFill, {TWVariant(int32_t(number))});
    }
}

void TWClass_SignLib::CreateColorTab()
{
    // The palettes exist only between InitRuntimeFields and DoneRuntimeFields; outside that span
    // there is nothing to fill.
    if (!FColors)
        return;
    FColors->FreeAll();
    const TWClass_BasicSigns* signs = Signs();
    // Colours that occur twice stay in twice, so an entry's position matches its sign's position
    // as long as the list has no null entries.
    for (qsizetype i = 0; signs && i < signs->Count(); ++i)
        if (const TWClass_BasicSign* sign = signs->Sign(i))
            FColors->AddColor(sign->SignName(), int32_t(sign->BKColor()));
}

void TWClass_SignLib::CreateUniqueColorTab()
{
    if (!FUniqueColors)
        return;
    FUniqueColors->FreeAll();
    const TWClass_BasicSigns* signs = Signs();
    for (qsizetype i = 0; signs && i < signs->Count(); ++i) {
        const TWClass_BasicSign* sign = signs->Sign(i);
        // The palette being built serves as the record of colours already seen. Signs coloured
        // red, blue and red give two entries, and red carries the name of the first sign.
        if (sign && FUniqueColors->GetColorIndexByColor(int32_t(sign->BKColor())) < 0)
            FUniqueColors->AddColor(sign->SignName(), int32_t(sign->BKColor()));
    }
}

int32_t TWClass_SignLib::GetSignIndexByNumber(int32_t number) const
{
    const int32_t position = FNumb2Idx.Find(number);
    // The result 0 does not tell an unknown number from the first sign; GetSignByNumber does, by
    // returning null.
    return position < 0 ? 0 : position;
}

TWClass_BasicSign* TWClass_SignLib::GetSignByNumber(int32_t number) const
{
    const int32_t position = FNumb2Idx.Find(number);
    // A position is found only if the index was built from an existing sign list, so Signs() is
    // not tested. If the list changes without a rebuild, the position may name a different sign.
    return position < 0 ? nullptr : Signs()->Sign(position);
}

int32_t TWClass_SignLib::GetSignNumberByIndex(qsizetype index) const
{
    const TWClass_BasicSigns* signs = Signs();
    const TWClass_BasicSign* sign = signs ? signs->Sign(index) : nullptr;
    // Sign numbers are unsigned 16-bit values, so -1 cannot be mistaken for one.
    return sign ? int32_t(sign->SignNumber()) : -1;
}

QString TWClass_SignLib::GetSignNameByIndex(qsizetype index) const
{
    const TWClass_BasicSigns* signs = Signs();
    const TWClass_BasicSign* sign = signs ? signs->Sign(index) : nullptr;
    return sign ? sign->SignName() : QString();
}

int32_t TWClass_SignLib::GetSignIndexByName(const QString& name) const
{
    const TWClass_BasicSigns* signs = Signs();
    for (qsizetype i = 0; signs && i < signs->Count(); ++i) {
        const TWClass_BasicSign* sign = signs->Sign(i);
        if (sign && sign->SignName().compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    }
    return -1;
}

void TWClass_SignLib::GetPatternCellSize(TDrawSign& drawSign, int32_t& width, int32_t& height) const
{
    // Set first, so that every early return below leaves the standard cell.
    width = 100;
    height = 100;
    for (int i = 0; i < drawSign.UsedMainSigns(); ++i) {
        const int32_t number = drawSign.MainSign[size_t(i)].Index;
        const TWClass_BasicSign* sign = number < 1 ? nullptr : GetSignByNumber(number);
        if (!sign)
            return;
        // Of the whole-cell types only these two, TYP4A and TYP4B, bring their own cell; TYP3A and
        // TYP3B leave the standard size.
        if (sign->SignType() == SgnWA || sign->SignType() == SgnWB) {
            width = sign->SignHWide();
            height = sign->SignVWide();
            drawSign.MainSignC = 1;
            // The sign found moves to the front as the only one. With main signs 5 and 7, where 7
            // has a 20 by 30 cell, the fill keeps just 7 and the size becomes 20 by 30.
            drawSign.MainSign[0] = TSignQ{number, 1};
            return;
        }
    }
}

void TWClass_SignLib::CreateFromASCII(const QStringList& lines, int32_t& actLine, int32_t off)
{
    using namespace TWSignLibDetail;
    SetDisplayName(QString::fromUtf16(TextDisplayName));
    TWClass_BasicSigns* signs = Signs();
    signs->FreeAll();
    // Cleared together with the signs, because an error further down may leave before the rebuild,
    // and old positions must not outlive the signs they pointed to.
    FNumb2Idx.Clear();
    actLine = 0;
    int32_t counter = 0;
    TCompiling current;
    TSignScriptLine line{QString(), actLine, SignScriptTextIncorrectFill};
    for (const QString& text : lines) {
        // Counted before the line is judged, so skipped lines count as well and the first line is
        // 1.
        ++actLine;
        line.Text = text;
        if (!SignScriptLineCounts(line))
            continue;
        // A bracket anywhere makes the line a header. The previous sign is closed first, so its
        // errors are raised before those of the new header.
        if (text.contains(u'[')) {
            CloseSign(current, line);
            StartSign(*signs, current, line, ++counter, off);
            continue;
        }
        // Lines before the first header, and lines with neither "=" nor ":", are passed over.
        if (current.Sign && (text.contains(u'=') || text.contains(u':')))
            AddCommand(current, line);
    }
    // No header follows the last sign, so it is closed and checked here.
    CloseSign(current, line);
    if (signs->Count() > 0) {
        // Duplicates show only now, when every sign has its final number with the offset included.
        CreateNumberIdxTab(true);
        CreateColorTab();
        CreateUniqueColorTab();
    }
}
