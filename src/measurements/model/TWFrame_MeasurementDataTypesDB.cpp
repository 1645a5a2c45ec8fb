/*
 * Registers a marker class without members of its own, based on TW_Borlex.
 */
#include "measurements/model/TWFrame_MeasurementDataTypesDB.h"

BORLEX_CLASS_IMPL(TWFrame_MeasurementDataTypesDB, TW_Borlex)
