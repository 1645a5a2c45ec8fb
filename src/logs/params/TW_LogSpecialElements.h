#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LogFilters;
class TWClass_LogLines;
class TWClass_LogPlasticity;

// The consistency marks, centre and bottom lines and filter sections of the column.
class TWClass_LogSpecialElements : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogSpecialElements)

    enum : uint8_t
    {
        PropLogPlasticity = 1,
        PropLogLines = 2,
        PropLogFilters = 3,
    };

    void InitProperties() override;
    // "Special elements".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 42; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_LogPlasticity* LogPlasticity() const;
    TWClass_LogLines* LogLines() const;
    TWClass_LogFilters* LogFilters() const;
};
