// The measurement settings of the system from the click in the real main window: a data type's
// settings, the lists of the measured-value extensions and the translations dialog, typed into key
// by key and saved into the system library, which is read afresh to check what was stored.
#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWFRM_Collection.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "measurements/model/TW_ShortCut.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/ui/TDlgSelectParameters.h"
#include "measurements/ui/TFrmCompField.h"
#include "measurements/ui/TWFRM_CalcFormula.h"
#include "measurements/ui/TWFRM_CompList.h"
#include "measurements/ui/TDlgSelectUnit.h"
#include "measurements/ui/TWFRM_MeasurementDataType.h"
#include "measurements/ui/TWFRM_MeasurementFieldDef.h"
#include "measurements/ui/TWFRM_MeasurementParameterGroupsSYS.h"
#include "measurements/ui/TWFRM_MesProgram.h"
#include "measurements/ui/TWFRM_MesPrograms.h"
#include "measurements/ui/TWFRM_MesvalMethod.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/ui/TDlgEditLocalizeStrings.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace MeasurementSettingsTestDetail {

// Finds the folder below the first root row by the class name of the object behind it, so the
// caption may change or be translated. The result is the path of captions, root first, that
// ExpandNode and SelectNode take. An empty list means that no direct child of the root has that
// class.
QStringList DataTypesFolder(TBorlexWindowDriver& driver, TBorlexOM& window)
{
    // The tree must already have a top row, so the window has to come from a started driver.
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    // The root is opened before its children are looked at. If no row comes back, the loop is
    // skipped and the empty list is returned.
    QTreeWidgetItem* rootItem = driver.ExpandNode({root});
    for (int i = 0; rootItem && i < rootItem->childCount(); ++i) {
        const TW_Borlex* object = TBorlexTreeView::NodeData(rootItem->child(i));
        if (object && object->ClassType().Name() == u"TWOMSY_DataTypes"_s)
            return {root, rootItem->child(i)->text(0)};
    }
    return {};
}

// Picks the frame by its C++ type: each caption panel that is active is asked for the frame it
// carries, and the first one that casts to F is returned. nullptr says that the selected object
// shows no such page. The pointer belongs to the dialog's panel, so the tests use it just inside
// the window handler.
template <class F> F* ShownFrame(TDlg_TWProp& dialog)
{
    for (TBorlexCaptionPanel* panel : dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames()) {
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(panel)))
            return frame;
    }
    return nullptr;
}

// Brings up the page of an object by finding its row in the dialog's own tree. ASSERT_NE needs a
// function returning void and leaves this function alone, so a missing row does not stop the
// caller. The callers therefore check the result of ShownFrame for null straight afterwards.
void SelectInDialog(TDlg_TWProp& dialog, const TW_Borlex* object)
{
    TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
    // Runs on each call, so rows that came into being since the last one, such as a method just
    // added, are opened as well.
    tree->expandAll();
    ASSERT_NE(tree->SearchNodeByData(object, true), nullptr);
}

QString SyslibFolder()
{
    // Asked of the running configuration each time. The tests append a file name to it directly,
    // so the folder has to end with a separator.
    return BorlexConfig()->ConfigSystem()->SyslibFolder();
}

// The system's data type as "INVDEF.SYS" of the system library holds it now.
std::unique_ptr<TWClass_MeasurementDescription> StoredDescription()
{
    // A root object of its own is filled from the disk, apart from the objects the program holds
    // in memory, so a change that was never written cannot pass for a saved one. Pointers found in
    // it live only as long as the returned owner, which is why the tests keep it in a local
    // variable.
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(SyslibFolder());
    return description;
}

// A program whose system objects are locked for editing.
void StartLocked(TBorlexWindowDriver& driver)
{
    // Two starts are needed: the first gives a configuration to write the switch into, the second
    // runs with the switch already set. The driver must be stopped on entry and is running on
    // return.
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    driver.Start();
}

// The data type the data type's dialog edits.
TWClass_MeasurementDataType* DialogDataType(TDlg_TWProp& dialog)
{
    // Goes through the rows from the top and returns the first object that is a data type; rows
    // without an object or with another class fail the cast and are passed over. The tests reach
    // programmes, parameter groups, formulas and comparison lists from this object, so what they
    // select is what the dialog itself shows.
    TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (auto* type = dynamic_cast<TWClass_MeasurementDataType*>(TBorlexTreeView::NodeData(*it)))
            return type;
    }
    return nullptr;
}

// The program started and the data type of the name selected below the data types.
bool SelectDataType(TBorlexWindowDriver& driver, const QString& name)
{
    // Starts the driver itself, so a test that calls this must not have started it before. The
    // result only says whether the data types folder was found; finding the row of the name is
    // left to SelectNode.
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    if (folder.isEmpty())
        return false;
    driver.ExpandNode(folder);
    driver.SelectNode(folder + QStringList{name});
    return true;
}

