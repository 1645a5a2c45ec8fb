/*
 * Shows data types, their groups and their parameters as a tree of check boxes and turns the ticks
 * into a reduced set of data types or a list of field names. A caller fills the dialog's own data
 * types, sets a preselection if it has one, calls Prepare and then runs the dialog. The rows point
 * straight at the objects in those data types, so the tree must be cleared or rebuilt whenever
 * these objects go. Preselection and loaded files both reach the ticks through ApplyTicks; saving
 * and OK on data types both go through ReduceToTicked.
 */
#include "measurements/ui/TDlgSelectParameters.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexListViewItem.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TDlgSelectParametersDetail {

constexpr int32_t SelectDataTypeImage = 111;
constexpr int32_t SelectGroupImage = 381;
constexpr int32_t SelectParameterImage = 110;
// Saving and loading pass the same key to their file dialogs.
const QString SelectionFolderKey = u"ParameterSelection"_s;

// The index goes to rows of the program's own item class, the icon to any row while the image list
// exists; either part may be skipped without harm to the other.
void SetSelectRowImage(QTreeWidgetItem* row, int32_t imageIndex)
{
    if (auto* item = dynamic_cast<TBorlexListViewItem*>(row))
        item->SetImageIndex(imageIndex);
    if (TBorlexImageList* images = PropImages())
        row->setIcon(0, images->Icon(imageIndex));
}

// Null for a row whose object is not a parameter. The loops below walk rows of all levels and use
// this result to tell parameters from groups and data types.
TWClass_FieldDef* SelectParameterOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(row));
}

TWClass_MeasurementDataType* SelectDataTypeOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_MeasurementDataType*>(TBorlexCxTreeList::NodeObject(row));
}

// The comparison is exact, including case, and the first match wins when a descriptor occurs
// twice.
TWClass_MeasurementDataType* FindDataTypeIn(const TWClass_MeasurementDataTypes& types, const QString& descriptor)
{
    for (qsizetype i = 0; i < types.Count(); ++i) {
        TWClass_MeasurementDataType* type = types.DataType(i);
        if (type && type->Descriptor() == descriptor)
            return type;
    }
    return nullptr;
}

// Every row below the node, depth first.
void CollectRows(QTreeWidgetItem* node, std::vector<QTreeWidgetItem*>& rows)
{
    for (int i = 0; i < node->childCount(); ++i) {
        // A row is added before its children, so the result follows the order on screen: group 1,
        // its parameters, group 2, its parameters.
        rows.push_back(node->child(i));
        CollectRows(node->child(i), rows);
    }
}

// The node itself is not in the result. A null node gives an empty list, so callers can pass the
// first top-level row even when the tree is empty.
std::vector<QTreeWidgetItem*> RowsBelow(QTreeWidgetItem* node)
{
    std::vector<QTreeWidgetItem*> rows;
    if (node)
        CollectRows(node, rows);
    return rows;
}

// Rows with children stay shown while one of them is.
bool ShowBranches(QTreeWidgetItem* node)
{
    // A row without children answers with its own state. Filter hides parameter rows only, so a
    // data type without parameters stays shown whatever the search.
    if (node->childCount() == 0)
        return !node->isHidden();
    bool any = false;
    // The recursive call stands left of the "or" so that it runs for each child. The other way
    // round, the first shown child would stop the calls, and later branches would keep the hidden
    // state of an earlier search.
    for (int i = 0; i < node->childCount(); ++i)
        any = ShowBranches(node->child(i)) || any;
    node->setHidden(!any);
    return any;
}

} // namespace TDlgSelectParametersDetail

using namespace TDlgSelectParametersDetail;

