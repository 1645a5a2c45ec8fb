/*
 * Builds the pages for one series of a time-line chart: where its data comes from, how it is
 * calculated or aggregated, a fixed line and the measurement frequency. As on the axis pages,
 * constexpr row tables describe the controls, SetupEdits fills them and HandleChange stores
 * changes and reports them with PropertyChange. Combos hold positions, not stored values, so each
 * is translated by its own pair of functions in ChartTimePageRules. Formula and series list are
 * edited in dialogs that may outlive the page, so a QPointer is tested before the page is used
 * again. Some changes also rebuild child nodes of the tree, and this has to follow the storing of
 * the new value.
 */
#include "charts/ui/TWFRM_WDTimeLineSeriesPages.h"

#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/ChartSourceLegends.h"
#include "charts/ui/ChartTimePageRules.h"
#include "charts/ui/TWFRM_WDTimeAxisPages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace TWFRMWDTimeLineSeriesPagesDetail {

using enum TLogControlKind;
using D = TWClass_WDTimeLineDataSource;
using C = TWClass_WDTimeLineCalculation;
using A = TWClass_WDTimeLineAggregation;
using F = TWClass_WDTimeLineFixedLine;
using M = TWClass_WDMesFrequency;

constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeComplete = 203;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextQueries = 2991;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextFormulaHint = 3366;
constexpr uint16_t TextSeries = 3051;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextNotASeriesNumber = 11464;
constexpr uint16_t TextListHint = 3428;
constexpr uint16_t TextFrequencyHint = 1421;
// Used both when the stored query is shown and when the selection dialog opens, so the two show
// the same picture.
constexpr int32_t QueryImage = 90;
// Passed to GetParentClass to climb from a calculation or an aggregation to the series it belongs
// to.
constexpr uint16_t TimeLineSerie = 379;
// The calculation and the aggregation offer different lists, and a shared text does not keep its
// place: 3501 is at index 2 here but at index 3 in the aggregation list. This is why each list has
// its own pair of translating functions, which must not be swapped.
constexpr uint16_t CalculationStatisticTexts[] = {3411, 3412, 3501, 3502, 10007};
constexpr uint16_t AggregationStatisticTexts[] = {3411, 3412, 3432, 3501, 3502, 5746};
// Compared with the five-unit list there is one more entry, 4142 at index 3, which moves 3391 from
// index 3 to 4. Combos filled from this array need SixUnitIndex and SixUnitValue; the five-unit
// functions would be off from that point on.
constexpr uint16_t SixUnitTexts[] = {3401, 3389, 3390, 4142, 3391, 3392};

// clang-format off
constexpr TLogPageRow DataSourceRows[] = {
    {.Name = "GBx_MstArt", .Kind = Group, .Caption = 7758, .Left = 4, .Top = 4, .Width = 292, .Height = 116},
    {.Name = "RdB_Location", .Kind = Radio, .Caption = 6546, .Ident = D::PropDataSourceType, .Code = ChangeComplete, .Left = 30, .Top = 20, .Width = 250, .Parent = "GBx_MstArt", .Value = 1},
    {.Name = "RdB_Filters", .Kind = Radio, .Caption = 7759, .Ident = D::PropDataSourceType, .Code = ChangeComplete, .Left = 30, .Top = 42, .Width = 250, .Parent = "GBx_MstArt", .Value = 8},
    {.Name = "RdB_Samples", .Kind = Radio, .Caption = 7760, .Ident = D::PropDataSourceType, .Code = ChangeComplete, .Left = 30, .Top = 64, .Width = 250, .Parent = "GBx_MstArt", .Value = 9},
    {.Name = "RdB_Query", .Kind = Radio, .Caption = 2384, .Ident = D::PropDataSourceType, .Code = ChangeComplete, .Left = 30, .Top = 86, .Width = 60, .Parent = "GBx_MstArt", .Value = 0},
    {.Name = "EDQuery", .Kind = Edit, .Caption = TextDataSource, .Ident = D::PropQueryName, .Code = ChangeComplete, .Left = 112, .Top = 86, .Width = 170, .Parent = "GBx_MstArt"},
    {.Name = "GBINV", .Kind = Group, .Caption = 3369, .Left = 4, .Top = 124, .Width = 292, .Height = 48},
    {.Name = "LBInvIndex", .Kind = Label, .Caption = 3370, .Suffix = ":", .Left = 10, .Top = 22, .Parent = "GBINV"},
    {.Name = "EdINVIndex", .Kind = Spin, .Ident = D::PropINVObjIndex, .Code = ChangeComplete, .Left = 226, .Top = 18, .Width = 58, .Parent = "GBINV", .Min = 1, .Max = 65000},
    {.Name = "GBMultiFrame", .Kind = Group, .Caption = 2998, .Left = 4, .Top = 176, .Width = 292, .Height = 48},
    {.Name = "LBIndex", .Kind = Label, .Caption = 3374, .Suffix = ":", .Left = 10, .Top = 22, .Parent = "GBMultiFrame"},
    {.Name = "EDIndex", .Kind = Spin, .Ident = D::PropMFrameObjIndex, .Code = ChangeComplete, .Left = 226, .Top = 18, .Width = 58, .Parent = "GBMultiFrame", .Min = 1, .Max = 65000},
    {.Name = "Lab_Formula", .Kind = Label, .Caption = TextParameter, .Suffix = ":", .Left = 8, .Top = 234},
    {.Name = "Edt_Formula", .Kind = Edit, .Caption = TextParameter, .Ident = D::PropFormula, .Code = ChangeComplete, .Left = 90, .Top = 230, .Width = 202},
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 256},
    {.Name = "CBNULLNumericToZero", .Kind = Check, .Caption = 5176, .Ident = D::PropNULLNumericToZero, .Code = ChangeComplete, .Left = 8, .Top = 296, .Width = 284},
};

