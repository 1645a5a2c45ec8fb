/*
 * Compares two class trees and shows the outcome as a three-column tree in which the user can
 * synchronise or delete differing elements. SetClasses keeps a copy of the left class and starts
 * Compare, which fills two result trees; FillView turns the left one into view rows, each holding
 * a raw pointer to its result node. Buttons and clicks lead through CollectElements to
 * Synchronize, which changes the classes at once and then rebuilds the view. The rows must
 * therefore be cleared before the result trees change or go. Closing without OK copies the saved
 * content back into the left class.
 */
#include "shell/ui/frames/TDlg_CompareClasses.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_BorlexCompareResult.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "shell/ui/frames/TDlg_CompareProperties.h"

#include <QBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgCompareClassesDetail {

// Item data role under which AddNode stores the result node's pointer; it is set on column 0 only,
// so it has to be read from there.
constexpr int ResultNodeRole = Qt::UserRole + 41;
// Heading of both outer columns until SetClasses replaces it with a caption that is not empty.
constexpr uint16_t TextProperties = 1342;
constexpr uint16_t TextDetails = 1201;
constexpr uint16_t TextElementsRemoved = 1338;
constexpr uint16_t TextReallyContinue = 5172;
constexpr uint16_t TextConfirmation = 1732;

// Decides whether a state is shown under a display filter. For example, ccmpst_MissingClass passes
// ccmpstd_AllDiffs and ccmpstd_New but not ccmpstd_Diffs.
bool Passes(TClassCompareState state, TClassCompareDisplay display)
{
    switch (display) {
    case ccmpstd_All:
        return true;
    case ccmpstd_AllDiffs:
        // ccmpst_Unknown passes here as well, since only equal elements are held back.
        return state != ccmpst_SameClass;
    case ccmpstd_Diffs:
        return state == ccmpst_SameClassChildsDifferent || state == ccmpst_SameClassPropsDifferent ||
               state == ccmpst_DifferentItemsOrder;
    case ccmpstd_New:
        return state == ccmpst_NewClass || state == ccmpst_NewChildClass || state == ccmpst_MissingClass ||
               state == ccmpst_MissingChildClass;
    }
    return true;
}

// Tells whether an action applies to an element in the given state. CollectElements uses it both
// to enable the buttons and to pick the elements to work on, so the two cannot disagree.
bool InActionSet(TDlg_CompareClasses::TCompareAction action, TClassCompareState state, bool secondPass)
{
    switch (action) {
    case TDlg_CompareClasses::cca_SyncSelected:
    case TDlg_CompareClasses::cca_SyncAll:
        // The second pass of cca_SyncAll takes only elements whose order still differs once the
        // first pass has run.
        if (secondPass)
            return state == ccmpst_DifferentItemsOrder;
        // ccmpst_SameClassChildsDifferent is left out: such an element is not taken itself, but
        // its children are examined in their own right.
        return state == ccmpst_SameClassPropsDifferent || state == ccmpst_MissingClass ||
               state == ccmpst_DifferentItemsOrder;
    case TDlg_CompareClasses::cca_DeleteSelected:
    case TDlg_CompareClasses::cca_DeleteAll:
        return state == ccmpst_NewClass;
    case TDlg_CompareClasses::cca_ShowDetails:
        return state != ccmpst_Unknown;
    }
    return false;
}

// The symbol of the details column: what a user reads as the state.
QString StateSymbol(TClassCompareState state)
{
    switch (state) {
    case ccmpst_SameClass:
        return u"="_s;
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
        return u"\u2260"_s;
    case ccmpst_NewClass:
        return u"\u00D7"_s;
    case ccmpst_NewChildClass:
    case ccmpst_MissingChildClass:
        // Both child states share one symbol; the colour and italics set by StyleCell tell them
        // apart.
        return u"\u25A1"_s;
    case ccmpst_MissingClass:
        return u"+"_s;
    case ccmpst_DifferentItemsOrder:
        return u"\u2195"_s;
    case ccmpst_Unknown:
        break;
    }
    return QString();
}

