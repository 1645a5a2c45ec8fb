/*
 * Shows one table structure for editing and writes each change straight into its table description
 * as the user types, picks or ticks, so there is no separate apply step. SetPropertyClassObject
 * rebuilds the lists and remembers the descriptor, and SetupEdits then puts the stored values into
 * the edits and selects the list entries. The change handlers do nothing during setup, so loading
 * values under the setup guard isn't taken for user input. FrameIsValid compares the present
 * descriptor with the remembered one and passes a rename on to the system's object type
 * definitions.
 */
#include "dictionaries/ui/TWFRM_TableStructure.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/ui/SchemaUiControls.h"

using namespace Qt::StringLiterals;

namespace TWFRM_TableStructureDetail {

// Each option row carries its bit number under this item data role, so a row is tied to its bit by
// data and not by its position in the list.
constexpr int OptionBitRole = Qt::UserRole + 60;

// Investigation types belong to general data (1) and the two measurement-point tables (8, 9).
bool HasInvestigationType(uint16_t tableType)
{
    return tableType == 1 || tableType == 8 || tableType == 9;
}

} // namespace TWFRM_TableStructureDetail

using namespace TWFRM_TableStructureDetail;

// Builds the controls and connects them, but leaves the lists empty: their entries are filled in
// by SetPropertyClassObject for each object shown.
TWFRM_TableStructure::TWFRM_TableStructure(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 470);
    QWidget* panel = FindFramePanel();
    PlaceSchemaLabel(panel, u"lbl_TabName"_s, 2475, 8, 8);
    FEdTabName = PlaceSchemaEdit(panel, u"tbx_TabName"_s, QRect(150, 6, 260, 21));
    PlaceSchemaLabel(panel, u"lbl_Desc"_s, 3956, 8, 36);
    FEdDesc = PlaceSchemaEdit(panel, u"tbx_Desc"_s, QRect(150, 34, 260, 21));
    PlaceSchemaLabel(panel, u"lbl_Type"_s, 8122, 8, 64);
    FDdlType = new TBorlexCBDropDownList(panel);
    FDdlType->setObjectName(u"ddl_Type"_s);
    FDdlType->setGeometry(150, 62, 260, 22);
    PlaceSchemaLabel(panel, u"lbl_Language"_s, 4319, 8, 92);
    FDdlLanguageType = new TBorlexCBDropDownList(panel);
    FDdlLanguageType->setObjectName(u"ddl_LanguageType"_s);
    FDdlLanguageType->setGeometry(150, 90, 260, 22);
    PlaceSchemaLabel(panel, u"lbl_InvestigationType"_s, 3673, 8, 120);
    FEdInvestigationType = PlaceSchemaEdit(panel, u"tbx_InvestigationType"_s, QRect(150, 118, 260, 21));
    PlaceSchemaLabel(panel, u"lbl_Opt"_s, 7081, 8, 148);
    auto* optionsPanel = new TBorlexPanel(panel);
    optionsPanel->setObjectName(u"pan_Options"_s);
    optionsPanel->setGeometry(8, 166, 402, 200);
    FOptionsList = TBorlexCxTreeList::CreateCheckListIn(optionsPanel, u"OptionsList"_s, 7081);
    PlaceSchemaLabel(panel, u"lbl_ObjectTypes"_s, 1982, 8, 374);
    FObjectTypes = new TBorlexListBox(panel);
    FObjectTypes->setObjectName(u"lbx_ObjectTypes"_s);
    FObjectTypes->setGeometry(8, 392, 402, 70);

    connect(FEdDesc, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Description())
            return;
        Description()->SetTab_Desc(text);
        PropertyChange(0);
    });
    // The display name also feeds the class name shown by the frame, so that is refreshed before
    // the change is reported.
    connect(FEdTabName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Description())
            return;
        Description()->SetDisplayNameCLDefault(text);
        RefreshClassName();
        PropertyChange(0);
    });
    connect(FEdInvestigationType, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup() || !Description())
            return;
        Description()->SetTab_InvestigationType(text);
        PropertyChange(0);
    });
    // The index is -1 when the list is cleared or has no selection, and that must not be stored.
    // Otherwise the language is the index plus one, so the third entry (index 2) stores 3.
    connect(FDdlLanguageType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (InSetup() || !Description() || index < 0)
            return;
        Description()->SetTab_Language(static_cast<uint16_t>(index + 1));
        PropertyChange(0);
    });
    // The type is read from the item's data because the offered types have gaps: index 15 is type
    // 16, but index 16 is type 18. The investigation type edit is updated only after the new type
    // is stored, since it reads the type from the description.
    connect(FDdlType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (InSetup() || !Description() || index < 0)
            return;
        Description()->SetTab_Type(static_cast<uint16_t>(FDdlType->itemData(index).toInt()));
        UpdateInvestigationTypeEdit();
        PropertyChange(0);
    });
    connect(FOptionsList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OnNodeCheckChangedOptions(node);
    });
}

