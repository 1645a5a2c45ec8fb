/*
 * Creates the children of a report definition and answers questions about it from the stored type,
 * the calculation and the data source text. InitProperties must run first; afterwards the type
 * predicates decide which child the tree, the data type and field lists and the measurement
 * programme calls turn to. The configurations of five calculated kinds are found through the class
 * registry and handled as plain base objects, so their values are read by ident or after a dynamic
 * cast. PrepareColWide works out the drawing widths apart from the stored ones.
 */
#include "reports/definition/TW_Report.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "objects/TW_BorlexObject.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/definition/TW_ReportLayout.h"
#include "logs/params/TW_TableSelection.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Report, TW_Borlex)

namespace TWReportDetail {

// The configurations of the calculated kinds that are kept as stored.
constexpr uint16_t ClassListComparison = 353;
// These class numbers are looked up in the registry at run time, so they must agree with the
// numbers the configuration classes are registered under.
constexpr uint16_t ClassReportStat = 357;
constexpr uint16_t ClassReportYearStat = 431;
constexpr uint16_t ClassReportLabor = 504;
constexpr uint16_t ClassPlausiCalculator = 664;
// Stored values of those configurations that the definition answers from.
constexpr uint8_t ReportStatMergeAllMFrameObjects = 1;
constexpr uint8_t ReportLaborShowMultiAnalyses = 2;
constexpr uint8_t ReportLaborMultiAnalysesCount = 3;
constexpr uint8_t ListComparisonBase = 1;
// This ident belongs to the base object, which is itself a child of the list comparison; the two
// equal values address different levels.
constexpr uint8_t ListComparisonBaseDataType = 1;

constexpr uint16_t TextChooseDataSource = 3729;
constexpr uint16_t TextUnknownDataSource = 3730;

// Tests the calculation alone. IsReportGrain adds the test for a calculated report, while
// InitProperties uses this one directly.
bool IsGrainKind(TGrfCalcReportType kind)
{
    return kind == TGrfCalcReportType::grfcrp_GrainF || kind == TGrfCalcReportType::grfcrp_GrainA ||
           kind == TGrfCalcReportType::grfcrp_GrainMain || kind == TGrfCalcReportType::grfcrp_GrainFPre;
}

} // namespace TWReportDetail

void TWClass_Report::DeclareConfiguration(uint16_t classNumber, uint8_t ident)
{
    // The registry answers the base class for a number it does not know. The ident is then left
    // undeclared instead of getting a plain base object, which is why users of these
    // configurations check for null.
    const TW_MetaClass& cls = TW_ClassRegistry::Current().BorlexClassOrBase(classNumber);
    if (&cls != &TW_Borlex::StaticClass())
        InitBorlexClass(cls, ident);
}

void TWClass_Report::InitProperties()
{
    using namespace TWReportDetail;
    TW_Borlex::InitProperties();
    // Only a newly created property gets a default here, so a loaded report keeps its type; the
    // calculation below is treated the same way.
    if (InitProperty<TW_PropertyByte>(PropReportType))
        SetReportType(TGrfReportType::grfrp_basic);
    // Whether the columns are new tells a fresh report from a loaded one, which the header rule
    // further down needs.
    const bool columnsNew = InitBorlexClass<TWClass_ReportCols>(PropReportCols);
    InitBorlexClass<TWClass_ReportLayout>(PropReportLayout);
    InitBorlexClass<TWClass_ReportDataSource>(PropReportDataSource);
    if (InitProperty<TW_PropertyByte>(PropCalcReportType))
        SetCalcReportType(TGrfCalcReportType::grfcrp_unknown);
    DeclareConfiguration(ClassListComparison, PropListComparison);
    DeclareConfiguration(ClassReportStat, PropReportStat);
    DeclareConfiguration(ClassReportYearStat, PropReportYearStat);
    InitProperty<TW_PropertyString>(PropPluginName);
    const bool headerNew = InitBorlexClass<TWClass_GReportHeader>(PropReportHeader);
    if (TWClass_GReportHeader* header = ReportHeader()) {
        // In a fresh report columns and header are both new, so the header keeps its own default
        // and is drawn. In a loaded report without a header only the header is new, so drawing is
        // switched off. For a grain kind it is switched off on each run, even if it was stored as
        // on. The calculation must already be declared when this is reached.
        if ((headerNew && !columnsNew) || IsGrainKind(CalcReportType()))
            header->SetDrawHeader(false);
    }
    DeclareConfiguration(ClassReportLabor, PropReportLabor);
    DeclareConfiguration(ClassPlausiCalculator, PropPlausiCalculator);
    InitBorlexClass<TWClass_ReportGrainConfigA>(PropReportGrainConfigA);
    InitBorlexClass<TWClass_ReportGrainConfigF>(PropReportGrainConfigF);
    InitBorlexClass<TWClass_ReportGrainConfigMain>(PropReportGrainConfigMain);
    InitBorlexClass<TWClass_ReportFooter>(PropReportBottomFooter);
    InitBorlexClass<TWClass_ReportFooter>(PropReportTopFooter);
    InitBorlexClass<TWClass_ReportGrainConfigF>(PropReportGrainConfigFPre);
    InitBorlexClass<TWClass_ReportColsDef>(PropReportColsDef);
}