// The six radio buttons form three independent choices, held together by their Ident: axis, kind
// of calculation and position in time. Value is what gets stored for the button. The indented rows
// belong to RBStat and are switched by UpdateEnabled.
constexpr TLogPageRow CalculationRows[] = {
    {.Name = "LBAxis", .Kind = Label, .Caption = 3405, .Left = 8, .Top = 6},
    {.Name = "RBLeft", .Kind = Radio, .Caption = 3406, .Ident = C::PropAxisType, .Code = ChangeComplete, .Left = 16, .Top = 24, .Width = 130, .Value = tlca_aLeft},
    {.Name = "RBRight", .Kind = Radio, .Caption = 3407, .Ident = C::PropAxisType, .Code = ChangeComplete, .Left = 150, .Top = 24, .Width = 140, .Value = tlca_aRight},
    {.Name = "RBMes", .Kind = Radio, .Caption = 3408, .Ident = C::PropCalcType, .Code = ChangeComplete, .Left = 8, .Top = 50, .Width = 284, .Value = tlca_cData},
    {.Name = "RBStat", .Kind = Radio, .Caption = 3409, .Ident = C::PropCalcType, .Code = ChangeComplete, .Left = 8, .Top = 72, .Width = 284, .Value = tlca_CStatistic},
    {.Name = "LBStatType", .Kind = Label, .Caption = 3410, .Suffix = ":", .Left = 24, .Top = 100},
    {.Name = "DRStat", .Kind = Combo, .Ident = C::PropStatisticType, .Code = ChangeComplete, .Left = 150, .Top = 96, .Width = 140},
    {.Name = "LBTime", .Kind = Label, .Caption = 3397, .Suffix = ":", .Left = 24, .Top = 126},
    {.Name = "DRRel", .Kind = Combo, .Ident = C::PropTimeRangeType, .Code = ChangeComplete, .Left = 150, .Top = 122, .Width = 140},
    {.Name = "LBTimeMode", .Kind = Label, .Caption = 3413, .Suffix = ":", .Left = 24, .Top = 152},
    {.Name = "RBModeStart", .Kind = Radio, .Caption = 3414, .Ident = C::PropTimePosType, .Code = ChangeComplete, .Left = 32, .Top = 170, .Width = 260, .Value = 0},
    {.Name = "RBModeMiddle", .Kind = Radio, .Caption = 3415, .Ident = C::PropTimePosType, .Code = ChangeComplete, .Left = 32, .Top = 192, .Width = 260, .Value = 1},
};

// EDList has no Ident because the series numbers live in a list object, not in a single property.
// SetupEdits and EditList move them by hand.
constexpr TLogPageRow AggregationRows[] = {
    {.Name = "LBList", .Kind = Label, .Left = 8, .Top = 6},
    {.Name = "EDList", .Kind = Edit, .Caption = TextSeries, .Code = ChangeComplete, .Left = 8, .Top = 54, .Width = 284, .Pops = true},
    {.Name = "LBStatType", .Kind = Label, .Caption = 3410, .Suffix = ":", .Left = 8, .Top = 84},
    {.Name = "DRStat", .Kind = Combo, .Ident = A::PropStatisticType, .Code = ChangeComplete, .Left = 150, .Top = 80, .Width = 140},
    {.Name = "LBTimeMode", .Kind = Label, .Caption = 3417, .Suffix = ":", .Left = 8, .Top = 110},
    {.Name = "RBModeDate", .Kind = Radio, .Caption = 3429, .Ident = A::PropAggregationType, .Code = ChangeComplete, .Left = 16, .Top = 128, .Width = 276, .Value = tlago_EqualTimeStamp},
    {.Name = "RBModeAll", .Kind = Radio, .Caption = 3430, .Ident = A::PropAggregationType, .Code = ChangeComplete, .Left = 16, .Top = 150, .Width = 276, .Value = tlago_AllValues},
};

