/*
 * Implements a set of modal dialogs for editing a dictionary and the signs, fills and colours of
 * its codes. The Execute functions build a dialog on the stack, place it, run it and pass the
 * outcome back. How edits take effect differs: the settings dialog writes to its item on OK, the
 * fill and sign dialogs edit copies that are returned on OK, the language dialog only records ids,
 * and the code type and tree dialogs work on the model directly. FInSetup and IFillMod keep values
 * shown by code from being taken for user choices.
 */
#include "editor/ui/TDlgDictionaryEditor.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/IBorlexSignCells.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/W3_TC.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TSignBox.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgDictionaryEditorDetail {

// Item data role under which the list rows carry their language or type id. It lies above
// Qt::UserRole, so it cannot collide with the roles Qt uses itself.
constexpr int IdRole = Qt::UserRole + 70;

// A hint of 0 means no tooltip; other values are ids of localized texts.
TBorlexSpeedButton* SmallButton(QWidget* parent, const QString& name, const QString& text, uint16_t hint)
{
    auto* button = new TBorlexSpeedButton(parent);
    button->setObjectName(name);
    button->setText(text);
    if (hint)
        button->setToolTip(LocalizedString(hint));
    return button;
}

// A colour box of the dialogs: one column of three colour cells.
TSignBox* NewColorBox(QWidget* parent)
{
    auto* box = new TSignBox(parent);
    box->setObjectName(u"ColorBox"_s);
    box->setMinimumSize(120, 100);
    box->SetShowNames(false);
    box->SetColRowCnt(1, 3);
    box->SetSgnStyle(sbsColor);
    return box;
}

// The preview group of the sign and fill dialogs ("Monitor"), added to the right-hand column.
template <class TPreview> TPreview* AddMonitor(QWidget* owner, QVBoxLayout* column)
{
    // The preview starts without content; the caller sets its OnPaint afterwards. The template
    // type must take a parent widget in its constructor.
    auto* monitor = new QGroupBox(LocalizedString(1028), owner);
    auto* monitorLayout = new QVBoxLayout(monitor);
    auto* preview = new TPreview(monitor);
    preview->setObjectName(u"Monitor"_s);
    preview->setMinimumSize(120, 120);
    monitorLayout->addWidget(preview);
    column->addWidget(monitor);
    return preview;
}

} // namespace TDlgDictionaryEditorDetail

using namespace TDlgDictionaryEditorDetail;

// ---- Settings -----------------------------------------------------------------------------------

TDlgSelDicSettings::TDlgSelDicSettings(TWClass_DictionaryRegistrationItem* item, bool optionsAllowed,
                                       QWidget* parent)
    : TBorlexDlgForm(parent), DicRegItem(item)
{
    setObjectName(u"DlgSelDicSettings"_s);
    setWindowTitle(LocalizedString(1869));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = new TBorlexEdit(this);
    EDName->setObjectName(u"EDName"_s);
    EDName->setMaxLength(80);
    form->addRow(LocalizedStringColon(1087), EDName);
    EdCutChars = new TBorlexEdit(this);
    EdCutChars->setObjectName(u"EdCutChars"_s);
    EdCutChars->setMaxLength(16);
    form->addRow(LocalizedStringColon(1791), EdCutChars);
    layout->addLayout(form);
    // Names, texts and boxes run in parallel. Box i stands for bit i + 5 of the option word, so
    // the five boxes cover bits 5 to 9, the values 32 to 512.
    static const char* const names[5] = {"Cbx_NumbAsQuantity", "Cbx_KeyCombine", "Cbx_DecodeOnInput",
                                         "Cbx_FirstSeparator", "Cbx_KlartextNotAllowed"};
    static const uint16_t texts[5] = {1763, 1764, 1765, 1766, 2617};
    for (int i = 0; i < 5; ++i) {
        OptionBoxes[i] = new QCheckBox(LocalizedString(texts[i]), this);
        OptionBoxes[i]->setObjectName(QString::fromLatin1(names[i]));
        layout->addWidget(OptionBoxes[i]);
        // Any click rebuilds all five bits from the boxes and leaves the other bits of the word as
        // they were. With FDicOpt 3 and only the second box checked, bit 6 is set and the result
        // is 3 + 64 = 67.
        connect(OptionBoxes[i], &QCheckBox::clicked, this, [this] {
            if (FInSetup)
                return;
            for (int box = 0; box < 5; ++box) {
                const uint32_t bit = 1u << (box + 5);
                FDicOpt = OptionBoxes[box]->isChecked() ? (FDicOpt | bit) : (FDicOpt & ~bit);
            }
        });
    }
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    // Removes the connections from OK to this dialog that exist so far, so that the button closes
    // it only when ButtonOKClick has passed the input. Otherwise a refused name could still close
    // the dialog.
    disconnect(ButtonOK, nullptr, this, nullptr);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (ButtonOKClick())
            accept();
    });

    FInSetup = true;
    // Without an item the dialog shows empty texts and no options, and ButtonOKClick then accepts
    // without writing anything.
    FDicOpt = item ? item->Options() : 0;
    EDName->setText(item ? item->DisplayNameCLDefault() : QString());
    EdCutChars->setText(item ? item->Delimiters() : QString());
    for (int i = 0; i < 5; ++i)
        OptionBoxes[i]->setChecked((FDicOpt >> (i + 5)) & 1u);
    FInSetup = false;

    for (QCheckBox* box : OptionBoxes)
        box->setEnabled(optionsAllowed);
    EdCutChars->setEnabled(optionsAllowed);
    // A dictionary that an object type uses must keep its name, so the name edit is locked for it
    // even where the options may be changed. Without definitions or without an item no use is
    // found and the name stays editable.
    bool usedByObjectType = false;
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
        definitions && item) {
        TDictionaryRegistrationInfo info;
        info.Descriptor = item->Descriptor();
        info.DisplayNameUILocalized = item->DisplayNameUILocalized();
        info.UGLDict = item->Dic_UGLDict();
        info.UGLConfigDescriptor = item->Dic_UGLConfigDescriptor;
        usedByObjectType = definitions->ObjectTypesUseDictionary(info);
    }
    EDName->setEnabled(optionsAllowed && !usedByObjectType);
    // Without permission the dialog only shows the settings: OK is hidden, and the remaining
    // button gets another caption.
    if (!optionsAllowed) {
        ButtonCancel->setText(LocalizedString(3195));
        ButtonOK->hide();
    }
}

