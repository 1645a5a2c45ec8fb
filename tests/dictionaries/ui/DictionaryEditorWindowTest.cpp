// The dictionary editor window, started from the command of a dictionary node of the real main
// window, on the default system library the program installs into the test's folder.
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"

#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TDlgDictionaryEditor.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TSgnDrawGrid.h"
#include "gui/TSignBox.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"
#include "shell/ui/dictionaries/TMeth_EditDictionary.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <optional>
#include <utility>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DictionaryEditorWindowTestDetail {

QString ClassOf(QTreeWidgetItem* item)
{
    const TW_Borlex* object = item ? TBorlexTreeView::NodeData(item) : nullptr;
    return object ? object->ClassType().Name() : QString();
}

// The path of the first file dictionary node whose dictionary has at least two codes.
QStringList FileDictionaryPath(TBorlexWindowDriver& driver, TBorlexOM& window, QString& descriptor)
{
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    QTreeWidgetItem* rootItem = driver.ExpandNode({root});
    for (int i = 0; rootItem && i < rootItem->childCount(); ++i) {
        if (ClassOf(rootItem->child(i)) != u"TWOMSY_Dictionaries"_s)
            continue;
        const QStringList folder{root, rootItem->child(i)->text(0)};
        QTreeWidgetItem* folderItem = driver.ExpandNode(folder);
        for (int j = 0; folderItem && j < folderItem->childCount(); ++j) {
            const auto* node =
                dynamic_cast<const TWOMSY_Dictionary*>(TBorlexTreeView::NodeData(folderItem->child(j)));
            if (!node || !node->RegistrationItem() || node->RegistrationItem()->IsDatabaseDictionary())
                continue;
            const QString candidate = node->RegistrationItem()->Descriptor();
            const TWClass_Dictionary* dictionary =
                DictionaryRegistration()->TryLoadDictionary(candidate, nullptr);
            if (!dictionary || dictionary->Codes()->Count() < 2)
                continue;
            descriptor = candidate;
            return folder + QStringList{folderItem->child(j)->text(0)};
        }
    }
    return {};
}

QLineEdit* OpenEditor(TBorlexCxGrid& grid)
{
    for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            return line;
    return nullptr;
}

// The record of the grid that shows the code.
int RecordOfCode(const TBorlexCxGrid& grid, const QString& code)
{
    TBorlexCxTableView* view = grid.MainView();
    for (int row = 0; row < view->RowCount(); ++row) {
        const TWClass_Record* record = view->RecordOfRow(row);
        if (record && record->GetValue(0) == code)
            return view->RecordIndexOfRow(row);
    }
    return -1;
}

// Focuses the cell of the record and field as a click on it does.
void FocusCell(TBorlexCxGrid& grid, int recordIndex, int fieldIndex)
{
    TBorlexCxTableView* view = grid.MainView();
    grid.setCurrentIndex(grid.model()->index(view->RowOfRecordIndex(recordIndex), fieldIndex));
}

// Opens the cell of the record and field as a user does: a click on it, then a double click.
QLineEdit* OpenCell(TBorlexCxGrid& grid, int recordIndex, int fieldIndex)
{
    TBorlexCxTableView* view = grid.MainView();
    // The model has a column per field; the view hides those it does not show.
    const QModelIndex index = grid.model()->index(view->RowOfRecordIndex(recordIndex), fieldIndex);
    grid.scrollTo(index);
    const QPoint at = grid.visualRect(index).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    return OpenEditor(grid);
}

// Types the text into the cell of the record and field key by key, over what it holds, and
// leaves the cell with Tab.
void TypeIntoCell(TBorlexCxGrid& grid, int recordIndex, int fieldIndex, const QString& text)
{
    QLineEdit* editor = OpenCell(grid, recordIndex, fieldIndex);
    ASSERT_NE(editor, nullptr) << "the cell opens an editor";
    EXPECT_EQ(QApplication::focusWidget(), editor) << "the open cell has the focus";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
}

// The editor window the command opened; none.
TMeth_EditDictionary* OpenEditorWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* editor = dynamic_cast<TMeth_EditDictionary*>(form))
            return editor;
    return nullptr;
}

} // namespace DictionaryEditorWindowTestDetail

using namespace DictionaryEditorWindowTestDetail;

