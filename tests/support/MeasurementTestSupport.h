#pragma once

#include <QString>
#include <QStringList>

class TPJO_Database;
class TWClass_ObjectTypeDefinitions;
class TWClass_MeasurementDataType;

// A groundwater level ("GWS", the default data type of boreholes: sample S1 of 01.02.2020, depth
// 1.5) of the borehole invID, stored as the measurement editor stores it; the data type is added
// to the database's description for "BOH" first. Fails the test where a step fails.
void AddTestGroundwaterLevel(TPJO_Database& physical, const QString& invID);

// The field names of the data type's parameters in order.
QStringList ParameterNames(const TWClass_MeasurementDataType& dataType);

// The borehole log ("W1BORLOG") added to the object types (in memory) with the layer-description
// rule "$SOIL$$[, ]COLOUR$": a description of soil and colour, separated by a comma.
void AddTestBoreholeLog(TWClass_ObjectTypeDefinitions& definitions);