// Returns whether the dialog may close. The name is checked before the options and delimiters are
// written, so a refused name leaves the item as it was.
bool TDlgSelDicSettings::ButtonOKClick()
{
    if (!DicRegItem)
        return true;
    // A locked name is neither checked nor written; only options and delimiters are taken over
    // then.
    if (EDName->isEnabled()) {
        const QString name = EDName->text().trimmed();
        if (name.isEmpty()) {
            MessageBoxRes(1643, 1635, mtError);
            EDName->setFocus();
            return false;
        }
        // The new name is put into the item on trial, because the duplicate check is made through
        // the item itself. If another item has the name, the old one is put back before the
        // message appears.
        const QString old = DicRegItem->DisplayNameCLDefault();
        DicRegItem->SetDisplayNameCLDefault(name);
        // The check gets its own copy, so the message below shows the name as entered whatever the
        // call does with its argument.
        QString duplicate = name;
        if (DicRegItem->CollectionItemNameDuplicate(
                TWClass_DictionaryRegistrationItem::PropDisplayNameCLDefault, duplicate, true)) {
            DicRegItem->SetDisplayNameCLDefault(old);
            MessageBoxResFmt(4171, {TWVariant(name)}, 1635, mtError);
            EDName->setFocus();
            return false;
        }
    }
    DicRegItem->SetOptions(FDicOpt);
    DicRegItem->SetDelimiters(EdCutChars->text().trimmed());
    return true;
}

bool ExecuteDictionarySettingsDialog(TWClass_DictionaryRegistrationItem* item, bool optionsAllowed,
                                     const QPoint& at)
{
    TDlgSelDicSettings dialog(item, optionsAllowed);
    dialog.MoveToPosition(at, ewpt_TopLeft);
    return dialog.exec() == QDialog::Accepted;
}

// ---- Choose name --------------------------------------------------------------------------------

TDlgChooseName::TDlgChooseName(uint16_t captionId, const QStringList& names, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgChooseName"_s);
    setWindowTitle(LocalizedString(captionId));
    auto* layout = new QVBoxLayout(this);
    CBDropDownList_Names = new QComboBox(this);
    CBDropDownList_Names->setObjectName(u"CBDropDownList_Names"_s);
    CBDropDownList_Names->addItems(names);
    layout->addWidget(CBDropDownList_Names);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
}