// The type carries the descriptor GWS, by which the tests look it up again in the stored
// description.
bool SelectGroundwaterLevels(TBorlexWindowDriver& driver)
{
    return SelectDataType(driver, u"Groundwater levels"_s);
}


// Copies the names in the order of the programme's own list. That order can differ from the order
// of the selection tree: the same two parameters are LF, NO3 here and NO3, LF there.
QStringList FieldsOf(const TWClass_MesProgram& programme)
{
    QStringList fields;
    for (qsizetype i = 0; i < programme.FieldList()->Count(); ++i)
        fields.append(programme.FieldList()->GetString(i));
    return fields;
}

// The row of the selection dialog's tree whose second column shows the text (a parameter's field
// name) or, for a data type, whose first column does.
QTreeWidgetItem* SelectionRow(TDlgSelectParameters& dialog, const QString& text, int column = 1)
{
    // The parameters lie below groups and data types, so without the recursive flag just the top
    // rows would be compared.
    const QList<QTreeWidgetItem*> found =
        dialog.Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, column);
    // Two rows with the same text count as not found, like none at all, so a test never ticks an
    // arbitrary one of them. ToggleRow then stops on the null row.
    return found.size() == 1 ? found.front() : nullptr;
}

// The field names of the shown parameter rows, in tree order.
QStringList ShownParameters(TDlgSelectParameters& dialog)
{
    // Tells what the search leaves visible: after "nitr" the list is NO3 alone, and with the
    // search cleared it has eleven names.
    QStringList shown;
    for (QTreeWidgetItemIterator it(dialog.Tree()); *it; ++it) {
        bool visible = !(*it)->isHidden();
        // isHidden reports an item's own flag, not that of the rows above it, so a parameter below
        // a hidden group is recognised only by walking up to the top.
        for (QTreeWidgetItem* up = (*it)->parent(); up && visible; up = up->parent())
            visible = !up->isHidden();
        // Rows of groups and data types carry objects of other classes and are left out, even when
        // they are visible.
        if (visible && dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(*it)))
            shown.append((*it)->text(1));
    }
    return shown;
}

// A click into the first column of the row, then the space key, which toggles its box.
void ToggleRow(TBorlexWindowDriver& driver, TBorlexCxTreeList* tree, QTreeWidgetItem* row)
{
    ASSERT_NE(row, nullptr);
    // The rectangle of a row is only useful for a click when the row lies inside the viewport, so
    // scrolling comes before measuring.
    tree->scrollToItem(row);
    const QRect rect = tree->visualItemRect(row);
    // The click lands 20 pixels left of the column's right edge, away from the expander and the
    // box at the left, so that it selects the row without toggling it. With a column starting at 0
    // and 200 wide, x is 180.
    const int x = tree->header()->sectionPosition(0) + tree->header()->sectionSize(0) - 20;
    driver.Activate(tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    // The key acts on the current row, which the click has just set. Sent without that click it
    // would toggle whichever row was current before.
    QTest::keyClick(tree->viewport(), Qt::Key_Space);
}

} // namespace MeasurementSettingsTestDetail

using namespace MeasurementSettingsTestDetail;

