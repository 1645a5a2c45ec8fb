/*
 * Edits a TWClass_TextDrawOption: a check box for whether it draws, and four subframes that share
 * the option's single font object. SetPropertyClassObject hands that font to the subframes and
 * then lets PlaceFontFrames decide which of them are shown. PlaceFontFrames asks the bound option,
 * so it has to run again whenever the object changes. It also fits the height of this frame to the
 * visible parts.
 */
#include "graphics/elements/text/ui/TWFRM_TextDrawOption.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/ui/TWFRM_FontAngleHorAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "graphics/elements/text/ui/TWFRM_FontOpaque.h"
#include "graphics/elements/text/ui/TWFRM_FontVertAlign.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_TextDrawOption::TWFRM_TextDrawOption(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 60);
    QWidget* panel = FindFramePanel();
    FCBDoDraw = new TBorlexCheckBox(panel);
    FCBDoDraw->setObjectName(u"CBDoDraw"_s);
    FCBDoDraw->setText(LocalizedString(1276));
    FCBDoDraw->move(8, 8);
    FCBDoDraw->adjustSize();
    SetControlIdent(FCBDoDraw, TWClass_TextDrawOption::PropDoDraw);
    FLBFont = new TBorlexLabel(panel);
    FLBFont->setObjectName(u"LBFont"_s);
    FLBFont->move(8, 36);
    FLBFont->SetCaption(LocalizedStringColon(1022));
    // The four subframes start at this same position. The font frame keeps it; the others are
    // moved by PlaceFontFrames when they are shown.
    const int top = FLBFont->BottomEnd() + 2;
    FFontFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontBasic>(), panel, this, u"SubFrameFont"_s, 0, top);
    FAlignFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontVertAlign>(), panel, this,
                                              u"SubFrameAlign"_s, 0, top);
    FAngleFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontAngleHorAlign>(), panel, this,
                                              u"SubFrameAngle"_s, 0, top);
    FOpaqueFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_FontOpaque>(), panel, this,
                                               u"SubFrameOpaque"_s, 0, top);
    // Without a bound option neither optional part is wanted, so the font frame alone sets the
    // height.
    PlaceFontFrames();
    connect(FCBDoDraw, &QCheckBox::toggled, this, [this] { DoDrawChanged(); });
}

void TWFRM_TextDrawOption::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* option = dynamic_cast<TWClass_TextDrawOption*>(object);
    TWClass_Font* font = option ? option->Font() : nullptr;
    // Hidden subframes get the font too, so they match the current object once they are shown. If
    // the object is no text draw option they get null and do not keep the previous font.
    for (TW3PropertyFrame* frame : {FFontFrame, FAlignFrame, FAngleFrame, FOpaqueFrame})
        frame->SetPropertyClassObject(font, handler);
    PlaceFontFrames();
}

void TWFRM_TextDrawOption::PlaceFontFrames()
{
    // The parts the chart type needs, each directly below the one above.
    const auto* option = dynamic_cast<const TWClass_TextDrawOption*>(FPropBorlex);
    const bool vertical = option && option->ShowVertAlignFrame();
    const bool horizontalOpaque = option && option->ShowHorAlignOpaqueFrame();
    int bottom = FFontFrame->BottomEnd();
    // Moves a shown frame to the running bottom edge and advances that edge; a hidden one leaves
    // it alone, so no gap remains. With the edge at 150, a shown frame 40 high goes to 150 and the
    // next one to 190.
    const auto place = [&bottom](TW3PropertyFrame* frame, bool shown) {
        frame->setVisible(shown);
        if (!shown)
            return;
        frame->move(0, bottom);
        bottom = frame->BottomEnd();
    };
    place(FAlignFrame, vertical);
    place(FAngleFrame, horizontalOpaque);
    place(FOpaqueFrame, horizontalOpaque);
    // With an unchanged height neither this frame nor its handler has to be laid out again.
    // Otherwise the new design size is set first and the handler is adjusted after it.
    if (bottom == DesignHeight())
        return;
    SetDesignSize(DesignWidth(), bottom);
    AdjustFrameHandlerHeight();
}

void TWFRM_TextDrawOption::SetupEdits()
{
    if (const auto* option = dynamic_cast<const TWClass_TextDrawOption*>(FPropBorlex))
        FCBDoDraw->setChecked(option->DoDraw());
    // The subframes are refreshed even when there is no option; the check box then keeps its
    // state.
    for (TW3PropertyFrame* frame : {FFontFrame, FAlignFrame, FAngleFrame, FOpaqueFrame})
        frame->RunSetupEdits();
}

void TWFRM_TextDrawOption::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Checking the box emits toggled, and the guard makes DoDrawChanged return before it writes to
    // a bound option.
    const TSetupGuard guard(this);
    FCBDoDraw->setChecked(true);
}

void TWFRM_TextDrawOption::DoDrawChanged()
{
    auto* option = dynamic_cast<TWClass_TextDrawOption*>(FPropBorlex);
    if (InSetup() || !option)
        return;
    // The font subframes stay visible and enabled when drawing is switched off, so the font can
    // still be set.
    option->SetDoDraw(FCBDoDraw->isChecked());
    PropertyChange(202);
}
