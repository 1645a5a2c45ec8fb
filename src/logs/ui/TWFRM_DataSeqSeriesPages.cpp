/*
 * Implements three property pages for a measured-curve column: the title of one series, the
 * arrangement of the series, and the curve breaks and drawing order common to them. The controls
 * come from constexpr tables whose rows tie a control to a property number and a change code, so
 * the overrides hold just what a row can't express: dependent properties, tree refreshes and
 * enabling. Where a change is handled here, the property object is written first, then the tree
 * nodes that depend on it are refreshed, and PropertyChange comes last. The pages reach their
 * object through FPropBorlex; the arrangement page writes to the options object below it instead.
 */
#include "logs/ui/TWFRM_DataSeqSeriesPages.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ValueAxis.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace TWFRMDataSeqSeriesPagesDetail {

using enum TLogControlKind;
using O = TWClass_DataSeqSeriesOptions;
using X = TWClass_DataSeqSeriesExtOptions;

// A row carries one of these codes, and the handlers pass it on to PropertyChange. A new row needs
// the code that matches the effect of its property.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
// Shared by the LBCutBy row and the caption of the number dialog, so field and dialog show the
// same text.
constexpr uint16_t TextBreakAt = 3233;

// clang-format off
constexpr TLayerPageControl SerieRows[] = {
    {.Kind = lpk_Edit, .Name = u"EDName", .Caption = 3234, .CaptionEnd = lpc_Colon, .Label = u"LBName", .Ident = TWClass_DataSeqSerie::PropUserCaption, .Code = ChangeCalculate},
    {.Kind = lpk_Group, .Name = u"GBType", .Caption = 4898},
    {.Kind = lpk_Radio, .Name = u"RBOriginal", .Caption = 4896, .Parent = u"GBType"},
    {.Kind = lpk_Radio, .Name = u"RBStatistic", .Caption = 4897, .Parent = u"GBType"},
};

// One row per control: the table is read across. The inverted width and spacing boxes carry no
// property of their own: the page writes them.
constexpr TLogPageRow DrawSeriesRows[] = {
    {.Name = "LBDType", .Kind = Label, .Caption = 6434, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "RBSingle", .Kind = Radio, .Caption = 3180, .Ident = O::PropDrawStapel, .Code = ChangePictures, .Left = 16, .Top = 24, .Width = 276, .Value = 0},
    {.Name = "RBStapel", .Kind = Radio, .Caption = 3181, .Ident = O::PropDrawStapel, .Code = ChangePictures, .Left = 16, .Top = 46, .Width = 276, .Value = 1},
    {.Name = "CBStapel100", .Kind = Check, .Caption = 3182, .Ident = O::PropStapel100, .Code = ChangePictures, .Left = 32, .Top = 68, .Width = 260},
    {.Name = "LBArange", .Kind = Label, .Caption = 3183, .Suffix = ":", .Left = 8, .Top = 96},
    {.Name = "RBOverlap", .Kind = Radio, .Caption = 3176, .Ident = O::PropArangeHorizontal, .Code = ChangeCalculate, .Left = 16, .Top = 114, .Width = 276, .Value = 0},
    {.Name = "CBParameterAxisEachSerie", .Kind = Check, .Caption = 4663, .Ident = O::PropParameterAxisEachSerie, .Code = ChangeCalculate, .Left = 32, .Top = 136, .Width = 260},
    {.Name = "RBArange", .Kind = Radio, .Caption = 3177, .Ident = O::PropArangeHorizontal, .Code = ChangeCalculate, .Left = 16, .Top = 158, .Width = 276, .Value = 1},
    {.Name = "LBHor", .Kind = Label, .Caption = 3205, .Suffix = ":", .Left = 8, .Top = 186},
    {.Name = "CBDrawEmptySeries", .Kind = Check, .Caption = 3184, .Ident = O::PropDrawEmptySeries, .Code = ChangeCalculate, .Left = 16, .Top = 204, .Width = 276},
    {.Name = "CBUserWide", .Kind = Check, .Caption = 3204, .Suffix = ":", .Code = ChangeCalculate, .Left = 16, .Top = 230, .Width = 170},
    {.Name = "EDUserWide", .Kind = Spin, .Ident = O::PropUserHorizontalWide, .Code = ChangeCalculate, .Left = 190, .Top = 228, .Width = 70, .Min = 1, .Max = 200, .Decimals = 1, .Scale = 10},
    {.Name = "LBUserWideUnit", .Kind = Label, .Suffix = "mm", .Left = 264, .Top = 232},
    {.Name = "CBUserDistance", .Kind = Check, .Caption = 3206, .Suffix = ":", .Code = ChangeCalculate, .Left = 16, .Top = 256, .Width = 170},
    {.Name = "EDUserDistance", .Kind = Spin, .Ident = O::PropUserHorizontalDistance, .Code = ChangeCalculate, .Left = 190, .Top = 254, .Width = 70, .Min = -20, .Max = 200, .Decimals = 1, .Scale = 10},
    {.Name = "LBUserDistanceUnit", .Kind = Label, .Suffix = "mm", .Left = 264, .Top = 258},
};