// Colours one cell by state. It starts from the cell's present font, so only bold and italic are
// altered and the family and size stay.
void StyleCell(QTreeWidgetItem* node, int column, TClassCompareState state)
{
    QFont font = node->font(column);
    QColor colour;
    switch (state) {
    case ccmpst_SameClass:
        colour = Qt::darkGreen;
        break;
    // Plain red marks a difference in the children or their order, bold red one in the element's
    // own properties.
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_DifferentItemsOrder:
        colour = Qt::red;
        break;
    case ccmpst_SameClassPropsDifferent:
        colour = Qt::red;
        font.setBold(true);
        break;
    case ccmpst_NewClass:
        colour = QColor(0, 0, 128);
        font.setBold(true);
        break;
    case ccmpst_NewChildClass:
        colour = QColor(81, 81, 255);
        break;
    case ccmpst_MissingClass:
        colour = QColor(192, 192, 192);
        font.setBold(true);
        font.setItalic(true);
        break;
    case ccmpst_MissingChildClass:
        colour = QColor(192, 192, 192);
        font.setItalic(true);
        break;
    case ccmpst_Unknown:
        // An unknown state keeps the cell's default look.
        return;
    }
    node->setForeground(column, colour);
    node->setFont(column, font);
}

TBorlexButton* MakeButton(QWidget* parent, const QString& name, uint16_t text, bool checkable)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    button->setCheckable(checkable);
    return button;
}

} // namespace TDlgCompareClassesDetail

using namespace TDlgCompareClassesDetail;

