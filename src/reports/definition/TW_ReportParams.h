#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Report;

// The report parameters a table report element (and a section scene) keeps: the one report
// definition.
class TWClass_ReportParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportParams)

    enum : uint8_t
    {
        PropReport = 1,
    };

    void InitProperties() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_Report* Report() const;

    // The sign libraries the report draws with (cell designs, layout background, heading design;
    // the laboratory lines once that report is built), each loaded once; a descriptor that is
    // not empty replaces the library of each of those fills first.
    void LoadSgnSymTabs(const QString& descriptor) const;
};
