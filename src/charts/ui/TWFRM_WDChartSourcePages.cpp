/*
 * Builds the property pages for a chart's data source, series, point labels, connection line and
 * axis formulas. Each page hands a constexpr row table to TWFRM_WellSamplePage, and a page's
 * constructor adds the button edits that the tables do not describe. The overridden hooks fill
 * these extra controls, set which ones are enabled, and take over rows that need more than a plain
 * property write. Values from the dialogs and button edits are stored by the pages' own methods,
 * which do nothing during setup or in help mode and report a change with PropertyChange.
 */
#include "charts/ui/TWFRM_WDChartSourcePages.h"

#include "charts/model/TW_WDChartSeries.h"
#include "charts/ui/ChartPageRules.h"
#include "charts/ui/ChartSourceLegends.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurementdata/TW_LoadedBorlexObject.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace TWFRMWDChartSourcePagesDetail {

using TSource = TWClass_WDChartDataSource;
constexpr int QueryImage = 90;
constexpr uint16_t TextQueriesLabel = 2991;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextMacroCaption = 1941;
constexpr uint16_t TextXAxis = 1279;
constexpr uint16_t TextYAxis = 1275;

// Rows with a Group are placed relative to that group: LBIndex has Top 26 inside GBMultiFrame,
// which itself stands at 222. The four source radios share one property and differ by Value, as do
// RBInc and RBEx. CBFields is marked Custom because its shown text is not always the stored one;
// ControlChanged converts it.
constexpr TPageControl SourceRows[] = {
    {.Name = "GBx_MstArt", .Kind = pck_Group, .Left = 8, .Top = 4, .Width = 284, .Height = 112, .Caption = 7758},
    {.Name = "RdB_Location",
     .Kind = pck_Radio,
     .Left = 30,
     .Top = 20,
     .Width = 240,
     .Height = 20,
     .Caption = 6546,
     .Property = TSource::PropDataSourceType,
     .Code = 203,
     .Group = "GBx_MstArt",
     .Value = 1},
    {.Name = "RdB_Filters",
     .Kind = pck_Radio,
     .Left = 30,
     .Top = 42,
     .Width = 240,
     .Height = 20,
     .Caption = 7759,
     .Property = TSource::PropDataSourceType,
     .Code = 203,
     .Group = "GBx_MstArt",
     .Value = 8,
     .Help = "1"},
    {.Name = "RdB_Samples",
     .Kind = pck_Radio,
     .Left = 30,
     .Top = 64,
     .Width = 240,
     .Height = 20,
     .Caption = 7760,
     .Property = TSource::PropDataSourceType,
     .Code = 203,
     .Group = "GBx_MstArt",
     .Value = 9},
    {.Name = "RdB_Query",
     .Kind = pck_Radio,
     .Left = 30,
     .Top = 86,
     .Width = 80,
     .Height = 20,
     .Caption = 2384,
     .Property = TSource::PropDataSourceType,
     .Code = 203,
     .Group = "GBx_MstArt",
     .Value = 0},
    {.Name = "LBSed", .Kind = pck_Label, .Left = 8, .Top = 124, .Caption = 3288, .Form = pcf_Colon},
    {.Name = "LBField", .Kind = pck_Label, .Left = 8, .Top = 146, .Caption = 3231, .Form = pcf_Colon},
    {.Name = "CBFields",
     .Kind = pck_ComboList,
     .Left = 110,
     .Top = 142,
     .Width = 182,
     .Height = 22,
     .Property = TSource::PropINVArtenField,
     .Code = 203,
     .Custom = true},
    {.Name = "LBArt", .Kind = pck_Label, .Left = 8, .Top = 174, .Caption = 3289, .Form = pcf_Colon},
    {.Name = "EDArten",
     .Kind = pck_Edit,
     .Left = 110,
     .Top = 170,
     .Width = 182,
     .Height = 22,
     .Property = TSource::PropINVArten,
     .Code = 203,
     .MaxLength = 255},
    {.Name = "RBInc",
     .Kind = pck_Radio,
     .Left = 110,
     .Top = 196,
     .Width = 90,
     .Height = 20,
     .Caption = 2723,
     .Property = TSource::PropINVArtenExcl,
     .Code = 203,
     .Value = 0,
     .Help = "1"},
    {.Name = "RBEx",
     .Kind = pck_Radio,
     .Left = 200,
     .Top = 196,
     .Width = 90,
     .Height = 20,
     .Caption = 2724,
     .Property = TSource::PropINVArtenExcl,
     .Code = 203,
     .Value = 1},
    {.Name = "GBMultiFrame", .Kind = pck_Group, .Left = 8, .Top = 222, .Width = 284, .Height = 54, .Caption = 2998},
    {.Name = "LBIndex",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 26,
     .Caption = 3316,
     .Form = pcf_Colon,
     .Group = "GBMultiFrame"},
    {.Name = "EDIndex",
     .Kind = pck_Spin,
     .Left = 180,
     .Top = 22,
     .Width = 90,
     .Height = 22,
     .Property = TSource::PropMFrameObjIndex,
     .Code = 203,
     .Group = "GBMultiFrame",
     .Min = 0,
     .Max = 65000,
     .HelpOff = true},
};

