#include "logs/params/TW_SubLayersW1InterbeddingLines.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersW1InterbeddingLines, TW_Borlex)

namespace TWSubLayersW1InterbeddingLinesDetail {

// "Line types".
constexpr uint16_t TextClassName = 1164;

} // namespace TWSubLayersW1InterbeddingLinesDetail

void TWClass_SubLayersW1InterbeddingLines::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitBorlexClass<TWClass_Line>(PropWechselfolge)) {
        if (TWClass_Line* line = Wechselfolge())
            line->SetStyle(3);
    }
}

QString TWClass_SubLayersW1InterbeddingLines::GetUserClassName() const
{
    return LocalizedString(TWSubLayersW1InterbeddingLinesDetail::TextClassName);
}

TWClass_Line* TWClass_SubLayersW1InterbeddingLines::Wechselfolge() const
{
    return ChildAs<TWClass_Line>(PropWechselfolge);
}
