#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UGL_Conf_Property;
class TWClass_UGL_Conf_PropertyLink;

// The value of one configured property in a described ground type: a code text of the property's
// dictionary, or free text.
class TWClass_UGL_Property : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Property)

    enum : uint8_t
    {
        PropPropertyGUID = 1,
        PropPropValue = 2,
        PropUGL_PropertyGUID = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;

    uint16_t PropertyGUID() const { return GetPVWord16(PropPropertyGUID); }
    void SetPropertyGUID(uint16_t value) { SetPVWord16(PropPropertyGUID, value); }
    QString PropValue() const { return GetPVString(PropPropValue); }
    void SetPropValue(const QString& value) { SetPVString(PropPropValue, value); }
    QString UGL_PropertyGUID() const { return GetPVString(PropUGL_PropertyGUID); }
    void RefreshGUID();

    // The link of the configured ground type and through it the configured property.
    TWClass_UGL_Conf_PropertyLink* ConfLink() const;
    TWClass_UGL_Conf_Property* ConfProperty() const;
    bool MainRequired() const;
    bool SubRequired() const;
    // The configured property's name, else the GUID as text.
    QString PropertyName() const;
    QString StructureFieldName() const { return QString::number(PropertyGUID()); }
};

class TWClass_UGL_Properties : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Properties)

    void InitProperties() override;
    TWClass_UGL_Property* Item(qsizetype index) const;
    TWClass_UGL_Property* FindByGUID(uint16_t guid) const;
};
