#pragma once

#include "foundation/units/TNodeBase.h"

// A number of a unit expression.
class TConstant : public TNodeBase
{
public:
    explicit TConstant(double value = 0.0) : value_(value) {}

    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }

    bool Compare(const TNodeBase& other) const override;
    std::unique_ptr<TNodeBase> Clone() const override;
    // The value in the user's number format.
    QString ToString() const override;
    QString ClassName() const override;

private:
    double value_;
};
