// The sign and symbol registries: loading by descriptor, the default sign table, the built-in
// libraries, the defaults of libraries that are not loaded and the refusal of damaged files.
#include "BorlexTestSupport.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignRegistriesTestDetail {

// Checks how the sign and symbol registries find, load, list and refuse library files. Most tests
// open a TW_SignRegistriesScope, which provides a started pair of registries and a folder, write
// copies of the resource libraries into that folder and then ask the registries by descriptor.
// Loads go through LoadError, so a refusal can be compared by its code and by the last line of its
// error chain. The three names here locate the stored default sign table, which the start and
// InitializeDefaultSignTable write and the tests read back. The last test goes without the scope
// because it needs a start that fails.
const QString Key = u"ChildWindows\\GRFMAIN"_s;
const QString Section = u"UserPalOpt"_s;
const QString Value = u"DefaultSignLIB"_s;

// The error of a load, or none.
std::optional<EBorlexError> LoadError(const std::function<void()>& load)
{
    // Only EBorlexError is turned into a value; an exception of another type passes through and
    // fails the test. The error is copied into the optional, so it can still be read after the
    // handler has ended.
    try {
        load();
    } catch (const EBorlexError& e) {
        return e;
    }
    return std::nullopt;
}

QByteArray DefaultLibraryBytes(const QString& name)
{
    QFile file(u":/syslib/"_s + name);
    // A resource that cannot be opened gives empty bytes and no error here, so it shows up only
    // later, when the file written from them is loaded.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user language for the length of a test.
class TLanguageScope
{
public:
    // The previous language is read in the initializer list, before the body sets the new one.
    // Scopes can therefore be nested as long as they end in reverse order, as the German and
    // Italian ones do below.
    explicit TLanguageScope(TResourceLanguage language) : FPrevious(UserLanguage())
    {
        SetUserLanguageValue(language);
    }
    ~TLanguageScope() { SetUserLanguageValue(FPrevious); }
    // A copy would restore the language a second time, at the end of its own life.
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;

private:
    TResourceLanguage FPrevious;
};

} // namespace SignRegistriesTestDetail

using namespace SignRegistriesTestDetail;

TEST(SignRegistries, TheStartLoadsTheDefaultLibrariesAndAnswersTheHook)
{
    const TW_SignRegistriesScope scope;
    TSGN_SgnReg& signs = *SignRegistry();
    TSGN_SymReg& symbols = *SymbolRegistry();
    EXPECT_EQ(signs.SGN_List(), QStringList{u"BRLXDEF"_s});
    EXPECT_EQ(signs.GetSignCount(u"BRLXDEF"_s), 25);
    EXPECT_EQ(symbols.GetSymbolCount(u"BRLXDEF"_s), 11);
    EXPECT_EQ(signs.DefaultSignTable(), u"BRLXDEF"_s);
    EXPECT_EQ(ExtReg_ReadString(Key, Section, Value, QString()), u"BRLXDEF"_s);
    IBorlexSignLibraries& hook = IBorlexSignLibraries::Current();
    // The descriptor is given in lower case on purpose: the hook finds the library whatever the
    // case.
    EXPECT_EQ(hook.GetSignTypeByNumber(u"brlxdef"_s, 17), SgnAddA);
    EXPECT_EQ(hook.GetSignTypeByNumber(u"BRLXDEF"_s, 10), Sgn1A);
    EXPECT_EQ(hook.GetSignColorByNumber(u"BRLXDEF"_s, 1), 0x66CCFFu);
    // An unknown library answers with white and does not throw.
    EXPECT_EQ(hook.GetSignColorByNumber(u"NOSUCH"_s, 1), 0xFFFFFFu);
    EXPECT_EQ(hook.DefaultSignTable(), u"BRLXDEF"_s);
    // The folder's list holds only BRLXDEF at this point, so this table name is given without a
    // check that its file exists.
    EXPECT_EQ(hook.GetSignTable(1), u"DIN4023"_s);
}

