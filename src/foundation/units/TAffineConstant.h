#pragma once

#include "foundation/units/TNodeBase.h"

// The map x -> (x + offset) * factor: a conversion between units whose zero points differ.
class TAffineConstant : public TNodeBase
{
public:
    explicit TAffineConstant(double offset = 0.0, double factor = 1.0) : offset_(offset), factor_(factor) {}

    double Offset() const { return offset_; }
    void SetOffset(double offset) { offset_ = offset; }
    double Factor() const { return factor_; }
    void SetFactor(double factor) { factor_ = factor; }

    // (x + offset) * factor.
    double Transform(double x) const { return (x + offset_) * factor_; }
    // Composition: this map first, then the other.
    void Multiply(const TAffineConstant& other);
    // The inverse map.
    void Invert();

    bool Compare(const TNodeBase& other) const override;
    std::unique_ptr<TNodeBase> Clone() const override;
    // "x->", then "(x+offset)" or "(x-offset)" when the offset is not 0, else "x", then "*factor"
    // when the factor is not 1, numbers in the user's format: x->(x+273.15), x->x*1000.
    QString ToString() const override;
    QString ClassName() const override;

private:
    double offset_;
    double factor_;
};
