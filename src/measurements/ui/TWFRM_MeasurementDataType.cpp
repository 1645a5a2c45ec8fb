/*
 * Edits one measurement data type: its names, data model, sorting, shortcut, option bits and the
 * measuring-point types assigned to it. The constructor builds and connects the controls,
 * SetupEdits fills them from the object that DataType returns, and ApplyRights then locks what may
 * not be changed. User changes go straight into the model through the handlers, which report them
 * with PropertyChange. Filling controls raises the same signals as a user's click, so loading
 * holds a TSetupGuard and the handlers return while InSetup is true; the two trees are also filled
 * with their signals blocked. The help mode shows sample content instead of a real type.
 */
#include "measurements/ui/TWFRM_MeasurementDataType.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_ShortCut.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/ui/SchemaFrameHooks.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementDataTypeDetail {

constexpr int32_t WarningImage = 420;
// The option word's bits shown in the options tree, by group.
struct TOptionRow
{
    // Number of the localized text shown for the row.
    uint16_t Text;
    // Zero-based position in the option word. The tree node stores it plus one.
    int Bit;
};

// A missing configuration or a missing system part counts as having the right; only an existing
// system part whose SystemEdit is false denies it.
bool DataTypeHasSystemEditRight()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

// Here a missing configuration means no, the opposite default of the edit right above: the option
// that depends on it is then not offered.
bool DataTypeLaborSolutionConfigured()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->LaborSolution();
}

// Every kind other than the two named ones falls into the last text, so a new enumerator would
// appear under it until it gets its own case.
QString InvTypeRegistrationKindText(TMesPointRegType kind)
{
    switch (kind) {
    case mprt_LocReg:
        return LocalizedString(6546);
    case mprt_FilReg:
        return LocalizedString(7759);
    default:
        return LocalizedString(7760);
    }
}

// The index is stored only in nodes of the list's own item class, while the icon goes to every
// node. Without an image list the node keeps the index and simply has no icon.
void SetDataTypeNodeImage(QTreeWidgetItem* node, int32_t imageIndex)
{
    if (auto* item = dynamic_cast<TBorlexListViewItem*>(node))
        item->SetImageIndex(imageIndex);
    if (TBorlexImageList* images = PropImages())
        node->setIcon(0, images->Icon(imageIndex));
}

// The tree list's columns take the texts; read-only cells.
void SetupDataTypeList(TBorlexCxTreeList& list)
{
    list.SetReadOnlyView();
    list.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

} // namespace TWFRM_MeasurementDataTypeDetail

using namespace TWFRM_MeasurementDataTypeDetail;

// Caption of the first sort entry, which stands for "no field chosen". It is display text only:
// SortFieldChanged stores an empty string for it.
QString TWFRM_MeasurementDataType::DefaultSortText()
{
    // Put together on the first call and reused afterwards, so the localized parts are those valid
    // at that moment.
    static const QString text =
        LocalizedString(1944) + u" [SMPDATE] + "_s + LocalizedString(1945) + u" [SMPTIME]"_s;
    return text;
}

