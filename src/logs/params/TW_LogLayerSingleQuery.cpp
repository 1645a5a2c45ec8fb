/*
 * Stores one condition as two strings, a field and a definition, together with a sign as child
 * object. The code here neither parses nor tests the condition. The sign's tree node is added by
 * TWClass_LogLayerQuery, which calls this object to do so.
 */
#include "logs/params/TW_LogLayerSingleQuery.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"

BORLEX_CLASS_IMPL(TWClass_LogLayerSingleQuery, TW_Borlex)

namespace TWLogLayerSingleQueryDetail {

// "Single condition".
constexpr uint16_t TextClassName = 4567;

} // namespace TWLogLayerSingleQueryDetail

void TWClass_LogLayerSingleQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropQueryField);
    InitProperty<TW_PropertyString>(PropQueryDefinition);
    InitBorlexClass<TWClass_GraphicSign>(PropQuerySign, 1);
}

QString TWClass_LogLayerSingleQuery::GetUserClassName() const
{
    return LocalizedString(TWLogLayerSingleQueryDetail::TextClassName);
}

TWClass_GraphicSign* TWClass_LogLayerSingleQuery::QuerySign() const
{
    return ChildAs<TWClass_GraphicSign>(PropQuerySign);
}
