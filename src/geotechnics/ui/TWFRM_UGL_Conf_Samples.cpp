/*
 * Keeps one memo in step with one string property. Typing sends the whole text to FPropBorlex
 * through SetPVString, and SetupEdits loads it back from the typed object.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_Samples.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Samples.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

TWFRM_UGL_Conf_Samples::TWFRM_UGL_Conf_Samples(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(360, 200);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBTypes"_s);
    label->move(8, 4);
    label->SetCaption(LocalizedStringColon(1026));
    FMemoTypes = new TBorlexMemo(panel);
    FMemoTypes->setObjectName(u"MemoTypes"_s);
    FMemoTypes->setGeometry(8, 22, 344, 170);
    FMemoTypes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetControlIdent(FMemoTypes, TWClass_UGL_Conf_Samples::PropSampleTypes);
    connect(FMemoTypes, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged as well, so text loaded during setup must not be written
        // back as if typed.
        if (!InSetup() && FPropBorlex)
            FPropBorlex->SetPVString(TWClass_UGL_Conf_Samples::PropSampleTypes, FMemoTypes->toPlainText());
    });
}

void TWFRM_UGL_Conf_Samples::SetupEdits()
{
    const auto* samples = dynamic_cast<const TWClass_UGL_Conf_Samples*>(FPropBorlex);
    // setPlainText moves the caret to the start and clears the undo history, so equal text is left
    // alone.
    if (samples && FMemoTypes->toPlainText() != samples->SampleTypes())
        FMemoTypes->setPlainText(samples->SampleTypes());
}
