#pragma once

class TWClass_FieldDefs;
class TWClass_Record;

// What the macro parser asks of the charts: the ion balance of an analysis record, for the token
// "%IONB". The charts install their calculation at start-up; until then the quiet default
// answers that no balance can be calculated, so the token counts as missing and no number is
// invented.
class IMacroIonBalance
{
public:
    IMacroIonBalance() = default;
    virtual ~IMacroIonBalance() = default;
    IMacroIonBalance(const IMacroIonBalance&) = delete;
    IMacroIonBalance& operator=(const IMacroIonBalance&) = delete;

    // The ion balance of the record in per cent over its fields; false when it cannot be
    // calculated. Default: false.
    virtual bool IonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record, double& balance) const;

    // The installed calculation; the quiet default until one is installed.
    static const IMacroIonBalance& Current();
    // Not owned; none restores the default. Returns the one it replaces (none for the default).
    static const IMacroIonBalance* Install(const IMacroIonBalance* hook);
};
