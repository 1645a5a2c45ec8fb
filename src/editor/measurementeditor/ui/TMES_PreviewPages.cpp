/*
 * Builds a tab widget with six preview pages and fills them on request. The constructor creates
 * every page and its contents once, hidden and empty, and SetTexts then gives them their captions,
 * as it does again after a language change. BindGrid ties both charts to a grid but leaves them
 * switched off, and ActivateCharts later builds the one that belongs to the page shown. The Show
 * methods replace the content of their page completely, so a caller need not clear it first. Page
 * numbers, tab positions and the entries of the specification table are one and the same index
 * throughout.
 */
#include "editor/measurementeditor/ui/TMES_PreviewPages.h"

#include "editor/ui/TBorlexCxChart.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexMemo.h"
#include "measurementdata/TW_MesdataData.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMES_PreviewPagesDetail {

// Name becomes the page's object name. Caption is a text resource number that SetTexts resolves,
// so the table itself holds no translated text.
struct TPageSpec
{
    const char16_t* Name;
    uint16_t Caption;
};

// The order must match TPreviewPage, because the enum values index this table, FPages and the tabs
// alike: ppg_Formulas is 3 and so takes the fourth entry, "Formulas" with caption 5686.
constexpr TPageSpec PreviewPageSpecs[] = {
    {u"ColumnChart", 5286},    {u"RowChart", 5288}, {u"Plausibilities", 6622},
    {u"Formulas", 5686},       {u"ListCompare", 6186}, {u"IonBalance", 6522},
};

// The list becomes a child of the page, but the caller still has to put it into the page's layout
// after adding columns.
TBorlexCxTreeList* NewTreeList(QWidget* page, const QString& name)
{
    auto* list = new TBorlexCxTreeList(page);
    list->setObjectName(name);
    list->SetReadOnlyView();
    list->setRootIsDecorated(false);
    list->setFrameShape(QFrame::NoFrame);
    list->header()->setStretchLastSection(true);
    return list;
}

