/*
 * Confirms and carries out the removal of one object type from the system definitions.
 * AcceptWOMClass does the checks before the window is shown: it looks the type up, asks the
 * definitions whether it may go, and remembers its descriptor. BtnOKClick works from that
 * descriptor, checks edit mode again, removes the type and posts a message so that views of the
 * system types can refresh. FObjectType is set only while an accepted type is waiting to be
 * removed.
 */
#include "shell/ui/commands/TLTDelete.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/commands/TW_ObjectTypeCommands.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TLTDeleteDetail {

constexpr uint16_t TextUninstallObjectType = 1983;
constexpr uint16_t TextQuestion = 2037;
constexpr uint16_t TextHint = 2499;
constexpr uint16_t TextDeleteFiles = 2500;
constexpr uint16_t TextUninstall = 3628;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t TextUnableToDeinstall = 8728;

} // namespace TLTDeleteDetail

TLTDelete::TLTDelete(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TLTDeleteDetail;
    resize(440, 240);
    auto* layout = new QVBoxLayout(this);
    FLBQuestion = AddObjectTypeCommandLabel(this, layout, u"LBQuestion"_s);
    FLTName = AddObjectTypeCommandLabel(this, layout, u"LTName"_s);
    FLTName->setStyleSheet(u"font-weight: bold"_s);
    FLBHint = AddObjectTypeCommandLabel(this, layout, u"LBHint"_s);
    FCBDeleteFiles = new TBorlexCheckBox(this);
    FCBDeleteFiles->setObjectName(u"CBDeleteFiles"_s);
    // Deleting the files is the preset; the user has to untick it to keep them.
    FCBDeleteFiles->setChecked(true);
    layout->addWidget(FCBDeleteFiles);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddObjectTypeCommandButton(this, buttons, u"BtnOK"_s, TextUninstall);
    FBtnCancel = AddObjectTypeCommandButton(this, buttons, u"BtnCancel"_s, TextCancel);
    // Enter cancels by default, so a stray key press does not uninstall anything.
    FBtnCancel->setDefault(true);
    FButtonHelp = AddObjectTypeCommandButton(this, buttons, u"ButtonHelp"_s, TextHelp);
    layout->addLayout(buttons);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TLTDelete::CreateHintsAndTags()
{
    using namespace TLTDeleteDetail;
    setWindowTitle(LocalizedString(TextUninstallObjectType));
    FLBQuestion->SetCaption(LocalizedString(TextQuestion));
    FLBHint->SetCaption(LocalizedString(TextHint));
    FCBDeleteFiles->setText(LocalizedString(TextDeleteFiles));
}

bool TLTDelete::AcceptWOMClass()
{
    using namespace TLTDeleteDetail;
    auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass());
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Null for another kind of node, for definitions that are not loaded and for a descriptor they
    // do not know; these cases are declined without a message.
    FObjectType = node && definitions ? definitions->FindObjectType(node->ObjectTypeDesc) : nullptr;
    if (!FObjectType)
        return false;
    // An empty text means the type may be deleted; otherwise it is the reason, which is shown
    // behind the general message.
    const QString reason = definitions->CanDeleteObjectType(node->ObjectTypeDesc);
    if (!reason.isEmpty()) {
        MessageBoxTextAt(LocalizedString(TextUnableToDeinstall) + u' ' + reason,
                         LocalizedString(TextUninstallObjectType), mtError, -1, -1);
        // ObjectType() must not hand out a type that was refused.
        FObjectType = nullptr;
        return false;
    }
    // Kept as a copy, so BtnOKClick needs neither the tree node nor the type object to name what
    // it removes.
    FDescriptor = node->ObjectTypeDesc;
    FLTName->SetCaption(definitions->ObjectTypeDisplayNameUILocalized(FDescriptor));
    // Uninstalling changes the system definitions: only with system editing.
    FBtnOK->setEnabled(TWOMSY_System::EditMode());
    return true;
}

// Any mode other than 0 puts a fixed text in place of the type's name.
void TLTDelete::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    if (helpCtrlClassMode != 0)
        FLTName->SetCaption(u"SEP3"_s);
}

void TLTDelete::BtnOKClick()
{
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Edit mode and definitions are looked up afresh, since they may have changed since
    // AcceptWOMClass. When a condition fails, nothing is removed and the window just closes.
    if (TWOMSY_System::EditMode() && definitions && FObjectType) {
        DeleteObjectTypeManual(FDescriptor, ObjectTypeCommandLibraryFolder());
        // The check box is passed on to this step only; the manual above is deleted whatever its
        // state.
        UninstallObjectTypes(*definitions, {FDescriptor}, FCBDeleteFiles->isChecked(),
                             ObjectTypeCommandLibraryFolder());
        // The pointer came from the definitions that have just dropped the type, so it must not be
        // used any longer.
        FObjectType = nullptr;
        PostBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
    }
    accept();
}
