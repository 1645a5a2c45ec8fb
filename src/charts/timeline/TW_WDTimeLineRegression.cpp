/*
 * Fits a multiple linear regression of a master series on a list of source series and turns the
 * result into a curve, confidence bands and text values. CalcRegression drives it: it sets up the
 * logs, builds the work table, fills it from the master, merges in the sources, turns times into
 * offsets, fits pairs, prepares the inputs and calls RunRegression. Those steps share
 * FRegrWorkTable and FStartDateTime, so their order matters. Problems with the data are collected
 * in FRegressionLOG, which also writes the optional log files. The text getters read whatever the
 * last run left behind.
 */
#include "charts/timeline/TW_WDTimeLineRegression.h"

#include "charts/regression/Ext_CurveFit.h"
#include "charts/regression/Ext_Regression.h"
#include "charts/regression/TW_RegressionSettings.h"
#include "charts/regression/TW_SDL_Matrix.h"
#include "charts/regression/TW_SDL_Vector.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_Files.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_RegressionLogOptions, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_RegressionWarning, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_RegressionWarningList, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDTimeLineRegression, TW_Borlex)

namespace TWWDTimeLineRegressionDetail {

// Marks a result that has not been computed. FStartDateTime uses it too, to say that the work
// table's time column still holds absolute times.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr uint16_t TextProtocol = 6634;
constexpr uint16_t TextRegression = 8538;
constexpr uint16_t TextFolderMissing = 8212;
constexpr uint16_t TextTwoSeries = 8558;
constexpr uint16_t TextSeriesMissing = 8556;
constexpr uint16_t TextNoCommonRows = 8557;
constexpr uint16_t TextFewCommonRows = 10109;
constexpr uint16_t TextNoResidualStatistics = 10106;
constexpr uint16_t TextNoFrameDatabase = 11441;
constexpr uint16_t TextNotTransformable = 11442;
constexpr uint16_t TextMissingParam = 8135;
constexpr uint16_t TextMergedParams = 8139;
constexpr uint16_t TextValues = 10164;
constexpr uint16_t TextUnknown = 2893;
constexpr uint16_t TextRSquare = 8573;
constexpr uint16_t TextRSquareAdj = 8578;
constexpr uint16_t TextFValue = 8545;
constexpr uint16_t TextPValue = 3382;
constexpr int32_t HelpRegression = 8653;
constexpr int32_t HelpMasterSource = 8657;

const QString Datum = u"DATUM"_s;
const QString ZeitDiff = u"ZeitDiff"_s;
const QString SmpId = u"SMPID"_s;

// Keeps four decimals: 2.71828 becomes 27182.8, then 27183, then 2.7183. Under the default
// rounding mode an exact tie goes to the even neighbour, and NaN passes through as NaN.
double RoundTo4(double x)
{
    return std::nearbyint(x * 10000.0) / 10000.0;
}

void AddNumericField(TWClass_Table& table, const QString& name)
{
    table.TableStructure()->FieldDefs()->AddField(name, u"N"_s, uint8_t(0), 20);
}

// The lookup goes by name, so it suits the fixed columns such as DATUM and ZeitDiff. Source
// columns may share a name and are addressed through RegrTableFieldIndex instead.
qsizetype FieldOf(const TWClass_Table& table, const QString& name)
{
    return table.ReadTableStructure()->FieldDefs()->FindFieldIndex(name);
}

QString Captioned(uint16_t caption, double value)
{
    return LocalizedString(caption) + u" = "_s + Ext_FloatToStrGeneralDot(value);
}

} // namespace TWWDTimeLineRegressionDetail

// --- Text result values ---

TRegresionTextResultValues::TRegresionTextResultValues()
{
    Clear();
}

// FTValues keeps its length here and only its entries become NaN, so after a run with three t
// values TValues still prints three entries until new ones are assigned.
void TRegresionTextResultValues::Clear()
{
    using TWWDTimeLineRegressionDetail::Nan;
    FRSquare = FRSquareAdj = FFStatistic = FPValue = Nan;
    for (double& t : FTValues)
        t = Nan;
}

// --- Log options ---

void TWClass_RegressionLogOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLogFolder);
    // The four switches are byte properties read and written as booleans. The default of true is
    // written only where InitProperty returns true.
    for (const uint8_t ident :
         {PropLogMissingInfluencingParam, PropLogMergedInfluencingParams, PropLogUsedInputValues, PropLogWarnings})
        if (InitProperty<TW_PropertyByte>(ident))
            SetPVBoolean(ident, true);
}

QString TWClass_RegressionLogOptions::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineRegressionDetail::TextProtocol);
}

// Needs four things together: a regression as parent, its detail protocol switched on, an existing
// folder, and at least one kind of log selected. The folder is looked up on disk at every call, so
// the answer can change between calls.
bool TWClass_RegressionLogOptions::CanLog() const
{
    const auto* regression = dynamic_cast<const TWClass_WDTimeLineRegression*>(ParentBorlex());
    if (!regression || !regression->UseDetailProtocol())
        return false;
    if (LogFolder().isEmpty() || !QDir(LogFolder()).exists())
        return false;
    return LogMissingInfluencingParam() || LogMergedInfluencingParams() || LogUsedInputValues() || LogWarnings();
}

