#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_ReportFooterLines;

// A block of summary lines of a table report: below the table ("Footers", ident 16 of the
// report) or above it ("Headers", ident 17), once for the whole table or per group of lines.
class TWClass_ReportFooter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportFooter)

    enum : uint8_t
    {
        PropFooterLines = 1,
        PropGroupRecords = 2,
        PropGroupColumn = 3,
    };

    static constexpr uint8_t IdentBottomFooter = 16;
    static constexpr uint8_t IdentTopFooter = 17;

    void InitProperties() override;
    // "Headers" under ident 17, else "Footers".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 46; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_ReportFooterLines* FooterLines() const;
    bool GroupRecords() const { return GetPVBoolean(PropGroupRecords); }
    void SetGroupRecords(bool value) { SetPVBoolean(PropGroupRecords, value); }
    // Zero-based.
    int16_t GroupColumn() const { return GetPVInt16(PropGroupColumn); }
    void SetGroupColumn(int16_t column) { SetPVInt16(PropGroupColumn, column); }
    bool HasLines() const;
};
