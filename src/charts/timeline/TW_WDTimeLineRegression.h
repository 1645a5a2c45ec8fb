#pragma once

// The regression of a time-line series: the values of a master series explained by up to six
// other series of the chart through a multiple linear least-squares fit with a constant term.
// Each source is aligned in time with the master series and may be transformed by a fitted curve;
// the result is the regression curve in the owning series' points, bands with their value-check
// events, the numbers of the result texts, a pair table per source, warnings and, when switched
// on, a set of log files.

#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TWClass_CurveVisualResults;
class TWClass_Record;
class TWClass_RegressionTextResults;
class TWClass_Table;
class TWClass_TimeLineSourceLink;
class TWClass_TimeLineSourceLinks;
class TWClass_WDTimeLineSerie;

enum TRegressionWarningType : uint8_t
{
    ret_unknown = 0,
    ret_SourceSerie = 1,
    ret_SourceData = 2,
    ret_NoResidualStatAvail = 3,
};

// The numbers behind the result texts; not a number until calculated.
struct TRegresionTextResultValues
{
    TRegresionTextResultValues();
    void Clear();
    double FRSquare;
    double FRSquareAdj;
    double FFStatistic;
    double FPValue;
    std::vector<double> FTValues;
};

// The folder and switches of the log files.
class TWClass_RegressionLogOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionLogOptions)

    enum : uint8_t
    {
        PropLogFolder = 1,
        PropLogMissingInfluencingParam = 2,
        PropLogMergedInfluencingParams = 3,
        PropLogUsedInputValues = 4,
        PropLogWarnings = 5,
    };

    void InitProperties() override;
    // "Protocol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 203; }

    QString LogFolder() const { return GetPVString(PropLogFolder); }
    void SetLogFolder(const QString& value) { SetPVString(PropLogFolder, value); }
    bool LogMissingInfluencingParam() const { return GetPVBoolean(PropLogMissingInfluencingParam); }
    void SetLogMissingInfluencingParam(bool value) { SetPVBoolean(PropLogMissingInfluencingParam, value); }
    bool LogMergedInfluencingParams() const { return GetPVBoolean(PropLogMergedInfluencingParams); }
    void SetLogMergedInfluencingParams(bool value) { SetPVBoolean(PropLogMergedInfluencingParams, value); }
    bool LogUsedInputValues() const { return GetPVBoolean(PropLogUsedInputValues); }
    void SetLogUsedInputValues(bool value) { SetPVBoolean(PropLogUsedInputValues, value); }
    bool LogWarnings() const { return GetPVBoolean(PropLogWarnings); }
    void SetLogWarnings(bool value) { SetPVBoolean(PropLogWarnings, value); }

    // Below a regression with its detailed protocol on, the folder exists and some log is on.
    bool CanLog() const;
    bool CanLogWarnigns() const { return CanLog() && LogWarnings(); }
    bool CanLogParamEvents() const
    {
        return CanLog() && (LogMissingInfluencingParam() || LogMergedInfluencingParams());
    }
    bool CanLogInputValues() const { return CanLog() && LogUsedInputValues(); }
    // Raises 8212 for a missing folder when the check is needed; then, when logging, the common
    // prefix "folder/LOG_dd.mm.yyyy (hh.mm.ss)".
    void CheckGenerateLogFileName(bool checkNeeded);
    QString LogFileName() const { return FLogFileName; }

private:
    QString FLogFileName;
};

class TWClass_RegressionWarning : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionWarning)

    enum : uint8_t
    {
        PropErrorType = 1,
        PropDescription = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Description(); }

    TRegressionWarningType ErrorType() const { return TRegressionWarningType(GetPVByte(PropErrorType)); }
    void SetErrorType(TRegressionWarningType value) { SetPVByte(PropErrorType, value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }
};

// The warnings of the last calculation and the log files they and the merge messages go to.
class TWClass_RegressionWarningList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RegressionWarningList)

    void InitProperties() override;

    TWClass_RegressionWarning* Warning(qsizetype index) const;
    // Removes the warnings and names (and creates empty) the files the options switch on.
    void InitNewCalulation(const TWClass_RegressionLogOptions& logOptions);
    void AddError(TRegressionWarningType errorType, const QString& description);
    void AddPreProcessMessage(const QString& message);
    // The table as CSV (field short names as header); nothing when the file is not named.
    void LogInputValues(const TWClass_Table& table);
    // A copy with its first field as "dd.mm.yyyy hh:nn", as CSV.
    void LogInvolvedMeasures(const TWClass_Table& table);
    // Every description followed by CR LF.
    QString ErrorText() const;

    QString FWarningsLogName;
    QString FMatchLogName;
    QString FInputLogName;
    QString FInvolveLogName;