// Decides for one run whether anything is logged: an empty FLogFileName means no log files. With
// checkNeeded a missing folder throws, even if no kind of log is selected; without it the name
// just stays empty. CalcRegression calls this before InitNewCalulation, which derives its file
// names from the result.
void TWClass_RegressionLogOptions::CheckGenerateLogFileName(bool checkNeeded)
{
    if (checkNeeded && (LogFolder().isEmpty() || !QDir(LogFolder()).exists()))
        throw EBorlexError::CreateResFmt(TWWDTimeLineRegressionDetail::TextFolderMissing,
                                         {TWVariant::FromString(LogFolder())});
    FLogFileName.clear();
    if (!CanLog())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // The name has the form LOG_dd.MM.yyyy (hh.mm.ss), without an extension because the warning
    // list appends its own suffixes. Dots separate the time parts since a colon is not allowed in
    // Windows file names. Two runs within the same second get the same prefix.
    FLogFileName = QDir(LogFolder()).filePath(u"LOG_"_s + now.toString(u"dd.MM.yyyy"_s) + u" ("_s +
                                              now.toString(u"hh.mm.ss"_s) + u")"_s);
}

// --- Warnings ---

void TWClass_RegressionWarning::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropErrorType);
    InitProperty<TW_PropertyString>(PropDescription);
}

void TWClass_RegressionWarningList::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_RegressionWarning::StaticClass());
}

// Gives null for an index outside the list, so callers test the pointer rather than the range.
TWClass_RegressionWarning* TWClass_RegressionWarningList::Warning(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_RegressionWarning*>(CollectionItemClass(index))
                                         : nullptr;
}

// Resets the list and the file names for a new run. Each file name doubles as the switch for its
// log: while it is empty, the matching write method does nothing. With no prefix all four names
// stay empty and only the list in memory is filled.
void TWClass_RegressionWarningList::InitNewCalulation(const TWClass_RegressionLogOptions& logOptions)
{
    // Items are released from the end, so the indices of the remaining ones do not shift. This has
    // to come before the files are created, as a failed creation adds a warning that must survive.
    while (Count() > 0)
        FreeCollectionItem(CollectionItemClass(Count() - 1));
    FWarningsLogName.clear();
    FMatchLogName.clear();
    FInputLogName.clear();
    FInvolveLogName.clear();
    const QString prefix = logOptions.LogFileName();
    if (prefix.isEmpty())
        return;
    // A file that can't be created switches off its own log for this run and leaves a warning,
    // while the calculation goes on. AddWarningOnly is used because AddError would try to write to
    // a log file again. The name is taken by reference so that the member itself is cleared.
    const auto create = [this](QString& name) {
        try {
            CreateEmptyFile(name);
        } catch (const EBorlexError& error) {
            name.clear();
            AddWarningOnly(ret_unknown, error.Message());
        }
    };
    if (logOptions.CanLogWarnigns()) {
        FWarningsLogName = prefix + u"_Warnings.txt"_s;
        create(FWarningsLogName);
    }
    if (logOptions.CanLogParamEvents()) {
        FMatchLogName = prefix + u"_MergeResults.txt"_s;
        create(FMatchLogName);
    }
    // The two table logs only get their names here. LogInputValues and LogInvolvedMeasures later
    // write each of them in one go, so no empty file is prepared.
    if (logOptions.CanLogInputValues()) {
        FInputLogName = prefix + u"_InputValues.csv"_s;
        FInvolveLogName = prefix + u"_InvolvedMeasures.txt"_s;
    }
}

void TWClass_RegressionWarningList::AddWarningOnly(TRegressionWarningType errorType, const QString& description)
{
    auto* warning = AddClassToCollection<TWClass_RegressionWarning>();
    warning->SetErrorType(errorType);
    warning->SetDescription(description);
}

// The first failed write clears the caller's file name, so later lines are skipped and a broken
// log yields one warning instead of one per line. fileName must therefore be the member itself and
// not a copy.
void TWClass_RegressionWarningList::WriteLine(QString& fileName, const QString& text)
{
    if (fileName.isEmpty())
        return;
    try {
        AppendLineToUTF8File(fileName, text);
    } catch (const EBorlexError& error) {
        fileName.clear();
        AddWarningOnly(ret_unknown, error.Message());
    }
}

// The list entry is made first, so the message is kept even when the file can't be written. In
// that case a second warning about the file follows it.
void TWClass_RegressionWarningList::AddError(TRegressionWarningType errorType, const QString& description)
{
    AddWarningOnly(errorType, description);
    WriteLine(FWarningsLogName, description);
}

// Goes to the file only. Nothing is added to the list, so ErrorText does not show messages about
// missing or merged values.
void TWClass_RegressionWarningList::AddPreProcessMessage(const QString& message)
{
    WriteLine(FMatchLogName, message);
}

void TWClass_RegressionWarningList::LogInputValues(const TWClass_Table& table)
{
    if (FInputLogName.isEmpty())
        return;
    try {
        table.SaveToSimpleCSV(FInputLogName, TWClass_Table::meh_Shortname, QString());
    } catch (const EBorlexError& error) {
        FInputLogName.clear();
        AddWarningOnly(ret_unknown, error.Message());
    }
}

void TWClass_RegressionWarningList::LogInvolvedMeasures(const TWClass_Table& table)
{
    if (FInvolveLogName.isEmpty())
        return;
    // The time column is converted for reading in a copy, because the caller's table must keep its
    // real numbers. Column 0 has to hold absolute times here, which is why the report table keeps
    // its offsets in a column of its own.
    std::unique_ptr<TW_Borlex> copy = table.CreateCopy();
    auto* measures = dynamic_cast<TWClass_Table*>(copy.get());
    if (!measures)
        return;
    measures->TableData()->TransformFieldValues(0, vtt_RealToDateTime);
    try {
        measures->SaveToSimpleCSV(FInvolveLogName, TWClass_Table::meh_Shortname, QString());
    } catch (const EBorlexError& error) {
        FInvolveLogName.clear();
        AddWarningOnly(ret_unknown, error.Message());
    }
}

