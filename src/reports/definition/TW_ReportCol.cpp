/*
 * Assembles a report column from child objects and answers most questions about the column by
 * forwarding to them, testing each child for null before calling into it. For a calculation the
 * caller binds a cell collection with BindResultCells; the index overload of
 * CalculateCellDesignAndURL then picks a cell from it and passes it to the overload that does the
 * work, design first, link second. Footer buffers are filled between PrepareFootersCalculation and
 * ReleaseFootersCalculation, and DoneRuntimeFields drops them as well.
 */
#include "reports/definition/TW_ReportCol.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportColHeaderText.h"
#include "reports/definition/TW_ReportColLegendText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/element/TW_GReportCells.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportCol, TW_Borlex)

namespace TWReportColDetail {

// Whether the design's condition holds for the cell; a condition that cannot be evaluated does
// not.
bool DesignMatches(const TWClass_GReportCellDesign& design, const TWClass_GReportCell& cell, bool keepNumericNull,
                   const TWClass_TableStructure* structure, const TWClass_Record* record)
{
    // A design without a condition is passed over, so it cannot win over the designs that follow
    // it.
    const QString condition = design.Condition();
    if (condition.isEmpty())
        return false;
    try {
        switch (design.CellConditionType()) {
        // Record conditions test fields of the record, so they need both the table structure and
        // the record; with either one missing the design does not match.
        case Tcdtype::tcd_recordcondition: {
            if (!structure || !record)
                return false;
            bool emptyValue = false;
            return RecordMatchesSelectionEx(condition, record, structure->FieldDefs(), u'_', u'%', emptyValue,
                                            keepNumericNull);
        }
        case Tcdtype::tcd_resultcondition: {
            // Result conditions test the cell's own text. The same field type serves to normalise
            // the text and to compare it, so both sides are read alike.
            const TBorlexFieldType type = design.CellFieldType();
            return ValueMatchesSelection(Ext_NormalizeValueText(cell.CellText(), type), condition, type, u'_', u'%',
                                         keepNumericNull);
        }
        // Other types never match here; tcd_ConfidenceCondition, for one, is handled by
        // CalculateCellConfidence.
        default:
            return false;
        }
    } catch (const std::exception&) {
        // A failed evaluation counts as no match, so the caller's loop goes on to the next design
        // instead of ending the calculation.
        return false;
    }
}

} // namespace TWReportColDetail

// Constructor and destructor are defined here because the unique_ptr members need the full types
// of TWClass_FieldDef and TSummaryStatisticResults, which the header only declares.
TWClass_ReportCol::TWClass_ReportCol() = default;
TWClass_ReportCol::~TWClass_ReportCol() = default;

void TWClass_ReportCol::InitProperties()
{
    TW_Borlex::InitProperties();
    // Each child is created under the property number and type with which its getter below fetches
    // it; the two places must be changed together.
    InitBorlexClass<TWClass_TextParams>(PropTextParams);
    InitBorlexClass<TWClass_ReportColParams>(PropColParams);
    InitBorlexClass<TWClass_Font>(PropFont);
    InitBorlexClass<TWClass_GReportCellDesigns>(PropCellDesigns);
    InitBorlexClass<TWClass_WLConditionLinks>(PropConditionLinks);
    InitBorlexClass<TWClass_ReportColLegendText>(PropReportColLegendText);
}

void TWClass_ReportCol::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    AutoColField.reset();
    // Without a binding the index overload of CalculateCellDesignAndURL does nothing until
    // BindResultCells is called again.
    FResultCells = nullptr;
    FKeepNumericNull = false;
}

void TWClass_ReportCol::DoneRuntimeFields()
{
    // The column's own run-time state goes first, while the base class is still set up; the base
    // cleans up last.
    ReleaseFootersCalculation();
    AutoColField.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_ReportCol::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    const TWClass_Font* font = Font();
    // The font decides about the conversion, so without one the texts stay as they are.
    if (!font)
        return;
    if (TWClass_TextParams* text = TextParams())
        font->CheckCyrillicProperty(text, TWClass_TextParams::PropText);
    if (TWClass_ReportColParams* params = ColParams()) {
        font->CheckCyrillicProperty(params, TWClass_ReportColParams::PropColumnName);
        font->CheckCyrillicProperty(params, TWClass_ReportColParams::PropColumnTitle);
    }
}

void TWClass_ReportCol::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(763);
    // The column also hands help ids to its font, parameters and designs; a missing child is
    // passed over.
    if (TWClass_Font* font = Font())
        font->SetHelpClassID(767);
    if (TWClass_ReportColParams* params = ColParams())
        params->SetHelpClassID(765);
    if (TWClass_GReportCellDesigns* designs = CellDesigns())
        designs->SetHelpClassID(769);
}

