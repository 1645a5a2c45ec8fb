/*
 * Builds the property page of one grain-size analysis and carries its values both ways. The
 * constructor stacks the controls and wires their signals, SetupEdits copies a view taken from the
 * editor into them, and the change handlers hand user input back through Editor(). Changing the
 * type or the portion switch refills the page first and then rebuilds the object's tree children
 * if the editor reports a change. The handlers of edited values return while InSetup() holds or no
 * object is set, so filling the controls does not write back into the object.
 */
#include "geotechnics/ui/TWFRM_GrainMain.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxDateEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainMainDetail {

using M = TWClass_GrainMain;

} // namespace TWFRMGrainMainDetail

TWFRM_GrainMain::TWFRM_GrainMain(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainMainDetail;
    SetDesignSize(250, 470);
    QWidget* panel = FindFramePanel();
    // Running y position of the next row. A label advances it by 18 and a control by 28, so the
    // first label sits at 4, the drop-down at 22 and the first check box at 50. The order of the
    // calls below is therefore the order on the page.
    int top = 4;
    const auto label = [&](const QString& name, uint16_t text) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(name);
        l->move(8, top);
        l->SetCaption(LocalizedStringColon(text));
        top += 18;
        return l;
    };
    // Names and places the control at the current row and ties it to its property ident. The
    // control must already be a child of the panel, because its geometry is given in panel
    // coordinates.
    const auto edit = [&](const QString& name, uint8_t ident, QWidget* control) {
        control->setObjectName(name);
        control->setGeometry(8, top, 234, 21);
        SetControlIdent(control, ident);
        top += 28;
    };
    label(u"lbl_AnalysisType"_s, 5325);
    FDdlAnalysisType = new TBorlexCBDropDownList(panel);
    // The row order matters: the row index goes unchanged to ChooseAnalysisType, and SetupEdits
    // selects a row by the view's TypeIndex.
    FDdlAnalysisType->addItems({LocalizedString(5794), LocalizedString(5795), LocalizedString(5796)});
    edit(u"ddl_AnalysisType"_s, M::PropAnalysisType, FDdlAnalysisType);
    FCbxFilterPortion = new TBorlexCheckBox(panel);
    FCbxFilterPortion->setText(LocalizedString(5799));
    edit(u"cbx_FilterPortion"_s, M::PropPortionByte, FCbxFilterPortion);
    // Hidden until a view asks for it. Its row stays reserved, because the running position has
    // already moved on, so showing it later shifts no other control.
    FCbxFilterPortion->setVisible(false);
    FCbxPreSieve = new TBorlexCheckBox(panel);
    FCbxPreSieve->setText(LocalizedString(5695));
    edit(u"cbx_PreSieve"_s, M::PropPreSieve, FCbxPreSieve);
    label(u"lbl_Number"_s, 5319);
    FTbxNumber = new TBorlexEdit(panel);
    edit(u"tbx_Number"_s, M::PropNumber, FTbxNumber);
    label(u"lbl_ExtractionType"_s, 5321);
    FTbxExtractionType = new TBorlexEdit(panel);
    edit(u"tbx_ExtractionType"_s, M::PropExtractionType, FTbxExtractionType);
    label(u"lbl_Rates"_s, 5320);
    FTbxRates = new TBorlexButtonEdit(panel);
    FTbxRates->SetButtonGlyph(btglyph_Calc);
    FTbxRates->SetButtonHint(LocalizedString(5378));
    edit(u"tbx_Rates"_s, M::PropRates, FTbxRates);
    label(u"lbl_SoilType"_s, 1822);
    FTbxSoilType = new TBorlexEdit(panel);
    edit(u"tbx_SoilType"_s, M::PropSoilType, FTbxSoilType);
    label(u"lbl_Person"_s, 5322);
    FTbxPerson = new TBorlexEdit(panel);
    edit(u"tbx_Person"_s, M::PropPerson, FTbxPerson);
    label(u"lbl_Completed"_s, 5323);
    FDtpCompleted = new TBorlexCxDateEdit(panel);
    edit(u"dtp_Completed"_s, M::PropCompleted, FDtpCompleted);
    label(u"lbl_ExtractionDate"_s, 5324);
    FDtpExtractionDate = new TBorlexCxDateEdit(panel);
    edit(u"dtp_ExtractionDate"_s, M::PropExtractionDate, FDtpExtractionDate);
    label(u"lbl_Comment"_s, 1825);
    FMemComment = new TBorlexMemo(panel);
    FMemComment->setObjectName(u"mem_Comment"_s);
    FMemComment->setGeometry(8, top, 234, 60);
    SetControlIdent(FMemComment, M::PropComment);

    // QComboBox::activated fires for a user's choice and not for setCurrentIndex, so selecting the
    // row in SetupEdits does not come back here.
    connect(FDdlAnalysisType, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { ddl_Change(index); }); });
    for (TBorlexEdit* text : {FTbxNumber, FTbxExtractionType, FTbxSoilType, FTbxPerson})
        connect(text, &QLineEdit::textChanged, this, [this] { tbx_Change(); });
    // Connected apart from the loop above because a braced list needs a single element type, and
    // this control is a TBorlexButtonEdit.
    connect(FTbxRates, &QLineEdit::textChanged, this, [this] { tbx_Change(); });
    // QPlainTextEdit emits textChanged for setPlainText as well as for typing, so without the
    // InSetup() test a refill would store the text again.
    connect(FMemComment, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        Editor().SetComment(FMemComment->toPlainText());
    });
    connect(FDtpCompleted, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        Editor().SetCompleted(FDtpCompleted->GetValue());
    });
    connect(FDtpExtractionDate, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        Editor().SetExtractionDate(FDtpExtractionDate->GetValue());
    });
    connect(FCbxFilterPortion, &QCheckBox::clicked, this,
            [this](bool checked) { ApplicationRunGuarded([this, checked] { cbx_FilterPortionClick(checked); }); });
    connect(FCbxPreSieve, &QCheckBox::clicked, this,
            [this](bool checked) { ApplicationRunGuarded([this, checked] { cbx_PreSieveClick(checked); }); });
    // OnButtonClick is a callable member rather than a Qt signal, hence the assignment in place of
    // connect.
    FTbxRates->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { btn_CalcRatesClick(); }); };
}

