#pragma once

#include "foundation/util/W3_TC.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_BasicSign;
class TWClass_ColorPalette;
class TWClass_SignLib;

// The sign libraries of the running program: the names the system library folder offers, the
// libraries loaded from it on demand (each once, found by the descriptor it was asked for without
// regard to case, the built-in empty "$TSISYTB" first) and the user's default sign table. A
// library that is not loaded answers every look-up with its default, so that drawing code never
// tests for one. Main thread only.
class TSGN_SgnReg
{
public:
    // The libraries of the system library folder (with a trailing "/").
    explicit TSGN_SgnReg(const QString& systemLibraryFolder);
    ~TSGN_SgnReg();
    TSGN_SgnReg(const TSGN_SgnReg&) = delete;
    TSGN_SgnReg& operator=(const TSGN_SgnReg&) = delete;

    const QString& SystemLibraryFolder() const { return FFolder; }
    // The library files of the folder, names of up to eight characters, sorted, each once.
    const QStringList& SGN_List() const { return FSgnList; }
    void ReadSignList();
    // The user's default sign table: the per-user setting when the folder has it, else the table
    // of the user language's translation type, else "BRLXDEF"; loaded and written back.
    void InitializeDefaultSignTable();
    const QString& DefaultSignTable() const { return FDefaultSignTable; }
    void SetDefaultSignTable(const QString& descriptor) { FDefaultSignTable = descriptor; }

    // Loads descriptor + ".SGN" of the folder unless it is loaded. A descriptor that is no plain
    // file name opens nothing. A failure raises 1614 chained onto its reason, unless
    // ignoreException; nothing loaded changes either way.
    void LoadSignLib(const QString& descriptor, bool ignoreException);
    void UnLoadSignLib(const QString& descriptor);
    // Writes the loaded library to the file, atomically; nothing when it is not loaded.
    void StoreSignLib(const QString& descriptor, const QString& fileName) const;
    TWClass_SignLib* FindSignLib(const QString& descriptor) const;
    // The library replaces the one of that descriptor and is kept under it.
    void RefreshSignLib(const QString& descriptor, std::unique_ptr<TWClass_SignLib> signLib);
    qsizetype LoadedCount() const { return qsizetype(FLoaded.size()); }

    // Look-ups by descriptor; the defaults of a library that is not loaded in brackets.
    int32_t GetSignCount(const QString& descriptor) const;                            // 0
    QString GetSignName(const QString& descriptor, qsizetype index) const;            // empty
    int32_t GetSignIndexByName(const QString& descriptor, const QString& name) const; // -1
    int32_t GetSignIndexByNumber(const QString& descriptor, int32_t number) const;    // 0
    TWClass_BasicSign* GetSignByNumber(const QString& descriptor, int32_t number) const;
    int32_t GetSignNumberByIndex(const QString& descriptor, qsizetype index) const; // -1
    // SgnNull also for an index outside the library.
    TSgnDrawType GetSignType(const QString& descriptor, qsizetype index) const;
    // The type of the sign at the number's index: of the first sign for an unknown number.
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, int32_t number) const;
    // The colour tables; the standard colours when the library is not loaded.
    const TWClass_ColorPalette* GetColorTable(const QString& descriptor) const;
    const TWClass_ColorPalette* GetUniqueColorTable(const QString& descriptor) const;
    int32_t GetColorCount(const QString& descriptor) const;
    int32_t GetUniqueColorCount(const QString& descriptor) const;
    QString GetColorName(const QString& descriptor, qsizetype index) const;
    int32_t GetColorIndexByName(const QString& descriptor, const QString& name) const;
    int32_t GetColorIndexByColor(const QString& descriptor, uint32_t color) const;
    int32_t GetUniqueColorIndexByColor(const QString& descriptor, uint32_t color) const;
    uint32_t GetColorByIndex(const QString& descriptor, qsizetype index) const;
    uint32_t GetUniqueColorByIndex(const QString& descriptor, qsizetype index) const;

private:
    QString FFolder;
    QStringList FSgnList;
    std::vector<std::unique_ptr<TWClass_SignLib>> FLoaded;
    QString FDefaultSignTable;
};

// The registry of the program, none before InitSignRegistry.
TSGN_SgnReg* SignRegistry();
// Makes the registry, reads the list, loads the default library "BRLXDEF" (raising when it does
// not load) and sets the user's default sign table.
void InitSignRegistry(const QString& systemLibraryFolder);
void DoneSignRegistry();