// Ties the table to the line controls below it: the bevel sits at 122, the page is 124 high and
// the sub-frame starts at 125. Rows added to the table have to stay above this value or it has to
// grow with them.
constexpr int FixedLineBevel = 122;
constexpr TLogPageRow FixedLineRows[] = {
    {.Name = "LBValue", .Kind = Label, .Caption = 3426, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "VEdit", .Kind = Spin, .Ident = F::PropFixedValue, .Code = ChangeComplete, .Left = 150, .Top = 6, .Width = 140, .Decimals = 4},
    {.Name = "LBAxis", .Kind = Label, .Caption = 3405, .Left = 8, .Top = 34},
    {.Name = "RBLeft", .Kind = Radio, .Caption = 3406, .Ident = F::PropAxisType, .Code = ChangeComplete, .Left = 16, .Top = 52, .Width = 130, .Value = 0},
    {.Name = "RBRight", .Kind = Radio, .Caption = 3407, .Ident = F::PropAxisType, .Code = ChangeComplete, .Left = 150, .Top = 52, .Width = 140, .Value = 1},
    {.Name = "CB_Show", .Kind = Check, .Caption = 5752, .Ident = F::PropShowLine, .Code = ChangeRedraw, .Left = 8, .Top = 76, .Width = 284},
    {.Name = "CB_Legend", .Kind = Check, .Caption = 1811, .Ident = F::PropShowInLegend, .Code = ChangeComplete, .Left = 8, .Top = 98, .Width = 284},
};

// The comparison signs stand in Suffix without a Caption, so they are shown as they are and need
// no translated text. Value 0 and 1 pick the strict sign or the one with equality. The upper limit
// starts at 1, the lower one at 0.
constexpr TLogPageRow FrequencyRows[] = {
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 6},
    {.Name = "CBCheckFre", .Kind = Check, .Caption = 1419, .Ident = M::PropCheckMesFrequency, .Code = ChangeComplete, .Left = 8, .Top = 42, .Width = 284},
    {.Name = "RBStartG", .Kind = Radio, .Suffix = ">", .Ident = M::PropStartGreaterEqual, .Code = ChangeComplete, .Left = 16, .Top = 66, .Width = 50, .Value = 0},
    {.Name = "RBStartE", .Kind = Radio, .Suffix = ">=", .Ident = M::PropStartGreaterEqual, .Code = ChangeComplete, .Left = 66, .Top = 66, .Width = 54, .Value = 1},
    {.Name = "EDStartValue", .Kind = Spin, .Ident = M::PropStartValue, .Code = ChangeComplete, .Left = 124, .Top = 64, .Width = 70, .Min = 0, .Max = 65000},
    {.Name = "DRStartType", .Kind = Combo, .Ident = M::PropStartTimeType, .Code = ChangeComplete, .Left = 200, .Top = 64, .Width = 92},
    {.Name = "LBAnd", .Kind = Label, .Caption = 2402, .Left = 16, .Top = 92},
    {.Name = "RBStopL", .Kind = Radio, .Suffix = "<", .Ident = M::PropStopLessEqual, .Code = ChangeComplete, .Left = 16, .Top = 110, .Width = 50, .Value = 0},
    {.Name = "RBStopE", .Kind = Radio, .Suffix = "<=", .Ident = M::PropStopLessEqual, .Code = ChangeComplete, .Left = 66, .Top = 110, .Width = 54, .Value = 1},
    {.Name = "EDStopValue", .Kind = Spin, .Ident = M::PropStopValue, .Code = ChangeComplete, .Left = 124, .Top = 108, .Width = 70, .Min = 1, .Max = 65000},
    {.Name = "DRStopType", .Kind = Combo, .Ident = M::PropStopTimeType, .Code = ChangeComplete, .Left = 200, .Top = 108, .Width = 92},
};
// clang-format on

template <size_t N> void FillList(TLogTablePage& page, const char* name, const uint16_t (&texts)[N])
{
    // The list is emptied first, so its positions always start at 0 with the first text of the
    // array.
    if (auto* list = page.ControlAs<TBorlexComboBox>(QString::fromLatin1(name))) {
        list->clear();
        for (uint16_t text : texts)
            list->addItem(LocalizedString(text));
    }
}

// Returns null when the name is no combo of the page. Most callers use the result without a test,
// so the names they pass must exist in the table of that page.
TBorlexComboBox* List(const TLogTablePage& page, const char* name)
{
    return page.ControlAs<TBorlexComboBox>(QString::fromLatin1(name));
}

