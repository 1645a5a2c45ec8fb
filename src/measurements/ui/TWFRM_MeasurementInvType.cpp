/*
 * Edits one measuring-point type through a mask edit, a name edit and a combo box, and lists the
 * data types found for its short name. SetPropertyClassObject comes first: it remembers the short
 * name as loaded and fills the list, then SetupEdits copies the object into the controls. From
 * there each change handler writes straight back to the object. FrameIsValid closes the circle by
 * comparing the current short name with the remembered one and passing a rename on.
 */
#include "measurements/ui/TWFRM_MeasurementInvType.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "schema/ui/SchemaFrameHooks.h"

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementInvTypeDetail {

TBorlexLabel* AddInvTypeLabel(QWidget* panel, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->SetCaption(LocalizedStringColon(text));
    label->setGeometry(8, top, 100, 21);
    return label;
}

} // namespace TWFRM_MeasurementInvTypeDetail

TWFRM_MeasurementInvType::TWFRM_MeasurementInvType(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_MeasurementInvTypeDetail;
    SetDesignSize(420, 220);
    QWidget* panel = FindFramePanel();
    AddInvTypeLabel(panel, 3669, 10)->setObjectName(u"LB_Descriptor"_s);
    FTbxDescriptor = new TBorlexCxMaskEdit(panel);
    FTbxDescriptor->setObjectName(u"tbx_Descriptor"_s);
    FTbxDescriptor->setGeometry(110, 10, 60, 21);
    // The handler below trims the text, so blanks at either end of the field never reach the
    // descriptor.
    FTbxDescriptor->SetEditMask(u">AAA;0; "_s);
    SetControlIdent(FTbxDescriptor, TWClass_MeasurementInvType::PropDescriptor);
    AddInvTypeLabel(panel, 1087, 38)->setObjectName(u"LB_Name"_s);
    FTbxName = new TBorlexButtonEdit(panel);
    FTbxName->setObjectName(u"tbx_Name"_s);
    FTbxName->setGeometry(110, 38, 302, 21);
    FTbxName->SetButtonHint(LocalizedString(1880));
    SetControlIdent(FTbxName, TWClass_MeasurementInvType::PropDisplayNameCLDefault);
    AddInvTypeLabel(panel, 1071, 66)->setObjectName(u"LB_Type"_s);
    FDdlType = new TBorlexComboBox(panel);
    FDdlType->setObjectName(u"ddl_Type"_s);
    FDdlType->setGeometry(110, 66, 160, 21);
    // The position in this list is the value stored by SetOptions, 0 to 3, so reordering or
    // inserting entries would change the meaning of stored types.
    FDdlType->addItems(
        {LocalizedString(2893), LocalizedString(6546), LocalizedString(7759), LocalizedString(7760)});
    SetControlIdent(FDdlType, TWClass_MeasurementInvType::PropOptions);
    AddInvTypeLabel(panel, 8724, 94)->setObjectName(u"LB_Used"_s);
    FLVUsed = new TBorlexListBox(panel);
    FLVUsed->setObjectName(u"LV_Used"_s);
    FLVUsed->setGeometry(110, 94, 302, 118);

    // InSetup() holds while SetupEdits fills the controls; without that test, loading a type would
    // write its own values back into it.
    connect(FTbxDescriptor, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!InSetup() && InvType() && Editable())
            InvType()->SetDescriptor(text.trimmed());
    });
    connect(FTbxName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !InvType() || !Editable())
            return;
        InvType()->SetDisplayNameCLDefault(text.trimmed());
        RefreshClassName();
    });
    // The dialog works on the object's translation strings directly, so unlike the text handlers
    // this one takes nothing from the edit.
    FTbxName->OnButtonClick = [this](QObject*) {
        TWClass_MeasurementInvType* invType = InvType();
        if (!invType || !Editable())
            return;
        ExecuteLocalizeStringsDialog(invType->DisplayName_LocalizeStrings(), LocalizedString(1880),
                                     FTbxName->mapToGlobal(QPoint(11, FTbxName->height() + 13)));
    };
    // Qt reports -1 when no entry is current; cast to uint32_t that would be stored as 4294967295,
    // hence the test for a negative index.
    connect(FDdlType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (InSetup() || !InvType() || !Editable() || index < 0)
            return;
        InvType()->SetOptions(static_cast<uint32_t>(index));
        InvType()->TreeViewUI_RefreshImage();
    });
}

// Null when no object is set or when it is of another class, so callers test the result before
// use.
TWClass_MeasurementInvType* TWFRM_MeasurementInvType::InvType() const
{
    return dynamic_cast<TWClass_MeasurementInvType*>(GetPropertyClassObject());
}

bool TWFRM_MeasurementInvType::Editable() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // A missing configuration or system part counts as permission, and ShowEnabled() alone then
    // decides.
    return (!system || system->SystemEdit()) && ShowEnabled();
}

void TWFRM_MeasurementInvType::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const TWClass_MeasurementInvType* invType = InvType();
    // Baseline for the rename check in FrameIsValid; it has to be taken here, before the user can
    // type a new short name.
    FOldDescriptor = invType ? invType->Descriptor() : QString();
    // Cleared before the tests below, so that a null object or an empty short name leaves an empty
    // list and not the entries of the previous type.
    FLVUsed->clear();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    if (system && !FOldDescriptor.isEmpty()) {
        TBorlexStringList dataTypes;
        system->INVTYPES_AddPossibleDataTypes(FOldDescriptor, dataTypes);
        for (int i = 0; i < dataTypes.Count(); ++i)
            FLVUsed->addItem(dataTypes[i]);
    }
}

void TWFRM_MeasurementInvType::SetupEdits()
{
    const TWClass_MeasurementInvType* invType = InvType();
    if (!invType)
        return;
    // Keeps the change handlers quiet for the rest of this method.
    TSetupGuard guard(this);
    FTbxName->setText(invType->DisplayNameCLDefault());
    FTbxDescriptor->setText(invType->Descriptor());
    const uint32_t kind = invType->Options();
    // Values outside 1 to 3 show the first entry: 2 selects index 2, while 7 selects index 0. The
    // stored 7 stays untouched until the user picks another entry, because the handler does
    // nothing during setup.
    FDdlType->setCurrentIndex(kind >= 1 && kind <= 3 ? static_cast<int>(kind) : 0);
    // Without the right to edit the system configuration nothing can be changed.
    const bool editable = Editable();
    FTbxDescriptor->setReadOnly(!editable);
    FTbxName->setReadOnly(!editable);
    FDdlType->setEnabled(editable);
}

bool TWFRM_MeasurementInvType::FrameIsValid(bool showErrorMessage)
{
    TWClass_MeasurementInvType* invType = InvType();
    if (!invType)
        return true;
    // The duplicate test precedes the rename step, so a short name that is already taken never
    // reaches the table structure and the remembered one stays as it was.
    if (invType->CollectionItemNameDuplicate(TWClass_MeasurementInvType::PropDescriptor, false)) {
        if (showErrorMessage)
            MessageBoxResFmt(5532, {TWVariant(invType->Descriptor())}, 2787, mtError);
        return false;
    }
    // The object already carries the new short name here, so the old one has to be passed along.
    // After a change from ABC to ABD the call gets ABC and the baseline becomes ABD, which makes a
    // second validation do nothing.
    if (!FOldDescriptor.isEmpty() && FOldDescriptor != invType->Descriptor()) {
        invType->ChangesToTableStructure(FOldDescriptor);
        FOldDescriptor = invType->Descriptor();
    }
    return true;
}