// Uses the same control names as the multi-frame part of SourceRows, but edits the sample number
// instead of the frame object index; both pages pass their number to RefreshMultiFrameIndex.
constexpr TPageControl GrainSourceRows[] = {
    {.Name = "GBMultiFrame", .Kind = pck_Group, .Left = 8, .Top = 4, .Width = 284, .Height = 54, .Caption = 2998},
    {.Name = "LBIndex",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 26,
     .Caption = 3670,
     .Form = pcf_Colon,
     .Group = "GBMultiFrame",
     .HelpOff = true},
    // Refused below 1: a sample number counts from 1.
    {.Name = "EDIndex",
     .Kind = pck_Spin,
     .Left = 180,
     .Top = 22,
     .Width = 90,
     .Height = 22,
     .Property = TSource::PropSampleNumber,
     .Code = 203,
     .Group = "GBMultiFrame",
     .Min = 1,
     .Max = 65000,
     .HelpOff = true},
};

// The name is Custom so that ControlChanged can trim it and refresh the class name; the legend
// check needs no code of its own.
constexpr TPageControl SerieRows[] = {
    {.Name = "LBName", .Kind = pck_Label, .Left = 8, .Top = 8, .Caption = 7761, .Form = pcf_Colon},
    {.Name = "EDName",
     .Kind = pck_Edit,
     .Left = 8,
     .Top = 26,
     .Width = 284,
     .Height = 22,
     .Property = TWClass_WDChartSerie::PropUserCaption,
     .Code = 202,
     .Custom = true},
    {.Name = "CBLegend",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 54,
     .Width = 284,
     .Height = 20,
     .Caption = 1811,
     .Property = TWClass_WDChartSerie::PropShowInLegend,
     .Code = 203},
};

// BTCreate has no property. Its press is handled by name in ControlChanged, and the resulting text
// reaches the object through the TextMemo row.
constexpr TPageControl PointLabelRows[] = {
    {.Name = "CBDrawLabel",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 6,
     .Width = 200,
     .Height = 20,
     .Caption = 1276,
     .Property = TWClass_WDChartPointLabel::PropDrawLabel,
     .Code = 201,
     .Help = "1"},
    {.Name = "BTCreate",
     .Kind = pck_Button,
     .Left = 212,
     .Top = 4,
     .Width = 80,
     .Height = 24,
     .Caption = 3138,
     .Form = pcf_Dots,
     .Custom = true},
    {.Name = "TextMemo",
     .Kind = pck_Memo,
     .Left = 8,
     .Top = 32,
     .Width = 284,
     .Height = 80,
     .Property = TWClass_WDChartPointLabel::PropTextMacro,
     .Code = 203},
};