// Shows the names in a drop-down box and gives the position of the chosen one. On cancel the index
// is not touched. With an empty list the box has no current row, so even OK gives -1 and false.
bool ChooseNameFromList(uint16_t captionId, const QStringList& names, int& index, const QPoint& at)
{
    TDlgChooseName dialog(captionId, names);
    // The size must be settled before the frame width is used to place the dialog. Its right edge
    // goes to the given point: with x at 500 and a width of 200 the dialog starts at 300.
    dialog.adjustSize();
    dialog.MoveToPosition(QPoint(at.x() - dialog.frameGeometry().width(), at.y()), ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    index = dialog.CBDropDownList_Names->currentIndex();
    return index >= 0;
}

// ---- Languages ----------------------------------------------------------------------------------

TDlgSelDicLang::TDlgSelDicLang(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgSelDicLang"_s);
    setWindowTitle(LocalizedString(10012));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(LocalizedStringColon(10013), this);
    label->setObjectName(u"LB_AvailableDicLang"_s);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    LB_Languages = new QListWidget(this);
    LB_Languages->setObjectName(u"LB_Languages"_s);
    row->addWidget(LB_Languages, 1);
    auto* buttons = new QVBoxLayout;
    SB_Add = SmallButton(this, u"SB_Add"_s, u"+"_s, 5728);
    SB_Delete = SmallButton(this, u"SB_Delete"_s, u"-"_s, 10014);
    buttons->addWidget(SB_Add);
    buttons->addWidget(SB_Delete);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    connect(SB_Add, &QToolButton::clicked, this, [this] { SB_AddClick(); });
    connect(SB_Delete, &QToolButton::clicked, this, [this] { SB_DeleteClick(); });
    connect(LB_Languages, &QListWidget::itemSelectionChanged, this, [this] { UpdateDeleteButton(); });
}

// Fills the list from the dictionary's languages and must run before the dialog is shown. The
// enabled state of the add button doubles as the record of mayEdit, which UpdateDeleteButton
// reads.
void TDlgSelDicLang::SetupEdits(TWClass_Dictionary* dictionary, const QPoint& at, bool mayEdit)
{
    FDictionary = dictionary;
    MoveToPosition(at, ewpt_TopLeft);
    SB_Add->setEnabled(mayEdit);
    LB_Languages->clear();
    if (dictionary) {
        for (uint16_t id : dictionary->Codes()->Languages()) {
            // An id without a known translation type has no name to show and gets no row.
            const TWClass_TranslationType* type = TranslationTypes().GetTranslationType(id);
            if (!type)
                continue;
            auto* entry = new QListWidgetItem(type->GetTranslationName(), LB_Languages);
            entry->setData(IdRole, int(id));
        }
    }
    // The fresh list has no selection, so there is nothing to delete yet.
    SB_Delete->setEnabled(false);
}

// Deleting needs edit permission, a selected row and a language other than the dictionary's class
// language. Without a dictionary the class language is -1, which no stored id can equal, as the
// ids are unsigned.
void TDlgSelDicLang::UpdateDeleteButton()
{
    const QList<QListWidgetItem*> selected = LB_Languages->selectedItems();
    const int classLanguage = FDictionary ? FDictionary->Description()->ClassLanguage() : -1;
    SB_Delete->setEnabled(SB_Add->isEnabled() && !selected.isEmpty() &&
                          selected.first()->data(IdRole).toInt() != classLanguage);
}

void TDlgSelDicLang::SB_AddClick()
{
    if (!FDictionary)
        return;
    // Both lists grow together, so the position chosen in the name list also finds the id.
    QStringList names;
    QList<uint16_t> ids;
    const std::vector<uint16_t>& languages = FDictionary->Codes()->Languages();
    // The ids are tried one after another from 1; the first one without a translation type ends
    // the search.
    for (uint16_t id = 1; const TWClass_TranslationType* type = TranslationTypes().GetTranslationType(id);
         ++id) {
        if (std::find(languages.begin(), languages.end(), id) != languages.end() || FAddedIds.contains(id))
            continue;
        // A language removed in this run may come back.
        bool listed = false;
        for (int row = 0; row < LB_Languages->count(); ++row)
            listed = listed || LB_Languages->item(row)->data(IdRole).toInt() == id;
        if (listed)
            continue;
        names.append(type->GetTranslationName());
        ids.append(id);
    }
    int index = -1;
    // The lower right corner of the button in screen coordinates; ChooseNameFromList puts the
    // right edge of its dialog there.
    const QPoint at = SB_Add->mapToGlobal(QPoint(SB_Add->width(), SB_Add->height()));
    if (!ChooseNameFromList(5728, names, index, at))
        return;
    // The position is valid here, because ChooseNameFromList returns true only for an index of 0
    // or more.
    const uint16_t id = ids.at(index);
    if (!FAddedIds.contains(id))
        FAddedIds.append(id);
    // An id is never in both lists: adding takes it out of the deleted ones, and deleting takes it
    // out of the added ones.
    FDeletedIDs.removeAll(id);
    auto* entry = new QListWidgetItem(names.at(index), LB_Languages);
    entry->setData(IdRole, int(id));
    // Selecting the new row also triggers the selection signal, which brings the delete button up
    // to date.
    LB_Languages->setCurrentItem(entry);
}

// Records the deletion after a question; the dictionary itself is not changed here. Anything but
// Yes leaves the list and the ids as they are.
void TDlgSelDicLang::SB_DeleteClick()
{
    QListWidgetItem* entry = LB_Languages->currentItem();
    if (!entry || !SB_Delete->isEnabled())
        return;
    const int answer = MessageDialogResFmt(2559, {TWVariant(u'"' + entry->text() + u'"')}, 10014,
                                           TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation);
    if (answer != mrYes)
        return;
    // The id must be read before the row is deleted below.
    const uint16_t id = uint16_t(entry->data(IdRole).toInt());
    if (!FDeletedIDs.contains(id))
        FDeletedIDs.append(id);
    FAddedIds.removeAll(id);
    // Deleting the item also removes it from the list widget, so no separate removal is needed.
    delete entry;
    UpdateDeleteButton();
}

// ---- Code types ---------------------------------------------------------------------------------

TDLG_DicEdit_CodeTypes::TDLG_DicEdit_CodeTypes(TWClass_Dictionary* dictionary, const QString& title,
                                               TWClass_DictionaryCodeTypes* codeTypes, QWidget* parent)
    : TBorlexDlgForm(parent), Dic(dictionary), CTypes(codeTypes)
{
    setObjectName(u"DLG_DicEdit_CodeTypes"_s);
    setWindowTitle(LocalizedString(2675) + u" : "_s + title);
    auto* layout = new QVBoxLayout(this);
    auto* sheet = new QGroupBox(LocalizedString(2675), this);
    auto* columns = new QHBoxLayout(sheet);
    static const uint16_t labels[3] = {2811, 2813, 2814};
    // Without a dictionary, or with one whose codes may not be changed, the lists are shown but
    // all add and remove buttons stay disabled.
    const bool editable = Dic && Dic->Description()->AllowCodeChange();
    for (int list = 0; list < 3; ++list) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(LocalizedString(labels[list]), sheet));
        Lists[list] = new QListWidget(sheet);
        Lists[list]->setObjectName(u"LV"_s + QString::number(list));
        column->addWidget(Lists[list]);
        auto* buttons = new QHBoxLayout;
        AddButtons[list] = SmallButton(sheet, u"SBAdd"_s + QString::number(list), u"+"_s, 0);
        RemoveButtons[list] = SmallButton(sheet, u"SBDel"_s + QString::number(list), u"-"_s, 0);
        AddButtons[list]->setEnabled(editable);
        RemoveButtons[list]->setEnabled(editable);
        buttons->addWidget(AddButtons[list]);
        buttons->addWidget(RemoveButtons[list]);
        buttons->addStretch();
        column->addLayout(buttons);
        columns->addLayout(column);
        // The list number is captured by value. The loop variable is gone by the time a button is
        // clicked, so a reference to it would be invalid.
        connect(AddButtons[list], &QToolButton::clicked, this, [this, list] { AddType(list); });
        connect(RemoveButtons[list], &QToolButton::clicked, this, [this, list] { RemoveType(list); });
        FillList(list);
    }
    layout->addWidget(sheet);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
}

