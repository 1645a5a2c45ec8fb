#pragma once

// The measurement model the measurement benchmarks build: a system description with the
// investigation type "GWM" (measuring points) and root data types of numeric parameters in one
// group, as the data type manager would add them to a database.

#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QString>

#include <functional>
#include <memory>

// A system description holding only the investigation type "GWM".
inline std::unique_ptr<TWClass_MeasurementDescription> BenchMeasuringPointsDescription()
{
    using namespace Qt::StringLiterals;
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"GWM"_s);
    invType->SetDisplayNameCLDefault(u"Measuring points"_s);
    invType->SetOptions(1);
    return description;
}

// A root data type of numeric parameters (20 digits, 2 decimals, "mg/l") named by parameterName
// in the group "G1", listed by the description's first investigation type.
inline TWClass_MeasurementDataType* BenchAddNumericDataType(TWClass_MeasurementDescription& description,
                                                            const QString& descriptor,
                                                            const QString& displayName, uint32_t options,
                                                            int parameters,
                                                            const std::function<QString(int)>& parameterName)
{
    using namespace Qt::StringLiterals;
    auto* dataType = description.DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(displayName);
    dataType->SetOptions(options);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetDisplayNameCLDefault(u"Group 1"_s);
    for (int p = 0; p < parameters; ++p) {
        TWClass_FieldDef* field = group->ParamDefs()->AddField(
            parameterName(p), u"N"_s, 0, QString(), QString(), u"mg/l"_s, u"G1"_s, QString(),
            parameterName(p), 0, static_cast<uint16_t>(p + 1), 2, 20);
        field->SetParam_ID(static_cast<uint32_t>(p + 1));
    }
    description.InvTypes()->InvType(0)->DataTypes()->AddString(descriptor);
    return dataType;
}

// The INVID of measuring point n of the benchmarks' project.
inline QString BenchMeasuringPoint(int n)
{
    using namespace Qt::StringLiterals;
    return u"PRJ001"_s + QString::number(n).rightJustified(4, u'0') + u"GWM001"_s;
}
