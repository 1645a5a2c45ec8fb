#pragma once

#include "schema/tables/TW_TableValidationHooks.h"

class TWClass_Dictionary;
class TWClass_DictionaryRegistration;

// The dictionary look-ups the record checks and the editing support of tables ask for, answered
// by a dictionary registration from its loaded dictionaries (nothing is loaded here). The checks of
// coded input, translations of multi-code contents and spelling marks are not answered here and
// keep their quiet defaults.
class TWDictionaryTableServices : public ITableValidationServices, public ITableEditSupportServices
{
public:
    explicit TWDictionaryTableServices(const TWClass_DictionaryRegistration& registration);

    // ITableValidationServices
    bool CodeExists(const QString& dictionary, const QString& code,
                    const TTW_ValidInfo& validInfo) const override;
    QString CodeDefaultLongText(const QString& dictionary, const QString& code) const override;
    bool CodeIsWellDesignPoint(const QString& dictionary, const QString& code) const override;
    bool CodeIsMeasurementPoint(const QString& dictionary, const QString& code) const override;

    // ITableEditSupportServices
    bool DictionaryIsRegistered(const QString& dictionary) const override;
    bool YIRM_GetDGK5(double y, double x, QString& sheet) const override;
    QString SEARCH_DefaultLong(const QString& dictionary, const QString& code,
                               bool ignoreCase) const override;
    bool SEARCH_InputLong(const QString& dictionary, const QString& code, QString& text) const override;
    bool SEARCH_CodeStringByInputLong(const QString& dictionary, const QString& inputLong,
                                      QString& code) const override;
    int32_t TYPES_GetSampleTypeNumber(const QString& dictionary, const QString& code,
                                      bool& subNumbering) const override;
    bool CodeHasInputCategory(const QString& dictionary, const TW_Borlex& code,
                              const QString& inputCategory) const override;

private:
    const TWClass_Dictionary* Loaded(const QString& dictionary) const;

    const TWClass_DictionaryRegistration& FRegistration;
};
