/*
 * Switches the effects of a picture on or off as a whole through one check box. SetupEdits shows
 * the stored flag, and UseEffectsChanged stores a user's click, refreshes the property tree and
 * calls PropertyChange, in that order.
 */
#include "graphics/elements/pictures/ui/TWFRM_PictureEffects.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureEffects.h"
#include "gui/TBorlexCheckBox.h"

using namespace Qt::StringLiterals;

TWFRM_PictureEffects::TWFRM_PictureEffects(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(240, 32);
    QWidget* panel = FindFramePanel();
    FCBUseEffects = new TBorlexCheckBox(panel);
    FCBUseEffects->setObjectName(u"CBUseEffects"_s);
    FCBUseEffects->setText(LocalizedString(8850));
    FCBUseEffects->move(8, 8);
    FCBUseEffects->adjustSize();
    SetControlIdent(FCBUseEffects, TWClass_PictureEffects::PropUseEffects);
    connect(FCBUseEffects, &QCheckBox::toggled, this, [this] { UseEffectsChanged(); });
}

void TWFRM_PictureEffects::SetupEdits()
{
    if (auto* effects = dynamic_cast<TWClass_PictureEffects*>(FPropBorlex))
        FCBUseEffects->setChecked(effects->UseEffects());
}

void TWFRM_PictureEffects::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Without the guard, clearing the box for the help mode would switch the effects off in the
    // property and refresh the tree.
    const TSetupGuard guard(this);
    FCBUseEffects->setChecked(false);
}

void TWFRM_PictureEffects::UseEffectsChanged()
{
    auto* effects = dynamic_cast<TWClass_PictureEffects*>(FPropBorlex);
    if (InSetup() || !effects)
        return;
    // Stored before the refresh, because which child nodes show depends on this flag.
    effects->SetUseEffects(FCBUseEffects->isChecked());
    // The effect nodes below come and go with the check box.
    effects->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(216);
}