TDlg_CompareClasses::TDlg_CompareClasses(QWidget* parent) : TBorlexDlgForm(parent)
{
    resize(840, 700);
    setMinimumSize(840, 700);
    auto* layout = new QVBoxLayout(this);
    FCompareView = new TBorlexCxTreeList(this);
    FCompareView->setObjectName(u"CompareView"_s);
    FCompareView->AddColumnRes(TextProperties, 100);
    FCompareView->AddColumnRes(TextDetails, 30);
    FCompareView->AddColumnRes(TextProperties, 100);
    FCompareView->SetReadOnlyView();
    FCompareView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(FCompareView, 1);

    auto* tools = new QGroupBox(this);
    tools->setObjectName(u"GBTools"_s);
    auto* grid = new QGridLayout(tools);
    FLBMainTitle = new TBorlexLabel(tools);
    FLBMainTitle->setObjectName(u"LBMainTitle"_s);
    FLBHintTitle = new TBorlexLabel(tools);
    FLBHintTitle->setObjectName(u"LBHintTitle"_s);
    grid->addWidget(FLBMainTitle, 0, 0, 1, 4);
    grid->addWidget(FLBHintTitle, 1, 0, 1, 4);
    auto* options = new TBorlexLabel(tools);
    options->setText(LocalizedString(5814));
    grid->addWidget(options, 2, 0);
    // The row order must match the values of TClassCompareDisplay, because the index is cast to
    // that type on a click and SetDisplay uses the value as an index into FViewButtons.
    const struct
    {
        const char16_t* Name;
        uint16_t Text;
    } views[] = {
        {u"BTView_All", 1347}, {u"BTView_AllDiffs", 1348}, {u"BTView_Diffs", 1349}, {u"BTView_New", 1350}};
    for (int i = 0; i < 4; ++i) {
        TBorlexButton* button = MakeButton(tools, QString::fromUtf16(views[i].Name), views[i].Text, true);
        // Makes the view buttons exclude one another within the group box; the action buttons
        // there are not checkable and stay out of it.
        button->setAutoExclusive(true);
        grid->addWidget(button, 3, i);
        FViewButtons.push_back(button);
        connect(button, &QPushButton::clicked, this,
                [this, i] { SetDisplay(static_cast<TClassCompareDisplay>(i)); });
    }
    // setChecked does not emit clicked, so SetDisplay does not run here, while there are still no
    // rows to filter.
    FViewButtons[0]->setChecked(true);
    auto* details = new TBorlexLabel(tools);
    details->setText(LocalizedString(1369).replace(u"%s"_s, LocalizedString(TextDetails)));
    grid->addWidget(details, 4, 0, 1, 4);
    auto* actions = new TBorlexLabel(tools);
    actions->setText(LocalizedString(3526));
    grid->addWidget(actions, 5, 0);
    // The rows must stand in the order of the TCompareAction values: UpdateButtons and
    // ActionButton index FActionButtons by the action itself.
    const struct
    {
        const char16_t* Name;
        uint16_t Text;
        TCompareAction Action;
    } buttons[] = {{u"BTAction_SyncSelected", 1352, cca_SyncSelected},
                   {u"BTAction_SyncAll", 1353, cca_SyncAll},
                   {u"BTAction_DeleteSelected", 1354, cca_DeleteSelected},
                   {u"BTAction_DeleteAll", 1361, cca_DeleteAll}};
    for (int i = 0; i < 4; ++i) {
        TBorlexButton* button =
            MakeButton(tools, QString::fromUtf16(buttons[i].Name), buttons[i].Text, false);
        // Two buttons per row, each two columns wide: i = 3 gives row 6 + 3 / 2 = 7 and column 3 %
        // 2 * 2 = 2.
        grid->addWidget(button, 6 + i / 2, i % 2 * 2, 1, 2);
        FActionButtons.push_back(button);
        // The action is captured by value because the buttons table is gone once the constructor
        // returns.
        connect(button, &QPushButton::clicked, this,
                [this, action = buttons[i].Action] { RunAction(action); });
    }
    TBorlexButton* expand = MakeButton(tools, u"BTAction_Expand"_s, 5193, false);
    TBorlexButton* collapse = MakeButton(tools, u"BTAction_Collapse"_s, 5194, false);
    grid->addWidget(expand, 8, 0, 1, 2);
    grid->addWidget(collapse, 8, 2, 1, 2);
    connect(expand, &QPushButton::clicked, this, [this] { FCompareView->expandAll(); });
    connect(collapse, &QPushButton::clicked, this, [this] { FCompareView->collapseAll(); });
    layout->addWidget(tools);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);

    // The actions for selected elements depend on the selection, so their enabled state is worked
    // out again whenever it changes.
    connect(FCompareView, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(FCompareView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 1)
            ShowDetails(node);
    });
    // A double click opens the details from any column, but only on a row without children.
    connect(FCompareView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node, int) {
        if (node->childCount() == 0)
            ShowDetails(node);
    });
}

// The body runs before the members are destroyed, so the rows are removed while the result trees
// still exist.
TDlg_CompareClasses::~TDlg_CompareClasses()
{
    // The view's nodes point into the result trees.
    FCompareView->clear();
}

// Sets the classes to compare and the texts, then compares. Both classes are kept as raw pointers
// and stay the caller's; the left one must live until the dialog has closed, since done may write
// to it. An empty caption leaves the existing heading in place.
void TDlg_CompareClasses::SetClasses(TW_Borlex* left, TW_Borlex* right, const QString& caption,
                                     const QString& mainTitle, const QString& hintTitle,
                                     const QString& leftColumnCaption, const QString& rightColumnCaption)
{
    FLeftClass = left;
    FRightClass = right;
    // The copy has to be taken before any synchronisation, as it is what done restores. Without a
    // left class there is no copy and done restores nothing.
    FLeftCopy = left ? left->CreateCopy() : nullptr;
    if (!caption.isEmpty())
        setWindowTitle(caption);
    FLBMainTitle->SetCaption(mainTitle);
    FLBHintTitle->SetCaption(hintTitle);
    FLeftColumnCaption = leftColumnCaption;
    if (!leftColumnCaption.isEmpty())
        FCompareView->SetColumnCaption(0, leftColumnCaption);
    if (!rightColumnCaption.isEmpty())
        FCompareView->SetColumnCaption(2, rightColumnCaption);
    Compare();
}