TEST(SignRegistries, AMissingFileIsPassedOverOrRefusedWithItsReason)
{
    const TW_SignRegistriesScope scope;
    TSGN_SgnReg& signs = *SignRegistry();
    TSGN_SymReg& symbols = *SymbolRegistry();
    // The start has already loaded libraries, so the tests compare with the count taken here and
    // not with a fixed number.
    const qsizetype loadedSigns = signs.LoadedCount();
    const qsizetype loadedSymbols = symbols.LoadedCount();
    // With true as second argument a library without a file is passed over in silence; with false
    // the same call throws, as the loop below shows.
    signs.LoadSignLib(u"NOSUCH"_s, true);
    symbols.LoadSymbolLib(u"NOSUCH"_s, true);
    EXPECT_EQ(signs.LoadedCount(), loadedSigns);
    EXPECT_EQ(symbols.LoadedCount(), loadedSymbols);
    // Each lambda has a type of its own, so both are wrapped in std::function to share one braced
    // list.
    for (const auto& load : {std::function<void()>([&] { signs.LoadSignLib(u"NOSUCH"_s, false); }),
                             std::function<void()>([&] { symbols.LoadSymbolLib(u"NOSUCH"_s, false); })}) {
        const std::optional<EBorlexError> error = LoadError(load);
        ASSERT_TRUE(error);
        // The code and the text come from different ends of the error: WDError gives the reason
        // 3692, while the last line of Errors names the library with text 1614.
        EXPECT_EQ(error->WDError(), 3692);
        EXPECT_EQ(error->Errors().last(), LocalizedStringFmt(1614, {TWVariant(u"NOSUCH"_s)}));
    }
    EXPECT_EQ(signs.LoadedCount(), loadedSigns);
    EXPECT_EQ(symbols.LoadedCount(), loadedSymbols);
}

