#pragma once

#include <QString>

#include <cstdint>

class TTW_ValidInfo;
class TWClass_Record;

// Services of later subsystems (dictionaries, map sheets, plausibility macros) that the record
// checks of a table ask for. The program installs the real ones at start-up; until then the
// quiet defaults below let every check pass that depends on them, so a missing service never
// produces a finding of its own.
class ITableValidationServices
{
public:
    ITableValidationServices() = default;
    virtual ~ITableValidationServices() = default;
    ITableValidationServices(const ITableValidationServices&) = delete;
    ITableValidationServices& operator=(const ITableValidationServices&) = delete;

    // Checks content against the dictionary of validInfo as the given input type enters it; sets
    // IsValid and the message. Default: valid.
    virtual void ValidateDictionary(const QString& content, int inputType, TTW_ValidInfo& validInfo) const
    {
        (void)content;
        (void)inputType;
        (void)validInfo;
    }
    // The dictionary holds the code within the restriction of validInfo. Default: true.
    virtual bool CodeExists(const QString& dictionary, const QString& code,
                            const TTW_ValidInfo& validInfo) const
    {
        (void)dictionary;
        (void)code;
        (void)validInfo;
        return true;
    }
    // The code's default long text; empty by default.
    virtual QString CodeDefaultLongText(const QString& dictionary, const QString& code) const
    {
        (void)dictionary;
        (void)code;
        return {};
    }
    // The dictionary marks the code as a well-design point. Default: true, so the depth rules
    // of such codes are not applied without a dictionary service.
    virtual bool CodeIsWellDesignPoint(const QString& dictionary, const QString& code) const
    {
        (void)dictionary;
        (void)code;
        return true;
    }
    // The dictionary marks the code as a measurement point. Default: true.
    virtual bool CodeIsMeasurementPoint(const QString& dictionary, const QString& code) const
    {
        (void)dictionary;
        (void)code;
        return true;
    }
    // The TK25 map-sheet number of the coordinates; false when no map-sheet service is present,
    // in which case the rule that needs it is skipped.
    virtual bool TK25SheetNumber(double x, double y, QString& sheet) const
    {
        (void)x;
        (void)y;
        (void)sheet;
        return false;
    }
    // Evaluates the plausibility rules of the table descriptor selected by typeMask on the record
    // and writes the outcome into validInfo. Default: no rules.
    virtual void EvaluatePlausibilities(const QString& tableDescriptor, uint32_t typeMask,
                                        TWClass_Record& record, TTW_ValidInfo& validInfo) const
    {
        (void)tableDescriptor;
        (void)typeMask;
        (void)record;
        (void)validInfo;
    }

    // The installed services; the quiet defaults until one is installed.
    static const ITableValidationServices& Current()
    {
        static const ITableValidationServices quiet;
        const ITableValidationServices* installed = Installed();
        return installed ? *installed : quiet;
    }
    // Not owned; none restores the defaults.
    static void Install(const ITableValidationServices* services) { Installed() = services; }

private:
    static const ITableValidationServices*& Installed()
    {
        static const ITableValidationServices* services = nullptr;
        return services;
    }
};