// Joins the descriptions in the order they were added, with a line break after each one, including
// the last.
QString TWClass_RegressionWarningList::ErrorText() const
{
    QString text;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_RegressionWarning* warning = Warning(i))
            text += warning->Description() + u"\r\n"_s;
    return text;
}

// --- Regression ---

TWClass_WDTimeLineRegression::TWClass_WDTimeLineRegression() = default;
TWClass_WDTimeLineRegression::~TWClass_WDTimeLineRegression() = default;

void TWClass_WDTimeLineRegression::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TimeLineSourceLink>(PropRegressionMasterSource, 1);
    InitBorlexClass<TWClass_TimeLineSourceLinks>(PropRegressionSources, 2);
    InitBorlexClass<TWClass_CurveVisualResults>(PropCurveVisualResults, 3);
    InitBorlexClass<TWClass_RegressionTextResults>(PropRegressionTextResults, 4);
    InitProperty<TW_PropertyByte>(PropUseDetailProtocol);
    InitBorlexClass<TWClass_RegressionLogOptions>(PropRegressionLogOptions);
}

// The result values start as NaN or empty, so the getters can be called before any calculation.
// The pair table is not made here but on first use in CalcPairResults, as it comes from a table
// definition of the database schema.
void TWClass_WDTimeLineRegression::InitRuntimeFields()
{
    using namespace TWWDTimeLineRegressionDetail;
    TW_Borlex::InitRuntimeFields();
    FRegrTextResultValues = TRegresionTextResultValues();
    FPairResults.reset();
    FRegrWorkTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FReportTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FRegressionLOG = TW_Borlex::CreateRoot<TWClass_RegressionWarningList>();
    FRegrResult_KonstCoeff = Nan;
    FStartDateTime = Nan;
}

void TWClass_WDTimeLineRegression::DoneRuntimeFields()
{
    FPairResults.reset();
    FRegrWorkTable.reset();
    FReportTable.reset();
    FRegressionLOG.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_WDTimeLineRegression::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWWDTimeLineRegressionDetail::HelpRegression);
    if (TWClass_TimeLineSourceLink* master = RegressionMasterSource())
        master->SetHelpClassID(TWWDTimeLineRegressionDetail::HelpMasterSource);
}

QString TWClass_WDTimeLineRegression::GetUserClassName() const
{
    return LocalizedString(TWWDTimeLineRegressionDetail::TextRegression);
}

// Shows the log options only while the detail protocol is on, since CanLog refuses to log without
// it.
void TWClass_WDTimeLineRegression::TreeViewUI_CreateChildNodes()
{
    for (TW_Borlex* child : {static_cast<TW_Borlex*>(RegressionMasterSource()),
                             static_cast<TW_Borlex*>(RegressionSources()),
                             static_cast<TW_Borlex*>(CurveVisualResults()),
                             static_cast<TW_Borlex*>(RegressionTextResults())})
        if (child)
            TreeViewUI_AddChildClass(child);
    if (UseDetailProtocol() && RegressionLogOptions())
        TreeViewUI_AddChildClass(RegressionLogOptions());
}

TW_Borlex* TWClass_WDTimeLineRegression::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_TimeLineSourceLink* TWClass_WDTimeLineRegression::RegressionMasterSource() const
{
    return ChildAs<TWClass_TimeLineSourceLink>(PropRegressionMasterSource);
}

TWClass_TimeLineSourceLinks* TWClass_WDTimeLineRegression::RegressionSources() const
{
    return ChildAs<TWClass_TimeLineSourceLinks>(PropRegressionSources);
}

TWClass_CurveVisualResults* TWClass_WDTimeLineRegression::CurveVisualResults() const
{
    return ChildAs<TWClass_CurveVisualResults>(PropCurveVisualResults);
}

TWClass_RegressionTextResults* TWClass_WDTimeLineRegression::RegressionTextResults() const
{
    return ChildAs<TWClass_RegressionTextResults>(PropRegressionTextResults);
}

TWClass_RegressionLogOptions* TWClass_WDTimeLineRegression::RegressionLogOptions() const
{
    return ChildAs<TWClass_RegressionLogOptions>(PropRegressionLogOptions);
}

// Null when the regression hangs under something other than a series. The methods here that use it
// test for that and then skip the time range or the curve.
TWClass_WDTimeLineSerie* TWClass_WDTimeLineRegression::OwnerSerie() const
{
    return dynamic_cast<TWClass_WDTimeLineSerie*>(ParentBorlex());
}

// Decides whether FillFromMaster carries sample ids into the work table. Either the graphic's
// parameter RegressionEvents equal to 1 or the detail protocol turns this on. If no graphic or no
// extended configuration is found the answer is false, before the detail protocol is considered.
bool TWClass_WDTimeLineRegression::RegressionEventsEnabled() const
{
    const TW_Borlex* graphic = GetParentClass(TWClass_Graphic::StaticClass());
    const auto* config = graphic ? dynamic_cast<const TWClass_GraphicExtConfig*>(
                                       graphic->GetChildObject(TWClass_Graphic::PropGraphicExtConfig))
                                 : nullptr;
    if (!config)
        return false;
    const auto* parameters = dynamic_cast<const TWClass_StringList*>(config->GraphicExtParameters());
    if (parameters && parameters->GetValue(u"RegressionEvents"_s).compare(u"1"_s, Qt::CaseInsensitive) == 0)
        return true;
    return UseDetailProtocol();
}