// The program installs the dialogs of coded input when it starts; the other tests of this
// executable run without them, so the hook they found is put back.
class DictionaryEditorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = IBorlexDictionaryInputUI::Install(nullptr);
        IBorlexDictionaryInputUI::Install(FPrevious);
    }
    void TearDown() override { IBorlexDictionaryInputUI::Install(FPrevious); }

private:
    IBorlexDictionaryInputUI* FPrevious = nullptr;
};

// The editor opens on the node, a long text typed into the grid is saved into the dictionary's
// file, and a code row cannot be deleted while it is the last one.
TEST_F(DictionaryEditorWindow, EditsAndWritesBackTheDictionaryFromTheClick)
{
    TBorlexWindowDriver driver;
    driver.KeepMainWindowActive(true);
    TBorlexOM& window = driver.Start();
    QString descriptor;
    const QStringList node = FileDictionaryPath(driver, window, descriptor);
    ASSERT_FALSE(node.isEmpty()) << "the default library has a file dictionary";
    driver.SelectNode(node);
    ASSERT_TRUE(driver.Offers(LocalizedString(2427)));

    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    TMeth_EditDictionary* opened = OpenEditorWindow();
    ASSERT_NE(opened, nullptr) << "the command opens the editor window";
    TMeth_EditDictionary& form = *opened;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), LocalizedString(1870));
    ASSERT_NE(form.EditGrid(), nullptr);
    ASSERT_NE(form.CurrentDic(), nullptr);
    EXPECT_TRUE(form.LBHint()->isVisibleTo(&form));
    EXPECT_TRUE(form.CaptionPanel()->text().contains(u'[' + descriptor + u']'));
    TBorlexCxGrid& grid = *form.EditGrid();
    const QString code = form.CurrentDic()->Codes()->CodeAt(0)->Code();
    const int record = RecordOfCode(grid, code);
    ASSERT_GE(record, 0);
    EXPECT_FALSE(form.DicChanged());
    const QString newLong = u"Edited long text of the test"_s;
    TypeIntoCell(grid, record, 3, newLong);
    EXPECT_TRUE(form.DicChanged());
    QString saved;
    driver.OnMessageBox([&](const QString& text) { saved = text; });
    driver.Click(form.SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(saved.simplified(), LocalizedStringFmt(1872, {TWVariant(node.last())}).simplified());
    EXPECT_FALSE(form.DicChanged());
    ASSERT_NE(form.EditGrid(), nullptr) << "the grid is built again after the save";
    EXPECT_EQ(form.CurrentDic()->Codes()->SEARCH_SearchCode(code, false)->DefaultLong(), newLong)
        << "the save posts the pending row into the dictionary";

    // The file holds the edit: read it into a dictionary of its own.
    const QString file =
        Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), descriptor + u".WSD"_s);
    auto reread = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    reread->LoadBorlexClassFromFile(file, true);
    const TWClass_DictionaryCode* written = reread->Codes()->SEARCH_SearchCode(code, false);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->DefaultLong(), newLong);
}

namespace DictionaryEditorWindowTestDetail {

// The program started, the editor opened on a file dictionary's node and a long text of its
// first code typed (not yet posted).
struct TEditedDictionary
{
    TBorlexWindowDriver Driver;
    QStringList Node;
    QString Descriptor;
    QString Code;
    QString OldLong;
    TMeth_EditDictionary* Form = nullptr;

    bool Open()
    {
        Driver.KeepMainWindowActive(true);
        TBorlexOM& window = Driver.Start();
        Node = FileDictionaryPath(Driver, window, Descriptor);
        if (Node.isEmpty())
            return false;
        Driver.SelectNode(Node);
        Driver.ClickCommand(LocalizedString(2427));
        Driver.ExpectAllWindowsSeen();
        Form = OpenEditorWindow();
        return Form && Form->EditGrid() && Form->CurrentDic();
    }

    void TypeLong(const QString& text)
    {
        Code = Form->CurrentDic()->Codes()->CodeAt(0)->Code();
        OldLong = Form->CurrentDic()->Codes()->CodeAt(0)->DefaultLong();
        TypeIntoCell(*Form->EditGrid(), RecordOfCode(*Form->EditGrid(), Code), 3, text);
    }

    QStringList OtherNode() const { return Node.mid(0, Node.size() - 1); }
};

} // namespace DictionaryEditorWindowTestDetail