QString TWClass_Report::GetUserClassName() const
{
    return LocalizedString(3220);
}

void TWClass_Report::TreeViewUI_CreateChildNodes()
{
    const auto add = [this](TW_Borlex* child) { TreeViewUI_AddChildClass(child); };
    // A basic report is finished within this switch; a calculated one leaves it and is sorted by
    // its calculation below. A plug-in report or an unknown type gets no child nodes.
    switch (ReportType()) {
    case TGrfReportType::grfrp_basic:
        add(ReportDataSource());
        // A basic report offers the column definition object here, whereas the calculated kinds
        // that show columns add the column list itself.
        add(ReportColsDef());
        add(ReportHeader());
        add(ReportTopFooter());
        add(ReportBottomFooter());
        add(ReportLayout());
        return;
    case TGrfReportType::grfrp_calculated:
        break;
    default:
        return;
    }
    switch (CalcReportType()) {
    case TGrfCalcReportType::grfcrp_ListCompare:
    case TGrfCalcReportType::grfcrp_Statistic:
    case TGrfCalcReportType::grfcrp_Plausi: {
        // The three kinds share one order of nodes and differ in the configuration shown second;
        // only the statistic also has the summary lines, placed before the layout.
        const TGrfCalcReportType kind = CalcReportType();
        add(ReportDataSource());
        add(kind == TGrfCalcReportType::grfcrp_ListCompare ? ListComparison()
            : kind == TGrfCalcReportType::grfcrp_Statistic ? ReportStat()
                                                            : PlausiCalculator());
        add(ReportCols());
        add(ReportHeader());
        if (kind == TGrfCalcReportType::grfcrp_Statistic) {
            add(ReportTopFooter());
            add(ReportBottomFooter());
        }
        add(ReportLayout());
        return;
    }
    case TGrfCalcReportType::grfcrp_YearStatistic:
        // The annual statistic shows neither columns nor headings.
        add(ReportDataSource());
        add(ReportYearStat());
        add(ReportLayout());
        return;
    case TGrfCalcReportType::grfcrp_Labor:
        add(ReportDataSource());
        add(ReportLabor());
        add(ReportCols());
        add(ReportHeader());
        add(ReportLayout());
        return;
    case TGrfCalcReportType::grfcrp_GrainF:
        add(ReportGrainConfigF());
        add(ReportLayout());
        return;
    case TGrfCalcReportType::grfcrp_GrainA:
        add(ReportGrainConfigA());
        add(ReportLayout());
        return;
    case TGrfCalcReportType::grfcrp_GrainMain:
        add(ReportGrainConfigMain());
        add(ReportLayout());
        return;
    case TGrfCalcReportType::grfcrp_GrainFPre:
        add(ReportGrainConfigFPre());
        add(ReportLayout());
        return;
    default:
        // Not chosen, or a kind this program does not know: nothing, not even the layout.
        return;
    }
}

