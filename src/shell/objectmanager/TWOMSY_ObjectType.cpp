#include "shell/objectmanager/TWOMSY_ObjectType.h"

#include "foundation/text/LocalizedString.h"
#include "foundation/text/TW_BorlexConfig.h"
#include "foundation/text/TW_BorlexConfigSpecialFunctions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_ObjectType, TWOM_Elementar)

void TWOMSY_ObjectType::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_LTProp;
}

QString TWOMSY_ObjectType::GetUserClassName() const
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const QString name = definitions && definitions->FindObjectType(ObjectTypeDesc)
                             ? definitions->ObjectTypeDisplayNameUILocalized(ObjectTypeDesc)
                             : QString();
    return name.isEmpty() ? ObjectTypeDesc : name;
}

void TWOMSY_ObjectType::GetMethodList()
{
    const bool edit = TWOMSY_System::EditMode();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (edit)
        AddIconMethod(CWT_ManagLT, MI_InstallLocType, 2492);
    // Unit conversions and data-sequence types need the unit definitions, which come with the
    // unit subsystem; until then neither is offered.
    if (!definitions || (!definitions->ObjectTypeIsDocumentDescription(ObjectTypeDesc) &&
                         !definitions->ObjectTypeIsGraphicAttribute(ObjectTypeDesc)))
        AddIconMethod(CWT_LTProp, MI_LocTypeProp, 2494);
    AddIconMethod(CWT_ExportLT, MI_LoctypeExport, 2438);
    if (edit)
        AddIconMethod(CWT_DeleteLT, MI_DeleteLocType, 1983);
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (config && config->ConfigSpecialFunctions() && config->ConfigSpecialFunctions()->NetworkFUMT())
        AddIconMethod(CWT_ObjConvertConfig, MI_ObjConvertConfig, 6112);
}
