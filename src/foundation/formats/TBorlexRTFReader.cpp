/*
 * Reads RTF into a QTextDocument in one pass from left to right. TParser::Run passes braces to a
 * stack of group states, backslashes to ReadControl and other characters to AddText, which sends
 * them to the document, the font table or the colour table. Text waits in two buffers, FBytes for
 * its code page and FRun for a change of format, so each must be flushed before anything alters
 * how it is to be read. Paragraph formats are applied when a paragraph ends. Input without an RTF
 * start is loaded as plain text.
 */
#include "foundation/formats/TBorlexRTFReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TBorlexRTFReaderDetail {

// Where the text of the current group goes. A skipped group is still parsed, so that its braces
// are matched and its end is found.
enum class TDestination : uint8_t
{
    Text,
    FontTable,
    ColourTable,
    Skip,
};

// The character formatting in force. Comparing two of these decides whether text can join the
// waiting run, so a new attribute belongs in here to start a run of its own.
struct TCharState
{
    int Font = -1;
    // Half points, as \fs counts them: 24 is 12 pt.
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // An index into the colour table; 0 leaves the foreground unset.
    int Colour = 0;
    // 0 normal, 1 subscript, 2 superscript.
    int Vertical = 0;
    // The colour table entry of the background; 0: none.
    int Background = 0;

    bool operator==(const TCharState&) const = default;
};

// What a group inherits and gives back: "{" pushes a copy and "}" drops it. Paragraph numbering is
// kept in the parser instead, because it is set inside a group of its own and has to outlive it.
struct TGroupState
{
    TCharState Char;
    Qt::Alignment Alignment = Qt::AlignLeft;
    // Left and first-line indent in twips.
    int LeftIndent = 0;
    int FirstIndent = 0;
    TDestination Destination = TDestination::Text;
    int UnicodeSkip = 1;
};

// Indents beyond this many twips (about 55 cm) are taken as this.
constexpr int TwipsLimit = 31680;
// Twips per pixel of the editor (96 pixels an inch).
constexpr double TwipsPerPixel = 15.0;

void SetIndents(QTextBlockFormat& block, int leftTwips, int firstTwips)
{
    // The first line starts at left + first; it never starts left of the page.
    const double left = std::max(leftTwips, 0) / TwipsPerPixel;
    // Left 720 and first -360 give 48 and -24 pixels. Left 300 and first -900 give 20 and -20,
    // because -60 would start the line left of the page.
    const double first = std::max(firstTwips / TwipsPerPixel, -left);
    // A zero is written only over a value already there, so a block without indents gets no
    // needless property.
    if (left != 0.0 || block.hasProperty(QTextFormat::BlockLeftMargin))
        block.setLeftMargin(left);
    if (first != 0.0 || block.hasProperty(QTextFormat::TextIndent))
        block.setTextIndent(first);
}

struct TFontEntry
{
    QString Name;
    // -1: the document's code page.
    int CodePage = -1;
};

// Destinations whose contents are not text of the document.
bool IsSkippedDestination(const QString& word)
{
    static const QSet<QString> words{
        u"stylesheet"_s,
        u"info"_s,
        u"pict"_s,
        u"object"_s,
        u"header"_s,
        u"headerl"_s,
        u"headerr"_s,
        u"headerf"_s,
        u"footer"_s,
        u"footerl"_s,
        u"footerr"_s,
        u"footerf"_s,
        u"footnote"_s,
        u"annotation"_s,
        u"fldinst"_s,
        u"pntext"_s,
        u"listtext"_s,
        u"filetbl"_s,
        u"revtbl"_s,
        u"rsidtbl"_s,
        u"xe"_s,
        u"tc"_s,
        u"txe"_s,
        u"bkmkstart"_s,
        u"bkmkend"_s,
        u"themedata"_s,
        u"colorschememapping"_s,
        u"datastore"_s,
        u"latentstyles"_s,
        u"listtable"_s,
        u"listoverridetable"_s,
        u"pgdsctbl"_s,
        u"nonshppict"_s,
        u"shp"_s,
        u"private"_s,
        u"generator"_s,
        u"template"_s,
    };
    return words.contains(word);
}

