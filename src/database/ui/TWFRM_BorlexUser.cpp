/*
 * Edits the three text properties of a program user, each in a label-and-edit row. SetupEdits
 * copies the property values into the edits, and every text change goes through EditChanged, which
 * checks for duplicates before it reports the change. The same property ident ties an edit to its
 * value in loading, checking and control identification.
 */
#include "database/ui/TWFRM_BorlexUser.h"

#include "database/schema/TW_BorlexUser.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_BorlexUser::TWFRM_BorlexUser(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(340, 136);
    FEDName = AddRow(u"EDName"_s, FLBName, LocalizedStringColon(2051), 4);
    FEDDBLogin =
        AddRow(u"EDDBLogin"_s, FLBDBLogin, LocalizedString(3001) + u' ' + LocalizedStringColon(2324), 48);
    FEDSysLogin = AddRow(u"EDSysLogin"_s, FLBSysLogin,
                         LocalizedString(3001) + u' ' + LocalizedStringColon(4209) + u" (" +
                             LocalizedStringColon(4223) + u' ' + GetWindowsUserName() + u')',
                         92);
    SetControlIdent(FEDName, TWClass_BorlexUser::PropUserDisplayName);
    SetControlIdent(FEDDBLogin, TWClass_BorlexUser::PropDBLoginName);
    SetControlIdent(FEDSysLogin, TWClass_BorlexUser::PropSYSLoginName);
    connect(FEDName, &QLineEdit::textChanged, this,
            [this] { EditChanged(FEDName, TWClass_BorlexUser::PropUserDisplayName, false); });
    connect(FEDDBLogin, &QLineEdit::textChanged, this,
            [this] { EditChanged(FEDDBLogin, TWClass_BorlexUser::PropDBLoginName, true); });
    connect(FEDSysLogin, &QLineEdit::textChanged, this,
            [this] { EditChanged(FEDSysLogin, TWClass_BorlexUser::PropSYSLoginName, true); });
}

TBorlexEdit* TWFRM_BorlexUser::AddRow(const QString& name, TBorlexLabel*& label, const QString& caption,
                                      int top)
{
    label = new TBorlexLabel(FindFramePanel());
    // Swaps the two-letter prefix, so "EDName" gives the label name "LBName"; names passed in need
    // a prefix of exactly two characters.
    label->setObjectName(u"LB"_s + name.mid(2));
    label->move(8, top);
    label->SetCaption(caption);
    auto* edit = new TBorlexEdit(FindFramePanel());
    edit->setObjectName(name);
    // A row takes 39 pixels from its top: the one at 48 has its edit from 66 to 87, clear of the
    // next row at 92.
    edit->setGeometry(8, top + 18, 324, 21);
    return edit;
}

void TWFRM_BorlexUser::SetupEdits()
{
    if (!FPropBorlex)
        return;
    FEDName->setText(FPropBorlex->GetPVString(TWClass_BorlexUser::PropUserDisplayName));
    FEDDBLogin->setText(FPropBorlex->GetPVString(TWClass_BorlexUser::PropDBLoginName));
    FEDSysLogin->setText(FPropBorlex->GetPVString(TWClass_BorlexUser::PropSYSLoginName));
}

void TWFRM_BorlexUser::EditChanged(TBorlexEdit* edit, uint8_t ident, bool allowEmpty)
{
    // setText emits textChanged too, so filling the edits from code also arrives here; nothing is
    // checked or reported while InSetup() holds or no property object is set.
    if (InSetup() || !FPropBorlex)
        return;
    // A refused entry ends here, before the class name is refreshed or a change reported.
    if (!CheckDuplicateName(edit, ident, allowEmpty))
        return;
    if (ident == TWClass_BorlexUser::PropUserDisplayName)
        RefreshClassName();
    PropertyChange(0);
}
