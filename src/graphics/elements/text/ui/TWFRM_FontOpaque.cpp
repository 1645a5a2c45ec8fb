#include "graphics/elements/text/ui/TWFRM_FontOpaque.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"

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
    connect(FCBOpaque, &QCheckBox::toggled, this, [this] { OpaqueChanged(); });
}

void TWFRM_FontOpaque::SetupEdits()
{
    if (const auto* font = dynamic_cast<const TWClass_Font*>(FPropBorlex))
        FCBOpaque->setChecked(!font->Transparent());
}

void TWFRM_FontOpaque::OpaqueChanged()
{
    auto* font = dynamic_cast<TWClass_Font*>(FPropBorlex);
    if (InSetup() || !font)
        return;
    font->SetTransparent(!FCBOpaque->isChecked());
    PropertyChange(201);
}
