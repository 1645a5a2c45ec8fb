/*
 * Edits whether a font's text has a background and in which colour. SetupEdits shows the two
 * values of the bound font; each handler writes its own value back and reports 201, unless the
 * frame is in setup or no font is bound.
 */
#include "graphics/elements/text/ui/TWFRM_FontOpaque.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"

using namespace Qt::StringLiterals;

TWFRM_FontOpaque::TWFRM_FontOpaque(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 34);
    FCBOpaque = new TBorlexCheckBox(FindFramePanel());
    FCBOpaque->setObjectName(u"CBOpaque"_s);
    FCBOpaque->setText(LocalizedString(1012));
    FCBOpaque->move(8, 8);
    FCBOpaque->adjustSize();
    SetControlIdent(FCBOpaque, TWClass_Font::PropTransparent);
    FCBBackColor = new TBorlexGDIComboBox(FindFramePanel());
    FCBBackColor->setObjectName(u"CBBackColor"_s);
    // Placed after adjustSize, because the left edge follows from the width of the translated
    // text.
    FCBBackColor->setGeometry(FCBOpaque->RightEnd() + 8, 6, 80, 22);
    FCBBackColor->SetGDIStyle(sbsColor);
    FCBBackColor->SetCustomColorStyle(true);
    SetControlIdent(FCBBackColor, TWClass_Font::PropBackColor);
    FCBBackColor->OnChange = [this] { BackColorChanged(); };
    connect(FCBOpaque, &QCheckBox::toggled, this, [this] { OpaqueChanged(); });
}

void TWFRM_FontOpaque::SetupEdits()
{
    if (const auto* font = dynamic_cast<const TWClass_Font*>(FPropBorlex)) {
        // The box is the opposite of the stored flag; setChecked can fire OpaqueChanged, which
        // only InSetup() holds back.
        FCBOpaque->setChecked(!font->Transparent());
        FCBBackColor->SetGDIColor(uint32_t(font->BackColor()));
    }
}

void TWFRM_FontOpaque::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the white shown here from being stored in a bound font.
    const TSetupGuard guard(this);
    FCBBackColor->SetGDIColor(0xFFFFFF);
}

void TWFRM_FontOpaque::OpaqueChanged()
{
    auto* font = dynamic_cast<TWClass_Font*>(FPropBorlex);
    if (InSetup() || !font)
        return;
    font->SetTransparent(!FCBOpaque->isChecked());
    PropertyChange(201);
}

void TWFRM_FontOpaque::BackColorChanged()
{
    auto* font = dynamic_cast<TWClass_Font*>(FPropBorlex);
    if (InSetup() || !font)
        return;
    // Stored even while the box is unchecked, so the colour is there once the text becomes opaque.
    font->SetBackColor(int32_t(FCBBackColor->GDIColor()));
    PropertyChange(201);
}
