#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_BorlexTree;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;
class TWClass_ReportStatParam;

// The period the values of a statistic row share.
enum class TMESTimePeriod : uint8_t
{
    repStat_none = 0,
    repStat_monthly = 1,
    repStat_annually = 2,
    // The months of all years together.
    repStat_MonthYear = 3,
};
using enum TMESTimePeriod;

enum class TMESMergeMethod : uint8_t
{
    repStat_NoMerge = 0,
    repStat_MergeINVsOfLocation = 1,
};
using enum TMESMergeMethod;

// Where the parameters of a calculated report come from.
enum class TParameterSourceType : uint8_t
{
    pms_Auto = 0,
    pms_Manuell = 1,
};
using enum TParameterSourceType;

enum class TBlankDataType : uint8_t
{
    // Empty values stay in the statistic.
    repStat_InsertBlankData = 0,
    repStat_NoBlankData = 1,
};
using enum TBlankDataType;

enum class TNoDataDisplayType : uint8_t
{
    repStat_ShowZero = 0,
    repStat_ShowEmpty = 1,
    repStat_DontShow = 2,
};
using enum TNoDataDisplayType;

// The 24 result fields of a statistic, by their offset from the statistic start.
enum TReportStatField : uint8_t
{
    rsf_ParamLong,
    rsf_ParamShort,
    rsf_ParamUnit,
    rsf_Count,
    rsf_Mean,
    rsf_Max,
    rsf_Min,
    rsf_Year,
    rsf_Month,
    rsf_CountNotDetectable,
    rsf_CountNotDefinable,
    rsf_CountUnderLimit,
    rsf_Median,
    rsf_StdDev,
    rsf_Variance,
    rsf_Sum,
    rsf_First,
    rsf_FirstDate,
    rsf_Last,
    rsf_LastDate,
    rsf_MinDate,
    rsf_MaxDate,
    rsf_CountAll,
    rsf_WeightedAverage,
    rsf_FieldCount
};

// The collection settings of the parameter list of a calculated report, its items of the class.
void CalculatedParamListInfo(TCollectionOptions& options, const TW_MetaClass& itemClass);
// The item of a parameter list of a calculated report; none outside the list or of another class.
template <class T> T* CalculatedParamOf(const TW_Borlex& list, qsizetype index)
{
    TW_Borlex* item = list.CollectionItemClass(index);
    return item && item->InheritsFrom(T::StaticClass()) ? static_cast<T*>(item) : nullptr;
}

// Today's date for values without a date field; tests put a fixed day in its place. Returns the
// one it replaces; none restores the real clock.
using TReportStatToday = double (*)();
TReportStatToday SetReportStatToday(TReportStatToday today);

// One collected value: its number, whether it is a measured value (not a code), its period key and
// its own date and time.
struct TValObj
{
    double Wert = 0.0;
    bool IsNormalValue = false;
    double DT = 0.0;
    double OriDT = 0.0;
};

// The values of a parameter by period key, ascending; a value comes before the values already
// there with the same key.
class TSortedDateTimeValues : public TBorlexSortedObjectCollection<TValObj>
{
public:
    TSortedDateTimeValues() : TBorlexSortedObjectCollection<TValObj>(true) {}
    TWVariant KeyOf(const TValObj* item) const override { return TWVariant(item->DT); }
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant& /*key*/) const override { return 0; }
};

// The blank values settings of a statistic.
class TWClass_ReportStatBlankDataOption : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportStatBlankDataOption)

    enum : uint8_t
    {
        PropBlankStatistikData = 1,
        PropShowZeroCounter = 2,
    };

    void InitProperties() override;
    // A stored choice this program does not know becomes the default.
    void CheckPropertyValues() override;
    // "Blank values".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 257; }
    int32_t ClassChangeMsg() const override { return 203; }
    void AfterComplete() override;

    TBlankDataType BlankStatistikData() const { return TBlankDataType(GetPVByte(PropBlankStatistikData)); }
    void SetBlankStatistikData(TBlankDataType type) { SetPVByte(PropBlankStatistikData, uint8_t(type)); }
    TNoDataDisplayType ShowZeroCounter() const { return TNoDataDisplayType(GetPVByte(PropShowZeroCounter)); }
    void SetShowZeroCounter(TNoDataDisplayType type) { SetPVByte(PropShowZeroCounter, uint8_t(type)); }
};

// One parameter of a statistic ("data type:field") and its values while a statistic is made.
class TWClass_ReportStatParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportStatParam)

    enum : uint8_t
    {
        PropParameterName = 1,
        PropUseDetectionLimitFactor = 2,
        PropDetectionLimitFactor = 3,
    };

    TWClass_ReportStatParam();
    ~TWClass_ReportStatParam() override;

    void InitProperties() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Parameter" while unnamed, else the parameter's display name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& name) { SetPVString(PropParameterName, name); }
    bool UseDetectionLimitFactor() const { return GetPVBoolean(PropUseDetectionLimitFactor); }
    void SetUseDetectionLimitFactor(bool value) { SetPVBoolean(PropUseDetectionLimitFactor, value); }
    double DetectionLimitFactor() const { return GetPVReal(PropDetectionLimitFactor); }
    void SetDetectionLimitFactor(double factor) { SetPVReal(PropDetectionLimitFactor, factor); }

    // The display name from the element above, else the name itself.
    QString GetUIMesParamName() const;
    void ClearStatValues();
    // The parameter's value of the record as the statistic collects it, in the period of the
    // statistic.
    std::unique_ptr<TValObj> MakeMESVal(const TWClass_Record& record, TMESTimePeriod period) const;
    // Takes the values in as if each were taken after the one before (sorted once).
    void AddMESVals(std::vector<std::unique_ptr<TValObj>>& values);
    // The date and time of the record's value; 0 without date field.
    double ValueDateTime(const TWClass_Record& record) const;
    void AppendCalcResults(TWClass_Table& result, const TWClass_Table* source, const TWClass_Record* master,
                           qsizetype start, double earliest, double latest);
    const TSortedDateTimeValues& Values() const { return *FValues; }

    // Run-time fields, set by the statistic's preparation.
    qsizetype FldNrInSummTab = -1;
    qsizetype FldNrDate = -1;
    qsizetype FldNrTime = -1;
    int FldDisplayDecimals = 2;
    bool FldAllowNegative = false;
    QString FldLong;
    QString FldName;
    QString FldUnit;

