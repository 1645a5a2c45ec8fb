/*
 * Composes, inverts, compares and prints maps of the form (x + offset) * factor. Multiply and
 * Invert change the object in place and divide by its factor, so that must not be 0.
 */
#include "foundation/units/TAffineConstant.h"

#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

void TAffineConstant::Multiply(const TAffineConstant& other)
{
    // Uses the old factor, so it must run before the factor changes. (x+1)*2 followed by (x+4)*3
    // gives (x+3)*6.
    offset_ = offset_ + other.offset_ / factor_;
    factor_ = factor_ * other.factor_;
}

void TAffineConstant::Invert()
{
    const double offset = offset_;
    const double factor = factor_;
    // Solving y = (x+3)*2 for x gives (y-6)*0.5.
    offset_ = -factor * offset;
    factor_ = 1.0 / factor;
}

bool TAffineConstant::Compare(const TNodeBase& other) const
{
    const auto* affine = dynamic_cast<const TAffineConstant*>(&other);
    return affine && affine->offset_ == offset_ && affine->factor_ == factor_;
}

std::unique_ptr<TNodeBase> TAffineConstant::Clone() const
{
    return std::make_unique<TAffineConstant>(offset_, factor_);
}

QString TAffineConstant::ToString() const
{
    QString text = u"x->"_s;
    if (offset_ != 0.0) {
        text += u"(x"_s;
        if (offset_ > 0.0)
            text += u'+';
        text += Ext_FloatToStrLocal(offset_) + u')';
    } else {
        text += u'x';
    }
    if (factor_ != 1.0)
        text += u'*' + Ext_FloatToStrLocal(factor_);
    return text;
}

QString TAffineConstant::ClassName() const
{
    return u"TAffineConstant"_s;
}
