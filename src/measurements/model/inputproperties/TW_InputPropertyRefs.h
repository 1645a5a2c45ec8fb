#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_InputProperty;

// The check of a value against the same parameter of the previous section.
enum class TPropRefSeriesValueCheck : uint8_t
{
    prrsvch_none = 0,
    prrsvch_increase = 1,
    prrsvch_decrease = 2,
    prrsvch_increase_equal = 3,
    prrsvch_decrease_equal = 4,
};

// Whether the references to a property let the kernel find its value itself.
enum class TPropAutomaticType : uint8_t
{
    prautot_without = 0,
    prautot_all = 1,
    prautot_mixed = 2,
};

// A reference from an analysis type's model to a configured input property, with its options
// for that use.
class TWClass_InputPropertyRef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyRef)

    enum : uint8_t
    {
        PropGUID = 1,
        PropSeriesValueCheck = 2,
        PropAllowAutomaticValue = 3,
        PropAutomaticValueIsDefault = 4,
    };

    void InitProperties() override;
    // The referenced property's short name; empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 339; }

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    TPropRefSeriesValueCheck SeriesValueCheck() const;
    void SetSeriesValueCheck(TPropRefSeriesValueCheck value) { SetPVByte(PropSeriesValueCheck, static_cast<uint8_t>(value)); }
    bool AllowAutomaticValue() const { return GetPVBoolean(PropAllowAutomaticValue); }
    void SetAllowAutomaticValue(bool value) { SetPVBoolean(PropAllowAutomaticValue, value); }
    bool AutomaticValueIsDefault() const { return GetPVBoolean(PropAutomaticValueIsDefault); }
    void SetAutomaticValueIsDefault(bool value) { SetPVBoolean(PropAutomaticValueIsDefault, value); }

    TPropAutomaticType CurrentAutomaticType = TPropAutomaticType::prautot_without;

    // The property of the analysis configuration that holds the reference; none outside one or
    // when no property has the GUID.
    TWClass_InputProperty* GetInputProperty() const;
    // The names and objects of the input properties of that configuration.
    void GetTorvidParameters(TBorlexStringList& list) const;
    // The user class name of the owner of the nearest reference list; empty without one.
    QString ParentUserClassName() const;
};

class TWClass_InputPropertyRefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyRefs)

    void InitProperties() override;
    // "linked input parameters", after the word of the place the list has in an analysis type.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 340; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_InputPropertyRef* Ref(qsizetype index) const;
    // The automatic type of every reference from the references of the summary list to the same
    // property: without when none of them allows it (also when there are none), all when all do,
    // mixed otherwise. Any but without lets the list show its automatic check box.
    void CalculateAutomaticType(const TWClass_InputPropertyRefs& summary);

    bool ShouldShowAutoCheckBox = false;
};