// Gives a hint a fixed box 284 wide, the page width of 300 less 8 on either side, and keeps its
// position. The height must fit the gap to the next row: the hint of the aggregation starts at 6
// and is 44 high, so it ends at 50, with the field below at 54.
void WrapLabel(TLogTablePage& page, const char* name, const QString& text, int height)
{
    if (auto* label = page.ControlAs<TBorlexLabel>(QString::fromLatin1(name))) {
        label->setWordWrap(true);
        label->SetCaption(text);
        label->setGeometry(label->x(), label->y(), 284, height);
    }
}

// The combo of the row chose an entry: its value by the rule, stored and reported.
bool StoreChoice(TLogTablePage& page, const TLogPageRow& row, TW_Borlex& object, uint8_t (*valueOf)(int))
{
    // Unlike StoreTimeUnit on the axis pages, this one also reports the change, so a caller must
    // not call PropertyChange again. With nothing selected, valueOf receives -1.
    const TBorlexComboBox* list = List(page, row.Name);
    if (!list)
        return false;
    object.SetPVByte(row.Ident, valueOf(list->currentIndex()));
    page.PropertyChange(row.Code);
    return true;
}

} // namespace TWFRMWDTimeLineSeriesPagesDetail

namespace TSP = TWFRMWDTimeLineSeriesPagesDetail;

// ---- The data source

std::span<const TLogPageRow> TWFRM_WDTimeLineDataSource::ControlRows()
{
    return TSP::DataSourceRows;
}

TWFRM_WDTimeLineDataSource::TWFRM_WDTimeLineDataSource(QWidget* owner)
    : TLogTablePage(owner, TSP::DataSourceRows, 300, 322)
{
    ChartPage_AddSourceKindLegends(*this);
    auto* query = ControlAs<TBorlexButtonEdit>(u"EDQuery"_s);
    // The picture gets the same parent as the query field, the group box, so that the coordinates
    // taken from the field fit; Qt deletes it with that parent. By the table the button ends at 90
    // and the field starts at 112, and the picture fills 92 to 108 between them.
    FLegend = new TBorlexImage(query->parentWidget());
    FLegend->setObjectName(u"LegQuery"_s);
    FLegend->setGeometry(query->x() - 20, query->y() + 2, 16, 16);
    // The query can be typed or picked: the button opens the selection, and typed text goes
    // through HandleChange. The formula below is different, since entering its field opens the
    // dialog at once.
    query->OnButtonClick = [this](QObject*) { ChooseQuery(); };
    query->SetButtonHint(LocalizedString(TSP::TextQueries));
    OpenOnEnter("Edt_Formula", [this] { EditFormula(); });
    ControlAs<TBorlexButtonEdit>(u"Edt_Formula"_s)->SetButtonHint(LocalizedString(TSP::TextParameter));
    TSP::WrapLabel(*this, "LBHint", LocalizedString(TSP::TextFormulaHint), 36);
}

TWClass_GraphicElementar* TWFRM_WDTimeLineDataSource::Element() const
{
    // Null without an object or when the parent is of another class. The callers then treat the
    // source as standing outside a multi-frame and show no hints.
    return FPropBorlex ? dynamic_cast<TWClass_GraphicElementar*>(FPropBorlex->GetParentGraphicElementar()) : nullptr;
}

void TWFRM_WDTimeLineDataSource::SetupEdits()
{
    const auto* source = dynamic_cast<const TWClass_WDTimeLineDataSource*>(FPropBorlex);
    if (!source)
        return;
    TLogTablePage::SetupEdits();
    const uint8_t kind = source->DataSourceType();
    // Any kind without a button of its own is shown as samples. A stored 5, for instance, checks
    // the button with value 9, while the object keeps its 5 until the user picks something.
    if (kind != 0 && kind != 1 && kind != 8)
        ShowRowValue("RdB_Samples", 9);
    SetupTableListEntry(source->QueryName(), TSP::QueryImage, ControlAs<TBorlexButtonEdit>(u"EDQuery"_s), FLegend,
                        TSP::D::PropQueryName, {});
    const TWClass_GraphicElementar* element = Element();
    const bool inMultiFrame = element && element->INFO_IsPartOfMFrame();
    // Whether the element is part of a multi-frame does not depend on any setting of this page, so
    // it is settled once per object here and not in UpdateEnabled.
    EnableRows({"GBMultiFrame", "LBIndex", "EDIndex"}, inMultiFrame);
    RefreshHints();
}