// LBSortField labels a field that is not in the table: the constructor places it at y = 30, four
// above the label's 34, to line up the texts.
constexpr TPageControl LineConnectionRows[] = {
    {.Name = "CBDrawConnection",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 6,
     .Width = 140,
     .Height = 20,
     .Caption = 1179,
     .Property = TWClass_WDChartLineConnection::PropDrawConnection,
     .Code = 201,
     .Help = "1"},
    {.Name = "CB_Legend",
     .Kind = pck_Check,
     .Left = 150,
     .Top = 6,
     .Width = 142,
     .Height = 20,
     .Caption = 1811,
     .Property = TWClass_WDChartLineConnection::PropShowInLegend,
     .Code = 203},
    {.Name = "LBSortField", .Kind = pck_Label, .Left = 8, .Top = 34, .Caption = 2042, .Form = pcf_Colon},
};

// Only labels are listed; the two formula fields come from the constructor, at 46 and 74 beside
// the labels at 50 and 78.
constexpr TPageControl XYSeriesRows[] = {
    {.Name = "LBFormulas", .Kind = pck_Label, .Left = 8, .Top = 6, .Width = 284, .Height = 34, .Caption = 8874},
    {.Name = "LBX", .Kind = pck_Label, .Left = 8, .Top = 50, .Caption = 1279, .Form = pcf_Colon},
    {.Name = "LBY", .Kind = pck_Label, .Left = 8, .Top = 78, .Caption = 1275, .Form = pcf_Colon},
};

// Makes an edit with a three-dots button, owned by its parent. The ident is the number of the
// property it edits, which a table row would give as Property. The caller connects the button and,
// if the text may be typed, the storing.
TBorlexButtonEdit* MakeButtonEdit(QWidget* parent, const QString& name, QRect geometry, uint8_t ident,
                                  const QString& hint)
{
    auto* edit = new TBorlexButtonEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->SetButtonGlyph(btglyph_3Dots);
    edit->SetButtonHint(hint);
    edit->setToolTip(hint);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    return edit;
}

} // namespace TWFRMWDChartSourcePagesDetail

// ---- Data source ---------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartDataSource::Table()
{
    // The same rows that the constructor passes to the base class, so the table and the built page
    // cannot differ.
    return TWFRMWDChartSourcePagesDetail::SourceRows;
}

TWFRM_WDChartDataSource::TWFRM_WDChartDataSource(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartSourcePagesDetail::SourceRows, 300, 282)
{
    using namespace TWFRMWDChartSourcePagesDetail;
    // The base constructor has already built the controls of the table, so the group can be looked
    // up here by name. A renamed GBx_MstArt row has to be renamed here too.
    ChartPage_AddSourceKindLegends(*this);
    QWidget* group = Control(u"GBx_MstArt"_s);
    FLegQuery = new TBorlexImage(group);
    FLegQuery->setObjectName(u"Leg_Query"_s);
    // Fits into the row of RdB_Query, whose radio ends at 30 + 80 = 110: the legend takes 112 to
    // 128, the edit 130 to 276, inside the group's width of 284.
    FLegQuery->setGeometry(112, 88, 16, 16);
    FEDQuery = MakeButtonEdit(group, u"EDQuery"_s, QRect(130, 85, 146, 22), TWClass_WDChartDataSource::PropQueryName,
                              LocalizedString(TextDataSource));
    FEDQuery->OnButtonClick = [this](QObject*) { ChooseQuery(); };
    // Qt sends editingFinished on Return and on loss of focus, also when nothing was typed;
    // StoreQuery therefore compares before it writes.
    connect(FEDQuery, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { StoreQuery(); }); });
}

TWClass_WDChartDataSource* TWFRM_WDChartDataSource::Source() const
{
    return dynamic_cast<TWClass_WDChartDataSource*>(EditedObject());
}

void TWFRM_WDChartDataSource::SetupPage()
{
    using namespace TWFRMWDChartSourcePagesDetail;
    const TWClass_WDChartDataSource* source = Source();
    if (!source)
        return;
    // A kind beyond the four offered shows as samples.
    const uint8_t shown = ChartPage_DataSourceKindShown(source->DataSourceType());
    // Checks the radio whose Value equals the shown kind. A stored kind of 5, for example, is
    // shown as 9 and checks RdB_Samples, while the source keeps its 5.
    for (const TPageControl& row : Controls())
        if (row.Kind == pck_Radio && row.Property == TWClass_WDChartDataSource::PropDataSourceType && row.Value == shown)
            ControlAs<QRadioButton>(row.Name)->setChecked(true);
    SetupTableListEntry(source->QueryName(), QueryImage, FEDQuery, FLegQuery, TWClass_WDChartDataSource::PropQueryName,
                        TSelectTableOptions());
    FillFieldCB();
}

