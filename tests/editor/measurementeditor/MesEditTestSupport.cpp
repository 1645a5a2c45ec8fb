/*
 * Gives the editor tests a registry file of their own and a quick way to add a numeric parameter
 * to a data type, creating the parameter group if needed.
 */
#include "MesEditTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

using namespace Qt::StringLiterals;

namespace MesEditTestSupport {

TMesEditRegistryScope::TMesEditRegistryScope() : FPrevious(ExtReg_RegistryFileName())
{
    ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
}

TMesEditRegistryScope::~TMesEditRegistryScope()
{
    // Runs before the members are destroyed, so the registry has left the temporary directory when
    // FDir deletes it. Nested scopes must end in reverse order.
    ExtReg_SetRegistryFileName(FPrevious);
}

TWClass_FieldDef* AddNumberParameter(TWClass_MeasurementDataType& dataType, const QString& name, uint32_t id)
{
    TWClass_MeasurementParameterGroups* groups = dataType.MeasurementParameterGroups();
    TWClass_MeasurementParameterGroup* group = groups->Count() > 0 ? groups->Group(0) : nullptr;
    if (!group) {
        group = groups->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        group->SetDescriptor(u"MAIN"_s);
        group->SetDisplayNameCLDefault(u"Main"_s);
        group->SetIsVisible(true);
    }
    TWClass_FieldDefs* fields = group->ParamDefs();
    // The running number starts at 1 and is taken before the field is added: with two fields
    // present the new one gets 3.
    TWClass_FieldDef* field =
        fields->AddField(name, u"N"_s, 0, QString(), QString(), QString(), group->Descriptor(), QString(),
                         name, 0, static_cast<uint16_t>(fields->Count() + 1), 2, 20);
    field->SetParam_ID(id);
    return field;
}

} // namespace MesEditTestSupport