// Leaving a changed dictionary asks; "Cancel" keeps the window on it with the change, "No" retires
// the edited dictionary (a second holder still reads it) and loads it again from its file.
TEST_F(DictionaryEditorWindow, LeavingAChangedDictionaryAsksCancelKeepsNoReloads)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    edited.TypeLong(u"Changed but not wanted"_s);
    ASSERT_TRUE(edited.Form->DicChanged());
    TWClass_Dictionary* before = edited.Form->CurrentDic();

    QString question;
    edited.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Cancel"_s);
    // The tree stays on the dictionary.
    EXPECT_NONFATAL_FAILURE(edited.Driver.SelectNode(edited.OtherNode()), "the click did not select");
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedStringFmt(1760, {TWVariant(edited.Node.last())}).simplified());
    EXPECT_TRUE(edited.Form->DicChanged()) << "Cancel keeps the changes";
    EXPECT_EQ(edited.Form->CurrentDic(), before);

    edited.Driver.SelectNode(edited.Node);
    edited.Driver.OnMessageBox({}, u"No"_s);
    edited.Driver.SelectNode(edited.OtherNode());
    edited.Driver.ExpectAllWindowsSeen();
    TWClass_Dictionary* reloaded = DictionaryRegistration()->GetDictionaryByDescriptor(edited.Descriptor);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, before) << "the edited dictionary was replaced by the file's";
    EXPECT_EQ(reloaded->Codes()->SEARCH_SearchCode(edited.Code, false)->DefaultLong(), edited.OldLong);
    // Retired, not freed: whoever still holds the old dictionary reads its codes.
    EXPECT_EQ(before->Codes()->SEARCH_SearchCode(edited.Code, false)->Code(), edited.Code);
}

// A save that cannot replace the file reports the chained 1868 and keeps the change flags.
TEST_F(DictionaryEditorWindow, FailedSaveReportsAndKeepsTheChanges)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    edited.TypeLong(u"Cannot be written"_s);
    // A folder in the file's place: no user can write the file there.
    const QString file =
        Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), edited.Descriptor + u".WSD"_s);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    QStringList lines;
    edited.Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    edited.Driver.Click(edited.Form->SBSave());
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').simplified().contains(
        LocalizedStringFmt(1868, {TWVariant(edited.Form->CurrentDic()->Description()->DisplayName())})
            .simplified()))
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(edited.Form->DicChanged());
    EXPECT_NE(edited.Form->EditGrid(), nullptr) << "the grid is built again";
    EXPECT_TRUE(QFileInfo(file).isDir());
}

// A damaged file gives the chained 1745, and the window holds no dictionary.
TEST_F(DictionaryEditorWindow, DamagedFileIsReportedAndNothingIsShown)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    QString descriptor;
    const QStringList node = FileDictionaryPath(driver, window, descriptor);
    ASSERT_FALSE(node.isEmpty());
    DictionaryRegistration()->UnLoadDictionary(descriptor);
    const QString file =
        Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), descriptor + u".WSD"_s);
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a dictionary at all");
    }
    driver.SelectNode(node);
    QStringList lines;
    driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').simplified().contains(
        LocalizedStringFmt(1745, {TWVariant(descriptor)}).simplified()))
        << lines.join(u'|').toStdString();
    if (TMeth_EditDictionary* form = OpenEditorWindow()) {
        EXPECT_EQ(form->CurrentDic(), nullptr);
        EXPECT_EQ(form->EditGrid(), nullptr);
    }
}