// Refills the field list for the current source kind and selects the stored field. It runs at
// setup and again after a change of kind, because the offered names depend on the kind.
void TWFRM_WDChartDataSource::FillFieldCB()
{
    const TWClass_WDChartDataSource* source = Source();
    auto* fields = ControlAs<TBorlexComboBox>("CBFields");
    if (!source || !fields)
        return;
    // Keeps the clearing and filling of the box from being handled as a choice by the user.
    const TSetupGuard guard(this);
    fields->clear();
    // Cleared before the early return, so that a default from the previous kind cannot take part
    // in a later conversion between shown and stored field.
    FDefaultField.clear();
    // The test for 0, a query, uses the stored kind; the names are then fetched for the shown
    // kind, so an unoffered kind lists the same fields as samples.
    const uint8_t kind = source->DataSourceType();
    if (kind == 0 || !LoadedObject())
        return;
    // Also fills FDefaultField, which the conversion in ControlChanged needs later.
    const QStringList names =
        InvTableFieldNames(LoadedObject(), ChartPage_DataSourceKindShown(kind), false, FDefaultField);
    fields->addItems(names);
    const QString shown = ChartPage_ShownField(source->INVArtenField(), FDefaultField);
    int index = int(names.indexOf(shown));
    if (index < 0 && !shown.isEmpty()) {
        // A stored field the table does not offer stays shown as it is.
        fields->addItem(shown);
        // With five offered names the added one gets index 5. If there is nothing to show, the
        // index stays -1 and the box has no selection.
        index = fields->count() - 1;
    }
    fields->setCurrentIndex(index);
}

void TWFRM_WDChartDataSource::RefreshStates()
{
    const TWClass_WDChartDataSource* source = Source();
    // The query field and the sample table controls exclude each other: kind 0 enables only the
    // first, other kinds only the second, and without a source both are disabled.
    const bool query = source && source->DataSourceType() == 0;
    // Help mode disables the field as well, matching ChooseQuery and StoreQuery, which refuse to
    // work there.
    FEDQuery->setEnabled(query && !HelpMode());
    for (const char* name : {"LBSed", "LBArt", "EDArten", "LBField", "CBFields", "RBInc", "RBEx"})
        Control(QString::fromLatin1(name))->setEnabled(source && !query);
    // The hint names the frame object of the stored index itself (0 the first).
    RefreshMultiFrameIndex(source ? source->MFrameObjIndex() + 1 : 0);
}

// Handles the field box only and returns false for other rows. True means that a new value was
// written; the method does not call PropertyChange itself.
bool TWFRM_WDChartDataSource::ControlChanged(const TPageControl& row)
{
    TWClass_WDChartDataSource* source = Source();
    if (!source || QLatin1StringView(row.Name) != u"CBFields"_s)
        return false;
    // The shown text is turned back into its stored form before comparing, with the same default
    // field that was used to show it. Comparing the shown text directly could report a change
    // where there is none.
    const QString stored = ChartPage_StoredField(ControlAs<TBorlexComboBox>("CBFields")->currentText(), FDefaultField);
    if (stored == source->INVArtenField())
        return false;
    source->SetINVArtenField(stored);
    return true;
}

void TWFRM_WDChartDataSource::AfterWrite(const TPageControl& row)
{
    // RBInc and RBEx are radios too but do not affect the fields, hence the second test on the
    // property.
    if (row.Kind != pck_Radio || row.Property != TWClass_WDChartDataSource::PropDataSourceType)
        return;
    // Has to follow the write, since FillFieldCB reads the new kind from the source. The tree
    // nodes below the source are refreshed after it for the same reason.
    FillFieldCB();
    if (TWClass_WDChartDataSource* source = Source())
        source->TreeViewUI_RefreshChildNodes(false);
}