TWClass_ReportCols* TWClass_Report::ReportCols() const
{
    return ChildAs<TWClass_ReportCols>(PropReportCols);
}

TWClass_ReportLayout* TWClass_Report::ReportLayout() const
{
    return ChildAs<TWClass_ReportLayout>(PropReportLayout);
}

TWClass_ReportDataSource* TWClass_Report::ReportDataSource() const
{
    return ChildAs<TWClass_ReportDataSource>(PropReportDataSource);
}

TWClass_GReportHeader* TWClass_Report::ReportHeader() const
{
    return ChildAs<TWClass_GReportHeader>(PropReportHeader);
}

TWClass_ReportFooter* TWClass_Report::ReportBottomFooter() const
{
    return ChildAs<TWClass_ReportFooter>(PropReportBottomFooter);
}

TWClass_ReportFooter* TWClass_Report::ReportTopFooter() const
{
    return ChildAs<TWClass_ReportFooter>(PropReportTopFooter);
}

TWClass_ReportColsDef* TWClass_Report::ReportColsDef() const
{
    return ChildAs<TWClass_ReportColsDef>(PropReportColsDef);
}

TWClass_ReportGrainConfigA* TWClass_Report::ReportGrainConfigA() const
{
    return ChildAs<TWClass_ReportGrainConfigA>(PropReportGrainConfigA);
}

TWClass_ReportGrainConfigF* TWClass_Report::ReportGrainConfigF() const
{
    return ChildAs<TWClass_ReportGrainConfigF>(PropReportGrainConfigF);
}

TWClass_ReportGrainConfigF* TWClass_Report::ReportGrainConfigFPre() const
{
    return ChildAs<TWClass_ReportGrainConfigF>(PropReportGrainConfigFPre);
}

TWClass_ReportGrainConfigMain* TWClass_Report::ReportGrainConfigMain() const
{
    return ChildAs<TWClass_ReportGrainConfigMain>(PropReportGrainConfigMain);
}

bool TWClass_Report::IsReportGesamtStatistic() const
{
    // The configuration exists whatever the report's type, so its stored flag counts only while
    // the report really is a statistic.
    const TW_Borlex* statistic = ReportStat();
    return IsReportStatistic() && statistic &&
           statistic->GetPVBoolean(TWReportDetail::ReportStatMergeAllMFrameObjects);
}

bool TWClass_Report::IsLaborReportMultiAnalyses() const
{
    using namespace TWReportDetail;
    const TW_Borlex* labor = ReportLabor();
    // The flag alone is not enough: with a stored count of 0 or 1 the answer is still false, and 2
    // is the first count that makes it true.
    return IsLaborReport() && labor && labor->GetPVBoolean(ReportLaborShowMultiAnalyses) &&
           labor->GetPVWord16(ReportLaborMultiAnalysesCount) > 1;
}

bool TWClass_Report::IsReportGrain() const
{
    return ReportType() == TGrfReportType::grfrp_calculated && TWReportDetail::IsGrainKind(CalcReportType());
}

bool TWClass_Report::IsMessReport() const
{
    // A calculated report qualifies whatever its data source; any other type depends on the
    // source.
    return ReportType() == TGrfReportType::grfrp_calculated || CanUseLayerSelections();
}

bool TWClass_Report::IsBasicMessReport() const
{
    return ReportType() == TGrfReportType::grfrp_basic && CanUseLayerSelections();
}

bool TWClass_Report::IsReportQuery() const
{
    const TWClass_ReportDataSource* source = ReportDataSource();
    return source && source->HasQueryReportDesc();
}

bool TWClass_Report::IsSVDataReport() const
{
    // This is what remains of the basic reports once measurement and query sources are ruled out.
    // A basic report without a data source object also ends up here, because both tests then
    // answer false.
    return ReportType() == TGrfReportType::grfrp_basic && !CanUseLayerSelections() && !IsReportQuery();
}

bool TWClass_Report::CanUseLayerSelections() const
{
    const TWClass_ReportDataSource* source = ReportDataSource();
    return source && source->HasMessReportDesc();
}

