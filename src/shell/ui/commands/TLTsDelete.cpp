/*
 * Lists the installed system object types in a tree with check marks and uninstalls the checked
 * ones in one run. InitAfterShow fills the tree, UpdateOK re-evaluates the OK button after each
 * item change, and ButtonOKClick reads the checked descriptors, asks for a refusal text and only
 * then uninstalls. The tree, BorlexTree and FSourceColl are passed together to
 * ShowSystemObjectTypes, on opening and again after an error. Success closes the dialog, while a
 * refusal or an error leaves it open.
 */
#include "shell/ui/commands/TLTsDelete.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/commands/TW_ObjectTypeCommands.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"

#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TLTsDeleteDetail {

constexpr uint16_t TextDeinstallObjectTypes = 8752;
constexpr uint16_t TextChoose = 8753;
constexpr uint16_t TextDone = 8754;
constexpr uint16_t TextResult = 1749;
constexpr uint16_t TextDeleteFiles = 2500;
constexpr uint16_t TextUninstall = 3628;
constexpr uint16_t TextClose = 1659;

} // namespace TLTsDeleteDetail

TLTsDelete::TLTsDelete(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TLTsDeleteDetail;
    resize(460, 520);
    auto* layout = new QVBoxLayout(this);
    FLBTitle = AddObjectTypeCommandLabel(this, layout, u"LBTitle"_s);
    QFont bold = FLBTitle->font();
    bold.setBold(true);
    FLBTitle->setFont(bold);
    FLBHelp = AddObjectTypeCommandLabel(this, layout, u"LBHelp"_s);
    FTV = new QTreeWidget(this);
    FTV->setObjectName(u"TV"_s);
    FTV->setHeaderHidden(true);
    layout->addWidget(FTV, 1);
    FCBDeleteFiles = new TBorlexCheckBox(this);
    FCBDeleteFiles->setObjectName(u"CBDeleteFiles"_s);
    FCBDeleteFiles->setChecked(true);
    layout->addWidget(FCBDeleteFiles);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddObjectTypeCommandButton(this, buttons, u"ButtonOK"_s, TextUninstall);
    FButtonCancel = AddObjectTypeCommandButton(this, buttons, u"ButtonCancel"_s, TextClose);
    layout->addLayout(buttons);
    FButtonOK->setEnabled(false);
    // itemChanged fires for a changed check mark, but also for other changes to an item, so
    // UpdateOK works out the state from the whole tree and not from the item reported.
    connect(FTV, &QTreeWidget::itemChanged, this, [this] { UpdateOK(); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The header only forward-declares the types held by the unique_ptr members, so the destructor has
// to be compiled here, where they are complete.
TLTsDelete::~TLTsDelete() = default;

void TLTsDelete::CreateHintsAndTags()
{
    using namespace TLTsDeleteDetail;
    setWindowTitle(LocalizedString(TextDeinstallObjectTypes));
    FLBTitle->SetCaption(LocalizedString(TextDeinstallObjectTypes));
    FLBHelp->SetCaption(LocalizedString(TextChoose));
    FCBDeleteFiles->setText(LocalizedString(TextDeleteFiles));
}

// The cast also gives nullptr for a null object, so without an object the method returns false.
bool TLTsDelete::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_ObjectTypes*>(WOMClass()) != nullptr;
}

void TLTsDelete::InitAfterShow()
{
    ShowSystemObjectTypes(QString(), BorlexTree, FSourceColl, FTV);
    UpdateOK();
}

void TLTsDelete::UpdateOK()
{
    // Uninstalling changes the system definitions: only with system editing.
    FButtonOK->setEnabled(TWOMSY_System::EditMode() && !CheckedObjectTypeDescriptors(FTV).isEmpty());
}

void TLTsDelete::ButtonOKClick()
{
    using namespace TLTsDeleteDetail;
    const QStringList descriptors = CheckedObjectTypeDescriptors(FTV);
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // The conditions of UpdateOK are tested again because this method is public and can be called
    // while the button is disabled.
    if (descriptors.isEmpty() || !definitions || !TWOMSY_System::EditMode())
        return;
    // Asked for the whole selection before the first uninstall, so a refused selection changes
    // nothing.
    const QString refusal = ObjectTypesUninstallRefusal(*definitions, descriptors);
    if (!refusal.isEmpty()) {
        MessageBoxTextAt(refusal, LocalizedString(TextDeinstallObjectTypes), mtError, -1, -1);
        return;
    }
    try {
        UninstallObjectTypes(*definitions, descriptors, FCBDeleteFiles->isChecked(),
                             ObjectTypeCommandLibraryFolder());
    } catch (const std::exception& error) {
        // What was uninstalled before stays so; the tree shows what is left.
        PostBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
        // A cancel by the user arrives as an exception too: it gets no error message, but the tree
        // is still reloaded.
        if (!IsUserCancelledError(error))
            ApplicationShowException(error);
        ShowSystemObjectTypes(QString(), BorlexTree, FSourceColl, FTV);
        UpdateOK();
        return;
    }
    PostBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
    MessageBoxTextAt(LocalizedString(TextDone), LocalizedString(TextResult), mtInformation, -1, -1);
    accept();
}
