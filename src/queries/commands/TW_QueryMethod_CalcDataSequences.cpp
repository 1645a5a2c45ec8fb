#include "queries/commands/TW_QueryMethod_CalcDataSequences.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/hooks/TBorlexHook.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethodWalk.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TTableTypeSet.h"

namespace TWQueryMethodCalcDataSequencesDetail {

constexpr uint16_t TextCalculatingSequences = 3525;

constinit TBorlexFunctionHook<TWClass_QueryMethod_CalcDataSequences::TLayoutSeries>
    LayoutSeriesHook(u"SetLayoutSeriesHook");
const TBorlexHookRegistration LayoutSeriesHookRegistered(LayoutSeriesHook);

} // namespace TWQueryMethodCalcDataSequencesDetail

const TWClass_QueryMethod_CalcDataSequences::TLayoutSeries& TWClass_QueryMethod_CalcDataSequences::LayoutSeries()
{
    return TWQueryMethodCalcDataSequencesDetail::LayoutSeriesHook.Current();
}

TWClass_QueryMethod_CalcDataSequences::TLayoutSeries
TWClass_QueryMethod_CalcDataSequences::SetLayoutSeriesHook(TLayoutSeries hook)
{
    return TWQueryMethodCalcDataSequencesDetail::LayoutSeriesHook.Install(std::move(hook));
}

void TWClass_QueryMethod_CalcDataSequences::CalculateObject(TWClass_BorlexObject& object,
                                                            const TWClass_DataseqCalculation& calculation,
                                                            const QString& databaseName,
                                                            const TLayoutSeries& layoutSeries)
{
    if (calculation.CalculationType() == tdsct_formula)
        object.DATASEQ_CalculateFormula(calculation.Text());
    else if (layoutSeries)
        // The configuration's file, its program-data macro expanded as the list was read.
        layoutSeries(calculation.Text(), databaseName, object);
    object.DATASEQ_UpdatedTempTables();
}

void TWClass_QueryMethod_CalcDataSequences::Execute(TPJO_Database& database, TWClass_Database* registered,
                                                    TWClass_WQQuery& query,
                                                    const TWClass_DataseqCalculation& calculation,
                                                    const TLayoutSeries& layoutSeries, bool& cancelled)
{
    using namespace TWQueryMethodCalcDataSequencesDetail;
    TObjectDatabaseAccess access(database, registered);
    const QString databaseName = registered ? registered->DatabaseName() : QString();
    WalkQueryObjects(access, query, TextCalculatingSequences, TTableTypeSet(), cancelled,
                     [&](const TWClass_WQResultObject&, TWClass_BorlexObject& object) {
                         CalculateObject(object, calculation, databaseName, layoutSeries);
                         access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
                     });
}