// The character a control word stands for; none for other words.
QChar SymbolOfWord(const QString& word)
{
    static const QHash<QString, char16_t> symbols{
        {u"emdash"_s, 0x2014},  {u"endash"_s, 0x2013},    {u"emspace"_s, 0x2003},
        {u"enspace"_s, 0x2002}, {u"bullet"_s, 0x2022},    {u"lquote"_s, 0x2018},
        {u"rquote"_s, 0x2019},  {u"ldblquote"_s, 0x201C}, {u"rdblquote"_s, 0x201D},
    };
    // An unknown word gives the null character, by which ControlWord sees that the word is no
    // symbol.
    return QChar(symbols.value(word, 0));
}

// Windows character sets of the font table as code pages.
int CharsetCodePage(int charset)
{
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    // Other character sets name no code page of their own; CurrentCodePage then falls back to the
    // document's.
    default:
        return -1;
    }
}

QString DecodeBytes(const QByteArray& bytes, int codePage)
{
    if (codePage > 0) {
        try {
            return Ext_AnsiToWide(bytes, codePage);
        } catch (const EBorlexError&) {
            // A code page the system does not know reads as the system's own.
        }
    }
    return Ext_AnsiToWide(bytes, 0);
}

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// ASCII only: QChar::isLetter would also accept accented letters, and text right behind a control
// word would be read as part of it.
bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Reads one text and is then done: the font and colour tables are not reset for a second run. The
// RTF string and the document are held by reference and must outlive the parser.
class TParser
{
public:
    TParser(const QString& rtf, QTextDocument& document) : FRtf(rtf), FDocument(document), FCursor(&document)
    {
    }

    void Run();

private:
    static constexpr int MaxWordLength = 32;
    // Ten digits cover the 32-bit range and still fit easily into the 64-bit value they are
    // gathered in.
    static constexpr int MaxParameterDigits = 10;

    TGroupState& State() { return FStack.back(); }
    void OpenGroup();
    // False when the group closed was the document's outermost one.
    bool CloseGroup();
    void ReadControl();
    void ControlSymbol(QChar c);
    void ControlWord(const QString& word, bool hasParameter, int parameter);
    void AddText(const QString& text);
    void AddFontTableText(const QString& text);
    void AddColourTableText(const QString& text);
    void AddByte(char byte);
    void FlushBytes();
    void FlushRun();
    void NewParagraph();
    void FinishFontEntry();
    bool ConsumesSkippedCharacter();
    int CurrentCodePage() const;
    QTextCharFormat CharFormat(const TCharState& state) const;
    void Finish();

    const QString& FRtf;
    QTextDocument& FDocument;
    QTextCursor FCursor;
    qsizetype FPos = 0;

    std::vector<TGroupState> FStack;
    // Groups opened beyond MaxGroupDepth, not kept on the stack.
    int FDeepGroups = 0;
    // Fallback characters still to skip after a \u.
    int FSkip = 0;

    // 0 stands for the system's code page.
    int FDocumentCodePage = 0;
    int FDefaultFont = 0;
    QHash<int, TFontEntry> FFonts;
    int FFontEntry = -1;
    QString FFontName;
    // An entry without a value is one for which no component was given; such a colour is left
    // unset.
    std::vector<std::optional<QColor>> FColours;
    // -1 means not given since the last semicolon.
    int FRed = -1;
    int FGreen = -1;
    int FBlue = -1;

    // Bytes of \'hh escapes not yet decoded.
    QByteArray FBytes;
    // Decoded text in the single format FRunState, not yet inserted.
    QString FRun;
    TCharState FRunState;
    // The paragraph values as they were at the latest text. Finish needs them because closing the
    // outermost group has by then thrown away the state they came from.
    Qt::Alignment FParagraphAlignment = Qt::AlignLeft;
    int FParagraphLeftIndent = 0;
    int FParagraphFirstIndent = 0;
    bool FParagraphHasText = false;
    bool FEndedByParagraphMark = false;
    // The numbering of the paragraph being read, and the list the paragraphs before joined.
    QTextListFormat::Style FParagraphList = QTextListFormat::ListStyleUndefined;
    // Owned by the document; null when the paragraph before had no numbering.
    QTextList* FList = nullptr;
    void ApplyParagraphList();
};

