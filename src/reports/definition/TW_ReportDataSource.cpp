/*
 * Keeps the choice of where a table report gets its rows and answers questions about that choice.
 * DataSource reduces the stored token to its short form, and the tests for measurement and query
 * reports compare that form. The statistic and object-ID tests also ask the enclosing report and
 * give false when there is none. InitProperties leaves a flag that CheckPropertyValues uses up, so
 * the two must run in that order. The line options live only between InitRuntimeFields and
 * DoneRuntimeFields.
 */
#include "reports/definition/TW_ReportDataSource.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_TableSelection.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selectors.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportLineOptions.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportDataSource, TW_Borlex)

namespace TWReportDataSourceDetail {
// The string is built on the first call and then shared, so it does not depend on the start-up
// order of other static objects.
const QString& SamplesToken()
{
    static const QString token = u"->SMPREP"_s;
    return token;
}
} // namespace TWReportDataSourceDetail

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// TWClass_ReportLineOptions type to delete it, and the header only declares that class.
TWClass_ReportDataSource::TWClass_ReportDataSource() = default;
TWClass_ReportDataSource::~TWClass_ReportDataSource() = default;

void TWClass_ReportDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDataSource);
    InitProperty<TW_PropertyString>(PropINVArtenField);
    InitProperty<TW_PropertyString>(PropINVArten);
    InitProperty<TW_PropertyByte>(PropINVArtenExcl);
    InitProperty<TW_PropertyByte>(PropRemoveEmptyLines);
    InitProperty<TW_PropertyByte>(PropEmptyCheckCol);
    InitBorlexClass<TWClass_PreSelection>(PropPreSelection);
    InitBorlexClass<TWClass_TableSelection>(PropTableSelection);
    if (InitProperty<TW_PropertyByte>(PropUseDistinctInQuery))
        SetUseDistinctInQuery(true);
    // Remembers whether the property was newly created, which CheckPropertyValues takes as the
    // sign that no value for it was stored.
    FRemoveDuplicateLinesCreated = InitProperty<TW_PropertyByte>(PropRemoveDuplicateLines);
    InitProperty<TW_PropertyByte>(PropRemoveEmptyMeasurementLines);
    InitProperty<TW_PropertyString>(PropObjectIDQuery);
    InitProperty<TW_PropertyByte>(PropUseSequenceObjectIDs);
    InitProperty<TW_PropertyWord16>(PropMFrameObjIndex);
    if (InitProperty<TW_PropertyByte>(PropSampleWDConnect))
        SetSampleWDConnect(TSampleWDConnect::sgdc_all);
    InitProperty<TW_PropertyByte>(PropPageBreakOnNewObject);
    if (InitProperty<TW_PropertyByte>(PropInterpretSymbolValues))
        SetInterpretSymbolValues(true);
}

void TWClass_ReportDataSource::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FReportLineOptions = CreateRoot<TWClass_ReportLineOptions>();
    // The object is created as a root rather than as a child property, so its link to this parent
    // has to be set by hand.
    FReportLineOptions->SetParentBorlex(this);
}

void TWClass_ReportDataSource::DoneRuntimeFields()
{
    // Released before the base class cleans up, the reverse of the order in InitRuntimeFields.
    FReportLineOptions.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_ReportDataSource::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (!FRemoveDuplicateLinesCreated)
        return;
    // Cleared before the report is looked up, so the conversion is tried at most once per
    // InitProperties, even when no report or columns are found.
    FRemoveDuplicateLinesCreated = false;
    TWClass_Report* report = ParentReport();
    TWClass_ReportCols* columns = report ? report->ReportCols() : nullptr;
    if (columns && columns->RemoveDuplicateEntrysOnAllCols()) {
        // The two calls belong together: the columns give up their own setting and the line
        // setting takes over. If a single column does not remove duplicates, neither side changes.
        columns->DisableDuplicateEntrysOnAllCols();
        SetRemoveDuplicateLines(true);
    }
}

QString TWClass_ReportDataSource::GetUserClassName() const
{
    return LocalizedString(3141);
}

