/*
 * Fills the hand-over with the functions that bring legacy data into the current classes, each
 * filed under a text key. Nothing is converted here: the code passes function addresses on, and
 * the hand-over keeps the link between key and function. Two entries bring a reader of their own
 * along with the converter, and the last two are filed as file loaders instead. The entries do not
 * depend on one another, so their order carries no meaning, but the function has to run before the
 * hand-over is asked for one of these keys.
 */
#include "import/legacy/convert/TLegacyConverters.h"

#include "foundation/model/TW_LegacyHandOver.h"
#include "import/legacy/convert/TLegacyDictionaryConverter.h"
#include "import/legacy/convert/TLegacyDrawingConverter.h"
#include "import/legacy/convert/TLegacyFilterConverter.h"
#include "import/legacy/convert/TLegacyGraphicConverter.h"
#include "import/legacy/convert/TLegacyLayerQueryConverter.h"
#include "import/legacy/convert/TLegacyLocationObjectConverter.h"
#include "import/legacy/convert/TLegacyMaskConverter.h"
#include "import/legacy/convert/TLegacyMeasurementConverter.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"
#include "import/legacy/convert/TLegacyQueryConverter.h"
#include "import/legacy/convert/TLegacySitePlanSceneConverter.h"
#include "import/legacy/TLegacyScenes.h"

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
    // The third argument is a reader filed together with the converter under the same key; the
    // PSCENE entry further down does the same.
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-INVDEF"_s, &ConvertLegacyMeasurementDescription,
                                         &ReadLegacyMeasurementDescription);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-CompListObj"_s, &ConvertLegacyCompLists);
    TW_LegacyHandOver::RegisterConverter(u"Borlex30-LOCMESQUERY"_s, &ConvertLegacyQuery);
    TW_LegacyHandOver::RegisterConverter(u"Borlex-WLQOBJECT"_s, &ConvertLegacyLayerQuery);
    TW_LegacyHandOver::RegisterConverter(u"Borlex-ADCSTRUC"_s, &ConvertLegacyDocumentStructure);
    TW_LegacyHandOver::RegisterConverter(u"Borlex-USRPAL"_s, &ConvertLegacyUserPalette);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-SYMLIB"_s, &ConvertLegacySymbolLib);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-SGNLIB"_s, &ConvertLegacySignLib);
    // Two keys share this converter, so a change to ConvertLegacyGraphic affects both.
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-CADGRF"_s, &ConvertLegacyGraphic);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-CADSHB"_s, &ConvertLegacyGraphic);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-LAYLST"_s, &ConvertLegacyLayoutList);
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-PSCENE"_s, &ConvertLegacySitePlanScenes, &ReadLegacySceneFile);
    // These two go in as file loaders, not as converters, although their keys have the same form.
    TW_LegacyHandOver::RegisterFileLoader(u"Borlex20-DTOPTIONS"_s, &LoadLegacyDataTypeOptions);
    TW_LegacyHandOver::RegisterFileLoader(u"Borlex20-Methoden"_s, &LoadLegacyMesValueMethods);
}
