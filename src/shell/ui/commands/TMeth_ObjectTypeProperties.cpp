/*
 * Shows an object type's name, version, two creation flags and dependencies, and lets the flags be
 * changed while system editing is on. AcceptWOMClass finds the type behind the selected node and
 * fills the labels and boxes. InitAfterShow builds the dependency tree from the descriptor
 * remembered there, so it relies on an accepted node. OK passes the boxes on under the same
 * descriptor. Each step fetches the definitions anew and tests them for null.
 */
#include "shell/ui/commands/TMeth_ObjectTypeProperties.h"

#include "foundation/model/TW_BorlexTree.h"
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
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_ObjectTypePropertiesDetail {

constexpr uint16_t TextProperties = 2494;
constexpr uint16_t TextExplanation = 2039;
constexpr uint16_t TextCanCreate = 2038;
constexpr uint16_t TextCanCreateMesProgramms = 2690;
constexpr uint16_t TextDependencies = 4129;
constexpr uint16_t TextVersion = 2806;
constexpr uint16_t TextOK = 1651;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHelp = 2684;

} // namespace TMeth_ObjectTypePropertiesDetail

TMeth_ObjectTypeProperties::TMeth_ObjectTypeProperties(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMeth_ObjectTypePropertiesDetail;
    resize(460, 480);
    auto* layout = new QVBoxLayout(this);
    FLTName = AddObjectTypeCommandLabel(this, layout, u"LTName"_s);
    FLTName->setStyleSheet(u"font-weight: bold"_s);
    FLBVersion = AddObjectTypeCommandLabel(this, layout, u"LBVersion"_s);
    FLBExplanation = AddObjectTypeCommandLabel(this, layout, u"LBExplanation"_s);
    FCB1 = new TBorlexCheckBox(this);
    FCB1->setObjectName(u"CB1"_s);
    layout->addWidget(FCB1);
    FCB2 = new TBorlexCheckBox(this);
    FCB2->setObjectName(u"CB2"_s);
    layout->addWidget(FCB2);
    FLV = new QTreeWidget(this);
    FLV->setObjectName(u"LV"_s);
    FLV->setColumnCount(1);
    FLV->header()->setStretchLastSection(true);
    layout->addWidget(FLV, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK = AddObjectTypeCommandButton(this, buttons, u"ButtonOK"_s, TextOK);
    FButtonCancel = AddObjectTypeCommandButton(this, buttons, u"ButtonCancel"_s, TextCancel);
    FButtonHelp = AddObjectTypeCommandButton(this, buttons, u"ButtonHelp"_s, TextHelp);
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defined here, where TW_BorlexTree.h is included: FDependencies is a unique_ptr to a class the
// header only forward-declares, and deleting it needs the full type.
TMeth_ObjectTypeProperties::~TMeth_ObjectTypeProperties() = default;

void TMeth_ObjectTypeProperties::CreateHintsAndTags()
{
    using namespace TMeth_ObjectTypePropertiesDetail;
    setWindowTitle(LocalizedString(TextProperties));
    FLBExplanation->SetCaption(LocalizedString(TextExplanation));
    FCB1->setText(LocalizedString(TextCanCreate));
    FCB2->setText(LocalizedString(TextCanCreateMesProgramms));
    FLV->setHeaderLabels({LocalizedString(TextDependencies)});
}

// Returns false without touching the controls when the node is no object type, the definitions are
// missing or the descriptor is unknown. FObjectType is null then, which also keeps ButtonOKClick
// from handing anything over.
bool TMeth_ObjectTypeProperties::AcceptWOMClass()
{
    using namespace TMeth_ObjectTypePropertiesDetail;
    auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass());
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    FObjectType = node && definitions ? definitions->FindObjectType(node->ObjectTypeDesc) : nullptr;
    if (!FObjectType)
        return false;
    // node and definitions need no further test from here on, as a non-null FObjectType implies
    // both.
    FDescriptor = node->ObjectTypeDesc;
    FLTName->SetCaption(definitions->ObjectTypeDisplayNameUILocalized(FDescriptor));
    const QString version = FObjectType->VersionStr();
    // A type without a version gets an empty, hidden label; for version 1.2 the caption is the
    // localized text, a space and 1.2.
    FLBVersion->SetCaption(version.isEmpty() ? QString()
                                             : LocalizedStringColon(TextVersion) + u' ' + version);
    FLBVersion->setVisible(!version.isEmpty());
    FCB1->setChecked(FObjectType->CanCreate());
    FCB2->setChecked(FObjectType->CanCreateMesProgramms());
    // Outside edit mode the form is a plain view: the boxes and OK are disabled, Cancel and Help
    // stay usable.
    const bool edit = TWOMSY_System::EditMode();
    FCB1->setEnabled(edit);
    FCB2->setEnabled(edit);
    FButtonOK->setEnabled(edit);
    return true;
}

void TMeth_ObjectTypeProperties::InitAfterShow()
{
    // The form owns the tree, and a repeated call replaces the earlier one. Without definitions it
    // is shown empty.
    FDependencies = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->DisplayDependencies(FDescriptor, *FDependencies);
    ShowObjectTypeCheckTree(FDependencies.get(), FLV);
    // The count test covers an empty tree, where topLevelItem(0) returns null.
    if (FLV->topLevelItemCount() > 0)
        FLV->topLevelItem(0)->setExpanded(true);
}

void TMeth_ObjectTypeProperties::SetHelpCtrlClassMode(int32_t helpCtrlClassMode)
{
    if (helpCtrlClassMode != 0)
        FLTName->SetCaption(u"SEP3"_s);
}

void TMeth_ObjectTypeProperties::ButtonOKClick()
{
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // Edit mode is asked again at the click, as it may have changed since AcceptWOMClass set the
    // buttons. If a condition fails, nothing is handed over, yet the form still closes as
    // accepted.
    if (TWOMSY_System::EditMode() && definitions && FObjectType)
        SetObjectTypeCreationOptions(*definitions, FDescriptor, FCB1->isChecked(), FCB2->isChecked(),
                                     ObjectTypeCommandLibraryFolder());
    accept();
}