// Starts from two new, empty result roots. The view is cleared first because replacing the roots
// drops the nodes its rows point to. If either class is null the roots stay empty and so does the
// view.
void TDlg_CompareClasses::Compare()
{
    FCompareView->clear();
    FLeftResult = TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    FRightResult = TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    if (FLeftClass && FRightClass)
        FLeftClass->Compare_CompareClasses(FRightClass, FLeftResult.get(), FRightResult.get());
    FillView();
}

// Rebuilds the rows from the left result tree alone; the right side is reached through each node's
// CompareResultClass. No new comparison is made, so the rows show the states the result nodes hold
// now.
void TDlg_CompareClasses::FillView()
{
    FCompareView->setUpdatesEnabled(false);
    FCompareView->clear();
    for (qsizetype i = 0; FLeftResult && i < FLeftResult->Count(); ++i) {
        if (TW_Borlex* node = FLeftResult->CollectionItemClass(i))
            AddNode(node, nullptr);
    }
    FCompareView->expandAll();
    FCompareView->setUpdatesEnabled(true);
    // New rows start out visible, so the current filter has to be applied again; this also
    // refreshes the buttons.
    ApplyDisplay();
}

// Adds a row for one result node and then, recursively, for its children. A null parent makes a
// top-level row.
void TDlg_CompareClasses::AddNode(TW_Borlex* resultNode, QTreeWidgetItem* parent)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FCompareView);
    // The pointer is stored as a TW_Borlex pointer turned into void*, and ResultNodeOf must cast
    // it back to exactly that type.
    node->setData(0, ResultNodeRole, QVariant::fromValue(static_cast<void*>(resultNode)));
    const TClassCompareState state = resultNode->Compare_GetCompareState();
    const TBorlexImageList* images = PropImagesMasked();
    node->setText(0, resultNode->GetUserClassName());
    if (images && resultNode->ClassImageIndex() >= 0)
        node->setIcon(0, images->Icon(resultNode->ClassImageIndex()));
    StyleCell(node, 0, state);
    // The symbol appears only where details can be opened, so an empty middle cell means a click
    // there shows nothing.
    if (resultNode->Compare_CanShowDifferenceDetails())
        node->setText(1, StateSymbol(state));
    node->setTextAlignment(1, Qt::AlignCenter);
    StyleCell(node, 1, state);
    // The counterpart fills the right column only if it has compare info of its own, because its
    // state is read for the styling. Otherwise the cell stays empty.
    const TW_BorlexCompare* info = resultNode->Compare_CompareInfo();
    if (TW_Borlex* counterpart = info ? info->CompareResultClass : nullptr;
        counterpart && counterpart->Compare_HasCompareInfo()) {
        node->setText(2, counterpart->GetUserClassName());
        StyleCell(node, 2, counterpart->Compare_GetCompareState());
    }
    for (const auto& item : resultNode->Items()) {
        // A child without compare info is skipped together with everything below it.
        if (TW_Borlex* child = item->AsBorlex(); child && child->Compare_HasCompareInfo())
            AddNode(child, node);
    }
}

TW_Borlex* TDlg_CompareClasses::ResultNodeOf(const QTreeWidgetItem* node)
{
    return node ? static_cast<TW_Borlex*>(node->data(0, ResultNodeRole).value<void*>()) : nullptr;
}

// Searches all rows, hidden ones included, and returns null if the result node has no row.
QTreeWidgetItem* TDlg_CompareClasses::NodeOf(const TW_Borlex* resultNode) const
{
    for (QTreeWidgetItemIterator it(FCompareView); *it; ++it) {
        if (ResultNodeOf(*it) == resultNode)
            return *it;
    }
    return nullptr;
}

void TDlg_CompareClasses::SetDisplay(TClassCompareDisplay display)
{
    FDisplay = display;
    // Keeps the pressed button right when the call does not come from a click; no clicked signal
    // follows, so this does not call itself again.
    FViewButtons[static_cast<size_t>(display)]->setChecked(true);
    ApplyDisplay();
}

