/*
 * Runs the comparison dialog over small in-memory trees and checks row colours, state signs,
 * filters, synchronising, deleting and the property view. A test builds a target and a source,
 * opens the dialog on both, operates it and reads the outcome from the rows or from the target
 * itself. Actions change the target at once; OK keeps the changes and Cancel takes them back. The
 * dialog gets plain pointers to both roots, so they are declared before it and outlive it.
 */
#include "MessageDialogRecorder.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexLabel.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "shell/ui/frames/TDlg_CompareClasses.h"
#include "shell/ui/frames/TDlg_CompareProperties.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace CompareDialogsTestDetail {

// Gives each formula the same text, so two lists differ only in the names they contain until a
// test changes a formula. The caller owns the returned root.
std::unique_ptr<TWClass_CalcFormulas> Formulas(const QStringList& names)
{
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    for (const QString& name : names) {
        auto* formula = formulas->AddClassToCollection<TWClass_CalcFormula>();
        formula->SetName(name);
        formula->SetFormel(u"[DEPTH]*2"_s);
    }
    return formulas;
}

// Keeps the order of the collection, so comparing the result with a list checks order as well as
// content. The cast relies on the collection holding nothing but formulas.
QStringList Names(const TWClass_CalcFormulas& formulas)
{
    QStringList names;
    for (qsizetype i = 0; i < formulas.Count(); ++i)
        names.append(static_cast<const TWClass_CalcFormula*>(formulas.At(i)->AsBorlex())->Name());
    return names;
}

// The dialog over the two lists, shown (not modal) so that the test clicks its buttons.
std::unique_ptr<TDlg_CompareClasses> Open(TW_Borlex& target, TW_Borlex& source)
{
    std::unique_ptr<TDlg_CompareClasses> dialog(CreateBorlexForm<TDlg_CompareClasses>());
    dialog->SetClasses(&target, &source, u"Formulae"_s, u"Comparison of formulae"_s, QString(), u"Target"_s,
                       u"Source"_s);
    dialog->show();
    return dialog;
}

// Looks in columns 0 and 2, since an item that exists on one side only need not have its name in
// both. The first match in tree order wins; null means that no row matches.
QTreeWidgetItem* NodeNamed(TDlg_CompareClasses& dialog, const QString& name)
{
    // Without flags the iterator also visits hidden rows, which the filter checks need: they look
    // up a row to see that it is hidden.
    for (QTreeWidgetItemIterator it(dialog.CompareView()); *it; ++it) {
        if ((*it)->text(0) == name || (*it)->text(2) == name)
            return *it;
    }
    return nullptr;
}

// One enabled action is enough for true, so a false result shows that nothing is left to
// synchronise or delete.
bool AnyActionEnabled(const TDlg_CompareClasses& dialog)
{
    for (const auto action : {TDlg_CompareClasses::cca_SyncSelected, TDlg_CompareClasses::cca_SyncAll,
                              TDlg_CompareClasses::cca_DeleteSelected, TDlg_CompareClasses::cca_DeleteAll}) {
        if (dialog.ActionButton(action)->isEnabled())
            return true;
    }
    return false;
}

} // namespace CompareDialogsTestDetail

using namespace CompareDialogsTestDetail;

TEST(CompareDialogs, IdenticalCollectionsAreAllEqual)
{
    auto target = Formulas({u"F1"_s, u"F2"_s});
    auto source = Formulas({u"F1"_s, u"F2"_s});
    auto dialog = Open(*target, *source);
    int rows = 0;
    for (QTreeWidgetItemIterator it(dialog->CompareView()); *it; ++it, ++rows) {
        EXPECT_EQ((*it)->foreground(0).color(), QColor(Qt::darkGreen)) << (*it)->text(0).toStdString();
        if ((*it)->childCount() == 0)
            EXPECT_EQ((*it)->text(1), u"="_s);
    }
    // The root row plus F1 and F2.
    EXPECT_EQ(rows, 3);
    QTest::mouseClick(dialog->ViewButton(ccmpstd_AllDiffs), Qt::LeftButton);
    // Nothing differs, so the view of differences hides even the root row.
    for (QTreeWidgetItemIterator it(dialog->CompareView()); *it; ++it)
        EXPECT_TRUE((*it)->isHidden());
    EXPECT_FALSE(AnyActionEnabled(*dialog));
}