// Hands the owner's time range to the series behind the sources, so that they cover the same
// window as the fit.
void TWClass_WDTimeLineRegression::SetDependentSeriesTimeRanges()
{
    const TWClass_WDTimeLineSerie* owner = OwnerSerie();
    const TWClass_TimeLineSourceLinks* sources = RegressionSources();
    if (!owner || !owner->TimeRange() || !sources)
        return;
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        const TWClass_TimeLineSourceLink* link = sources->Link(i);
        TWClass_WDTimeLineSerie* serie = link ? link->SourceSerie() : nullptr;
        if (!serie)
            continue;
        // The switch is copied along with the range, also when it is off. Otherwise a source would
        // keep a window the owner no longer uses.
        serie->UseRegressionTimeRange = owner->TimeRange()->UseTimeRange();
        serie->RegressionTimeRange().AssignClass(owner->TimeRange());
    }
}

// Resets what is displayed: the constant, the text values, the bands, the text results and the
// coefficients of the links. The work table and the pair results stay, so ValStatistics still
// describes the last data.
void TWClass_WDTimeLineRegression::ClearGraphicResults()
{
    FRegrResult_KonstCoeff = TWWDTimeLineRegressionDetail::Nan;
    FRegrTextResultValues.Clear();
    if (TWClass_CurveVisualResults* results = CurveVisualResults())
        results->ClearDisplays();
    if (TWClass_RegressionTextResults* texts = RegressionTextResults())
        texts->ClearDisplays();
    if (TWClass_TimeLineSourceLinks* sources = RegressionSources())
        for (qsizetype i = 0; i < sources->Count(); ++i)
            if (TWClass_TimeLineSourceLink* link = sources->Link(i))
                link->ClearFitCurveCoeff();
}

// Makes new, empty tables for a run. Master, sources and their order must be settled beforehand,
// because the links remember their column numbers from here on. The work table starts with time in
// column 0, the master value in 1 and the sample id in 2; other methods use these numbers
// directly, so a new column must not be put before them.
void TWClass_WDTimeLineRegression::BuildStructures()
{
    using namespace TWWDTimeLineRegressionDetail;
    TWClass_TimeLineSourceLink* master = RegressionMasterSource();
    FRegrWorkTable = TW_Borlex::CreateRoot<TWClass_Table>();
    AddNumericField(*FRegrWorkTable, Datum);
    AddNumericField(*FRegrWorkTable, master->GetUserClassName());
    // Must match the position of the field just added. RunRegression and CalcPairResults read the
    // master value through this index, whereas FillFromMaster and RowText use the literal 1.
    master->RegrTableFieldIndex = 1;
    AddNumericField(*FRegrWorkTable, SmpId);
    // Comes after the three fixed fields so that the sources' columns follow them.
    RegressionSources()->AttachSourceStructuresToTable(*FRegrWorkTable);
    FReportTable = TW_Borlex::CreateRoot<TWClass_Table>();
    AddNumericField(*FReportTable, Datum);
    // Only the report table has this column. It holds the offset from the first row next to the
    // absolute time, while the work table overwrites its time with the offset.
    AddNumericField(*FReportTable, ZeitDiff);
    AddNumericField(*FReportTable, master->GetUserClassName());
    AddNumericField(*FReportTable, SmpId);
    const TWClass_TimeLineSourceLinks* sources = RegressionSources();
    for (qsizetype i = 0; i < sources->Count(); ++i)
        if (const TWClass_TimeLineSourceLink* link = sources->Link(i))
            AddNumericField(*FReportTable, link->GetUserClassName());
}

// Writes one work row for each master point that lies in the window, outside the exclude slots and
// has a value. The source columns are not set here; Merge2Series works on these rows afterwards.
// Times are stored as absolute values.
bool TWClass_WDTimeLineRegression::FillFromMaster()
{
    using Col = TWClass_WDTimeLineSerie;
    const TWClass_TimeLineSourceLink* master = RegressionMasterSource();
    const TWClass_WDTimeLineSerie* masterSerie = master->SourceSerie();
    const TWClass_WDTimeLineSerie* owner = OwnerSerie();
    const TWClass_WDTimeLineSerieTimeRange* range = owner ? owner->TimeRange() : nullptr;
    const bool windowed = range && range->UseTimeRange();
    const bool withSampleIds = RegressionEventsEnabled();
    FRegrWorkTable->TableData()->ClearRecords();
    const TWClass_Table& pictures = masterSerie->Pictures();
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        const TWClass_Record* point = pictures.GetRecord(i);
        const double t = point->GetValueReal(Col::ColTime);
        // Both ends of the window belong to it. With a window from 10 to 20, points at 10 and 20
        // stay in and one at 20.5 is skipped, before its time is checked.
        if (windowed && (t < range->StartAbsolute() || t > range->EndAbsolute()))
            continue;
        TimeLineCheckDateTime(t);
        if (master->DateTimeInExcludeSlots(t))
            continue;
        // A point without a measured value is no measurement: it stays out of the fit.
        bool valueOK = false;
        const double value = point->GetValueReal(Col::ColValue, valueOK);
        if (!valueOK)
            continue;
        TWClass_Record* row = FRegrWorkTable->AppendRecord();
        row->SetValueReal(0, t);
        row->SetValueReal(1, value);
        if (withSampleIds)
            row->SetValue(2, point->GetValue(Col::ColSampleID));
    }
    return true;
}

