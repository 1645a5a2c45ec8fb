/*
 * Keeps the loaded symbol libraries by descriptor and answers questions about their symbols. The
 * constructor puts in the built-in libraries, ReadSymbList lists what the folder offers, and
 * LoadSymbolLib brings in a file on demand. The lookups go through FindSymbolLib, which ignores
 * case and loads nothing itself. One global registry is set up by InitSymbolRegistry, reached
 * through SymbolRegistry and freed by DoneSymbolRegistry.
 */
#include "graphics/elements/symbols/TSGN_SymReg.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_SignRegistryThread.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TSGNSymRegDetail {

constexpr uint16_t TextNotLoaded = 1614;
constexpr uint16_t TextEmpty = 1617;
constexpr int MaxListedName = 8;

std::unique_ptr<TSGN_SymReg>& Global()
{
    // Empty until InitSymbolRegistry fills it and again after DoneSymbolRegistry, so
    // SymbolRegistry can return null and callers have to check.
    static std::unique_ptr<TSGN_SymReg> registry;
    return registry;
}

} // namespace TSGNSymRegDetail

TSGN_SymReg::TSGN_SymReg(const QString& systemLibraryFolder) : FFolder(systemLibraryFolder)
{
    // An empty folder name stays empty; with a slash added it would point to the root directory.
    if (!FFolder.isEmpty() && !FFolder.endsWith(u'/'))
        FFolder += u'/';
    auto empty = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    empty->SetDescriptor(u"$TSISYTB"_s);
    empty->SetDisplayName(u"$TSISYTB"_s);
    TWClass_BasicSymbol* symbol = empty->Symbols()->AddSymbol();
    symbol->SetSymbolName(LocalizedString(TSGNSymRegDetail::TextEmpty));
    empty->CreateNumberIdxTab(false);
    FLoaded.push_back(std::move(empty));
    // The codes that the consistency, sample and groundwater drawing know.
    AddMarkLibrary(u"$Consistency"_s, 1, 44, 42);
    // A left of -1 leaves no number out, as the count starts at 0: this makes 22 symbols. The
    // consistency library above runs from 1 to 44 without 42 and has 43.
    AddMarkLibrary(u"$Sampletypes"_s, 0, 21, -1);
    AddMarkLibrary(u"$Groundwater"_s, 0, 20, -1);
}

// Defined here, where TWClass_SymbolLib is a complete type, which deleting the libraries held in
// FLoaded requires.
TSGN_SymReg::~TSGN_SymReg() = default;

void TSGN_SymReg::AddMarkLibrary(const QString& descriptor, int32_t first, int32_t last, int32_t left)
{
    auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    library->SetDescriptor(descriptor);
    library->SetDisplayName(descriptor);
    for (int32_t number = first; number <= last; ++number) {
        if (number == left)
            continue;
        TWClass_BasicSymbol* symbol = library->Symbols()->AddSymbol();
        symbol->SetSymbolNumber(uint16_t(number));
        symbol->SetSymbolName(QString::number(number));
    }
    library->CreateNumberIdxTab(false);
    FLoaded.push_back(std::move(library));
}