// Runs the same steps twice, ending once with OK and once with Cancel. The synchronisation puts F2
// into the target before either button is clicked, so Cancel has to restore the earlier content.
// The source must stay as it was in both runs.
TEST(CompareDialogs, AnItemOnlyInTheSourceIsAddedAndCancelTakesItBack)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto target = Formulas({u"F1"_s});
        auto source = Formulas({u"F1"_s, u"F2"_s});
        auto dialog = Open(*target, *source);
        QTest::mouseClick(dialog->ViewButton(ccmpstd_New), Qt::LeftButton);
        QTreeWidgetItem* missing = NodeNamed(*dialog, u"F2"_s);
        ASSERT_NE(missing, nullptr);
        EXPECT_FALSE(missing->isHidden());
        // The plus sign and the italics mark a row that only the source has. F1 is equal on both
        // sides, so the view of new items hides it.
        EXPECT_EQ(missing->text(1), u"+"_s);
        EXPECT_TRUE(missing->font(0).italic());
        EXPECT_TRUE(NodeNamed(*dialog, u"F1"_s)->isHidden());
        ASSERT_TRUE(dialog->ActionButton(TDlg_CompareClasses::cca_SyncAll)->isEnabled());
        QTest::mouseClick(dialog->ActionButton(TDlg_CompareClasses::cca_SyncAll), Qt::LeftButton);
        EXPECT_EQ(Names(*target), (QStringList{u"F1"_s, u"F2"_s}));
        // The dialog has to bring its buttons up to date after the action, without being opened
        // again: no difference is left, so all four go grey.
        EXPECT_FALSE(AnyActionEnabled(*dialog));
        if (ok)
            QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog->ButtonCancel(), Qt::LeftButton);
        const QStringList expected = ok ? QStringList{u"F1"_s, u"F2"_s} : QStringList{u"F1"_s};
        EXPECT_EQ(Names(*target), expected);
        EXPECT_EQ(Names(*source), (QStringList{u"F1"_s, u"F2"_s}));
    }
}

TEST(CompareDialogs, DeletingAnItemOnlyInTheTargetAsksFirst)
{
    auto target = Formulas({u"F1"_s, u"F9"_s});
    auto source = Formulas({u"F1"_s});
    auto dialog = Open(*target, *source);
    // Takes the place of the message box: it answers No and records text and caption, so the click
    // below returns without a user.
    TMessageDialogRecorder questions(mrNo);
    QTest::mouseClick(dialog->ActionButton(TDlg_CompareClasses::cca_DeleteAll), Qt::LeftButton);
    ASSERT_EQ(questions.Texts().size(), 1);
    // The count is 1 because F9 is the one item missing in the source. Only the start is compared,
    // so more text may follow.
    EXPECT_TRUE(questions.Texts().first().startsWith(LocalizedStringFmt(1338, {int32_t{1}, u"Target"_s})))
        << questions.Texts().first().toStdString();
    EXPECT_EQ(questions.Captions().first(), LocalizedString(1732));
    EXPECT_EQ(Names(*target), (QStringList{u"F1"_s, u"F9"_s}));
    // The same click with Yes removes F9 at once; OK then leaves the target that way.
    questions.Answer = mrYes;
    QTest::mouseClick(dialog->ActionButton(TDlg_CompareClasses::cca_DeleteAll), Qt::LeftButton);
    EXPECT_EQ(Names(*target), QStringList{u"F1"_s});
    QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(Names(*target), QStringList{u"F1"_s});
}

