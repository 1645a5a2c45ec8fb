// The working part of the object data editor on a real project database: binding to nodes, the
// button and key rules, the stored settings and the location program.
#include "ObjectEditorTestSupport.h"

#include "MessageDialogRecorder.h"

#include "commands/TBorlexProgramFlags.h"
#include "database/schema/TPJO_Database.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/TZoridCall.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorControllerTestDetail {

// The node borrows the open database of the site, so the site has to outlive every controller that
// was given the node. No lookup happens here: an id without an object, such as 77, still gives a
// well-formed node, and only loading it fails.
TObjectEditorNode ObjectNode(TEditorSite& site, int32_t objectID = 1)
{
    TObjectEditorNode node;
    node.Kind = TObjectEditorNode::nk_Object;
    node.PJODatabase = site.Physical;
    node.Database = site.Database;
    node.ProjectID = ProjectID;
    node.ObjectID = objectID;
    return node;
}

// ObjectID stays unset because a query stands for many objects. An empty invTypes list is a legal
// node, yet the controller answers it with the message for a query without objects.
TObjectEditorNode QueryNode(TEditorSite& site, const QString& objectType, const QStringList& invTypes)
{
    TObjectEditorNode node;
    node.Kind = TObjectEditorNode::nk_Query;
    node.PJODatabase = site.Physical;
    node.Database = site.Database;
    node.ProjectID = ProjectID;
    node.ObjectTypeDesc = objectType;
    node.InvTypes = invTypes;
    return node;
}

// The per-user settings in a file of the test's own while it lives.
class TRegistryScope
{
public:
    // The previous file name is read in the initializer list, before the body redirects the
    // settings. Swapping the two would save the temporary name and leave later tests writing to a
    // removed folder.
    TRegistryScope() : FPrevious(ExtReg_RegistryFileName())
    {
        ExtReg_SetRegistryFileName(FDir.filePath(u"r.ini"_s));
    }
    // The destructor body runs before the members are destroyed, so the old file name is back in
    // force before QTemporaryDir deletes the folder with r.ini in it.
    ~TRegistryScope() { ExtReg_SetRegistryFileName(FPrevious); }

private:
    QTemporaryDir FDir;
    QString FPrevious;
};

} // namespace ObjectEditorControllerTestDetail

using namespace ObjectEditorControllerTestDetail;

// Refusal is checked from three sides: the return value of PrepareNode, the label shown instead of
// a page, and the missing note after ShowNodeData.
TEST(ObjectEditorController, NodesItCannotShowGiveTheirMessageAndNoPage)
{
    TEditorSite site;
    struct TCase
    {
        const char* What;
        TObjectEditorNode Node;
        QString Label;
        // Doubles as the expected result: validgc_NoValidClass means that PrepareNode has to
        // return false, any other mode that it returns true.
        TValidVAVClass Mode;
    };
    TObjectEditorNode other;
    other.Kind = TObjectEditorNode::nk_Other;
    TObjectEditorNode noDatabase = ObjectNode(site);
    noDatabase.PJODatabase = nullptr;
    // Apart from the flag set next, this is the same node as in the "query" row, so the flag alone
    // decides between refusal and the query mode.
    TObjectEditorNode hidden = QueryNode(site, ObjectType, {u"BOH"_s});
    hidden.GeneralDataGridHidden = true;
    const TCase cases[] = {
        {"another node", other, LocalizedString(2576), validgc_NoValidClass},
        {"no database", noDatabase, LocalizedString(2576), validgc_NoValidClass},
        {"grid command hidden", hidden, LocalizedString(2576), validgc_NoValidClass},
        {"empty query", QueryNode(site, ObjectType, {}), LocalizedString(1438), validgc_NoValidClass},
        {"query", QueryNode(site, ObjectType, {u"BOH"_s}), QString(), validgc_ObjectQuery},
        {"object", ObjectNode(site), QString(), validgc_SingleObject},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new controller for each row keeps the label and mode of one node from leaking into the
        // expectations of the next.
        TObjectEditorController controller;
        controller.InitMethod();
        EXPECT_EQ(controller.PrepareNode(c.Node), c.Mode != validgc_NoValidClass);
        EXPECT_EQ(controller.LabelMessage(), c.Label);
        EXPECT_EQ(controller.ValidVAVClass, c.Mode);
        // Called after a refusal too, where it has to leave the note null. A query passes
        // PrepareNode but gets no note either; only a single object has one.
        controller.ShowNodeData();
        EXPECT_EQ(controller.EditNote() != nullptr, c.Mode == validgc_SingleObject);
    }
    // The rows compare against LocalizedString itself and would hold for any wording, so the text
    // behind one id is pinned here.
    EXPECT_EQ(LocalizedString(1438), u"The query contains no objects."_s);

    // A type whose general data may not go into a grid names itself.
    TWClass_TableDescription* head =
        site.Physical->DatabaseOTD()->TableStructureByDescriptor(u"BHHEAD"_s)->Description();
    // The flag sits in the table description of the open site database, not in the controller. It
    // is therefore taken back right after PrepareNode, before the label is compared.
    head->SetIsClassData(true);
    TObjectEditorController controller;
    EXPECT_FALSE(controller.PrepareNode(QueryNode(site, ObjectType, {u"BOH"_s})));
    head->SetIsClassData(false);
    EXPECT_EQ(controller.LabelMessage(),
              LocalizedStringFmt(
                  1440, {site.Physical->DatabaseOTD()->ObjectTypeDisplayNameUILocalized(ObjectType)}));
    EXPECT_TRUE(controller.LabelMessage().contains(u"Borehole"_s)) << controller.LabelMessage().toStdString();
}

