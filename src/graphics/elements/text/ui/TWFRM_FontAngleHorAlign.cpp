/*
 * Edits the horizontal alignment and the angle of one font in the same frame. SetupEdits loads
 * both controls from the font, and each control has its own handler that writes back only its
 * part. The handlers share the guard against setup and against an edited object that is not a
 * font.
 */
#include "graphics/elements/text/ui/TWFRM_FontAngleHorAlign.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/ui/TWFontAngleEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TWFRM_FontAngleHorAlign::TWFRM_FontAngleHorAlign(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 64);
    QWidget* panel = FindFramePanel();
    // The button order must agree with FontHorAlignIndex and FontHorAlignFlags, which translate
    // between a button's index and the font's alignment.
    FHorAlign = CreateFontAlignButtons(panel, {{u"RB1", 1017}, {u"RB2", 1018}, {u"RB3", 1019}}, 8, 8, 96);
    auto* lbAngle = new TBorlexLabel(panel);
    lbAngle->setObjectName(u"LBAngle"_s);
    lbAngle->move(8, 39);
    lbAngle->SetCaption(LocalizedStringColon(1202));
    FEdAngle = new TBorlexSpinEdit(panel);
    FEdAngle->setObjectName(u"EdAngle"_s);
    FEdAngle->setGeometry(80, 36, 56, 22);
    SetUpFontAngleEdit(FEdAngle);
    SetControlIdent(FEdAngle, TWClass_Font::PropFontAngle);
    connect(FHorAlign.Group, &QButtonGroup::idClicked, this, [this] { AlignChanged(); });
    // Finishing the typed input and changing the value through the spin control are separate
    // signals, so both are connected to the same handler.
    connect(FEdAngle->Editor(), &QLineEdit::editingFinished, this, [this] { AngleChanged(); });
    FEdAngle->OnScaleValueChanged = [this] { AngleChanged(); };
}

TWClass_Font* TWFRM_FontAngleHorAlign::EditedFont() const
{
    // Null when nothing is being edited or the object is of another class, so every caller checks
    // the result.
    return dynamic_cast<TWClass_Font*>(FPropBorlex);
}

void TWFRM_FontAngleHorAlign::SetupEdits()
{
    if (const TWClass_Font* font = EditedFont()) {
        FHorAlign.Check(FontHorAlignIndex(*font));
        ShowFontAngle(FEdAngle, *font);
    }
}

void TWFRM_FontAngleHorAlign::AlignChanged()
{
    TWClass_Font* font = EditedFont();
    // Checking a button or showing the angle in SetupEdits must not count as a user's change.
    if (InSetup() || !font)
        return;
    // A bottom-aligned text stays bottom-aligned.
    const uint16_t vertical = font->GetTextAlignTop() ? 0 : 8;
    // SetTextAlign receives vertical and horizontal alignment in one word, so the vertical part
    // has to be passed along again: 8 for a text that is not top-aligned, 0 otherwise, combined
    // with the flags of the checked button.
    font->SetTextAlign(uint16_t(vertical | FontHorAlignFlags(FHorAlign.Checked())));
    PropertyChange(202);
}

void TWFRM_FontAngleHorAlign::AngleChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // Unlike a click on an alignment button, which is reported each time, an angle is reported
    // only if StoreFontAngle returns true.
    if (StoreFontAngle(FEdAngle, *font))
        PropertyChange(202);
}