// Rebuilds one list from the model. AddType and RemoveType call it after each change, so the rows
// never need to be patched one by one.
void TDLG_DicEdit_CodeTypes::FillList(int listNumber)
{
    QListWidget* view = Lists[listNumber];
    view->clear();
    if (!Dic || !CTypes)
        return;
    const TWClass_IDList* ids = CTypes->ListByNumber(listNumber);
    TBorlexStringList names;
    // The names are matched to the ids by position. Should there be fewer names than ids, the
    // remaining rows show the bare id, so each id still has a row that can be removed.
    Dic->TYPES_GetTypeList(*ids, names, true);
    for (qsizetype i = 0; i < ids->Count(); ++i) {
        auto* entry = new QListWidgetItem(
            i < names.Count() ? names.Strings(int(i)) : QString::number(ids->GetID(i)), view);
        // Stored as a 64-bit number, and RemoveType reads it back in the same width before
        // narrowing it.
        entry->setData(IdRole, qulonglong(ids->GetID(i)));
    }
}

// Offers all types of the dictionary, including those already in this list; a repeated choice is
// refused with a warning further down.
void TDLG_DicEdit_CodeTypes::AddType(int listNumber)
{
    if (!Dic || !CTypes)
        return;
    QStringList names;
    QList<uint32_t> ids;
    const TWClass_DictionaryTypeParams* params = Dic->TypeParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_DictionaryTypeParam* param = params->TypeParam(i);
        // The id in brackets tells types with equal names apart, as in "Name [12]".
        names.append(param->TypeName() + u" ["_s + QString::number(param->TypeID()) + u']');
        ids.append(param->TypeID());
    }
    int index = -1;
    const QPoint at = AddButtons[listNumber]->mapToGlobal(QPoint(AddButtons[listNumber]->width(), 0));
    if (!ChooseNameFromList(2811, names, index, at))
        return;
    TWClass_IDList* list = CTypes->ListByNumber(listNumber);
    // Keeps each id at most once in a list. The same id may still be in one of the other two
    // lists, since only this one is asked.
    if (list->HasID(ids.at(index))) {
        MessageBoxRes(2812, 2811, mtWarning);
        return;
    }
    // The model is changed at once, not on OK.
    list->AddID(ids.at(index));
    CTypesChange = true;
    FillList(listNumber);
}

void TDLG_DicEdit_CodeTypes::RemoveType(int listNumber)
{
    QListWidgetItem* entry = Lists[listNumber]->currentItem();
    if (!entry || !CTypes)
        return;
    // DeleteID reports whether the id was there; only then is the change noted. Refilling the list
    // deletes the row behind entry, so entry must not be used after it.
    if (CTypes->ListByNumber(listNumber)->DeleteID(uint32_t(entry->data(IdRole).toULongLong()))) {
        CTypesChange = true;
        FillList(listNumber);
    }
}

// True means OK was pressed and at least one id was added or removed. The lists passed in are
// edited directly, so after a cancel the result is false while edits already made remain in them.
bool ExecuteCodeTypesDialog(TWClass_Dictionary* dictionary, const QString& title,
                            TWClass_DictionaryCodeTypes* codeTypes)
{
    TDLG_DicEdit_CodeTypes dialog(dictionary, title, codeTypes);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted && dialog.CTypesChange;
}

// ---- Code tree ----------------------------------------------------------------------------------