void TSGN_SymReg::ReadSymbList()
{
    SignRegistryMainThread();
    FSymList.clear();
    const QStringList files =
        QDir(FFolder).entryList({u"*.SYM"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        if (!file.endsWith(u".SYM"_s, Qt::CaseInsensitive))
            continue;
        const QString name = file.left(file.size() - 4);
        // Names of more than 8 characters are not listed, though LoadSymbolLib sets no such limit.
        // Where the file system tells case apart, "A.SYM" and "a.sym" make one entry.
        if (name.isEmpty() || name.size() > TSGNSymRegDetail::MaxListedName ||
            FSymList.contains(name, Qt::CaseInsensitive))
            continue;
        FSymList.append(name);
    }
    // Sorted again because the directory order includes the extension: "AB-1.SYM" comes before
    // "AB.SYM", but "AB" before "AB-1".
    std::sort(FSymList.begin(), FSymList.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Added after the sort so that the built-in libraries stay at the end of the list.
    FSymList << u"$Consistency"_s << u"$Sampletypes"_s << u"$Groundwater"_s;
}

void TSGN_SymReg::LoadSymbolLib(const QString& descriptor, bool ignoreException)
{
    SignRegistryMainThread();
    // A loaded library is not read again, even if its file has changed since; unload it first or
    // use RefreshSymbolLib.
    if (FindSymbolLib(descriptor))
        return;
    try {
        // A descriptor from a layout or a dictionary never leads out of the folder.
        Ext_SafeJoinFileName(FFolder, descriptor);
        const QString fileName = Ext_SystemLibraryFilePath(FFolder, descriptor + u".SYM"_s);
        auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
        library->LoadBorlexClassFromFile(fileName, true);
        // Kept under the name it was asked for, so that it is found again whatever its file says.
        library->SetDescriptor(descriptor);
        FLoaded.push_back(std::move(library));
    } catch (const EBorlexError& e) {
        // The library enters FLoaded as the last step of the try block, so a failed load leaves
        // the registry as it was. When the error is ignored, the caller notices just by not
        // finding the library. Exceptions of other types pass through in either case.
        if (!ignoreException)
            RaiseChainedErrorRes(e, 2, TSGNSymRegDetail::TextNotLoaded, -1, {TWVariant(descriptor)});
    }
}

void TSGN_SymReg::UnLoadSymbolLib(const QString& descriptor)
{
    SignRegistryMainThread();
    // Destroys the library, so pointers to it or its symbols from earlier lookups must not be used
    // any more.
    std::erase_if(FLoaded, [&](const std::unique_ptr<TWClass_SymbolLib>& library) {
        return library->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0;
    });
}

void TSGN_SymReg::StoreSymbolLib(const QString& descriptor, const QString& fileName) const
{
    // A descriptor that is not loaded writes no file and raises nothing.
    if (TWClass_SymbolLib* library = FindSymbolLib(descriptor))
        library->SaveBorlexClassToFile(fileName);
}

// The registry keeps ownership; the pointer holds until the library is unloaded or replaced, and
// loading others does not move it.
TWClass_SymbolLib* TSGN_SymReg::FindSymbolLib(const QString& descriptor) const
{
    for (const std::unique_ptr<TWClass_SymbolLib>& library : FLoaded) {
        if (library->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            return library.get();
    }
    return nullptr;
}

void TSGN_SymReg::RefreshSymbolLib(const QString& descriptor, std::unique_ptr<TWClass_SymbolLib> symbolLib)
{
    SignRegistryMainThread();
    // The old library has to go first: FindSymbolLib returns the first match, so it would hide the
    // new one at the end.
    UnLoadSymbolLib(descriptor);
    symbolLib->SetDescriptor(descriptor);
    FLoaded.push_back(std::move(symbolLib));
}

int32_t TSGN_SymReg::GetSymbolCount(const QString& descriptor) const
{
    const TWClass_SymbolLib* library = FindSymbolLib(descriptor);
    // An unknown library counts as empty. The lookups below answer in the same way, with an empty
    // name, -1 or null.
    return library ? int32_t(library->SymbolCount()) : 0;
}

QString TSGN_SymReg::GetSymbolName(const QString& descriptor, qsizetype index) const
{
    const TWClass_SymbolLib* library = FindSymbolLib(descriptor);
    return library ? library->GetSymbolNameByIndex(index) : QString();
}

int32_t TSGN_SymReg::GetSymbolIndexByName(const QString& descriptor, const QString& name) const
{
    const TWClass_SymbolLib* library = FindSymbolLib(descriptor);
    return library ? library->GetSymbolIndexByName(name) : -1;
}

int32_t TSGN_SymReg::GetSymbolIndexByNumber(const QString& descriptor, int32_t number) const
{
    const TWClass_SymbolLib* library = FindSymbolLib(descriptor);
    return library ? library->GetSymbolIndexByNumber(number) : -1;
}

int32_t TSGN_SymReg::GetSymbolNumberByIndex(const QString& descriptor, qsizetype index) const
{
    const TWClass_SymbolLib* library = FindSymbolLib(descriptor);
    return library ? library->GetSymbolNumberByIndex(index) : -1;
}

TWClass_BasicSymbol* TSGN_SymReg::GetSymbolByNumber(const QString& descriptor, int32_t number) const
{
    const TWClass_SymbolLib* library = FindSymbolLib(descriptor);
    return library ? library->GetSymbolByNumber(number) : nullptr;
}

TSGN_SymReg* SymbolRegistry()
{
    return TSGNSymRegDetail::Global().get();
}

void InitSymbolRegistry(const QString& systemLibraryFolder)
{
    SignRegistryMainThread();
    // Built aside and put in place at the end. If loading the default library raises, the registry
    // in use before stays; on success it is destroyed with its libraries.
    auto registry = std::make_unique<TSGN_SymReg>(systemLibraryFolder);
    registry->ReadSymbList();
    registry->LoadSymbolLib(u"BRLXDEF"_s, false);
    TSGNSymRegDetail::Global() = std::move(registry);
}

void DoneSymbolRegistry()
{
    TSGNSymRegDetail::Global().reset();
}
