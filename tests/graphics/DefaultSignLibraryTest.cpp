// The default sign and symbol libraries "BRLXDEF": compiled from their text sources at build time,
// carried by the program, installed and loaded by its first start.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_IntRectangle.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DefaultSignLibraryTestDetail {

// The macro must expand to a plain string literal, because the compiler joins it with the path
// that follows before QStringLiteral sees it.
const QString SignsSource = QStringLiteral(BORLEX_SYSLIB_SOURCE_DIR "/signs/BRLXDEF.txt");
const QString SymbolsSource = QStringLiteral(BORLEX_SYSLIB_SOURCE_DIR "/symbols/BRLXDEF.txt");
const QString DictionarySource = QStringLiteral(BORLEX_SYSLIB_SOURCE_DIR "/dictionaries/DINBODEN.tsv");

// A name that cannot be opened gives an empty array and no error, so a caller notices the lack
// only through what it compares or loads.
QByteArray Resource(const QString& name)
{
    QFile file(u":/syslib/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works for any class that CreateRoot can build and that has LoadFromBytes. Each call loads a
// fresh object owned by the caller, so no test sees another's changes.
template <class Library> std::unique_ptr<Library> Carried(const QString& name)
{
    auto library = TW_Borlex::CreateRoot<Library>();
    library->LoadFromBytes(Resource(name));
    return library;
}

// The codes of the dictionary source with their sign numbers and code types.
struct TDictionaryCode
{
    QString Code;
    // In the order of the cell "sign="; empty when the line has no such cell.
    QList<int> Signs;
    QString Types;
};

// An unreadable source gives an empty list, which the caller has to rule out before it trusts a
// loop over the codes.
std::vector<TDictionaryCode> DictionaryCodes()
{
    std::vector<TDictionaryCode> codes;
    QFile file(DictionarySource);
    if (!file.open(QIODevice::ReadOnly))
        return codes;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Trimming keeps a carriage return from sticking to the last cell. It also strips tabs at
        // the ends of the line, so the keyword has to be the first cell with any text.
        const QStringList cells = line.trimmed().split(u'\t');
        if (cells.value(0) != u"CODE"_s)
            continue;
        // value() yields an empty string for a cell that is not there, so a short line gives an
        // empty code instead of an access out of range.
        TDictionaryCode code{cells.value(1), {}, {}};
        // The cells are recognised by their prefix, not their position, so their order does not
        // matter. From "sign=3/12" mid(5) leaves "3/12", which gives the numbers 3 and 12. Text
        // that is no number becomes 0, which is outside the library's numbers 1 to 25.
        for (const QString& cell : cells) {
            if (cell.startsWith(u"sign="_s)) {
                for (const QString& number : cell.mid(5).split(u'/'))
                    code.Signs.append(number.toInt());
            } else if (cell.startsWith(u"types="_s)) {
                code.Types = cell.mid(6);
            }
        }
        codes.push_back(code);
    }
    return codes;
}

// Element i is line i + 1 of the file. Only the newline is removed, so joining the elements with
// newlines again restores the same text and line numbers.
QStringList SourceLines(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n') : QStringList();
}

void WriteLines(const QString& fileName, const QStringList& lines)
{
    WriteFileBytes(fileName, lines.join(u'\n').toUtf8());
}

} // namespace DefaultSignLibraryTestDetail

using namespace DefaultSignLibraryTestDetail;