// With the right to edit the system configuration, a data type's settings are typed into its
// frame and OK writes them into "INVDEF.SYS"; locked, the same command shows them read-only with
// Close only and the notice why.
TEST(MeasurementSettings, DataTypeSettingsAreSavedFromTheClickAndReadOnlyWhenLocked)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    // The first half rests on the system being open for editing; otherwise OK would be hidden and
    // nothing could be saved.
    ASSERT_TRUE(BorlexConfig()->ConfigSystem()->SystemEdit());
    const QStringList folder = DataTypesFolder(driver, window);
    ASSERT_FALSE(folder.isEmpty());
    driver.ExpandNode(folder);
    driver.SelectNode(folder + QStringList{u"Groundwater levels"_s});
    // Set as the first thing in the handler, so it says that the dialog opened, not that its
    // checks passed. An ASSERT inside the handler leaves just the lambda, and the test body goes
    // on after it.
    bool seen = false;
    // The handler has to be registered before ClickCommand, as it deals with the dialog which that
    // command opens.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        seen = true;
        EXPECT_FALSE(dialog.ButtonOK->isHidden());
        auto* frame = ShownFrame<TWFRM_MeasurementDataType>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->PanTop()->isHidden());
        EXPECT_TRUE(frame->CmbSortField()->isEnabled());
        // The name gets a word more, typed at its end.
        TBorlexButtonEdit* name = frame->TbxName();
        driver.Activate(name);
        // End drops a selection and puts the cursor behind the last letter. Otherwise the typed
        // text could replace the name instead of extending it.
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, u" (daily)"_s);
        // Tab moves the focus on and so ends the edit as a user would, before the next control is
        // used.
        QTest::keyClick(name, Qt::Key_Tab);
        // Sorted decreasing, by the space key on the check box.
        driver.Activate(frame->CbxSortDown());
        QTest::keyClick(frame->CbxSortDown(), Qt::Key_Space);
        // The shortcut CTRL+SHIFT+G.
        driver.Activate(frame->CmbCtrl());
        // One step down in the list of key combinations; that it stands for CTRL and SHIFT
        // together is checked on the stored shortcut below.
        QTest::keyClick(frame->CmbCtrl(), Qt::Key_Down);
        driver.Activate(frame->CmbChar());
        QTest::keyClicks(frame->CmbChar(), u"G"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);

    const auto stored = StoredDescription();
    // Looked up by descriptor, since the display name is what the dialog has just changed.
    const TWClass_MeasurementDataType* gws = stored->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    EXPECT_EQ(gws->DisplayNameCLDefault(), u"Groundwater levels (daily)"_s);
    EXPECT_TRUE(gws->SortFieldDown());
    EXPECT_TRUE(gws->ShortCut()->Ctrl());
    EXPECT_TRUE(gws->ShortCut()->Shift());
    EXPECT_EQ(gws->ShortCut()->Letter(), u"G"_s);

    // The library saved in the first half stays in place over the restart, so the locked run has
    // to find the type under its new name.
    driver.Stop();
    StartLocked(driver);
    ASSERT_FALSE(BorlexConfig()->ConfigSystem()->SystemEdit());
    // The path is worked out again from the new window, as the window of the first run is gone
    // after Stop.
    const QStringList lockedFolder = DataTypesFolder(driver, driver.Window());
    driver.ExpandNode(lockedFolder);
    driver.SelectNode(lockedFolder + QStringList{u"Groundwater levels (daily)"_s});
    seen = false;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        seen = true;
        EXPECT_TRUE(dialog.ButtonOK->isHidden());
        // The cancel button stays and takes another caption, because with OK hidden it is the way
        // out of the dialog. The handler leaves through it at the end.
        EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(2730));
        auto* frame = ShownFrame<TWFRM_MeasurementDataType>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->PanTop()->isHidden());
        // The notice is put together from two texts, one directly behind the other, so both have
        // to be compared as one string.
        EXPECT_EQ(frame->LblNoSystemRights()->text(), LocalizedString(5250) + LocalizedString(2909));
        // The text fields are set to read-only while the sort field and the options list are
        // disabled, hence the two kinds of check.
        EXPECT_TRUE(frame->TbxName()->isReadOnly());
        EXPECT_TRUE(frame->TbxDescriptor()->isReadOnly());
        EXPECT_FALSE(frame->CmbSortField()->isEnabled());
        EXPECT_FALSE(frame->OptionsList()->isEnabled());
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
}

// "Additional measurement specifications" on the data types: the default library's three methods,
// a fourth added and named, OK: "MESVALEXT.SYS" read afresh holds four.
TEST(MeasurementSettings, AMethodAddedToTheValueExtensionsIsSaved)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_NE(MesValueExtensions(), nullptr);
    // The starting point for the numbers below: three methods at first, so the added one makes the
    // count 4 and is expected to have the ident 4.
    EXPECT_EQ(MesValueExtensions()->Methods()->Count(), 3);
    EXPECT_EQ(TWClass_MesValueExtensions::GetMethodNameByID(u"2"_s), u"pH measurement"_s);
    driver.SelectNode(folder);
    bool seen = false;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(7887));
        auto* extensions = dynamic_cast<TWClass_MesValueExtensions*>(dialog.WorkParams);
        ASSERT_NE(extensions, nullptr);
        // The list itself is selected first, because its page is the collection frame that carries
        // the add button.
        SelectInDialog(dialog, extensions->Methods());
        auto* collection = ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(collection, nullptr);
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        ASSERT_EQ(extensions->Methods()->Count(), 4);
        TWClass_MesValueMethod* added = nullptr;
        for (qsizetype i = 0; i < extensions->Methods()->Count(); ++i) {
            // The new method is sought by its ident, not by its place in the list, since the ident
            // is also the key for FindMethod when the file is read back.
            if (extensions->Methods()->Method(i)->Ident() == 4)
                added = extensions->Methods()->Method(i);
        }
        ASSERT_NE(added, nullptr);
        // Selecting the new method replaces the collection page by the method's own page, so the
        // frame has to be fetched anew.
        SelectInDialog(dialog, added);
        auto* method = ShownFrame<TWFRM_MesvalMethod>(dialog);
        ASSERT_NE(method, nullptr);
        driver.Type(method->MethodName(), u"Titration"_s);
        driver.Type(method->MethodDIN(), u"DIN 38409-7"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(7887));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);

    // Loaded into an object of its own rather than taken from MesValueExtensions(), which would
    // show the state in memory instead of the file.
    auto stored = TW_Borlex::CreateRoot<TWClass_MesValueExtensions>();
    stored->Initialize(SyslibFolder());
    ASSERT_EQ(stored->Methods()->Count(), 4);
    const TWClass_MesValueMethod* titration = stored->Methods()->FindMethod(4);
    ASSERT_NE(titration, nullptr);
    EXPECT_EQ(titration->Name(), u"Titration"_s);
    EXPECT_EQ(titration->DIN(), u"DIN 38409-7"_s);
}

