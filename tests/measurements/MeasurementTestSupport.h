#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TW_Borlex;
class TWClass_BorlexTree;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypes;
class TWClass_MeasurementDescription;
class TWClass_MeasurementInvType;
class TWClass_MeasurementParameterGroup;

// Builders of small measurement descriptions for the tests of the measurement model.
namespace MeasurementTestSupport {

TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDataTypes& list, const QString& descriptor,
                                         const QString& name, uint32_t options = 0);
// A group whose display name is the descriptor unless one is given.
TWClass_MeasurementParameterGroup* AddGroup(TWClass_MeasurementDataType& dataType, const QString& descriptor,
                                            const QString& name = QString());
// A number parameter of the group (the long name is the name).
TWClass_FieldDef* AddParameter(TWClass_MeasurementParameterGroup& group, const QString& name,
                               uint32_t parameterId = 0, const QString& type = QStringLiteral("N"));
// A sub data type in the master's group of that name (made when missing).
TWClass_MeasurementDataType* AddSubDataType(TWClass_MeasurementDataType& master, const QString& groupName,
                                            const QString& descriptor, const QString& name);
TWClass_MeasurementInvType* AddInvType(TWClass_MeasurementDescription& description, const QString& descriptor,
                                       uint32_t registration, const QStringList& dataTypes);

// A system description: BOH (location, GWS) and PRB (sample, CHE with its sub data type CHS);
// GWS with the group GW (GWDEPTH, GWLEVEL), CHE with the group MAIN (PH) and CHS with SUB (NA).
std::unique_ptr<TWClass_MeasurementDescription> SampleDescription();

// The default system library installed into the folder and loaded as the program's system library
// (FreeSystemLibrary frees it); its root data type of the descriptor, none when either fails.
TWClass_MeasurementDataType* LoadDefaultLibraryDataType(const QString& folder, const QString& descriptor);

// The descriptors of the data type's complex, in complex order.
QStringList ComplexOf(const TWClass_MeasurementDataType& dataType);
// The field names of the data type's own parameters, groups in order.
QStringList ParameterNamesOf(const TWClass_MeasurementDataType& dataType);
// The parameter ids of every member of the complex, in complex order.
std::vector<uint32_t> ParameterIdsOf(const TWClass_MeasurementDataType& dataType);
// The text of every node of the tree, depth first, indented by two blanks per level.
QStringList TreeLines(const TWClass_BorlexTree& tree);
// The text number the object's own check refuses it with; 0 when it is valid.
int32_t RefusalOf(TW_Borlex& object);

} // namespace MeasurementTestSupport
