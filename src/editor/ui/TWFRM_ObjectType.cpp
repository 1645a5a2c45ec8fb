/*
 * Shows one object type and writes the user's changes back to it. The text fields are bound to
 * their properties once, in the constructor, while the four check lists are rebuilt whenever an
 * object is bound. Options and linked types can be ticked: a change reaches its handler through
 * itemChanged, alters the object and is reported with PropertyChange(). The check marks of tables
 * and input masks are display only. Filling a list emits the same signal as a click, so the
 * handlers ignore whatever arrives during set-up.
 */
#include "editor/ui/TWFRM_ObjectType.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyBinders.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/ui/SchemaUiControls.h"
#include "schema/ui/TWFRM_TableStructuresRef.h"

using namespace Qt::StringLiterals;

namespace TWFRM_ObjectTypeDetail {

// Holds the option's bit number on its row. FillOptions() writes it and the change handler reads
// it back, so the handler does not depend on the row's position.
constexpr int ObjectTypeOptionBitRole = Qt::UserRole + 61;

TBorlexCxTreeList* MakeCheckList(QWidget* parent, const QString& name, uint16_t captionId, const QRect& place)
{
    auto* holder = new TBorlexPanel(parent);
    holder->setGeometry(place);
    return TBorlexCxTreeList::CreateCheckListIn(holder, name, captionId);
}

// Clears just this one flag, so the check mark stays visible but can no longer be clicked.
void DisableNode(QTreeWidgetItem* node)
{
    node->setFlags(node->flags() & ~Qt::ItemIsEnabled);
}

} // namespace TWFRM_ObjectTypeDetail

using namespace TWFRM_ObjectTypeDetail;

TWFRM_ObjectType::TWFRM_ObjectType(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(440, 560);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"lbl_DisplayName"_s, 5519, 8, 8);
    FEdDisplayName = PlaceSchemaEdit(panel, u"tbx_DisplayName"_s, QRect(130, 6, 300, 21));
    PlaceSchemaLabel(panel, u"lbl_Desc"_s, 3669, 8, 36);
    FEdDesc = PlaceSchemaEdit(panel, u"tbx_Desc"_s, QRect(130, 34, 300, 21));
    PlaceSchemaLabel(panel, u"lbl_Version"_s, 2806, 8, 64);
    FEdVersion = PlaceSchemaEdit(panel, u"tbx_Version"_s, QRect(130, 62, 300, 21));
    PlaceSchemaLabel(panel, u"lbl_Options"_s, 1367, 8, 92);
    FOptionsList = MakeCheckList(panel, u"OptionsList"_s, 7081, QRect(8, 110, 422, 110));
    PlaceSchemaLabel(panel, u"lbl_Tables"_s, 1137, 8, 226);
    FTablesList = MakeCheckList(panel, u"TablesList"_s, 1137, QRect(8, 244, 422, 90));
    PlaceSchemaLabel(panel, u"lbl_InputMasks"_s, 4130, 8, 340);
    FMasksList = MakeCheckList(panel, u"MasksList"_s, 4130, QRect(8, 358, 422, 70));
    PlaceSchemaLabel(panel, u"lbl_LinkedObjectTypes"_s, 2223, 8, 434);
    FLinkedList = MakeCheckList(panel, u"LinkedObjectTypesList"_s, 1982, QRect(8, 452, 422, 100));

    BindText(this, FEdDesc, TWClass_ObjectType::PropDescriptor, btr_NoTrim, 0);
    BindText(this, FEdDisplayName, TWClass_ObjectType::PropDisplayNameCLDefault, btr_NoTrim, 0,
             [this] { RefreshClassName(); });
    BindText(this, FEdVersion, TWClass_ObjectType::PropVersionStr, btr_NoTrim, 0);
    // itemChanged is emitted for data of any column, and for changes made by code as well as by
    // the user. Column 0 carries the check box; the handler sorts out the rest.
    connect(FOptionsList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OnNodeCheckChangedOptions(node);
    });
    connect(FLinkedList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OnNodeCheckChangedLinkedObjectTypes(node);
    });
    // Tables and forms are shown read-only; a double click selects them in the tree.
    for (TBorlexCxTreeList* list : {FTablesList, FMasksList}) {
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
            if (TW_Borlex* object = TBorlexCxTreeList::NodeObject(node))
                SelectTVNode(object, false);
        });
    }
}

