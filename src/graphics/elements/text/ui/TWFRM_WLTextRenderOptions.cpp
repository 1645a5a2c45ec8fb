/*
 * Shows the render type of a text as a pair of radio buttons and stores the user's choice.
 * SetupEdits reads the type from the object, RenderTypeClicked writes it back and reports the
 * change; both do nothing if the object is of another class.
 */
#include "graphics/elements/text/ui/TWFRM_WLTextRenderOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;

TWFRM_WLTextRenderOptions::TWFRM_WLTextRenderOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(240, 60);
    QWidget* panel = FindFramePanel();
    FLBRender = new TBorlexLabel(panel);
    FLBRender->setObjectName(u"LBRender"_s);
    FLBRender->move(8, 6);
    FLBRender->SetCaption(LocalizedStringColon(4205));
    FRBImage = new TBorlexRadioButton(panel);
    FRBImage->setObjectName(u"RBImage"_s);
    FRBImage->setText(LocalizedString(1200));
    FRBImage->move(16, 24);
    FRBImage->adjustSize();
    FRBHTML = new TBorlexRadioButton(panel);
    FRBHTML->setObjectName(u"RBHTML"_s);
    FRBHTML->setText(LocalizedString(4206));
    FRBHTML->move(120, 24);
    FRBHTML->adjustSize();
    // The signal clicked is not emitted by setChecked, so filling the buttons in SetupEdits does
    // not store anything.
    connect(FRBImage, &QRadioButton::clicked, this, [this] { RenderTypeClicked(); });
    connect(FRBHTML, &QRadioButton::clicked, this, [this] { RenderTypeClicked(); });
}

void TWFRM_WLTextRenderOptions::SetupEdits()
{
    auto* options = dynamic_cast<TWClass_WLTextRenderOptions*>(FPropBorlex);
    if (!options)
        return;
    const bool html = options->TextRenderType() == ptro_html;
    // A type other than ptro_html is shown as image. Checking one button releases the other, as
    // radio buttons of one parent exclude each other.
    FRBImage->setChecked(!html);
    FRBHTML->setChecked(html);
}

void TWFRM_WLTextRenderOptions::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps InSetup() in force while the sample is shown.
    const TSetupGuard guard(this);
    FRBImage->setChecked(true);
}

void TWFRM_WLTextRenderOptions::RenderTypeClicked()
{
    auto* options = dynamic_cast<TWClass_WLTextRenderOptions*>(FPropBorlex);
    if (InSetup() || !options)
        return;
    options->SetTextRenderType(FRBImage->isChecked() ? ptro_image : ptro_html);
    PropertyChange(293);
}
