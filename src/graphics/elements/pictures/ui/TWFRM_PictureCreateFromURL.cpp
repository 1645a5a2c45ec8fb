#include "graphics/elements/pictures/ui/TWFRM_PictureCreateFromURL.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureCreateFromURL.h"
#include "gui/TBorlexCheckBox.h"

using namespace Qt::StringLiterals;

TWFRM_PictureCreateFromURL::TWFRM_PictureCreateFromURL(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(280, 32);
    QWidget* panel = FindFramePanel();
    FCBCreate = new TBorlexCheckBox(panel);
    FCBCreate->setObjectName(u"CBCreate"_s);
    FCBCreate->setText(LocalizedString(10620));
    FCBCreate->move(8, 8);
    FCBCreate->adjustSize();
    SetControlIdent(FCBCreate, TWClass_PictureCreateFromURL::PropCreateFromURL);
    connect(FCBCreate, &QCheckBox::toggled, this, [this] { CreateChanged(); });
}

void TWFRM_PictureCreateFromURL::SetupEdits()
{
    if (auto* create = dynamic_cast<TWClass_PictureCreateFromURL*>(FPropBorlex))
        FCBCreate->setChecked(create->CreateFromURL());
}

void TWFRM_PictureCreateFromURL::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCBCreate->setChecked(false);
}

void TWFRM_PictureCreateFromURL::CreateChanged()
{
    auto* create = dynamic_cast<TWClass_PictureCreateFromURL*>(FPropBorlex);
    if (InSetup() || !create)
        return;
    create->SetCreateFromURL(FCBCreate->isChecked());
    PropertyChange(203);
}
