/*
 * Turns one fuzz input into the input of a single reader and checks what that reader built. The
 * bytes after the selector become text lines for a compiler or an object stream for a loader. A
 * compiled library goes through CheckSigns or CheckSymbols strictly, a loaded one leniently,
 * because a file may carry gaps and duplicates that a compiler must not produce. Errors a reader
 * raises are caught right next to its call, so that the outer handler can report other standard
 * exceptions as failures.
 */
#include "SignTablesFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace SignTablesFuzzCheckDetail {

QStringList TextLines(const QByteArray& bytes)
{
    // Splitting at the line feed and dropping one carriage return gives the same lines for both
    // line ending styles: "a\r\nb" becomes "a" and "b". Empty input still gives one empty line.
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

bool IsCompilerError(uint16_t number)
{
    // 1617 is not in the set, so a compiler that raises it fails the check.
    return number == 1615 || number == 1616 || (number >= 1618 && number <= 1621);
}

// Every sign (symbol) of a library is found by its number, or by an earlier one of that number.
void CheckSigns(const TWClass_SignLib& library, bool compiled)
{
    for (qsizetype i = 0; i < library.SignCount(); ++i) {
        // A file may hold items of other classes among its signs; they are kept, not used.
        const TWClass_BasicSign* sign = library.Signs()->Sign(i);
        if (!sign) {
            if (compiled)
                FuzzCheckFailed("signs", u"a compiled sign that is none"_s);
            continue;
        }
        // The lookup must return this very object, so two compiled signs that share a number fail:
        // at most one of them can be the answer.
        if (compiled && (sign->SignNumber() > 32767 || library.GetSignByNumber(sign->SignNumber()) != sign))
            FuzzCheckFailed("signs", u"sign %1 cannot be found"_s.arg(sign->SignNumber()));
        // Duplicates are legal in a loaded library. With number 12 at indexes 3 and 7, the answer
        // 3 passes for both, while the answer 7 fails when index 3 is checked.
        if (sign->SignNumber() <= 32767 && library.GetSignIndexByNumber(sign->SignNumber()) > i)
            FuzzCheckFailed("signs", u"sign %1 is found after itself"_s.arg(sign->SignNumber()));
        (void)sign->HasCommands();
    }
    // Fewer colours than signs pass; one more than there are signs fails.
    if (library.Colors()->Count() > library.SignCount())
        FuzzCheckFailed("signs", u"the colour table does not follow the signs"_s);
}

void CheckSymbols(const TWClass_SymbolLib& library, bool compiled)
{
    for (qsizetype i = 0; i < library.SymbolCount(); ++i) {
        const TWClass_BasicSymbol* symbol = library.Symbols()->Symbol(i);
        if (!symbol) {
            if (compiled)
                FuzzCheckFailed("symbols", u"a compiled symbol that is none"_s);
            continue;
        }
        // Only compiled symbols are looked up by number. Loaded ones may repeat a number or exceed
        // 32767 and still go on to the picture check.
        if (compiled &&
            (symbol->SymbolNumber() > 32767 || library.GetSymbolByNumber(symbol->SymbolNumber()) != symbol))
            FuzzCheckFailed("symbols", u"symbol %1 cannot be found"_s.arg(symbol->SymbolNumber()));
        QStringList cgm;
        symbol->CreateCGM(cgm);
        // Seven lines is the smallest picture accepted, from compiled and loaded symbols alike.
        if (cgm.size() < 7)
            FuzzCheckFailed("symbols", u"a CGM picture of %1 lines"_s.arg(cgm.size()));
    }
}

template <class T> void LoadPalette(const QByteArray& bytes)
{
    // A refused file does not end the check here: the palette is still asked for its count in
    // whatever state the failed load left it.
    auto palette = TW_Borlex::CreateRoot<T>();
    try {
        palette->LoadFromBytes(bytes);
    } catch (const EBorlexError&) {
    }
    (void)palette->Count();
}

// A user palette file loads or is refused with its error; a loaded one answers for every style.
void LoadUserPalette(const QByteArray& bytes)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    try {
        palette->LoadFromBytes(bytes);
    } catch (const EBorlexError&) {
        return;
    }
    // Each style must give as many names as it counts entries. It is then asked for the name one
    // past the end, index 4 when there are 4 names, which must not raise an exception either.
    for (const int32_t style : {7, 8, 9, 10, 12}) {
        QStringList names;
        palette->GetPaletteEntryNames(style, names);
        if (names.size() != palette->PaletteCount(style))
            FuzzCheckFailed("user palette",
                            u"%1 names for %2 entries"_s.arg(names.size()).arg(palette->PaletteCount(style)));
        (void)palette->GetEntryNameByIdx(style, int32_t(names.size()));
    }
    (void)palette->SelectedGraphicSign();
    (void)palette->SelectedColor();
    (void)palette->SelectedLine();
    (void)palette->SelectedFont();
    (void)palette->SelectedSymbol();
}

} // namespace SignTablesFuzzCheckDetail

void CheckSignTablesInput(const uint8_t* data, size_t size)
{
    using namespace SignTablesFuzzCheckDetail;
    if (size == 0)
        return;
    // The remainder spreads every byte value over the five cases, so 7 selects the sign library
    // loader just as 2 does.
    const uint8_t kind = data[0] % 5;
    const QByteArray bytes = FuzzInputBytes(data + 1, size - 1);
    try {
        switch (kind) {
        case 0: {
            auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
            int32_t line = 0;
            try {
                library->CreateFromASCII(TextLines(bytes), line);
                CheckSigns(*library, true);
            } catch (const EBorlexError& e) {
                if (!IsCompilerError(e.WDError()))
                    FuzzCheckFailed("sign table", QString::number(e.WDError()) + u' ' + e.Message());
            }
            break;
        }
        case 1: {
            auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
            int32_t line = 0;
            try {
                library->CreateFromASCII(TextLines(bytes), line);
                CheckSymbols(*library, true);
            } catch (const EBorlexError& e) {
                if (!IsCompilerError(e.WDError()))
                    FuzzCheckFailed("symbol text", QString::number(e.WDError()) + u' ' + e.Message());
            }
            break;
        }
        case 2: {
            auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
            try {
                library->LoadFromBytes(bytes);
                CheckSigns(*library, false);
            } catch (const EBorlexError&) {
            }
            break;
        }
        case 3: {
            auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
            try {
                library->LoadFromBytes(bytes);
                CheckSymbols(*library, false);
            } catch (const EBorlexError&) {
            }
            break;
        }
        default:
            // One input feeds all four palette readers, each with a fresh object, so a refusal by
            // one does not keep the others from running.
            LoadPalette<TWClass_ColorPalette>(bytes);
            LoadPalette<TWClass_PenStylePalette>(bytes);
            LoadPalette<TWClass_BrushStylePalette>(bytes);
            LoadUserPalette(bytes);
            break;
        }
    } catch (const std::exception& e) {
        FuzzCheckFailed("sign tables", QString::fromLocal8Bit(e.what()));
    }
}