void TParser::Run()
{
    FDocument.clear();
    FCursor = QTextCursor(&FDocument);
    FStack.reserve(static_cast<size_t>(TBorlexRTFReader::MaxGroupDepth) + 1);
    // The base state below the outermost group; it keeps State() valid even for text outside
    // braces.
    FStack.emplace_back();
    FPos = std::max<qsizetype>(FRtf.indexOf(u'{'), 0);
    const qsizetype length = FRtf.size();
    while (FPos < length) {
        const QChar c = FRtf.at(FPos);
        if (c == u'{') {
            ++FPos;
            // The waiting bytes belong to the group being left or interrupted, whose font and
            // destination decide how they decode. The fallback count does not carry over a brace
            // either.
            FlushBytes();
            FSkip = 0;
            OpenGroup();
        } else if (c == u'}') {
            ++FPos;
            FlushBytes();
            FSkip = 0;
            // Text behind the outermost group is not read.
            if (!CloseGroup())
                break;
        } else if (c == u'\\') {
            ReadControl();
        } else if (c == u'\r' || c == u'\n') {
            // Raw line breaks are no text. The waiting bytes are not flushed, so a two-byte
            // character split over two lines still decodes whole.
            ++FPos;
        } else {
            ++FPos;
            if (ConsumesSkippedCharacter())
                continue;
            FlushBytes();
            AddText(QString(c));
        }
    }
    Finish();
}

void TParser::OpenGroup()
{
    // The stack holds the base state and up to MaxGroupDepth groups. Deeper ones are only counted
    // and share the state of the deepest group kept, so nesting cannot make the stack grow without
    // limit.
    if (static_cast<int>(FStack.size()) > TBorlexRTFReader::MaxGroupDepth) {
        ++FDeepGroups;
        return;
    }
    FStack.push_back(FStack.back());
}

bool TParser::CloseGroup()
{
    // The uncounted stack entries lie outside the deep groups, so the deep groups close first.
    if (FDeepGroups > 0) {
        --FDeepGroups;
        return true;
    }
    // Size 2 is the base state and the outermost group. One entry stays, because Finish still
    // flushes through State().
    if (FStack.size() <= 2) {
        FStack.resize(1);
        return false;
    }
    const TDestination left = State().Destination;
    FStack.pop_back();
    // A font entry may end with its group instead of a semicolon.
    if (left == TDestination::FontTable)
        FinishFontEntry();
    return true;
}

bool TParser::ConsumesSkippedCharacter()
{
    if (FSkip <= 0)
        return false;
    --FSkip;
    return true;
}