bool TWClass_Report::IsDataSequenceReport() const
{
    const TWClass_ReportDataSource* source = ReportDataSource();
    // The prefix is compared with regard to case, and the report type is not looked at.
    return source && source->DataSource().startsWith(u">DS:"_s);
}

bool TWClass_Report::IsDataSequenceSummaryReport() const
{
    const TWClass_ReportDataSource* source = ReportDataSource();
    // Here the whole text must match, in any case: "%dssumtab" counts, but a longer text that
    // merely begins that way does not. The report must also be basic.
    return ReportType() == TGrfReportType::grfrp_basic && source &&
           source->DataSource().compare(u"%DSSUMTAB"_s, Qt::CaseInsensitive) == 0;
}

bool TWClass_Report::IsDynamicMeasurementReport() const
{
    const TWClass_ReportDataSource* source = ReportDataSource();
    return source && source->DataSource().startsWith(u">DYM:"_s);
}

bool TWClass_Report::HasFooters() const
{
    const TWClass_ReportFooter* bottom = ReportBottomFooter();
    const TWClass_ReportFooter* top = ReportTopFooter();
    // One footer with lines is enough; a footer object without lines does not count.
    return (bottom && bottom->HasLines()) || (top && top->HasLines());
}

bool TWClass_Report::HasSelectedDataSource() const
{
    using namespace TWReportDetail;
    const TWClass_ReportDataSource* source = ReportDataSource();
    if (source && !source->DataSource().isEmpty())
        return true;
    // The message appears on every call that finds no source, so call this in answer to a user's
    // action and use the other predicates for silent checks.
    MessageBoxRes(TextChooseDataSource, TextUnknownDataSource, mtInformation);
    return false;
}

QString TWClass_Report::GetReportDataSourceSequenceName() const
{
    if (!IsDataSequenceReport())
        return QString();
    // The check above has already proved that the source exists and begins with the four
    // characters of ">DS:". So ">DS:Layers" gives "Layers", and a bare ">DS:" gives an empty name.
    return ReportDataSource()->DataSource().mid(4);
}

QString TWClass_Report::GetDataSequenceName(TWClass_BorlexObject* object) const
{
    const QString name = GetReportDataSourceSequenceName();
    // Without an object a macro cannot be resolved and is returned as written, so a caller passing
    // null may get a name that still begins with "$".
    if (!name.startsWith(u'$') || !object)
        return name;
    return object->TRANSLATE_GeneralData(name, 0, {});
}

void TWClass_Report::GetUsedDatTypes(QStringList& list) const
{
    using namespace TWReportDetail;
    // The data source adds its types first, whatever the report type; the columns are asked only
    // for a basic report.
    if (const TWClass_ReportDataSource* source = ReportDataSource())
        source->GetUsedDatTypes(list);
    if (ReportType() == TGrfReportType::grfrp_basic) {
        if (const TWClass_ReportCols* columns = ReportCols())
            columns->GetUsedDatTypes(list);
        return;
    }
    // The statistic, annual statistic, laboratory and plausibility configurations name their
    // data types once they are built; the list comparison's stored data type is known here.
    if (IsListComparison()) {
        const TW_Borlex* comparison = ListComparison();
        // Either level may be absent: the comparison when its class is not registered, the base
        // when the comparison has no such child.
        const TW_Borlex* base = comparison ? comparison->GetChildObject(ListComparisonBase) : nullptr;
        if (base) {
            const QString dataType = base->GetPVString(ListComparisonBaseDataType);
            // The list may already hold this type from the data source, so it is added only if it
            // is not there yet.
            if (!dataType.isEmpty() && !list.contains(dataType))
                list.append(dataType);
        }
    }
}

void TWClass_Report::AddQueryFieldNames(QStringList& list) const
{
    // Among the calculated reports only the statistic takes field names from its columns. The
    // table selection of the data source is asked for every report type.
    if ((ReportType() == TGrfReportType::grfrp_basic || IsReportStatistic()) && ReportCols())
        ReportCols()->AddQueryFieldNames(list);
    const TWClass_ReportDataSource* source = ReportDataSource();
    if (const TWClass_TableSelection* selection = source ? source->TableSelection() : nullptr)
        selection->AddQueryFieldNames(list);
}