// Signals are connected last, after the combo boxes have received their fixed entries, so that
// building the frame does not reach the handlers.
TWFRM_MeasurementDataType::TWFRM_MeasurementDataType(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(560, 640);
    QWidget* panel = FindFramePanel();

    FPanTop = new TBorlexPanel(panel);
    FPanTop->setObjectName(u"pan_Top"_s);
    FPanTop->setGeometry(0, 0, 560, 36);
    auto* warning = new TBorlexImage(FPanTop);
    warning->setObjectName(u"img_Warning"_s);
    warning->setGeometry(8, 8, 16, 16);
    if (TBorlexImageList* images = PropImages())
        warning->setPixmap(images->Icon(WarningImage).pixmap(16, 16));
    FLblNoSystemRights = new TBorlexLabel(FPanTop);
    FLblNoSystemRights->setObjectName(u"lbl_NoSystemRights"_s);
    FLblNoSystemRights->setGeometry(30, 2, 520, 32);
    FLblNoSystemRights->setWordWrap(true);
    FLblNoSystemRights->SetCaption(LocalizedString(5250) + LocalizedString(2909));
    FPanTop->hide();

    // Running upper edge of the next group row. The rows start at 40, 124, 208 and 462, and the
    // last one ends at 632, inside the design height of 640. A taller group needs the later steps
    // and the design height adjusted with it.
    int top = 40;
    auto* grpName = new TBorlexGroupBox(panel);
    grpName->setObjectName(u"grp_Name"_s);
    grpName->setTitle(LocalizedString(2051));
    grpName->setGeometry(4, top, 552, 80);
    auto* lblName = new TBorlexLabel(grpName);
    lblName->SetCaption(LocalizedString(7068) + u":"_s);
    lblName->setGeometry(10, 22, 120, 21);
    FTbxName = new TBorlexButtonEdit(grpName);
    FTbxName->setObjectName(u"tbx_Name"_s);
    FTbxName->setGeometry(140, 22, 400, 21);
    FTbxName->SetButtonHint(LocalizedString(1880));
    SetControlIdent(FTbxName, TWClass_MeasurementDataType::PropDisplayNameCLDefault);
    auto* lblDescriptor = new TBorlexLabel(grpName);
    lblDescriptor->SetCaption(LocalizedString(7097) + u":"_s);
    lblDescriptor->setGeometry(10, 50, 120, 21);
    FTbxDescriptor = new TBorlexCxMaskEdit(grpName);
    FTbxDescriptor->setObjectName(u"tbx_Descriptor"_s);
    FTbxDescriptor->setGeometry(140, 50, 60, 21);
    FTbxDescriptor->SetEditMask(u">AAA;0; "_s);
    FTbxDescriptor->ValidationErrorText = LocalizedString(7049);
    SetControlIdent(FTbxDescriptor, TWClass_MeasurementDataType::PropDescriptor);
    top += 84;

    auto* grpModel = new TBorlexGroupBox(panel);
    grpModel->setObjectName(u"grp_DataModel"_s);
    grpModel->setTitle(LocalizedString(6408));
    grpModel->setGeometry(4, top, 110, 80);
    FRbtSDM = new TBorlexRadioButton(grpModel);
    FRbtSDM->setObjectName(u"rbt_SDM"_s);
    FRbtSDM->setText(LocalizedString(5212));
    FRbtSDM->setGeometry(10, 22, 90, 20);
    FRbtLDM = new TBorlexRadioButton(grpModel);
    FRbtLDM->setObjectName(u"rbt_LDM"_s);
    FRbtLDM->setText(LocalizedString(5213));
    FRbtLDM->setGeometry(10, 48, 90, 20);

    auto* grpSort = new TBorlexGroupBox(panel);
    grpSort->setObjectName(u"grp_Sort"_s);
    grpSort->setTitle(LocalizedString(2042));
    grpSort->setGeometry(118, top, 310, 80);
    auto* lblSort = new TBorlexLabel(grpSort);
    lblSort->SetCaption(LocalizedString(5897) + u":"_s);
    lblSort->setGeometry(10, 22, 80, 21);
    FCmbSortField = new TBorlexComboBox(grpSort);
    FCmbSortField->setObjectName(u"CmB_SortField"_s);
    FCmbSortField->setGeometry(92, 22, 210, 21);
    SetControlIdent(FCmbSortField, TWClass_MeasurementDataType::PropSortField);
    FCbxSortDown = new TBorlexCheckBox(grpSort);
    FCbxSortDown->setObjectName(u"CBx_SortDown"_s);
    FCbxSortDown->setText(LocalizedString(1960));
    FCbxSortDown->setGeometry(10, 50, 290, 20);
    SetControlIdent(FCbxSortDown, TWClass_MeasurementDataType::PropSortFieldDown);

    auto* grpShortCut = new TBorlexGroupBox(panel);
    grpShortCut->setObjectName(u"grp_ShortCut"_s);
    grpShortCut->setTitle(LocalizedString(7538));
    grpShortCut->setGeometry(432, top, 124, 80);
    FCmbCtrl = new TBorlexComboBox(grpShortCut);
    FCmbCtrl->setObjectName(u"CmB_CTRL"_s);
    FCmbCtrl->setGeometry(10, 22, 104, 21);
    // The positions carry the meaning: SetupEdits and ShortCutChanged work with 0 for none, 1 for
    // CTRL and 2 for ALT, so the entries must not be reordered alone.
    FCmbCtrl->addItems({QString(), u"CTRL+SHIFT"_s, u"ALT+SHIFT"_s});
    FCmbChar = new TBorlexComboBox(grpShortCut);
    FCmbChar->setObjectName(u"CmB_Char"_s);
    FCmbChar->setGeometry(10, 50, 60, 21);
    // The empty entry takes index 0, which CharChanged reads as no letter; A is therefore at 1 and
    // Z at 26.
    FCmbChar->addItem(QString());
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        FCmbChar->addItem(QString(QChar(letter)));
    top += 84;

    auto* grpOptions = new TBorlexGroupBox(panel);
    grpOptions->setObjectName(u"grp_Options"_s);
    grpOptions->setTitle(LocalizedString(7081));
    grpOptions->setGeometry(4, top, 552, 250);
    FPanOptions = new TBorlexPanel(grpOptions);
    FPanOptions->setObjectName(u"pan_Options"_s);
    FPanOptions->setGeometry(8, 20, 536, 222);
    FOptionsList = new TBorlexCxTreeList(FPanOptions);
    FOptionsList->setObjectName(u"OptionsList"_s);
    FOptionsList->PlaceInParent(FPanOptions, 0, 0, 0, 0);
    FOptionsList->AddColumnRes(2494, -1);
    FOptionsList->SetReadOnlyView();
    top += 254;

    auto* grpInvTypes = new TBorlexGroupBox(panel);
    grpInvTypes->setObjectName(u"grp_InvTypes"_s);
    grpInvTypes->setTitle(LocalizedString(7074));
    grpInvTypes->setGeometry(4, top, 552, 170);
    FPanInvTypes = new TBorlexPanel(grpInvTypes);
    FPanInvTypes->setObjectName(u"pan_InvTypes"_s);
    FPanInvTypes->setGeometry(8, 20, 536, 142);
    FInvTypesList = new TBorlexCxTreeList(FPanInvTypes);
    FInvTypesList->setObjectName(u"InvTypesList"_s);
    FInvTypesList->PlaceInParent(FPanInvTypes, 0, 0, 0, 0);
    // Column order matters to the code below: 0 is the short name with the check box, 1 the
    // display name, 2 the registration kind. FillInvTypesList, the help samples and
    // InvTypeTranslations address the columns by these numbers.
    FInvTypesList->AddSortedColumnRes(7097, 45, bso_Ascending);
    FInvTypesList->AddColumnRes(7907, -1);
    FInvTypesList->AddColumnRes(6509, 90);
    FInvTypesList->setRootIsDecorated(false);
    SetupDataTypeList(*FInvTypesList);
    // Needed for F2, which eventFilter turns into the translation dialog.
    FInvTypesList->installEventFilter(this);

    connect(FTbxName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    FTbxName->OnButtonClick = [this](QObject*) { NameButtonClick(); };
    // Applied when editing ends, not on every keystroke, because a new short name is also carried
    // into the measuring-point types; half-typed names must not get there.
    connect(FTbxDescriptor, &QLineEdit::editingFinished, this, [this] { ApplyDescriptor(); });
    // One connection serves both buttons. They share a group box and exclude each other, so
    // choosing the SDM button unchecks this one and the handler runs with false, which clears the
    // option.
    connect(FRbtLDM, &QAbstractButton::toggled, this, [this](bool checked) {
        if (InSetup() || !DataType())
            return;
        DataType()->SetOption(TWClass_MeasurementDataType::dtopt_LDM, checked);
        PropertyChange(0);
    });
    connect(FCmbSortField, &QComboBox::currentIndexChanged, this, [this] { SortFieldChanged(); });
    connect(FCbxSortDown, &QAbstractButton::toggled, this, [this](bool checked) {
        if (InSetup() || !DataType())
            return;
        DataType()->SetSortFieldDown(checked);
        PropertyChange(0);
    });
    connect(FCmbCtrl, &QComboBox::currentIndexChanged, this, [this] { ShortCutChanged(); });
    connect(FCmbChar, &QComboBox::currentIndexChanged, this, [this] { CharChanged(); });
    // The tree reports every change of a node's data, not only check marks. The check boxes are in
    // column 0, so other columns are ignored.
    connect(FOptionsList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OptionCheckChanged(node);
    });
    // The column test also drops the change that InvTypeTranslations causes when it writes a new
    // name into column 1.
    connect(FInvTypesList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            InvTypeCheckChanged(node);
    });
    connect(FInvTypesList, &QTreeWidget::itemDoubleClicked, this, [this] { InvTypeTranslations(); });
}