// Built once on first use: 1 to 16, then 18, 19 and 22, then 25 to 34, and 37, which makes 30
// types. The order here is the order of the entries in the type list.
const std::vector<uint16_t>& TWFRM_TableStructure::OfferedTableTypes()
{
    static const std::vector<uint16_t> types = [] {
        std::vector<uint16_t> list;
        for (uint16_t type = 1; type <= 16; ++type)
            list.push_back(type);
        for (uint16_t type : {18, 19, 22})
            list.push_back(type);
        for (uint16_t type = 25; type <= 34; ++type)
            list.push_back(type);
        list.push_back(37);
        return list;
    }();
    return types;
}

// The position of a caption is its option bit, so inserting or reordering entries would attach the
// texts to the wrong bits.
const QStringList& TWFRM_TableStructure::OptionCaptions()
{
    static const QStringList captions{
        u"Haupttabelle"_s,
        u"SEP-Schichttabelle"_s,
        u"Nullbasierte Tiefe für Schichtdaten (ab 0m), Komponenten nicht zulässig"_s,
        u"Ausdruck DIN-4022-Formular möglich"_s,
        u"Schreibsperre"_s,
        u"Versteckte Tabelle"_s,
        u"Datensatzlöschsperre"_s,
        u"Datensatzeinfügesperre"_s,
        u"Schichtdatentabelle mit Komponenten"_s,
        u"Historienverwaltung"_s,
        u"Daten als Borlex-Klasse"_s,
        u"Daten berechnet, z.B. Schichtenzusmammenfassung"_s,
        u"Negative Schichttiefen erlaubt - Auflage bei Bodenhorizonten"_s,
        u"Schichtdaten DepthFrom berechnen"_s,
    };
    return captions;
}

// Null when the frame has no object or one of another class; Description() passes that null on,
// and its callers check for it.
TWClass_TableStructure* TWFRM_TableStructure::Structure() const
{
    return dynamic_cast<TWClass_TableStructure*>(GetPropertyClassObject());
}

TWClass_TableDescription* TWFRM_TableStructure::Description() const
{
    TWClass_TableStructure* structure = Structure();
    return structure ? structure->Description() : nullptr;
}

// Searches the top-level rows by their stored bit and gives null for a bit without a row, such as
// 14.
QTreeWidgetItem* TWFRM_TableStructure::OptionNode(int bit) const
{
    for (int i = 0; i < FOptionsList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = FOptionsList->topLevelItem(i);
        if (node->data(0, OptionBitRole).toInt() == bit)
            return node;
    }
    return nullptr;
}

void TWFRM_TableStructure::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Adding the first entry to an empty combo box selects it and fires its index signal. Without
    // the guard, filling the lists would overwrite the stored type and language with the first
    // entries.
    TSetupGuard guard(this);
    TWClass_TableDescription* description = Description();
    // The starting point for the rename check in FrameIsValid.
    FOldDesc = description ? description->Tab_Desc() : QString();

    FDdlType->clear();
    for (uint16_t type : OfferedTableTypes()) {
        QString name;
        TWClass_TableStructure::GetTabTypeAsString(type, name);
        FDdlType->addItem(name, int(type));
    }

    FDdlLanguageType->clear();
    // Item index + 1 is the translation type, so the list holds the types from 1 without a gap.
    for (uint16_t id = 1; TranslationTypes().GetTranslationType(id); ++id)
        FDdlLanguageType->addItem(TranslationTypes().GetTypeName(id));

    FOptionsList->clear();
    const uint32_t options = description ? description->Tab_Opt() : 0;
    const QStringList& captions = OptionCaptions();
    // Options of 17 (bits 0 and 4) tick the first and fifth rows. Without a description the
    // options are 0 and every row is unticked.
    for (int bit = 0; bit < captions.size(); ++bit) {
        TBorlexListViewItem* node = FOptionsList->AddTopTextNode(captions.at(bit));
        node->setData(0, OptionBitRole, bit);
        node->setCheckState(0, (options >> bit) & 1u ? Qt::Checked : Qt::Unchecked);
    }

    FObjectTypes->clear();
    // The definitions are looked up among the parents of the object; without them, or without a
    // description, the list of object types stays empty.
    auto* definitions = object ? dynamic_cast<TWClass_ObjectTypeDefinitions*>(
                                     object->GetParentClass(TWClass_ObjectTypeDefinitions::StaticClass()))
                               : nullptr;
    if (definitions && description) {
        QStringList descriptors;
        definitions->GetObjectTypesByTabList({description->Tab_Desc()}, &descriptors, false, 0);
        for (const QString& descriptor : descriptors)
            FObjectTypes->addItem(definitions->ObjectTypeDisplayNameUILocalized(descriptor));
    }
}