TEST(ObjectEditorController, ALoadFailureFreesTheObjectAndAMissingPageFallsBack)
{
    TEditorSite site;
    TObjectEditorController controller;
    controller.InitMethod();
    // PrepareNode accepts object 77 because it does not load it. The missing object shows up only
    // in ShowNodeData, which throws and must leave neither an object nor a note behind.
    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site, 77)));
    EXPECT_THROW(controller.ShowNodeData(), EBorlexError);
    EXPECT_EQ(controller.BorlexObject(), nullptr);
    EXPECT_EQ(controller.EditNote(), nullptr);
    EXPECT_EQ(controller.LabelMessage(), LocalizedString(2576));

    // A borehole has no result tables: the editor falls back to the general data.
    controller.GBActEditor = DMDEditor;
    // The controller that just failed is used again on purpose: a failed load must not keep it
    // from showing the next object, and the label it left has to be cleared.
    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site)));
    controller.ShowNodeData();
    EXPECT_EQ(controller.GBActEditor, TITEditor);
    EXPECT_EQ(TObjectEditorController::PageButtonOf(controller.GBActEditor), TB_Stamm);
    EXPECT_NE(controller.EditNote(), nullptr);
    EXPECT_TRUE(controller.LabelMessage().isEmpty());
}

// Status says whether a button can be used, visibility whether it is shown at all. The two are
// asked separately, since a visible button may well be disabled.
TEST(ObjectEditorController, ButtonRulesOfTheModesAndPages)
{
    TEditorSite site;
    TObjectEditorController controller;
    controller.InitMethod();
    // Query mode: only the general data, and the jump to the focused object.
    ASSERT_TRUE(controller.PrepareNode(QueryNode(site, ObjectType, {u"BOH"_s})));
    EXPECT_TRUE(controller.GetControlStatus(TB_Stamm));
    for (int32_t tag : {TB_SVZ, TB_PBM, TB_ASB, TB_SND, TB_Link, TB_HExt, TB_HNM, TB_DMD})
        EXPECT_FALSE(controller.GetControlStatus(tag)) << tag;
    EXPECT_TRUE(controller.GetControlVisible(TB_JumpToObject));

    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site)));
    controller.ShowNodeData();
    // The jump button belongs to the query mode, so it disappears once the same controller is
    // bound to a single object.
    EXPECT_FALSE(controller.GetControlVisible(TB_JumpToObject));
    EXPECT_TRUE(controller.GetControlVisible(TB_Cut));
    controller.ClassPanelShown = true;
    for (int32_t tag : {TB_Cut, TB_Copy, TB_Paste})
        EXPECT_FALSE(controller.GetControlVisible(tag)) << tag;
    controller.ClassPanelShown = false;

    // The well-construction navigation by the table type shown.
    const struct
    {
        int32_t TableType;
        bool PreviousNext;
        // Tells the two pairs of buttons apart: type 8 shows previous and next but not first and
        // last, type 4 shows all four, and type 3 shows none.
        bool FirstLast;
    } wells[] = {{3, false, false}, {8, true, false}, {4, true, true}};
    // Page and table type are set directly, without loading a well-construction page, because the
    // visibility rule reads just these two values.
    controller.GBActEditor = ASBEditor;
    for (const auto& w : wells) {
        controller.ASBActTabType = w.TableType;
        EXPECT_EQ(controller.GetControlVisible(TB_PrevDS), w.PreviousNext) << w.TableType;
        EXPECT_EQ(controller.GetControlVisible(TB_NextDS), w.PreviousNext) << w.TableType;
        EXPECT_EQ(controller.GetControlVisible(TB_TopDS), w.FirstLast) << w.TableType;
        EXPECT_EQ(controller.GetControlVisible(TB_BottomDS), w.FirstLast) << w.TableType;
    }
    // The edit and save rules below are asked for the general data page, so the page has to be set
    // back first.
    controller.GBActEditor = TITEditor;

    // Viewing: editing offered, saving not; editing: the reverse of the undo and save buttons.
    EXPECT_TRUE(controller.GetControlStatus(TB_Edit));
    EXPECT_FALSE(controller.GetControlStatus(TB_Save));
    EXPECT_FALSE(controller.GetControlStatus(TB_StammDef));
    controller.SetEditMode(true);
    EXPECT_TRUE(controller.GetControlStatus(TB_Save));
    EXPECT_TRUE(controller.GetControlStatus(TB_Undo));
    EXPECT_TRUE(controller.GetControlStatus(TB_StammDef));
}

