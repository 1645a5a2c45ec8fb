/*
 * Leads the user through two steps that add a system data type to a database: choosing a type the
 * database lacks, then choosing its parameters and data model. Both pages live in one dialog, and
 * the visible one decides whether the Next button runs ContinueClick or CreateClick. FRules
 * supplies the rows, the questions and the creation itself, while the dialog keeps the selected
 * type in FSysDataType. Which parameters are chosen is kept in StateIndex of the field
 * definitions, not in the tree, so the tree can be rebuilt for each filter. ExecuteAddDataTypeToDB
 * runs the whole and returns the new descriptor.
 */
#include "database/ui/datatypemanager/TDlgAddDataTypeToDB.h"

#include "commands/TW_MessageDialogs.h"
#include "database/datatypemanager/TAddDataTypeToDB.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgAddDataTypeToDBDetail {

constexpr int32_t AddDataTypeImage = 111;
constexpr int32_t AddGroupImage = 381;
constexpr int32_t AddDataTypeGroupImage = 389;
constexpr int32_t AddChosenImage = 110;
constexpr int32_t AddNotChosenImage = 420;

// With auto-tristate Qt works out the tick of a group row from its children and passes a click on
// the group down to them, so group rows need no state of their own. Both flags are set or cleared
// together.
void SetAddCheckGroup(QTreeWidgetItem* row, bool checkable)
{
    if (checkable)
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    else
        row->setFlags(row->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate));
}

} // namespace TDlgAddDataTypeToDBDetail

using namespace TDlgAddDataTypeToDBDetail;

