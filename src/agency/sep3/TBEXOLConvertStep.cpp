/*
 * Turns the KLESCHGE rows of a loaded borehole into KLESCHS3 rows by way of a second, temporary
 * object, and saves the borehole. Run handles one borehole per call and leaves those without
 * source layers untouched. Between calls the step keeps the flag for the prepared dictionaries and
 * one layer statistic, which is passed to each conversion. KLENHAConversion finds the conversion
 * that the constructor expects.
 */
#include "agency/sep3/TBEXOLConvertStep.h"

#include "database/model/TW_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

using namespace Qt::StringLiterals;

namespace TBEXOLConvertStepDetail {

// The SEP1 layers converted and the SEP3 layers they become.
const QString Sep1Layers = u"KLESCHGE"_s;
const QString Sep3Layers = u"KLESCHS3"_s;

} // namespace TBEXOLConvertStepDetail

// Throws instead of returning null, so the caller can pass the result straight to the constructor.
TWClass_ObjectConversion& TBEXOLConvertStep::KLENHAConversion(const TWClass_ObjectConvertConfig& config)
{
    TWClass_ObjectConversion* conversion = config.GetObjectConversion(u"KLENHA"_s);
    if (!conversion)
        throw EBorlexError::CreateResFmt(6097, {u"KLENHA"_s});
    return *conversion;
}

// Database and conversion are held by reference and must both outlive the step.
TBEXOLConvertStep::TBEXOLConvertStep(TWClass_Database& database, const TWClass_ObjectConversion& conversion)
    : FDatabase(database),
      FAccess(std::make_unique<TObjectDatabaseAccess>(*database.WDODatabase(), &database)),
      FConversion(conversion), FStatistic(std::make_unique<TLayerStatistic>())
{
}

TBEXOLConvertStep::~TBEXOLConvertStep() = default;

TTableTypeSet TBEXOLConvertStep::SourceTables() const
{
    return MakeTableTypeSet({1, 2, 16, 18, 19});
}

void TBEXOLConvertStep::WriteHeader(TPTO_Protokoll& protocol)
{
    protocol.Add(LocalizedStringFmt(11531, {TAgencyExchangeRun::NowText()}));
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

void TBEXOLConvertStep::Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& /*item*/,
                            TPTO_Protokoll& protocol)
{
    using namespace TBEXOLConvertStepDetail;
    // A borehole without SEP1 layers has nothing to convert.
    if (source.TABLES_GetRecordCount(Sep1Layers) == 0)
        return;
    // Done at the first borehole that has layers, so a run without any loads no dictionaries. The
    // flag is set after the call, so an exception in it leaves the preparation to be tried again.
    if (!FDictionariesPrepared) {
        PrepareDictionaries();
        FDictionariesPrepared = true;
    }
    // The emptied table is saved before the conversion starts. If the conversion then yields no
    // layers, the borehole ends without SEP3 layers; with Overwrite off it would keep its old
    // ones.
    if (Overwrite) {
        if (TWClass_Table* layers = source.TABLES_FindTable(Sep3Layers)) {
            layers->TableData()->ClearRecords();
            layers->TableData()->WasUpdateC = true;
            FAccess->OBJECT_SaveData(source, {});
        }
    }
    // The converter is the borehole itself as a new object of its type, so that the conversion
    // writes the tables the type has; what it wrote goes back into the loaded borehole.
    auto converter = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    // The converter gets the project id, object id and type of the source, so that its rows belong
    // to the same borehole.
    converter->RUNTIME_InitialisationNewInProject(FDatabase.DatabaseName(), source.ProjectID(),
                                                  source.ObjectID(), *FDatabase.WDODatabase()->DatabaseOTD(),
                                                  source.ObjectDescriptor());
    // The code transformer is handed over before the conversion that follows.
    converter->CONVERT_InitTransformer(FConversion.GenCodeTransformer());
    QStringList errors;
    converter->CONVERT_SEPToSEP3(source, errors, *FStatistic, *FConversion.ObjectConvertOptions(),
                                 *FConversion.SvzCodeTransformer());
    // Errors are only reported: the layers that were converted are still taken over and saved.
    for (const QString& line : errors)
        protocol.Add(line);
    // An empty result is not assigned, so it cannot replace layers that the borehole already has.
    if (converter->TABLES_GetRecordCount(Sep3Layers) > 0)
        source.TABLES_AssignDataByFieldName(*converter, Sep3Layers, Sep3Layers, nullptr);
    FAccess->OBJECT_SaveData(source, {});
}

void TBEXOLConvertStep::PrepareDictionaries()
{
    TWClass_ObjectTypeDefinitions* definitions = FDatabase.WDODatabase()->DatabaseOTD();
    // Types that the database does not define are passed over, and without definitions this part
    // is skipped as a whole.
    if (definitions)
        for (const QString& type : {u"KLENHA"_s, u"ABDBSEP3"_s})
            if (definitions->HasObjectType(type))
                definitions->LoadObjectTypeDictionaries(&FDatabase, type, {}, {}, 0);
    // The groundwater codes of the additional-information lists get their symbols.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->SEP3_PrepareDicsForConv();
}