// Handles the three forms behind a backslash: \'hh as a byte, another non-letter as a symbol, and
// letters as a word with an optional number.
void TParser::ReadControl()
{
    const qsizetype length = FRtf.size();
    ++FPos;
    if (FPos >= length)
        return;
    const QChar first = FRtf.at(FPos);
    if (!IsAsciiLetter(first)) {
        ++FPos;
        if (first == u'\'') {
            const int high = FPos < length ? HexValue(FRtf.at(FPos)) : -1;
            const int low = high >= 0 && FPos + 1 < length ? HexValue(FRtf.at(FPos + 1)) : -1;
            // A broken escape drops the hex digits it has.
            FPos += (high >= 0 ? 1 : 0) + (low >= 0 ? 1 : 0);
            if (high < 0 || low < 0)
                return;
            if (ConsumesSkippedCharacter())
                return;
            // \'e4 gives 14 * 16 + 4 = 228. No flush comes before it, so neighbouring bytes gather
            // in FBytes.
            AddByte(static_cast<char>(high * 16 + low));
            return;
        }
        if (ConsumesSkippedCharacter())
            return;
        FlushBytes();
        ControlSymbol(first);
        return;
    }

    const qsizetype wordStart = FPos;
    while (FPos < length && IsAsciiLetter(FRtf.at(FPos)))
        ++FPos;
    // An over-long word is no word this reader knows; its letters are still consumed.
    const QString word = FRtf.mid(wordStart, std::min<qsizetype>(FPos - wordStart, MaxWordLength + 1));
    bool negative = false;
    // A minus counts only with a digit behind it; otherwise it stays in the input as text.
    if (FPos + 1 < length && FRtf.at(FPos) == u'-' && IsAsciiDigit(FRtf.at(FPos + 1))) {
        negative = true;
        ++FPos;
    }
    bool hasParameter = false;
    int64_t value = 0;
    int digits = 0;
    while (FPos < length && IsAsciiDigit(FRtf.at(FPos))) {
        hasParameter = true;
        // Further digits are consumed but not added, so the value cannot overflow: 99999999999 is
        // read as 9999999999 and then clamped to 2147483647.
        if (digits < MaxParameterDigits)
            value = value * 10 + (FRtf.at(FPos).unicode() - u'0');
        ++digits;
        ++FPos;
    }
    // One blank ends the word and belongs to it; a second one is text.
    if (FPos < length && FRtf.at(FPos) == u' ')
        ++FPos;
    value = std::clamp<int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);

    // Binary data is skipped whether or not it stands in for a character.
    if (word == u"bin"_s) {
        // Held to the rest of the text, so that a count too large ends at its end; a missing or
        // negative count skips nothing.
        const qsizetype count = std::clamp<qsizetype>(static_cast<qsizetype>(value), 0, length - FPos);
        FPos += count;
        return;
    }
    if (ConsumesSkippedCharacter())
        return;
    // Flushed before the word takes effect, because it may change the font and with it the code
    // page of the waiting bytes.
    FlushBytes();
    ControlWord(word, hasParameter, static_cast<int>(value));
}

void TParser::ControlSymbol(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'{':
    case u'}':
        AddText(QString(c));
        break;
    case u'~':
        AddText(QString(QChar(0x00A0)));
        break;
    case u'_':
        AddText(QString(QChar(0x2011)));
        break;
    case u'*':
        // Destinations marked optional are all unknown here.
        State().Destination = TDestination::Skip;
        break;
    // A backslash before a line break is a paragraph mark. Of a CR LF the CR arrives here, and Run
    // passes over the LF, so the pair makes one paragraph.
    case u'\r':
    case u'\n':
        NewParagraph();
        break;
    // Other symbols are dropped without leaving text.
    default:
        break;
    }
}