TDlgAddDataTypeToDB::TDlgAddDataTypeToDB(TPJO_Database& database, QWidget* parent) : TBorlexDlgForm(parent)
{
    // Without a system description there are no rules; the list of data types then stays empty and
    // Next stays disabled.
    if (const TWClass_MeasurementDescription* system = SystemMeasurementDescription())
        FRules = std::make_unique<TAddDataTypeToDB>(database, *system);
    setObjectName(u"TDlgAddDataTypeToDB"_s);
    setWindowTitle(LocalizedString(7066));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    // Page 1: the data types the database does not have.
    FPageDataTypes = new TBorlexPanel(this);
    FPageDataTypes->setObjectName(u"PNDataTypes"_s);
    auto* page1 = new QVBoxLayout(FPageDataTypes);
    auto* title = new QLabel(LocalizedString(8336), FPageDataTypes);
    title->setObjectName(u"LBTitle"_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    page1->addWidget(title);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(LocalizedStringColon(5002), FPageDataTypes);
    FSearchDT = new TBorlexEdit(FPageDataTypes);
    FSearchDT->setObjectName(u"EDSearchDT"_s);
    searchLabel->setBuddy(FSearchDT);
    searchRow->addWidget(searchLabel);
    searchRow->addSpacing(10);
    searchRow->addWidget(FSearchDT, 1);
    page1->addLayout(searchRow);
    FDataTypes = new TBorlexCxTreeList(FPageDataTypes);
    FDataTypes->setObjectName(u"TLDataTypes"_s);
    FDataTypes->AddColumnRes(6420, 260);
    FDataTypes->AddColumnRes(7097, 90);
    FDataTypes->AddColumnRes(5209, 80);
    FDataTypes->AddColumnRes(6408, 80);
    FDataTypes->SetReadOnlyView();
    // The list is flat, so no space is kept for expand signs.
    FDataTypes->setRootIsDecorated(false);
    page1->addWidget(FDataTypes, 1);
    auto* hint = new QLabel(LocalizedString(5214), FPageDataTypes);
    hint->setWordWrap(true);
    page1->addWidget(hint);
    layout->addWidget(FPageDataTypes, 1);

    // Page 2: the parameters and the data model.
    FPageParameters = new TBorlexPanel(this);
    FPageParameters->setObjectName(u"PNParameters"_s);
    auto* page2 = new QVBoxLayout(FPageParameters);
    FCreate = new QLabel(FPageParameters);
    FCreate->setObjectName(u"LBCreate"_s);
    FCreate->setWordWrap(true);
    page2->addWidget(FCreate);
    auto* filters = new QGridLayout;
    auto* programLabel = new QLabel(LocalizedStringColon(6124), FPageParameters);
    FProgram = new TBorlexComboBox(FPageParameters);
    FProgram->setObjectName(u"CBProg"_s);
    programLabel->setBuddy(FProgram);
    auto* searchLabel2 = new QLabel(LocalizedStringColon(5002), FPageParameters);
    FSearch = new TBorlexEdit(FPageParameters);
    FSearch->setObjectName(u"EDSearch"_s);
    searchLabel2->setBuddy(FSearch);
    filters->addWidget(programLabel, 0, 0);
    filters->addWidget(FProgram, 0, 1);
    filters->addWidget(searchLabel2, 1, 0);
    filters->addWidget(FSearch, 1, 1);
    filters->setHorizontalSpacing(10);
    filters->setColumnStretch(1, 1);
    page2->addLayout(filters);
    auto* note = new QLabel(LocalizedString(5216), FPageParameters);
    note->setWordWrap(true);
    page2->addWidget(note);
    auto* treeRow = new QHBoxLayout;
    FParameters = new TBorlexCxTreeList(FPageParameters);
    FParameters->setObjectName(u"TLParameters"_s);
    FParameters->AddColumnRes(6462, 240);
    FParameters->AddColumnRes(3470, 110);
    FParameters->AddColumnRes(6317, 80);
    FParameters->AddColumnRes(2854, 80);
    FParameters->SetReadOnlyView();
    // Sorting stays on for this tree, so the rows follow the sorted column and not the order in
    // which AddDataTypeNodes adds them.
    FParameters->setSortingEnabled(true);
    FParameters->sortByColumn(0, Qt::AscendingOrder);
    treeRow->addWidget(FParameters, 1);
    auto* treeButtons = new QVBoxLayout;
    FExpand = new TBorlexSpeedButton(FPageParameters);
    FExpand->setObjectName(u"SBExpand"_s);
    FExpand->BorlexSetup(0, 0, 0, 0, 5193, GlyphI_TreeView, [this] { FParameters->expandAll(); });
    FCollapse = new TBorlexSpeedButton(FPageParameters);
    FCollapse->setObjectName(u"SBCollapse"_s);
    FCollapse->BorlexSetup(0, 0, 0, 0, 5194, GlyphI_CollapseTree, [this] { FParameters->collapseAll(); });
    treeButtons->addWidget(FExpand);
    treeButtons->addWidget(FCollapse);
    treeButtons->addStretch(1);
    treeRow->addLayout(treeButtons);
    page2->addLayout(treeRow, 1);
    auto* bottom = new QHBoxLayout;
    FCount = new QLabel(FPageParameters);
    FCount->setObjectName(u"LBCount"_s);
    bottom->addWidget(FCount, 1);
    auto* modelLabel = new QLabel(LocalizedStringColon(6408), FPageParameters);
    FModel = new TBorlexComboBox(FPageParameters);
    FModel->setObjectName(u"CBModell"_s);
    modelLabel->setBuddy(FModel);
    bottom->addWidget(modelLabel);
    bottom->addWidget(FModel);
    page2->addLayout(bottom);
    layout->addWidget(FPageParameters, 1);
    // Exactly one page is meant to be visible at a time, since NextClick reads the current step
    // from it.
    FPageParameters->hide();

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& name, uint16_t textId, CPR_GlyphsImages1 glyph) {
        return TBorlexButton::AddToRow(this, *buttons, name, textId, glyph);
    };
    FButtonHelp = button(u"ButtonHelp"_s, 2684, GlyphI_Help);
    buttons->addStretch(1);
    FButtonNext = button(u"ButtonNext"_s, 7958, GlyphI_NextPage);
    FButtonNext->setDefault(true);
    // Enabled by DataTypeSelected as soon as a data type is selected.
    FButtonNext->setEnabled(false);
    FButtonCancel = button(u"ButtonCancel"_s, 1652, GlyphI_CloseSmall);
    layout->addLayout(buttons);

    connect(FSearchDT, &QLineEdit::textChanged, this, [this] { FillDataTypes(); });
    connect(FDataTypes, &QTreeWidget::itemSelectionChanged, this, [this] { DataTypeSelected(); });
    connect(FDataTypes, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click stands for Next, so it has to respect the same condition as the button.
        if (FButtonNext->isEnabled())
            ApplicationRunGuarded([this] { NextClick(); });
    });
    connect(FProgram, &QComboBox::currentIndexChanged, this, [this] {
        // ContinueClick changes this box several times while it prepares the page; without the
        // test each change could rebuild the tree.
        if (!FInSetup)
            FillParameters();
    });
    connect(FSearch, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup)
            FillParameters();
    });
    // Qt emits itemChanged for changes of text and icon as well as of the tick, so ParameterTicked
    // has to sort out the real ones.
    connect(FParameters, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row) { ParameterTicked(row); });
    connect(FButtonNext, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { NextClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Comes last because it already uses the search entry, the list and the Next button.
    FillDataTypes();
}

TDlgAddDataTypeToDB::~TDlgAddDataTypeToDB()
{
    // The child widgets are destroyed by the QWidget base class, after the members of this class
    // are gone. A signal sent at that point would run a lambda on a half-destroyed dialog, so all
    // connections to it are cut first.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void TDlgAddDataTypeToDB::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // The search entry belongs to the first page and gets the focus only while that page is
    // showing.
    if (FPageDataTypes->isVisible())
        FSearchDT->setFocus();
}

void TDlgAddDataTypeToDB::FillDataTypes()
{
    // Clearing the list removes the selected row, but the blocker below keeps itemSelectionChanged
    // from reporting it. The button and the selected type are therefore reset by hand, and the
    // user has to select again after each change of the search text.
    FButtonNext->setEnabled(false);
    FSysDataType = nullptr;
    const QSignalBlocker blocker(FDataTypes);
    FDataTypes->clear();
    if (!FRules)
        return;
    for (const TAddDataTypeRow& entry : FRules->Rows(FSearchDT->text())) {
        TBorlexListViewItem* row = FDataTypes->AddObjectNode(nullptr, entry.DataType, {});
        row->setText(0, entry.DisplayName);
        row->setText(1, entry.Descriptor);
        row->setText(2, QString::number(entry.Parameters));
        row->setText(3, entry.Model);
    }
    // Sorted once after filling, as automatic sorting is not switched on for this list.
    FDataTypes->sortItems(0, Qt::AscendingOrder);
}

void TDlgAddDataTypeToDB::DataTypeSelected()
{
    // An object of any other class yields null here, so Next is enabled exactly when FSysDataType
    // can be used.
    FSysDataType = dynamic_cast<TWClass_MeasurementDataType*>(
        TBorlexCxTreeList::NodeObject(FDataTypes->GetSingleSelectedNode()));
    FButtonNext->setEnabled(FSysDataType != nullptr);
}

void TDlgAddDataTypeToDB::NextClick()
{
    if (FPageDataTypes->isVisible())
        ContinueClick();
    else
        CreateClick();
}

// Prepares the second page for the selected type and switches to it. Until the question about the
// extension is answered with yes, nothing has changed and the first page stays usable.
void TDlgAddDataTypeToDB::ContinueClick()
{
    if (!FSysDataType || !FRules)
        return;
    TWClass_MeasurementDataType& type = *FSysDataType;
    if (FRules->NeedsExtension(type) &&
        MessageDialogText(TAddDataTypeToDB::ExtensionQuestion(type), LocalizedString(7066), {mbYes, mbNo}, mbNo,
                          mtConfirmation) != mrYes)
        return;
    FCanChoose = TAddDataTypeToDB::CanChooseParameters(type);
    // Has to come before the count and the tree are built, as both present the choice that starts
    // here.
    TAddDataTypeToDB::BeginParameterChoice(type);
    UpdateCount();
    // Filling the boxes makes them emit change signals. The flag holds these back, so the tree is
    // built once, by the FillParameters call below.
    FInSetup = true;
    FProgram->clear();
    // The entry at index 0 carries no programme and means no filter; the code that fills the tree
    // takes only an index above 0 as a chosen programme.
    FProgram->addItem(LocalizedString(6568));
    TBorlexStringList programmes;
    if (const TWClass_MesPrograms* list = type.MesPrograms())
        list->GetNames(programmes);
    // Each entry carries the pointer of its programme without a type, and AddDataTypeNodes casts
    // it back to TWClass_MesProgram. The box only borrows the object, and nothing else may be
    // stored here.
    for (int i = 0; i < programmes.Count(); ++i)
        FProgram->addItem(programmes.Strings(i),
                          QVariant::fromValue(static_cast<void*>(programmes.Objects(i))));
    FProgram->setCurrentIndex(0);
    FModel->clear();
    // The order of the two entries matters: index 0 is the type's own model, and CreateClick takes
    // index 1 as the request for the other one.
    FModel->addItem(type.INFO_GetModelName() + u" ("_s + LocalizedString(2425) + u')');
    FModel->addItem(TAddDataTypeToDB::OtherModelName(type));
    FModel->setCurrentIndex(0);
    FillParameters();
    FInSetup = false;
    FPageDataTypes->hide();
    FPageParameters->show();
    // The parameters remain on view when they cannot be chosen, but the filters and the model are
    // locked, and the rows were built without tickable boxes.
    if (!FCanChoose) {
        MessageDialogText(LocalizedStringFmt(6021, {TWVariant(type.DisplayNameUILocalized())}),
                          LocalizedString(7066), {mbOK}, mbOK, mtInformation);
        FProgram->setEnabled(false);
        FSearch->setEnabled(false);
        FModel->setEnabled(false);
    }
    FCreate->setText(LocalizedStringFmt(5221, {TWVariant(u'\'' + type.DisplayNameUILocalized() + u'\'')}));
    // The same button now creates the data type. Only its text, tool tip and icon change here,
    // because NextClick already goes by the visible page.
    FButtonNext->setText(LocalizedString(1722));
    FButtonNext->setToolTip(LocalizedString(1722));
    FButtonNext->setIcon(GlyphButtonIcon(GlyphI_OK));
}

// Rebuilds the whole tree for the current programme and search text. Ticks survive this, since
// each row takes its tick from the parameter's StateIndex.
void TDlgAddDataTypeToDB::FillParameters()
{
    if (!FSysDataType)
        return;
    // ContinueClick calls this with the flag already set, the filters call it with the flag clear.
    // Putting the old value back, rather than false, keeps the set-up of ContinueClick going.
    const bool wasInSetup = FInSetup;
    FInSetup = true;
    {
        // Setting texts, images and ticks on new rows would otherwise emit itemChanged for each of
        // them.
        const QSignalBlocker blocker(FParameters);
        FParameters->clear();
        // Recounted by AddDataTypeNodes, which adds one for each group of the selected type that
        // has at least one parameter to show.
        FGroupCount = 0;
        AddDataTypeNodes(nullptr, *FSysDataType, true);
    }
    const bool programmeChosen = FProgram->currentIndex() > 0;
    // A filtered tree is opened fully so that the hits can be seen, and so is one with a single
    // group. With no filter and three groups, only the top row is opened and the groups stay
    // closed below it.
    if (programmeChosen || !FSearch->text().trimmed().isEmpty() || FGroupCount == 1) {
        FParameters->expandAll();
    } else {
        FParameters->collapseAll();
        for (int i = 0; i < FParameters->topLevelItemCount(); ++i)
            FParameters->topLevelItem(i)->setExpanded(true);
    }
    FInSetup = wasInSetup;
}

// Adds a row for the type, then its parameter groups, then its data type groups, and calls itself
// for each data type inside those. The root flag is true only for the selected type.
void TDlgAddDataTypeToDB::AddDataTypeNodes(QTreeWidgetItem* parent, TWClass_MeasurementDataType& type, bool root)
{
    TBorlexStringList programmeFields;
    // Null means that no programme restricts the parameters. Otherwise it points to the local list
    // above, so it is valid only during this call; each nested call reads the programme's fields
    // again.
    const TBorlexStringList* fields = nullptr;
    if (FProgram->currentIndex() > 0) {
        if (const auto* programme =
                static_cast<const TWClass_MesProgram*>(FProgram->currentData().value<void*>())) {
            programme->GetFields(programmeFields);
            fields = &programmeFields;
        }
    }
    const QString search = FSearch->text();
    TBorlexListViewItem* typeRow = FParameters->AddObjectNode(parent, &type, {});
    typeRow->setText(0, type.DisplayNameUILocalized());
    FParameters->SetNodeImage(typeRow, AddDataTypeImage);
    SetAddCheckGroup(typeRow, FCanChoose);
    TWClass_MeasurementParameterGroups* groups = type.MeasurementParameterGroups();
    for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
        TWClass_MeasurementParameterGroup* group = groups->Group(g);
        const TWClass_FieldDefs* parameters = group ? group->ParamDefs() : nullptr;
        if (!parameters)
            continue;
        TBorlexListViewItem* groupRow = FParameters->AddObjectNode(typeRow, group, {});
        groupRow->setText(0, group->DisplayNameUILocalized());
        FParameters->SetNodeImage(groupRow, AddGroupImage);
        SetAddCheckGroup(groupRow, FCanChoose);
        for (qsizetype p = 0; p < parameters->Count(); ++p) {
            TWClass_FieldDef* parameter = parameters->FieldDef(p);
            // Both filters are applied here, per parameter: the fields of the programme and the
            // search text.
            if (!parameter || !TAddDataTypeToDB::ParameterShown(*parameter, fields, search))
                continue;
            TBorlexListViewItem* row = FParameters->AddObjectNode(groupRow, parameter, {});
            row->setText(0, parameter->Field_Long());
            row->setText(1, parameter->Field_Name());
            row->setText(2, parameter->Field_Unit());
            row->setText(3, parameter->FieldTypeName());
            // Only the value 1 counts as chosen; ParameterTicked writes 1 or -1.
            const bool chosen = parameter->StateIndex == 1;
            FParameters->SetNodeImage(row, chosen ? AddChosenImage : AddNotChosenImage);
            // In Qt the flag decides whether the user can change the tick, while the check state
            // set below makes the box appear. A fixed choice is therefore still shown, but cannot
            // be clicked.
            if (FCanChoose)
                row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            else
                row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
            row->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
        }
        // The group row had to exist as parent before its parameters were tested, so it is taken
        // out again if none passed. Deleting a QTreeWidgetItem also removes it from its tree. If
        // one of three groups keeps a parameter, one row is left and FGroupCount goes up by 1.
        if (groupRow->childCount() == 0)
            delete groupRow;
        else if (root)
            ++FGroupCount;
    }
    const TWClass_MeasurementDataTypeGroups* typeGroups = type.MeasurementDataTypeGroups();
    for (qsizetype g = 0; typeGroups && g < typeGroups->Count(); ++g) {
        TWClass_MeasurementDataTypeGroup* typeGroup = typeGroups->Group(g);
        const TWClass_MeasurementDataTypes* subTypes = typeGroup ? typeGroup->MeasurementDataTypes() : nullptr;
        if (!subTypes)
            continue;
        TBorlexListViewItem* groupRow = FParameters->AddObjectNode(typeRow, typeGroup, {});
        groupRow->setText(0, typeGroup->Name());
        FParameters->SetNodeImage(groupRow, AddDataTypeGroupImage);
        SetAddCheckGroup(groupRow, FCanChoose);
        for (qsizetype s = 0; s < subTypes->Count(); ++s) {
            // With root false the groups of nested types do not count, so FGroupCount describes
            // the selected type alone.
            if (TWClass_MeasurementDataType* sub = subTypes->DataType(s))
                AddDataTypeNodes(groupRow, *sub, false);
        }
    }
}

