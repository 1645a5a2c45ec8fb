#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqImportFilters;

// The program-wide definitions of the data-sequence import filters, stored in the system library
// as "SONIFLTR.SYS". Whatever was read, the special filters are always in their fixed form: the
// user-defined format with one series, and one UNIPLOT and one ROST filter at the end.
class TWClass_DataSeqImportFiltersDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqImportFiltersDefs)

    enum : uint8_t
    {
        PropFilters = 1,
    };

    static constexpr char16_t FileName[] = u"SONIFLTR.SYS";
    static constexpr int16_t OldStreamClassId = 2008;

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files of major version 0 are read through the legacy hand-over and converted.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_DataSeqImportFilters* Filters() const;

    // Loads folder + "SONIFLTR.SYS" (found whatever its case) and replaces the special filters.
    // A missing or unreadable file gives the default filters instead; never raises. Returns
    // whether the file was read.
    bool LoadFromFolder(const QString& folder);
    // Writes folder + "SONIFLTR.SYS" whole and atomically.
    void SaveToFolder(const QString& folder);
    // The filters become the user-defined format and the cone-penetration defaults, followed by
    // the special filters.
    void SetDefaultFilters();
    void ReplaceSpecialFilters();
};
