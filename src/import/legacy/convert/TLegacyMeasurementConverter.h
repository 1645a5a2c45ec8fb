#pragma once

#include <QString>

#include <memory>

class TSObject;
class TSReader;
class TW_Borlex;

// Fills a current measurement description (TWClass_MeasurementDescription) from a legacy TIVO_INV:
// the investigation types with their data-type lists, and the data types with their short cuts,
// parameter groups and parameters. Another root or target is a damaged file (1631).
void ConvertLegacyMeasurementDescription(TSObject& root, TW_Borlex& target);
// Reads a legacy measurement description with the list of Russian data types in place.
std::unique_ptr<TSObject> ReadLegacyMeasurementDescription(TSReader& reader);

// Fills a current comparison-list file (TWClass_CompListCollection) from a legacy TBWO_CompListObj:
// per data type its groups, lists and limit fields with every field of the old records. Another root
// or target is a damaged file (1631).
void ConvertLegacyCompLists(TSObject& root, TW_Borlex& target);

// Loads an older "DTOPTION.WDO" and gives the data types of a current measurement description
// (TWClass_MeasurementDescription) the calculation formulas, plausibility rules and measurement
// programmes of its first option set, each data type found by its descriptor.
void LoadLegacyDataTypeOptions(const QString& fileName, TW_Borlex& target);

// Loads an older "METHODEN.SYS" (8-bit texts) into the measured-value extensions
// (TWClass_MesValueExtensions): every method of every group whose number the methods do not have
// yet is appended. An unreadable file raises 1630.
void LoadLegacyMesValueMethods(const QString& fileName, TW_Borlex& target);