// A library is found by the name it was asked for, whatever the case and whatever its file says.
TEST(SignRegistries, ALibraryLoadsOnceByTheNameItWasAskedFor)
{
    const TW_SignRegistriesScope scope;
    TSGN_SgnReg& signs = *SignRegistry();
    TSGN_SymReg& symbols = *SymbolRegistry();
    WriteFileBytes(scope.Folder() + u"OTHER.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    // The file is in lower case and is asked for as "Other" below, so the search for the file must
    // ignore case even where the file system does not.
    WriteFileBytes(scope.Folder() + u"other.sym"_s, DefaultLibraryBytes(u"BRLXDEF.SYM"_s));
    const qsizetype loadedSigns = signs.LoadedCount();
    const qsizetype loadedSymbols = symbols.LoadedCount();
    // Nine calls are made, but only one new library appears in each registry. BRLXDEF is there
    // from the start, and the second round asks for "other" after the first has loaded "OTHER".
    for (int i = 0; i < 3; ++i) {
        signs.LoadSignLib(u"brlxdef"_s, false);
        signs.LoadSignLib(i == 1 ? u"other"_s : u"OTHER"_s, false);
        symbols.LoadSymbolLib(u"Other"_s, false);
    }
    EXPECT_EQ(signs.LoadedCount(), loadedSigns + 1);
    EXPECT_EQ(symbols.LoadedCount(), loadedSymbols + 1);
    ASSERT_NE(signs.FindSignLib(u"OTHER"_s), nullptr);
    // The bytes are those of BRLXDEF, yet the descriptor is the name of the first request; the
    // later request in lower case does not change it.
    EXPECT_EQ(signs.FindSignLib(u"OTHER"_s)->Descriptor(), u"OTHER"_s);
    EXPECT_EQ(signs.GetSignCount(u"other"_s), 25);
}

TEST(SignRegistries, DescriptorsWithPathPartsOpenNothing)
{
    const TW_SignRegistriesScope scope;
    TSGN_SgnReg& signs = *SignRegistry();
    TSGN_SymReg& symbols = *SymbolRegistry();
    // Files that each name would reach if it were taken as a path.
    QDir(scope.Folder()).mkpath(u"a"_s);
    WriteFileBytes(scope.Folder() + u"a/b.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    // Where the file system allows a colon in a name this is an ordinary file in the folder, so
    // the refusal below has to come from the name and not from an absent file.
    WriteFileBytes(scope.Folder() + u"C:x.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    WriteFileBytes(scope.Folder() + u"../x.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    WriteFileBytes(scope.Folder() + u"../x.SYM"_s, DefaultLibraryBytes(u"BRLXDEF.SYM"_s));
    const qsizetype loadedSigns = signs.LoadedCount();
    // "a\b" has no file of its own; it would reach a/b.SGN if the backslash were taken as a
    // separator. The last entry is the empty name.
    for (const QString& name : {u"../x"_s, u"a/b"_s, u"a\\b"_s, u"C:x"_s, QString()}) {
        SCOPED_TRACE(name.toStdString());
        signs.LoadSignLib(name, true);
        symbols.LoadSymbolLib(name, true);
        // A name with path parts is refused with the same 1614 text as an absent library, and the
        // text repeats the name as it was given.
        const std::optional<EBorlexError> error = LoadError([&] { signs.LoadSignLib(name, false); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Errors().last(), LocalizedStringFmt(1614, {TWVariant(name)}));
        EXPECT_EQ(signs.GetSignCount(name), 0);
    }
    EXPECT_EQ(signs.LoadedCount(), loadedSigns);
    // These two files lie above the scope's folder, so the test removes them itself.
    QFile::remove(scope.Folder() + u"../x.SGN"_s);
    QFile::remove(scope.Folder() + u"../x.SYM"_s);
}

TEST(SignRegistries, TheListsOfferNamesOfUpToEightCharacters)
{
    const TW_SignRegistriesScope scope;
    WriteFileBytes(scope.Folder() + u"LONGNAME9.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    // The extension is matched in lower case too, and the name is listed in the case of its file.
    WriteFileBytes(scope.Folder() + u"Alpha.sgn"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    WriteFileBytes(scope.Folder() + u"LONGNAME9.SYM"_s, DefaultLibraryBytes(u"BRLXDEF.SYM"_s));
    // INNER is short enough for the list, so only its place in a subfolder keeps it out.
    QDir(scope.Folder()).mkpath(u"SUB"_s);
    WriteFileBytes(scope.Folder() + u"SUB/INNER.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    TSGN_SgnReg& signs = *SignRegistry();
    TSGN_SymReg& symbols = *SymbolRegistry();
    // The lists read at the start do not know the files written since, so both are read again
    // before they are compared.
    signs.ReadSignList();
    symbols.ReadSymbList();
    EXPECT_EQ(signs.SGN_List(), (QStringList{u"Alpha"_s, u"BRLXDEF"_s}));
    // The built-in libraries follow the folder's names, though $TSISYTB is not offered. LONGNAME9
    // has nine characters and is left out.
    EXPECT_EQ(symbols.SYM_List(),
              (QStringList{u"BRLXDEF"_s, u"$Consistency"_s, u"$Sampletypes"_s, u"$Groundwater"_s}));
    // The limit of eight characters holds for the lists only; a longer name still loads when it is
    // asked for directly.
    signs.LoadSignLib(u"LONGNAME9"_s, false);
    symbols.LoadSymbolLib(u"LONGNAME9"_s, false);
    EXPECT_EQ(signs.GetSignCount(u"LONGNAME9"_s), 25);
    EXPECT_EQ(symbols.GetSymbolCount(u"LONGNAME9"_s), 11);
}

TEST(SignRegistries, TheBuiltInLibrariesAreThereFromTheStart)
{
    const TW_SignRegistriesScope scope;
    const TSGN_SymReg& symbols = *SymbolRegistry();
    struct TCase
    {
        QString Descriptor;
        int32_t Count, FirstNumber, LastNumber;
    };
    // Index and number are not the same thing. $Consistency has 43 symbols numbered from 1 to 44,
    // so its last index 42 holds number 44, and the name "42" is not found below.
    const TCase cases[] = {{u"$TSISYTB"_s, 1, 0, 0},
                           {u"$Consistency"_s, 43, 1, 44},
                           {u"$Sampletypes"_s, 22, 0, 21},
                           {u"$Groundwater"_s, 21, 0, 20}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Descriptor.toStdString());
        EXPECT_EQ(symbols.GetSymbolCount(c.Descriptor), c.Count);
        EXPECT_EQ(symbols.GetSymbolNumberByIndex(c.Descriptor, 0), c.FirstNumber);
        EXPECT_EQ(symbols.GetSymbolNumberByIndex(c.Descriptor, c.Count - 1), c.LastNumber);
        EXPECT_EQ(symbols.FindSymbolLib(c.Descriptor)->DisplayName(), c.Descriptor);
    }
    EXPECT_EQ(symbols.GetSymbolName(u"$TSISYTB"_s, 0), LocalizedString(1617));
    EXPECT_EQ(symbols.GetSymbolIndexByName(u"$Consistency"_s, u"42"_s), -1);
    EXPECT_EQ(symbols.GetSymbolName(u"$Groundwater"_s, 13), u"13"_s);
    const TSGN_SgnReg& signs = *SignRegistry();
    // The same descriptor exists in both registries, each with a single entry under the localized
    // name 1617.
    EXPECT_EQ(signs.GetSignCount(u"$TSISYTB"_s), 1);
    EXPECT_EQ(signs.GetSignName(u"$TSISYTB"_s, 0), LocalizedString(1617));
    EXPECT_EQ(signs.GetSignType(u"$TSISYTB"_s, 0), SgnNull);
    EXPECT_EQ(signs.GetColorByIndex(u"$TSISYTB"_s, 0), 0xFFFFFFu);
}

TEST(SignRegistries, ALibraryThatIsNotLoadedAnswersWithTheDefaults)
{
    const TW_SignRegistriesScope scope;
    const TSGN_SgnReg& signs = *SignRegistry();
    const TSGN_SymReg& symbols = *SymbolRegistry();
    const QString none = u"NOSUCH"_s;
    EXPECT_EQ(signs.GetSignCount(none), 0);
    EXPECT_EQ(signs.GetSignName(none, 0), QString());
    EXPECT_EQ(signs.GetSignIndexByName(none, u"Sand"_s), -1);
    // By number the answer is 0, not -1 as for a name, so a caller cannot tell an unknown library
    // from the first sign. The symbol registry answers -1 in both cases.
    EXPECT_EQ(signs.GetSignIndexByNumber(none, 5), 0);
    EXPECT_EQ(signs.GetSignByNumber(none, 5), nullptr);
    EXPECT_EQ(signs.GetSignNumberByIndex(none, 0), -1);
    EXPECT_EQ(signs.GetSignType(none, 0), SgnNull);
    EXPECT_EQ(signs.GetSignTypeByNumber(none, 5), SgnNull);
    // The standard colours stand in for the colour table.
    EXPECT_EQ(signs.GetColorTable(none), ColorPalette());
    EXPECT_EQ(signs.GetColorCount(none), 16);
    EXPECT_EQ(signs.GetColorByIndex(none, 9), 0x0000FFu);
    // White is the last of the 16 standard colours, hence index 15.
    EXPECT_EQ(signs.GetUniqueColorIndexByColor(none, 0xFFFFFF), 15);
    EXPECT_EQ(symbols.GetSymbolCount(none), 0);
    EXPECT_EQ(symbols.GetSymbolName(none, 0), QString());
    EXPECT_EQ(symbols.GetSymbolIndexByName(none, u"Dot"_s), -1);
    EXPECT_EQ(symbols.GetSymbolIndexByNumber(none, 8), -1);
    EXPECT_EQ(symbols.GetSymbolNumberByIndex(none, 0), -1);
    // In a loaded library an unknown number gives the first sign's type.
    EXPECT_EQ(signs.GetSignTypeByNumber(u"BRLXDEF"_s, 999), Sgn12a);
    // The 25 signs have the indices 0 to 24, so 25 is just past the end. A bad index gives
    // SgnNull, unlike the unknown number above, which falls back to the first sign.
    EXPECT_EQ(signs.GetSignType(u"BRLXDEF"_s, 25), SgnNull);
    EXPECT_EQ(signs.GetColorIndexByName(u"BRLXDEF"_s, u"clay"_s), 9);
}

TEST(SignRegistries, TheDefaultSignTableIsTheSettingTheLanguageOrBRLXDEF)
{
    TW_SignRegistriesScope scope;
    // The language is fixed because it decides which table is chosen when there is no setting;
    // with German that is DIN4023.
    const TLanguageScope german(gstr_german);
    TSGN_SgnReg& signs = *SignRegistry();
    // A setting that names no table of the folder gives way and is written back.
    ExtReg_WriteString(Key, Section, Value, u"GONE"_s);
    // The setting is judged against the list of the folder, so the list has to be current before
    // the default is chosen.
    signs.ReadSignList();
    signs.InitializeDefaultSignTable();
    EXPECT_EQ(signs.DefaultSignTable(), u"BRLXDEF"_s);
    EXPECT_EQ(ExtReg_ReadString(Key, Section, Value, QString()), u"BRLXDEF"_s);
    // Without a setting the table of the language's translation type, when the folder has it.
    WriteFileBytes(scope.Folder() + u"DIN4023.SGN"_s, DefaultLibraryBytes(u"BRLXDEF.SGN"_s));
    // The call above wrote BRLXDEF back. Without clearing it, that setting would be valid and the
    // language would not be asked.
    ExtReg_WriteString(Key, Section, Value, QString());
    signs.ReadSignList();
    signs.InitializeDefaultSignTable();
    EXPECT_EQ(signs.DefaultSignTable(), u"DIN4023"_s);
    // Choosing the default also loads it; the test has not called LoadSignLib for this table.
    EXPECT_NE(signs.FindSignLib(u"DIN4023"_s), nullptr);
    EXPECT_EQ(ExtReg_ReadString(Key, Section, Value, QString()), u"DIN4023"_s);
    EXPECT_EQ(IBorlexSignLibraries::Current().DefaultSignTable(), u"DIN4023"_s);
    // A language without a translation type has BRLXDEF.
    {
        // DIN4023.SGN is still in the folder, so BRLXDEF follows from the language here and not
        // from an absent file.
        const TLanguageScope italian(gstr_italian);
        ExtReg_WriteString(Key, Section, Value, QString());
        signs.InitializeDefaultSignTable();
        EXPECT_EQ(signs.DefaultSignTable(), u"BRLXDEF"_s);
    }
    // A setting whose file does not load gives way too.
    WriteFileBytes(scope.Folder() + u"BROKEN.SGN"_s, QByteArray("no library"));
    ExtReg_WriteString(Key, Section, Value, u"BROKEN"_s);
    signs.ReadSignList();
    // German is in force again and DIN4023 is still in the folder, yet the result is BRLXDEF: a
    // table that fails to load gives way to BRLXDEF directly, not to the table of the language.
    signs.InitializeDefaultSignTable();
    EXPECT_EQ(signs.DefaultSignTable(), u"BRLXDEF"_s);
}

// Damaged and foreign files are refused with 1614 and their reason; the file stays as it was and
// nothing is loaded.
TEST(SignRegistries, DamagedFilesAreRefusedAndLeftAsTheyAre)
{
    const TW_SignRegistriesScope scope;
    TSGN_SgnReg& signs = *SignRegistry();
    TSGN_SymReg& symbols = *SymbolRegistry();
    struct TCase
    {
        const char* What;
        QByteArray Sign;
        QByteArray Symbol;
        // Zero means that the code is not compared; the 1614 text is still required.
        uint16_t Reason;
        // The chain names the hand-over of the oldest format.
        bool HandOver = false;
    };
    const QByteArray sgn = DefaultLibraryBytes(u"BRLXDEF.SGN"_s);
    const QByteArray sym = DefaultLibraryBytes(u"BRLXDEF.SYM"_s);
    const auto withCount = [](QByteArray bytes) {
        // The item count of the library's record, right after the 21 bytes of the header.
        qToLittleEndian<int32_t>(0x7FFFFFF0, bytes.data() + 21 + 4);
        return bytes;
    };
    const auto withVersion = [](QByteArray bytes, uint8_t major, uint8_t minor) {
        // The version is in the last two of the 21 header bytes, major before minor.
        bytes[19] = char(major);
        bytes[20] = char(minor);
        return bytes;
    };
    const TCase cases[] = {
        {"truncated", sgn.left(sgn.size() / 2), sym.left(sym.size() / 2), 0},
        {"an item count far beyond the file", withCount(sgn), withCount(sym), 0},
        // Read as the oldest format, which these bytes are not: the hand-over names the file.
        {"the oldest format's version on a current file", withVersion(sgn, 1, 0), withVersion(sym, 0, 9), 0, true},
        {"a newer version", withVersion(sgn, 3, 0), withVersion(sym, 3, 0), 1627},
        {"another file type", DefaultLibraryBytes(u"BRLXDEF.SYM"_s), DefaultLibraryBytes(u"BRLXDEF.SGN"_s),
         0},
        {"no header at all", QByteArray(64, 'x'), QByteArray(3, '\0'), 0},
    };
    const qsizetype loadedSigns = signs.LoadedCount();
    const qsizetype loadedSymbols = symbols.LoadedCount();
    // Every case uses the name BAD again. This works only because a refused load leaves nothing
    // behind; a library kept under that name would answer the next load without reading the new
    // file.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFileBytes(scope.Folder() + u"BAD.SGN"_s, c.Sign);
        WriteFileBytes(scope.Folder() + u"BAD.SYM"_s, c.Symbol);
        for (const auto& load : {std::function<void()>([&] { signs.LoadSignLib(u"BAD"_s, false); }),
                                 std::function<void()>([&] { symbols.LoadSymbolLib(u"BAD"_s, false); })}) {
            const std::optional<EBorlexError> error = LoadError(load);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->Errors().last(), LocalizedStringFmt(1614, {TWVariant(u"BAD"_s)}));
            if (c.Reason != 0)
                EXPECT_EQ(error->WDError(), c.Reason);
            if (c.HandOver) {
                const QStringList lines = error->Errors();
                // The loop body serves both registries, so either text is accepted. The versions
                // 1.0 and 0.9 are the ones set by withVersion.
                EXPECT_TRUE(lines.contains(LocalizedStringFmt(9554, {u"Borlex20-SGNLIB"_s, 1, 0})) ||
                            lines.contains(LocalizedStringFmt(9554, {u"Borlex20-SYMLIB"_s, 0, 9})))
                    << lines.join(u'\n').toStdString();
            }
        }
        EXPECT_EQ(ReadFileBytes(scope.Folder() + u"BAD.SGN"_s), c.Sign);
        EXPECT_EQ(ReadFileBytes(scope.Folder() + u"BAD.SYM"_s), c.Symbol);
        EXPECT_EQ(signs.LoadedCount(), loadedSigns);
        EXPECT_EQ(symbols.LoadedCount(), loadedSymbols);
    }
}

TEST(SignRegistries, AStoredLibraryLoadsAgainAsItWas)
{
    const TW_SignRegistriesScope scope;
    TSGN_SgnReg& signs = *SignRegistry();
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    int32_t line = 0;
    // The first line describes a sign named Dot with number 3, its type and its colour; the second
    // gives its drawing. Number and colour are checked again after the reload.
    library->CreateFromASCII({u"[Dot#3][TYP1A][0000FF]"_s, u"FullCircle=0,0,2"_s}, line);
    signs.RefreshSignLib(u"MINE"_s, std::move(library));
    // The file has to carry the descriptor as its name and lie in the registry's folder, or the
    // load below would not find it.
    signs.StoreSignLib(u"MINE"_s, scope.Folder() + u"MINE.SGN"_s);
    // Without this the load below would find MINE already present and would not read the file. The
    // other case shows that unloading ignores case too.
    signs.UnLoadSignLib(u"mine"_s);
    EXPECT_EQ(signs.FindSignLib(u"MINE"_s), nullptr);
    signs.LoadSignLib(u"MINE"_s, false);
    ASSERT_NE(signs.FindSignLib(u"MINE"_s), nullptr);
    // The display name differs from the descriptor MINE, so the two must not be used for each
    // other.
    EXPECT_EQ(signs.FindSignLib(u"MINE"_s)->DisplayName(), u"BORLEX-SGNTAB"_s);
    EXPECT_EQ(signs.GetColorByIndex(u"MINE"_s, signs.GetSignIndexByNumber(u"MINE"_s, 3)), 0x0000FFu);
}

// The start fails with the default library's error when it is missing; nothing is left made.
TEST(SignRegistries, TheStartNeedsTheDefaultLibrary)
{
    QTemporaryDir dir;
    // File names are appended directly to the folder, so it has to end with a slash.
    const QString folder = dir.path() + u'/';
    // Only the symbol library is supplied, so the error must come from the sign library.
    TW_SignRegistriesScope::CopyDefaultLibrary(u"BRLXDEF.SYM"_s, folder);
    const std::optional<EBorlexError> error = LoadError([&] { TW_GraphicsStartup::InitRegistries(folder); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Errors().last(), LocalizedStringFmt(1614, {TWVariant(u"BRLXDEF"_s)}));
    // The symbol library was available, yet its registry and the palette are gone as well: a
    // failed start takes back everything.
    EXPECT_EQ(SignRegistry(), nullptr);
    EXPECT_EQ(SymbolRegistry(), nullptr);
    EXPECT_EQ(ColorPalette(), nullptr);
}