void TWFRM_WDChartDataSource::ShowHelpValues()
{
    // These are the two radios whose rows carry a Help value of 1. They have different parents,
    // the group and the page, so checking one does not release the other.
    ControlAs<QRadioButton>("RdB_Filters")->setChecked(true);
    ControlAs<QRadioButton>("RBInc")->setChecked(true);
}

// Lets the user pick the query in the table dialog. The dialog works on a copy of the stored name,
// so cancelling leaves both field and source as they were.
void TWFRM_WDChartDataSource::ChooseQuery()
{
    using namespace TWFRMWDChartSourcePagesDetail;
    TWClass_WDChartDataSource* source = Source();
    if (!source || InSetup() || HelpMode())
        return;
    QString entry = source->QueryName();
    if (SelectTableDialog(source, TWClass_WDChartDataSource::PropQueryName, QueryImage, GetCenterPos(), entry,
                          LocalizedStringColon(TextQueriesLabel), LocalizedString(TextDataSource),
                          TSelectTableOptions())) {
        {
            // The guard must end before StoreQuery is called: StoreQuery returns at once during
            // setup, and the picked name would be shown but not stored.
            const TSetupGuard guard(this);
            SetTableListEntry(entry, FEDQuery, FLegQuery);
        }
        StoreQuery();
    }
    // Runs after accepting and after cancelling alike.
    SetFocusToTreeView();
}

void TWFRM_WDChartDataSource::StoreQuery()
{
    TWClass_WDChartDataSource* source = Source();
    if (!source || InSetup() || HelpMode())
        return;
    // The field may show more than the bare name; what ChartPage_BracketContent takes from it is
    // compared and stored.
    const QString name = ChartPage_BracketContent(FEDQuery->text());
    // An unchanged name ends here, so merely leaving the field does not cause a change message.
    if (name == source->QueryName())
        return;
    source->SetQueryName(name);
    // The same number that the chart type page calls ChangeCalculatePictures.
    PropertyChange(203);
}

// ---- Data source of a grain-size series -----------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartDataSourceGrain::Table()
{
    return TWFRMWDChartSourcePagesDetail::GrainSourceRows;
}

TWFRM_WDChartDataSourceGrain::TWFRM_WDChartDataSourceGrain(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartSourcePagesDetail::GrainSourceRows, 300, 64)
{
}

void TWFRM_WDChartDataSourceGrain::RefreshStates()
{
    const auto* source = dynamic_cast<const TWClass_WDChartDataSource*>(EditedObject());
    // Sample numbers already count from 1, so unlike the frame index on the general source page
    // the value is passed without adding one: 3 stays 3. Again 0 means no source.
    RefreshMultiFrameIndex(source ? source->SampleNumber() : 0);
}

// ---- Series ---------------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartSerie::Table()
{
    return TWFRMWDChartSourcePagesDetail::SerieRows;
}

TWFRM_WDChartSerie::TWFRM_WDChartSerie(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartSourcePagesDetail::SerieRows, 300, 80)
{
}

bool TWFRM_WDChartSerie::ControlChanged(const TPageControl& row)
{
    auto* serie = dynamic_cast<TWClass_WDChartSerie*>(EditedObject());
    // Null when the row's control is not a line edit, as for the legend check; such rows are left
    // alone by the test below.
    auto* edit = ControlAs<QLineEdit>(row.Name);
    if (!serie || !edit || row.Property != TWClass_WDChartSerie::PropUserCaption)
        return false;
    // Trimmed before comparing, so a text that differs from the stored caption only by what the
    // trimming removes counts as unchanged.
    const QString name = Ext_TrimRightBlanks(edit->text());
    if (name == serie->UserCaption())
        return false;
    serie->SetUserCaption(name);
    // Comes after the caption is set, so that the refreshed name can reflect the new one.
    RefreshClassName();
    return true;
}

// ---- Point labels ---------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartPointLabel::Table()
{
    return TWFRMWDChartSourcePagesDetail::PointLabelRows;
}

TWFRM_WDChartPointLabel::TWFRM_WDChartPointLabel(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartSourcePagesDetail::PointLabelRows, 300, 118)
{
}

