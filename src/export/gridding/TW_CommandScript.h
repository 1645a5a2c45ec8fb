#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The number format of the data file written for a script: US (comma-separated fields, "." as
// decimal separator) or the user's regional settings (their list separator).
enum class TSurferCSVTempFileFormat : uint8_t
{
    sctf_US = 0,
    sctf_LocalSettings = 1,
};

// A named script text handed to an outside program, with its description and the number format
// of the data file written for it.
class TWClass_CommandScript : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CommandScript)

    enum : uint8_t
    {
        PropDisplayName = 1,
        PropDescriptionText = 2,
        PropScript = 3,
        PropCSVTempFileFormat = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // The display name, or "Script" while it has none.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 276; }

    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    QString DescriptionText() const { return GetPVString(PropDescriptionText); }
    void SetDescriptionText(const QString& value) { SetPVString(PropDescriptionText, value); }
    QString Script() const { return GetPVString(PropScript); }
    void SetScript(const QString& value) { SetPVString(PropScript, value); }
    // A stored value past the known ones reads as the US format.
    TSurferCSVTempFileFormat CSVTempFileFormat() const;
    void SetCSVTempFileFormat(TSurferCSVTempFileFormat value);
};

// The scripts of a script container, edited by the collection frame with all its buttons.
class TWClass_CommandScripts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CommandScripts)

    void InitProperties() override;
    // "Script assemblage".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 277; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    qsizetype ScriptCount() const { return Count(); }
    TWClass_CommandScript* Script(qsizetype index) const;
    // A new script at the end of the collection.
    TWClass_CommandScript* AddScript();
};