// A parent and its child both selected: only the parent is taken; a node with children opens no
// details on a double click.
TEST(CompareDialogs, AParentAndItsChildSynchroniseOnceThroughTheParent)
{
    // Builds one group with one list in it. The long names are fixed and only the short names
    // vary, so the nodes of both trees pair up and differ in a property on both levels.
    const auto groups = [](const QString& groupShort, const QString& listShort) {
        auto root = TW_Borlex::CreateRoot<TWClass_CompListGroups>();
        auto* group = root->AddClassToCollection<TWClass_CompListGroup>();
        group->SetGroupName(u"Group"_s);
        group->SetShort(groupShort);
        auto* list = group->CompLists()->AddClassToCollection<TWClass_CompList>();
        list->SetListName(u"List"_s);
        list->SetShort(listShort);
        return root;
    };
    auto target = groups(u"G"_s, u"L"_s);
    auto source = groups(u"G2"_s, u"L2"_s);
    auto dialog = Open(*target, *source);
    QTreeWidgetItem* group = NodeNamed(*dialog, u"Group"_s);
    QTreeWidgetItem* list = NodeNamed(*dialog, u"List"_s);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(list, nullptr);
    TW_Borlex* groupNode = TDlg_CompareClasses::ResultNodeOf(group);
    TW_Borlex* listNode = TDlg_CompareClasses::ResultNodeOf(list);
    // Both levels have to differ in their own properties, or the selection checks below would
    // prove nothing about parent and child.
    ASSERT_EQ(groupNode->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    ASSERT_EQ(listNode->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    group->setSelected(true);
    list->setSelected(true);
    // The list is already covered by its group; collecting both would synchronise it twice.
    EXPECT_EQ(dialog->CollectElements(TDlg_CompareClasses::cca_SyncSelected),
              std::vector<TW_Borlex*>{groupNode});
    group->setSelected(false);
    EXPECT_EQ(dialog->CollectElements(TDlg_CompareClasses::cca_SyncSelected),
              std::vector<TW_Borlex*>{listNode});
    // The parent's synchronisation brings the child along.
    list->setSelected(false);
    group->setSelected(true);
    QTest::mouseClick(dialog->ActionButton(TDlg_CompareClasses::cca_SyncSelected), Qt::LeftButton);
    // Only the group was selected, yet the whole trees are equal now, so the list's short name has
    // gone from L to L2 as well.
    EXPECT_TRUE(target->Compare_ClassIdenticalWith(source.get()));

    // Double click on a node with children: no window opens.
    QTreeWidgetItem* parent = dialog->CompareView()->topLevelItem(0);
    ASSERT_GT(parent->childCount(), 0);
    dialog->CompareView()->clearSelection();
    parent->setSelected(true);
    bool opened = false;
    // Keeps a failing test from hanging: a modal window would run its own event loop, in which
    // this timer fires and closes it. If none opens, processEvents below lets the timer run and
    // opened stays false.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    Q_EMIT dialog->CompareView()->itemDoubleClicked(parent, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
}

// The properties of a differing pair: the differing one in red on both sides.
TEST(CompareDialogs, TheDifferingPropertyIsRedOnBothSides)
{
    auto target = Formulas({u"F1"_s});
    auto source = Formulas({u"F1"_s});
    // Only the factor changes, from 2 to 3, so the two formulas still pair up and differ in a
    // single property.
    static_cast<TWClass_CalcFormula*>(source->At(0)->AsBorlex())->SetFormel(u"[DEPTH]*3"_s);
    auto dialog = Open(*target, *source);
    QTreeWidgetItem* changed = NodeNamed(*dialog, u"F1"_s);
    ASSERT_NE(changed, nullptr);
    TW_Borlex* node = TDlg_CompareClasses::ResultNodeOf(changed);
    ASSERT_EQ(node->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    std::unique_ptr<TDlg_CompareProperties> properties(CreateBorlexForm<TDlg_CompareProperties>());
    // The result node knows its counterpart through CompareResultClass, so one row supplies both
    // sides of the property dialog.
    properties->SetNodes(node, node->Compare_CompareInfo()->CompareResultClass, u"Target"_s);
    // Property rows carry the property's number as text in column 0, so the constant is turned
    // into its decimal form for the comparison.
    const QString formula = QString::number(TWClass_CalcFormula::PropFormel);
    EXPECT_EQ(properties->DifferentProperties(), QStringList{formula});
    for (QTreeWidget* side : {properties->LeftProperties(), properties->RightProperties()}) {
        bool found = false;
        for (int i = 0; i < side->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = side->topLevelItem(i);
            const bool differs = row->text(0) == formula;
            found = found || differs;
            // Tests both directions: the formula row must be red and no other row may be. A side
            // without that row would pass this check unnoticed, which is why found is tested after
            // the loop.
            EXPECT_EQ(row->foreground(1).color() == QColor(Qt::red), differs) << row->text(0).toStdString();
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(properties->ActionButton()->text(), LocalizedString(1318));
    EXPECT_EQ(properties->Comment()->text(), LocalizedString(1340));
}