// Wraps the current object in a new editor at each call, so no editor outlives a change of object.
// The static_cast holds because SetPropertyClassObject passes on either a TWClass_GrainMain or
// null; callers test FPropBorlex before they come here.
TGrainMainEditor TWFRM_GrainMain::Editor()
{
    return TGrainMainEditor(static_cast<TWClass_GrainMain*>(FPropBorlex));
}

// An object of another class becomes null through the dynamic_cast, and the page then behaves as
// if it had none.
void TWFRM_GrainMain::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(dynamic_cast<TWClass_GrainMain*>(object), handler);
}

void TWFRM_GrainMain::SetupEdits()
{
    using namespace TWFRMGrainMainDetail;
    if (!FPropBorlex)
        return;
    // The view is a snapshot taken before any control is touched, so the signals raised while
    // filling cannot mix old and new values.
    const TGrainMainView view = Editor().Fill();
    FCbxPreSieve->setChecked(view.PreSieve);
    ShowGrainText(FTbxNumber, view.Texts.Number);
    ShowGrainText(FTbxPerson, view.Texts.Person);
    ShowGrainText(FTbxExtractionType, view.Texts.ExtractionType);
    ShowGrainText(FTbxRates, view.Texts.Rates);
    ShowGrainText(FTbxSoilType, view.Texts.SoilType);
    // Setting equal text again would move the cursor to the start and drop the undo history, so
    // the memo is left alone when nothing differs.
    if (FMemComment->toPlainText() != view.Texts.Comment)
        FMemComment->setPlainText(view.Texts.Comment);
    FDtpCompleted->SetValue(view.Completed);
    FDtpExtractionDate->SetValue(view.ExtractionDate);
    FDdlAnalysisType->setCurrentIndex(view.TypeIndex);
    // A caption of 0 and a visibility of Keep both mean "leave as it is", so the check box then
    // retains what an earlier fill gave it.
    if (view.PortionCaption != 0)
        FCbxFilterPortion->setText(LocalizedString(view.PortionCaption));
    if (view.PortionVisibility != TGrainMainView::Keep)
        FCbxFilterPortion->setVisible(view.PortionVisibility == TGrainMainView::Show);
    FCbxFilterPortion->setChecked(view.PortionChecked);
}

void TWFRM_GrainMain::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The clock is read once so that both date fields show the same moment.
    const double now = Ext_NowDateTime();
    // Changing the dates emits dateTimeChanged; the guard keeps those handlers from storing the
    // sample dates in an object.
    TSetupGuard guard(this);
    FDtpCompleted->SetValue(now);
    FDtpExtractionDate->SetValue(now);
}

// SetupEdits takes no TSetupGuard itself, so a refill goes through the base class's RunSetupEdits
// rather than calling it directly.
void TWFRM_GrainMain::Refill()
{
    RunSetupEdits();
}

// Dereferences FPropBorlex without a test; the handlers that call it have already returned if it
// is null.
void TWFRM_GrainMain::RebuildChildren()
{
    FPropBorlex->TreeViewUI_RefreshChildNodes(true);
    RefreshClassNames();
}

void TWFRM_GrainMain::ddl_Change(int index)
{
    if (InSetup() || !FPropBorlex)
        return;
    const bool changed = Editor().ChooseAnalysisType(index);
    // Runs even when nothing changed, so the drop-down returns to the type the editor reports
    // instead of staying on a row that was not taken.
    Refill();
    if (changed)
        RebuildChildren();
}

void TWFRM_GrainMain::tbx_Change()
{
    if (InSetup() || !FPropBorlex)
        return;
    // Sends the six texts together, whichever one was edited. The order is that of the editor's
    // parameter and not of the page: the person comes second, ahead of the extraction type.
    Editor().SetTexts({FTbxNumber->text(), FTbxPerson->text(), FTbxExtractionType->text(), FTbxRates->text(),
                       FTbxSoilType->text(), FMemComment->toPlainText()});
}

void TWFRM_GrainMain::cbx_FilterPortionClick(bool checked)
{
    if (InSetup() || !FPropBorlex)
        return;
    const bool changed = Editor().ClickPortion(checked);
    // As with the type, the page is refilled whatever the result, which brings the check mark,
    // caption and visibility back in line with the view.
    Refill();
    if (changed)
        RebuildChildren();
}

void TWFRM_GrainMain::cbx_PreSieveClick(bool checked)
{
    if (InSetup() || !FPropBorlex)
        return;
    Editor().SetPreSieve(checked);
    // Unlike the other two switches, this one rebuilds the tree children without asking whether
    // anything changed, and it does not refill the page.
    RebuildChildren();
}

void TWFRM_GrainMain::btn_CalcRatesClick()
{
    if (!FPropBorlex || ShowDisabled())
        return;
    // The calculation starts from the text now in the field. The page is refilled only when
    // CalcRates returns true; otherwise the typed text stays.
    if (Editor().CalcRates(FTbxRates->text()))
        Refill();
}
