#include "geotechnics/ui/analysis/TWFRM_Torvid_FoundationType.h"

#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;
using namespace TorvidFrameControls;

TWFRM_Torvid_FoundationType::TWFRM_Torvid_FoundationType(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDName = AddEdit(this, panel, u"EDName"_s, u"LBName"_s, 2051, top, [this](const QString& text) {
        if (TWClass_Torvid_FoundationType* edited = Edited()) {
            edited->SetName(Ext_TrimRightBlanks(text));
            RefreshClassName();
        }
    });
    FEDGenName = AddEdit(this, panel, u"EDGenName"_s, u"LBGenName"_s, 4350, top, [this](const QString& text) {
        if (TWClass_Torvid_FoundationType* edited = Edited())
            edited->SetGeneratorName(Ext_TrimRightBlanks(text));
    });
    FEDXMLPName = AddEdit(this, panel, u"EDXMLPName"_s, u"LBXMLPName"_s, 4351, top, [this](const QString& text) {
        if (TWClass_Torvid_FoundationType* edited = Edited())
            edited->SetXMLParameterName(Ext_TrimRightBlanks(text));
    });
    FEDXMLName = AddEdit(this, panel, u"EDXMLName"_s, u"LBXMLName"_s, 5066, top, [this](const QString& text) {
        if (TWClass_Torvid_FoundationType* edited = Edited())
            edited->SetXMLName(Ext_TrimRightBlanks(text));
    });
    FCBUseExtProps = AddCheck(this, panel, u"CB_UseExtProps"_s, LocalizedString(4994), Left, top, [this](bool checked) {
        if (TWClass_Torvid_FoundationType* edited = Edited()) {
            edited->SetHasSections(checked);
            EnableSublevelName();
        }
    });
    // The sublevel name is kept as typed, blanks and all.
    FEDSublevelName = AddEdit(this, panel, u"EDSublevelName"_s, u"LB_SublevelName"_s, 5074, top, [this](const QString& text) {
        if (TWClass_Torvid_FoundationType* edited = Edited())
            edited->SetSectionsName(text);
    });
    AddLabel(panel, u"LBDrawType"_s, LocalizedStringColon(1152), Left, top, LabelWidth);
    auto* kinds = new QButtonGroup(this);
    FRBNo = new TBorlexRadioButton(panel);
    FRBNo->setObjectName(u"RBNo"_s);
    FRBNo->setText(LocalizedString(1810));
    FRBNo->setGeometry(Left + LabelWidth + 4, top, EditWidth, 21);
    top += 24;
    FRBSpudcan = new TBorlexRadioButton(panel);
    FRBSpudcan->setObjectName(u"RBSpudcan"_s);
    FRBSpudcan->setText(LocalizedString(4320));
    FRBSpudcan->setGeometry(Left + LabelWidth + 4, top, EditWidth, 21);
    top += 28;
    for (TBorlexRadioButton* button : {FRBNo, FRBSpudcan}) {
        kinds->addButton(button);
        connect(button, &QRadioButton::clicked, this, [this] {
            ApplicationRunGuarded([this] {
                if (TWClass_Torvid_FoundationType* edited = Edited(); edited && !InSetup())
                    edited->SetDrawType(FRBSpudcan->isChecked() ? TTorvidFoundationDrawType::torvfddt_spudcan
                                                                : TTorvidFoundationDrawType::torvfddt_none);
            });
        });
    }
    SetDesignSize(PageWidth, top + 8);
}

TWClass_Torvid_FoundationType* TWFRM_Torvid_FoundationType::Edited() const
{
    return dynamic_cast<TWClass_Torvid_FoundationType*>(GetPropertyClassObject());
}

void TWFRM_Torvid_FoundationType::SetupEdits()
{
    const TWClass_Torvid_FoundationType* edited = Edited();
    if (!edited)
        return;
    TSetupGuard guard(this);
    FEDName->setText(edited->Name());
    FEDGenName->setText(edited->GeneratorName());
    FEDXMLPName->setText(edited->XMLParameterName());
    FEDXMLName->setText(edited->XMLName());
    FCBUseExtProps->setChecked(edited->HasSections());
    FEDSublevelName->setText(edited->SectionsName());
    (edited->DrawType() == TTorvidFoundationDrawType::torvfddt_spudcan ? FRBSpudcan : FRBNo)->setChecked(true);
    EnableSublevelName();
}

void TWFRM_Torvid_FoundationType::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    EnableSublevelName();
}

void TWFRM_Torvid_FoundationType::EnableSublevelName()
{
    const TWClass_Torvid_FoundationType* edited = Edited();
    FEDSublevelName->setEnabled(ShowEnabled() && edited && edited->HasSections());
}

void TWFRM_Torvid_FoundationType::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDName->setText(LocalizedString(4320));
}