// A truncated or newer "MESVALEXT.SYS" is named at the start, the program goes on without the
// lists, the file keeps its bytes, and the command names the error again instead of opening.
TEST(MeasurementSettings, ADamagedValueExtensionsFileIsNamedAndKept)
{
    struct TCase
    {
        // Names the case in the trace, so that a failure tells which of the two kinds of damage it
        // belongs to.
        const char* Name;
        // The number of the message text that is expected. It also decides below how the file is
        // damaged.
        uint16_t Text;
    };
    for (const TCase& c : {TCase{"truncated", 1631}, TCase{"newer", 1627}}) {
        SCOPED_TRACE(c.Name);
        TBorlexWindowDriver driver;
        // A first, undamaged run gives the path of the library and the file whose bytes are
        // changed afterwards.
        driver.Start();
        const QString file = SyslibFolder() + u"MESVALEXT.SYS"_s;
        QFile original(file);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        original.close();
        const QByteArray id = "Borlex-MESVALEXT";
        // The version byte follows directly behind the identifier of 16 characters. If the
        // identifier is missing, indexOf gives -1 and versionAt becomes 15, which the check
        // against 16 rejects before a wrong byte is overwritten. An identifier at the very start
        // would give 16 and be rejected too.
        const qsizetype versionAt = bytes.indexOf(id) + id.size();
        ASSERT_GT(versionAt, id.size());
        if (c.Text == 1631)
            bytes.truncate(bytes.size() / 2);
        else
            bytes[versionAt] = 3; // version 3.0
        // The program is stopped before the file is replaced, so the next start is the one that
        // meets the damaged bytes.
        driver.Stop();
        {
            // The inner block closes the file, and thereby writes out its buffer, before the
            // program starts and reads it.
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(bytes);
        }
        QString message;
        // Registered before Start, because the box comes up during the start itself.
        driver.OnMessageBox([&](const QString& text) { message = text; });
        TBorlexOM& window = driver.Start();
        // The damaged file must not count as a failed start: the box is shown, the window opens,
        // and just the extensions are missing.
        EXPECT_TRUE(window.StartupError().isEmpty()) << window.StartupError().toStdString();
        EXPECT_EQ(MesValueExtensions(), nullptr);
        // The text for the newer file is filled with 2 and 0, not with the 3 that was written into
        // the file. The other text has no values to fill in.
        const QString expected =
            c.Text == 1627 ? LocalizedStringFmt(1627, {TWVariant(2), TWVariant(0)}) : LocalizedString(1631);
        // The boxes wrap their lines: compared without white space.
        const auto bare = [](QString text) { return text.remove(QRegularExpression(u"\\s"_s)); };
        EXPECT_TRUE(bare(message).contains(bare(expected))) << message.toStdString();
        EXPECT_TRUE(message.contains(u"MESVALEXT.SYS"_s)) << message.toStdString();

        const QStringList folder = DataTypesFolder(driver, window);
        driver.SelectNode(folder);
        QStringList lines;
        // An error dialog is awaited here and no settings dialog, since without the extensions the
        // command has nothing to open.
        driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
        driver.ClickCommand(LocalizedString(7887));
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(bare(lines.join(QString())).contains(bare(expected))) << lines.join(u'\n').toStdString();
        driver.Stop();
        // Compared after Stop, so a write while the program closes would be noticed as well as one
        // at the start or by the command.
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
    }
}

// The data type's dialog shows its programmes with their page: "use as standard" on a second
// programme, OK: "INVDEF.SYS" holds it as the only standard programme.
TEST(MeasurementSettings, TheProgrammesOfADataTypeAreEditedInItsDialog)
{
    TBorlexWindowDriver driver;
    ASSERT_TRUE(SelectGroundwaterLevels(driver));
    bool seen = false;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        seen = true;
        TWClass_MeasurementDataType* type = DialogDataType(dialog);
        ASSERT_NE(type, nullptr);
        SelectInDialog(dialog, type->MesPrograms());
        auto* programmes = ShownFrame<TWFRM_MesPrograms>(dialog);
        ASSERT_NE(programmes, nullptr);
        EXPECT_TRUE(programmes->BtnExport()->isEnabled());
        // CollectionFrame is cast without a check at run time, so it must really be a
        // TWFRM_Collection before its add button can be used.
        auto* collection = static_cast<TWFRM_Collection*>(programmes->CollectionFrame());
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        // The type starts with one programme, so the added one is the second and has index 1, both
        // here and in the stored file.
        ASSERT_EQ(type->MesPrograms()->Count(), 2);
        TWClass_MesProgram* added = type->MesPrograms()->Program(1);
        // Its parameters (ticked in the parameter selection, tested on its own) given here; a
        // standard programme needs one.
        added->FieldList()->AddString(u"GWLEVEL"_s);
        SelectInDialog(dialog, added);
        auto* programme = ShownFrame<TWFRM_MesProgram>(dialog);
        ASSERT_NE(programme, nullptr);
        driver.Activate(programme->TbxName());
        // Typing replaces the whole name the new programme came with, rather than being added to
        // it.
        programme->TbxName()->selectAll();
        QTest::keyClicks(programme->TbxName(), u"Levels only"_s);
        QTest::keyClick(programme->TbxName(), Qt::Key_Tab);
        // The name is already in the object once the field has been left, before OK is clicked.
        EXPECT_EQ(added->Name(), u"Levels only"_s);
        driver.Activate(programme->CbxStandard());
        QTest::keyClick(programme->CbxStandard(), Qt::Key_Space);
        EXPECT_TRUE(added->Standard());
        // Ticking one programme takes the mark from the other at once, in the dialog's objects.
        // The stored description is checked for the same pair of values after OK.
        EXPECT_FALSE(type->MesPrograms()->Program(0)->Standard());
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    const auto stored = StoredDescription();
    const TWClass_MeasurementDataType* gws = stored->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    ASSERT_EQ(gws->MesPrograms()->Count(), 2);
    EXPECT_FALSE(gws->MesPrograms()->Program(0)->Standard());
    EXPECT_TRUE(gws->MesPrograms()->Program(1)->Standard());
    EXPECT_EQ(gws->MesPrograms()->Program(1)->Name(), u"Levels only"_s);
}

