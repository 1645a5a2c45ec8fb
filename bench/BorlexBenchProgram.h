#pragma once

// The program's libraries started as the program starts them, for the benchmarks that drive its
// windows or its object editor: class numbers, the built-in text tables, the system-library steps
// and the query services, with English texts and the per-user settings in a file of the
// benchmark's own.

#include "BorlexEmbeddedTexts.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"

#include <QString>

inline void BorlexBenchStartProgram(const QString& registryFile)
{
    ExtReg_SetRegistryFileName(registryFile);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    RegisterMeasurementSystemLibraryLoader();
    InstallMeasurementQueryServices();
    RegisterObjectQuerySystemLibraryStep();
    TWClass_StringResources::SetUserLanguage(9);
    RegisterDictionarySystemLibraryStep();
}