// Hides rows in two stages. The first loop decides each childless row by its state and makes every
// row with children visible again, which undoes an earlier filter; the second then hides parents
// that have nothing left to show.
void TDlg_CompareClasses::ApplyDisplay()
{
    FCompareView->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(FCompareView); *it; ++it) {
        const TW_Borlex* element = ResultNodeOf(*it);
        (*it)->setHidden((*it)->childCount() == 0 && element &&
                         !Passes(element->Compare_GetCompareState(), FDisplay));
    }
    // A parent stays only for a visible child or for its own state.
    for (bool hidden = FDisplay != ccmpstd_All; hidden;) {
        // A parent is visited before its children, so one pass may not be enough. With equal rows
        // A > B > C under ccmpstd_AllDiffs, C is already hidden; pass one hides B, pass two hides
        // A, and pass three changes nothing and ends the loop.
        hidden = false;
        for (QTreeWidgetItemIterator it(FCompareView); *it; ++it) {
            QTreeWidgetItem* node = *it;
            if (node->isHidden() || node->childCount() == 0)
                continue;
            bool visibleChild = false;
            for (int i = 0; i < node->childCount() && !visibleChild; ++i)
                visibleChild = !node->child(i)->isHidden();
            const TW_Borlex* element = ResultNodeOf(node);
            if (!visibleChild && element && !Passes(element->Compare_GetCompareState(), FDisplay)) {
                node->setHidden(true);
                hidden = true;
            }
        }
    }
    FCompareView->setUpdatesEnabled(true);
    UpdateButtons();
}

// Lists the elements an action would work on. The walk goes over the view and does not skip hidden
// rows, so the actions for all elements also reach those the current filter hides.
std::vector<TW_Borlex*> TDlg_CompareClasses::CollectElements(TCompareAction action, bool secondPass) const
{
    const bool selectedOnly =
        action == cca_SyncSelected || action == cca_DeleteSelected || action == cca_ShowDetails;
    // Rows come parent first, so an ancestor that qualifies is already in this list when its
    // descendants are tested. That test relies on this order.
    std::vector<TW_Borlex*> elements;
    for (QTreeWidgetItemIterator it(FCompareView); *it; ++it) {
        if (selectedOnly && !(*it)->isSelected())
            continue;
        TW_Borlex* element = ResultNodeOf(*it);
        if (!element || !element->Compare_HasCompareInfo() ||
            !InActionSet(action, element->Compare_GetCompareState(), secondPass))
            continue;
        // Below an element already taken the parent's synchronisation does it.
        const bool below = std::any_of(elements.begin(), elements.end(), [element](TW_Borlex* taken) {
            for (TW_Borlex* parent = element->ParentBorlex(); parent; parent = parent->ParentBorlex()) {
                if (parent == taken)
                    return true;
            }
            return false;
        });
        if (!below)
            elements.push_back(element);
    }
    return elements;
}

// Enables a button exactly when RunAction would find something to do, as both ask CollectElements.
void TDlg_CompareClasses::UpdateButtons()
{
    for (const TCompareAction action : {cca_SyncSelected, cca_SyncAll, cca_DeleteSelected, cca_DeleteAll})
        FActionButtons[static_cast<size_t>(action)]->setEnabled(!CollectElements(action).empty());
}

// cca_ShowDetails has no button and gives null; it is started by clicking a row.
TBorlexButton* TDlg_CompareClasses::ActionButton(TCompareAction action) const
{
    return action == cca_ShowDetails ? nullptr : FActionButtons[static_cast<size_t>(action)];
}

TBorlexButton* TDlg_CompareClasses::ViewButton(TClassCompareDisplay display) const
{
    return FViewButtons[static_cast<size_t>(display)];
}