TWClass_ObjectType* TWFRM_ObjectType::ObjectType() const
{
    // Null both when nothing is bound and when the bound object is of another class, which is why
    // the callers test it.
    return dynamic_cast<TWClass_ObjectType*>(GetPropertyClassObject());
}

void TWFRM_ObjectType::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base call comes first because the fills read the object back through ObjectType(). The
    // guard then has to live until the last fill has ended: without it, check marks set by code
    // would run the change handlers as if the user had clicked.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TSetupGuard guard(this);
    FillOptions();
    FillTables();
    FillMasks();
    FillLinkedObjectTypes();
}

void TWFRM_ObjectType::FillOptions()
{
    FOptionsList->clear();
    const TWClass_ObjectType* objectType = ObjectType();
    QStringList captions;
    TWClass_ObjectType::GetOptionList(captions);
    // The position of a caption is its bit number: the fourth caption, at index 3, belongs to bit
    // 3. Without an object the captions are still listed, all unticked.
    for (int bit = 0; bit < captions.size(); ++bit) {
        TBorlexListViewItem* node = FOptionsList->AddTopTextNode(captions.at(bit));
        node->setData(0, ObjectTypeOptionBitRole, bit);
        const bool set = objectType && objectType->GetItemOption(TWClass_ObjectType::PropOptions, bit);
        node->setCheckState(0, set ? Qt::Checked : Qt::Unchecked);
    }
}

void TWFRM_ObjectType::FillTables()
{
    FTablesList->clear();
    TWClass_ObjectType* objectType = ObjectType();
    auto* definitions = objectType ? dynamic_cast<TWClass_ObjectTypeDefinitions*>(objectType->GetParentClass(
                                         TWClass_ObjectTypeDefinitions::StaticClass()))
                                   : nullptr;
    TWClass_TableStructures* structures = definitions ? definitions->TableStructures() : nullptr;
    const TWClass_StringList* tables = objectType ? objectType->TableNames() : nullptr;
    // Goes through the structures of the definitions rather than the table names of the object
    // type, so the rows follow the order of the structures and a name without a structure gets no
    // row. If either list is missing, the loop does not start.
    for (qsizetype i = 0; structures && tables && i < structures->Count(); ++i) {
        TWClass_TableStructure* structure = structures->Structure(i);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (!description || !tables->HasString(description->Tab_Desc(), true))
            continue;
        TBorlexListViewItem* node = FTablesList->AddTextNode(structure);
        node->setText(0, description->DisplayNameCLDefault());
        node->SetImageIndex(structure->ClassImageIndex());
        node->setCheckState(0, Qt::Checked);
        DisableNode(node);
    }
}

void TWFRM_ObjectType::FillMasks()
{
    FMasksList->clear();
    const TWClass_ObjectType* objectType = ObjectType();
    const TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    const TWClass_InputMaskRegistrationItems* items =
        registration ? registration->RegistrationItems() : nullptr;
    // The list has been cleared by now, so without an object type or an installed registration it
    // stays empty.
    if (!objectType || !items)
        return;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_InputMaskRegistrationItem* item = items->Item(i);
        if (!item || !registration->InputMaskListHasItem(objectType->Descriptor(), item->Descriptor()))
            continue;
        TBorlexListViewItem* node = FMasksList->AddTextNode(item);
        node->setText(0, item->GetUserClassName());
        node->SetImageIndex(item->ClassImageIndex());
        node->setCheckState(0, Qt::Checked);
        DisableNode(node);
    }
    TWFRM_TableStructuresRef::SortCheckedFirst(FMasksList);
}