// A true result from KeyDown means the key is used up, which is a separate matter from whether its
// command ran. The layer page claims its keys even while the buttons are disabled.
TEST(ObjectEditorController, KeysOfTheLayerPageAreConsumedEvenWhenDisabled)
{
    TEditorSite site;
    TObjectEditorController controller;
    controller.InitMethod();
    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site)));
    controller.ShowNodeData();
    ASSERT_NE(controller.EditNote(), nullptr);
    controller.GBActEditor = SCHEditor;
    // Taken before the keys are sent: the unchanged count afterwards shows that insert and delete
    // were swallowed without touching the records.
    const int32_t records = controller.EditNote()->RecordCount();
    EXPECT_FALSE(controller.GetControlStatus(TB_InsertLine));
    EXPECT_TRUE(controller.KeyDown(Qt::Key_Insert, Qt::NoModifier));
    EXPECT_TRUE(controller.KeyDown(Qt::Key_D, Qt::ControlModifier));
    EXPECT_TRUE(controller.KeyDown(Qt::Key_Delete, Qt::ControlModifier));
    EXPECT_EQ(controller.EditNote()->RecordCount(), records);
    // Modifiers are part of the match: Insert alone is claimed, Shift+Insert is passed on, as is a
    // plain letter.
    EXPECT_FALSE(controller.KeyDown(Qt::Key_A, Qt::NoModifier));
    EXPECT_FALSE(controller.KeyDown(Qt::Key_Insert, Qt::ShiftModifier));
    controller.GBActEditor = TITEditor;
    EXPECT_FALSE(controller.KeyDown(Qt::Key_Insert, Qt::NoModifier));
}

TEST(ObjectEditorController, WhileTheProgramIsBusyEveryCommandIsIgnored)
{
    TEditorSite site;
    TObjectEditorController controller;
    controller.InitMethod();
    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site)));
    controller.ShowNodeData();
    // The flag is shared by the whole program, so it is cleared before the expectations run. The
    // result of KeyDown is kept in a variable for that reason.
    BorlexProgramFlags().ActionInProgress = true;
    controller.ExecuteToolButtonClick(TB_Edit, true);
    controller.StartEditing();
    const bool consumed = controller.KeyDown(Qt::Key_Insert, Qt::NoModifier);
    BorlexProgramFlags().ActionInProgress = false;
    EXPECT_FALSE(controller.InEditMode());
    EXPECT_FALSE(consumed);
    // The same call that was ignored above now takes effect, which shows that the flag was what
    // held it back.
    controller.ExecuteToolButtonClick(TB_Edit, true);
    EXPECT_TRUE(controller.InEditMode());
}

TEST(ObjectEditorController, AnInputErrorBlocksLeavingTheObject)
{
    TEditorSite site;
    TObjectEditorController controller;
    controller.InitMethod();
    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site)));
    controller.ShowNodeData();
    controller.SetEditMode(true);
    ASSERT_TRUE(controller.InEditMode());
    EXPECT_TRUE(controller.CanChangeNode(false));
    // The name is required.
    controller.EditNote()->SetFieldContent(u"LONGNAME"_s, QString());
    // The error follows the current content of the field: emptying LONGNAME raises it, and filling
    // it again lifts the block without saving or leaving edit mode.
    EXPECT_TRUE(controller.HasInputErrors());
    EXPECT_FALSE(controller.CanChangeNode(false));
    controller.EditNote()->SetFieldContent(u"LONGNAME"_s, u"BH 1"_s);
    EXPECT_TRUE(controller.CanChangeNode(false));
}