// Outside setup, clearing a filled edit fires its text handler, which empties the stored
// investigation type as well. Changing the type from 8 to 2 therefore discards that text, and
// changing back doesn't restore it.
void TWFRM_TableStructure::UpdateInvestigationTypeEdit()
{
    TWClass_TableDescription* description = Description();
    const bool enabled = description && HasInvestigationType(description->Tab_Type());
    FEdInvestigationType->setEnabled(enabled);
    if (!enabled)
        FEdInvestigationType->clear();
}

void TWFRM_TableStructure::SetupEdits()
{
    TWClass_TableDescription* description = Description();
    if (!description)
        return;
    FEdDesc->setText(description->Tab_Desc());
    FEdTabName->setText(description->DisplayNameCLDefault());
    FEdInvestigationType->setText(description->Tab_InvestigationType());
    const int language = description->Tab_Language();
    // Languages 0 and 1 both select the first entry; language 3 selects index 2.
    FDdlLanguageType->setCurrentIndex(language < 2 ? 0 : language - 1);
    // A stored type that isn't offered, such as 17, isn't found and gives index -1. The list then
    // shows no selection, and the handler ignores the negative index, so the stored type is kept.
    FDdlType->setCurrentIndex(FDdlType->findData(int(description->Tab_Type())));
    UpdateInvestigationTypeEdit();
}

void TWFRM_TableStructure::OnNodeCheckChangedOptions(QTreeWidgetItem* node)
{
    TWClass_TableDescription* description = Description();
    if (InSetup() || !description || !node)
        return;
    const int bit = node->data(0, OptionBitRole).toInt();
    const bool checked = node->checkState(0) == Qt::Checked;
    // The item signal also fires for changes other than the tick, such as new item data. Comparing
    // the tick with the stored bit drops those, so only a real difference is written and reported.
    if (((description->Tab_Opt() >> bit) & 1u) == (checked ? 1u : 0u))
        return;
    description->SetItemOption(TWClass_TableDescription::PropTab_Opt, bit, checked);
    // The answer changes nothing yet: what rebuilding the layer fields would mean is not settled.
    const uint16_t type = description->Tab_Type();
    if (bit == TWClass_TableDescription::OptLayerHasComponents && (type == 2 || type == 19))
        MessageDialogRes(9340, 8122, {mbYes, mbNo}, mbYes, mtConfirmation);
    PropertyChange(0);
}

// This check also has an effect: when it succeeds after a rename, the object type definitions are
// changed. A frame without a structure or description counts as valid.
bool TWFRM_TableStructure::FrameIsValid(bool showErrorMessage)
{
    TWClass_TableStructure* structure = Structure();
    TWClass_TableDescription* description = Description();
    if (!structure || !description)
        return true;
    // Tested before the rename is passed on, so references are never moved to a descriptor that
    // two tables share.
    if (structure->DescriptorDuplicate()) {
        if (showErrorMessage)
            MessageBoxResFmt(5532, {TWVariant(description->Tab_Desc())}, 2787, mtError);
        return false;
    }
    const QString descriptor = description->Tab_Desc();
    // A change of case alone, such as "abc" to "ABC", isn't a rename: nothing is passed on and the
    // remembered spelling stays.
    if (descriptor.compare(FOldDesc, Qt::CaseInsensitive) != 0) {
        if (TWClass_ObjectTypeDefinitions* global = SystemObjectTypeDefinitions()) {
            TWClass_TableStructures* structures = global->TableStructures();
            // The edited structure already carries its new descriptor, so finding the old one
            // means that another table uses it. The definitions are told this along with both
            // descriptors.
            const bool oldStillThere = structures && structures->TableStructureByDescriptor(FOldDesc);
            global->ObjectType_ChangeTableDescriptor(FOldDesc, descriptor, oldStillThere);
        }
        // The rename is passed on once.
        FOldDesc = descriptor;
    }
    return true;
}
