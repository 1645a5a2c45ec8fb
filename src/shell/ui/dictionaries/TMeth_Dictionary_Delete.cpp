/*
 * Asks for confirmation before one dictionary is deleted, then carries the deletion out.
 * AcceptWOMClass stores the node and its descriptor and fills the captions; it has to succeed
 * before BtnOKClick, which does nothing while the descriptor is empty. After the delete command
 * the node leaves the tree and is released by its owner, and the dialog closes as accepted.
 */
#include "shell/ui/dictionaries/TMeth_Dictionary_Delete.h"

#include "dictionaries/TW_DictionaryCommands.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_Dictionary_DeleteDetail {

TBorlexLabel* DeleteDialogLabel(QWidget* parent, QLayout* layout, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace TMeth_Dictionary_DeleteDetail

TMeth_Dictionary_Delete::TMeth_Dictionary_Delete(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMeth_Dictionary_DeleteDetail;
    resize(420, 220);
    auto* layout = new QVBoxLayout(this);
    FLBQuestion = DeleteDialogLabel(this, layout, u"LBQuestion"_s);
    FLTName = DeleteDialogLabel(this, layout, u"LTName"_s);
    FLTName->setStyleSheet(u"font-weight: bold"_s);
    FLBInfo = DeleteDialogLabel(this, layout, u"LBInfo"_s);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtnOK = AddTextButton(this, buttons, u"BtnOK"_s, 1651);
    FBtnCancel = AddTextButton(this, buttons, u"BtnCancel"_s, 1652);
    // Enter goes to the default button, so a stray key press cancels instead of deleting.
    FBtnCancel->setDefault(true);
    FButtonHelp = AddTextButton(this, buttons, u"ButtonHelp"_s, 2684);
    layout->addLayout(buttons);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_Dictionary_Delete::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(4175));
    FLBQuestion->SetCaption(LocalizedString(4176));
}

bool TMeth_Dictionary_Delete::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMSY_Dictionary*>(WOMClass());
    // Both tests come before the first assignment, so a refused node leaves FNode and FDescriptor
    // as they were.
    if (!node || !node->RegistrationItem())
        return false;
    FNode = node;
    FDescriptor = node->RegistrationItem()->Descriptor();
    const QString name = node->RegistrationItem()->DisplayNameUILocalized();
    FLTName->SetCaption(name);
    FLBInfo->SetCaption(LocalizedStringFmt(4174, {TWVariant(name)}) + u' ' + LocalizedString(4177));
    return true;
}

void TMeth_Dictionary_Delete::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    if (helpCtrlClassMode != 0)
        FLTName->SetCaption(LocalizedString(5832) + u" 1"_s);
}

void TMeth_Dictionary_Delete::BtnOKClick()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // Without a registration or a descriptor the click has no effect and the dialog stays open.
    if (!registration || FDescriptor.isEmpty())
        return;
    DictionaryCommands_Delete(*registration, FDescriptor);
    // The node of all dictionaries loses the entry at once.
    if (FNode) {
        // The selection moves to the parent while the node is still in the tree, so it does not
        // rest on an entry about to vanish.
        if (TWOM_Elementar* parent = FNode->ParentKnoten())
            parent->TreeViewUI_SelectNode();
        FNode->TreeViewUI_RemoveClass();
        if (TW_Borlex* owner = FNode->ParentBorlex())
            owner->FreeI(FNode);
        // The owner has released the node by now; a pointer kept here would dangle.
        FNode = nullptr;
    }
    accept();
}
