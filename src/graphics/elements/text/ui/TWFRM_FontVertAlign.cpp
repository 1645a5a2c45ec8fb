/*
 * Edits only the vertical cell alignment of a font, with one row of three buttons. The button's
 * index is the value stored, and a click writes it to the bound font and reports 201.
 */
#include "graphics/elements/text/ui/TWFRM_FontVertAlign.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexGroupBox.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_FontVertAlign::TWFRM_FontVertAlign(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 56);
    FGBAlign = new TBorlexGroupBox(FindFramePanel());
    FGBAlign->setObjectName(u"GBAlign"_s);
    FGBAlign->setTitle(LocalizedString(1818));
    FGBAlign->setGeometry(8, 4, 304, 48);
    FVerAlign =
        CreateFontAlignButtons(FGBAlign, {{u"RB4", 1020}, {u"RB5", 1018}, {u"RB6", 1021}}, 10, 20, 96);
    connect(FVerAlign.Group, &QButtonGroup::idClicked, this, [this] { AlignChanged(); });
}

void TWFRM_FontVertAlign::SetupEdits()
{
    // Without a bound font the buttons stay as they are.
    if (const auto* font = dynamic_cast<const TWClass_Font*>(FPropBorlex))
        FVerAlign.Check(font->SpecialVerAlign());
}

void TWFRM_FontVertAlign::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Top is only shown here; the guard keeps AlignChanged from storing it.
    const TSetupGuard guard(this);
    FVerAlign.Check(0);
}

void TWFRM_FontVertAlign::AlignChanged()
{
    auto* font = dynamic_cast<TWClass_Font*>(FPropBorlex);
    if (InSetup() || !font)
        return;
    // Sets the vertical value alone: 0 top, 1 centre, 2 bottom.
    font->SetSpecialVerAlign(uint8_t(FVerAlign.Checked()));
    // The label is drawn again in its new place.
    PropertyChange(201);
}
