/*
 * Edits the alignment, angle and background of a font's text. SetupEdits shows the font's values,
 * and the handlers write the user's changes back and report them, doing nothing during setup or
 * without a font. Both rows of alignment buttons share one handler, because the font takes their
 * choice as a single word of flags. The angle goes through the shared helpers ShowFontAngle and
 * StoreFontAngle.
 */
#include "graphics/elements/text/ui/TWFRM_FontExtended.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/ui/TWFontAngleEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_FontExtendedDetail {

// Combined with the horizontal flags when the bottom button is checked; top adds no flag.
constexpr uint16_t BottomFlag = 8;

} // namespace TWFRM_FontExtendedDetail

TWFRM_FontExtended::TWFRM_FontExtended(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 120);
    QWidget* panel = FindFramePanel();
    FGBAlign = new TBorlexGroupBox(panel);
    FGBAlign->setObjectName(u"GBAlign"_s);
    FGBAlign->setTitle(LocalizedString(1168));
    FGBAlign->setGeometry(8, 4, 304, 76);
    FHorAlign =
        CreateFontAlignButtons(FGBAlign, {{u"RB1", 1017}, {u"RB2", 1018}, {u"RB3", 1019}}, 10, 20, 96);
    FVerAlign = CreateFontAlignButtons(FGBAlign, {{u"RB4", 1020}, {u"RB5", 1021}}, 10, 46, 96);

    auto* lbAngle = new TBorlexLabel(panel);
    lbAngle->setObjectName(u"LBAngle"_s);
    lbAngle->move(8, 91);
    lbAngle->SetCaption(LocalizedStringColon(1202));
    FEdAngle = new TBorlexSpinEdit(panel);
    FEdAngle->setObjectName(u"EdAngle"_s);
    FEdAngle->setGeometry(80, 88, 56, 22);
    SetUpFontAngleEdit(FEdAngle);
    SetControlIdent(FEdAngle, TWClass_Font::PropFontAngle);

    FCBOpaque = new TBorlexCheckBox(panel);
    FCBOpaque->setObjectName(u"CBOpaque"_s);
    FCBOpaque->setText(LocalizedString(1012));
    FCBOpaque->move(160, 90);
    FCBOpaque->adjustSize();
    SetControlIdent(FCBOpaque, TWClass_Font::PropTransparent);
    FCBBackColor = new TBorlexGDIComboBox(panel);
    FCBBackColor->setObjectName(u"CBBackColor"_s);
    const int colorLeft = FCBOpaque->RightEnd() + 8;
    // Takes the room that the translated check box text leaves up to 312, but at least 48. A left
    // edge of 250 gives a width of 62.
    FCBBackColor->setGeometry(colorLeft, 88, std::max(48, 312 - colorLeft), 22);
    FCBBackColor->SetGDIStyle(sbsColor);
    FCBBackColor->SetCustomColorStyle(true);
    SetControlIdent(FCBBackColor, TWClass_Font::PropBackColor);
    FCBBackColor->OnChange = [this] { BackColorChanged(); };

    connect(FHorAlign.Group, &QButtonGroup::idClicked, this, [this] { AlignChanged(); });
    connect(FVerAlign.Group, &QButtonGroup::idClicked, this, [this] { AlignChanged(); });
    connect(FEdAngle->Editor(), &QLineEdit::editingFinished, this, [this] { AngleChanged(); });
    FEdAngle->OnScaleValueChanged = [this] { AngleChanged(); };
    connect(FCBOpaque, &QCheckBox::toggled, this, [this] { OpaqueChanged(); });
}

TWClass_Font* TWFRM_FontExtended::EditedFont() const
{
    return dynamic_cast<TWClass_Font*>(FPropBorlex);
}

void TWFRM_FontExtended::SetupEdits()
{
    const TWClass_Font* font = EditedFont();
    if (!font)
        return;
    FHorAlign.Check(FontHorAlignIndex(*font));
    // Index 0 is top and 1 is bottom, so a font that is not aligned to the bottom shows as top.
    FVerAlign.Check(font->GetTextAlignBottom() ? 1 : 0);
    ShowFontAngle(FEdAngle, *font);
    // The box says opaque while the font stores transparent, so the value is turned round here and
    // again in OpaqueChanged.
    FCBOpaque->setChecked(!font->Transparent());
    FCBBackColor->SetGDIColor(uint32_t(font->BackColor()));
}

void TWFRM_FontExtended::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Without the guard, showing left and top could count as a change to the bound font.
    const TSetupGuard guard(this);
    FHorAlign.Check(0);
    FVerAlign.Check(0);
}

void TWFRM_FontExtended::AlignChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // Built from both rows every time, since SetTextAlign gets the whole word: a click on centre
    // has to pass the bottom flag along if that button is checked.
    const uint16_t flags = uint16_t(FontHorAlignFlags(FHorAlign.Checked()) |
                                    (FVerAlign.Checked() == 1 ? TWFRM_FontExtendedDetail::BottomFlag : 0));
    font->SetTextAlign(flags);
    PropertyChange(202);
}

void TWFRM_FontExtended::AngleChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // Reported only when StoreFontAngle returns true; leaving the field can also bring us here.
    if (StoreFontAngle(FEdAngle, *font))
        PropertyChange(202);
}

void TWFRM_FontExtended::OpaqueChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    font->SetTransparent(!FCBOpaque->isChecked());
    // The background reports 201, while alignment and angle report 202.
    PropertyChange(201);
}

void TWFRM_FontExtended::BackColorChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // The colour is stored whether or not the opaque box is checked.
    font->SetBackColor(int32_t(FCBBackColor->GDIColor()));
    PropertyChange(201);
}
