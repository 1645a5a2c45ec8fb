#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_BasicDrawCommands;

// One symbol of a symbol library: its number (the look-up key), its name, the commands drawn
// filled with the symbol's sign and those drawn as outlines, in a square of 0..100 with y downward.
class TWClass_BasicSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicSymbol)

    enum : uint8_t
    {
        PropSymbolNumber = 1,
        PropSymbolName = 2,
        PropFillDrawCommands = 3,
        PropEmptyDrawCommands = 4,
    };

    void InitProperties() override;

    uint16_t SymbolNumber() const { return GetPVWord16(PropSymbolNumber); }
    void SetSymbolNumber(uint16_t number) { SetPVWord16(PropSymbolNumber, number); }
    QString SymbolName() const { return GetPVString(PropSymbolName); }
    void SetSymbolName(const QString& name) { SetPVString(PropSymbolName, name); }
    TWClass_BasicDrawCommands* FillDrawCommands() const;
    TWClass_BasicDrawCommands* EmptyDrawCommands() const;

    // Appends the symbol as a picture in the clear-text encoding of CGM, one statement a line, on
    // a VDC extent of -10000..10000 with the symbol's top at the top.
    void CreateCGM(QStringList& cgmLines) const;
};
