/*
 * Offers the grain configuration as a node whose default command is always listed, while the
 * import is added only in edit mode.
 */
#include "shell/objectmanager/TWOMSY_GrainConfiguration.h"

#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_GrainConfiguration, TWOM_Elementar)

void TWOMSY_GrainConfiguration::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    // Set after the base class has initialised its fields, so this choice is the one that stays.
    DefaultMethod = CWT_GrainConfiguration;
}

QString TWOMSY_GrainConfiguration::GetUserClassName() const
{
    return LocalizedString(5775);
}

void TWOMSY_GrainConfiguration::GetMethodList()
{
    AddIconMethod(CWT_GrainConfiguration, MI_GrainConfig, 5775);
    if (TWOMSY_System::EditMode())
        AddIconMethod(CWT_GrainConfigurationImport, MI_GrainConfigImport, 2303);
}
