#pragma once

class TBorlexSpinEdit;
class TWClass_Font;

// The angle field of the font editors: whole degrees 0 to 359 in steps of 5, three digits.
void SetUpFontAngleEdit(TBorlexSpinEdit* edit);
// Shows the font's angle in whole degrees (the tenths are dropped).
void ShowFontAngle(TBorlexSpinEdit* edit, const TWClass_Font& font);
// Stores the typed degrees as tenths; false (nothing stored) when the field holds no angle or the
// angle shown from the font was left as it was, so that a stored 45.5 degrees stays.
bool StoreFontAngle(TBorlexSpinEdit* edit, TWClass_Font& font);