TShowDicTree::TShowDicTree(TWClass_Dictionary* dictionary, QWidget* parent)
    : TBorlexDlgForm(parent), Dictionary(dictionary)
{
    setObjectName(u"ShowDicTree"_s);
    setWindowTitle(LocalizedString(2802));
    resize(500, 500);
    auto* layout = new QVBoxLayout(this);
    DictionaryView = new TBorlexCxTreeList(this);
    DictionaryView->setObjectName(u"DictionaryView"_s);
    DictionaryView->setColumnCount(2);
    DictionaryView->setHeaderLabels({LocalizedString(1778), LocalizedString(1798)});
    // The tree itself takes no input; changes go through the edit button and its properties
    // dialog.
    DictionaryView->SetReadOnlyView();
    layout->addWidget(DictionaryView, 1);
    auto* buttons = new QHBoxLayout;
    BTEdit = new TBorlexButton(this);
    BTEdit->setObjectName(u"BTEdit"_s);
    BTEdit->setText(LocalizedString(5851) + u"..."_s);
    ButtonOK = new TBorlexButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setText(LocalizedString(2730));
    buttons->addWidget(BTEdit);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    // Only closes the dialog. Edits have already been made by then, and DicChanged reports them.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BTEdit, &QPushButton::clicked, this, [this] { BTEditClick(); });
    BuildTreeView();
}

// Fills the view from a tree generated anew from the dictionary. It runs at construction and after
// each edit, as the rows do not follow changes in the model by themselves.
void TShowDicTree::BuildTreeView()
{
    DictionaryView->clear();
    if (!Dictionary)
        return;
    // A temporary tree that lives only for this call; the view is filled from it before it goes.
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    Dictionary->TREE_GenTree(*tree, nullptr, UserDataInputLanguage());
    DictionaryView->FillFromTree(tree.get(), 18);
    QFont bold = DictionaryView->font();
    bold.setBold(true);
    for (QTreeWidgetItemIterator it(DictionaryView); *it; ++it)
        (*it)->setFont(0, bold);
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Editing needs both the system edit setting of the configuration and a dictionary that allows
    // code changes. Either one missing disables the button, as does a missing configuration.
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    BTEdit->setEnabled(systemEdit && Dictionary->Description()->AllowCodeChange());
}

// Opens the properties of the tree's root node. DicChanged is only ever set, never reset, so a
// later cancelled edit does not hide an earlier change.
void TShowDicTree::BTEditClick()
{
    TWClass_DictionaryTree* tree = Dictionary ? Dictionary->DictionaryTree() : nullptr;
    if (!tree || !tree->RootNode())
        return;
    try {
        if (ExecuteClassPropertiesDialog(tree->RootNode(), Dictionary->Description()->DisplayName(), nullptr,
                                         GetCenterPos(), ewpt_Center, {}, 700, 640, 350))
            DicChanged = true;
    } catch (const std::exception& error) {
        // An error is shown and the dialog stays open. The view is rebuilt in this case too, so it
        // shows the dictionary as it now stands.
        ApplicationShowException(error);
    }
    BuildTreeView();
}

// The dialog result is ignored on purpose: however the dialog is closed, the edits are already in
// the dictionary, and changed must tell of them.
void ExecuteDictionaryTreeDialog(TWClass_Dictionary* dictionary, bool& changed, const QPoint& at)
{
    TShowDicTree dialog(dictionary);
    dialog.MoveToPosition(at, ewpt_TopLeft);
    dialog.exec();
    changed = dialog.DicChanged;
}

// ---- Fill pattern -------------------------------------------------------------------------------

TDlgRaster::TDlgRaster(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgRaster"_s);
    setWindowTitle(LocalizedString(1561));
    auto* layout = new QHBoxLayout(this);
    auto* patterns = new QGroupBox(LocalizedString(1070), this);
    auto* patternsLayout = new QVBoxLayout(patterns);
    PatternBox = new TSignBox(patterns);
    PatternBox->setObjectName(u"PatternBox"_s);
    PatternBox->setMinimumSize(200, 150);
    PatternBox->SetColRowCnt(3, 4);
    PatternBox->SetSgnStyle(sbsBitMap);
    patternsLayout->addWidget(PatternBox);
    patternsLayout->addWidget(new QLabel(LocalizedString(1024), patterns));
    ColorBox = NewColorBox(patterns);
    patternsLayout->addWidget(ColorBox);
    RBFCSign = new QRadioButton(LocalizedString(1076), patterns);
    RBFCSign->setObjectName(u"RBFCSign"_s);
    RBFCBack = new QRadioButton(LocalizedString(1009), patterns);
    RBFCBack->setObjectName(u"RBFCBack"_s);
    // Checked before the handlers are connected, so no colour is shown until Setup has the
    // caller's values.
    RBFCSign->setChecked(true);
    SBtnMore = new TBorlexButton(patterns);
    SBtnMore->setObjectName(u"SBtnMore"_s);
    SBtnMore->setText(LocalizedString(1013));
    patternsLayout->addWidget(RBFCSign);
    patternsLayout->addWidget(RBFCBack);
    patternsLayout->addWidget(SBtnMore);
    layout->addWidget(patterns);
    auto* right = new QVBoxLayout;
    Monitor = AddMonitor<TBorlexPaintBox>(this, right);
    // Paints from the members at the time of painting, so a handler only has to change a value and
    // call update.
    Monitor->OnPaint = [this](QPainter& painter, const QRect& rect) {
        IBorlexSignCells::Current().DrawFillPattern(painter, rect, SignIndex, SignColor, BackColor);
    };
    AddOKCancelButtons(right, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1559));
    ButtonCancel->setText(LocalizedString(1560));
    layout->addLayout(right);

    // While IFillMod is set, the cell is being shown by code and must not be taken as a choice.
    PatternBox->OnSgnChange = [this] {
        if (IFillMod)
            return;
        SignIndex = PatternBox->SgnIndex();
        Monitor->update();
    };
    // The radio buttons decide which of the two colours the cell is written to. Without the
    // IFillMod test, showing a freely chosen colour could overwrite it with that of a cell.
    ColorBox->OnSgnChange = [this] {
        if (IFillMod)
            return;
        (RBFCSign->isChecked() ? SignColor : BackColor) =
            IBorlexSignCells::Current().ColorAt(sbsColor, QString(), ColorBox->SgnIndex());
        Monitor->update();
    };
    // One connection is enough for the pair: choosing the background unchecks this button, and
    // toggled reports that as well.
    connect(RBFCSign, &QRadioButton::toggled, this, [this] { ShowColorOfChoice(); });
    connect(SBtnMore, &QPushButton::clicked, this, [this] {
        // A reference to the member itself, so the colour dialog writes straight into the colour
        // that is being edited.
        uint32_t& current = RBFCSign->isChecked() ? SignColor : BackColor;
        if (ChooseColorDlg(this, current)) {
            ShowColorOfChoice();
            Monitor->update();
        }
        ButtonOK->setFocus();
    });
}

