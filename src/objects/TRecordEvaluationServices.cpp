/*
 * Supplies the default answers for formulas and rules on records, and the shared hook through
 * which other services replace them. Callers go through Current. A prepared formula belongs to the
 * caller and stays of the kind it was made as, even when Install changes the services afterwards.
 */
#include "objects/TRecordEvaluationServices.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TRecordEvaluationServicesDetail {

// Stands in for a prepared formula while no evaluation is installed, so callers can run it like a
// real one.
class TUncalculatedFormula : public IRecordFormula
{
public:
    double Calculate(const TWClass_Record& record, bool& calculationOK) override
    {
        (void)record;
        // The flag alone tells this 0 from a formula whose value really is 0, so callers must test
        // it first.
        calculationOK = false;
        return 0.0;
    }
};

// constinit makes the hook usable before any dynamic initialiser runs, so static objects elsewhere
// may install services in whatever order they are built.
constinit TBorlexHook<const IRecordEvaluationServices> Hook(u"IRecordEvaluationServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TRecordEvaluationServicesDetail

double IRecordEvaluationServices::EvaluateRecordFormulaOnce(const QString& formula,
                                                            const TWClass_Record& record,
                                                            const TWClass_FieldDefs& recordFields,
                                                            bool emptyValuesToZero, bool& calculationOK) const
{
    (void)formula;
    (void)record;
    (void)recordFields;
    (void)emptyValuesToZero;
    calculationOK = false;
    return 0.0;
}

std::unique_ptr<IRecordFormula>
IRecordEvaluationServices::PrepareRecordFormula(const QString& formula, const TWClass_FieldDefs& recordFields,
                                                bool emptyValuesToZero) const
{
    (void)formula;
    (void)recordFields;
    (void)emptyValuesToZero;
    // An object rather than null, so callers can go straight to Calculate.
    return std::make_unique<TRecordEvaluationServicesDetail::TUncalculatedFormula>();
}

bool IRecordEvaluationServices::RecordReadOnlyConditionHolds(const TWClass_Record& record) const
{
    (void)record;
    return false;
}

const IRecordEvaluationServices& IRecordEvaluationServices::Current()
{
    return TRecordEvaluationServicesDetail::Hook.Current();
}

const IRecordEvaluationServices* IRecordEvaluationServices::Install(const IRecordEvaluationServices* services)
{
    return TRecordEvaluationServicesDetail::Hook.Install(services);
}

std::vector<int32_t> IRecordEvaluationServices::CalculateObjectFormulas(TWClass_BorlexObject& /*object*/,
                                                                        TWClass_Record& /*record*/,
                                                                        int32_t /*changedFieldIndex*/) const
{
    return {};
}