// Formula, query and kind of source are handled here; the two index fields and the check box
// return false and are left to the table page.
bool TWFRM_WDTimeLineDataSource::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // EditFormula has stored and reported the text already, so the row is only marked as done.
    if (row.Ident == TSP::D::PropFormula)
        return true;
    if (row.Ident == TSP::D::PropQueryName) {
        // The field shows a list entry with the name of the query in square brackets, and only
        // that name is stored. Comparing it with the stored one keeps a mere visit to the field
        // from being reported as a change.
        const QString name = Ext_LastBracketContent(ControlAs<TBorlexButtonEdit>(u"EDQuery"_s)->text(), u'[', u']');
        if (name != object.GetPVString(row.Ident)) {
            object.SetPVString(row.Ident, name);
            PropertyChange(row.Code);
        }
        return true;
    }
    if (row.Kind == TLogControlKind::Radio) {
        // The new kind is stored before the nodes are refreshed, because the tree has to see the
        // new kind when it builds them.
        object.SetPVByte(row.Ident, row.Value);
        // The parameter nodes follow the kind of source.
        object.TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    return false;
}

void TWFRM_WDTimeLineDataSource::UpdateEnabled()
{
    const auto* source = dynamic_cast<const TWClass_WDTimeLineDataSource*>(FPropBorlex);
    if (!source)
        return;
    // The kind decides which details count: 0 needs a query, 8 and 9 need an index for the
    // measuring point, and 1 needs neither, so both parts are grey.
    const uint8_t kind = source->DataSourceType();
    EnableRows({"EDQuery"}, kind == 0);
    EnableRows({"GBINV", "LBInvIndex", "EdINVIndex"}, kind == 8 || kind == 9);
    RefreshHints();
}

// Runs from SetupEdits and UpdateEnabled, because the hints name the objects behind the current
// index values. Without a source or an element both texts stay empty, and setting them still
// removes the hints of the previous object.
void TWFRM_WDTimeLineDataSource::RefreshHints()
{
    const auto* source = dynamic_cast<const TWClass_WDTimeLineDataSource*>(FPropBorlex);
    const TWClass_GraphicElementar* element = Element();
    QString objectHint;
    QString pointHint;
    if (source && element) {
        // The stored number names the frame's objects as the frame does (0 all objects, then from
        // 1); the measuring points of an object count it from 0.
        objectHint = element->DATA_GetFrameObjectNameHint(int32_t(source->MFrameObjIndex()));
        // One is taken off because this call counts objects from 0. A stored 3 is passed as 2, and
        // a stored 0, which stands for all objects, arrives as -1.
        pointHint = element->DATA_GetMessPointNameHint(source->DataSourceType(), int32_t(source->MFrameObjIndex()) - 1,
                                                       source->INVObjIndex());
    }
    for (const char* name : {"GBMultiFrame", "EDIndex"})
        Control(QString::fromLatin1(name))->setToolTip(objectHint);
    for (const char* name : {"GBINV", "EdINVIndex"})
        Control(QString::fromLatin1(name))->setToolTip(pointHint);
}

// Puts the chosen entry into the field and then runs the same path as typed text, so that cutting
// out the name, comparing and reporting exist only once.
void TWFRM_WDTimeLineDataSource::ChooseQuery()
{
    auto* source = dynamic_cast<TWClass_WDTimeLineDataSource*>(FPropBorlex);
    if (!source || InSetup())
        return;
    QString entry = source->QueryName();
    const QPointer<TWFRM_WDTimeLineDataSource> page(this);
    // The dialog result is tested first and the page second; either one failing ends the method
    // before a control is touched.
    if (!SelectTableDialog(source, TSP::D::PropQueryName, TSP::QueryImage, GetCenterPos(), entry,
                           LocalizedStringColon(TSP::TextQueries), LocalizedString(TSP::TextDataSource), {}) ||
        !page)
        return;
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDQuery"_s);
    {
        // The guard covers just the writing of the field and ends with the block. The call to
        // HandleChange comes after it and is the one place where the choice is stored. Choosing
        // the query that is already set changes nothing.
        const TSetupGuard guard(this);
        SetTableListEntry(entry, edit, FLegend);
    }
    HandleChange(*Row("EDQuery"), *source);
}

// Edits a copy of the formula and writes it back only after a confirmed dialog. The focus returns
// to the tree in both cases, so that the field, which opens the dialog on entry, does not keep it.
void TWFRM_WDTimeLineDataSource::EditFormula()
{
    auto* source = dynamic_cast<TWClass_WDTimeLineDataSource*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"Edt_Formula"_s);
    if (!source || !edit || InSetup())
        return;
    QString formula = source->Formula();
    const QPointer<TWFRM_WDTimeLineDataSource> page(this);
    const bool confirmed =
        EditMacroText(source, TSP::D::PropFormula,
                      LocalizedString(TSP::TextParameter) + u": "_s + source->GetUserClassName(), GetCenterPos(),
                      formula, tedmt_formel);
    if (!page)
        return;
    if (confirmed) {
        {
            // The field is updated under the guard; storing and reporting follow explicitly below.
            const TSetupGuard guard(this);
            edit->setText(formula);
        }
        source->SetPVString(TSP::D::PropFormula, formula);
        PropertyChange(TSP::ChangeComplete);
    }
    SetFocusToTreeView();
}