// Shows the values the caller has put into the members; call it after setting them and before
// exec.
void TDlgRaster::Setup()
{
    IFillMod = true;
    PatternBox->SetSgnIndex(SignIndex);
    // Released before the next call, because ShowColorOfChoice sets and clears the same flag
    // itself; the flag does not nest.
    IFillMod = false;
    ShowColorOfChoice();
    Monitor->update();
}

// Marks the cell of the foreground or background colour, whichever the radio buttons select,
// without changing either colour.
void TDlgRaster::ShowColorOfChoice()
{
    IFillMod = true;
    ColorBox->SetSgnIndex(IBorlexSignCells::Current().ColorIndex(
        sbsColor, QString(), RBFCSign->isChecked() ? SignColor : BackColor));
    IFillMod = false;
}

// The three values are both input and output. They are written together after OK and left
// untouched on cancel.
bool ExecuteFillPatternDialog(int32_t& patternIndex, uint32_t& patternColor, uint32_t& backColor,
                              const QPoint& at)
{
    TDlgRaster dialog;
    dialog.SignIndex = patternIndex;
    dialog.SignColor = patternColor;
    dialog.BackColor = backColor;
    dialog.Setup();
    dialog.MoveToPosition(at, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    patternIndex = dialog.SignIndex;
    patternColor = dialog.SignColor;
    backColor = dialog.BackColor;
    return true;
}

// ---- Sign ---------------------------------------------------------------------------------------

TDlgWbSigParam::TDlgWbSigParam(const TCodeEditSign& sign, bool showTabs, bool allowSelect, QWidget* parent)
    : TBorlexDlgForm(parent), WorkDP(sign), ShowTabs(showTabs), AllowSelect(allowSelect)
{
    setObjectName(u"DlgWbSigParam"_s);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    CBSignTabs = new QComboBox(this);
    CBSignTabs->setObjectName(u"CBSignTabs"_s);
    left->addWidget(CBSignTabs);
    auto* signs = new QHBoxLayout;
    RBSign1 = new QRadioButton(u"&1."_s, this);
    RBSign1->setObjectName(u"RBSign1"_s);
    RBSign2 = new QRadioButton(u"&2."_s, this);
    RBSign2->setObjectName(u"RBSign2"_s);
    RBSign1->setChecked(true);
    signs->addWidget(RBSign1);
    signs->addWidget(RBSign2);
    left->addLayout(signs);
    auto* patterns = new QGroupBox(LocalizedString(1070), this);
    auto* patternsLayout = new QVBoxLayout(patterns);
    SignBox = new TSignBox(patterns);
    SignBox->setObjectName(u"SignBox"_s);
    SignBox->setMinimumSize(360, 130);
    SignBox->SetColRowCnt(8, 3);
    SignBox->SetSgnColor(true);
    SignBox->SetSgnStyle(sbsVector);
    patternsLayout->addWidget(SignBox);
    left->addWidget(patterns);
    auto* fill = new QGroupBox(LocalizedString(1075), this);
    auto* fillLayout = new QVBoxLayout(fill);
    fillLayout->addWidget(new QLabel(LocalizedString(1024), fill));
    ColorBox = NewColorBox(fill);
    fillLayout->addWidget(ColorBox);
    RBFCSign = new QRadioButton(LocalizedString(1076), fill);
    RBFCSign->setObjectName(u"RBFCSign"_s);
    RBFCBack = new QRadioButton(LocalizedString(1009), fill);
    RBFCBack->setObjectName(u"RBFCBack"_s);
    RBFCDef = new QRadioButton(LocalizedString(1077), fill);
    RBFCDef->setObjectName(u"RBFCDef"_s);
    SBtnMore = new TBorlexButton(fill);
    SBtnMore->setObjectName(u"SBtnMore"_s);
    SBtnMore->setText(LocalizedString(1013));
    CbxTransparent = new QCheckBox(LocalizedString(1011), fill);
    CbxTransparent->setObjectName(u"cbx_Transparent"_s);
    for (QWidget* control :
         std::initializer_list<QWidget*>{RBFCSign, RBFCBack, RBFCDef, SBtnMore, CbxTransparent})
        fillLayout->addWidget(control);
    left->addWidget(fill);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    Monitor = AddMonitor<TBorlexPaintBox>(this, right);
    Monitor->OnPaint = [this](QPainter& painter, const QRect& rect) {
        // Draws the working copy, so the preview shows each change before it is accepted.
        IBorlexSignCells::Current().DrawCodeSign(painter, rect, WorkDP, 200);
    };
    AddOKCancelButtons(right, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1559));
    ButtonCancel->setText(LocalizedString(1560));
    // OK has to go through ButtonOKClick alone, which tidies the sign numbers before it accepts.
    disconnect(ButtonOK, nullptr, this, nullptr);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    layout->addLayout(right);

    // A cell without a sign gives a negative number, which is raised to 0, the value for no sign.
    SignBox->OnSgnChange = [this] {
        SignChosen(
            std::max(IBorlexSignCells::Current().SignNumberAt(WorkDP.SignTab, SignBox->SgnIndex()), 0));
    };
    // Switching signs toggles both radio buttons. Only the one being switched on acts, so the box
    // is set once, to the number of the newly chosen sign.
    connect(RBSign1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ShowSignNumber(WorkDP.SignNr1);
    });
    connect(RBSign2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ShowSignNumber(WorkDP.SignNr2);
    });
    // The same filter for the three colour modes: the button going off is ignored, and the mode
    // change runs once.
    for (QRadioButton* mode : {RBFCSign, RBFCBack, RBFCDef})
        connect(mode, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ColorModeChanged();
        });
    ColorBox->OnSgnChange = [this] {
        if (IFillMod)
            return;
        // The pen takes a general colour, the background one of the sign table.
        if (RBFCSign->isChecked())
            WorkDP.PenCol = IBorlexSignCells::Current().ColorAt(sbsColor, QString(), ColorBox->SgnIndex());
        else
            WorkDP.BackCol =
                IBorlexSignCells::Current().ColorAt(sbsColor, WorkDP.SignTab, ColorBox->SgnIndex());
        Monitor->update();
    };
    connect(SBtnMore, &QPushButton::clicked, this, [this] {
        // The colour is changed in the working copy directly; ColorModeChanged then shows it in
        // the box and repaints the preview.
        uint32_t& current = RBFCSign->isChecked() ? WorkDP.PenCol : WorkDP.BackCol;
        if (ChooseColorDlg(this, current))
            ColorModeChanged();
        ButtonOK->setFocus();
    });
    connect(CbxTransparent, &QCheckBox::toggled, this, [this](bool on) { WorkDP.Transparent = on; });
    // Unlike the index signal, textActivated comes only from the user's choice. Filling the box in
    // Setup or putting it back after an error therefore loads no sign library.
    connect(CBSignTabs, &QComboBox::textActivated, this,
            [this](const QString& table) { SignTableChosen(table); });
}

