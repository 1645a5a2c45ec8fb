#include "logs/elements/TLogSignTables.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

void LogSignSymbolTables(uint16_t translationType, QString& signTable, QString& symbolTable)
{
    TranslationTypes().GetSignSymbTables(translationType, signTable, symbolTable);
    // Loaded once and kept by the registries.
    IBorlexSignLibraries& libraries = IBorlexSignLibraries::Current();
    const QString defaultLibrary = QString::fromUtf16(TWClass_TranslationTypes::DefaultLibrary);
    libraries.LoadSignLib(signTable, true);
    if (const TSGN_SgnReg* signs = SignRegistry(); signs && !signs->FindSignLib(signTable)) {
        signTable = defaultLibrary;
        libraries.LoadSignLib(signTable, true);
    }
    libraries.LoadSymbolLib(symbolTable, true);
    if (const TSGN_SymReg* symbols = SymbolRegistry(); symbols && !symbols->FindSymbolLib(symbolTable)) {
        symbolTable = defaultLibrary;
        libraries.LoadSymbolLib(symbolTable, true);
    }
}