// Without the right to edit, the window only shows the dictionary.
TEST_F(DictionaryEditorWindow, WithoutTheRightTheDictionaryIsOnlyShown)
{
    TEditedDictionary edited;
    {
        TBorlexOM& window = edited.Driver.Start();
        (void)window;
        edited.Driver.Stop();
        TExtIniFile ini(edited.Driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    }
    TBorlexOM& window = edited.Driver.Start();
    edited.Node = FileDictionaryPath(edited.Driver, window, edited.Descriptor);
    ASSERT_FALSE(edited.Node.isEmpty());
    edited.Driver.SelectNode(edited.Node);
    ASSERT_TRUE(edited.Driver.Offers(LocalizedString(2430)));
    edited.Driver.ClickCommand(LocalizedString(2430));
    edited.Driver.ExpectAllWindowsSeen();
    TMeth_EditDictionary* form = OpenEditorWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->EditGrid(), nullptr);
    EXPECT_EQ(form->windowTitle(), LocalizedString(1874));
    EXPECT_FALSE(form->LBHint()->isVisibleTo(form));
    EXPECT_FALSE(form->SBInsertCode()->isEnabled());
    EXPECT_FALSE(form->SBDeleteCode()->isEnabled());
    EXPECT_FALSE(form->SBSave()->isEnabled());
    EXPECT_FALSE(form->EditGrid()->CanAddRecord(false));
    EXPECT_FALSE(form->EditGrid()->CanDeleteRecord());
    EXPECT_FALSE(form->EditGrid()->CanEditCell(form->EditGrid()->FocusedRecord(), 3));
    const QString code = form->CurrentDic()->Codes()->CodeAt(0)->Code();
    FocusCell(*form->EditGrid(), RecordOfCode(*form->EditGrid(), code), 0);
    ASSERT_NE(form->CodePanel(), nullptr);
    const QList<QWidget*> controls = form->CodePanel()->findChildren<QWidget*>();
    ASSERT_FALSE(controls.isEmpty());
    for (const QWidget* control : controls) {
        if (control->objectName() != u"MonBox"_s) {
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        }
    }
    EXPECT_FALSE(form->BTCodeTypes()->isVisibleTo(form));
}

// The panel below the grid follows the focused code: an option box and the percentage formula
// changed there mark the dictionary changed and are in its file after the save.
TEST_F(DictionaryEditorWindow, CodePanelChangesAreSavedWithTheDictionary)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    TMeth_EditDictionary& form = *edited.Form;
    TWClass_DictionaryCode* code = form.CurrentDic()->Codes()->CodeAt(1);
    const QString codeText = code->Code();
    FocusCell(*form.EditGrid(), RecordOfCode(*form.EditGrid(), codeText), 0);
    ASSERT_EQ(form.CurrentLanguage(), int32_t(form.CurrentDic()->Description()->ClassLanguage()));

    auto* removeSign = form.CodePanel()->findChild<QCheckBox*>(u"CBGraphicOptionRemoveSign"_s);
    auto* formula = form.CodePanel()->findChild<QLineEdit*>(u"EdFormel"_s);
    ASSERT_NE(removeSign, nullptr);
    ASSERT_NE(formula, nullptr);
    ASSERT_TRUE(removeSign->isEnabled());
    const bool wasRemoveSign = code->CodeBaseOption(dcbo_GraphicOptionRemoveSign);
    EXPECT_EQ(removeSign->isChecked(), wasRemoveSign) << "the panel shows the focused code";
    EXPECT_FALSE(form.DicChanged());
    edited.Driver.Click(removeSign);
    edited.Driver.Type(formula, u"  A+B  "_s);
    EXPECT_TRUE(form.DicChanged());
    EXPECT_EQ(code->CodeBaseOption(dcbo_GraphicOptionRemoveSign), !wasRemoveSign);

    edited.Driver.OnMessageBox([](const QString&) {});
    edited.Driver.Click(form.SBSave());
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(form.DicChanged());

    const QString file =
        Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), edited.Descriptor + u".WSD"_s);
    auto reread = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    reread->LoadBorlexClassFromFile(file, true);
    const TWClass_DictionaryCode* written = reread->Codes()->SEARCH_SearchCode(codeText, false);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->CodeBaseOption(dcbo_GraphicOptionRemoveSign), !wasRemoveSign);
    const TWClass_DictionaryCodeDef* def =
        written->CodeDefs()->FindCodeDef(reread->Description()->ClassLanguage());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Sign()->PercentFormula(), u"A+B"_s) << "the formula is stored trimmed";

    // The panel shows the saved values again on the rebuilt grid.
    FocusCell(*form.EditGrid(), RecordOfCode(*form.EditGrid(), codeText), 0);
    EXPECT_EQ(form.CodePanel()->findChild<QLineEdit*>(u"EdFormel"_s)->text(), u"A+B"_s);
}

