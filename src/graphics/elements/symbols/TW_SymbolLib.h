#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_LibraryNumberIndex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class TWClass_BasicSymbol;
class TWClass_BasicSymbols;

// A symbol library: the file <descriptor>.SYM of the system library folder, or one compiled from
// the symbol definition text. Symbols are found by number through an index that every load, copy
// and compilation rebuilds; only the numbers 0 to 32767 can be found.
class TWClass_SymbolLib : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SymbolLib)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayName = 2,
        PropSymbols = 3,
    };
    static constexpr char16_t TextDisplayName[] = u"BORLEX-SYMTAB";

    void InitProperties() override;
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files of the oldest format go to the legacy hand-over, which refuses them until a converter
    // is installed; the library is then left as it was.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    TWClass_BasicSymbols* Symbols() const;
    qsizetype SymbolCount() const;

    // Rebuilds the number index; the first symbol of a number keeps it. With withExc a second
    // one raises 1615.
    void CreateNumberIdxTab(bool withExc);
    TWClass_BasicSymbol* GetSymbolByNumber(int32_t number) const;
    // 0 when no symbol has the number.
    int32_t GetSymbolIndexByNumber(int32_t number) const;
    // -1 / empty when the index is out of range.
    int32_t GetSymbolNumberByIndex(qsizetype index) const;
    QString GetSymbolNameByIndex(qsizetype index) const;
    // The first symbol of that name without regard to case; -1 when none.
    int32_t GetSymbolIndexByName(const QString& name) const;

    // Replaces the symbols by those of the symbol definition text. The first error raises 1615,
    // 1618, 1620 or 1621 with the line's text and number; actLine then holds the line to show and
    // the library keeps what was compiled before it.
    void CreateFromASCII(const QStringList& lines, int32_t& actLine);
    // Writes every symbol as a CGM clear-text file rootFolder + descriptor + "_" + its number with
    // at least five digits + ".cgm"; rootFolder ends with a delimiter and is made when missing.
    void CreateCGM(const QString& rootFolder) const;
    static QString CGMFileName(const QString& rootFolder, const QString& descriptor, int32_t number);

private:
    TW_LibraryNumberIndex FNumb2Idx;
};