// Carries a tick from the tree into the parameter. A click on a group row arrives here once for
// each child whose tick it changes, because Qt passes the tick down.
void TDlgAddDataTypeToDB::ParameterTicked(QTreeWidgetItem* row)
{
    if (FInSetup || !row)
        return;
    // Rows of types and groups hold objects of other classes; the cast gives null for them and
    // they are passed over.
    auto* parameter = dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(row));
    if (!parameter)
        return;
    const bool chosen = row->checkState(0) == Qt::Checked;
    // The signal also comes for changes that leave the tick alone; then the parameter already
    // agrees and there is nothing to do.
    if ((parameter->StateIndex == 1) == chosen)
        return;
    parameter->StateIndex = chosen ? 1 : -1;
    {
        // The new image is itself a change of the row and would bring the signal back into this
        // method.
        const QSignalBlocker blocker(FParameters);
        FParameters->SetNodeImage(row, chosen ? AddChosenImage : AddNotChosenImage);
    }
    UpdateCount();
}

void TDlgAddDataTypeToDB::UpdateCount()
{
    FCount->setText(FSysDataType ? TAddDataTypeToDB::CountText(*FSysDataType) : QString());
}

void TDlgAddDataTypeToDB::CreateClick()
{
    if (!FSysDataType || !FRules)
        return;
    const TWClass_MeasurementDataType& type = *FSysDataType;
    QString message;
    // Create may need an answer on the way, so it gets a callback that shows its question with No
    // preselected. Anything but Yes counts as a refusal. The text for the user comes back in
    // message.
    const TAddDataTypeResult result = FRules->Create(
        type, FModel->currentIndex() == 1,
        [](const QString& question) {
            return MessageDialogText(question, LocalizedString(7066), {mbYes, mbNo}, mbNo, mtWarning) == mrYes;
        },
        message);
    switch (result) {
    case TAddDataTypeResult::Created:
        MessageDialogText(message, LocalizedString(7066), {mbOK}, mbOK, mtInformation);
        // Kept in the dialog because ExecuteAddDataTypeToDB reads it after exec has returned.
        FNewDataTypeDescriptor = type.Descriptor();
        accept();
        break;
    // Another attempt with this type would be pointless, so the dialog closes, as a cancelled one.
    case TAddDataTypeResult::AlreadyInDatabase:
        MessageDialogText(message, LocalizedString(7066), {mbOK}, mbOK, mtError);
        reject();
        break;
    // The dialog stays open, so that the user can tick parameters and try again.
    case TAddDataTypeResult::NoParameters:
        MessageDialogText(message, LocalizedString(7066), {mbOK}, mbOK, mtError);
        break;
    case TAddDataTypeResult::ReservedNamesDeclined:
    case TAddDataTypeResult::NotCreated:
        break;
    }
}

bool TDlgAddDataTypeToDB::ExecuteAddDataTypeToDB(TPJO_Database& database, QString& descriptor)
{
    // Emptied first, so a value the caller passed in cannot be mistaken for a result when the
    // dialog is cancelled.
    descriptor.clear();
    TDlgAddDataTypeToDB dialog(database, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    descriptor = dialog.NewDataTypeDescriptor();
    // Success requires both an accepted dialog and a descriptor that is not empty.
    return !descriptor.isEmpty();
}