// The tools compile the sources the program carries into the same bytes, whose descriptor is the
// file's name.
TEST(DefaultSignLibrary, TheBuildToolsWriteTheCarriedLibraries)
{
    QTemporaryDir dir;
    const TOutsideToolRun signs =
        RunOutsideTool(QStringLiteral(BORLEX_SIGNLIB_COMPILE), {SignsSource, dir.filePath(u"BRLXDEF.SGN"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(signs));
    EXPECT_TRUE(signs.Output.contains(u"25 signs"_s)) << signs.Output.toStdString();
    // Compared byte for byte, so the compiler has to give the same output for the same source on
    // every run: anything that varies between runs, such as a time stamp, would fail here.
    EXPECT_EQ(ReadFileBytes(dir.filePath(u"BRLXDEF.SGN"_s)), Resource(u"BRLXDEF.SGN"_s));
    const TOutsideToolRun symbols = RunOutsideTool(QStringLiteral(BORLEX_SYMLIB_COMPILE),
                                                   {SymbolsSource, dir.filePath(u"BRLXDEF.SYM"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(symbols));
    EXPECT_EQ(ReadFileBytes(dir.filePath(u"BRLXDEF.SYM"_s)), Resource(u"BRLXDEF.SYM"_s));
    EXPECT_EQ(Carried<TWClass_SignLib>(u"BRLXDEF.SGN"_s)->Descriptor(), u"BRLXDEF"_s);
    EXPECT_EQ(Carried<TWClass_SymbolLib>(u"BRLXDEF.SYM"_s)->Descriptor(), u"BRLXDEF"_s);
}

// A broken line stops the build: the tool fails with the file, the line and the error, and
// writes nothing.
TEST(DefaultSignLibrary, ABrokenLineFailsTheBuildWithItsLine)
{
    QTemporaryDir dir;
    struct TCase
    {
        QString Tool;
        QString Source;
        QString Broken;
        QString Error;
    };
    const TCase cases[] = {
        {QStringLiteral(BORLEX_SIGNLIB_COMPILE), SignsSource, u"Line=0,-5,0,50"_s, u"error 1618"_s},
        {QStringLiteral(BORLEX_SYMLIB_COMPILE), SymbolsSource, u"Circle=50,50"_s, u"error 1620"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tool.toStdString());
        QStringList lines = SourceLines(c.Source);
        // Into the first command of the second entry.
        int header = 0;
        int at = -1;
        // Lines starting with a semicolon are passed over, and because of the short circuit only
        // lines with a bracket raise the counter. With the second header at index 40, at becomes
        // 41 and the loop ends.
        for (int i = 0; i < lines.size() && at < 0; ++i) {
            if (!lines[i].startsWith(u';') && lines[i].contains(u'[') && ++header == 2)
                at = i + 1;
        }
        // With fewer than two headers, or an unreadable source, at is still -1 and must not be
        // used as an index.
        ASSERT_GT(at, 0);
        // The line is replaced, not inserted, so all other lines keep their numbers.
        lines[at] = c.Broken;
        const QString source = dir.filePath(u"broken.txt"_s);
        WriteLines(source, lines);
        const QString output = dir.filePath(u"BROKEN.OUT"_s);
        const TOutsideToolRun run = RunOutsideTool(c.Tool, {source, output});
        // Tells a tool that ran and refused the source from one that could not be started.
        EXPECT_TRUE(run.Started);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Errors.contains(source + u':' + QString::number(at + 1) + u": "_s + c.Error))
            << run.Errors.toStdString();
        EXPECT_TRUE(run.Errors.contains(c.Broken)) << run.Errors.toStdString();
        // Both cases use this same output name, so the second check also depends on the first tool
        // having left nothing behind.
        EXPECT_FALSE(QFile::exists(output));
    }
}

// Every sign and symbol draws something, within the range its type allows.
TEST(DefaultSignLibrary, EverySignAndSymbolHasCommandsInRange)
{
    const auto signs = Carried<TWClass_SignLib>(u"BRLXDEF.SGN"_s);
    ASSERT_EQ(signs->SignCount(), 25);
    for (qsizetype i = 0; i < signs->SignCount(); ++i) {
        const TWClass_BasicSign* sign = signs->Signs()->Sign(i);
        SCOPED_TRACE(sign->SignName().toStdString());
        // The numbers run from 1 without gaps, in the order of the library.
        EXPECT_EQ(sign->SignNumber(), i + 1);
        EXPECT_TRUE(sign->HasCommands());
        const TWRect extent = sign->DrawExt()->Rect();
        switch (sign->SignType()) {
        case Sgn12a:
        case Sgn12b:
        case SgnAddA:
        case SgnAddB:
            EXPECT_GE(extent.Left, -11);
            EXPECT_GE(extent.Top, -11);
            EXPECT_LE(extent.Right, 12);
            EXPECT_LE(extent.Bottom, 12);
            break;
        // Only the width is limited for this type; the height is not checked.
        case Sgn4:
            EXPECT_GE(extent.Left, -25);
            EXPECT_LE(extent.Right, 26);
            break;
        // These signs are measured against their own tile: the extent has to lie between zero and
        // the sign's stated width and height. For sign 23, whose height is 50, Bottom may be at
        // most 50.
        case Sgn1A:
        case Sgn1B:
        case SgnWA:
            EXPECT_GE(extent.Left, 0);
            EXPECT_GE(extent.Top, 0);
            EXPECT_LE(extent.Right, sign->SignHWide());
            EXPECT_LE(extent.Bottom, sign->SignVWide());
            break;
        default:
            // A type without limits above fails on purpose, so whoever adds one to the library has
            // to decide its range here.
            ADD_FAILURE() << "a sign of type " << int(sign->SignType());
        }
    }
    const auto limestone = signs->GetSignByNumber(23);
    ASSERT_NE(limestone, nullptr);
    EXPECT_EQ(limestone->SignType(), SgnWA);
    EXPECT_EQ(limestone->SignVWide(), 50);

    const auto symbols = Carried<TWClass_SymbolLib>(u"BRLXDEF.SYM"_s);
    // Ten symbols of objects and samples, and the north arrow of map layouts as 129.
    ASSERT_EQ(symbols->SymbolCount(), 11);
    EXPECT_EQ(symbols->GetSymbolNameByIndex(0), u"Borehole"_s);
    for (qsizetype i = 0; i < symbols->SymbolCount(); ++i) {
        const TWClass_BasicSymbol* symbol = symbols->Symbols()->Symbol(i);
        SCOPED_TRACE(symbol->SymbolName().toStdString());
        // Indices 0 to 9 carry the numbers 1 to 10, and index 10 jumps to 129.
        EXPECT_EQ(symbol->SymbolNumber(), i < 10 ? i + 1 : 129);
        // One of the two lists may be empty, but not both.
        EXPECT_GT(symbol->FillDrawCommands()->Count() + symbol->EmptyDrawCommands()->Count(), 0);
        for (const TWClass_BasicDrawCommands* list :
             {symbol->FillDrawCommands(), symbol->EmptyDrawCommands()}) {
            for (qsizetype c = 0; c < list->Count(); ++c) {
                const TWClass_IntPoints2D* points = list->Command(c)->Points();
                for (qsizetype p = 0; p < points->Count(); ++p) {
                    EXPECT_GE(points->GetX(p), 0);
                    EXPECT_LE(points->GetX(p), 100);
                    EXPECT_GE(points->GetY(p), 0);
                    EXPECT_LE(points->GetY(p), 100);
                }
            }
        }
    }
}

// The soil dictionary's signs all exist; those of minor components and admixtures are the small
// signs that a fill places around the main sign.
TEST(DefaultSignLibrary, EverySignOfTheSoilDictionaryExists)
{
    const auto signs = Carried<TWClass_SignLib>(u"BRLXDEF.SGN"_s);
    const std::vector<TDictionaryCode> codes = DictionaryCodes();
    // Stops when the dictionary could not be read, as the loops below would otherwise check
    // nothing.
    ASSERT_GE(codes.size(), 20u);
    int withSign = 0;
    for (const TDictionaryCode& code : codes) {
        SCOPED_TRACE(code.Code.toStdString());
        for (int number : code.Signs) {
            // Counts references, not different signs: a code with two numbers adds two, and a sign
            // used by two codes is counted twice.
            ++withSign;
            const TWClass_BasicSign* sign = signs->GetSignByNumber(number);
            ASSERT_NE(sign, nullptr) << number;
            // Holds only for codes whose types cell is exactly "2"; a code that lists further
            // types may use a sign of any type.
            if (code.Types == u"2"_s)
                EXPECT_TRUE(sign->SignType() == Sgn12a || sign->SignType() == SgnAddA ||
                            sign->SignType() == SgnAddB)
                    << number;
        }
    }
    // Topsoil "Mu" and gyttja "F" both carry the organic sign 12.
    EXPECT_EQ(withSign, 23);
}

// The first start installs both libraries and their scripts and loads them.
TEST(DefaultSignLibrary, TheFirstStartInstallsAndLoadsThem)
{
    TBorlexWindowDriver driver;
    // Has to come before everything below, which reads the configuration, the installed files and
    // the registries that the start sets up.
    driver.Start();
    const TWClass_BorlexConfigSystem* system = BorlexConfig()->ConfigSystem();
    // The file name is appended directly, so the folder's path has to end with a separator.
    EXPECT_EQ(ReadFileBytes(system->SyslibFolder() + u"BRLXDEF.SGN"_s), Resource(u"BRLXDEF.SGN"_s));
    EXPECT_EQ(ReadFileBytes(system->SyslibFolder() + u"BRLXDEF.SYM"_s), Resource(u"BRLXDEF.SYM"_s));
    // The scripts are installed unchanged, but under the library's name with the extension SGA for
    // signs and SYA for symbols.
    EXPECT_EQ(ReadFileBytes(system->SourceFolder() + u"BRLXDEF.SGA"_s), ReadFileBytes(SignsSource));
    EXPECT_EQ(ReadFileBytes(system->SourceFolder() + u"BRLXDEF.SYA"_s), ReadFileBytes(SymbolsSource));
    // Asserted, not expected, because the lines below call through both pointers.
    ASSERT_NE(SignRegistry(), nullptr);
    ASSERT_NE(SymbolRegistry(), nullptr);
    // The registries find a library by its descriptor, and the counts have to equal those read
    // from the carried bytes.
    EXPECT_EQ(SignRegistry()->GetSignCount(u"BRLXDEF"_s), 25);
    EXPECT_EQ(SymbolRegistry()->GetSymbolCount(u"BRLXDEF"_s), 11);
    EXPECT_EQ(SignRegistry()->DefaultSignTable(), u"BRLXDEF"_s);
}