TEST(ObjectEditorController, ShortcutListAndLongHelpKey)
{
    // Codes 112 to 123 map to F1 to F12, so the number is the code minus 111: 113 gives 2 and
    // "Ctrl+F2". The neighbours 111 and 124 check both ends and give an empty text.
    const struct
    {
        int32_t Code;
        QString Text;
    } keys[] = {
        {112, u"Ctrl+F1"_s}, {113, u"Ctrl+F2"_s}, {123, u"Ctrl+F12"_s}, {111, QString()}, {124, QString()}};
    for (const auto& k : keys)
        EXPECT_EQ(TObjectEditorController::LongHelpKeyText(k.Code), k.Text) << k.Code;

    // A grid page: the arrow keys step through the records, PgDn pages (no tabs to step through).
    TObjectEditorController controller;
    // No node is bound here; the list is built from the current page and the grid flag alone.
    controller.GBActEditor = LNKEditor;
    controller.GridShown = true;
    const QString list = controller.ShortcutHelpText();
    EXPECT_TRUE(list.contains(LocalizedString(2944) + u":"_s)) << list.toStdString();
    EXPECT_TRUE(list.contains(LocalizedString(2945) + u":"_s)) << list.toStdString();
    EXPECT_FALSE(list.contains(LocalizedString(2934))) << list.toStdString();
    EXPECT_TRUE(list.contains(u"PgDn:\t\t\t"_s + LocalizedString(2942))) << list.toStdString();
}

TEST(ObjectEditorController, StoredFontSettingsAndWhenThePreviewSettingsAreWritten)
{
    // Has to stand before the first write, so that the settings of the user running the tests stay
    // untouched.
    TRegistryScope registry;
    const QString key = TObjectEditorSettings::RegistryKey;
    const QString section = TObjectEditorSettings::RegistrySection;
    const struct
    {
        QString Name;
        // Arial is not accepted and reads back as Courier New, while FixedSys and Courier New are
        // kept.
        QString ReadName;
    } names[] = {
        {u"Arial"_s, u"Courier New"_s}, {u"FixedSys"_s, u"FixedSys"_s}, {u"Courier New"_s, u"Courier New"_s}};
    for (const auto& n : names) {
        ExtReg_WriteString(key, section, u"FontName"_s, n.Name);
        // The object is new in each round, but what it reads lands in the shared
        // LayerEditorFontSettings, which is where the result is checked.
        TObjectEditorSettings settings;
        settings.ReadEditSettings();
        EXPECT_EQ(LayerEditorFontSettings().Name, n.ReadName);
    }
    const struct
    {
        QString Stored;
        // Sizes 8, 9 and 12 are kept as stored. 14, 7 and the unreadable "abc" all fall back to
        // 10.
        int32_t Read;
    } sizes[] = {{u"14"_s, 10}, {u"9"_s, 9}, {u"8"_s, 8}, {u"12"_s, 12}, {u"7"_s, 10}, {u"abc"_s, 10}};
    for (const auto& s : sizes) {
        ExtReg_WriteString(key, section, u"FontSize"_s, s.Stored);
        TObjectEditorSettings settings;
        settings.ReadEditSettings();
        EXPECT_EQ(LayerEditorFontSettings().Size, s.Read) << s.Stored.toStdString();
    }

    TObjectEditorController controller;
    controller.InitMethod();
    // The preview switches are written at once. The default given to each read is the opposite of
    // the expected value, so a missing entry would fail the test.
    controller.SetPrevGraphDown(false);
    EXPECT_FALSE(ExtReg_ReadBool(key, section, u"GraphicPreview"_s, true));
    controller.SetPrevMapDown(true);
    EXPECT_TRUE(ExtReg_ReadBool(key, section, u"MapPreview"_s, false));
    // The heights stay in memory until DoneMethod writes them. The default of -1 in the reads
    // before it shows that no entry exists yet.
    controller.Settings().TextPreviewHeight = 123;
    controller.Settings().MapPreviewHeight = 77;
    EXPECT_EQ(ExtReg_ReadInteger(key, section, u"TextPreviewHeight"_s, -1), -1);
    EXPECT_EQ(ExtReg_ReadInteger(key, section, u"MapPreviewHeight"_s, -1), -1);
    controller.DoneMethod();
    EXPECT_EQ(ExtReg_ReadInteger(key, section, u"TextPreviewHeight"_s, -1), 123);
    EXPECT_EQ(ExtReg_ReadInteger(key, section, u"MapPreviewHeight"_s, -1), 77);
}

