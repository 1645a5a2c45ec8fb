#include "import/legacy/convert/TLegacyConverters.h"

#include "foundation/model/TW_LegacyHandOver.h"
#include "import/legacy/convert/TLegacyDictionaryConverter.h"
#include "import/legacy/convert/TLegacyFilterConverter.h"
#include "import/legacy/convert/TLegacyLocationObjectConverter.h"
#include "import/legacy/convert/TLegacyMaskConverter.h"
#include "import/legacy/convert/TLegacyMeasurementConverter.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"

using namespace Qt::StringLiterals;

void RegisterLegacyConverters()
{
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-DICSTM"_s, &ConvertLegacyDictionary);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-DICREG"_s, &ConvertLegacyDictionaryRegistration);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-MSKREG"_s, &ConvertLegacyInputMaskRegistration);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-MASK"_s, &ConvertLegacyMask);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-LTPDEF"_s, &ConvertOldObjectTypeDefinitions);
    TW_LegacyHandOver::RegisterConverter(u"Borlex-SONFLT"_s, &ConvertLegacyDataSeqImportFilters);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-LOCOBJ"_s, &ConvertLegacyLocationObject);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-INVDEF"_s, &ConvertLegacyMeasurementDescription,
                                         &ReadLegacyMeasurementDescription);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-CompListObj"_s, &ConvertLegacyCompLists);
    TW_LegacyHandOver::RegisterFileLoader(u"Borlex20-DTOPTIONS"_s, &LoadLegacyDataTypeOptions);
}
