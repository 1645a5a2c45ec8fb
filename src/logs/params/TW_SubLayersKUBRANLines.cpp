#include "logs/params/TW_SubLayersKUBRANLines.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersKUBRANLines, TW_Borlex)

namespace TWSubLayersKUBRANLinesDetail {

// "Line types".
constexpr uint16_t TextClassName = 1164;

} // namespace TWSubLayersKUBRANLinesDetail

void TWClass_SubLayersKUBRANLines::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitBorlexClass<TWClass_Line>(PropWechselfolge)) {
        if (TWClass_Line* line = Wechselfolge())
            line->SetStyle(3);
    }
    if (InitBorlexClass<TWClass_Line>(PropAbfolge)) {
        if (TWClass_Line* line = Abfolge())
            line->SetStyle(0);
    }
    if (InitBorlexClass<TWClass_Line>(PropMischgestein)) {
        if (TWClass_Line* line = Mischgestein())
            line->SetStyle(3);
    }
}

QString TWClass_SubLayersKUBRANLines::GetUserClassName() const
{
    return LocalizedString(TWSubLayersKUBRANLinesDetail::TextClassName);
}

TWClass_Line* TWClass_SubLayersKUBRANLines::Wechselfolge() const
{
    return ChildAs<TWClass_Line>(PropWechselfolge);
}

TWClass_Line* TWClass_SubLayersKUBRANLines::Abfolge() const
{
    return ChildAs<TWClass_Line>(PropAbfolge);
}

TWClass_Line* TWClass_SubLayersKUBRANLines::Mischgestein() const
{
    return ChildAs<TWClass_Line>(PropMischgestein);
}
