#include "logs/params/TW_SubLayersKUBRAN.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_SubLayersKUBRANLines.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersKUBRAN, TW_Borlex)

namespace TWSubLayersKUBRANDetail {

// "Configuration".
constexpr uint16_t TextClassName = 3219;

} // namespace TWSubLayersKUBRANDetail

void TWClass_SubLayersKUBRAN::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersKUBRANParams>(PropSubLayersKUBRANParams);
    InitBorlexClass<TWClass_SubLayersKUBRANLines>(PropSubLayersKUBRANLines, 1);
}

QString TWClass_SubLayersKUBRAN::GetUserClassName() const
{
    return LocalizedString(TWSubLayersKUBRANDetail::TextClassName);
}

TWClass_SubLayersKUBRANParams* TWClass_SubLayersKUBRAN::SubLayersKUBRANParams() const
{
    return ChildAs<TWClass_SubLayersKUBRANParams>(PropSubLayersKUBRANParams);
}

TWClass_SubLayersKUBRANLines* TWClass_SubLayersKUBRAN::SubLayersKUBRANLines() const
{
    return ChildAs<TWClass_SubLayersKUBRANLines>(PropSubLayersKUBRANLines);
}