// The parameters of a data type are listed on its "Parameter" page, the group "Groundwater" [GW]
// with its two parameters and their unit; the edit button opens a parameter's page, where its long
// name is typed; OK, OK: "INVDEF.SYS" holds it.
TEST(MeasurementSettings, AParameterIsEditedOnItsPageFromTheParameterGroups)
{
    TBorlexWindowDriver driver;
    ASSERT_TRUE(SelectGroundwaterLevels(driver));
    bool seen = false;
    bool pageSeen = false;
    // Two handlers for the same dialog class are registered, and they serve the windows in that
    // order: first the data type's dialog, then the parameter's page that the edit button opens
    // from within it.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        seen = true;
        TWClass_MeasurementDataType* type = DialogDataType(dialog);
        ASSERT_NE(type, nullptr);
        SelectInDialog(dialog, type->MeasurementParameterGroups());
        auto* groups = ShownFrame<TWFRM_MeasurementParameterGroupsSYS>(dialog);
        ASSERT_NE(groups, nullptr);
        TBorlexCxTreeList* list = groups->TreeParameters();
        // The group "Groundwater" [GW] with its two parameters and their unit, opened as by its
        // expander and drawn as its reviewed picture shows it (nothing selected yet).
        QTreeWidgetItem* group = groups->RowOf(type->MeasurementParameterGroups()->Group(0));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->text(0), u"Groundwater"_s);
        EXPECT_EQ(group->text(1), u"GW"_s);
        // A row is visible only when all rows above it are open, so the ancestors are opened
        // together with the group. The picture and the later click on a parameter both depend on
        // it.
        for (QTreeWidgetItem* up = group; up; up = up->parent())
            up->setExpanded(true);
        QStringList names;
        for (int i = 0; i < group->childCount(); ++i) {
            names.append(group->child(i)->text(1));
            EXPECT_EQ(group->child(i)->text(2), u"m"_s);
        }
        EXPECT_EQ(names, (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s}));
        // A selected or current row would be drawn highlighted and make the picture differ from
        // its reference.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        // Lets the pending layout and paint events run, so that the picture shows the opened tree
        // without a selection.
        QApplication::processEvents();
        EXPECT_TRUE(ImageMatchesReference(list->grab().toImage(), u"e2e_measurement_parameter_groups"_s));
        TWClass_FieldDef* level = type->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s);
        ASSERT_NE(level, nullptr);
        // The row is found through the parameter object, not through a caption, because its
        // caption is about to change.
        QTreeWidgetItem* row = groups->RowOf(level);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        // The click returns after the page opened by it has been closed by the second handler.
        // That is why the next line can already expect the new long name in the row.
        driver.Click(groups->SBEdit());
        EXPECT_EQ(row->text(0), u"Level above datum"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        pageSeen = true;
        auto* page = ShownFrame<TWFRM_MeasurementFieldDef>(dialog);
        ASSERT_NE(page, nullptr);
        // Makes sure that the page belongs to the clicked parameter before its long name is
        // overwritten.
        EXPECT_EQ(page->TbxShortName()->text(), u"GWLEVEL"_s);
        TBorlexButtonEdit* longName = page->TbxLongName();
        driver.Activate(longName);
        longName->selectAll();
        QTest::keyClicks(longName, u"Level above datum"_s);
        QTest::keyClick(longName, Qt::Key_Tab);
        EXPECT_EQ(longName->Notify()->ImageIndex(), 364);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    ASSERT_TRUE(pageSeen);
    const auto stored = StoredDescription();
    const TWClass_MeasurementDataType* gws = stored->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    const TWClass_FieldDef* level = gws->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Field_Long(), u"Level above datum"_s);
}