void TParser::ControlWord(const QString& word, bool hasParameter, int parameter)
{
    TGroupState& state = State();
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !hasParameter || parameter != 0;

    if (state.Destination == TDestination::Skip) {
        // The paragraph numbering of the optional {\*\pn ...} group: bullets or numbers.
        if (word == u"pnlvlblt"_s)
            FParagraphList = QTextListFormat::ListDisc;
        else if (word == u"pndec"_s)
            FParagraphList = QTextListFormat::ListDecimal;
        return;
    }
    // Characters by number count in every destination, font names too.
    if (word == u"u"_s) {
        if (!hasParameter)
            return;
        // Numbers above 32767 are written as negative 16-bit values: -3913 is 61623.
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        if (code >= 0 && code <= 0xFFFF)
            AddText(QString(QChar(static_cast<char16_t>(code))));
        FSkip = state.UnicodeSkip;
        return;
    }
    if (word == u"uc"_s) {
        // The upper bound keeps a broken number from swallowing a long stretch of text.
        state.UnicodeSkip = std::clamp(parameter, 0, 16);
        return;
    }
    if (state.Destination == TDestination::FontTable) {
        if (word == u"f"_s) {
            // Stores the name gathered so far under the previous number before the entry changes.
            // A number used again replaces the earlier entry.
            FinishFontEntry();
            FFontEntry = parameter;
            FFonts.insert(parameter, TFontEntry());
        } else if (word == u"fcharset"_s) {
            if (FFontEntry >= 0 && FFonts.contains(FFontEntry))
                FFonts[FFontEntry].CodePage = CharsetCodePage(parameter);
        } else if (word == u"cpg"_s) {
            // Shares the field with \fcharset, so the later of the two words wins.
            if (FFontEntry >= 0 && FFonts.contains(FFontEntry) && parameter > 0)
                FFonts[FFontEntry].CodePage = parameter;
        } else if (word == u"tab"_s) {
            // The writer escapes a tab in a name as in the text.
            AddText(u"\t"_s);
        } else if (IsSkippedDestination(word)) {
            state.Destination = TDestination::Skip;
        }
        return;
    }
    if (state.Destination == TDestination::ColourTable) {
        const int component = std::clamp(parameter, 0, 255);
        if (word == u"red"_s)
            FRed = component;
        else if (word == u"green"_s)
            FGreen = component;
        else if (word == u"blue"_s)
            FBlue = component;
        return;
    }

    // Tables are flattened: the end of a row ends a paragraph, and the end of a cell becomes a
    // tab.
    if (word == u"par"_s || word == u"sect"_s || word == u"page"_s || word == u"row"_s ||
        word == u"nestrow"_s)
        NewParagraph();
    else if (word == u"tab"_s || word == u"cell"_s || word == u"nestcell"_s)
        AddText(u"\t"_s);
    else if (word == u"line"_s)
        AddText(QString(QChar::LineSeparator));
    else if (word == u"f"_s)
        state.Char.Font = parameter;
    else if (word == u"fs"_s)
        state.Char.HalfPoints = hasParameter && parameter > 0 ? std::min(parameter, 3276) : 24;
    else if (word == u"b"_s)
        state.Char.Bold = on;
    else if (word == u"i"_s)
        state.Char.Italic = on;
    else if (word == u"ulnone"_s)
        state.Char.Underline = false;
    else if (word.startsWith(u"ul"_s) && word != u"ulc"_s)
        state.Char.Underline = on;
    else if (word == u"cf"_s)
        state.Char.Colour = parameter;
    else if (word == u"sub"_s)
        state.Char.Vertical = on ? 1 : 0;
    else if (word == u"super"_s)
        state.Char.Vertical = on ? 2 : 0;
    else if (word == u"nosupersub"_s)
        state.Char.Vertical = 0;
    else if (word == u"highlight"_s || word == u"cb"_s)
        state.Char.Background = std::max(parameter, 0);
    else if (word == u"li"_s)
        state.LeftIndent = std::clamp(parameter, -TwipsLimit, TwipsLimit);
    else if (word == u"fi"_s)
        state.FirstIndent = std::clamp(parameter, -TwipsLimit, TwipsLimit);
    else if (word == u"plain"_s) {
        // Back to 12 pt without attributes or colours, in the default font; alignment and indents
        // stay as they are.
        state.Char = TCharState();
        state.Char.Font = FDefaultFont;
    } else if (word == u"pard"_s) {
        state.Alignment = Qt::AlignLeft;
        // The numbering lasts from the paragraph that sets it until the next \pard, over the ends
        // of groups.
        FParagraphList = QTextListFormat::ListStyleUndefined;
        state.LeftIndent = 0;
        state.FirstIndent = 0;
    }
    else if (word == u"ql"_s)
        state.Alignment = Qt::AlignLeft;
    else if (word == u"qr"_s)
        state.Alignment = Qt::AlignRight;
    else if (word == u"qc"_s)
        state.Alignment = Qt::AlignHCenter;
    else if (word == u"qj"_s)
        state.Alignment = Qt::AlignJustify;
    else if (const QChar symbol = SymbolOfWord(word); !symbol.isNull())
        AddText(QString(symbol));
    else if (word == u"ansicpg"_s)
        FDocumentCodePage = std::max(parameter, 0);
    else if (word == u"mac"_s)
        FDocumentCodePage = 10000;
    else if (word == u"pc"_s)
        FDocumentCodePage = 437;
    else if (word == u"pca"_s)
        FDocumentCodePage = 850;
    else if (word == u"deff"_s) {
        FDefaultFont = parameter;
        // Also set for the current group, so that text before the first \f has the default font.
        state.Char.Font = parameter;
    } else if (word == u"fonttbl"_s) {
        state.Destination = TDestination::FontTable;
        FFontEntry = -1;
        FFontName.clear();
    } else if (word == u"colortbl"_s) {
        state.Destination = TDestination::ColourTable;
        FRed = FGreen = FBlue = -1;
    } else if (IsSkippedDestination(word))
        state.Destination = TDestination::Skip;
}

