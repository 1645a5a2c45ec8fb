#include "geotechnics/ui/TWFRM_GrainAddon.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDown.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QFont>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainAddonDetail {

using D = TWClass_GrainAddon;

} // namespace TWFRMGrainAddonDetail

TWFRM_GrainAddon::TWFRM_GrainAddon(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainAddonDetail;
    SetDesignSize(250, 400);
    QWidget* panel = FindFramePanel();
    int top = 4;
    const auto heading = [&](const QString& name, uint16_t text) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(name);
        l->move(8, top);
        l->SetCaption(LocalizedString(text));
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
        top += 22;
    };
    const auto row = [&](const QString& name, uint16_t caption, uint8_t ident, QWidget* control) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(u"lbl_"_s + name);
        l->move(8, top);
        l->SetCaption(LocalizedString(caption));
        control->setObjectName(u"tbx_"_s + name);
        control->setGeometry(8, top + 18, 234, 21);
        SetControlIdent(control, ident);
        top += 46;
    };
    const auto calculator = [&](uint16_t hint) {
        auto* edit = new TBorlexButtonEdit(panel);
        edit->SetButtonGlyph(btglyph_Calc);
        edit->SetButtonHint(LocalizedString(hint));
        return edit;
    };
    heading(u"lbl_W113"_s, 9217);
    FTbxDg = calculator(5678);
    row(u"Dg"_s, 5678, D::PropDg, FTbxDg);
    FTbxFg = calculator(5679);
    row(u"Fg"_s, 5679, D::PropFg, FTbxFg);
    FTbxDs = new TBorlexEdit(panel);
    FTbxDs->setReadOnly(true);
    row(u"Ds"_s, 5681, D::PropDs, FTbxDs);
    FDdlKorngrp = new TBorlexCBDropDown(panel);
    FDdlKorngrp->addItems(TGrainAddonEditor::GrainGroups());
    row(u"Korngrp"_s, 5680, D::PropKorngrp, FDdlKorngrp);
    FDdlKorngrp->setObjectName(u"ddl_Korngrp"_s);
    heading(u"lbl_DIN18196Head"_s, 9245);
    FTbxFlow = new TBorlexSpinEdit(panel);
    row(u"Flow"_s, 5347, D::PropFlow, FTbxFlow);
    FTbxRoll = new TBorlexSpinEdit(panel);
    row(u"Roll"_s, 5346, D::PropRoll, FTbxRoll);
    for (TBorlexSpinEdit* spin : {FTbxFlow, FTbxRoll}) {
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(2);
        spin->SetMinValue(0);
        spin->SetMaxValue(100);
    }
    FTbxDIN18196 = calculator(9245);
    row(u"DIN18196"_s, 9245, D::PropDIN18196, FTbxDIN18196);

    connect(FTbxDg, &QLineEdit::textEdited, this, [this] { NumberTyped(FTbxDg, true); });
    connect(FTbxFg, &QLineEdit::textEdited, this, [this] { NumberTyped(FTbxFg, false); });
    // Leaving the edit shows the stored value again (a text that is no number was not taken).
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FTbxDg), static_cast<QLineEdit*>(FTbxFg)}) {
        const auto left = [this] {
            if (!InSetup() && FPropBorlex)
                RunSetupEdits();
        };
        connect(edit, &QLineEdit::editingFinished, this, left);
        connect(edit, &QLineEdit::returnPressed, this, left);
    }
    FTbxDg->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            if (FPropBorlex && !ShowDisabled() && Editor().CalcDg(FTbxDg->text()))
                RunSetupEdits();
        });
    };
    FTbxFg->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            if (FPropBorlex && !ShowDisabled() && Editor().CalcFg(FTbxFg->text()))
                RunSetupEdits();
        });
    };
    FTbxDIN18196->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] {
            if (FPropBorlex && !ShowDisabled() && Editor().CalcDIN18196(FTbxDIN18196->text()))
                RunSetupEdits();
        });
    };
    connect(FTbxDIN18196, &QLineEdit::textEdited, this, [this] {
        if (!InSetup() && FPropBorlex)
            Editor().SetDIN18196(FTbxDIN18196->text());
    });
    connect(FDdlKorngrp, &QComboBox::currentTextChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        const int index = FDdlKorngrp->findText(FDdlKorngrp->currentText());
        Editor().SetKorngrp(index, FDdlKorngrp->currentText());
    });
    connect(FTbxFlow->Editor(), &QLineEdit::textChanged, this, [this] {
        if (!InSetup() && FPropBorlex && !FTbxFlow->IsEmpty() && FTbxFlow->HasValidText())
            Editor().SetFlow(FTbxFlow->Value());
    });
    connect(FTbxRoll->Editor(), &QLineEdit::textChanged, this, [this] {
        if (!InSetup() && FPropBorlex && !FTbxRoll->IsEmpty() && FTbxRoll->HasValidText())
            Editor().SetRoll(FTbxRoll->Value());
    });
}

TGrainAddonEditor TWFRM_GrainAddon::Editor()
{
    return TGrainAddonEditor(static_cast<TWClass_GrainAddon*>(FPropBorlex));
}

void TWFRM_GrainAddon::SetupEdits()
{
    using namespace TWFRMGrainAddonDetail;
    if (!dynamic_cast<TWClass_GrainAddon*>(FPropBorlex))
        return;
    const TGrainAddonView view = Editor().Fill();
    // The edit being typed in keeps the user's text until it is left.
    if (FTyping != FTbxDg)
        ShowGrainText(FTbxDg, view.Dg);
    if (FTyping != FTbxFg)
        ShowGrainText(FTbxFg, view.Fg);
    ShowGrainText(FTbxDs, view.Ds);
    if (FDdlKorngrp->currentText() != view.Korngrp)
        FDdlKorngrp->setCurrentText(view.Korngrp);
    ShowGrainText(FTbxDIN18196, view.DIN18196);
    FTbxFlow->SetValue(view.Flow);
    FTbxRoll->SetValue(view.Roll);
}

void TWFRM_GrainAddon::NumberTyped(QLineEdit* edit, bool dg)
{
    if (InSetup() || !FPropBorlex)
        return;
    TGrainAddonEditor editor = Editor();
    const bool taken = dg ? editor.SetDgText(edit->text()) : editor.SetFgText(edit->text());
    if (!taken)
        return;
    FTyping = edit;
    RunSetupEdits();
    FTyping = nullptr;
}
