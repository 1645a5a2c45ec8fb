#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_BasicSymbol;
class TWClass_SymbolLib;

// The symbol libraries of the running program: the names the system library folder offers, the
// libraries loaded from it on demand (each once, found by the descriptor it was asked for without
// regard to case) and four libraries made in memory: the empty "$TSISYTB" and the marks that
// other code draws ("$Consistency", "$Sampletypes", "$Groundwater"). A library that is not loaded
// answers every look-up with its default. Main thread only.
class TSGN_SymReg
{
public:
    // The libraries of the system library folder (with a trailing "/").
    explicit TSGN_SymReg(const QString& systemLibraryFolder);
    ~TSGN_SymReg();
    TSGN_SymReg(const TSGN_SymReg&) = delete;
    TSGN_SymReg& operator=(const TSGN_SymReg&) = delete;

    const QString& SystemLibraryFolder() const { return FFolder; }
    // The file libraries of the folder (names of up to eight characters, sorted) and then the
    // three mark libraries.
    const QStringList& SYM_List() const { return FSymList; }
    void ReadSymbList();

    // Loads descriptor + ".SYM" of the folder unless it is loaded. A descriptor that is no plain
    // file name opens nothing. A failure raises 1614 chained onto its reason, unless
    // ignoreException; nothing loaded changes either way.
    void LoadSymbolLib(const QString& descriptor, bool ignoreException);
    void UnLoadSymbolLib(const QString& descriptor);
    // Writes the loaded library to the file, atomically; nothing when it is not loaded.
    void StoreSymbolLib(const QString& descriptor, const QString& fileName) const;
    TWClass_SymbolLib* FindSymbolLib(const QString& descriptor) const;
    // The library replaces the one of that descriptor and is kept under it.
    void RefreshSymbolLib(const QString& descriptor, std::unique_ptr<TWClass_SymbolLib> symbolLib);
    qsizetype LoadedCount() const { return qsizetype(FLoaded.size()); }

    // Look-ups; a library that is not loaded answers 0, empty, -1, -1, -1 and none.
    int32_t GetSymbolCount(const QString& descriptor) const;
    QString GetSymbolName(const QString& descriptor, qsizetype index) const;
    int32_t GetSymbolIndexByName(const QString& descriptor, const QString& name) const;
    int32_t GetSymbolIndexByNumber(const QString& descriptor, int32_t number) const;
    int32_t GetSymbolNumberByIndex(const QString& descriptor, qsizetype index) const;
    TWClass_BasicSymbol* GetSymbolByNumber(const QString& descriptor, int32_t number) const;

private:
    void AddMarkLibrary(const QString& descriptor, int32_t first, int32_t last, int32_t left);

    QString FFolder;
    QStringList FSymList;
    std::vector<std::unique_ptr<TWClass_SymbolLib>> FLoaded;
};

// The registry of the program, none before InitSymbolRegistry.
TSGN_SymReg* SymbolRegistry();
// Makes the registry, reads the list and loads the default library "BRLXDEF", raising when it
// does not load.
void InitSymbolRegistry(const QString& systemLibraryFolder);
void DoneSymbolRegistry();
