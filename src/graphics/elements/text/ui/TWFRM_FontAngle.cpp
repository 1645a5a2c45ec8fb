/*
 * Edits the angle of one font in a single spin field. SetupEdits shows the font's value, and both
 * ways of changing the field lead to AngleChanged, which stores it and reports the change.
 */
#include "graphics/elements/text/ui/TWFRM_FontAngle.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/ui/TWFontAngleEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

TWFRM_FontAngle::TWFRM_FontAngle(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(223, 36);
    QWidget* panel = FindFramePanel();
    FLBAngle = new TBorlexLabel(panel);
    FLBAngle->setObjectName(u"LBAngle"_s);
    FLBAngle->move(8, 10);
    FLBAngle->SetCaption(LocalizedStringColon(1202));
    FEdAngle = new TBorlexSpinEdit(panel);
    FEdAngle->setObjectName(u"EdAngle"_s);
    // The field moves right for a long translated label: one ending at 90 puts it at 98, one
    // ending at 60 leaves it at 80.
    FEdAngle->setGeometry(std::max(80, FLBAngle->RightEnd() + 8), 7, 56, 22);
    SetUpFontAngleEdit(FEdAngle);
    connect(FEdAngle->Editor(), &QLineEdit::editingFinished, this, [this] { AngleChanged(); });
    FEdAngle->OnScaleValueChanged = [this] { AngleChanged(); };
}

void TWFRM_FontAngle::SetupEdits()
{
    if (const auto* font = dynamic_cast<const TWClass_Font*>(FPropBorlex))
        ShowFontAngle(FEdAngle, *font);
}

void TWFRM_FontAngle::AngleChanged()
{
    auto* font = dynamic_cast<TWClass_Font*>(FPropBorlex);
    // Filling the field during setup may trigger the handlers, and this keeps that from being
    // written back as an edit.
    if (InSetup() || !font)
        return;
    // The change is reported only when StoreFontAngle returns true.
    if (StoreFontAngle(FEdAngle, *font))
        PropertyChange(202);
}
