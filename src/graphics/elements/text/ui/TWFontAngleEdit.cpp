/*
 * Sets up, fills and reads back a spin field for a font angle, which the font holds in tenths of a
 * degree while the field shows whole degrees.
 */
#include "graphics/elements/text/ui/TWFontAngleEdit.h"

#include "foundation/graphics/TW_Font.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <cmath>

namespace TWFontAngleEditDetail {

constexpr int MaxDegrees = 359;

} // namespace TWFontAngleEditDetail

void SetUpFontAngleEdit(TBorlexSpinEdit* edit)
{
    edit->SetSpinValueType(vtInteger);
    edit->SetMinValue(0);
    edit->SetMaxValue(TWFontAngleEditDetail::MaxDegrees);
    edit->SetIncrement(5);
    edit->Editor()->setMaxLength(3);
}

void ShowFontAngle(TBorlexSpinEdit* edit, const TWClass_Font& font)
{
    edit->SetIntValue(font.FontAngle() / 10);
}

bool StoreFontAngle(TBorlexSpinEdit* edit, TWClass_Font& font)
{
    // The field refuses, with its message, what is no whole number within the range.
    if (edit->IsEmpty() || !edit->HasValidText())
        return false;
    const double degrees = edit->Value();
    if (degrees < 0 || degrees > TWFontAngleEditDetail::MaxDegrees)
        return false;
    const auto angle = static_cast<uint16_t>(std::lround(degrees * 10));
    // Compares whole degrees only: a stored 455 is shown as 45, which comes back as 450, and both
    // give 45, so nothing is stored. Typing 46 gives 460 and is stored.
    if (angle / 10 == font.FontAngle() / 10)
        return false;
    font.SetFontAngle(angle);
    return true;
}