void TWFRM_ObjectType::FillLinkedObjectTypes()
{
    FLinkedList->clear();
    TWClass_ObjectType* objectType = ObjectType();
    // Document descriptions offer no links, so their list stays empty.
    if (!objectType || objectType->IsDocumentDescription())
        return;
    const TWClass_StringList* linked = objectType->LinkedObjectTypes();
    auto* definitions = dynamic_cast<TWClass_ObjectTypeDefinitions*>(
        objectType->GetParentClass(TWClass_ObjectTypeDefinitions::StaticClass()));
    TBorlexStringList names;
    if (definitions)
        definitions->GetObjectTypeNames(names);
    QStringList lines;
    for (int i = 0; i < names.Count(); ++i)
        lines.append(names.Strings(i));
    // One text in which to look for any descriptor. The brackets prevent partial matches: with
    // "Well [ABC]" among the names, a link to AB looks for "[AB]" and does not find it. Without
    // definitions the text is empty, and every link becomes a row of the loop below.
    const QString namesText = lines.join(u'\n');
    // Links to object types the definitions no longer have come first, so they can be removed.
    for (qsizetype i = 0; linked && i < linked->Count(); ++i) {
        const QString descriptor = linked->GetString(i);
        if (namesText.contains(u'[' + descriptor + u']', Qt::CaseInsensitive))
            continue;
        // The row text keeps the brackets because the change handler takes the descriptor from
        // between them when the user unticks the row.
        TBorlexListViewItem* node = FLinkedList->AddTopTextNode(u'[' + descriptor + u']');
        node->SetImageIndex(objectType->ClassImageIndex());
        node->setCheckState(0, Qt::Checked);
    }
    lines.sort(Qt::CaseInsensitive);
    for (const QString& line : lines) {
        TBorlexListViewItem* node = FLinkedList->AddTopTextNode(line);
        node->SetImageIndex(objectType->ClassImageIndex());
        const QString descriptor = Ext_LastBracketContent(line, u'[', u']');
        node->setCheckState(0, linked && linked->HasString(descriptor, true) ? Qt::Checked : Qt::Unchecked);
    }
}

void TWFRM_ObjectType::OnNodeCheckChangedOptions(QTreeWidgetItem* node)
{
    TWClass_ObjectType* objectType = ObjectType();
    if (InSetup() || !objectType || !node)
        return;
    const int bit = node->data(0, ObjectTypeOptionBitRole).toInt();
    const bool checked = node->checkState(0) == Qt::Checked;
    // A change of other data in column 0 can arrive here too; comparing with the stored bit keeps
    // it from being reported as an edit.
    if (objectType->GetItemOption(TWClass_ObjectType::PropOptions, bit) == checked)
        return;
    objectType->SetItemOption(TWClass_ObjectType::PropOptions, bit, checked);
    PropertyChange(0);
}

// Edits the object's own list of links directly. Unticking a leftover link does not take its row
// out here, so the user can tick it again until the list is next filled.
void TWFRM_ObjectType::OnNodeCheckChangedLinkedObjectTypes(QTreeWidgetItem* node)
{
    TWClass_ObjectType* objectType = ObjectType();
    TWClass_StringList* linked = objectType ? objectType->LinkedObjectTypes() : nullptr;
    if (InSetup() || !linked || !node)
        return;
    const QString descriptor = Ext_LastBracketContent(node->text(0), u'[', u']');
    if (node->checkState(0) == Qt::Checked)
        linked->AddString(descriptor);
    else
        linked->DeleteString(descriptor, false);
    PropertyChange(0);
}

bool TWFRM_ObjectType::FrameIsValid(bool showErrorMessage)
{
    const TWClass_ObjectType* objectType = ObjectType();
    // With no object type bound there is no version to check, so the frame counts as valid.
    if (!objectType || TWClass_ObjectTypeVersionOptionSets::CheckVersionValid(objectType->VersionStr()))
        return true;
    // The flag decides just about the message; the result is false either way.
    if (showErrorMessage)
        MessageBoxRes(8751, 1635, mtError);
    return false;
}