// On the "Parameter" page a parameter is added to the group "Groundwater": on its page the short
// and long name typed, the type made a double and the unit chosen in the unit dialog; OK, OK:
// "INVDEF.SYS" holds it with the first parameter id of the user's range and "degC".
TEST(MeasurementSettings, AParameterAddedToAGroupIsSavedWithItsUnit)
{
    TBorlexWindowDriver driver;
    ASSERT_TRUE(SelectGroundwaterLevels(driver));
    // A field definition that belongs to no data type, used to get the name the program shows for
    // a double. The type list is searched for that name later, so the test holds no fixed wording
    // of it.
    auto probe = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    probe->SetFieldTypeType(brlxft_Double);
    const QString doubleType = probe->FieldTypeName();
    // Counts the windows instead of using a flag for each: the data type's dialog, the parameter's
    // page and the unit dialog make 3.
    int seen = 0;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ++seen;
        TWClass_MeasurementDataType* type = DialogDataType(dialog);
        ASSERT_NE(type, nullptr);
        SelectInDialog(dialog, type->MeasurementParameterGroups());
        auto* groups = ShownFrame<TWFRM_MeasurementParameterGroupsSYS>(dialog);
        ASSERT_NE(groups, nullptr);
        QTreeWidgetItem* row = groups->RowOf(type->MeasurementParameterGroups()->Group(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(1), u"GW"_s);
        TBorlexCxTreeList* list = groups->TreeParameters();
        // The group's row is clicked first, as the new parameter goes to the selected group. The
        // stored parameter is checked for GW at the end.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        driver.Click(groups->SBAdd());
        driver.Click(dialog.ButtonOK);
    });
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ++seen;
        auto* page = ShownFrame<TWFRM_MeasurementFieldDef>(dialog);
        ASSERT_NE(page, nullptr);
        driver.Activate(page->TbxShortName());
        // Typed in small letters on purpose: the stored parameter is looked up as TEMP.
        QTest::keyClicks(page->TbxShortName(), u"temp"_s);
        QTest::keyClick(page->TbxShortName(), Qt::Key_Tab);
        driver.Activate(page->TbxLongName());
        QTest::keyClicks(page->TbxLongName(), u"Water temperature"_s);
        QTest::keyClick(page->TbxLongName(), Qt::Key_Tab);
        driver.Activate(page->DdlFieldType());
        // If the name is not in the list, findText gives -1 and the box ends up without a current
        // entry, which the next check catches.
        page->DdlFieldType()->setCurrentIndex(page->DdlFieldType()->findText(doubleType));
        ASSERT_EQ(page->DdlFieldType()->currentText(), doubleType);
        // Opens the unit dialog from within this handler. It comes back when the third handler has
        // closed that dialog, so the unit is set before OK is clicked on the page.
        page->TbxUnit()->Button()->trigger();
        driver.Click(dialog.ButtonOK);
    });
    driver.OnWindow<TDlgSelectUnit>([&](TDlgSelectUnit& dialog) {
        ++seen;
        QTest::keyClicks(dialog.SearchEdit(), u"cels"_s);
        // findItems also returns rows that the search has hidden, so the check for exactly one hit
        // concerns the whole tree; the search itself brings the row within reach of the click.
        const QList<QTreeWidgetItem*> found =
            dialog.Tree()->findItems(u"Degree Celsius"_s, Qt::MatchExactly | Qt::MatchRecursive, 0);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(dialog.Tree()->viewport(), Qt::LeftButton, {},
                          dialog.Tree()->visualItemRect(found.front()).center());
        driver.Click(dialog.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(seen, 3);
    const auto stored = StoredDescription();
    const TWClass_MeasurementDataType* gws = stored->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    const TWClass_FieldDef* temp = gws->MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->Field_Long(), u"Water temperature"_s);
    EXPECT_TRUE(temp->IsDouble());
    // The unit is stored by its short form, while the dialog lists it as "Degree Celsius".
    EXPECT_EQ(temp->Field_Unit(), u"degC"_s);
    EXPECT_EQ(temp->Param_ID(), 50001u);
    EXPECT_EQ(temp->Field_Grp(), u"GW"_s);
}

// A programme's parameters are ticked in its data type's parameter selection: the search finds
// "Nitrate", which is ticked, and "pH value" is unticked; the ticks are saved to a selection file,
// cleared, loaded back; a truncated copy is refused by name and leaves them. OK, OK: "INVDEF.SYS"
// holds the programme with LF and NO3, and the selection file its two parameters.
TEST(MeasurementSettings, AProgrammesParametersAreTickedInTheParameterSelection)
{
    TBorlexWindowDriver driver;
    ASSERT_TRUE(SelectDataType(driver, u"Water analysis"_s));
    // Both files lie in the driver's own folder, apart from the system library.
    const QString selection = driver.Folder() + u"field.WPS"_s;
    const QString truncated = driver.Folder() + u"truncated.WPS"_s;
    int seen = 0;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ++seen;
        TWClass_MeasurementDataType* type = DialogDataType(dialog);
        ASSERT_NE(type, nullptr);
        ASSERT_EQ(type->Descriptor(), u"WAN"_s);
        TWClass_MesProgram* field = type->MesPrograms()->Program(1);
        ASSERT_NE(field, nullptr);
        // Confirms that index 1 is the programme meant, since the steps below count on its two
        // starting parameters, LF and PH.
        ASSERT_EQ(field->Name(), u"Field"_s);
        SelectInDialog(dialog, field);
        auto* frame = ShownFrame<TWFRM_MesProgram>(dialog);
        ASSERT_NE(frame, nullptr);
        // Opens the parameter selection and returns once it is closed with OK, so the lines after
        // it see the programme's new parameters.
        driver.Click(frame->SBWork());
        // LF stays in its place from the old list, PH is gone and NO3 comes last. The programme
        // does not take over the tree's order, in which NO3 stands before LF.
        EXPECT_EQ(FieldsOf(*field), (QStringList{u"LF"_s, u"NO3"_s}));
        EXPECT_EQ(frame->LVFields()->count(), 2);
        driver.Click(dialog.ButtonOK);
    });
    QStringList errorLines;
    driver.OnWindow<TDlgSelectParameters>([&](TDlgSelectParameters& dialog) {
        ++seen;
        EXPECT_EQ(dialog.windowTitle(), u"Field"_s);
        EXPECT_EQ(dialog.Explanation()->text(), LocalizedString(8349));
        EXPECT_EQ(dialog.TickedFieldNames(), (QStringList{u"LF"_s, u"PH"_s}));
        driver.Type(dialog.SearchEdit(), u"nitr"_s);
        // The search text matches the long name, and the list compared here holds field names, so
        // "nitr" leaves NO3.
        EXPECT_EQ(ShownParameters(dialog), QStringList{u"NO3"_s});
        ToggleRow(driver, dialog.Tree(), SelectionRow(dialog, u"NO3"_s));
        driver.Activate(dialog.SearchEdit());
        // The search has to be emptied before the next tick, because the row of PH is hidden as
        // long as "nitr" filters the tree.
        dialog.SearchEdit()->selectAll();
        QTest::keyClick(dialog.SearchEdit(), Qt::Key_Backspace);
        EXPECT_EQ(ShownParameters(dialog).size(), 11);
        ToggleRow(driver, dialog.Tree(), SelectionRow(dialog, u"PH"_s));
        // Tree order: the anions come before the field parameters.
        const QStringList chosen{u"NO3"_s, u"LF"_s};
        EXPECT_EQ(dialog.TickedFieldNames(), chosen);
        // Uses up the first of the file names queued below and so writes the selection file.
        driver.Click(dialog.ButtonSave());
        ASSERT_TRUE(QFile::exists(selection));
        {
            // The copy holds the first half of the bytes. The inner block closes both files, so
            // the copy is complete on the disk before it is loaded.
            QFile whole(selection);
            ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            QFile part(truncated);
            ASSERT_TRUE(part.open(QIODevice::WriteOnly));
            part.write(bytes.left(bytes.size() / 2));
        }
        // The data type's box: its partly ticked state becomes ticked, then unticked, with all
        // its parameters.
        QTreeWidgetItem* typeRow = SelectionRow(dialog, u"Water analysis"_s, 0);
        ToggleRow(driver, dialog.Tree(), typeRow);
        EXPECT_EQ(dialog.TickedFieldNames().size(), 11);
        ToggleRow(driver, dialog.Tree(), typeRow);
        // With nothing ticked, the two names found after loading can only come from the file.
        EXPECT_TRUE(dialog.TickedFieldNames().isEmpty());
        driver.Click(dialog.ButtonLoad());
        EXPECT_EQ(dialog.TickedFieldNames(), chosen);
        // The second load gets the truncated file. The ticks must be the same afterwards, so a
        // refused file may not clear or partly change them.
        driver.Click(dialog.ButtonLoad());
        EXPECT_EQ(dialog.TickedFieldNames(), chosen);
        driver.Click(dialog.ButtonOK());
    });
    // The answers are queued in the order of use: the first for saving, the second for loading the
    // whole file, the third for loading the truncated one. Changing the order would give the wrong
    // file to a step.
    driver.OnFileDialog(selection);
    driver.OnFileDialog(selection);
    driver.OnFileDialog(truncated);
    driver.OnErrorDialog([&](const QStringList& lines) { errorLines = lines; });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(seen, 2);
    const QString shown = errorLines.join(u' ');
    EXPECT_TRUE(shown.contains(u"truncated.WPS"_s)) << shown.toStdString();

    const auto stored = StoredDescription();
    const TWClass_MeasurementDataType* wan = stored->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    ASSERT_EQ(wan->MesPrograms()->Count(), 2);
    EXPECT_EQ(FieldsOf(*wan->MesPrograms()->Program(1)), (QStringList{u"LF"_s, u"NO3"_s}));
    // The selection file holds the data type with the two ticked parameters only.
    auto saved = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    saved->LoadBorlexClassFromFile(selection, true);
    ASSERT_EQ(saved->Count(), 1);
    const TWClass_MeasurementDataType* savedType = saved->DataType(0);
    EXPECT_EQ(savedType->Descriptor(), u"WAN"_s);
    // Two parameters out of the type's eleven: the file keeps the ticked ones and leaves out the
    // rest of the type.
    EXPECT_EQ(savedType->MeasurementParameterGroups()->MESPARAM_Count(), 2);
    EXPECT_TRUE(savedType->MESPARAM_DATTYPE_HasField(u"NO3"_s));
    EXPECT_TRUE(savedType->MESPARAM_DATTYPE_HasField(u"LF"_s));
    QFile file(selection);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Borlex-MeasurementDataTypes"));
}