void TWFRM_WDTimeLineDataSource::ShowHelpValues()
{
    ShowRowValue("RdB_Filters", 8);
    ShowRowValue("EdINVIndex", 1);
    ShowRowValue("EDIndex", 1);
    // The sample has no element that could be part of a multi-frame, so this group is greyed by
    // hand.
    EnableRows({"GBMultiFrame", "LBIndex", "EDIndex"}, false);
    if (auto* formula = ControlAs<TBorlexButtonEdit>(u"Edt_Formula"_s))
        formula->setText(u"$WST:WSTABS$"_s);
}

// ---- The calculation

std::span<const TLogPageRow> TWFRM_WDTimeLineCalculation::ControlRows()
{
    return TSP::CalculationRows;
}

TWFRM_WDTimeLineCalculation::TWFRM_WDTimeLineCalculation(QWidget* owner)
    : TLogTablePage(owner, TSP::CalculationRows, 300, 218)
{
    // The lists are filled once here; SetupEdits only moves the selection and relies on the
    // entries being there.
    TSP::FillList(*this, "DRStat", TSP::CalculationStatisticTexts);
    TSP::FillList(*this, "DRRel", TSP::SixUnitTexts);
}

void TWFRM_WDTimeLineCalculation::SetupEdits()
{
    const auto* calculation = dynamic_cast<const TWClass_WDTimeLineCalculation*>(FPropBorlex);
    if (!calculation)
        return;
    TLogTablePage::SetupEdits();
    // The stored bytes are no list positions, so both selections are set after the base class has
    // filled the table, each with the function that belongs to its list.
    TSP::List(*this, "DRStat")->setCurrentIndex(
        ChartTimePageRules::CalculationStatisticIndex(calculation->GetPVByte(TSP::C::PropStatisticType)));
    TSP::List(*this, "DRRel")->setCurrentIndex(
        ChartTimePageRules::SixUnitIndex(calculation->GetPVByte(TSP::C::PropTimeRangeType)));
}

// The two lists store through StoreChoice with their own rule. The kind of calculation needs more
// than storing, and axis and time position return false, to be handled by the table page.
bool TWFRM_WDTimeLineCalculation::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Ident == TSP::C::PropStatisticType)
        return TSP::StoreChoice(*this, row, object, ChartTimePageRules::CalculationStatisticValue);
    if (row.Ident == TSP::C::PropTimeRangeType)
        return TSP::StoreChoice(*this, row, object, ChartTimePageRules::SixUnitValue);
    if (row.Ident != TSP::C::PropCalcType)
        return false;
    // Stored first, since the graphic's child nodes refreshed below depend on it. If there is no
    // series above or it has no graphic, the value is still stored and reported.
    object.SetPVByte(row.Ident, row.Value);
    // Calculated values are drawn with other parts than measured ones.
    if (const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(object.GetParentClass(TSP::TimeLineSerie)))
        if (TW_Borlex* graphic = serie->GetChildObject(TWClass_WDTimeLineSerie::PropGraphic))
            graphic->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(row.Code);
    return true;
}

void TWFRM_WDTimeLineCalculation::UpdateEnabled()
{
    const auto* calculation = dynamic_cast<const TWClass_WDTimeLineCalculation*>(FPropBorlex);
    if (!calculation)
        return;
    // All seven rows describe the statistic and are switched together, labels included. The axis
    // choice is not among them, as it applies to measured and calculated values alike.
    EnableRows({"LBTimeMode", "LBStatType", "LBTime", "DRStat", "DRRel", "RBModeStart", "RBModeMiddle"},
               ChartTimePageRules::StatisticControlsEnabled(calculation->GetPVByte(TSP::C::PropCalcType)));
}

void TWFRM_WDTimeLineCalculation::ShowHelpValues()
{
    ShowRowValue("RBMes", tlca_cData);
    ShowRowValue("RBLeft", tlca_aLeft);
    TSP::List(*this, "DRStat")->setCurrentIndex(0);
    TSP::List(*this, "DRRel")->setCurrentIndex(3);
    // Measured data is the checked sample, so the statistic rows are greyed here just as
    // UpdateEnabled would do for an object.
    EnableRows({"LBTimeMode", "LBStatType", "LBTime", "DRStat", "DRRel", "RBModeStart", "RBModeMiddle"}, false);
}

// ---- The aggregation

std::span<const TLogPageRow> TWFRM_WDTimeLineAggregation::ControlRows()
{
    return TSP::AggregationRows;
}

