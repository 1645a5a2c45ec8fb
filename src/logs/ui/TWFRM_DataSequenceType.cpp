/*
 * Builds the two-field page for a data-sequence type and ties each field to one property of the
 * object in FPropBorlex. Values go from the object to the fields in SetupEdits and back through
 * the textChanged handlers, which write on each edit. The handlers do nothing while InSetup() is
 * true or no object is set, so filling the page during setup does not count as a user's change.
 */
#include "logs/ui/TWFRM_DataSequenceType.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/datasequences/TW_DataSequenceType.h"

using namespace Qt::StringLiterals;

namespace TWFRMDataSequenceTypeDetail {

// Puts the caption 18 pixels above its field and returns the field. A row with top 48 has its
// label at 48 and its edit from 66 to 87. Label and edit are children of the panel, which deletes
// them.
TBorlexEdit* AddRow(QWidget* panel, const QString& name, uint16_t caption, int top, int width)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"lbl_"_s + name);
    label->move(8, top);
    label->SetCaption(LocalizedStringColon(caption));
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(8, top + 18, width, 21);
    return edit;
}

} // namespace TWFRMDataSequenceTypeDetail

TWFRM_DataSequenceType::TWFRM_DataSequenceType(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMDataSequenceTypeDetail;
    SetDesignSize(340, 92);
    FTbxName = AddRow(FindFramePanel(), u"Name"_s, 1087, 4, 324);
    FTbxGUID = AddRow(FindFramePanel(), u"GUID"_s, 9320, 48, 298);
    // The button continues the GUID row: the field ends at 8 + 298 = 306, and its top is 48 + 18 =
    // 66, the same as the button's.
    FSBGenerateGUID = new TBorlexSpeedButton(FindFramePanel());
    FSBGenerateGUID->setObjectName(u"SB_GenerateGUID"_s);
    FSBGenerateGUID->setGeometry(310, 66, 22, 21);
    FSBGenerateGUID->setText(u"*"_s);
    FSBGenerateGUID->setToolTip(LocalizedString(8435));
    SetControlIdent(FTbxName, TWClass_DataSequenceType::PropName);
    SetControlIdent(FTbxGUID, TWClass_DataSequenceType::PropDSTypeGUID);
    connect(FTbxName, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        // The object gets the trimmed text while the field keeps the typed spaces. The property
        // must be written before RefreshClassName and PropertyChange, so that both run with the
        // new name in place.
        FPropBorlex->SetPVString(TWClass_DataSequenceType::PropName, FTbxName->text().trimmed());
        RefreshClassName();
        PropertyChange(0);
    });
    connect(FTbxGUID, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        FPropBorlex->SetPVString(TWClass_DataSequenceType::PropDSTypeGUID, FTbxGUID->text().trimmed());
        PropertyChange(0);
    });
    // Setting the text fires textChanged, so the handler above stores the new GUID and reports the
    // change; nothing more is needed here.
    connect(FSBGenerateGUID, &QToolButton::clicked, this, [this] { FTbxGUID->setText(Ext_NewGUIDString()); });
}

void TWFRM_DataSequenceType::SetupEdits()
{
    if (!FPropBorlex)
        return;
    FTbxName->setText(FPropBorlex->GetPVString(TWClass_DataSequenceType::PropName));
    FTbxGUID->setText(FPropBorlex->GetPVString(TWClass_DataSequenceType::PropDSTypeGUID));
}