QString TWClass_ReportCol::GetUserClassName() const
{
    // With SortID 3 and the name "Depth" the result is "3: Depth". Missing parameters and an empty
    // name both lead to the shortened text macro.
    QString name = ColParams() ? ColParams()->ColumnName() : QString();
    if (name.isEmpty())
        name = Ext_Abbreviate(Text(), 40);
    return QString::number(SortID) + u": "_s + name;
}

QString TWClass_ReportCol::GetClipboardName() const
{
    return LocalizedString(3596);
}

void TWClass_ReportCol::TreeViewUI_CreateChildNodes()
{
    TWClass_ReportColParams* params = ColParams();
    // The heading node belongs to the parameters object but is listed directly under the column,
    // and is left out while compare information is present.
    if (params && !Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(params->ReportColHeaderText());
    TreeViewUI_AddChildClass(params);
    TreeViewUI_AddChildClass(Font());
    TreeViewUI_AddChildClass(CellDesigns());
    const TWClass_Report* report = ParentReport();
    // The legend label is offered only in reports of type grfrp_basic; a column without a parent
    // report does not list it.
    if (report && report->ReportType() == TGrfReportType::grfrp_basic)
        TreeViewUI_AddChildClass(ReportColLegendText());
    // The same test gates the links in CalculateCellDesignAndURL, so the node appears only where
    // links can take effect.
    if (PortalEnabled())
        TreeViewUI_AddChildClass(ConditionLinks());
}

TWClass_TextParams* TWClass_ReportCol::TextParams() const
{
    return ChildAs<TWClass_TextParams>(PropTextParams);
}

TWClass_ReportColParams* TWClass_ReportCol::ColParams() const
{
    return ChildAs<TWClass_ReportColParams>(PropColParams);
}

TWClass_Font* TWClass_ReportCol::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_GReportCellDesigns* TWClass_ReportCol::CellDesigns() const
{
    return ChildAs<TWClass_GReportCellDesigns>(PropCellDesigns);
}

TWClass_WLConditionLinks* TWClass_ReportCol::ConditionLinks() const
{
    return ChildAs<TWClass_WLConditionLinks>(PropConditionLinks);
}

TWClass_ReportColLegendText* TWClass_ReportCol::ReportColLegendText() const
{
    return ChildAs<TWClass_ReportColLegendText>(PropReportColLegendText);
}

TWClass_Report* TWClass_ReportCol::ParentReport() const
{
    return static_cast<TWClass_Report*>(GetParentClass(TWClass_Report::StaticClass()));
}

bool TWClass_ReportCol::PortalEnabled() const
{
    // The nearest graphic above the column decides. If its portal is off the answer is false, even
    // if a graphic further up has it on; a column outside any graphic also gets false.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (const auto* graphic = dynamic_cast<const IBorlexGraphic*>(parent))
            return graphic->PortalEnabled();
    }
    return false;
}

void TWClass_ReportCol::CalculateCellDesignAndURL(TWClass_GReportCell& cell, TWClass_BorlexObject* object,
                                                  bool keepNumericNull, const TWClass_TableStructure* structure,
                                                  const TWClass_Record* record) const
{
    if (const TWClass_GReportCellDesigns* designs = CellDesigns()) {
        // The order of the designs is their priority: if designs 1 and 2 both match, only design 1
        // is applied.
        for (qsizetype i = 0; i < designs->Count(); ++i) {
            const TWClass_GReportCellDesign* design = designs->CellDesign(i);
            if (design && TWReportColDetail::DesignMatches(*design, cell, keepNumericNull, structure, record)) {
                // The cell's design is requested only on a match. Without one, the design the cell
                // already had is left alone.
                cell.CellDesignNeeded()->AssignFromConditionCellDesign(*design);
                break;
            }
        }
    }
    // Reset before the early returns below, so that a cell calculated again does not keep its old
    // link flag and colour when the portal is off or no condition holds.
    cell.HasTrueLink = false;
    cell.TrueLinkColor = 0;
    if (!PortalEnabled())
        return;
    const TWClass_WLConditionLinks* links = ConditionLinks();
    const TWClass_WLConditionLink* link =
        links ? links->FindTrueCondition(cell.CellText(), record, 0, structure, nullptr) : nullptr;
    // A condition link can hold and still have no target; the cell then gets no link.
    const TWClass_WLLink* target = link ? link->WLLink() : nullptr;
    if (!target)
        return;
    bool built = false;
    try {
        // The request is built straight into the cell's own parameters, so these must exist before
        // it is known whether building succeeds.
        built = target->GetLinkParams(*cell.WLLinkParamsNeeded(), structure, record, object);
    } catch (const std::exception&) {
        built = false;
    }
    if (built) {
        cell.HasTrueLink = true;
        cell.TrueLinkColor = link->FontColor();
    } else {
        // Reached both when GetLinkParams returns false and when it throws; the half-built
        // parameters go, and HasTrueLink stays false.
        cell.RemoveWLLinkParams();
    }
}