// Brings the controls in line with the working copy and picks the colour mode that fits it. It
// must run after construction and before exec.
void TDlgWbSigParam::Setup()
{
    IFillMod = true;
    CBSignTabs->clear();
    if (ShowTabs) {
        QStringList tables;
        // Collects the sign tables of the translation types, from id 1 up to the first id without
        // a type. Types that share a table, even in different case, add it once.
        for (uint16_t id = 1; TranslationTypes().GetTranslationType(id); ++id) {
            const QString table = TranslationTypes().GetSignTable(id);
            if (!table.isEmpty() && !tables.contains(table, Qt::CaseInsensitive))
                tables.append(table);
        }
        // The sign's own table is offered even if no translation type names it.
        if (!WorkDP.SignTab.isEmpty() && !tables.contains(WorkDP.SignTab, Qt::CaseInsensitive))
            tables.append(WorkDP.SignTab);
        CBSignTabs->addItems(tables);
        CBSignTabs->setCurrentIndex(int(tables.indexOf(WorkDP.SignTab)));
    }
    // The table box and the two sign buttons exclude each other. With tables shown, the first
    // sign's button stays checked and hidden, so a chosen cell sets SignNr1.
    CBSignTabs->setVisible(ShowTabs);
    CBSignTabs->setEnabled(AllowSelect);
    RBSign1->setVisible(!ShowTabs);
    RBSign2->setVisible(!ShowTabs);
    SignBox->SetSignTable(WorkDP.SignTab);
    ShowSignNumber(WorkDP.SignNr1);
    CbxTransparent->setChecked(WorkDP.Transparent);
    IFillMod = false;
    const uint32_t own = IBorlexSignLibraries::Current().GetSignColorByNumber(WorkDP.SignTab, WorkDP.SignNr1);
    // The colours count as the sign's own when a sign is set, the background equals the colour of
    // that sign and the pen is 0. If the sign's colour is 255, a background of 255 with pen 0
    // selects this mode, while pen 5 selects the background mode.
    if (WorkDP.SignNr1 > 0 && own == WorkDP.BackCol && WorkDP.PenCol == 0)
        RBFCDef->setChecked(true);
    else
        RBFCBack->setChecked(true);
    // Called directly as well, because checking a button that is already checked sends no signal.
    ColorModeChanged();
    SecondSignRule();
    Monitor->update();
}