TWFRM_WDTimeLineAggregation::TWFRM_WDTimeLineAggregation(QWidget* owner)
    : TLogTablePage(owner, TSP::AggregationRows, 300, 176)
{
    TSP::WrapLabel(*this, "LBList", LocalizedString(TSP::TextListHint), 44);
    TSP::FillList(*this, "DRStat", TSP::AggregationStatisticTexts);
    ControlAs<TBorlexButtonEdit>(u"EDList"_s)->SetButtonHint(LocalizedString(TSP::TextSeries));
    // The list of numbers is changed in the dialog only, where the whole text can be checked
    // before anything is replaced.
    OpenOnEnter("EDList", [this] { EditList(); });
}

void TWFRM_WDTimeLineAggregation::SetupEdits()
{
    const auto* aggregation = dynamic_cast<const TWClass_WDTimeLineAggregation*>(FPropBorlex);
    if (!aggregation)
        return;
    TLogTablePage::SetupEdits();
    // The numbers are joined with a comma, the same separator that EditList uses to take the text
    // apart. The two have to stay alike, because EditList starts from the text in this field.
    if (const TWClass_IDList* list = aggregation->SourceSeries())
        ControlAs<TBorlexButtonEdit>(u"EDList"_s)->setText(list->GetSeparatedIDs(u','));
    TSP::List(*this, "DRStat")->setCurrentIndex(
        ChartTimePageRules::AggregationStatisticIndex(aggregation->GetPVByte(TSP::A::PropStatisticType)));
}

// The list field is claimed without action, as EditList stores it. The aggregation type returns
// false and is left to the table page.
bool TWFRM_WDTimeLineAggregation::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Kind == TLogControlKind::Edit)
        return true;
    if (row.Ident != TSP::A::PropStatisticType)
        return false;
    TSP::StoreChoice(*this, row, object, ChartTimePageRules::AggregationStatisticValue);
    // A new statistic can bring in or take away stacking, so the tree is rebuilt after each
    // choice, once the value has been stored. EditList does this only while stacking is set.
    RebuildSeriesTree();
    return true;
}

// Takes the text of the field through a dialog, checks it as a whole and only then replaces the
// numbers in the list object. The page may vanish during the dialog, so nothing is touched before
// the test of the pointer.
void TWFRM_WDTimeLineAggregation::EditList()
{
    auto* aggregation = dynamic_cast<TWClass_WDTimeLineAggregation*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDList"_s);
    TWClass_IDList* list = aggregation ? aggregation->SourceSeries() : nullptr;
    if (!list || !edit || InSetup())
        return;
    QString text = edit->text();
    const QPoint at = edit->mapToGlobal(QPoint(0, 0));
    // The tree may build its pages anew while the dialog is open.
    const QPointer<TWFRM_WDTimeLineAggregation> page(this);
    const bool confirmed = EditStringDialog(text, LocalizedString(TSP::TextSeries), false, 0, at);
    if (!page)
        return;
    if (confirmed) {
        std::vector<uint32_t> numbers;
        QString badPart;
        // Parsing fills a separate vector, which leaves the list intact on an error. With "1,x"
        // the two old numbers or whatever was there remain, and the message names the part that
        // could not be read.
        if (!TWClass_IDList::ParseSeparatedIDs(text, u',', numbers, badPart)) {
            // The whole list or nothing: the old one stays.
            const QPoint below = edit->mapToGlobal(QPoint(0, edit->height()));
            MessageBoxTextAt(LocalizedStringFmt(TSP::TextNotASeriesNumber, {TWVariant::FromString(badPart)}),
                             LocalizedString(TSP::TextInputControl), mtError, below.x(), below.y());
        } else {
            {
                const TSetupGuard guard(this);
                edit->setText(text);
            }
            // The list is emptied before the new numbers go in; adding alone would append them to
            // the old ones.
            list->FreeAll();
            list->AddIDs(numbers);
            PropertyChange(TSP::ChangeComplete);
            // Only a stack has tree nodes that depend on which series are listed, so the other
            // statistics are spared the rebuild.
            if (aggregation->StatisticType() == tsm_Stack)
                RebuildSeriesTree();
        }
    }
    SetFocusToTreeView();
}

void TWFRM_WDTimeLineAggregation::RebuildSeriesTree()
{
    // Refreshes the nodes below the series and then selects the node of the edited object again,
    // since the refresh covers the part of the tree it stands in. Without an object or a series
    // above it nothing happens.
    if (TW_Borlex* serie = FPropBorlex ? FPropBorlex->GetParentClass(TSP::TimeLineSerie) : nullptr) {
        serie->TreeViewUI_RefreshChildNodes(false);
        SelectTVNode(FPropBorlex, false);
    }
}

void TWFRM_WDTimeLineAggregation::ShowHelpValues()
{
    ControlAs<TBorlexButtonEdit>(u"EDList"_s)->setText(u"1,2"_s);
    TSP::List(*this, "DRStat")->setCurrentIndex(0);
    ShowRowValue("RBModeDate", tlago_EqualTimeStamp);
}

