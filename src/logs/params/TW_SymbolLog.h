#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;
class TWClass_SymbolLogDataSource;

// The parameters of a symbol column: data source and line style.
class TWClass_SymbolLog : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SymbolLog)

    enum : uint8_t
    {
        PropSymbolLogDataSource = 1,
        PropLineType = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_SymbolLogDataSource* SymbolLogDataSource() const;
    TWClass_Line* LineType() const;
};