void TParser::AddText(const QString& text)
{
    switch (State().Destination) {
    case TDestination::Skip:
        return;
    case TDestination::FontTable:
        AddFontTableText(text);
        return;
    case TDestination::ColourTable:
        AddColourTableText(text);
        return;
    case TDestination::Text:
        break;
    }
    const TGroupState& state = State();
    // The run is closed only when text arrives in another format; changes with no text between
    // them leave nothing in the document.
    if (!FRun.isEmpty() && !(state.Char == FRunState))
        FlushRun();
    FRunState = state.Char;
    FRun.append(text);
    FParagraphAlignment = state.Alignment;
    FParagraphLeftIndent = state.LeftIndent;
    FParagraphFirstIndent = state.FirstIndent;
    FParagraphHasText = true;
}

void TParser::AddFontTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c == u';')
            FinishFontEntry();
        else
            FFontName.append(c);
    }
}

void TParser::AddColourTableText(const QString& text)
{
    for (const QChar c : text) {
        if (c != u';')
            continue;
        // Each semicolon completes one entry: ";\red255;" gives entry 0 without a colour and entry
        // 1 as pure red, the components not given counting as 0. An empty entry must still be
        // stored, or later indexes would shift.
        if (FRed < 0 && FGreen < 0 && FBlue < 0)
            FColours.emplace_back();
        else
            FColours.emplace_back(QColor(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)));
        FRed = FGreen = FBlue = -1;
    }
}

// Reached from a semicolon, the next \f and the end of a group, so often more than once for an
// entry. The first name that is not empty stays, and the cleared buffer makes a repeated call
// harmless.
void TParser::FinishFontEntry()
{
    if (FFontEntry >= 0 && FFonts.contains(FFontEntry)) {
        const QString name = FFontName.trimmed();
        if (!name.isEmpty() && FFonts[FFontEntry].Name.isEmpty())
            FFonts[FFontEntry].Name = name;
    }
    FFontName.clear();
}

void TParser::AddByte(char byte)
{
    if (State().Destination == TDestination::Skip)
        return;
    FBytes.append(byte);
}

int TParser::CurrentCodePage() const
{
    const TGroupState& state = FStack.back();
    // In the font table the bytes spell a font name, so the entry being read decides, not the font
    // of the text.
    const int font = state.Destination == TDestination::FontTable ? FFontEntry : state.Char.Font;
    const auto entry = FFonts.constFind(font);
    if (entry != FFonts.constEnd() && entry->CodePage > 0)
        return entry->CodePage;
    return FDocumentCodePage;
}

// Bytes of several \'hh in a row decode together, so that two-byte code pages read right.
void TParser::FlushBytes()
{
    if (FBytes.isEmpty())
        return;
    const QByteArray bytes = FBytes;
    FBytes.clear();
    AddText(DecodeBytes(bytes, CurrentCodePage()));
}