// ---- The fixed line

std::span<const TLogPageRow> TWFRM_WDTimeLineFixedLine::ControlRows()
{
    return TSP::FixedLineRows;
}

TWFRM_WDTimeLineFixedLine::TWFRM_WDTimeLineFixedLine(QWidget* owner)
    : TLogTablePage(owner, TSP::FixedLineRows, 300, TSP::FixedLineBevel + 2)
{
    // One step of the arrows changes the value by 10, although the field takes four decimals;
    // finer values are typed.
    ControlAs<TBorlexSpinEdit>(u"VEdit"_s)->SetIncrement(10);
    AddBevel(u"BV1"_s, TSP::FixedLineBevel);
    AddSubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), u"SubFrameLine"_s, TSP::FixedLineBevel + 3,
                [](TW_Borlex& object) -> TW_Borlex* {
                    auto* fixedLine = dynamic_cast<TWClass_WDTimeLineFixedLine*>(&object);
                    return fixedLine ? fixedLine->Line() : nullptr;
                });
}

void TWFRM_WDTimeLineFixedLine::UpdateEnabled()
{
    // Asks the check box and not the object, so the result follows what is visible on the page. A
    // line that is not shown has no use for a legend entry.
    const auto* show = ControlAs<TBorlexCheckBox>(u"CB_Show"_s);
    EnableRows({"CB_Legend"}, show && show->isChecked());
}

void TWFRM_WDTimeLineFixedLine::ShowHelpValues()
{
    ShowRowValue("VEdit", 32.1);
    ShowRowValue("RBLeft", 0);
    ShowRowValue("CB_Show", 1);
    ShowRowValue("CB_Legend", 1);
}

// ---- The measurement frequency

std::span<const TLogPageRow> TWFRM_WDMesFrequency::ControlRows()
{
    return TSP::FrequencyRows;
}

TWFRM_WDMesFrequency::TWFRM_WDMesFrequency(QWidget* owner) : TLogTablePage(owner, TSP::FrequencyRows, 300, 136)
{
    TSP::WrapLabel(*this, "LBHint", LocalizedString(TSP::TextFrequencyHint), 32);
    // These are the same five units as on the time axis pages, so FillTimeUnitList, ShowTimeUnit
    // and FiveUnitValue have to be used together here.
    for (const char* name : {"DRStartType", "DRStopType"})
        FillTimeUnitList(*TSP::List(*this, name));
}

void TWFRM_WDMesFrequency::SetupEdits()
{
    if (!FPropBorlex)
        return;
    // The base class comes first; the two unit lists then get their position from the stored
    // bytes.
    TLogTablePage::SetupEdits();
    ShowTimeUnit(*TSP::List(*this, "DRStartType"), FPropBorlex->GetPVByte(TSP::M::PropStartTimeType));
    ShowTimeUnit(*TSP::List(*this, "DRStopType"), FPropBorlex->GetPVByte(TSP::M::PropStopTimeType));
}

bool TWFRM_WDMesFrequency::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Kind == TLogControlKind::Radio) {
        // The signs are stored as a truth value, not as a byte like other radio rows: RBStartG
        // with 0 stores false for ">", RBStartE with 1 stores true for ">=". The lower row of
        // buttons works the same way.
        object.SetPVBoolean(row.Ident, row.Value != 0);
        PropertyChange(row.Code);
        return true;
    }
    if (row.Kind != TLogControlKind::Combo)
        return false;
    // Both lists share this line, because the row itself says which property is meant. StoreChoice
    // reports the change, so nothing else is needed.
    return TSP::StoreChoice(*this, row, object, ChartTimePageRules::FiveUnitValue);
}

void TWFRM_WDMesFrequency::UpdateEnabled()
{
    const auto* check = ControlAs<TBorlexCheckBox>(u"CBCheckFre"_s);
    // Limits, units and signs count only while the check is switched on. The box itself is left
    // out of the list, or it could not be ticked again.
    EnableRows({"RBStartG", "RBStartE", "EDStartValue", "DRStartType", "RBStopL", "RBStopE", "EDStopValue",
                "DRStopType"},
               check && check->isChecked());
}

void TWFRM_WDMesFrequency::ShowHelpValues()
{
    // The sample shows one strict sign and one with equality, ">" for the lower limit and "<=" for
    // the upper one, with the upper unit one step larger than the lower.
    ShowRowValue("CBCheckFre", 1);
    ShowRowValue("RBStartG", 0);
    ShowRowValue("RBStopE", 1);
    TSP::List(*this, "DRStartType")->setCurrentIndex(2);
    TSP::List(*this, "DRStopType")->setCurrentIndex(3);
}
