#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_LocalizeStrings;
class TWClass_UGL_Conf_Standard;

// One property that a standard lets the user record for a ground type (density, colour, ...),
// optionally bound to a dictionary whose codes are entered.
class TWClass_UGL_Conf_Property : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_Property)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropDictionary = 3,
        PropDelimiters = 4,
        PropName_LocalizeStrings = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t HiddenResourceLanguage() const override { return 2; }

    uint16_t GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(uint16_t value) { SetPVWord16(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Dictionary() const { return GetPVString(PropDictionary); }
    void SetDictionary(const QString& value) { SetPVString(PropDictionary, value); }
    QString Delimiters() const { return GetPVString(PropDelimiters); }
    void SetDelimiters(const QString& value) { SetPVString(PropDelimiters, value); }
    TWClass_LocalizeStrings* Name_LocalizeStrings() const;
    // The name in the user language; Name is the English text.
    QString LocalizedName() const;
    TWClass_UGL_Conf_Standard* Standard() const;
};

class TWClass_UGL_Conf_Properties : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_Properties)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UGL_Conf_Property* Item(qsizetype index) const;
    TWClass_UGL_Conf_Property* FindByGUID(uint16_t guid) const;
    // Each property's GUID as decimal text, in order.
    void GetGUIDList(QStringList& list) const;
};