// One row per control: the table is read across.
constexpr TLogPageRow ExtOptionRows[] = {
    {.Name = "LB1", .Kind = Label, .Caption = 3100, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "CBCutCurve", .Kind = Check, .Ident = X::PropCutCurve, .Code = ChangePictures, .Left = 16, .Top = 24, .Width = 18},
    {.Name = "LBCutCurve", .Kind = Label, .Caption = 3232, .Left = 36, .Top = 26},
    {.Name = "LBCutBy", .Kind = Label, .Caption = TextBreakAt, .Suffix = ":", .Left = 36, .Top = 54},
    {.Name = "EDDistance", .Kind = Spin, .Ident = X::PropCutCurveDistance, .Code = ChangePictures, .Left = 196, .Top = 50, .Width = 70, .Min = 0.1, .Max = 10000, .Decimals = 1, .Pops = true},
    {.Name = "LBUnit", .Kind = Label, .Suffix = "m", .Left = 270, .Top = 54},
    {.Name = "LB2", .Kind = Label, .Caption = 1817, .Suffix = ":", .Left = 8, .Top = 84},
    {.Name = "CBOriDrawOrder", .Kind = Check, .Ident = X::PropOriginalDrawOrder, .Code = ChangeRedraw, .Left = 16, .Top = 102, .Width = 18},
    {.Name = "LBOriDrawOrder", .Kind = Label, .Caption = 5856, .Left = 36, .Top = 104},
};
// clang-format on

TWClass_DataSeq* DataSeqAbove(const TW_Borlex* object)
{
    // The walk starts at the parent, so an object is not found as its own column even if it is
    // one. The nearest match wins.
    for (TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex())
        if (auto* dataSeq = dynamic_cast<TWClass_DataSeq*>(parent))
            return dataSeq;
    // Reached for a null object as well as for one with no measured-curve column above it; callers
    // must test the result.
    return nullptr;
}

} // namespace TWFRMDataSeqSeriesPagesDetail

namespace DSQS = TWFRMDataSeqSeriesPagesDetail;

// ---- Series

std::span<const TLayerPageControl> TWFRM_DataSeqSerie::ControlRows()
{
    // The span points into a constexpr table, so it stays valid for the whole run of the program.
    return DSQS::SerieRows;
}

TWFRM_DataSeqSerie::TWFRM_DataSeqSerie(QWidget* owner) : TWFRM_LayerColumnPage(owner, DSQS::SerieRows, 300)
{
    // Must come first: the lookups by name below need the controls to exist.
    BuildControls();
    auto* name = ControlAs<TBorlexButtonEdit>(u"EDName"_s);
    name->Button()->setVisible(false);
    // Every series is an original one: the type is built but not offered.
    ControlNamed(u"GBType"_s)->hide();
    // The height ends 6 below the name field, since the hidden type group needs no room. A field
    // at y 20 with height 22 gives 48.
    SetDesignSize(300, name->y() + name->height() + 6);
}

bool TWFRM_DataSeqSerie::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    QString text = static_cast<TBorlexButtonEdit*>(control)->text();
    // Trailing white space goes, leading white space stays: "Qc  " is stored as "Qc", and a title
    // of blanks alone becomes empty.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // The comparison uses the trimmed text, so adding just a trailing blank to a stored title that
    // has none counts as no change and returns false.
    if (row.Ident != TWClass_DataSeqSerie::PropUserCaption || text == FPropBorlex->GetPVString(row.Ident))
        return false;
    FPropBorlex->SetPVString(row.Ident, text);
    return true;
}

void TWFRM_DataSeqSerie::AfterStore(const TLayerPageControl& /*row*/)
{
    // The row needs no look, as the title is the one property StoreControl accepts. The refresh
    // brings the node's name in the tree up to date with it.
    FPropBorlex->TreeViewUI_RefreshNodeName();
}

// ---- Arrangement

std::span<const TLogPageRow> TWFRM_DataSeqDrawSeries::ControlRows()
{
    return DSQS::DrawSeriesRows;
}