void TWClass_WDTimeLineRegression::CalcTimeOffsets(TWClass_Table& table, qsizetype sourceField,
                                                    qsizetype destinationField)
{
    if (table.RecordCount() <= 1 || sourceField < 0 || destinationField < 0)
        return;
    // Read before the loop because source and destination may be the same column, in which case
    // the first row becomes 0. A second pass over that column would set FStartDateTime to 0 and
    // lose the real start.
    FStartDateTime = table.GetRecord(0)->GetValueReal(sourceField);
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        TWClass_Record* row = table.GetRecord(i);
        row->SetValueReal(destinationField, row->GetValueReal(sourceField) - FStartDateTime);
    }
}

// Names a row as time/value for the log. It expects an absolute time in column 0, which holds
// while the sources are being merged but no longer after CalcTimeOffsets.
QString TWClass_WDTimeLineRegression::RowText(const TWClass_Record& record) const
{
    return Ext_DateTimeToVariantText(record.GetValueReal(0)) + u'/' + record.GetValue(1);
}

// The log line and the event are independent of each other: the event fires even when this kind of
// logging is off. The sample id in column 2 is passed on as a whole number.
void TWClass_WDTimeLineRegression::OnMissing(const TWClass_TimeLineSourceLink& link, TWClass_Record& record)
{
    using namespace TWWDTimeLineRegressionDetail;
    const TWClass_RegressionLogOptions* options = RegressionLogOptions();
    if (options && options->LogMissingInfluencingParam())
        FRegressionLOG->AddPreProcessMessage(LocalizedStringFmt(
            TextMissingParam, {TWVariant::FromString(RowText(record)), TWVariant::FromString(link.GetUserClassName())}));
    if (OnMissingInfluencingParamEvent)
        OnMissingInfluencingParamEvent(int32_t(record.GetValueReal(2)), link.GetUserClassName());
}

// Reports that several source values were combined for one row, with their number and the mean. As
// in OnMissing, the log option governs only the log line and not the event.
void TWClass_WDTimeLineRegression::OnMerged(const TWClass_TimeLineSourceLink& link, TWClass_Record& record,
                                             int32_t count, const QString& comment, double mean)
{
    using namespace TWWDTimeLineRegressionDetail;
    const TWClass_RegressionLogOptions* options = RegressionLogOptions();
    if (options && options->LogMergedInfluencingParams())
        FRegressionLOG->AddPreProcessMessage(LocalizedStringFmt(
            TextMergedParams,
            {TWVariant::FromString(RowText(record)), TWVariant::FromString(QString::number(count)),
             TWVariant::FromString(link.GetUserClassName() + u" ("_s + comment + u")"_s),
             TWVariant::FromString(Ext_FloatToStrGeneralDot(mean))}));
    if (OnMergedInfluencingParamValuesEvent)
        OnMergedInfluencingParamValuesEvent(int32_t(record.GetValueReal(2)), link.GetUserClassName(), mean, count);
}

// Fits every source on its own against the master and stores one result row per source. It has to
// run before DoPrepareInputValues so that the pairs use the merged values as they were before
// preparation. The table is created once and emptied for later runs; if it can't be created the
// step is skipped.
void TWClass_WDTimeLineRegression::CalcPairResults()
{
    using namespace TWWDTimeLineRegressionDetail;
    if (!FPairResults)
        FPairResults = TPJO_Database::CreateTableFromSystemStr(u"REGRPAIR"_s);
    if (!FPairResults)
        return;
    FPairResults->TableData()->ClearRecords();
    const TWClass_TimeLineSourceLinks* sources = RegressionSources();
    const qsizetype masterField = RegressionMasterSource()->RegrTableFieldIndex;
    // The master values are paired with every source: read once.
    const int32_t rows = FRegrWorkTable->RecordCount();
    std::vector<const TWClass_Record*> records(size_t(std::max(rows, 0)));
    std::vector<double> masterValues(records.size());
    for (int32_t r = 0; r < rows; ++r) {
        records[size_t(r)] = FRegrWorkTable->GetRecord(r);
        masterValues[size_t(r)] = records[size_t(r)]->GetValueReal(masterField);
    }
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        TWClass_TimeLineSourceLink* link = sources->Link(i);
        const TWClass_WDTimeLineSerie* serie = link ? link->SourceSerie() : nullptr;
        if (!serie) {
            // A link without a series is reported and gets no row. Column 0 therefore stores the
            // link's index instead of the row number: if the second of three links fails, the rows
            // carry 0 and 2.
            FRegressionLOG->AddError(ret_SourceSerie,
                                     LocalizedStringFmt(TextSeriesMissing, {TWVariant::FromString(
                                                                               link ? link->GetUserClassName() : QString())}));
            continue;
        }
        TCurveFitStatistics pairs;
        // The master value is the first argument of each pair and the source value the second.
        // Swapping them would turn the fitted relation round.
        for (size_t r = 0; r < records.size(); ++r)
            pairs.Enter(masterValues[r], records[r]->GetValueReal(link->RegrTableFieldIndex));
        const TCurveFitStatistics::TAnova anova = pairs.Anova();
        double fitValue = 0.0;
        int32_t fitType = 0;
        // Fills fitValue and fitType, which are stored in columns 7 and 3 below. Both start at 0
        // because they are output arguments.
        link->FitCurve_DoCalculate(pairs, fitValue, fitType);
        TWClass_Record* record = FPairResults->AppendRecord();
        const TWClass_WDTimeLineDataSource* source = serie->DataSource();
        record->SetValue(0, QString::number(i));
        record->SetValue(1, source ? QString::number(source->MFrameObjIndex()) : QString());
        record->SetValue(2, source ? source->Formula() : QString());
        record->SetValue(3, QString::number(fitType));
        record->SetValueReal(4, RoundTo4(pairs.CorrelationCoefficient()));
        record->SetValueReal(5, RoundTo4(anova.SSE));
        record->SetValueReal(6, RoundTo4(anova.FStat));
        record->SetValueReal(7, RoundTo4(fitValue));
    }
}

