#pragma once

#include <QString>

class TPJO_Database;

// A groundwater level ("GWS", the default data type of boreholes: sample S1 of 01.02.2020, depth
// 1.5) of the borehole invID, stored as the measurement editor stores it; the data type is added
// to the database's description for "BOH" first. Fails the test where a step fails.
void AddTestGroundwaterLevel(TPJO_Database& physical, const QString& invID);
