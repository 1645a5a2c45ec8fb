/*
 * Declares the switch that turns the filter sections of the column on or off, stored as a single
 * byte property and reached through Boolean accessors.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The filter sections shown in the column.
class TWClass_LogFilters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogFilters)

    enum : uint8_t
    {
        // Identifies the property in InitProperties and in both accessors, so they must share it.
        PropDrawFilters = 1,
    };

    void InitProperties() override;
    // "Show filters".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 41; }
    int32_t ClassChangeMsg() const override { return 201; }

    bool DrawFilters() const { return GetPVBoolean(PropDrawFilters); }
    void SetDrawFilters(bool value) { SetPVBoolean(PropDrawFilters, value); }
};
