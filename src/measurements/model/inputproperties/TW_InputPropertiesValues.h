#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_InputProperties;
class TWClass_InputProperty;
class TWClass_InputPropertyValue;

// How a value set is aligned with its definitions.
enum TIpvPrepareOption : uint8_t
{
    tipvpo_RemoveNotUsed = 1,    // values without a definition are removed
    tipvpo_UnvisibleNotUsed = 2, // values without a definition are hidden and sort last
    tipvpo_PrepareExisting = 4,  // existing values are bound again, none is added
};

// The input values one object holds, sorted by the position of their definitions.
class TWClass_InputPropertiesValues : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertiesValues)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Input parameters".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6734; }

    TWClass_InputPropertyValue* Value(qsizetype index) const;
    TWClass_InputPropertyValue* GetPropertyValueByGUID(const QString& guid) const;
    // Appends a value bound to the property at its position in its list.
    TWClass_InputPropertyValue* AddProperty(const TWClass_InputProperty& property, qsizetype position);
    // Aligns the values with the definitions (options: TIpvPrepareOption bits): without definitions
    // every value counts as not used; unused values are removed or hidden; every definition gets
    // its value (with tipvpo_PrepareExisting only existing ones are bound again); then the values
    // are sorted by the position of their definitions.
    void PrepareFromConfig(const TWClass_InputProperties* definitions, uint8_t options);
    // The formula with every "$" + short name + "$" (case ignored) of a bound value replaced by
    // the value's result.
    QString ReplaceFormelParams(const QString& formula) const;
};