void TWClass_ReportDataSource::TreeViewUI_CreateChildNodes()
{
    const TWClass_Report* report = ParentReport();
    if (report && report->IsReportYearStatistic())
        return;
    // The line options stay out of the tree while compare information is present, but the
    // selections below are still added.
    if (!Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(ReportLineOptions());
    if (TWClass_PreSelection* preSelection = PreSelection()) {
        if (HasMessReportDesc())
            TreeViewUI_AddChildClass(preSelection);
        else if (TWClass_Selectors* selectors = preSelection->Selectors()) {
            // Only the selectors of the pre-selection apply to a table: they stand here directly.
            for (qsizetype i = 0; i < selectors->Count(); ++i) {
                if (TW_Borlex* selector = selectors->At(i)->AsBorlex())
                    TreeViewUI_AddChildClass(selector);
            }
        }
    }
    TreeViewUI_AddChildClass(TableSelection());
}

TW_Borlex* TWClass_ReportDataSource::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

QString TWClass_ReportDataSource::DataSource() const
{
    const QString stored = FullDataSource();
    const QString& samples = TWReportDataSourceDetail::SamplesToken();
    // The colon is part of the test: "->SMPREP:5" is cut to "->SMPREP", while "->SMPREPX" comes
    // back as stored. Callers that need the part after the colon must use FullDataSource.
    return stored.startsWith(samples + u':') ? samples : stored;
}

TWClass_PreSelection* TWClass_ReportDataSource::PreSelection() const
{
    return ChildAs<TWClass_PreSelection>(PropPreSelection);
}

TWClass_TableSelection* TWClass_ReportDataSource::TableSelection() const
{
    return ChildAs<TWClass_TableSelection>(PropTableSelection);
}

TWClass_Report* TWClass_ReportDataSource::ParentReport() const
{
    return static_cast<TWClass_Report*>(GetParentClass(TWClass_Report::StaticClass()));
}

bool TWClass_ReportDataSource::HasMessReportDesc() const
{
    const QString token = DataSource();
    return token == u"->SMPREP"_s || token == u"->FILREP"_s || token == u"->LOCREP"_s || token == u"->INVREP"_s;
}

bool TWClass_ReportDataSource::HasQueryReportDesc() const
{
    const QString token = DataSource();
    // The blank after the arrow tells a named query from the fixed tokens: "-> Wells" matches,
    // "->FILREP" does not.
    return token == u"->UTQREP"_s || token.startsWith(u"-> "_s);
}

bool TWClass_ReportDataSource::IsReportStatistic() const
{
    const TWClass_Report* report = ParentReport();
    return report && report->CalcReportType() == TGrfCalcReportType::grfcrp_Statistic;
}

bool TWClass_ReportDataSource::IsReportBaseAndQueryStatistic() const
{
    // An empty token means no source has been chosen and gives false; any other token that is not
    // a measurement report counts, queries included.
    return IsReportStatistic() && !HasMessReportDesc() && !DataSource().isEmpty();
}

bool TWClass_ReportDataSource::IsReportYearStatistic() const
{
    const TWClass_Report* report = ParentReport();
    return report && report->IsReportYearStatistic();
}

bool TWClass_ReportDataSource::CanUseObjectIDQuery() const
{
    const TWClass_Report* report = ParentReport();
    // An empty token is not a query either, so a basic report without a chosen source gives true.
    return report && report->ReportType() == TGrfReportType::grfrp_basic && !HasQueryReportDesc();
}

void TWClass_ReportDataSource::CheckRefreshStatisticNodes()
{
    TWClass_Report* report = ParentReport();
    if (!report || report->CalcReportType() != TGrfCalcReportType::grfcrp_Statistic)
        return;
    if (TW_Borlex* statistic = report->ReportStat())
        statistic->TreeViewUI_RefreshChildNodes(true);
}

void TWClass_ReportDataSource::GetUsedDatTypes(QStringList& list) const
{
    if (const TWClass_TableSelection* selection = TableSelection())
        selection->GetUsedDatTypes(list);
}

void TWClass_ReportDataSource::GetSummarySelectorList(QStringList& list) const
{
    if (const TWClass_TableSelection* selection = TableSelection()) {
        // An empty expression is left out, so the list does not start with a blank entry when the
        // table selection has no condition.
        const QString expression = selection->Expression();
        if (!expression.isEmpty())
            list.append(expression);
    }
    if (const TWClass_PreSelection* preSelection = PreSelection())
        preSelection->AddSelectorsToList(list);
}