// Fits the prepared work table and distributes the results. Times, predictions and band widths are
// matched by row number alone, so the table must not change between building the matrix and the
// last loop. CalcRegression makes sure that there are at least three rows and that the links have
// their columns.
void TWClass_WDTimeLineRegression::RunRegression()
{
    using namespace TWWDTimeLineRegressionDetail;
    TWClass_TimeLineSourceLinks* sources = RegressionSources();
    const TWClass_TimeLineSourceLink* master = RegressionMasterSource();
    // Each link knows its own column: two links on one series (or one named like the master)
    // share a name but never a column.
    std::vector<qsizetype> columns;
    // The order of the links fixes the order of the matrix columns and with it that of the
    // coefficients, which are handed back to the links by position below.
    for (qsizetype i = 0; i < sources->Count(); ++i)
        columns.push_back(sources->Link(i)->RegrTableFieldIndex);
    auto matrix = TW_Borlex::CreateRoot<TWClass_SDL_Matrix>();
    matrix->InitFromTableColumns(*FRegrWorkTable, columns, true);
    auto vector = TW_Borlex::CreateRoot<TWClass_SDL_Vector>();
    vector->InitFromTableColumn(*FRegrWorkTable, master->RegrTableFieldIndex);
    // Without both inputs there is nothing to fit, so the method ends before it touches the curve,
    // the bands or the texts.
    if (!matrix->Matrix() || !vector->Vector())
        return;
    const std::unique_ptr<TRegression> regression =
        TRegression::CreateCustomRegression(*matrix->Matrix(), *vector->Vector(), true);
    const int32_t rows = FRegrWorkTable->RecordCount();
    // Curve, bands and coefficients are passed on only if the matrix was not close to singular,
    // since the coefficients of nearly dependent sources are numerically meaningless. The text
    // results below are handled in either case.
    if (!regression->NearSingular()) {
        // The rows' time stamps, for the curve and every band.
        std::vector<double> times(size_t(std::max(rows, 0)));
        for (int32_t k = 0; k < rows; ++k)
            times[size_t(k)] = FRegrWorkTable->GetRecord(k)->GetValueReal(0) + FStartDateTime;
        if (TWClass_WDTimeLineSerie* owner = OwnerSerie()) {
            owner->ClearPictures();
            TWClass_Table& pictures = owner->Pictures();
            for (int32_t k = 0; k < rows; ++k) {
                TWClass_Record* point = pictures.AppendRecord();
                point->SetValueReal(TWClass_WDTimeLineSerie::ColTime, times[size_t(k)]);
                point->SetValueReal(TWClass_WDTimeLineSerie::ColValue, regression->Prediction()(k));
            }
        }
        // The bands, one half-width per row.
        const TRegression_PredictionStats* prediction = regression->PredictionStatistic();
        TWClass_CurveVisualResults* results = CurveVisualResults();
        for (qsizetype v = 0; results && prediction && v < results->Count(); ++v) {
            TWClass_CurveVisualResult* result = results->Result(v);
            if (!result)
                continue;
            // The loop below appends points, so without this the band of an earlier run would
            // remain in front of the new one.
            result->ClearDisplay();
            Eigen::VectorXd bands;
            prediction->CalcSinglePredictionConfidenceBand(result->LevelValue(), bands);
            const auto* events = dynamic_cast<const TWClass_RegressionMesValueEvents*>(result->MesValueEvents());
            const bool withEvents = result->HasMesValueEvents();
            // A band lies symmetrically around the prediction: 12.5 with a half-width of 0.8 gives
            // 13.3 above and 11.7 below. A side that is not shown gets no points and stays NaN,
            // and the check is told by the two flags which sides count.
            for (int32_t k = 0; k < rows; ++k) {
                const TWClass_Record* row = FRegrWorkTable->GetRecord(k);
                const double time = times[size_t(k)];
                const double predicted = regression->Prediction()(k);
                double high = Nan;
                double low = Nan;
                if (result->ShowHighBand()) {
                    high = predicted + bands(k);
                    TWClass_Record* point = result->TABLE_HighBand()->AppendRecord();
                    point->SetValueReal(0, time);
                    point->SetValueReal(1, high);
                }
                if (result->ShowLowBand()) {
                    low = predicted - bands(k);
                    TWClass_Record* point = result->TABLE_LowBand()->AppendRecord();
                    point->SetValueReal(0, time);
                    point->SetValueReal(1, low);
                }
                // The sample id and the measured master value are passed only if the result has
                // events of its own. Otherwise -1 and NaN take their place.
                if (events)
                    events->CheckAndFireEvents(withEvents ? int32_t(row->GetValueReal(2)) : -1, result->ShowHighBand(),
                                               result->ShowLowBand(), low, high,
                                               withEvents ? row->GetValueReal(1) : Nan, OnConfidenceCheck);
            }
        }
        const Eigen::VectorXd& b = regression->Coefficients();
        for (qsizetype j = 0; j < sources->Count(); ++j)
            sources->Link(j)->SetMultiLinRegrCoeff(b(Eigen::Index(j)));
        // The constant is the last coefficient, after those of the sources. With two sources b(0)
        // and b(1) go to the links and b(2) is the constant.
        FRegrResult_KonstCoeff = b(Eigen::Index(sources->Count()));
    }
    const TRegression_ResidualStats* residuals = regression->ResidualStatistic();
    if (residuals) {
        FRegrTextResultValues.FRSquare = residuals->R_Squared;
        FRegrTextResultValues.FRSquareAdj = residuals->Corrected_R_Squared;
        if (const TRegression_ANOVA* anova = regression->AnovaTable()) {
            FRegrTextResultValues.FFStatistic = anova->FStatistic();
            FRegrTextResultValues.FPValue = anova->PValue();
        }
        if (const TRegression_ParameterTable* parameters = regression->ParameterTable()) {
            // Copied because the regression object, which owns the statistics, is gone when this
            // method returns.
            FRegrTextResultValues.FTValues.assign(parameters->TStatistics.data(),
                                                  parameters->TStatistics.data() + parameters->TStatistics.size());
        }
    }
    TWClass_RegressionTextResults* texts = RegressionTextResults();
    for (qsizetype i = 0; texts && i < texts->Count(); ++i) {
        TWClass_RegressionTextResult* text = texts->Result(i);
        if (!text)
            continue;
        // Cleared first, so a text whose value can't be computed in this run does not go on
        // showing the old one.
        text->ClearDisplay();
        // Each text is reported under its own name, so the log shows which displays stay empty.
        if (!residuals) {
            FRegressionLOG->AddError(ret_NoResidualStatAvail,
                                     LocalizedStringFmt(TextNoResidualStatistics,
                                                        {TWVariant::FromString(text->GetUserClassName())}));
            continue;
        }
        // Only values that depend on the settings of the single text are computed here, such as
        // the bin count or the significance level. R square, F, p and t values are kept once in
        // FRegrTextResultValues and have getters of their own.
        switch (text->TextType()) {
        case rrtt_ChiSquare:
            // If no statistics come back for this bin count, no value is set and the text stays
            // cleared.
            if (const auto chi = residuals->CreateChiSquareStats(text->ChiTestSettings()->BinCount()))
                text->SetBufferedValue(chi->ChiSquare);
            break;
        case rrtt_CriticalT: {
            const TWClass_RegressionTTestSettings* t = text->TTestSettings();
            text->SetBufferedValue(t->CuttingType() == Calc_OneSided ? residuals->CalcCriticalTOneSided(t->Signifikanz())
                                                                      : residuals->CalcCriticalTTwoSided(t->Signifikanz()));
            break;
        }
        case rrtt_CriticalF:
            if (const TRegression_ANOVA* anova = regression->AnovaTable())
                text->SetBufferedValue(anova->CalcCriticalFValue(text->FTestSettings()->Probability()));
            break;
        default: break;
        }
    }
}