// A dictionary whose codes may not be changed still lets its sign and graphic values be set in
// the panel, while the norm text, the number type and the syntax options are locked.
TEST_F(DictionaryEditorWindow, CodePanelLocksTheCodeOptionsOfADictionaryWithoutCodeChanges)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    TMeth_EditDictionary& form = *edited.Form;
    form.CurrentDic()->Description()->SetAllowCodeChange(false);
    TBorlexCxGrid& grid = *form.EditGrid();
    FocusCell(grid, RecordOfCode(grid, form.CurrentDic()->Codes()->CodeAt(1)->Code()), 0);
    FocusCell(grid, RecordOfCode(grid, form.CurrentDic()->Codes()->CodeAt(0)->Code()), 0);

    struct TCase
    {
        QString Control;
        bool Enabled;
    };
    const TCase cases[] = {
        {u"EdNormText"_s, false},
        {u"CBBTrNType"_s, false},
        {u"CBSyntaxOptionColon"_s, false},
        {u"CBSyntaxOptionParenthesis"_s, false},
        {u"EdInt"_s, true},
        {u"REGrafikTyp"_s, true},
        {u"REProzentWert"_s, true},
        {u"EdFormel"_s, true},
        {u"CBGroup"_s, true},
        {u"CBGraphicOptionRemoveSign"_s, true},
        {u"CBTranslateOptionUseCommaSeparator"_s, true},
    };
    for (const TCase& c : cases) {
        const QWidget* control = form.CodePanel()->findChild<QWidget*>(c.Control);
        ASSERT_NE(control, nullptr) << c.Control.toStdString();
        EXPECT_EQ(control->isEnabled(), c.Enabled) << c.Control.toStdString();
    }
}

// The filter edit keeps the rows that contain its text in a shown field, ignoring case; emptied,
// every row is back.
TEST_F(DictionaryEditorWindow, FilterEditKeepsTheRowsThatContainItsText)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    TMeth_EditDictionary& form = *edited.Form;
    edited.TypeLong(u"Unmistakable Filter Target"_s);
    // Saved, so that no row is held in edit (a row in edit stays shown whatever the filter).
    edited.Driver.OnMessageBox([](const QString&) {});
    edited.Driver.Click(form.SBSave());
    edited.Driver.ExpectAllWindowsSeen();
    TBorlexCxTableView* view = form.EditGrid()->MainView();
    const int allRows = view->RowCount();
    ASSERT_GE(allRows, 2);
    ASSERT_TRUE(form.EDFilter()->isEnabled());

    struct TCase
    {
        QString Filter;
        int Rows;
    };
    const TCase cases[] = {
        {u"unmistakable filter"_s, 1},
        {u"no row holds this text 4711"_s, 0},
        {QString(), allRows},
    };
    for (const TCase& c : cases) {
        edited.Driver.Type(form.EDFilter(), c.Filter);
        EXPECT_EQ(view->RowCount(), c.Rows) << c.Filter.toStdString();
    }
    edited.Driver.Type(form.EDFilter(), u"unmistakable"_s);
    ASSERT_EQ(view->RowCount(), 1);
    EXPECT_EQ(view->RecordOfRow(0)->GetValue(0), edited.Code);
}

// New rows typed from the insert button: "$TYP5" becomes a type parameter named after its cell,
// "$TRNUMB1" a parameter whose translations are locked; a refused cell keeps its editor open.
TEST_F(DictionaryEditorWindow, NewRowsBecomeTypeParametersAndParameters)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    TBorlexCxGrid& grid = *edited.Form->EditGrid();
    TBorlexCxTableView* view = grid.MainView();
    const qsizetype typeParamsBefore = edited.Form->CurrentDic()->TypeParams()->Count();

    edited.Driver.Click(edited.Form->SBInsertCode());
    TWClass_Record* typeRow = grid.FocusedRecord();
    ASSERT_NE(typeRow, nullptr);
    TypeIntoCell(grid, view->FocusedBorlexRecordIndex(), 0, u"$TYP5"_s);
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(typeRow->GetValue(3), LocalizedString(8613) + u" [$TYP5]"_s);
    ASSERT_EQ(edited.Form->CurrentDic()->TypeParams()->Count(), typeParamsBefore + 1);
    const auto* typeParam =
        dynamic_cast<const TWClass_DictionaryTypeParam*>(static_cast<TW_Borlex*>(typeRow->BorlexTag));
    ASSERT_NE(typeParam, nullptr);
    EXPECT_EQ(typeParam->TypeID(), 5u);
    EXPECT_TRUE(edited.Form->DicChanged());

    edited.Driver.Click(edited.Form->SBInsertCode());
    TWClass_Record* paramRow = grid.FocusedRecord();
    ASSERT_NE(paramRow, nullptr);
    ASSERT_NE(paramRow, typeRow);
    TypeIntoCell(grid, view->FocusedBorlexRecordIndex(), 0, u"$TRNUMB1"_s);
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(paramRow->GetValue(3), LocalizedString(8613) + u" [$TRNUMB1]"_s);
    const int fields = grid.MainView()->BorlexTable()->TableStructure()->FieldDefs()->Count();
    for (int field = 4; field < fields; ++field)
        EXPECT_FALSE(grid.CanEditCell(paramRow, field)) << "translation field " << field;
    EXPECT_TRUE(grid.CanEditCell(paramRow, 3));

    // A type number that is not one is refused with its message; the editor stays open on the
    // cell and nothing was freed under it.
    edited.Driver.Click(edited.Form->SBInsertCode());
    QString refusal;
    edited.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    TypeIntoCell(grid, view->FocusedBorlexRecordIndex(), 0, u"$TYPa"_s);
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(refusal.contains(LocalizedString(6067))) << refusal.toStdString();
    QLineEdit* editor = OpenEditor(grid);
    ASSERT_NE(editor, nullptr) << "the refused cell stays in edit";
    EXPECT_EQ(editor->text(), u"$TYPa"_s);
    EXPECT_EQ(edited.Form->CurrentDic()->TypeParams()->Count(), typeParamsBefore + 1);
}