TWFRM_DataSeqDrawSeries::TWFRM_DataSeqDrawSeries(QWidget* owner)
    : TLogTablePage(owner, DSQS::DrawSeriesRows, 300, 284)
{
}

TWClass_DataSeqSeriesOptions* TWFRM_DataSeqDrawSeries::Options() const
{
    // A dynamic_cast of a null pointer gives null, so this holds for a page without an object too.
    // The result is null then, as it is for an object of another type.
    const auto* drawSeries = dynamic_cast<const TWClass_DataSeqDrawSeries*>(FPropBorlex);
    return drawSeries ? drawSeries->SeriesOptions() : nullptr;
}

TW_Borlex* TWFRM_DataSeqDrawSeries::RowObject() const
{
    // The property numbers in the table belong to the options class, so the rows have to write
    // there and not to FPropBorlex. HandleChange relies on this for its static_cast.
    return Options();
}

bool TWFRM_DataSeqDrawSeries::Checked(const char* name) const
{
    // The cast to QAbstractButton covers radio buttons and check boxes alike. An unknown name or a
    // control that is no button counts as not checked.
    const auto* button = dynamic_cast<const QAbstractButton*>(Control(QString::fromLatin1(name)));
    return button && button->isChecked();
}

void TWFRM_DataSeqDrawSeries::SetupEdits()
{
    if (const TWClass_DataSeqSeriesOptions* options = Options()) {
        // Checked: a width (spacing) of the user's, not the automatic one.
        ShowRowValue("CBUserWide", options->AutoHorizontalWide() ? 0 : 1);
        // The box is the inverse of the property: an automatic spacing shows 0, one set by the
        // user shows 1. Both boxes have no Ident, so they are filled here, ahead of the base call,
        // and any enabling that follows reads their new state.
        ShowRowValue("CBUserDistance", options->AutoHorizontalDistance() ? 0 : 1);
    }
    TLogTablePage::SetupEdits();
}

