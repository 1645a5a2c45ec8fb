/*
 * Registers an empty marker class derived from TW_Borlex with the class system.
 */
#include "measurements/model/TWFrame_MeasurementDataTypeDB.h"

BORLEX_CLASS_IMPL(TWFrame_MeasurementDataTypeDB, TW_Borlex)
