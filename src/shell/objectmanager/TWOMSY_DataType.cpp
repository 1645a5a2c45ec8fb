/*
 * Shows one measurement data type as a node that keeps just the type's code. The display name is
 * looked up in the system description on every call, so no pointer into the description has to be
 * kept valid here. Viewing and export are always listed, delete only in edit mode.
 */
#include "shell/objectmanager/TWOMSY_DataType.h"

#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_DataType, TWOM_Elementar)

void TWOMSY_DataType::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_MeasurementDataType;
}

QString TWOMSY_DataType::GetUserClassName() const
{
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    const TWClass_MeasurementDataTypes* dataTypes = description ? description->DataTypes() : nullptr;
    // A missing description leaves dataTypes null, which ends the loop before its first pass and
    // falls through to the code.
    for (qsizetype i = 0; dataTypes && i < dataTypes->Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = dataTypes->DataType(i);
        if (dataType && dataType->Descriptor() == DataTypeDesc) {
            const QString name = dataType->DisplayNameUILocalized();
            return name.isEmpty() ? DataTypeDesc : name;
        }
    }
    return DataTypeDesc;
}

void TWOMSY_DataType::GetMethodList()
{
    AddIconMethod(CWT_MeasurementDataType, MI_DatTypMan, 6438);
    AddIconMethod(CWT_ExportDT, MI_DataTypeExport, 8330);
    if (TWOMSY_System::EditMode())
        AddIconMethod(CWT_MesDatTypDelete, MI_DatTypDelete, 7815);
}