// The tree is still empty after construction, as are the data types; rows appear with Prepare.
TDlgSelectParameters::TDlgSelectParameters(const QString& caption, const QString& explanation, bool withLoad,
                                           QWidget* parent)
    : TBorlexDlgForm(parent), FMeasurementDataTypes(TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>()),
      FWithLoad(withLoad)
{
    setObjectName(u"TDlgSelectParameters"_s);
    setWindowTitle(caption);
    resize(560, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FLbl = new QLabel(explanation, this);
    FLbl->setObjectName(u"Lbl"_s);
    FLbl->setWordWrap(true);
    FLbl->setVisible(!explanation.isEmpty());
    layout->addWidget(FLbl);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(LocalizedStringColon(5002), this);
    searchLabel->setObjectName(u"LBSearch"_s);
    FSearch = new TBorlexEdit(this);
    FSearch->setObjectName(u"EDSearch"_s);
    searchLabel->setBuddy(FSearch);
    searchRow->addWidget(searchLabel);
    searchRow->addSpacing(20);
    searchRow->addWidget(FSearch, 1);
    layout->addLayout(searchRow);
    FTree = new TBorlexCxTreeList(this);
    FTree->setObjectName(u"TreeParameters"_s);
    FTree->AddColumnRes(6462, 300);
    FTree->AddColumnRes(3470, 100);
    FTree->AddColumnRes(6317, 80);
    FTree->SetReadOnlyView();
    layout->addWidget(FTree, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& name, uint16_t textId) {
        auto* b = new TBorlexButton(this);
        b->setObjectName(name);
        b->setText(LocalizedString(textId));
        b->setToolTip(LocalizedString(textId));
        buttons->addWidget(b);
        return b;
    };
    FButtonSave = button(u"btn_Save"_s, 8341);
    FButtonSave->setIcon(GlyphButtonIcon(GlyphI_Save));
    FButtonLoad = button(u"btn_Load"_s, 8343);
    FButtonLoad->setIcon(GlyphButtonIcon(GlyphI_FileOpen));
    buttons->addStretch(1);
    FButtonOK = button(u"BtOK"_s, 1651);
    FButtonOK->setIcon(GlyphButtonIcon(GlyphI_OK));
    FButtonOK->setDefault(true);
    FButtonCancel = button(u"BtCancel"_s, 1560);
    FButtonCancel->setIcon(GlyphButtonIcon(GlyphI_CloseSmall));
    layout->addLayout(buttons);
    // Both buttons are created in either case, so the accessors never return null; without the
    // option they are merely hidden.
    FButtonSave->setVisible(FWithLoad);
    FButtonLoad->setVisible(FWithLoad);

    connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Filter(text); });
    connect(FButtonSave, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(FButtonLoad, &QPushButton::clicked, this, [this] { LoadClick(); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The data types are a member and are destroyed right after this body, whereas the tree is a child
// widget that the base class deletes later. Without the clear it would hold rows with dangling
// objects in between.
TDlgSelectParameters::~TDlgSelectParameters()
{
    // The rows point into the data types, which go first.
    FTree->clear();
}

void TDlgSelectParameters::AddDataTypeRows(QTreeWidgetItem* root, const TWClass_MeasurementDataType& type)
{
    // Nothing here changes the type; the cast is needed because the row keeps it as its object.
    auto* dataType = const_cast<TWClass_MeasurementDataType*>(&type);
    TBorlexListViewItem* typeRow = FTree->AddObjectNode(root, dataType, {});
    typeRow->setText(0, type.DisplayNameCLDefault());
    SetSelectRowImage(typeRow, SelectDataTypeImage);
    // With the automatic third state Qt works out the box from the rows below: all ticked gives
    // checked, none gives unchecked, a mixture gives partly checked. A click on this box is passed
    // down to the children.
    typeRow->setFlags(typeRow->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    const TWClass_MeasurementParameterGroups* groups = dataType->MeasurementParameterGroups();
    for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
        TWClass_MeasurementParameterGroup* group = groups->Group(g);
        const TWClass_FieldDefs* fields = group ? group->ParamDefs() : nullptr;
        // A group without parameters gets no row, since its box would have no children to take a
        // state from.
        if (!fields || fields->Count() == 0)
            continue;
        TBorlexListViewItem* groupRow = FTree->AddObjectNode(typeRow, group, {});
        groupRow->setText(0, group->DisplayNameCLDefault());
        groupRow->setText(1, group->Descriptor());
        SetSelectRowImage(groupRow, SelectGroupImage);
        groupRow->setFlags(groupRow->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        for (qsizetype p = 0; p < fields->Count(); ++p) {
            TWClass_FieldDef* field = fields->FieldDef(p);
            if (!field)
                continue;
            // The field definition itself is the row's object; SelectParameterOfRow depends on
            // that to recognise the row and read its names.
            TBorlexListViewItem* row = FTree->AddObjectNode(groupRow, field, {});
            row->setText(0, field->Field_Long());
            row->setText(1, field->Field_Name());
            row->setText(2, field->Field_Unit());
            SetSelectRowImage(row, SelectParameterImage);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a box only once a state is set, so the parameter rows need one explicitly.
            // The boxes of group, data type and root follow from it.
            row->setCheckState(0, Qt::Checked);
        }
    }
}

void TDlgSelectParameters::Prepare()
{
    {
        // Keeps the tree silent while it is rebuilt. The blocker ends with this scope, so the
        // ticks of the preselection are set with signals on again.
        const QSignalBlocker blocker(FTree);
        FTree->clear();
        TBorlexListViewItem* root = FTree->AddObjectNode(nullptr, FMeasurementDataTypes.get(), {});
        root->setText(0, FMeasurementDataTypes->GetUserClassName());
        SetSelectRowImage(root, SelectDataTypeImage);
        root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        for (qsizetype i = 0; i < FMeasurementDataTypes->Count(); ++i) {
            if (const TWClass_MeasurementDataType* type = FMeasurementDataTypes->DataType(i))
                AddDataTypeRows(root, *type);
        }
        // A root without parameters still shows its box.
        if (root->childCount() == 0)
            root->setCheckState(0, Qt::Checked);
        FTree->expandAll();
    }
    const TWClass_MeasurementDataType* first = FMeasurementDataTypes->DataType(0);
    // Without data types or without a preselection all ticks stay set. A list that is present but
    // empty still counts as a preselection; only a null pointer skips it.
    if (!first || (!FPreselectList && !FPreSelectDataType))
        return;
    auto preselection = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    // The preselection is brought into the form of a data type collection so that ApplyTicks can
    // serve it like a loaded file. A preselection type goes before the list. With a list, the
    // first data type is copied and the copy reduced, which leaves the dialog's own data
    // untouched.
    auto* copy = static_cast<TWClass_MeasurementDataType*>(
        preselection->AddClassCopyToCollection(FPreSelectDataType ? FPreSelectDataType : first));
    if (!FPreSelectDataType)
        copy->MESPARAM_DATTYPE_ReduceOnFieldList(*FPreselectList);
    ApplyTicks(*preselection);
}

void TDlgSelectParameters::Filter(const QString& text)
{
    const QString search = text.trimmed();
    QTreeWidgetItem* root = FTree->topLevelItem(0);
    for (QTreeWidgetItem* row : RowsBelow(root)) {
        // Hiding does not touch the tick: hidden parameters still count for OK and saving, and a
        // click on the box of a group or data type reaches them too. For example, " WAT " is
        // trimmed to "WAT" and keeps a field named "water", while an empty search shows all
        // parameters again.
        if (const TWClass_FieldDef* field = SelectParameterOfRow(row))
            row->setHidden(!search.isEmpty() && !field->Field_Long().contains(search, Qt::CaseInsensitive) &&
                           !field->Field_Name().contains(search, Qt::CaseInsensitive));
    }
    // Has to run after the parameter rows are set, because the visibility of groups and data types
    // is derived from them.
    if (root)
        ShowBranches(root);
    FTree->expandAll();
}

void TDlgSelectParameters::ApplyTicks(const TWClass_MeasurementDataTypes& types)
{
    for (QTreeWidgetItem* typeRow : RowsBelow(FTree->topLevelItem(0))) {
        const TWClass_MeasurementDataType* rowType = SelectDataTypeOfRow(typeRow);
        // The walk covers all levels, but only data type rows start a pass; groups and parameters
        // are handled from within the pass of their data type.
        if (!rowType)
            continue;
        const TWClass_MeasurementDataType* ticks = FindDataTypeIn(types, rowType->Descriptor());
        for (QTreeWidgetItem* row : RowsBelow(typeRow)) {
            // Both states are written, so old ticks do not survive. If the given types hold A with
            // field X, then A/X is ticked, A/Y is cleared, and a data type B that is missing there
            // loses all its ticks.
            if (const TWClass_FieldDef* field = SelectParameterOfRow(row))
                row->setCheckState(0, ticks && ticks->MESPARAM_DATTYPE_HasField(field->Field_Name())
                                          ? Qt::Checked
                                          : Qt::Unchecked);
        }
    }
    if (QTreeWidgetItem* root = FTree->topLevelItem(0))
        ShowBranches(root);
}

QStringList TDlgSelectParameters::TickedFieldNames() const
{
    QStringList names;
    for (QTreeWidgetItem* row : RowsBelow(FTree->topLevelItem(0))) {
        // Names are collected without their data type, so a field name ticked under two data types
        // appears twice.
        if (const TWClass_FieldDef* field = SelectParameterOfRow(row); field && row->checkState(0) == Qt::Checked)
            names.append(field->Field_Name());
    }
    return names;
}

void TDlgSelectParameters::ReduceToTicked(TWClass_MeasurementDataTypes& types) const
{
    // Collected whole first: the types may be the ones the rows show.
    std::vector<std::pair<QString, std::unique_ptr<TWClass_FieldDefs>>> chosen;
    QTreeWidgetItem* root = FTree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem* typeRow = root->child(i);
        const TWClass_MeasurementDataType* rowType = SelectDataTypeOfRow(typeRow);
        if (!rowType)
            continue;
        // The ticked fields are copied because clearing the parameters below may destroy the very
        // objects the rows point to.
        auto ticked = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        for (QTreeWidgetItem* row : RowsBelow(typeRow)) {
            if (const TWClass_FieldDef* field = SelectParameterOfRow(row);
                field && row->checkState(0) == Qt::Checked)
                ticked->AddClassCopyToCollection(field);
        }
        // A data type with nothing ticked is recorded too, with an empty set, so that it ends up
        // without parameters instead of keeping its old ones.
        chosen.emplace_back(rowType->Descriptor(), std::move(ticked));
    }
    for (const auto& [descriptor, fields] : chosen) {
        // Matched by descriptor: a data type in the target that has no row here stays as it is,
        // and a row without a counterpart is passed over.
        if (TWClass_MeasurementDataType* target = FindDataTypeIn(types, descriptor)) {
            // Cleared first, so the result holds the ticked fields alone. When the target is the
            // dialog's own collection, the parameter rows are stale from here on and the caller
            // must clear the tree.
            target->MESPARAM_DATTYPE_ClearAllParameters();
            target->MESPARAM_DATTYPE_AddFieldDefs(*fields);
        }
    }
}

void TDlgSelectParameters::SaveClick()
{
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(8333), fileName, SelectionFolderKey))
        return;
    try {
        // Reduced on a copy, since the rows must stay valid while the dialog remains open. A
        // failed write is shown as a message and the ticks are kept.
        auto selection = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
        selection->AssignClass(FMeasurementDataTypes.get());
        ReduceToTicked(*selection);
        selection->SaveBorlexClassToFile(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}

void TDlgSelectParameters::LoadClick()
{
    QString fileName;
    if (!ExecuteOpenFileDialog(LocalizedString(8333), fileName, SelectionFolderKey))
        return;
    // Read whole before a tick changes: a damaged file leaves them as they are.
    auto selection = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    try {
        selection->LoadBorlexClassFromFile(fileName, true);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
        return;
    }
    // Data types in the file that the dialog does not show are ignored; shown ones that the file
    // lacks are unticked completely.
    ApplyTicks(*selection);
}

void TDlgSelectParameters::OKClick()
{
    // The list decides what OK delivers: with one, the names go there and the data types stay
    // whole; without one, the dialog's own data types are reduced.
    if (FPreselectList) {
        // Clearing before reading is fine, because the names come from the rows and not from the
        // list.
        FPreselectList->Clear();
        for (const QString& name : TickedFieldNames())
            FPreselectList->Add(name);
    } else {
        ReduceToTicked(*FMeasurementDataTypes);
        // The rows showed the parameters that are gone now.
        const QSignalBlocker blocker(FTree);
        FTree->clear();
    }
    // Accepted last, so the result is complete when exec returns. In the data type case the tree
    // is empty by then and TickedFieldNames would return nothing.
    accept();
}

bool TDlgSelectParameters::ExecuteSelectParametersDialog(const QString& caption, const QString& explanation,
                                                         bool withLoad, TWClass_MeasurementDataTypes& dataTypes)
{
    TDlgSelectParameters dialog(caption, explanation, withLoad, QApplication::activeWindow());
    // The copy has to be in place before Prepare, whose rows point at its objects. Working on it
    // also means that Cancel leaves the caller's collection unchanged.
    dialog.MeasurementDataTypes().AssignClass(&dataTypes);
    dialog.Prepare();
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dataTypes.AssignClass(&dialog.MeasurementDataTypes());
    return true;
}

bool TDlgSelectParameters::ExecuteSelectDataTypeParametersDialog(const QString& caption,
                                                                 const QString& explanation, bool withLoad,
                                                                 TWClass_MeasurementDataType& dataType,
                                                                 const TWClass_MeasurementDataType* preselect)
{
    TDlgSelectParameters dialog(caption, explanation, withLoad, QApplication::activeWindow());
    dialog.MeasurementDataTypes().AddClassCopyToCollection(&dataType);
    dialog.SetPreSelectMeasurementDataType(preselect);
    dialog.Prepare();
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The copy added before Prepare is the single entry of the collection, so index 0 is the
    // reduced version of the caller's type.
    dataType.AssignClass(dialog.MeasurementDataTypes().DataType(0));
    return true;
}

bool TDlgSelectParameters::ExecuteSelectParameterListDialog(const QString& caption, const QString& explanation,
                                                            bool withLoad,
                                                            const TWClass_MeasurementDataType& dataType,
                                                            TBorlexStringList& list)
{
    TDlgSelectParameters dialog(caption, explanation, withLoad, QApplication::activeWindow());
    dialog.MeasurementDataTypes().AddClassCopyToCollection(&dataType);
    // The dialog keeps the pointer and OKClick writes through it while exec runs, so nothing is
    // left to copy back here. On Cancel the list keeps its old contents.
    dialog.SetPreselectList(&list);
    dialog.Prepare();
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
