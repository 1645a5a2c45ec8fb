/*
 * Edits the cell alignment of a font, one row of three buttons for each direction. The index of a
 * button in its row is the value stored, so SetupEdits and the handlers need no conversion table.
 * The two directions are stored separately, each by its own handler.
 */
#include "graphics/elements/text/ui/TWFRM_FontSpecialAlign.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexGroupBox.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_FontSpecialAlign::TWFRM_FontSpecialAlign(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 84);
    FGBAlign = new TBorlexGroupBox(FindFramePanel());
    FGBAlign->setObjectName(u"GBAlign"_s);
    FGBAlign->setTitle(LocalizedString(1818));
    FGBAlign->setGeometry(8, 4, 304, 76);
    FHorAlign =
        CreateFontAlignButtons(FGBAlign, {{u"RB1", 1017}, {u"RB2", 1018}, {u"RB3", 1019}}, 10, 20, 96);
    // The middle button shares caption 1018 with the middle one of the row above.
    FVerAlign =
        CreateFontAlignButtons(FGBAlign, {{u"RB4", 1020}, {u"RB5", 1018}, {u"RB6", 1021}}, 10, 46, 96);
    connect(FHorAlign.Group, &QButtonGroup::idClicked, this, [this] { HorAlignChanged(); });
    connect(FVerAlign.Group, &QButtonGroup::idClicked, this, [this] { VerAlignChanged(); });
}

TWClass_Font* TWFRM_FontSpecialAlign::EditedFont() const
{
    return dynamic_cast<TWClass_Font*>(FPropBorlex);
}

void TWFRM_FontSpecialAlign::SetupEdits()
{
    // A byte other than 0, 1 or 2 checks no button of its row.
    if (const TWClass_Font* font = EditedFont()) {
        FHorAlign.Check(font->SpecialHorAlign());
        FVerAlign.Check(font->SpecialVerAlign());
    }
}

void TWFRM_FontSpecialAlign::HorAlignChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    // The order of the buttons fixes the stored value: the third button, right, stores 2.
    // Reordering the row would change what existing fonts show.
    font->SetSpecialHorAlign(uint8_t(FHorAlign.Checked()));
    PropertyChange(201);
}

void TWFRM_FontSpecialAlign::VerAlignChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    font->SetSpecialVerAlign(uint8_t(FVerAlign.Checked()));
    PropertyChange(201);
}