// The page is the final digit of the table name minus one, so SHSTSVZ3 gives 2 and SHSTSVZ1 gives
// 0. The table must carry the prefix that goes with the mask and a digit the mask has a page for:
// SVZ3, SHSTSVZ6 and KRUVSVZ4 give -1, meaning no page. The case of the mask name does not matter.
TEST(ObjectEditorController, TheLastLayerTablePreselectsAPageOfTheSpecialMasks)
{
    const struct
    {
        QString Mask;
        QString LayerTable;
        int Page;
    } cases[] = {
        {u"SHSTMSVZ"_s, u"SHSTSVZ3"_s, 2}, {u"SHSTMSVZ"_s, u"SHSTSVZ6"_s, -1},
        {u"shstmsvz"_s, u"SHSTSVZ1"_s, 0}, {u"SHSTMSVZ"_s, u"SVZ3"_s, -1},
        {u"KRUVSVST"_s, u"KRUVSVZ3"_s, 2}, {u"KRUVSVST"_s, u"KRUVSVZ4"_s, -1},
        {u"BHHEAD"_s, u"SHSTSVZ3"_s, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TObjectEditorController::SpecialMaskPage(c.Mask, c.LayerTable), c.Page)
            << c.Mask.toStdString() << " " << c.LayerTable.toStdString();
}

TEST(ObjectEditorController, TheLocationProgramGetsEachArgumentAsConfigured)
{
    TEditorSite site;
    TObjectEditorController controller;
    controller.InitMethod();
    ASSERT_TRUE(controller.PrepareNode(ObjectNode(site)));
    controller.ShowNodeData();

    // Nothing configured: the user is told, nothing starts.
    {
        // The recorder lives only in this block and collects the message, so that its text and
        // caption can be compared.
        TMessageDialogRecorder messages;
        controller.ZoridShowLocation();
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts().first().replace(u"\r\n"_s, u" "_s), LocalizedString(1794));
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1793)});
    }

    QTemporaryDir folder;
    // The blank in the file name is deliberate: the program path itself has to survive the
    // splitting as one quoted piece.
    const QString script = folder.filePath(u"show location.sh"_s);
    const QString output = folder.filePath(u"arguments.txt"_s);
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes one argument per line into a .part file and renames it at the end. The
        // output name therefore appears only with its full content, and waiting for the file to
        // exist is enough.
        file.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + output.toUtf8() +
                    ".part\"\nmv \"" + output.toUtf8() + ".part\" \"" + output.toUtf8() + "\"\n"));
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Values never split or join arguments; a quote, a blank and a semicolon reach the program as
    // they stand.
    controller.ZoridStart(u"\""_s + script +
                          u"\" \"two words\" *prj_id* --object=*LOC_ID* \"say \"\"\"hi\"\"\"; rm x\" "
                          u"$%BORLEXROOT$\\maps"_s);
    // The program runs on its own after ZoridStart, so its output has to be waited for.
    // Placeholders match in either case: *prj_id* becomes the project id and *LOC_ID* becomes 1.
    // Three quotes inside a quoted piece give one literal quote, and $%BORLEXROOT$ with the
    // backslash after it becomes the program data folder.
    ASSERT_TRUE(site.Driver.WaitFor([&] { return QFile::exists(output); }));
    QFile result(output);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line break. An empty argument would
    // vanish here as well, so that case is checked on SplitCommandLine below.
    const QStringList arguments = QString::fromUtf8(result.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(arguments, (QStringList{u"two words"_s, ProjectID, u"--object=1"_s, u"say \"hi\"; rm x"_s,
                                      ProgramDataFolder() + u"maps"_s}));

    // A line that cannot be split starts nothing.
    EXPECT_THROW(controller.ZoridStart(u"\""_s + script + u" \"unclosed"_s), EBorlexError);
    EXPECT_THROW(TZoridCall::SplitCommandLine(u"prog \"open"_s), EBorlexError);
    // A run of blanks separates only once, and blanks at either end add nothing, but a quoted
    // empty piece counts as an argument: the line gives three entries, the middle one empty.
    EXPECT_EQ(TZoridCall::SplitCommandLine(u"  a   \"\"  b  "_s), (QStringList{u"a"_s, QString(), u"b"_s}));
}