void TWClass_ReportCol::CalculateCellConfidence(TWClass_GReportCell& cell) const
{
    const TWClass_GReportCellDesigns* designs = CellDesigns();
    // The null test sits in the loop condition, so a column without designs leaves the cell
    // untouched.
    for (qsizetype i = 0; designs && i < designs->Count(); ++i) {
        const TWClass_GReportCellDesign* design = designs->CellDesign(i);
        if (design && design->CellConditionType() == Tcdtype::tcd_ConfidenceCondition) {
            // Assigns into the same cell design that CalculateCellDesignAndURL uses, not into a
            // separate one.
            cell.CellDesignNeeded()->AssignFromConditionCellDesign(*design);
            return;
        }
    }
}

QString TWClass_ReportCol::Text() const
{
    return TextParams() ? TextParams()->Text() : QString();
}

void TWClass_ReportCol::PrepareTranslationParams(int32_t defaultLanguage, int32_t& language,
                                                 TSVO_TransOpts& options) const
{
    uint32_t bits = 0;
    // Preset so that the caller gets a defined language even when there are no text parameters;
    // the options are then built from zero bits.
    language = defaultLanguage;
    if (const TWClass_TextParams* text = TextParams())
        text->PrepareTranslationParams(defaultLanguage, language, bits);
    options = TSVO_TransOpts::fromInt(bits);
}

bool TWClass_ReportCol::IsReportStatistic() const
{
    const TWClass_Report* report = ParentReport();
    return report && report->IsReportStatistic();
}

bool TWClass_ReportCol::UseRTFColumnTitle() const
{
    return ColParams() && ColParams()->UseRTFColumnTitle();
}

QString TWClass_ReportCol::ColumnTitle() const
{
    return ColParams() ? ColParams()->ColumnTitle() : QString();
}

QString TWClass_ReportCol::ColumnTitleRTF() const
{
    return ColParams() ? ColParams()->ColumnTitleRTF() : QString();
}

QString TWClass_ReportCol::TranslatedTitle() const
{
    // Returns the stored translation whether or not TitleTranslated is set;
    // TWClass_ReportColParams::FinalTitle is what weighs the flag.
    return ColParams() ? ColParams()->TranslatedTitle : QString();
}

void TWClass_ReportCol::SetTranslatedTitle(const QString& title)
{
    // Stores the text only. FinalTitle goes on using the original heading until
    // SetTitleTranslated(true) is called.
    if (TWClass_ReportColParams* params = ColParams())
        params->TranslatedTitle = title;
}

void TWClass_ReportCol::SetTitleTranslated(bool translated)
{
    if (TWClass_ReportColParams* params = ColParams())
        params->TitleTranslated = translated;
}

void TWClass_ReportCol::CalculateCellDesignAndURL(qsizetype cellIndex, TWClass_BorlexObject* object,
                                                  const TWClass_TableStructure& structure,
                                                  const TWClass_Record& record)
{
    // With nothing bound, or no cell at that index, the call is silently skipped. The null
    // handling comes from the binding, and since structure and record are references here, record
    // conditions have both.
    if (TWClass_GReportCell* cell = FResultCells ? FResultCells->Cell(cellIndex) : nullptr)
        CalculateCellDesignAndURL(*cell, object, FKeepNumericNull, &structure, &record);
}

void TWClass_ReportCol::BindResultCells(TWClass_GReportCells* cells, bool keepNumericNull)
{
    // The collection is not owned and must outlive the binding. BindResultCells(nullptr) unbinds
    // and, through the default argument, also sets the null handling back to false.
    FResultCells = cells;
    FKeepNumericNull = keepNumericNull;
}

void TWClass_ReportCol::PrepareFootersCalculation()
{
    // Releasing first means a second prepare starts with empty buffers instead of adding to the
    // values of the previous run.
    ReleaseFootersCalculation();
    FooterStatistics = std::make_unique<TSummaryStatisticResults>();
    FooterStatistics->StatisticOptions =
        TSummaryStatisticOption::tsumsto_alphastatistic | TSummaryStatisticOption::tsumsto_confidence_gost;
}

void TWClass_ReportCol::ReleaseFootersCalculation()
{
    // Values and cells are emptied together so that they keep belonging to each other. The cell
    // pointers are only forgotten, not deleted, and a call without a preceding prepare does no
    // harm.
    FooterValues.clear();
    FooterValueCells.clear();
    FooterStatistics.reset();
}
