#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// What a dependence does to the value when its condition holds.
enum class TInputPropertyDependenceType : uint8_t
{
    iptdt_hide = 0,
};

// A condition over the other values of a set (their fields "%" + short name) that hides the value.
class TWClass_InputPropertyDependence : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyDependence)

    enum : uint8_t
    {
        PropName = 1,
        PropPropertyDependenceType = 2,
        PropExpression = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 325; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TInputPropertyDependenceType PropertyDependenceType() const { return TInputPropertyDependenceType::iptdt_hide; }
    QString Expression() const { return GetPVString(PropExpression); }
    void SetExpression(const QString& value) { SetPVString(PropExpression, value); }
};

class TWClass_InputPropertyDependencies : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyDependencies)

    void InitProperties() override;
    // "Dependencies".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 326; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_InputPropertyDependence* Dependence(qsizetype index) const;
};