// Runs the whole calculation and leaves early, with an entry in the log, as soon as the data do
// not allow a fit. Old displays are not cleared here at the start; ClearGraphicResults does that.
void TWClass_WDTimeLineRegression::CalcRegression()
{
    using namespace TWWDTimeLineRegressionDetail;
    TWClass_RegressionLogOptions* options = RegressionLogOptions();
    // Comes first because it throws when the detail protocol is on and the folder does not exist.
    // The run then stops before the warning list or the tables are changed.
    options->CheckGenerateLogFileName(UseDetailProtocol());
    FRegressionLOG->InitNewCalulation(*options);
    TWClass_TimeLineSourceLinks* sources = RegressionSources();
    TWClass_TimeLineSourceLink* master = RegressionMasterSource();
    const auto seriesMissing = [this](const QString& name) {
        FRegressionLOG->AddError(ret_SourceSerie, LocalizedStringFmt(TextSeriesMissing, {TWVariant::FromString(name)}));
    };
    if (sources->Count() == 0) {
        FRegressionLOG->AddError(ret_SourceData, LocalizedString(TextTwoSeries));
        return;
    }
    if (!master->SourceSerie()) {
        seriesMissing(master->GetUserClassName());
        return;
    }
    QString missing;
    if (!sources->SourcesOK(missing)) {
        seriesMissing(missing);
        return;
    }
    // The tables built next hold absolute times. NaN tells ValStatistics so, should the run end
    // before the offsets are made.
    FStartDateTime = Nan;
    BuildStructures();
    FillFromMaster();
    for (qsizetype i = 0; i < sources->Count(); ++i) {
        TWClass_TimeLineSourceLink* link = sources->Link(i);
        if (!link->SourceSerie()) {
            seriesMissing(link->GetUserClassName());
            continue;
        }
        // The handlers must be set before Merge2Series runs, as they pass on its reports about
        // missing and merged values. The link pointer is captured by value because the loop
        // variable no longer exists when a later handler is called.
        link->OnMissingParam = [this, link](TWClass_Record& record, const QString&) { OnMissing(*link, record); };
        link->OnMergedParam = [this, link](TWClass_Record& record, const QString&, int32_t count,
                                           const QString& comment, double mean) {
            OnMerged(*link, record, count, comment, mean);
        };
        link->Merge2Series(*FRegrWorkTable);
    }
    // Three rows are the minimum. No rows and one or two rows give different messages, and both
    // make the run stop. The limit also guarantees that CalcTimeOffsets, which needs at least two
    // rows, really sets FStartDateTime.
    const auto tooFewRows = [this] {
        const int32_t rows = FRegrWorkTable->RecordCount();
        if (rows == 0)
            FRegressionLOG->AddError(ret_SourceData, LocalizedString(TextNoCommonRows));
        else if (rows <= 2)
            FRegressionLOG->AddError(ret_SourceData, LocalizedStringFmt(TextFewCommonRows, {TWVariant::FromString(
                                                                                               QString::number(rows))}));
        return rows <= 2;
    };
    if (tooFewRows())
        return;
    // The report has to be filled before the work table's times become offsets. It then shows the
    // absolute time in DATUM and the distance from the first row in ZeitDiff.
    if (options->CanLogInputValues()) {
        FReportTable->TableData()->ClearRecords();
        FReportTable->AppendTableByStructure(FRegrWorkTable.get());
        CalcTimeOffsets(*FReportTable, FieldOf(*FReportTable, Datum), FieldOf(*FReportTable, ZeitDiff));
        FRegressionLOG->LogInvolvedMeasures(*FReportTable);
    }
    // From here on column 0 of the work table is relative, and whoever needs a real time adds
    // FStartDateTime.
    CalcTimeOffsets(*FRegrWorkTable, 0, 0);
    const auto* frame = ParentSupports<IBorlexObjectFrame>();
    if (!frame || !frame->DATA_PJODatabase()) {
        FRegressionLOG->AddError(ret_SourceData, LocalizedString(TextNoFrameDatabase));
        return;
    }
    CalcPairResults();
    sources->DoPrepareInputValues(
        *FRegrWorkTable, [this](const TWClass_TimeLineSourceLink& link, const TWClass_Record& row) {
            FRegressionLOG->AddError(
                ret_SourceData,
                LocalizedStringFmt(TextNotTransformable,
                                   {TWVariant::FromString(link.GetUserClassName()),
                                    TWVariant::FromString(Ext_DateTimeToVariantText(row.GetValueReal(0) + FStartDateTime))}));
        });
    // Logged after the preparation, so the file holds the numbers that enter the fit, and before
    // the next check, so it is written even if too few rows are left.
    FRegressionLOG->LogInputValues(*FRegrWorkTable);
    // Counted again because the rows left after the preparation are the ones RunRegression relies
    // on.
    if (tooFewRows())
        return;
    RunRegression();
}