// A first sign of type SgnAddA or SgnAddB allows no second one: its number is cleared and its
// button disabled. Choosing another first sign enables the button again, but the cleared number
// does not come back.
void TDlgWbSigParam::SecondSignRule()
{
    const int32_t type = IBorlexSignLibraries::Current().GetSignTypeByNumber(WorkDP.SignTab, WorkDP.SignNr1);
    if (type == SgnAddA || type == SgnAddB) {
        WorkDP.SignNr2 = 0;
        RBSign2->setEnabled(false);
    } else {
        RBSign2->setEnabled(true);
    }
}

// The box works with cell positions, the sign data with sign numbers; this translates the number
// within the current table.
void TDlgWbSigParam::ShowSignNumber(int32_t number)
{
    SignBox->SetSgnIndex(IBorlexSignCells::Current().SignIndexOf(WorkDP.SignTab, number));
}

// Takes a sign number for whichever sign is being edited. Only the first sign affects the rule for
// the second one and the default colours, so a new second sign needs just a repaint.
void TDlgWbSigParam::SignChosen(int32_t number)
{
    if (RBSign2->isChecked()) {
        WorkDP.SignNr2 = number;
    } else {
        WorkDP.SignNr1 = number;
        SecondSignRule();
        // The default colours follow the first sign, so they are fetched again for the new number;
        // colours the user has picked are kept.
        if (RBFCDef->isChecked())
            ColorModeChanged();
    }
    Monitor->update();
}

// Sets the colour box up for the checked mode. The table is set before the index in each branch,
// because the index counts within that table.
void TDlgWbSigParam::ColorModeChanged()
{
    IFillMod = true;
    const IBorlexSignCells& cells = IBorlexSignCells::Current();
    if (RBFCSign->isChecked()) {
        ColorBox->SetColrTable(QString());
        ColorBox->SetSgnIndex(cells.ColorIndex(sbsColor, QString(), WorkDP.PenCol));
    } else if (RBFCBack->isChecked()) {
        // The background is looked up in the colours of the sign table, matching the way the
        // ColorBox handler reads it.
        ColorBox->SetColrTable(WorkDP.SignTab);
        ColorBox->SetSgnIndex(cells.ColorIndex(sbsColor, WorkDP.SignTab, WorkDP.BackCol));
    } else if (RBFCDef->isChecked()) {
        // The sign's own colours; the table holds one colour per sign.
        WorkDP.BackCol = IBorlexSignLibraries::Current().GetSignColorByNumber(WorkDP.SignTab, WorkDP.SignNr1);
        WorkDP.PenCol = 0;
        ColorBox->SetColrTable(WorkDP.SignTab);
        // The cell is found by sign number here, not by colour, so signs sharing a colour still
        // mark their own cell.
        ColorBox->SetSgnIndex(cells.SignIndexOf(WorkDP.SignTab, WorkDP.SignNr1));
    }
    // The default mode leaves nothing to choose, so both ways of picking a colour are disabled in
    // it.
    const bool free = !RBFCDef->isChecked();
    ColorBox->setEnabled(free);
    SBtnMore->setEnabled(free);
    IFillMod = false;
    Monitor->update();
}

// Switches to another sign table. The library is loaded before the working copy is touched, so a
// failed load keeps the old table and its signs.
void TDlgWbSigParam::SignTableChosen(const QString& table)
{
    const QString old = WorkDP.SignTab;
    try {
        IBorlexSignLibraries::Current().LoadSignLib(table, false);
    } catch (const std::exception& error) {
        WorkDP.SignTab = old;
        IFillMod = true;
        // Puts the box back to the table still in use, as it already shows the one that failed.
        CBSignTabs->setCurrentIndex(CBSignTabs->findText(old));
        IFillMod = false;
        ApplicationShowException(error);
        return;
    }
    WorkDP.SignTab = table;
    // Sign numbers count within their table, so those of the old table mean nothing in the new
    // one.
    WorkDP.SignNr1 = 0;
    WorkDP.SignNr2 = 0;
    SignBox->SetSignTable(table);
    RBFCDef->setChecked(true);
    // Ends the switch with no sign chosen: applies the rule for the second sign, fetches the
    // default colours for number 0 and repaints.
    SignChosen(0);
}

// A second sign cannot stand alone: with SignNr1 0 and SignNr2 7, both are 0 when the dialog
// closes.
void TDlgWbSigParam::ButtonOKClick()
{
    if (WorkDP.SignNr1 == 0)
        WorkDP.SignNr2 = 0;
    accept();
}

bool ExecuteCodeSignDialog(TCodeEditSign& sign, const QPoint& at, uint16_t captionId, bool showTabs,
                           bool allowSelect, bool showHelp)
{
    TDlgWbSigParam dialog(sign, showTabs, allowSelect);
    dialog.setWindowTitle(LocalizedString(captionId));
    Q_UNUSED(showHelp);
    // The dialog works on its own copy of the sign, which Setup shows; the caller's sign is
    // replaced only after OK.
    dialog.Setup();
    dialog.MoveToPosition(at, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    sign = dialog.WorkDP;
    return true;
}