// Opens the macro editor for the BTCreate button, starting from the stored macro, and puts an
// accepted text into the memo.
bool TWFRM_WDChartPointLabel::ControlChanged(const TPageControl& row)
{
    using namespace TWFRMWDChartSourcePagesDetail;
    auto* label = dynamic_cast<TWClass_WDChartPointLabel*>(EditedObject());
    if (!label || QLatin1StringView(row.Name) != u"BTCreate"_s)
        return false;
    QString macro = label->TextMacro();
    // No setup guard surrounds the setPlainText below, in contrast to ChooseQuery: the memo's own
    // change is what stores the macro, and a guard would suppress it.
    if (EditMacroText(label, TWClass_WDChartPointLabel::PropTextMacro, LocalizedString(TextMacroCaption),
                      GetCenterPos(), macro, tedmt_formel)) {
        // The memo stores the text as typed into it.
        ControlAs<QPlainTextEdit>("TextMemo")->setPlainText(ChartPage_MemoShown(macro));
    }
    // False even after an accepted edit, because this row wrote nothing itself; the change belongs
    // to the memo's row.
    return false;
}

// ---- Connection line ------------------------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartLineConnection::Table()
{
    return TWFRMWDChartSourcePagesDetail::LineConnectionRows;
}

TWFRM_WDChartLineConnection::TWFRM_WDChartLineConnection(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartSourcePagesDetail::LineConnectionRows, 300, 64)
{
    using namespace TWFRMWDChartSourcePagesDetail;
    // Parented to the frame panel, not to a group, so the position is relative to the page.
    FEDSortField = MakeButtonEdit(FindFramePanel(), u"EDSortField"_s, QRect(130, 30, 162, 22),
                                  TWClass_WDChartLineConnection::PropSortField, LocalizedString(TextParameter));
    FEDSortField->OnButtonClick = [this](QObject*) { ChooseSortField(); };
    connect(FEDSortField, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreSortField(); }); });
}

void TWFRM_WDChartLineConnection::SetupPage()
{
    const auto* line = dynamic_cast<const TWClass_WDChartLineConnection*>(EditedObject());
    // Shows the field's user interface name, which can differ from the stored SortField.
    // StoreSortField has to get the stored form back from this text, otherwise leaving an
    // untouched field would count as a change.
    FEDSortField->setText(line ? line->GetUISortFieldName() : QString());
}

void TWFRM_WDChartLineConnection::RefreshStates()
{
    const auto* line = dynamic_cast<const TWClass_WDChartLineConnection*>(EditedObject());
    // A legend entry makes sense only for a line that is drawn, so the check follows
    // DrawConnection.
    Control(u"CB_Legend"_s)->setEnabled(line && line->DrawConnection());
}

void TWFRM_WDChartLineConnection::StoreSortField()
{
    auto* line = dynamic_cast<TWClass_WDChartLineConnection*>(EditedObject());
    if (!line || InSetup() || HelpMode())
        return;
    // Reduced to the stored form first and then compared, as in StoreQuery, because this method
    // also runs on each loss of focus.
    const QString field = ChartPage_BracketContent(FEDSortField->text());
    if (field == line->SortField())
        return;
    line->SetSortField(field);
    PropertyChange(203);
}

void TWFRM_WDChartLineConnection::ChooseSortField()
{
    using namespace TWFRMWDChartSourcePagesDetail;
    auto* line = dynamic_cast<TWClass_WDChartLineConnection*>(EditedObject());
    if (!line || InSetup() || HelpMode())
        return;
    // The dialog starts from the text in the field, not from the stored field as ChooseQuery does,
    // so something just typed is carried into it.
    QString text = FEDSortField->text();
    if (EditParameterReference(line, TWClass_WDChartLineConnection::PropSortField, LocalizedString(TextParameter),
                               GetCenterPos(), text)) {
        {
            // Ends before StoreSortField, which would otherwise return because of the running
            // setup.
            const TSetupGuard guard(this);
            FEDSortField->setText(text);
        }
        StoreSortField();
    }
    SetFocusToTreeView();
}

// ---- X and Y formulas of a series -----------------------------------------------------------------

std::span<const TPageControl> TWFRM_WDChartXYSeriesParameters::Table()
{
    return TWFRMWDChartSourcePagesDetail::XYSeriesRows;
}