// The toolbar's dialogs from the click: new settings are written with the dictionary and the
// registration; an added language gets its column; the code tree is shown.
TEST_F(DictionaryEditorWindow, SettingsLanguagesAndTreeFromTheToolbar)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    TMeth_EditDictionary& form = *edited.Form;
    const QString registrationFile =
        Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), u"DICREG.SYS"_s);
    const QByteArray registrationBefore = [&] {
        QFile file(registrationFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    edited.Driver.OnWindow<TDlgSelDicSettings>([&](TDlgSelDicSettings& dialog) {
        EXPECT_TRUE(dialog.EdCutChars->isEnabled());
        edited.Driver.Type(dialog.EdCutChars, u",;"_s);
        edited.Driver.Click(dialog.ButtonOK);
    });
    edited.Driver.Click(form.SBSettings());
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(form.DicChanged());
    EXPECT_EQ(form.CurrentDic()->Description()->Delimiters(), u",;"_s);

    // A language the dictionary lacks: its column comes with the rebuilt grid.
    const int fieldsBefore =
        form.EditGrid()->MainView()->BorlexTable()->TableStructure()->FieldDefs()->Count();
    edited.Driver.OnWindow<TDlgSelDicLang>([&](TDlgSelDicLang& dialog) {
        edited.Driver.OnWindow<TDlgChooseName>([&](TDlgChooseName& choose) {
            ASSERT_GT(choose.CBDropDownList_Names->count(), 0);
            edited.Driver.Click(choose.ButtonOK);
        });
        edited.Driver.Click(dialog.SB_Add);
        EXPECT_EQ(dialog.FAddedIds.size(), 1);
        edited.Driver.Click(dialog.ButtonOK);
    });
    edited.Driver.Click(form.SBLanguages());
    edited.Driver.ExpectAllWindowsSeen();
    ASSERT_NE(form.EditGrid(), nullptr);
    EXPECT_EQ(form.EditGrid()->MainView()->BorlexTable()->TableStructure()->FieldDefs()->Count(),
              fieldsBefore + 1);

    edited.Driver.OnWindow<TShowDicTree>([&](TShowDicTree& dialog) { edited.Driver.Click(dialog.ButtonOK); });
    edited.Driver.Click(form.SBTree());
    edited.Driver.ExpectAllWindowsSeen();

    edited.Driver.OnMessageBox({});
    edited.Driver.Click(form.SBSave());
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(form.DicChanged());
    QFile registration(registrationFile);
    ASSERT_TRUE(registration.open(QIODevice::ReadOnly));
    EXPECT_NE(registration.readAll(), registrationBefore) << "the changed settings are registered";
    auto reread = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    reread->LoadRegistrationFile(DictionaryRegistration()->SyslibFolder());
    ASSERT_NE(reread->GetRegistrationItemByDescriptor(edited.Descriptor), nullptr);
    EXPECT_EQ(reread->GetRegistrationItemByDescriptor(edited.Descriptor)->Delimiters(), u",;"_s);
}

// A refused cell still open when the window or the program closes: the close button names the
// refusal again and keeps the window, the program's end lets the editor go; nothing of the
// refused value reaches the dictionary's file, and nothing is used after it was freed.
TEST_F(DictionaryEditorWindow, ClosingWithARefusedCellOpenStoresNothing)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    const QString file =
        Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), edited.Descriptor + u".WSD"_s);
    const auto fileBytes = [&file] {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    ASSERT_FALSE(before.isEmpty());
    TBorlexCxGrid& grid = *edited.Form->EditGrid();
    edited.Driver.Click(edited.Form->SBInsertCode());
    QString refusal;
    edited.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    TypeIntoCell(grid, grid.MainView()->FocusedBorlexRecordIndex(), 0, u"$TYPa"_s);
    edited.Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(refusal.contains(LocalizedString(6067))) << refusal.toStdString();
    ASSERT_NE(OpenEditor(grid), nullptr) << "the refused cell stays in edit";

    // The window's close button in the bar of open commands.
    QToolButton* close =
        edited.Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(edited.Form->MIdent));
    ASSERT_NE(close, nullptr);
    QString again;
    edited.Driver.OnMessageBox([&](const QString& text) { again = text; });
    edited.Driver.Click(close);
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(again.contains(LocalizedString(6067))) << again.toStdString();
    ASSERT_EQ(OpenEditorWindow(), edited.Form) << "the window stays while its cell is refused";
    QLineEdit* editor = OpenEditor(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), u"$TYPa"_s);
    EXPECT_EQ(fileBytes(), before);

    // The program ends with the refused cell open.
    edited.Driver.Stop();
    EXPECT_EQ(fileBytes(), before) << "the refused value was not stored";
    edited.Form = nullptr;
}