// Collects the elements afresh, asks before deleting, and then synchronises.
void TDlg_CompareClasses::RunAction(TCompareAction action)
{
    const std::vector<TW_Borlex*> elements = CollectElements(action);
    if (elements.empty())
        return;
    if (action == cca_DeleteSelected || action == cca_DeleteAll) {
        // The number counts only the topmost elements: a new element below another collected one
        // is not counted separately.
        const QString question =
            LocalizedStringFmt(TextElementsRemoved,
                               {static_cast<int32_t>(elements.size()), FLeftColumnCaption}) +
            u"\r\n"_s + LocalizedString(TextReallyContinue);
        if (MessageDialogText(question, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbYes,
                              mtConfirmation) != mrYes)
            return;
    }
    Synchronize(elements);
    // The first call has rebuilt the view, so this collects again from the current states; the
    // earlier list is not reused because some of its elements may be gone. An empty list ends at
    // once.
    if (action == cca_SyncAll)
        Synchronize(CollectElements(cca_SyncAll, true));
}

// Applies the changes to the classes immediately; OK only keeps them. The list must not contain an
// element together with one of its descendants, which CollectElements ensures.
void TDlg_CompareClasses::Synchronize(const std::vector<TW_Borlex*>& elements)
{
    if (elements.empty())
        return;
    // From here on, closing without OK restores the left class.
    FUserAction = true;
    // The view's nodes point into the result trees that change now.
    FCompareView->clear();
    std::vector<TW_Borlex*> gone;
    for (TW_Borlex* element : elements) {
        const TW_BorlexCompare* info = element->Compare_CompareInfo();
        if (!info)
            continue;
        // The state is read before the synchronisation, which may change it.
        const bool isNew = element->Compare_GetCompareState() == ccmpst_NewClass;
        element->Compare_SynchronizeRightClass(info->CompareResultClass);
        if (isNew)
            gone.push_back(element);
    }
    // Takes the nodes of deleted elements out of the result tree, so FillView no longer shows
    // them. As none lies below another, removing one leaves the remaining pointers valid.
    for (TW_Borlex* element : gone) {
        if (TW_Borlex* parent = element->ParentBorlex())
            parent->FreeI(element);
    }
    FillView();
}

// Opens the property comparison only if the clicked row is the sole selected one, so a click that
// extends or removes the selection opens nothing.
void TDlg_CompareClasses::ShowDetails(QTreeWidgetItem* node)
{
    if (!node || FCompareView->selectedItems().size() != 1 || !node->isSelected())
        return;
    const std::vector<TW_Borlex*> elements = CollectElements(cca_ShowDetails);
    if (elements.size() != 1 || !elements.front()->Compare_CanShowDifferenceDetails())
        return;
    TW_Borlex* element = elements.front();
    const TW_BorlexCompare* info = element->Compare_CompareInfo();
    // If the dialog returns true the element is synchronised. That deletes all rows, so node must
    // not be used afterwards.
    if (ComparePropertiesDialog(element, info ? info->CompareResultClass : nullptr, FLeftColumnCaption, this))
        Synchronize({element});
}

// OK, Cancel and closing the window all end here, which makes it the one place to undo the
// changes.
void TDlg_CompareClasses::done(int result)
{
    // Without OK the target gets back what it had when the dialog opened.
    if (result != Accepted && FUserAction && FLeftClass && FLeftCopy) {
        // The rows go first, then the result trees they point into, and only then is the left
        // class overwritten with its copy.
        FCompareView->clear();
        FLeftResult.reset();
        FRightResult.reset();
        FLeftClass->AssignClass(FLeftCopy.get());
        FUserAction = false;
    }
    TBorlexDlgForm::done(result);
}

// Runs the dialog modally and returns true only for OK, even if nothing was changed. After false,
// the left class has its earlier content again.
bool CompareClassesDialog(TW_Borlex* left, TW_Borlex* right, const QString& caption, const QString& mainTitle,
                          const QString& hintTitle, const QString& leftColumnCaption,
                          const QString& rightColumnCaption, int32_t /*helpId*/)
{
    std::unique_ptr<TDlg_CompareClasses> dialog(CreateBorlexForm<TDlg_CompareClasses>());
    dialog->SetClasses(left, right, caption, mainTitle, hintTitle, leftColumnCaption, rightColumnCaption);
    return dialog->exec() == QDialog::Accepted;
}