TWFRM_WDChartXYSeriesParameters::TWFRM_WDChartXYSeriesParameters(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWDChartSourcePagesDetail::XYSeriesRows, 300, 104)
{
    using namespace TWFRMWDChartSourcePagesDetail;
    using P = TWClass_WDChartXYSeriesParameters;
    // Neither field connects editingFinished: nothing can be typed into them, and EditFormula does
    // the storing.
    FEDXAxis = MakeButtonEdit(FindFramePanel(), u"EDXAxis"_s, QRect(90, 46, 202, 22), P::PropXFormula,
                              LocalizedString(TextXAxis));
    FEDYAxis = MakeButtonEdit(FindFramePanel(), u"EDYAxis"_s, QRect(90, 74, 202, 22), P::PropYFormula,
                              LocalizedString(TextYAxis));
    // The formulas change only through the macro editor.
    FEDXAxis->setReadOnly(true);
    FEDYAxis->setReadOnly(true);
    // Both buttons share EditFormula; the property number tells it which formula is meant.
    FEDXAxis->OnButtonClick = [this](QObject*) { EditFormula(TWClass_WDChartXYSeriesParameters::PropXFormula); };
    FEDYAxis->OnButtonClick = [this](QObject*) { EditFormula(TWClass_WDChartXYSeriesParameters::PropYFormula); };
    // A user entering a formula field gets the macro editor.
    FEDXAxis->installEventFilter(this);
    FEDYAxis->installEventFilter(this);
}

// Opens the macro editor when the user enters a formula field. The event is not consumed but
// passed on to the base class, so the field takes the focus normally.
bool TWFRM_WDChartXYSeriesParameters::eventFilter(QObject* watched, QEvent* event)
{
    using P = TWClass_WDChartXYSeriesParameters;
    if (event->type() == QEvent::FocusIn && (watched == FEDXAxis || watched == FEDYAxis)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Entered by the mouse or the keyboard; the focus coming back with the window does not
        // open it again.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            const uint8_t ident = watched == FEDXAxis ? P::PropXFormula : P::PropYFormula;
            // The zero timer lets the focus change finish before a dialog opens. The ident is
            // captured by value because the handler has returned by then, and with the page as
            // context the call is dropped if the page is destroyed first.
            QTimer::singleShot(0, this, [this, ident] { ApplicationRunGuarded([&] { EditFormula(ident); }); });
        }
    }
    return TWFRM_WellSamplePage::eventFilter(watched, event);
}

void TWFRM_WDChartXYSeriesParameters::SetupPage()
{
    const auto* params = dynamic_cast<const TWClass_WDChartXYSeriesParameters*>(EditedObject());
    FEDXAxis->setText(params ? params->XFormula() : QString());
    FEDYAxis->setText(params ? params->YFormula() : QString());
}

// Edits one formula in the macro editor and stores it on acceptance. An ident other than
// PropXFormula is treated as the Y formula, so callers should pass only the two formula
// properties.
void TWFRM_WDChartXYSeriesParameters::EditFormula(uint8_t ident)
{
    using namespace TWFRMWDChartSourcePagesDetail;
    using P = TWClass_WDChartXYSeriesParameters;
    auto* params = dynamic_cast<P*>(EditedObject());
    if (!params || InSetup() || HelpMode())
        return;
    const bool x = ident == P::PropXFormula;
    QString formula = x ? params->XFormula() : params->YFormula();
    const QString caption = LocalizedStringColon(TextParameter) + u' ' + LocalizedString(x ? TextXAxis : TextYAxis);
    // An accepted text is stored and reported without comparing it to the old one. No setup guard
    // is needed around setText, as this page connects no handler to the fields' text.
    if (EditMacroText(params, ident, caption, GetCenterPos(), formula, tedmt_formel)) {
        (x ? FEDXAxis : FEDYAxis)->setText(formula);
        if (x)
            params->SetXFormula(formula);
        else
            params->SetYFormula(formula);
        PropertyChange(203);
    }
    // Moves the focus off the formula field, so that clicking the same field again gives a new
    // focus event and opens the editor once more.
    SetFocusToTreeView();
}