bool TWClass_Report::GetMesProgram(QString& dataType, QString& programme, bool& dataTypeSelectable) const
{
    if (IsLaborReport()) {
        // The accessor returns the base type, so the cast decides whether the object really is the
        // built configuration class; if not, the answer is false.
        const auto* labor = dynamic_cast<const TWClass_ReportLabor*>(ReportLabor());
        // The flag is set before the configuration is asked, so it is written even when the call
        // then answers false. For a report of none of the three kinds it is left untouched.
        dataTypeSelectable = true;
        return labor && labor->GetMesProgram(dataType, programme);
    }
    if (IsListComparison()) {
        const auto* comparison = dynamic_cast<const TWClass_ListComparison*>(ListComparison());
        dataTypeSelectable = false;
        return comparison && comparison->Base()->GetMesProgram(dataType, programme);
    }
    if (IsReportStatistic()) {
        const auto* statistic = dynamic_cast<const TWClass_ReportStat*>(ReportStat());
        dataTypeSelectable = true;
        return statistic && statistic->GetMesProgram(dataType, programme);
    }
    return false;
}

bool TWClass_Report::SetMesProgram(const QString& dataType, const QString& programme)
{
    if (IsLaborReport()) {
        auto* labor = dynamic_cast<TWClass_ReportLabor*>(ReportLabor());
        return labor && labor->SetMesProgram(dataType, programme);
    }
    if (IsListComparison()) {
        auto* comparison = dynamic_cast<TWClass_ListComparison*>(ListComparison());
        if (!comparison)
            return false;
        // The data type passed in is dropped here. True means only that the comparison object was
        // found, not that the programme was checked.
        comparison->Base()->SetParameterSource(programme);
        return true;
    }
    if (IsReportStatistic()) {
        auto* statistic = dynamic_cast<TWClass_ReportStat*>(ReportStat());
        return statistic && statistic->SetMesProgram(dataType, programme);
    }
    return false;
}

void TWClass_Report::PrepareColWide()
{
    TWClass_ReportCols* columns = ReportCols();
    const TWClass_ReportColsDef* definition = ReportColsDef();
    if (!columns)
        return;
    // Scaling needs the column definition as well as its switch; without the definition the stored
    // widths are used.
    const bool fixed = definition && definition->UseReportWidthFixed();
    // The sum is taken once, before the loop, and from stored widths only. The loop writes just
    // ColWideDynamic, so repeated calls give the same result instead of scaling again.
    const int32_t total = fixed ? columns->GetSumColWide(0) : 0;
    for (qsizetype i = 0; i < columns->Count(); ++i) {
        TWClass_ReportColParams* params = columns->Column(i) ? columns->Column(i)->ColParams() : nullptr;
        // An entry without a column or parameters is skipped and the rest are still prepared.
        if (!params)
            continue;
        // With a fixed width of 200 and a total of 100, stored widths of 50, 30 and 20 become 100,
        // 60 and 40. Each column is rounded on its own, so the sum can miss the fixed width: three
        // columns of 1 in a width of 100 become 33 each, 99 together. The product is formed in
        // double so that the division keeps its fraction. A total of 0 would divide by zero, so
        // every width becomes 0 instead.
        if (!fixed)
            params->ColWideDynamic = params->ColWide();
        else
            params->ColWideDynamic =
                total == 0 ? 0
                           : Ext_RoundEven32(double(definition->ReportWidthFixed()) * params->ColWide() / total);
    }
}

QString TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType kind)
{
    // The position in this table is the numeric value of the kind, so the entries must follow the
    // order of TGrfCalcReportType, and a new kind needs its caption at its own position. The ten
    // entries cover 0 to 9: grfcrp_GrainFPre, 9, takes the last one, and a stored 10 fails the
    // bounds test and gives an empty text.
    constexpr uint16_t captions[] = {3343, 6186, 6687, 3495, 3681, 5767, 5794, 5795, 5389, 5695};
    const auto index = size_t(kind);
    return index < std::size(captions) ? LocalizedString(captions[index]) : QString();
}
