#include "shell/objectmanager/TWOMSY_XMLConfiguration.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWOMSY_XMLConfiguration, TWOM_Elementar)

void TWOMSY_XMLConfiguration::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_XMLConfig;
}

QString TWOMSY_XMLConfiguration::GetUserClassName() const
{
    return LocalizedString(3981);
}

void TWOMSY_XMLConfiguration::GetMethodList()
{
    AddIconMethod(CWT_XMLConfig, MI_XML_Hammer, 3981);
}
