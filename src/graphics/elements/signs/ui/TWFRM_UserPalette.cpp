/*
 * Lets the user edit a palette's name and its three assignment switches. The constructor builds
 * the controls and connects their signals, SetupEdits copies the palette's values into them, and
 * NameChanged and SwitchChanged write changes straight back. Both handlers do nothing while
 * InSetup() holds or when FPropBorlex is not a user palette.
 */
#include "graphics/elements/signs/ui/TWFRM_UserPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMUserPaletteDetail {

// The object model's code for "the selected object's name changed".
constexpr uint16_t ChangeName = 208;
// Longer names are not taken by the edit: the palette window and its list show names whole.
constexpr int MaxNameLength = 255;

// The parent owns the box, as usual in Qt. The size is adjusted after the text is set because it
// depends on the localized text; the identifier links the box to its palette property.
TBorlexCheckBox* AddCheckBox(QWidget* parent, const QString& name, uint16_t text, int top, uint8_t ident)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(LocalizedString(text));
    box->move(10, top);
    box->adjustSize();
    TW3PropertyFrame::SetControlIdent(box, ident);
    return box;
}

QString WithoutTrailingBlanks(QString text)
{
    // Takes blanks off the end only: "Clay  " becomes "Clay", while " Clay" stays. A text of
    // nothing but blanks ends up empty, and the palette then shows as untitled.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace TWFRMUserPaletteDetail

TWFRM_UserPalette::TWFRM_UserPalette(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUserPaletteDetail;
    SetDesignSize(280, 170);
    QWidget* panel = FindFramePanel();
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->move(8, 10);
    FLBName->SetCaption(LocalizedStringColon(2051));
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(70, 6, 202, 21);
    FEDName->setMaxLength(MaxNameLength);
    SetControlIdent(FEDName, TWClass_UserPalette::PropPaletteName);
    FGB1 = new TBorlexGroupBox(panel);
    FGB1->setObjectName(u"GB1"_s);
    FGB1->setTitle(LocalizedString(3258));
    FGB1->setGeometry(8, 36, 264, 70);
    FCBBackColor = AddCheckBox(FGB1, u"CBBackColor"_s, 3259, 22, TWClass_UserPalette::PropAssignBackColor);
    FCBSignColor = AddCheckBox(FGB1, u"CBSignColor"_s, 3260, 44, TWClass_UserPalette::PropAssignSignColor);
    FGB2 = new TBorlexGroupBox(panel);
    FGB2->setObjectName(u"GB2"_s);
    FGB2->setTitle(LocalizedString(3262));
    FGB2->setGeometry(8, 112, 264, 50);
    FCBSignOutLine =
        AddCheckBox(FGB2, u"CBSignOutLine"_s, 3263, 22, TWClass_UserPalette::PropAssignSymbolOutLine);
    connect(FEDName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    for (TBorlexCheckBox* box : {FCBBackColor, FCBSignColor, FCBSignOutLine})
        connect(box, &QCheckBox::toggled, this, [this] { SwitchChanged(); });
}

void TWFRM_UserPalette::SetupEdits()
{
    auto* palette = dynamic_cast<TWClass_UserPalette*>(FPropBorlex);
    if (!palette)
        return;
    // Setting the controls fires their change signals, and SwitchChanged writes all three boxes at
    // once. The frame must therefore be in setup here; otherwise the first box to change would
    // overwrite switches that have not been shown yet.
    FEDName->setText(palette->PaletteName());
    FCBBackColor->setChecked(palette->AssignBackColor());
    FCBSignColor->setChecked(palette->AssignSignColor());
    FCBSignOutLine->setChecked(palette->AssignSymbolOutLine());
}

void TWFRM_UserPalette::NameChanged()
{
    auto* palette = dynamic_cast<TWClass_UserPalette*>(FPropBorlex);
    if (InSetup() || !palette)
        return;
    // The trimmed name goes to the palette while the edit keeps its text; trimming the edit itself
    // would swallow the blank typed between two words.
    palette->SetPaletteName(TWFRMUserPaletteDetail::WithoutTrailingBlanks(FEDName->text()));
    // Comes after the name is stored, since GetUserClassName takes its text from it.
    RefreshClassName();
    PropertyChange(TWFRMUserPaletteDetail::ChangeName);
}

void TWFRM_UserPalette::SwitchChanged()
{
    auto* palette = dynamic_cast<TWClass_UserPalette*>(FPropBorlex);
    if (InSetup() || !palette)
        return;
    // The switches only choose what a later assignment carries: no change report.
    palette->SetAssignBackColor(FCBBackColor->isChecked());
    // All three switches are written whichever box was toggled; the other two boxes still show
    // what SetupEdits or an earlier toggle left, so their values do not change.
    palette->SetAssignSignColor(FCBSignColor->isChecked());
    palette->SetAssignSymbolOutLine(FCBSignOutLine->isChecked());
}
