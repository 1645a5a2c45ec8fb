/*
 * Edits the two font settings offered for a rich text: top or bottom, and a background or none.
 * SetupEdits fills the controls from the bound font, and the two handlers store and report the
 * user's changes, staying idle in setup or without a font.
 */
#include "graphics/elements/text/ui/TWFRM_FontRTFOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

#include <algorithm>

using namespace Qt::StringLiterals;

TWFRM_FontRTFOptions::TWFRM_FontRTFOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 62);
    QWidget* panel = FindFramePanel();
    FLBAlign = new TBorlexLabel(panel);
    FLBAlign->setObjectName(u"LBAlign"_s);
    FLBAlign->move(8, 10);
    FLBAlign->SetCaption(LocalizedStringColon(1168));
    FLBBack = new TBorlexLabel(panel);
    FLBBack->setObjectName(u"LBBack"_s);
    FLBBack->move(8, 36);
    FLBBack->SetCaption(LocalizedStringColon(1009));
    // Both rows start at the same left edge, 12 after the longer label. Labels ending at 60 and 85
    // put it at 97.
    const int left = std::max(FLBAlign->RightEnd(), FLBBack->RightEnd()) + 12;
    FVerAlign = CreateFontAlignButtons(panel, {{u"RB4", 1020}, {u"RB5", 1021}}, left, 8, 96);
    FCBOpaque = new TBorlexCheckBox(panel);
    FCBOpaque->setObjectName(u"CBOpaque"_s);
    FCBOpaque->setText(LocalizedString(1012));
    FCBOpaque->move(left, 34);
    FCBOpaque->adjustSize();
    SetControlIdent(FCBOpaque, TWClass_Font::PropTransparent);
    connect(FVerAlign.Group, &QButtonGroup::idClicked, this, [this] { AlignChanged(); });
    connect(FCBOpaque, &QCheckBox::toggled, this, [this] { OpaqueChanged(); });
}

TWClass_Font* TWFRM_FontRTFOptions::EditedFont() const
{
    return dynamic_cast<TWClass_Font*>(FPropBorlex);
}

void TWFRM_FontRTFOptions::SetupEdits()
{
    if (const TWClass_Font* font = EditedFont()) {
        // Whatever is not aligned to the top shows as bottom.
        FVerAlign.Check(font->GetTextAlignTop() ? 0 : 1);
        FCBOpaque->setChecked(!font->Transparent());
    }
}

void TWFRM_FontRTFOptions::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Showing top must not change the alignment of a bound font.
    const TSetupGuard guard(this);
    FVerAlign.Check(0);
}

void TWFRM_FontRTFOptions::AlignChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // The word passed holds the vertical choice alone, 8 for bottom and 0 for top, with no
    // horizontal flags.
    font->SetTextAlign(FVerAlign.Checked() == 1 ? 8 : 0);
    PropertyChange(202);
}

void TWFRM_FontRTFOptions::OpaqueChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // The font stores the opposite of what the box says.
    font->SetTransparent(!FCBOpaque->isChecked());
    PropertyChange(201);
}
