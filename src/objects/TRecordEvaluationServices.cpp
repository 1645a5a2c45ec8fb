#include "objects/TRecordEvaluationServices.h"

#include <utility>

namespace TRecordEvaluationServicesDetail {

class TUncalculatedFormula : public IRecordFormula
{
public:
    double Calculate(const TWClass_Record& record, bool& calculationOK) override
    {
        (void)record;
        calculationOK = false;
        return 0.0;
    }
};

const IRecordEvaluationServices*& Installed()
{
    static const IRecordEvaluationServices* services = nullptr;
    return services;
}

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
    return std::make_unique<TRecordEvaluationServicesDetail::TUncalculatedFormula>();
}

bool IRecordEvaluationServices::RecordReadOnlyConditionHolds(const TWClass_Record& record) const
{
    (void)record;
    return false;
}

const IRecordEvaluationServices& IRecordEvaluationServices::Current()
{
    static const IRecordEvaluationServices quiet;
    const IRecordEvaluationServices* installed = TRecordEvaluationServicesDetail::Installed();
    return installed ? *installed : quiet;
}

const IRecordEvaluationServices* IRecordEvaluationServices::Install(const IRecordEvaluationServices* services)
{
    return std::exchange(TRecordEvaluationServicesDetail::Installed(), services);
}

std::vector<int32_t> IRecordEvaluationServices::CalculateObjectFormulas(TWClass_BorlexObject& /*object*/,
                                                                        TWClass_Record& /*record*/,
                                                                        int32_t /*changedFieldIndex*/) const
{
    return {};
}