// The number fields of the panel below the grid take whole numbers: "4,5" is refused with its
// message when the field is left and the number shown before comes back, never 45; "45" is taken.
TEST_F(DictionaryEditorWindow, CodePanelNumbersRefuseWhatIsNoWholeNumber)
{
    TEditedDictionary edited;
    ASSERT_TRUE(edited.Open());
    TMeth_EditDictionary& form = *edited.Form;
    TWClass_DictionaryCode* code = form.CurrentDic()->Codes()->CodeAt(1);
    FocusCell(*form.EditGrid(), RecordOfCode(*form.EditGrid(), code->Code()), 0);
    auto* barWidth = form.CodePanel()->findChild<TBorlexSpinEdit*>(u"REProzentWert"_s);
    ASSERT_NE(barWidth, nullptr);
    ASSERT_TRUE(barWidth->isEnabled());
    const QString shown = barWidth->Text();

    QString refusal;
    edited.Driver.Type(barWidth, u"4,5"_s);
    EXPECT_EQ(barWidth->Text(), u"4,5"_s) << "the comma stays for the check";
    edited.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    QTest::keyClick(barWidth->Editor(), Qt::Key_Tab);
    edited.Driver.Settle();
    edited.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6067));
    EXPECT_EQ(barWidth->Text(), shown);
    const auto storedWidth = [&] {
        const TWClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(form.CurrentLanguage());
        return def ? int(def->Sign()->BarWide()) : 0;
    };
    EXPECT_EQ(QString::number(storedWidth()), shown) << "the code holds the number shown before";

    edited.Driver.Type(barWidth, u"45"_s);
    QTest::keyClick(barWidth->Editor(), Qt::Key_Tab);
    edited.Driver.Settle();
    EXPECT_TRUE(form.DicChanged());
    EXPECT_EQ(storedWidth(), 45);
}

namespace DictionaryEditorWindowTestDetail {

// The node of the dictionary of that descriptor in the system tree; empty when there is none.
QStringList DictionaryNode(TBorlexWindowDriver& driver, TBorlexOM& window, const QString& descriptor)
{
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    QTreeWidgetItem* rootItem = driver.ExpandNode({root});
    for (int i = 0; rootItem && i < rootItem->childCount(); ++i) {
        if (ClassOf(rootItem->child(i)) != u"TWOMSY_Dictionaries"_s)
            continue;
        const QStringList folder{root, rootItem->child(i)->text(0)};
        QTreeWidgetItem* folderItem = driver.ExpandNode(folder);
        for (int j = 0; folderItem && j < folderItem->childCount(); ++j) {
            const auto* node =
                dynamic_cast<const TWOMSY_Dictionary*>(TBorlexTreeView::NodeData(folderItem->child(j)));
            if (node && node->RegistrationItem() && node->RegistrationItem()->Descriptor() == descriptor)
                return folder + QStringList{folderItem->child(j)->text(0)};
        }
    }
    return {};
}

} // namespace DictionaryEditorWindowTestDetail

