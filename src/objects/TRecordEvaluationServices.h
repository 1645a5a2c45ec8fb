#pragma once

#include <QString>

#include <memory>
#include <vector>

class TWClass_BorlexObject;
class TWClass_FieldDefs;
class TWClass_Record;

// A formula bound once to a field list and then calculated on any number of records with that
// list (the calculated data sequences of an object).
class IRecordFormula
{
public:
    IRecordFormula() = default;
    virtual ~IRecordFormula() = default;
    IRecordFormula(const IRecordFormula&) = delete;
    IRecordFormula& operator=(const IRecordFormula&) = delete;

    // The value on the record; 0 and not OK when it cannot be calculated.
    virtual double Calculate(const TWClass_Record& record, bool& calculationOK) = 0;
};

// What the location objects ask of the evaluation of formulas and rules on their records: the
// value of a formula on one record (automatic fields), a formula prepared for the records of one
// field list, and whether the read-only rules of a record's table hold for it. The measurement
// model installs its evaluation at start-up; until then the quiet default calculates nothing
// (every result is "not calculated") and finds no record read-only.
class IRecordEvaluationServices
{
public:
    IRecordEvaluationServices() = default;
    virtual ~IRecordEvaluationServices() = default;
    IRecordEvaluationServices(const IRecordEvaluationServices&) = delete;
    IRecordEvaluationServices& operator=(const IRecordEvaluationServices&) = delete;

    // Tokens of the formula name fields of the list ("$DEPTH$*2"); names that are no field count
    // as 0. An empty value stops the calculation unless emptyValuesToZero. Default: 0, not OK.
    virtual double EvaluateRecordFormulaOnce(const QString& formula, const TWClass_Record& record,
                                             const TWClass_FieldDefs& recordFields, bool emptyValuesToZero,
                                             bool& calculationOK) const;
    // Never none. Default: a formula that is never calculated.
    virtual std::unique_ptr<IRecordFormula> PrepareRecordFormula(const QString& formula,
                                                                 const TWClass_FieldDefs& recordFields,
                                                                 bool emptyValuesToZero) const;
    // A rule of kind "record read-only" of the record's table fires on the record. Default: false.
    virtual bool RecordReadOnlyConditionHolds(const TWClass_Record& record) const;
    // The calculation formulas of the record's table, taken from the object's definitions, after
    // the field changed; the indexes of the fields written. Default: none.
    virtual std::vector<int32_t> CalculateObjectFormulas(TWClass_BorlexObject& object, TWClass_Record& record,
                                                         int32_t changedFieldIndex) const;

    // The installed services; the quiet default until some are installed.
    static const IRecordEvaluationServices& Current();
    // Not owned; none restores the default. Returns the services it replaces (none for the
    // default).
    static const IRecordEvaluationServices* Install(const IRecordEvaluationServices* services);
};