private:
    // A log that cannot be written becomes a warning (without file) and is not named again.
    void WriteLine(QString& fileName, const QString& text);
    void AddWarningOnly(TRegressionWarningType errorType, const QString& description);
};

// A master row without a value of a source (its sample id, the source's name).
using TMissingInfluencingParamEvent = std::function<void(int32_t smpid, const QString& missingParamName)>;
// A master row with the mean of several source values (sample id, source, mean, count).
using TMergedInfluencingParamValuesEvent =
    std::function<void(int32_t smpid, const QString& sourceParam, double mergedValue, int32_t mergedCount)>;

class TWClass_WDTimeLineRegression : public TW_Borlex, public IRegressionTextSource
{
    BORLEX_CLASS(TWClass_WDTimeLineRegression)

    enum : uint8_t
    {
        PropRegressionMasterSource = 2,
        PropRegressionSources = 3,
        PropCurveVisualResults = 4,
        PropRegressionTextResults = 5,
        PropUseDetailProtocol = 7,
        PropRegressionLogOptions = 8,
    };

    TWClass_WDTimeLineRegression();
    ~TWClass_WDTimeLineRegression() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AfterComplete() override;
    // "Regression calculation".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 319; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    TWClass_TimeLineSourceLink* RegressionMasterSource() const;
    TWClass_TimeLineSourceLinks* RegressionSources() const;
    TWClass_CurveVisualResults* CurveVisualResults() const;
    TWClass_RegressionTextResults* RegressionTextResults() const;
    bool UseDetailProtocol() const { return GetPVBoolean(PropUseDetailProtocol); }
    void SetUseDetailProtocol(bool value) { SetPVBoolean(PropUseDetailProtocol, value); }
    TWClass_RegressionLogOptions* RegressionLogOptions() const;

    // The series the regression belongs to; none outside one.
    TWClass_WDTimeLineSerie* OwnerSerie() const;

    // The whole calculation. Problems become warnings; raises only for a missing log folder and a
    // master time stamp that is no date-time.
    void CalcRegression();
    // Every source series loads the regression series' time range.
    void SetDependentSeriesTimeRanges();
    void ClearGraphicResults();

    // The result texts.
    QString RegressionFormula() const override;
    QString RSquare() const override;
    QString RSquareAdj() const override;
    QString FStatistic() const override;
    QString PValue() const override;
    QString TValues() const override;
    QString ValStatistics() const override;
    // DataSourceType of the master series' data source; -1 without one.
    int32_t DestDataSourceType() const;

    double RegrResult_KonstCoeff() const { return FRegrResult_KonstCoeff; }
    double StartDateTime() const { return FStartDateTime; }
    const TRegresionTextResultValues& TextResultValues() const { return FRegrTextResultValues; }
    TWClass_Table& RegressionWorkTable() const { return *FRegrWorkTable; }
    TWClass_Table* PairResults() const { return FPairResults.get(); }
    TWClass_RegressionWarningList& RegressionLOG() const { return *FRegressionLOG; }
    // Whether the rows carry their sample ids (regression events on).
    bool RegressionEventsEnabled() const;

    TValueCheckEvent OnConfidenceCheck;
    TMissingInfluencingParamEvent OnMissingInfluencingParamEvent;
    TMergedInfluencingParamValuesEvent OnMergedInfluencingParamValuesEvent;

private:
    void BuildStructures();
    bool FillFromMaster();
    void CalcTimeOffsets(TWClass_Table& table, qsizetype sourceField, qsizetype destinationField);
    void CalcPairResults();
    void RunRegression();
    void OnMissing(const TWClass_TimeLineSourceLink& link, TWClass_Record& record);
    void OnMerged(const TWClass_TimeLineSourceLink& link, TWClass_Record& record, int32_t count,
                  const QString& comment, double mean);
    QString RowText(const TWClass_Record& record) const;

    TRegresionTextResultValues FRegrTextResultValues;
    std::unique_ptr<TWClass_Table> FPairResults;
    std::unique_ptr<TWClass_Table> FRegrWorkTable;
    std::unique_ptr<TWClass_Table> FReportTable;
    std::unique_ptr<TWClass_RegressionWarningList> FRegressionLOG;
    double FRegrResult_KonstCoeff = 0.0;
    double FStartDateTime = 0.0;
};