private:
    void WriteGroup(TWClass_Table& result, const TWClass_Table* source, const TWClass_Record* master,
                    qsizetype start, const std::vector<TValObj*>& group) const;
    TWClass_Record& RowStart(TWClass_Table& result, const TWClass_Table* source, const TWClass_Record* master,
                             qsizetype start) const;
    QString FirstLastText(const TValObj& value) const;

    std::unique_ptr<TSortedDateTimeValues> FValues;
};

// The parameter list of a statistic.
class TWClass_ReportStatParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportStatParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Parameter list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_ReportStatParam* Param(qsizetype index) const;
    TWClass_ReportStatParam* AddParam(const QString& name);
};

// The holder of the automatically built parameter list.
class TWClass_ReportStatAutoParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportStatAutoParams)

    enum : uint8_t
    {
        PropParams = 1,
    };

    void InitProperties() override;
    TWClass_ReportStatParams* Params() const;
};

// The statistic of a statistic report: per parameter and period one row of counts, mean, extremes
// with their dates, median, spread, sum, first and last value and a time-weighted average.
class TWClass_ReportStat : public TW_Borlex, public IMesdataReportStatistic
{
    BORLEX_CLASS(TWClass_ReportStat)

    enum : uint8_t
    {
        PropMergeAllMFrameObjects = 1,
        PropTimePeriod = 2,
        PropManuellParams = 3,
        PropMergeMethod = 4,
        PropParameterSourceType = 5,
        PropParameterSource = 6,
        PropDatType = 7,
        PropAutoParams = 8,
        PropBlankDataOption = 9,
    };

    void InitProperties() override;
    // A stored choice this program does not know becomes the default (a hand-made list).
    void CheckPropertyValues() override;
    void TreeViewUI_CreateChildNodes() override;
    // "Statistic".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 133; }
    int32_t ClassChangeMsg() const override { return 203; }
    // A statistic over a query is edited in the frame of query statistics.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    bool MergeAllMFrameObjects() const { return GetPVBoolean(PropMergeAllMFrameObjects); }
    void SetMergeAllMFrameObjects(bool value) { SetPVBoolean(PropMergeAllMFrameObjects, value); }
    TMESTimePeriod TimePeriod() const { return TMESTimePeriod(GetPVByte(PropTimePeriod)); }
    void SetTimePeriod(TMESTimePeriod period) { SetPVByte(PropTimePeriod, uint8_t(period)); }
    TMESMergeMethod MergeMethodValue() const { return TMESMergeMethod(GetPVByte(PropMergeMethod)); }
    void SetMergeMethod(TMESMergeMethod method) { SetPVByte(PropMergeMethod, uint8_t(method)); }
    TParameterSourceType ParameterSourceType() const
    {
        return TParameterSourceType(GetPVByte(PropParameterSourceType));
    }
    void SetParameterSourceType(TParameterSourceType type) { SetPVByte(PropParameterSourceType, uint8_t(type)); }
    TWClass_ReportStatParams* ManuellParams() const;
    TWClass_ReportStatAutoParams* AutoParams() const;
    TWClass_ReportStatBlankDataOption* BlankDataOption() const;

    // The report's source is a query statistic, or the list is made by hand.
    bool UsesManualParams() const;
    TWClass_ReportStatParams* Params() const;
    bool GetMesProgram(QString& dataType, QString& programme) const;
    bool SetMesProgram(const QString& dataType, const QString& programme);
    // Rebuilds the automatic list from the element's programme fields.
    void CheckAutoParams();
    // The data types the parameters name, each once.
    void AddUsedDataTypes(QStringList& list) const;
    // The parameters with "." for ":", each once.
    void AddQueryFieldNames(QStringList& list) const;
    void CalcMinMaxDate(const TWClass_ReportStatParam& param, const TWClass_Record& record);
    double EarliestDate() const { return FEarliest; }
    double LatestDate() const { return FLatest; }

    // IMesdataReportStatistic
    bool HasParams() const override;
    bool MergeMethod() const override { return MergeMethodValue() == repStat_MergeINVsOfLocation; }
    qsizetype PrepareStatisticFields(TWClass_Table& result) override;
    void ClearParameterRunTimeValues() override;
    void PrepareStatParams(const TWClass_FieldDefs& fields) override;
    void AppendValuesFromTable(const TWClass_Table& table) override;
    void AppendCalculatedFields(TWClass_FieldDefs& fields) override;
    void WriteResults(TWClass_Table& result, const TWClass_Table* source, qsizetype start,
                      const TWClass_Record* master) override;

    // The "Statistical results" node of the column macros: the result fields ordered by caption.
    static void BuildReportStatParameters(TWClass_BorlexTree& tree);
    // The field names of the results by offset, and the text numbers of their captions.
    static QString ResultFieldName(qsizetype offset);
    static uint16_t ResultFieldCaption(qsizetype offset);

private:
    double FEarliest = 0.0;
    double FLatest = 0.0;
};
