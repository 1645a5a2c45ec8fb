/*
 * Passes the export and import of the inherited list frame on to the data type that is the parent
 * of the shown object.
 */
#include "measurements/ui/TWFRM_MesPrograms.h"

#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesPrograms.h"

using namespace Qt::StringLiterals;

TWFRM_MesPrograms::TWFRM_MesPrograms(QWidget* owner)
    : TWFRM_ExchangeListFrame(owner, 7256, u"MeasurementPrograms"_s)
{
}

TWClass_MeasurementDataType* TWFRM_MesPrograms::DataType() const
{
    // Null when no object is set or its parent is of another type; CanExchange is then false, and
    // export and import do nothing.
    TW_Borlex* object = GetPropertyClassObject();
    return object ? dynamic_cast<TWClass_MeasurementDataType*>(object->ParentBorlex()) : nullptr;
}

void TWFRM_MesPrograms::ExportList(const QString& fileName)
{
    if (const TWClass_MeasurementDataType* type = DataType())
        type->MESPROGRAMS_Export(fileName);
}

void TWFRM_MesPrograms::ImportList(const QString& fileName)
{
    if (TWClass_MeasurementDataType* type = DataType())
        type->MESPROGRAMS_Import(fileName);
}