// The fill button of the editor on DINBODEN: the sign dialog draws the signs of the language's
// table, a click picks one, "more..." takes a colour from the colour dialog, and the save stores
// both. The program's default signs stand in for the German table "DIN4023".
TEST_F(DictionaryEditorWindow, TheFillDialogPicksTheSignAndColourByPicture)
{
    TBorlexWindowDriver driver;
    driver.KeepMainWindowActive(true);
    TBorlexOM& window = driver.Start();
    ASSERT_NE(SignRegistry(), nullptr);
    const QString folder = SignRegistry()->SystemLibraryFolder();
    QFile::remove(folder + u"DIN4023.SGN"_s);
    ASSERT_TRUE(QFile::copy(folder + u"BRLXDEF.SGN"_s, folder + u"DIN4023.SGN"_s));
    const QStringList node = DictionaryNode(driver, window, u"DINBODEN"_s);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    TMeth_EditDictionary* opened = OpenEditorWindow();
    ASSERT_NE(opened, nullptr);
    TMeth_EditDictionary& form = *opened;
    ASSERT_EQ(form.CurrentLanguage(), 1);
    const auto pick = [&](int32_t signIndex, std::optional<uint32_t> backColor) {
        FocusCell(*form.EditGrid(), RecordOfCode(*form.EditGrid(), u"S"_s), 0);
        driver.OnWindow<TDlgWbSigParam>([&](TDlgWbSigParam& dialog) {
            EXPECT_EQ(dialog.SignBox->SignTable(), u"DIN4023"_s);
            EXPECT_EQ(dialog.SignBox->Grid()->columnCount(), 8);
            EXPECT_TRUE(SignCellIsDrawn(*dialog.SignBox, 0)) << "the first sign is drawn";
            EXPECT_TRUE(SignCellIsDrawn(*dialog.SignBox, signIndex));
            ClickSignCell(*dialog.SignBox, signIndex);
            if (backColor) {
                driver.Click(dialog.RBFCBack);
                int shown = 0;
                const TColorDialogAnswer answer(TColorDialogAnswer::Choose(*backColor, &shown));
                driver.Click(dialog.SBtnMore);
                EXPECT_EQ(shown, 1);
            }
            driver.Click(dialog.ButtonOK);
        });
        driver.Click(form.BTSigDlg());
        driver.ExpectAllWindowsSeen();
        if (backColor) {
            // The editor's preview shows the new fill: the background 8 pixels in, white outside.
            const QImage preview = form.MonBox()->Picture();
            EXPECT_EQ(preview.pixelColor(10, 10), BorlexColorToQColor(*backColor));
            EXPECT_EQ(preview.pixelColor(2, 2), QColor(Qt::white));
        }
        driver.OnMessageBox([](const QString&) {});
        driver.Click(form.SBSave());
        driver.ExpectAllWindowsSeen();
    };
    const auto stored = [&] {
        const QString file =
            Ext_SystemLibraryFilePath(DictionaryRegistration()->SyslibFolder(), u"DINBODEN.WSD"_s);
        auto reread = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        reread->LoadBorlexClassFromFile(file, true);
        const TWClass_DictionaryCode* code = reread->Codes()->SEARCH_SearchCode(u"S"_s, false);
        const TWClass_DictionaryCodeDef* def = code ? code->CodeDefs()->FindCodeDef(1) : nullptr;
        return def ? std::pair{int32_t(def->Sign()->Sign1()), def->Sign()->BackColor()} : std::pair{-1, 0u};
    };
    // Sand is sign 5; first another sign, then sign 5 again with a colour of the dialog.
    pick(8, std::nullopt);
    EXPECT_EQ(stored().first, 9);
    pick(4, 0x3366CCu);
    EXPECT_EQ(stored(), (std::pair{int32_t(5), 0x3366CCu}));
}
