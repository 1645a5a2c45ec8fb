/*
 * Builds the page for one clause and carries values between its controls and the clause object set
 * on it. SetPropertyClassObject finds the query the clause belongs to, and SetupEdits then fills
 * the field list from that query and the edits from the clause. User input goes the other way:
 * each handler fetches the current clause, writes to it or its search definition and reports
 * ClauselChange. Filling runs under a TSetupGuard, which the handlers here test through InSetup so
 * that loading a clause is not taken for an edit.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_Clausel.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMSVQClauselDetail {

// PN2's caption is this text, a space and one of the two below, chosen in ShowQuantifiers.
constexpr uint16_t TextCodes = 4086;
constexpr uint16_t TextCodesMasks = 4096;
constexpr uint16_t TextInTreeSyntax = 9113;

} // namespace TWFRMSVQClauselDetail

using namespace TWFRMSVQClauselDetail;

TWFRM_SVQ_Clausel::TWFRM_SVQ_Clausel(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    AlignClient = true;
    SetDesignSize(420, 360);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBName"_s, LocalizedStringColon(2051), 8, 11);
    FEDName = PlaceQueryEdit(panel, u"EDName"_s, 8, 30, 404, 100);
    // The name goes through this binding alone; SetupEdits does not fill it.
    BindText(this, FEDName, TWClass_SVQ_Clausel::PropClauselName, btr_TrimRight, ClauselChange,
             [this] { RefreshClassName(); });
    PlaceQueryLabel(panel, u"LBField"_s, LocalizedStringColon(4094), 8, 61);
    FCBField = new TBorlexComboBox(panel);
    FCBField->setObjectName(u"CBField"_s);
    FCBField->setGeometry(8, 80, 404, 22);
    FCBField->setEditable(false);
    FPN2 = PlaceQueryText(panel, u"PN2"_s, QString(), 8, 110, 404, 48);
    FEDCodes = PlaceQueryMemo(panel, u"EDCodes"_s, 8, 160, 350, 70);
    // The lambdas look up the clause when they are called, because none is set yet while the page
    // is being built. Without a clause they give no dictionary.
    PlaceSVQDictionaryButtons(this, panel, FEDCodes, u"BTCodes"_s, 362, 160,
                              {[this] { return Clausel() ? Clausel()->GetFldDictionary() : nullptr; },
                               [this] { return FEDCodes->toPlainText(); },
                               [this](const QString& text) { FEDCodes->setPlainText(text); }},
                              &FBTSearch, &FBTResult);
    FPN4 = new TBorlexPanel(panel);
    FPN4->setObjectName(u"PN4"_s);
    FPN4->setGeometry(8, 238, 404, 52);
    PlaceQueryText(FPN4, u"PN4Caption"_s, LocalizedString(4087), 0, 0, 404, 22);
    FEDQuant = PlaceQueryEdit(FPN4, u"EDQuant"_s, 0, 24, 404);
    FPN6 = new TBorlexPanel(panel);
    FPN6->setObjectName(u"PN6"_s);
    FPN6->setGeometry(8, 296, 404, 52);
    PlaceQueryText(FPN6, u"PN6Caption"_s, LocalizedString(4095), 0, 0, 404, 22);
    FEDFZ = PlaceQueryEdit(FPN6, u"EDFZ"_s, 0, 24, 404);

    // Qt emits activated only for a choice by the user, so refilling the list in code does not get
    // here.
    connect(FCBField, &QComboBox::activated, this, [this](int) {
        ApplicationRunGuarded([this] {
            TWClass_SVQ_Clausel* clausel = Clausel();
            if (InSetup() || !clausel)
                return;
            // The entry "Petro [PETRO]" stores PETRO; only the bracketed part names the field.
            clausel->SetClauselField(Ext_LastBracketContent(FCBField->currentText(), u'[', u']'));
            PropertyChange(ClauselChange);
        });
    });
    // Unlike activated, textChanged also fires for setPlainText. That is how codes put in by the
    // dictionary buttons get stored, and why loading needs the guard.
    connect(FEDCodes, &QPlainTextEdit::textChanged, this,
            [this] { ApplicationRunGuarded([this] { StoreCodes(FEDCodes->toPlainText()); }); });
    const auto definition = [this] { return Clausel() ? Clausel()->ClauselDef() : nullptr; };
    ConnectSVQSearchDefEdit(this, FEDQuant, definition, &TWClass_SVQ_SearchDef::SingleQuant,
                            &TWClass_SVQ_SearchDef::SetSingleQuant, ClauselChange);
    ConnectSVQSearchDefEdit(this, FEDFZ, definition, &TWClass_SVQ_SearchDef::SingleFZ,
                            &TWClass_SVQ_SearchDef::SetSingleFZ, ClauselChange);
}

TWClass_SVQ_Clausel* TWFRM_SVQ_Clausel::Clausel() const
{
    // Gives null when no object is set or it is of another type, so callers test the result.
    return dynamic_cast<TWClass_SVQ_Clausel*>(GetPropertyClassObject());
}

void TWFRM_SVQ_Clausel::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FParentQuery = SVQParentQuery(object);
}

void TWFRM_SVQ_Clausel::SetupEdits()
{
    // Without the guard, filling the memo would run StoreCodes and report a change merely because
    // the page was opened.
    const TSetupGuard guard(this);
    QStringList fields;
    if (FParentQuery)
        FParentQuery->SetupClauselFieldNames(fields);
    FCBField->clear();
    FCBField->addItems(fields);
    // Qt selects the first entry when an empty list is filled; clearing that keeps a field from
    // looking chosen when there is no clause.
    FCBField->setCurrentIndex(-1);
    if (const TWClass_SVQ_Clausel* clausel = Clausel()) {
        // The selection is checked after it is set: if the stored field is not in the list, the
        // box stays empty instead of showing another field. Case is ignored, so "petro" matches
        // PETRO.
        FCBField->SetSelectedDescriptor(clausel->ClauselField());
        if (FCBField->SelectedDescriptor().compare(clausel->ClauselField(), Qt::CaseInsensitive) != 0)
            FCBField->setCurrentIndex(-1);
        FEDCodes->setPlainText(clausel->ClauselDef()->SingleDef());
        FEDQuant->setText(clausel->ClauselDef()->SingleQuant());
        FEDFZ->setText(clausel->ClauselDef()->SingleFZ());
    }
    ShowQuantifiers();
}

void TWFRM_SVQ_Clausel::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDName->setText(u"Sand"_s);
    FCBField->clear();
    FCBField->addItem(u"Petro [PETRO]"_s);
    FCBField->setCurrentIndex(0);
    FEDCodes->setPlainText(u"S%"_s);
}

void TWFRM_SVQ_Clausel::StoreCodes(const QString& text)
{
    TWClass_SVQ_Clausel* clausel = Clausel();
    if (InSetup() || !clausel)
        return;
    // Runs on each change of the text. " S% " is stored as "S%" while the memo keeps the blanks,
    // so typing is not disturbed. Prepare has to follow SetSingleDef to work on the new text.
    clausel->ClauselDef()->SetSingleDef(text.trimmed());
    clausel->ClauselDef()->Prepare();
    PropertyChange(ClauselChange);
}

void TWFRM_SVQ_Clausel::ShowQuantifiers()
{
    // Agency queries know neither quantifiers nor certainty marks, but codes of a code tree.
    const bool codesOnly = FParentQuery && (FParentQuery->QueryKWEP() || FParentQuery->QueryOBA());
    FPN2->SetCaption(LocalizedString(TextCodes) + u' ' +
                     LocalizedString(codesOnly ? TextInTreeSyntax : TextCodesMasks));
    FPN4->setVisible(!codesOnly);
    FPN6->setVisible(!codesOnly);
    const bool edit = !ShowDisabled();
    // Read-only instead of disabled, so long code lists can still be scrolled and copied.
    FEDCodes->setReadOnly(!edit);
    FEDQuant->setEnabled(edit);
    FEDFZ->setEnabled(edit);
    FCBField->setEnabled(edit);
}
