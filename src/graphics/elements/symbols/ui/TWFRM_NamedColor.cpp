/*
 * Edits the name and colour of one named colour. SetupEdits copies both into the controls, and
 * each handler writes its own value back at once and reports it with its own change code. The
 * handlers do nothing during setup or when the object is not a named colour.
 */
#include "graphics/elements/symbols/ui/TWFRM_NamedColor.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMNamedColorDetail {

// The object model's code for "the selected object's name changed".
constexpr uint16_t ChangeName = 208;
constexpr uint16_t ChangeColor = 201;
// The colour lists show names whole.
constexpr int MaxNameLength = 255;

// Cuts white space from the end only: "Red  " becomes "Red", and a text of blanks becomes empty.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace TWFRMNamedColorDetail

TWFRM_NamedColor::TWFRM_NamedColor(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMNamedColorDetail;
    SetDesignSize(280, 64);
    QWidget* panel = FindFramePanel();
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->move(8, 10);
    FLBName->SetCaption(LocalizedStringColon(2051));
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(70, 6, 202, 21);
    FEDName->setMaxLength(MaxNameLength);
    SetControlIdent(FEDName, TWClass_NamedColor::PropEntryName);
    // The program's standard colours.
    FColorBox = new TBorlexGDIComboBox(panel);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->setGeometry(70, 34, 140, 22);
    FColorBox->SetGDIStyle(sbsColor);
    SetControlIdent(FColorBox, TWClass_NamedColor::PropColor);
    FColorBox->OnChange = [this] { ColorChanged(); };
    // textChanged also fires when setText fills the field, so NameChanged has to test InSetup() to
    // tell loading from typing.
    connect(FEDName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
}

void TWFRM_NamedColor::SetupEdits()
{
    auto* color = dynamic_cast<TWClass_NamedColor*>(FPropBorlex);
    if (!color)
        return;
    FEDName->setText(color->GetUserClassName());
    FColorBox->SetGDIColor(uint32_t(color->Color()));
}

void TWFRM_NamedColor::ColorChanged()
{
    auto* color = dynamic_cast<TWClass_NamedColor*>(FPropBorlex);
    if (InSetup() || !color)
        return;
    color->SetColor(int32_t(FColorBox->GDIColor()));
    PropertyChange(TWFRMNamedColorDetail::ChangeColor);
}

// Runs on each edit, not when the field is left. Just the stored name is trimmed; the field keeps
// its trailing blank, so that "Dark " can still grow into "Dark red".
void TWFRM_NamedColor::NameChanged()
{
    auto* color = dynamic_cast<TWClass_NamedColor*>(FPropBorlex);
    if (InSetup() || !color)
        return;
    // An empty name is stored as "untitled" by the colour itself.
    color->SetUserClassName(TWFRMNamedColorDetail::WithoutTrailingBlanks(FEDName->text()));
    RefreshClassName();
    PropertyChange(TWFRMNamedColorDetail::ChangeName);
}