// Before a successful fit the constant is NaN and is passed on as such. Without a source list the
// text is simply NaN.
QString TWClass_WDTimeLineRegression::RegressionFormula() const
{
    const TWClass_TimeLineSourceLinks* sources = RegressionSources();
    return sources ? sources->GetRegressionFormula(FRegrResult_KonstCoeff) : u"NaN"_s;
}

QString TWClass_WDTimeLineRegression::RSquare() const
{
    return TWWDTimeLineRegressionDetail::Captioned(TWWDTimeLineRegressionDetail::TextRSquare,
                                                   FRegrTextResultValues.FRSquare);
}

QString TWClass_WDTimeLineRegression::RSquareAdj() const
{
    return TWWDTimeLineRegressionDetail::Captioned(TWWDTimeLineRegressionDetail::TextRSquareAdj,
                                                   FRegrTextResultValues.FRSquareAdj);
}

QString TWClass_WDTimeLineRegression::FStatistic() const
{
    return TWWDTimeLineRegressionDetail::Captioned(TWWDTimeLineRegressionDetail::TextFValue,
                                                   FRegrTextResultValues.FFStatistic);
}

QString TWClass_WDTimeLineRegression::PValue() const
{
    return TWWDTimeLineRegressionDetail::Captioned(TWWDTimeLineRegressionDetail::TextPValue,
                                                   FRegrTextResultValues.FPValue);
}

// Numbers the t values from 1, so the entry at index 0 appears as T(x1). Every entry ends with a
// space, the last one too. Without sources the text for unknown is returned.
QString TWClass_WDTimeLineRegression::TValues() const
{
    const TWClass_TimeLineSourceLinks* sources = RegressionSources();
    if (!sources || sources->Count() == 0)
        return LocalizedString(TWWDTimeLineRegressionDetail::TextUnknown);
    QString text;
    for (size_t i = 0; i < FRegrTextResultValues.FTValues.size(); ++i)
        text += u"T(x"_s + QString::number(i + 1) + u")="_s + Ext_FloatToExpStr(FRegrTextResultValues.FTValues[i]) +
                u" "_s;
    return text;
}

// Describes the data of the last run by first time, last time and number of rows. With no rows, or
// before there is a work table, only the number is returned.
QString TWClass_WDTimeLineRegression::ValStatistics() const
{
    const int32_t count = FRegrWorkTable ? FRegrWorkTable->RecordCount() : 0;
    if (count <= 0)
        return QString::number(count);
    // Before the offsets are made (a calculation that stopped early) the rows hold absolute times.
    const double start = std::isnan(FStartDateTime) ? FRegrWorkTable->GetRecord(0)->GetValueReal(0) : FStartDateTime;
    const double offset = std::isnan(FStartDateTime) ? 0.0 : FStartDateTime;
    // With a start of 100.25 and a last row of 1.75 this gives 102. If the offsets were never
    // made, the row itself holds 102 and 0 is added.
    const double last = FRegrWorkTable->GetRecord(count - 1)->GetValueReal(0) + offset;
    return LocalizedStringFmt(TWWDTimeLineRegressionDetail::TextValues,
                              {TWVariant::FromString(Ext_DateTimeToVariantText(start)),
                               TWVariant::FromString(Ext_DateTimeToVariantText(last)),
                               TWVariant::FromString(QString::number(count))});
}

// The regression's result counts as the same kind of data as its master. If the master, its series
// or the data source is missing, -1 is returned.
int32_t TWClass_WDTimeLineRegression::DestDataSourceType() const
{
    const TWClass_TimeLineSourceLink* master = RegressionMasterSource();
    const TWClass_WDTimeLineSerie* serie = master ? master->SourceSerie() : nullptr;
    const TWClass_WDTimeLineDataSource* source = serie ? serie->DataSource() : nullptr;
    return source ? source->DataSourceType() : -1;
}
