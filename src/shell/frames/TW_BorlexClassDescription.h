#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexPropertyDescriptions;
class TWClass_BorlexSubClassDescriptions;

// One model class: its number, name and description, its numbered properties and its children.
class TWClass_BorlexClassDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexClassDescription)

    enum : uint8_t
    {
        PropClassID = 1,
        PropBorlexClassName = 2,
        PropClassDescription = 3,
        PropBorlexPropertyDescriptions = 4,
        PropBorlexSubClassDescriptions = 5,
    };

    void InitProperties() override;

    TWClass_BorlexPropertyDescriptions* BorlexPropertyDescriptions() const;
    TWClass_BorlexSubClassDescriptions* BorlexSubClassDescriptions() const;
};

// One numbered property: ident, class-XML ident, stream type, name, description, default, range.
class TWClass_BorlexPropertyDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexPropertyDescription)

    enum : uint8_t
    {
        PropPropertyIndex = 1,
        PropPropertyXMLID = 2,
        PropPropertyStreamType = 3,
        PropPropertyName = 4,
        PropPropertyDescription = 5,
        PropPropertyDefaultValue = 6,
        PropPropertyMin = 7,
        PropPropertyMax = 8,
    };

    void InitProperties() override;
};

class TWClass_BorlexPropertyDescriptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexPropertyDescriptions)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};

// A child class: the ident it is declared under, its class name and display name.
class TWClass_BorlexClassDescriptionRef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexClassDescriptionRef)

    enum : uint8_t
    {
        PropClassIndex = 1,
        PropWClassName = 2,
        PropDisplayName = 3,
    };

    void InitProperties() override;
};

class TWClass_BorlexSubClassDescriptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexSubClassDescriptions)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};