// Looked up afresh on every use instead of being kept, so handlers work on the object the frame
// currently holds. The result is null when there is none or it is of another class, and callers
// must check for that.
TWClass_MeasurementDataType* TWFRM_MeasurementDataType::DataType() const
{
    return dynamic_cast<TWClass_MeasurementDataType*>(GetPropertyClassObject());
}

// Searches by the stored number, not by position, because the rows differ with the configuration.
// Returns null for a bit without a row, such as 14 when the labor solution is not configured.
QTreeWidgetItem* TWFRM_MeasurementDataType::OptionNode(int bit) const
{
    for (QTreeWidgetItem* node : FOptionsList->AllNodes()) {
        if (node->data(0, Qt::UserRole).toInt() == bit + 1)
            return node;
    }
    return nullptr;
}

// Discards all nodes and creates them again, so no node pointer may be used across this call. That
// is why OptionCheckChanged does not call it directly.
void TWFRM_MeasurementDataType::BuildOptionsTree()
{
    TSetupGuard guard(this);
    const QSignalBlocker blocker(FOptionsList);
    FOptionsList->clear();
    const TWClass_MeasurementDataType* type = DataType();
    // Without a type, or in help mode, the word is 0 and every row starts unchecked.
    const uint32_t options = type && !FHelpMode ? type->Options() : 0;
    // With options 0x21, for example, bits 0 and 5 are set: isSet(5) tests 0x21 & 0x20 and gives
    // true, isSet(4) tests 0x21 & 0x10 and gives false.
    const auto isSet = [options](int bit) { return (options & (1u << bit)) != 0; };
    struct TGroup
    {
        uint16_t Text;
        int32_t Image;
        std::vector<TOptionRow> Rows;
    };
    // Kept apart from the other groups because its middle row depends on the configuration. When
    // that row is left out, bit 14 has no node and cannot be changed from this tree.
    std::vector<TOptionRow> tableRows{{7890, 11}};
    if (DataTypeLaborSolutionConfigured())
        tableRows.push_back({6038, 14});
    tableRows.push_back({8435, 17});
    // Each group has a caption, an image and its rows as pairs of text and bit. A plain new option
    // needs just a pair here; one that depends on other options also needs a case in the enabling
    // rules below.
    const std::vector<TGroup> groups{
        {8605, 207, {{7848, 6}, {7846, 5}, {7855, 10}, {8163, 18}}},
        {8604, 505, tableRows},
        {2324, 25, {{2612, 9}, {3327, 20}}},
        {8606, 46, {{7059, 0}, {7075, 4}, {4636, 15}, {6181, 19}, {9307, 12}}},
    };
    for (const TGroup& group : groups) {
        TBorlexListViewItem* groupNode = FOptionsList->AddTopTextNode(LocalizedString(group.Text));
        SetDataTypeNodeImage(groupNode, group.Image);
        for (const TOptionRow& row : group.Rows) {
            TBorlexListViewItem* node =
                FOptionsList->AddChildNodeText(groupNode, row.Text, isSet(row.Bit), -1);
            if (row.Bit == 5)
                node->setText(0, LocalizedString(7846) + u"/"_s + LocalizedString(1945));
            // Shifted by one so that bit 0 can be told from a node without a number: a group node
            // yields 0, the row of bit 0 yields 1.
            node->setData(0, Qt::UserRole, row.Bit + 1);
            bool enabled = true;
            if (!FHelpMode) {
                // Bit 5 locks rows 10 and 18, and bit 10 locks row 18. With options 0x420, bits 5
                // and 10 are both set: row 10 shows its check mark but is locked, and so is row
                // 18. Rows 9 and 12 are display only. Help mode skips these rules and leaves all
                // rows enabled.
                if (row.Bit == 10)
                    enabled = !isSet(5);
                else if (row.Bit == 18)
                    enabled = !isSet(5) && !isSet(10);
                else if (row.Bit == 9 || row.Bit == 12)
                    enabled = false;
            }
            if (!enabled)
                node->setFlags(node->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
    }
    FOptionsList->expandAll();
}

// Lists the description's measuring-point types and checks those whose data types contain the
// given short name. Signals stay blocked throughout, since each setCheckState would otherwise
// reach InvTypeCheckChanged and be taken for a user's assignment.
void TWFRM_MeasurementDataType::FillInvTypesList(TWClass_MeasurementDescription& description,
                                                 const QString& descriptor,
                                                 const TWClass_ObjectTypeDefinitions* objectTypeDefinitions,
                                                 TBorlexCxTreeList& list)
{
    const QSignalBlocker blocker(&list);
    list.setUpdatesEnabled(false);
    list.clear();
    // Done before the types are read below, so that the list reflects the description after this
    // call. Without definitions the existing types are shown as they are.
    if (objectTypeDefinitions)
        description.INVTYPES_AddObjectsInvTypes(*objectTypeDefinitions);
    const TWClass_MeasurementInvTypes* invTypes = description.InvTypes();
    for (qsizetype i = 0; invTypes && i < invTypes->Count(); ++i) {
        TWClass_MeasurementInvType* invType = invTypes->InvType(i);
        if (!invType)
            continue;
        // The node is tied to its type; InvTypeCheckChanged and InvTypeTranslations get the type
        // back through NodeObject.
        TBorlexListViewItem* node = list.AddObjectNode(nullptr, invType, {});
        node->setText(0, invType->Descriptor());
        node->setText(1, invType->DisplayNameUILocalized());
        node->setText(2, InvTypeRegistrationKindText(invType->GetRegTyp()));
        SetDataTypeNodeImage(node, invType->ClassImageIndex());
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        // A type without a list of data types counts as not assigned.
        node->setCheckState(0, invType->DataTypes() && invType->DataTypes()->HasString(descriptor, false)
                                   ? Qt::Checked
                                   : Qt::Unchecked);
    }
    // Sorted once by short name after all rows are in, then painting is switched on again. An
    // early return placed before this point would leave the list frozen.
    list.sortItems(0, Qt::AscendingOrder);
    list.setUpdatesEnabled(true);
}

// Loads the type into the controls. Without a type it returns at once and leaves them as they are.
void TWFRM_MeasurementDataType::SetupEdits()
{
    TWClass_MeasurementDataType* type = DataType();
    if (!type)
        return;
    TSetupGuard guard(this);
    // Must be cleared before BuildOptionsTree, which would otherwise show an empty option word and
    // skip the enabling rules.
    FHelpMode = false;
    FTbxName->setText(type->DisplayNameCLDefault());
    FTbxDescriptor->setText(type->Descriptor());
    FRbtSDM->setChecked(!type->Option_LDM());
    FRbtLDM->setChecked(type->Option_LDM());
    BuildOptionsTree();

    const bool subType = type->INFO_IsSubDatType();
    // The parent of the panel is the group box, so its frame and title disappear along with the
    // list for a sub data type.
    FPanInvTypes->parentWidget()->setVisible(!subType);
    if (!subType) {
        if (TWClass_MeasurementDescription* description = type->HoldingDescription())
            FillInvTypesList(*description, type->Descriptor(), SystemObjectTypeDefinitions(), *FInvTypesList);
        else
            FInvTypesList->clear();
    }

    FCmbCtrl->setVisible(!subType);
    FCmbChar->setVisible(!subType);
    const TWClass_ShortCut* shortCut = type->ShortCut();
    // The combo box can show one combination only: CTRL wins if both CTRL and ALT are set, and
    // SHIFT by itself shows as the empty entry.
    int ctrlIndex = 0;
    if (shortCut && shortCut->Ctrl())
        ctrlIndex = 1;
    else if (shortCut && shortCut->Alt())
        ctrlIndex = 2;
    FCmbCtrl->setCurrentIndex(ctrlIndex);
    // No letter, or one that is not among the entries, gives -1 and an empty selection, which
    // CharChanged treats like index 0.
    const int charIndex =
        shortCut && !shortCut->Letter().isEmpty() ? FCmbChar->findText(shortCut->Letter()) : -1;
    FCmbChar->setCurrentIndex(charIndex);

    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    TBorlexStringList names;
    fields->GetFieldNamesExt(names, TLTO_BuildFieldListOptions());
    QStringList entries;
    for (int i = 0; i < names.Count(); ++i)
        entries.append(names[i]);
    // Sorted before the default entry is put in front, so that the default keeps index 0 whatever
    // the field names are.
    entries.sort(Qt::CaseInsensitive);
    FCmbSortField->clear();
    FCmbSortField->addItem(DefaultSortText());
    FCmbSortField->addItems(entries);
    // A stored field that no longer occurs among the names gives -1 and is shown as the default
    // entry. The stored name itself stays, because SortFieldChanged does nothing during setup.
    const int sortIndex = type->SortField().isEmpty() ? 0 : FCmbSortField->findText(type->SortField());
    FCmbSortField->setCurrentIndex(sortIndex < 0 ? 0 : sortIndex);
    FCbxSortDown->setChecked(type->SortFieldDown());
    ApplyRights();
}

// The order of the tests counts: a missing system right or a disabled display locks everything,
// even for a type whose CanChangeSystemDT is true. For such a type, with the right present, the
// measuring-point assignment stays usable while the name, options, sorting and shortcut are
// locked.
void TWFRM_MeasurementDataType::ApplyRights()
{
    const TWClass_MeasurementDataType* type = DataType();
    if (!DataTypeHasSystemEditRight() || ShowDisabled()) {
        // The warning speaks of the missing right, so it stays hidden when the controls are locked
        // only because of ShowDisabled.
        FPanTop->setVisible(!DataTypeHasSystemEditRight());
        FTbxName->setReadOnly(true);
        // Without the right the short name cannot change either: it is a change of the system library.
        FTbxDescriptor->setReadOnly(true);
        for (QWidget* control :
             std::initializer_list<QWidget*>{FInvTypesList, FOptionsList, FRbtSDM, FRbtLDM, FCmbSortField,
                                             FCmbChar, FCmbCtrl, FCbxSortDown})
            control->setEnabled(false);
    } else if (type && type->CanChangeSystemDT()) {
        FPanTop->hide();
        FInvTypesList->setEnabled(true);
        FTbxName->setReadOnly(true);
        for (QWidget* control :
             std::initializer_list<QWidget*>{FOptionsList, FCmbSortField, FCmbChar, FCmbCtrl, FCbxSortDown})
            control->setEnabled(false);
    } else {
        FPanTop->hide();
    }
}

// Runs on every keystroke. The model receives the trimmed text while the edit keeps the blanks, so
// a space typed in the middle of a name is not taken away from the user.
void TWFRM_MeasurementDataType::NameChanged()
{
    TWClass_MeasurementDataType* type = DataType();
    if (InSetup() || !type || FTbxName->isReadOnly())
        return;
    type->SetDisplayNameCLDefault(FTbxName->text().trimmed());
    RefreshClassName();
    PropertyChange(208);
}

void TWFRM_MeasurementDataType::NameButtonClick()
{
    TWClass_MeasurementDataType* type = DataType();
    if (!type || FTbxName->isReadOnly())
        return;
    // Places the dialog just below the edit, in screen coordinates.
    const QPoint at = FTbxName->mapToGlobal(QPoint(11, FTbxName->height() + 13));
    ExecuteLocalizeStringsDialog(type->DisplayName_LocalizeStrings(), LocalizedString(1880), at);
    RefreshClassName();
    PropertyChange(208);
    // The dialog works on the type's strings and not on the edit, so the controls are filled again
    // to show the name that now applies.
    RunSetupEdits();
}

// Gives the type a new short name and carries it into the measuring-point types that refer to the
// old one. It can be called repeatedly: once applied, the texts are equal and it returns before
// changing anything.
void TWFRM_MeasurementDataType::ApplyDescriptor()
{
    TWClass_MeasurementDataType* type = DataType();
    if (InSetup() || !type || FTbxDescriptor->isReadOnly())
        return;
    // Read before SetDescriptor, because the replacement below still needs the old name.
    const QString oldDescriptor = type->Descriptor();
    // Normalized before the comparison: "abc" typed over an existing "ABC" is therefore no change.
    const QString newDescriptor = FTbxDescriptor->text().trimmed().toUpper();
    if (newDescriptor == oldDescriptor)
        return;
    type->SetDescriptor(newDescriptor);
    if (TWClass_MeasurementDescription* description = type->HoldingDescription()) {
        // The measuring-point types keep their assignment under the new name.
        TWClass_MeasurementInvTypes* invTypes = description->InvTypes();
        for (qsizetype i = 0; invTypes && i < invTypes->Count(); ++i) {
            TWClass_MeasurementInvType* invType = invTypes->InvType(i);
            // A type that had no short name so far cannot have been referred to, so there is
            // nothing to replace.
            if (invType && invType->DataTypes() && !oldDescriptor.isEmpty())
                invType->DataTypes()->ReplaceString(oldDescriptor, newDescriptor, false);
        }
        // Comes after the replacement, when the lists already carry the new name.
        if (invTypes)
            invTypes->RemoveUselessDataTypes();
    }
    RefreshClassName();
    PropertyChange(208);
    // Shows the normalized short name and rebuilds the check marks, which are found by comparing
    // with it.
    RunSetupEdits();
}

// A short name still being edited is applied first, so that the inherited check sees the value on
// screen. This means that even a check without messages can change the model.
bool TWFRM_MeasurementDataType::FrameIsValid(bool showErrorMessage)
{
    ApplyDescriptor();
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}

void TWFRM_MeasurementDataType::SortFieldChanged()
{
    TWClass_MeasurementDataType* type = DataType();
    if (InSetup() || !type)
        return;
    const int index = FCmbSortField->currentIndex();
    // Both the default entry and no selection store an empty name. Otherwise the field name is
    // stored, not its index, since the position depends on the sorted list.
    type->SetSortField(index <= 0 ? QString() : FCmbSortField->currentText());
    PropertyChange(0);
}

// Rewrites all three modifiers together, so none is left over from the previous choice. Index 2
// gives SHIFT and ALT without CTRL, and index 0 clears all three. The letter is not touched.
void TWFRM_MeasurementDataType::ShortCutChanged()
{
    TWClass_MeasurementDataType* type = DataType();
    TWClass_ShortCut* shortCut = type ? type->ShortCut() : nullptr;
    if (InSetup() || !shortCut)
        return;
    const int index = FCmbCtrl->currentIndex();
    shortCut->SetShift(index > 0);
    shortCut->SetCtrl(index == 1);
    shortCut->SetAlt(index == 2);
    PropertyChange(0);
}

// Changes the letter only and keeps the modifiers. The empty entry and no selection both remove
// the letter.
void TWFRM_MeasurementDataType::CharChanged()
{
    TWClass_MeasurementDataType* type = DataType();
    TWClass_ShortCut* shortCut = type ? type->ShortCut() : nullptr;
    if (InSetup() || !shortCut)
        return;
    shortCut->SetLetter(FCmbChar->currentIndex() <= 0 ? QString() : FCmbChar->currentText());
    PropertyChange(0);
}

// Group nodes have no parent and are ignored, as is a node without a stored number. For other
// nodes the number minus one is the bit: 6 means bit 5.
void TWFRM_MeasurementDataType::OptionCheckChanged(QTreeWidgetItem* node)
{
    TWClass_MeasurementDataType* type = DataType();
    if (InSetup() || !type || !node || !node->parent())
        return;
    const int data = node->data(0, Qt::UserRole).toInt();
    if (data <= 0)
        return;
    const int bit = data - 1;
    type->SetItemOption(TWClass_MeasurementDataType::PropOptions, bit, node->checkState(0) == Qt::Checked);
    PropertyChange(0);
    // Only these two bits decide whether other rows are enabled; the remaining ones need no
    // rebuild.
    if (bit == 5 || bit == 10) {
        // Rebuilt after the event, so that the enabled states follow without pulling the node away
        // under the tree's own handling of the click.
        QMetaObject::invokeMethod(
            this,
            [this, bit] {
                // The frame may hold another type by the time this runs, so only the bit number is
                // captured and the type is asked for again. Since the frame is the context object,
                // Qt drops the call if the frame is destroyed first.
                BuildOptionsTree();
                if (bit == 5)
                    if (TWClass_MeasurementDataType* current = DataType())
                        current->TreeViewUI_RefreshChildNodes(false);
            },
            Qt::QueuedConnection);
    }
}

// The assignment is kept in the measuring-point type, not in the data type being edited: checking
// a row adds this type's short name there, unchecking removes it. The name comes from the model,
// not from the edit.
void TWFRM_MeasurementDataType::InvTypeCheckChanged(QTreeWidgetItem* node)
{
    TWClass_MeasurementDataType* type = DataType();
    auto* invType = dynamic_cast<TWClass_MeasurementInvType*>(TBorlexCxTreeList::NodeObject(node));
    if (InSetup() || !type || !invType)
        return;
    if (node->checkState(0) == Qt::Checked)
        invType->COMPLEX_AddDataType(type->Descriptor());
    else
        invType->COMPLEX_DeleteDataType(type->Descriptor());
    PropertyChange(0);
}

// Reached by double click and by F2. It needs exactly one selected row, and an explicit test of
// the enabled state so that a locked list offers no way to change names.
void TWFRM_MeasurementDataType::InvTypeTranslations()
{
    const QList<QTreeWidgetItem*> selected = FInvTypesList->selectedItems();
    if (selected.size() != 1 || !FInvTypesList->isEnabled())
        return;
    auto* invType =
        dynamic_cast<TWClass_MeasurementInvType*>(TBorlexCxTreeList::NodeObject(selected.front()));
    if (!invType || !invType->DisplayName_LocalizeStrings())
        return;
    TWClass_LocalizeStrings* strings = invType->DisplayName_LocalizeStrings();
    const TResourceLanguage language = invType->ResourceLanguage();
    // The current default name is put under the type's language before the dialog opens, so the
    // dialog starts with it. After confirmation the entry of the same language is read back as the
    // new default name.
    strings->SetString(language, invType->DisplayNameCLDefault());
    // Upper left corner of the dialog: the left edge of the name column, just under the header.
    const QPoint at = FInvTypesList->mapToGlobal(
        QPoint(FInvTypesList->header()->sectionPosition(1), FInvTypesList->header()->height()));
    if (ExecuteLocalizeStringsDialog(strings, LocalizedString(1880), at)) {
        invType->SetDisplayNameCLDefault(strings->GetString(language));
        selected.front()->setText(1, invType->DisplayNameUILocalized());
        PropertyChange(0);
    }
}

bool TWFRM_MeasurementDataType::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, since only a key press may be treated as a
    // QKeyEvent.
    if (watched == FInvTypesList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        InvTypeTranslations();
        // Reports F2 as handled, so the list does not process it as well.
        return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

// Fills the frame with samples when help mode is switched on; the next SetupEdits with a type ends
// it. The setup guard keeps the sample name from being written into a type the frame may still
// hold.
void TWFRM_MeasurementDataType::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    // Set before the tree is built, so that all options appear enabled and unchecked.
    FHelpMode = true;
    FTbxName->setText(u"Test"_s);
    FTbxDescriptor->setText(u"TST"_s);
    FRbtSDM->setChecked(true);
    BuildOptionsTree();
    const QSignalBlocker blocker(FInvTypesList);
    FInvTypesList->clear();
    struct TSample
    {
        QString Descriptor;
        uint16_t Name;
        int32_t Image;
        uint16_t Kind;
        bool Checked;
    };
    // The three rows cover the three registration texts of InvTypeRegistrationKindText, and one is
    // checked so that both states can be seen.
    for (const TSample& sample :
         {TSample{u"BRG"_s, 1345, 97, 6546, false}, TSample{u"FIL"_s, 5098, 41, 7759, false},
          TSample{u"PRB"_s, 1069, 77, 7760, true}}) {
        TBorlexListViewItem* node = FInvTypesList->AddNode();
        node->setText(0, sample.Descriptor);
        node->setText(1, LocalizedString(sample.Name));
        node->setText(2, LocalizedString(sample.Kind));
        SetDataTypeNodeImage(node, sample.Image);
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, sample.Checked ? Qt::Checked : Qt::Unchecked);
    }
}