// The tab is added without a caption, since SetTexts sets it. The page gets a QVBoxLayout, which
// the constructor relies on when it casts the layout of the comparison page.
QWidget* NewPage(QTabWidget* owner, const TPageSpec& spec)
{
    auto* page = new QWidget(owner);
    page->setObjectName(QString::fromUtf16(spec.Name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    owner->addTab(page, QString());
    return page;
}

} // namespace TMES_PreviewPagesDetail

using namespace TMES_PreviewPagesDetail;

TMES_PreviewPages::TMES_PreviewPages(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(u"TMES_PreviewPages"_s);
    for (const TPageSpec& spec : PreviewPageSpecs)
        FPages.push_back(NewPage(this, spec));

    FColumnValuesChart = new TBorlexCxChart(FPages[ppg_ColumnChart], gcxct_column);
    FColumnValuesChart->setObjectName(u"ColumnValuesChart"_s);
    FPages[ppg_ColumnChart]->layout()->addWidget(FColumnValuesChart);
    FRowValuesChart = new TBorlexCxChart(FPages[ppg_RowChart], gcxct_row);
    FRowValuesChart->setObjectName(u"RowValuesChart"_s);
    FPages[ppg_RowChart]->layout()->addWidget(FRowValuesChart);

    FPlausiTreeList = NewTreeList(FPages[ppg_Plausibilities], u"PlausiTreeList"_s);
    FPlausiTreeList->AddColumnRes(1071, 40);
    FPlausiTreeList->AddColumnRes(5182, 300);
    FPlausiTreeList->AddColumnRes(6745, 300);
    FPages[ppg_Plausibilities]->layout()->addWidget(FPlausiTreeList);

    FFormulaTreeList = NewTreeList(FPages[ppg_Formulas], u"FormulaTreeList"_s);
    FFormulaTreeList->AddColumnRes(5050, 130);
    FFormulaTreeList->AddColumnRes(1749, 60);
    FFormulaTreeList->AddColumnRes(4539, 200);
    FFormulaTreeList->AddColumnRes(1948, 200);
    FFormulaTreeList->AddColumnRes(4340, 250);
    FPages[ppg_Formulas]->layout()->addWidget(FFormulaTreeList);

    QWidget* comparison = FPages[ppg_ListCompare];
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(3, 5, 3, 3);
    FCBCompList = new QLabel(comparison);
    FCBCompList->setObjectName(u"CBCompList"_s);
    bar->addWidget(FCBCompList);
    bar->addSpacing(5);
    FCompLists = new QComboBox(comparison);
    FCompLists->setObjectName(u"CBCompLists"_s);
    FCompLists->setMinimumWidth(400);
    bar->addWidget(FCompLists);
    bar->addSpacing(10);
    FCompListGrid = new QCheckBox(comparison);
    FCompListGrid->setObjectName(u"CompListGrid"_s);
    bar->addWidget(FCompListGrid);
    bar->addStretch(1);
    // QLayout itself has no addLayout, hence the cast; it holds because NewPage gives each page a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(comparison->layout())->addLayout(bar);
    FCompTreeList = NewTreeList(comparison, u"CompTreeList"_s);
    // The six columns start without captions, as two of them are composed from several texts in
    // SetTexts. The first is 130 wide, the others 100.
    for (int i = 0; i < 6; ++i)
        FCompTreeList->AddColumn(QString(), i == 0 ? 130 : 100);
    comparison->layout()->addWidget(FCompTreeList);

    FIonenBilanz = new TBorlexMemo(FPages[ppg_IonBalance]);
    FIonenBilanz->setObjectName(u"IonenBilanz"_s);
    FIonenBilanz->setReadOnly(true);
    FIonenBilanz->setFrameShape(QFrame::NoFrame);
    FIonenBilanz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FPages[ppg_IonBalance]->layout()->setContentsMargins(3, 3, 3, 3);
    FPages[ppg_IonBalance]->layout()->addWidget(FIonenBilanz);

    // This must come after all widgets are created, because SetTexts uses the lists, the label and
    // the check box without testing for null.
    SetTexts();
    // An explicit hide keeps the widget from appearing together with its parent; whoever places it
    // has to show it.
    hide();
}

void TMES_PreviewPages::SetTexts()
{
    for (int page = 0; page < int(FPages.size()); ++page)
        setTabText(page, LocalizedString(PreviewPageSpecs[page].Caption));
    // These are the same resource numbers the constructor passed to AddColumnRes. A column added
    // or moved there has to be changed here too, or a language change puts the wrong caption on
    // it.
    FPlausiTreeList->SetColumnCaptionRes(0, 1071);
    FPlausiTreeList->SetColumnCaptionRes(1, 5182);
    FPlausiTreeList->SetColumnCaptionRes(2, 6745);
    FFormulaTreeList->SetColumnCaptionRes(0, 5050);
    FFormulaTreeList->SetColumnCaptionRes(1, 1749);
    FFormulaTreeList->SetColumnCaptionRes(2, 4539);
    FFormulaTreeList->SetColumnCaptionRes(3, 1948);
    FFormulaTreeList->SetColumnCaptionRes(4, 4340);
    FCBCompList->setText(LocalizedString(7059) + u':');
    FCompListGrid->setText(LocalizedString(5295));
    FCompTreeList->SetColumnCaptionRes(0, 3050);
    FCompTreeList->SetColumnCaptionRes(1, 3707);
    FCompTreeList->SetColumnCaption(2, LocalizedString(7182) + u" ("_s + LocalizedString(3707) + u')');
    FCompTreeList->SetColumnCaption(3, LocalizedString(3708) + u" ("_s + LocalizedString(5292) + u')');
    FCompTreeList->SetColumnCaptionRes(4, 6142);
    FCompTreeList->SetColumnCaptionRes(5, 6159);
}

void TMES_PreviewPages::LanguageChanged()
{
    SetTexts();
    FColumnValuesChart->View().LanguageChanged();
    FRowValuesChart->View().LanguageChanged();
}

// Binding ends with ClearPreview, so the lists and the memo are emptied as well and the page shown
// must be filled again afterwards. The short names concern the row chart only.
void TMES_PreviewPages::BindGrid(TBorlexCxGrid* grid, bool shortNames)
{
    FRowValuesChart->View().ParameterShortNames = shortNames;
    FColumnValuesChart->BindGrid(grid);
    FRowValuesChart->BindGrid(grid);
    // Only the chart shown is built.
    ClearPreview();
}

void TMES_PreviewPages::SetPageShown(int page, bool shown)
{
    if (page >= 0 && page < count())
        setTabVisible(page, shown);
}

// Tells whether the tab is offered, not whether the page is the current one or on screen. A number
// outside the tabs gives false.
bool TMES_PreviewPages::PageShown(int page) const
{
    return page >= 0 && page < count() && isTabVisible(page);
}

void TMES_PreviewPages::ClearPreview()
{
    FColumnValuesChart->View().SetActive(false);
    FRowValuesChart->View().SetActive(false);
    FColumnValuesChart->update();
    FRowValuesChart->update();
    FPlausiTreeList->clear();
    FFormulaTreeList->clear();
    // Only the rows of the comparison go; the choice in the combo box and the check box stay as
    // they are.
    FCompTreeList->clear();
    FIonenBilanz->clear();
}

void TMES_PreviewPages::ActivateCharts(int page)
{
    // Pages other than the two chart pages give null and end the method below, so any page number
    // may be passed.
    TBorlexCxChart* chart = page == ppg_ColumnChart ? FColumnValuesChart
                            : page == ppg_RowChart  ? FRowValuesChart
                                                    : nullptr;
    if (!chart || !chart->View().BorlexCxGrid)
        return;
    // ClearPreview left the chart inactive, so it is switched on and its graph built before the
    // repaint is requested.
    chart->View().SetActive(true);
    chart->View().BuildGraph();
    chart->update();
}

QString TMES_PreviewPages::ReadableExpression(const QString& expression, const QString& descriptor)
{
    QString readable = expression;
    // With an empty descriptor the pattern would be a lone ":" and strip every colon from the
    // expression. For the descriptor "GW", "gw:$PH > 9" becomes "PH > 9", as case is ignored.
    if (!descriptor.isEmpty())
        readable.remove(descriptor + u':', Qt::CaseInsensitive);
    readable.remove(u'$');
    return readable;
}

void TMES_PreviewPages::ShowPlausibilities(const std::vector<TMesdataPlausibilityFinding>& findings,
                                           const QString& descriptor)
{
    FPlausiTreeList->clear();
    for (const TMesdataPlausibilityFinding& finding : findings) {
        TBorlexListViewItem* row = FPlausiTreeList->AddNode();
        row->setText(0, LocalizedString(finding.IsError ? 2787 : 6291));
        row->SetImageIndex(finding.IsError ? 93 : 420);
        row->setText(1, finding.Message);
        row->setText(2, ReadableExpression(finding.Formula, descriptor));
    }
}

void TMES_PreviewPages::ShowFormulas(const TWClass_CalcFormulas& results, const QString& descriptor,
                                     bool prefixDescriptor)
{
    // Painting is held back while the rows are built. The loop therefore uses continue and never
    // returns early, or the list would stay frozen.
    FFormulaTreeList->setUpdatesEnabled(false);
    FFormulaTreeList->clear();
    for (qsizetype i = 0; i < results.Count(); ++i) {
        const TWClass_CalcFormula* formula = results.Formula(i);
        if (!formula)
            continue;
        QString target = formula->Destination();
        // A destination that resolves to a field is shown as "long name [field name]"; otherwise
        // the plain destination text stays.
        if (const TWClass_FieldDef* field = formula->DestinationField())
            target = field->Field_Long() + u" ["_s + field->Field_Name() + u']';
        if (prefixDescriptor)
            target = descriptor + u": "_s + target;
        TBorlexListViewItem* row = FFormulaTreeList->AddNode();
        row->setText(0, target);
        row->SetImageIndex(formula->GetCalculationStateImage());
        // A number in the user's form, with its unit.
        const TWClass_FieldDef* destination = formula->DestinationField();
        // Only results for a double field get the local decimal separator; a dot in any other
        // result is part of its text and is kept.
        row->setText(1, destination && destination->IsDouble()
                            ? Ext_DotToDecimalSeparator(formula->UICalculationResult())
                            : formula->UICalculationResult());
        row->setText(2, ReadableExpression(formula->Formel(), descriptor));
        row->setText(3, ReadableExpression(formula->Condition(), descriptor));
        row->setText(4, formula->GetCalculationStateHint());
    }
    FFormulaTreeList->setUpdatesEnabled(true);
}

void TMES_PreviewPages::ShowListExcesses(const std::vector<TMesEditListExcess>& excesses)
{
    FCompTreeList->clear();
    for (const TMesEditListExcess& excess : excesses) {
        TBorlexListViewItem* row = FCompTreeList->AddNode();
        row->SetImageIndex(110);
        row->setText(0, excess.LongName + u" ("_s + excess.FieldName + u')');
        row->setText(1, Ext_FloatToStrLocal(excess.ListValue));
        row->setText(2, excess.Unit);
        row->setText(3, Ext_FloatToStrLocal(excess.MeasuredValue));
        row->setText(4, Ext_FloatToStrLocal(excess.Factor));
        row->setText(5, Ext_FloatToStrLocal(excess.Percent));
        // The field index travels with the row as undisplayed data; it is -1 if the caller did not
        // set it.
        row->setData(0, Qt::UserRole, excess.FieldIndex);
    }
}

void TMES_PreviewPages::ShowIonBalance(const QStringList& lines)
{
    FIonenBilanz->setPlainText(lines.join(u'\n'));
}
