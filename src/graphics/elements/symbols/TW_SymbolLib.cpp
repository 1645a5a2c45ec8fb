/*
 * Keeps a library's symbols in a child collection with a number index beside it, and fills the
 * collection from a stream or by compiling sign script text. CreateFromASCII walks the text once:
 * a header opens a symbol, the keyword lines below it go to AddCommand, and the next header or the
 * end of the text closes it. The index stores positions in the collection, so code that adds,
 * removes or reorders symbols through Symbols() has to call CreateNumberIdxTab before lookups by
 * number are right again.
 */
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_SignScriptLines.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SymbolLib, TW_Borlex)

namespace TWSymbolLibDetail {

constexpr uint16_t TextDoubleSymbol = 1615;
constexpr uint16_t TextExportCGM = 4182;

const TSTMIdf& StreamIdentifier()
{
    // The lookup runs once, at the first call; GetStmIdf and the loader then share this one copy.
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-SYMLIB"_s)->Idf;
    return idf;
}

constexpr int16_t OldStreamClassId = 1605;

// One symbol of the text being compiled.
struct TCompiling
{
    TWClass_BasicSymbol* Symbol = nullptr;
    int32_t HeaderLine = 0;
};

// Turns one keyword line into a draw command in the list that the keyword's table entry selects.
// The tests all come before the command is added, so a refused line leaves no half-built command
// behind. The direct indexing into values further down relies on Fail not returning when too few
// values were given.
void AddCommand(TWClass_BasicSymbol& symbol, const TSignScriptLine& line, int32_t keyword)
{
    const TBasicDrawCommandKeyword& entry = BasicDrawCommandKeywords[size_t(keyword)];
    const std::vector<int32_t> values = SignScriptValues(line.Text);
    // A value past the end reads as -1, which the range test refuses; sums are taken in 64 bits.
    const auto value = [&](size_t i) { return int64_t(i < values.size() ? values[i] : -1); };
    if (int(values.size()) < entry.Values)
        line.Fail(SignScriptTextParameterNumber);
    // A circle has only its centre tested here, since its third value takes part in the next test.
    // A polyline has all its values tested, the other kinds just those they use, so surplus values
    // on their lines are ignored.
    const size_t checked = entry.Kind == SymCircle ? 2
                           : entry.Kind == SymPoly ? values.size()
                                                   : size_t(entry.Values);
    for (size_t i = 0; i < checked; ++i) {
        if (value(i) < 0 || value(i) > 100)
            line.Fail(SignScriptTextInvalidParameter);
    }
    // Centre and radius are tested together on both axes: 50, 50, 20 spans 30 to 70 and passes,
    // while 90, 50, 20 reaches 110 and is refused.
    if (entry.Kind == SymCircle && (value(0) - value(2) < 0 || value(0) + value(2) > 100 ||
                                    value(1) - value(2) < 0 || value(1) + value(2) > 100))
        line.Fail(SignScriptTextInvalidParameter);
    TWClass_BasicDrawCommands* list = entry.Fill ? symbol.FillDrawCommands() : symbol.EmptyDrawCommands();
    TWClass_BasicDrawCommand* command = list->AddCommand(entry.Kind);
    TWClass_IntPoints2D* points = command->Points();
    if (entry.Kind == SymCircle) {
        points->AddPoint(values[0], values[1]);
        // The radius is stored as a second point with equal coordinates: 50, 50, 20 gives the
        // points (50, 50) and (20, 20).
        points->AddPoint(values[2], values[2]);
        return;
    }
    // A polyline takes every complete pair; a lone last value is passed over.
    const size_t pairs = entry.Kind == SymPoly ? values.size() / 2 : size_t(entry.Values) / 2;
    for (size_t i = 0; i < pairs; ++i)
        points->AddPoint(values[2 * i], values[2 * i + 1]);
    if (entry.Kind == SymLine)
        command->RotateLine();
}

} // namespace TWSymbolLibDetail

void TWClass_SymbolLib::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitBorlexClass<TWClass_BasicSymbols>(PropSymbols);
}

void TWClass_SymbolLib::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Duplicate numbers are tolerated here, unlike after a compilation, so a library that contains
    // them stays usable.
    CreateNumberIdxTab(false);
}

void TWClass_SymbolLib::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The index is a plain member and no property, so it is rebuilt from this object's own
    // symbols.
    CreateNumberIdxTab(false);
}