// In the dialog of "Water analysis" the formula of the sum of cations gets its initiating
// parameter and the option "last valid formula", and the comparison list "Class I" a value for
// sulphate typed with a decimal comma; OK: "INVDEF.SYS" read afresh holds both.
TEST(MeasurementSettings, AFormulaAndAComparisonValueAreEditedInTheDataTypesDialog)
{
    TBorlexWindowDriver driver;
    ASSERT_TRUE(SelectDataType(driver, u"Water analysis"_s));
    int seen = 0;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ++seen;
        TWClass_MeasurementDataType* type = DialogDataType(dialog);
        ASSERT_NE(type, nullptr);
        TWClass_CalcFormula* formula = type->CalcFormulas()->Formula(0);
        SelectInDialog(dialog, formula);
        auto* page = ShownFrame<TWFRM_CalcFormula>(dialog);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->EdtName()->text(), u"Sum of cations"_s);
        EXPECT_EQ(page->LblDestinationUnit()->text(), u"mg/l"_s);
        // The starting choice is the entry for all parameters, so the stored CA below must come
        // from this test.
        EXPECT_EQ(page->CmbEventField()->currentText(), u"<all parameters>"_s);
        TBorlexComboBox* events = page->CmbEventField();
        driver.Activate(events);
        QTest::keyClick(events, Qt::Key_Home);
        // Goes down one entry at a time until the caption ends with the field name in brackets.
        // The test on the index ends the loop at the last entry if there is no such caption, and
        // the check of the stored event field then fails instead of the test hanging.
        while (!events->currentText().endsWith(u"[CA]"_s) && events->currentIndex() < events->count() - 1)
            QTest::keyClick(events, Qt::Key_Down);
        EXPECT_EQ(page->LblEventFieldUnit()->text(), u"mg/l"_s);
        driver.Activate(page->CbxLastValid());
        QTest::keyClick(page->CbxLastValid(), Qt::Key_Space);

        TWClass_CompList* list = type->CompareLists()->Group(0)->CompLists()->List(0);
        // Moving to another object leaves the formula's page without a separate OK. The one OK at
        // the end has to save the formula and the list together.
        SelectInDialog(dialog, list);
        auto* lists = ShownFrame<TWFRM_CompList>(dialog);
        ASSERT_NE(lists, nullptr);
        // Opens the small dialog for one comparison value, which the second handler fills in and
        // closes before OK is clicked here.
        driver.Click(lists->SBAdd());
        driver.Click(dialog.ButtonOK);
    });
    driver.OnWindow<TFrmCompField>([&](TFrmCompField& dialog) {
        ++seen;
        driver.Activate(dialog.EdtFieldName());
        // Small letters again: the stored list is asked for SO4.
        QTest::keyClicks(dialog.EdtFieldName(), u"so4"_s);
        driver.Activate(dialog.EdtCompValue());
        // The comma is read as the decimal sign, so the stored number is 250.5 and neither 250 nor
        // 2505.
        QTest::keyClicks(dialog.EdtCompValue(), u"250,5"_s);
        QTest::keyClick(dialog.EdtCompValue(), Qt::Key_Tab);
        QTest::keyClicks(dialog.EdtCmpUnit(), u"mg/l"_s);
        driver.Click(dialog.BtnOk());
    });
    driver.ClickCommand(LocalizedString(6438));
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(seen, 2);
    const auto stored = StoredDescription();
    const TWClass_MeasurementDataType* wan = stored->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    const TWClass_CalcFormula* formula = wan->CalcFormulas()->Formula(0);
    EXPECT_EQ(formula->EventField(), u"CA"_s);
    EXPECT_TRUE(formula->LastValid());
    const TWClass_CompList* list = wan->CompareLists()->Group(0)->CompLists()->List(0);
    const TWClass_CompListField* sulphate = list->CompListFields()->FIELD_Get(u"SO4"_s);
    ASSERT_NE(sulphate, nullptr);
    EXPECT_DOUBLE_EQ(sulphate->Value(), 250.5);
    // The unit typed for the comparison value is found on the field definition that belongs to it,
    // not on the value entry itself.
    EXPECT_EQ(sulphate->Field()->Field_Unit(), u"mg/l"_s);
}
