/*
 * Shows one installed object type, known to the node by its code alone, and works out which
 * commands suit it. Name and commands consult the system's object type definitions anew on each
 * call. The unit commands need edit mode, a unit system with definitions and matching tables,
 * whereas export is always listed.
 */
#include "shell/objectmanager/TWOMSY_ObjectType.h"

#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_ObjectType, TWOM_Elementar)

namespace TWOMSYObjectTypeDetail {

// Some table of the object type has a field with a unit, which unit conversion applies to.
bool HasUnitFields(const TWClass_ObjectTypeDefinitions& definitions, const QString& objectType)
{
    const TWClass_ObjectType* type = definitions.FindObjectType(objectType);
    const TWClass_StringList* tables = type ? type->TableNames() : nullptr;
    // An unknown object type leaves tables null, so the loop is skipped and the answer is false.
    // Likewise a table without a structure is passed over by the inner loop.
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        const TWClass_TableStructure* structure =
            definitions.TableStructureByDescriptor(tables->GetString(i));
        const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        for (qsizetype f = 0; fields && f < fields->Count(); ++f) {
            // The first field with a unit settles the answer, so the remaining tables are not
            // searched.
            if (fields->FieldDef(f) && fields->FieldDef(f)->HasUnit())
                return true;
        }
    }
    return false;
}

} // namespace TWOMSYObjectTypeDetail

void TWOMSY_ObjectType::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_LTProp;
}

QString TWOMSY_ObjectType::GetUserClassName() const
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // The type is looked up first, so a code the definitions do not know gives an empty name and
    // the node falls back to showing that code.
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
    const TWClass_GUnitSystem* units = UnitConversionSystem();
    // Includes the null test of definitions, which both conditions below rely on when they use the
    // pointer.
    const bool unitDefinitions = edit && definitions && units && units->HasUnitDefinitions();
    // HasUnitFields walks through tables and fields, so it stands behind the cheaper test and does
    // not run outside edit mode.
    if (unitDefinitions && TWOMSYObjectTypeDetail::HasUnitFields(*definitions, ObjectTypeDesc))
        AddIconMethod(CWT_ObjectTypeUnits, MI_ObjectTypeUnits, 4583);
    if (unitDefinitions && definitions->HasTableStructureByType(10, false, ObjectTypeDesc))
        AddIconMethod(CWT_DataSequenceTypes, MI_UnitSystemsConfig, 8696);
    // Document descriptions and graphic attributes get no properties command. When the definitions
    // are missing the kind cannot be told, and the command is offered.
    if (!definitions || (!definitions->ObjectTypeIsDocumentDescription(ObjectTypeDesc) &&
                         !definitions->ObjectTypeIsGraphicAttribute(ObjectTypeDesc)))
        AddIconMethod(CWT_LTProp, MI_LocTypeProp, 2494);
    AddIconMethod(CWT_ExportLT, MI_LoctypeExport, 2438);
    if (edit)
        AddIconMethod(CWT_DeleteLT, MI_DeleteLocType, 1983);
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    // Depends on the special function alone, so this command can also appear outside edit mode.
    if (special && special->NetworkFUMT())
        AddIconMethod(CWT_ObjConvertConfig, MI_ObjConvertConfig, 6112);
}