TSTMIdf TWClass_SymbolLib::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = TWSymbolLibDetail::OldStreamClassId;
    return TWSymbolLibDetail::StreamIdentifier();
}

void TWClass_SymbolLib::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMIdf& idf = TWSymbolLibDetail::StreamIdentifier();
    const TSTMVersion version = stream.CheckStream(idf);
    if (TW_LegacyHandOver::IsLegacy(idf.STM_ID, version)) {
        TW_LegacyHandOver::Load(idf.STM_ID, version, stream, *this);
        // This branch returns without the base class's load, so it has to renew the index itself;
        // otherwise the index would still describe the former symbols. If the hand-over throws,
        // this line is not reached and the index stays as it was.
        CreateNumberIdxTab(false);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

TWClass_BasicSymbols* TWClass_SymbolLib::Symbols() const
{
    return ChildAs<TWClass_BasicSymbols>(PropSymbols);
}

qsizetype TWClass_SymbolLib::SymbolCount() const
{
    const TWClass_BasicSymbols* symbols = Symbols();
    return symbols ? symbols->Count() : 0;
}

// Maps each number to the symbol's position in the collection. Empty slots are skipped but still
// counted, so that the positions fit Symbols()->Symbol(). The numbers 5, 7, 5 give 5 at position 0
// and 7 at position 1; the third symbol can then be reached only by position or name. When the
// exception is raised, the entries made up to that point remain.
void TWClass_SymbolLib::CreateNumberIdxTab(bool withExc)
{
    FNumb2Idx.Clear();
    const TWClass_BasicSymbols* symbols = Symbols();
    for (qsizetype i = 0; symbols && i < symbols->Count(); ++i) {
        const TWClass_BasicSymbol* symbol = symbols->Symbol(i);
        if (!symbol)
            continue;
        const uint16_t number = symbol->SymbolNumber();
        if (!FNumb2Idx.Insert(number, int32_t(i)) && withExc)
            throw EBorlexError::CreateResFmt(TWSymbolLibDetail::TextDoubleSymbol,
                                             {TWVariant(int32_t(number))});
    }
}

// A result of 0 can mean the first symbol or no match; GetSymbolByNumber tells the two apart by
// returning null.
int32_t TWClass_SymbolLib::GetSymbolIndexByNumber(int32_t number) const
{
    const int32_t position = FNumb2Idx.Find(number);
    return position < 0 ? 0 : position;
}

TWClass_BasicSymbol* TWClass_SymbolLib::GetSymbolByNumber(int32_t number) const
{
    const int32_t position = FNumb2Idx.Find(number);
    // Symbols() needs no null test on a hit, because entries are made only while walking an
    // existing collection.
    return position < 0 ? nullptr : Symbols()->Symbol(position);
}

int32_t TWClass_SymbolLib::GetSymbolNumberByIndex(qsizetype index) const
{
    const TWClass_BasicSymbols* symbols = Symbols();
    const TWClass_BasicSymbol* symbol = symbols ? symbols->Symbol(index) : nullptr;
    return symbol ? int32_t(symbol->SymbolNumber()) : -1;
}

QString TWClass_SymbolLib::GetSymbolNameByIndex(qsizetype index) const
{
    const TWClass_BasicSymbols* symbols = Symbols();
    const TWClass_BasicSymbol* symbol = symbols ? symbols->Symbol(index) : nullptr;
    return symbol ? symbol->SymbolName() : QString();
}

int32_t TWClass_SymbolLib::GetSymbolIndexByName(const QString& name) const
{
    const TWClass_BasicSymbols* symbols = Symbols();
    for (qsizetype i = 0; symbols && i < symbols->Count(); ++i) {
        const TWClass_BasicSymbol* symbol = symbols->Symbol(i);
        if (symbol && symbol->SymbolName().compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    }
    return -1;
}

// Lines are counted from 1 in actLine, and skipped lines count too. The index is emptied together
// with the symbols and refilled only at the very end, so after an error in a line the symbols
// compiled so far can be found by name or position but not by number.
void TWClass_SymbolLib::CreateFromASCII(const QStringList& lines, int32_t& actLine)
{
    using namespace TWSymbolLibDetail;
    SetDisplayName(QString::fromUtf16(TextDisplayName));
    TWClass_BasicSymbols* symbols = Symbols();
    symbols->FreeAll();
    FNumb2Idx.Clear();
    actLine = 0;
    TCompiling current;
    int32_t headers = 0;
    TSignScriptLine line{QString(), actLine, SignScriptTextIncorrectSymbol};
    // A symbol without any command is refused at the line after its header.
    const auto check = [&] {
        if (current.Symbol && current.Symbol->FillDrawCommands()->Count() == 0 &&
            current.Symbol->EmptyDrawCommands()->Count() == 0) {
            actLine = current.HeaderLine + 1;
            line.Fail(SignScriptTextInvalidParameter);
        }
        current = TCompiling();
    };
    for (const QString& text : lines) {
        ++actLine;
        line.Text = text;
        if (!SignScriptLineCounts(line))
            continue;
        // A bracket anywhere in the line makes it a header, even when an equals sign is present,
        // since this test comes first.
        if (text.contains(u'[')) {
            check();
            ++headers;
            const qsizetype close = text.indexOf(u']');
            QString header = close < 0 ? QString() : text.left(close);
            const qsizetype open = header.indexOf(u'[');
            header = open < 0 ? QString() : header.mid(open + 1);
            const qsizetype hash = header.indexOf(u'#');
            QString name = (hash < 0 ? header : header.left(hash)).trimmed();
            const QString numberText = hash < 0 ? QString() : header.mid(hash + 1);
            // Without a number the symbol gets the count of headers so far, numbered ones
            // included: [Sand] as third header becomes 3, [Sand#12] becomes 12, and [#7] gets the
            // name 7. An explicit number can therefore collide with a counted one, as in [A#2]
            // followed by [B]; this shows only when the index is built at the end.
            const int32_t number = numberText.isEmpty() ? headers : SignScriptInteger(numberText);
            SignScriptCheckNumber(line, number);
            if (name.isEmpty())
                name = QString::number(number);
            current.Symbol = symbols->AddSymbol();
            current.Symbol->SetSymbolNumber(uint16_t(number));
            current.Symbol->SetSymbolName(name);
            current.HeaderLine = actLine;
            continue;
        }
        const qsizetype equals = text.indexOf(u'=');
        // Lines before the first header and lines without an equals sign are passed over silently.
        if (!current.Symbol || equals < 0)
            continue;
        const QString keyword = text.left(equals);
        if (keyword.isEmpty())
            continue;
        const int32_t index = BasicDrawCommandKeywordIndex(keyword);
        // Index 0 stands for an unknown keyword, so entry 0 of the keyword table is not used from
        // here.
        if (index == 0)
            line.Fail(SignScriptTextIncorrectSymbol);
        AddCommand(*current.Symbol, line, index);
    }
    // The last symbol has no header after it that would trigger the check, so it is checked here.
    check();
    if (symbols->Count() > 0)
        CreateNumberIdxTab(true);
}

// The descriptor LIB and the number 42 give LIB_00042.cgm, and 123456 gives LIB_123456.cgm.
// Symbols that share a number also share a file name.
QString TWClass_SymbolLib::CGMFileName(const QString& rootFolder, const QString& descriptor, int32_t number)
{
    // Five digits at least; a longer number is written in full.
    return rootFolder + descriptor + u'_' + QString::number(number).rightJustified(5, u'0') + u".cgm"_s;
}

void TWClass_SymbolLib::CreateCGM(const QString& rootFolder) const
{
    // mkpath also succeeds when the folder already exists, so only a real failure raises the
    // error.
    if (!QDir().mkpath(rootFolder))
        throw EBorlexError::CreateResFmt(2759, {TWVariant(rootFolder)});
    const TWClass_BasicSymbols* symbols = Symbols();
    const qsizetype count = symbols ? symbols->Count() : 0;
    TProgressActionScope progress(TWSymbolLibDetail::TextExportCGM, int32_t(count + 1), false);
    for (qsizetype i = 0; i < count; ++i) {
        const TWClass_BasicSymbol* symbol = symbols->Symbol(i);
        if (!symbol)
            continue;
        ProgressAction_SetActionTxtInc(symbol->SymbolName());
        QStringList cgm;
        symbol->CreateCGM(cgm);
        const QString fileName = CGMFileName(rootFolder, Descriptor(), symbol->SymbolNumber());
        // The last line gets a line end as well, which the join alone would not add.
        TSafeFileWriter::WriteFile(fileName, Ext_TextToAnsi(cgm.join(u"\r\n"_s) + u"\r\n"_s, 0));
    }
}
