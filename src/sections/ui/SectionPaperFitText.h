#pragma once

#include <QString>

#include <cstdint>

// A page distance kept in hundredths of a centimetre as centimetres with one decimal and the user's
// decimal separator ("29,7" for 2970), as the pages of sections and site plans show sizes.
QString SectionCentimetresText(int32_t hundredths);
// The caption beside a width or height label: " = 29,7 cm".
QString SectionSizeCaption(int32_t hundredths);

// The smallest paper that holds a drawing of the width and height (hundredths of a centimetre), as the
// pages of sections and site plans show it: "A3 Landscape ( 42,0 x 29,7 cm )" for a standard
// format, turned where it only fits so; ">A0 ( w x h cm )" with the drawing's own size (ownWidth,
// ownHeight) where only the largest user size holds it; "Cannot be displayed !" beyond that. The
// numbers carry the user's decimal separator.
QString SectionPaperFitText(int32_t width, int32_t height, int32_t ownWidth, int32_t ownHeight);