// Builds the format from the tables as they stand when the run is flushed. An unknown font, an
// index outside the colour table or an entry without a colour leaves that property unset.
QTextCharFormat TParser::CharFormat(const TCharState& state) const
{
    QTextCharFormat format;
    const auto font = FFonts.constFind(state.Font);
    if (font != FFonts.constEnd() && !font->Name.isEmpty())
        format.setFontFamilies(QStringList{font->Name});
    // An odd count gives a half point: 21 is 10.5 pt.
    format.setFontPointSize(state.HalfPoints / 2.0);
    format.setFontWeight(state.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.Italic);
    format.setFontUnderline(state.Underline);
    if (state.Colour > 0 && static_cast<size_t>(state.Colour) < FColours.size() && FColours[state.Colour])
        format.setForeground(*FColours[state.Colour]);
    if (state.Background > 0 && static_cast<size_t>(state.Background) < FColours.size() &&
        FColours[state.Background])
        format.setBackground(*FColours[state.Background]);
    if (state.Vertical != 0)
        format.setVerticalAlignment(state.Vertical == 1 ? QTextCharFormat::AlignSubScript
                                                        : QTextCharFormat::AlignSuperScript);
    return format;
}

void TParser::FlushRun()
{
    if (FRun.isEmpty())
        return;
    FCursor.insertText(FRun, CharFormat(FRunState));
    FRun.clear();
}

// Ends the current paragraph and opens the next. The alignment, indents and numbering in force at
// the mark go to the block that ends, so they count even when set after its text.
void TParser::NewParagraph()
{
    // A mark inside a table or a skipped group is not one of the document.
    if (State().Destination != TDestination::Text)
        return;
    FlushRun();
    QTextBlockFormat block = FCursor.blockFormat();
    block.setAlignment(State().Alignment);
    SetIndents(block, State().LeftIndent, State().FirstIndent);
    FCursor.setBlockFormat(block);
    ApplyParagraphList();
    // An empty paragraph has no characters to carry a font, so its block carries the format and
    // with it the line height.
    if (!FParagraphHasText)
        FCursor.setBlockCharFormat(CharFormat(State().Char));
    // The fresh block format keeps the new paragraph from inheriting indents or list membership;
    // it gets its own when it ends.
    FCursor.insertBlock(QTextBlockFormat(), CharFormat(State().Char));
    FParagraphHasText = false;
    FEndedByParagraphMark = true;
}

void TParser::ApplyParagraphList()
{
    if (FParagraphList == QTextListFormat::ListStyleUndefined) {
        // A paragraph without numbering breaks the chain, so a later numbered one opens a new list
        // and counts from 1 again.
        FList = nullptr;
        return;
    }
    // Following paragraphs of the same numbering form one list.
    if (FList && FList->format().style() == FParagraphList) {
        FList->add(FCursor.block());
        return;
    }
    QTextListFormat format;
    format.setStyle(FParagraphList);
    format.setIndent(1);
    // Items read "1)" instead of "1.".
    if (FParagraphList == QTextListFormat::ListDecimal)
        format.setNumberSuffix(u")"_s);
    // Makes the current paragraph the first item; FList lets the following ones join.
    FList = FCursor.createList(format);
}

// Completes what the last brace or the end of the text left open. A last paragraph without a mark
// gets its format here from the remembered values, since State() may be back at the base state.
void TParser::Finish()
{
    FlushBytes();
    FlushRun();
    if (FParagraphHasText) {
        QTextBlockFormat block = FCursor.blockFormat();
        block.setAlignment(FParagraphAlignment);
        SetIndents(block, FParagraphLeftIndent, FParagraphFirstIndent);
        FCursor.setBlockFormat(block);
        ApplyParagraphList();
    } else if (FEndedByParagraphMark) {
        // The last paragraph mark ends its paragraph; the empty block it opened goes.
        FCursor.deletePreviousChar();
    }
}

} // namespace TBorlexRTFReaderDetail

void TBorlexRTFReader::Read(const QString& rtf, QTextDocument& document)
{
    // Blanks and line breaks before the RTF start are tolerated as long as the start lies within
    // the first 64 characters.
    const QString head = rtf.left(64).trimmed();
    if (!head.startsWith(u"{\\rtf"_s)) {
        QString text = rtf;
        // The pair goes first; otherwise CR and LF would each make a paragraph.
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u'\r', u'\n');
        document.setPlainText(text);
        return;
    }
    TBorlexRTFReaderDetail::TParser parser(rtf, document);
    parser.Run();
}