// Returns true for the rows written completely here, including their PropertyChange, and false for
// the others, which have no side effect to look after.
bool TWFRM_DataSeqDrawSeries::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& options = static_cast<TWClass_DataSeqSeriesOptions&>(object);
    const QString name = QString::fromLatin1(row.Name);
    if (name == u"CBUserWide"_s || name == u"CBUserDistance"_s) {
        // Inverts the box again on the way back: ticking CBUserWide gives automatic = false, so
        // the width in EDUserWide applies. The boxes are told apart by name because their rows
        // have no property number.
        const bool automatic = !Checked(row.Name);
        if (name == u"CBUserWide"_s)
            options.SetAutoHorizontalWide(automatic);
        else
            options.SetAutoHorizontalDistance(automatic);
        PropertyChange(row.Code);
        return true;
    }
    // May be null when no measured-curve column lies above, hence the tests before each use below.
    TWClass_DataSeq* dataSeq = DSQS::DataSeqAbove(FPropBorlex);
    if (row.Ident == DSQS::O::PropArangeHorizontal) {
        // Both radio buttons share one property and differ by Value alone: RBOverlap carries 0 and
        // writes false, RBArange carries 1 and writes true.
        options.SetArangeHorizontal(row.Value != 0);
        // The axis pages offered depend on the arrangement.
        if (dataSeq && dataSeq->ParameterAchse())
            dataSeq->ParameterAchse()->TreeViewUI_RefreshChildNodes(false);
        // The nodes below the series are refreshed as well as those below the parameter axis. Both
        // refreshes follow the setter, so the nodes are rebuilt from the new arrangement.
        if (const auto* drawSeries = dynamic_cast<const TWClass_DataSeqDrawSeries*>(FPropBorlex); drawSeries && drawSeries->Series())
            drawSeries->Series()->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    if (row.Ident == DSQS::O::PropParameterAxisEachSerie) {
        const bool each = Checked(row.Name);
        options.SetParameterAxisEachSerie(each);
        TWClass_ValueAxis* axis = dataSeq ? dataSeq->ParameterAchse() : nullptr;
        // Own axes cannot follow one master scale; switched off again, the master scale stays off.
        if (each && axis)
            axis->SetUseMasterSkala(false);
        // Runs for switching on and off, after the master scale has been dealt with, so the child
        // nodes reflect both settings.
        if (axis)
            axis->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    return false;
}

void TWFRM_DataSeqDrawSeries::UpdateEnabled()
{
    // Each detail follows the radio button it belongs to: the 100 % box needs RBStapel, the
    // separate axes need RBOverlap, and the column settings need RBArange. The controls are looked
    // up by string, so renaming a table row means changing the name here too.
    const bool arange = Checked("RBArange");
    Control(u"CBStapel100"_s)->setEnabled(Checked("RBStapel"));
    Control(u"CBParameterAxisEachSerie"_s)->setEnabled(Checked("RBOverlap"));
    for (const char* name : {"CBDrawEmptySeries", "CBUserWide", "CBUserDistance"})
        Control(QString::fromLatin1(name))->setEnabled(arange);
    // Two conditions must hold for the number fields. With RBArange chosen and CBUserWide clear,
    // the box can be ticked but its field stays disabled.
    Control(u"EDUserWide"_s)->setEnabled(arange && Checked("CBUserWide"));
    Control(u"EDUserDistance"_s)->setEnabled(arange && Checked("CBUserDistance"));
}

void TWFRM_DataSeqDrawSeries::ShowHelpValues()
{
    ShowRowValue("RBSingle", 0);
    ShowRowValue("RBOverlap", 0);
    ShowRowValue("CBDrawEmptySeries", 1);
    ShowRowValue("EDUserWide", 400);
    ShowRowValue("EDUserDistance", 400);
    // Matches the sample state above: with RBSingle shown there is no stacking to scale to 100 %.
    for (const char* name : {"CBStapel100", "EDUserWide", "EDUserDistance"})
        Control(QString::fromLatin1(name))->setEnabled(false);
}

// ---- Settings for all series

std::span<const TLogPageRow> TWFRM_DataSeqSeriesExtOptions::ControlRows()
{
    return DSQS::ExtOptionRows;
}

TWFRM_DataSeqSeriesExtOptions::TWFRM_DataSeqSeriesExtOptions(QWidget* owner)
    : TLogTablePage(owner, DSQS::ExtOptionRows, 300, 140)
{
    // The long captions wrap beside their boxes.
    for (const auto& [box, label] : {std::pair{"CBCutCurve", "LBCutCurve"}, std::pair{"CBOriDrawOrder", "LBOriDrawOrder"}}) {
        // The box rows have a width of 18 and no caption, so the text sits in a label of its own,
        // 256 wide and 30 high, which leaves room to wrap.
        auto* caption = ControlAs<TBorlexLabel>(QString::fromLatin1(label));
        caption->setWordWrap(true);
        caption->setGeometry(caption->x(), caption->y(), 256, 30);
        // The box repeats the label's text as its tool tip, because it has no caption itself.
        Control(QString::fromLatin1(box))->setToolTip(caption->text());
    }
    OpenOnEnter("EDDistance", [this] { EditDistance(); });
}

void TWFRM_DataSeqSeriesExtOptions::UpdateEnabled()
{
    // The distance matters just while curves are cut, so its label and field follow the box. The
    // drawing order is independent and stays enabled.
    const bool cut = ControlAs<TBorlexCheckBox>(u"CBCutCurve"_s)->isChecked();
    Control(u"LBCutBy"_s)->setEnabled(cut);
    Control(u"EDDistance"_s)->setEnabled(cut);
}

void TWFRM_DataSeqSeriesExtOptions::ShowHelpValues()
{
    ShowRowValue("CBCutCurve", 1);
    ShowRowValue("EDDistance", 1);
}

void TWFRM_DataSeqSeriesExtOptions::EditDistance()
{
    auto* options = dynamic_cast<TWClass_DataSeqSeriesExtOptions*>(FPropBorlex);
    // No dialog opens while the page is being filled or when the object is of another type.
    if (options && !InSetup()) {
        double distance = options->CutCurveDistance();
        QWidget* label = Control(u"LBCutBy"_s);
        // The dialog edits a local copy, and the options change only if it is confirmed with a
        // different number. 10000 and 0.1 are also the Max and Min of the EDDistance row; change
        // them together.
        if (EditRealDialog(distance, LocalizedStringColon(DSQS::TextBreakAt), u"[m] :"_s,
                           label->mapToGlobal(QPoint(0, label->height())), 1, 2, 10000, 0.1) &&
            distance != options->CutCurveDistance()) {
            // Store, show, report: the field is updated by hand because the new value came from
            // the dialog and not from typing.
            options->SetCutCurveDistance(distance);
            ShowRowValue("EDDistance", distance);
            PropertyChange(DSQS::ChangePictures);
        }
    }
    // Also runs after a cancel or when no dialog was opened, so the focus leaves the number field
    // in every case.
    SetFocusToTreeView();
}
