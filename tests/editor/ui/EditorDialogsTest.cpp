// The single-task dialogs of the object editor, each opened over the running program's main
// window and answered as a user answers it.
#include "../MaskTestSupport.h"
#include "BorlexTestSupport.h"
#include "LayerTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TextTestPrinters.h"

#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TDLGSVQ.h"
#include "editor/ui/TDlgSelIInv.h"
#include "editor/ui/TDlgSelMaske.h"
#include "editor/ui/TDlg_MaskEdit.h"
#include "editor/ui/TGRF_Language.h"
#include "editor/ui/TSelIsTwo.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EditorDialogsTestDetail {

// The running program; its system library has installed the mask registration.
class EditorDialogs : public ::testing::Test
{
protected:
    // The program registers the loaders of the mask registration before it starts; the loaders
    // held before are put back afterwards.
    void SetUp() override
    {
        // Both slots are read before the registration below; read after it, they would hold this
        // fixture's loaders and TearDown would have nothing older to put back.
        PreviousMasks = SystemLibraryLoader(TSystemLibraryStep::sls_InputMasks);
        PreviousFilters = SystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters);
        RegisterInputMaskAndFilterLoaders();
        Main = &Driver.Start();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the program stops first, so it does not run on with the
        // restored loaders.
        Driver.Stop();
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks, PreviousMasks);
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, PreviousFilters);
    }
    TSystemLibraryLoaderSlot PreviousMasks;
    TSystemLibraryLoaderSlot PreviousFilters;
    TBorlexWindowDriver Driver;
    // Set by SetUp and not owned here; the tests pass it to the dialog functions as their last
    // argument.
    TBorlexOM* Main = nullptr;
};

} // namespace EditorDialogsTestDetail

using namespace EditorDialogsTestDetail;

TEST_F(EditorDialogs, TheTwoChoiceDialogConfirmedUnchangedAnswersTheFirst)
{
    // The answer is queued before the dialog is opened, because the call that opens it returns
    // only when the dialog has been answered. The handler runs inside that call, so its captures
    // by reference are still alive.
    Driver.OnWindow<TSelIsTwo>([&](TSelIsTwo& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2667));
        EXPECT_TRUE(dialog.RBFirst->isChecked());
        Driver.Click(dialog.ButtonOK);
    });
    // The first number is the title, as the handler checks. The result counts the choices from 1,
    // which leaves 0 free for a dismissed dialog.
    EXPECT_EQ(ExecuteTwoChoiceDialog(2667, 2677, 2676, Main), 1);
    Driver.OnWindow<TSelIsTwo>([&](TSelIsTwo& dialog) {
        Driver.Click(dialog.RBSecond);
        Driver.Click(dialog.ButtonOK);
    });
    EXPECT_EQ(ExecuteTwoChoiceDialog(2667, 2677, 2676, Main), 2);
    Driver.OnWindow<TSelIsTwo>([&](TSelIsTwo& dialog) { Driver.Dismiss(dialog); });
    EXPECT_EQ(ExecuteTwoChoiceDialog(2667, 2677, 2676, Main), 0);
    // Expectations inside a handler run only if its window opens; without this check a dialog that
    // never came up could pass unnoticed.
    Driver.ExpectAllWindowsSeen();
}

TEST_F(EditorDialogs, TheInvestigationChoiceGivesTheBracketedId)
{
    Driver.OnWindow<TDlgSelIInv>([&](TDlgSelIInv& dialog) {
        // The first entry is selected on opening although id and text are passed in empty, so the
        // handler must move to row 1 to prove that the choice counts.
        EXPECT_EQ(dialog.LBInvestigations->currentRow(), 0);
        dialog.LBInvestigations->setCurrentRow(1);
        Driver.Click(dialog.ButtonOK);
    });
    QString id;
    QString text;
    // Each entry is a text followed by its id in brackets. The second id has 19 letters, A to S,
    // and comes back cut to its first 16, A to P; the text loses the bracket and the space before
    // it.
    EXPECT_TRUE(ExecuteSelectInvidDialog({u"Pit 1 [P1]"_s, u"Pit 2 [ABCDEFGHIJKLMNOPQRS]"_s}, u"Pit"_s, id,
                                         text, Main));
    EXPECT_EQ(id, u"ABCDEFGHIJKLMNOP"_s);
    EXPECT_EQ(text, u"Pit 2"_s);
    Driver.ExpectAllWindowsSeen();
}

TEST_F(EditorDialogs, AnEmptyMaskListSaysWhyAndOpensNothing)
{
    // Made before both calls, so that Requests holds just their messages, in the order of the
    // calls.
    TMessageDialogRecorder messages;
    // The two calls differ only in the name. With one, the message quotes it and adds a second
    // paragraph; with an empty name a different, single text is shown.
    EXPECT_EQ(ExecuteSelectMaskDialog({}, gmaskt_LayerData, u"Bohrung"_s, Main), nullptr);
    EXPECT_EQ(ExecuteSelectMaskDialog({}, gmaskt_LayerData, QString(), Main), nullptr);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(messages.Requests.size(), 2u);
    // The message box breaks long lines.
    const auto oneLine = [](const QString& text) {
        // Works on a copy, since replace changes the string in place. simplified then folds runs
        // of blanks, so "a\r\n\r\nb" becomes "a b" just as "a\r\nb" does.
        return QString(text).replace(u"\r\n"_s, u" "_s).simplified();
    };
    // The expected text goes through the same folding, because it has a paragraph break of its
    // own.
    EXPECT_EQ(oneLine(messages.Texts()[0]), oneLine(LocalizedStringFmt(3011, {TWVariant(u"'Bohrung'"_s)}) +
                                                    u"\r\n\r\n"_s + LocalizedString(3031)));
    EXPECT_EQ(oneLine(messages.Texts()[1]), oneLine(LocalizedString(2679)));
    EXPECT_EQ(messages.Captions(), (QStringList{LocalizedString(2279), LocalizedString(2279)}));
}

TEST_F(EditorDialogs, TheMaskChoiceLoadsTheChosenMaskAndKeepsTheSize)
{
    TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    ASSERT_NE(registration, nullptr);
    // The file name is the descriptor plus the extension, in the registration's folder: the dialog
    // gets only list entries with bracketed descriptors and has to find the mask from those.
    MaskTestSupport::NewMask(u"TESTMSKA"_s)
        ->SaveBorlexClassToFile(QDir(registration->SyslibFolder()).filePath(u"TESTMSKA.WBM"_s));
    MaskTestSupport::NewMask(u"TESTMSKB"_s)
        ->SaveBorlexClassToFile(QDir(registration->SyslibFolder()).filePath(u"TESTMSKB.WBM"_s));
    // The dimension is static, so the dialog's change would outlive this test; the value is kept
    // here and set again at the end.
    const int32_t previousDimension = TWClass_Mask::EditDimension();
    Driver.OnWindow<TDlgSelMaske>([&](TDlgSelMaske& dialog) {
        EXPECT_EQ(dialog.LBMasks->count(), 2);
        // The list shows the entry without its bracketed descriptor: "Second [TESTMSKB]" becomes
        // "Second".
        EXPECT_EQ(dialog.LBMasks->item(1)->text(), u"Second"_s);
        dialog.LBMasks->setCurrentRow(1);
        dialog.RBEnlarged->setChecked(true);
        EXPECT_TRUE(dialog.RBEnlarged->isChecked());
        Driver.Click(dialog.ButtonOK);
    });
    TWClass_Mask* mask = ExecuteSelectMaskDialog({u"First [TESTMSKA]"_s, u"Second [TESTMSKB]"_s},
                                                 gmaskt_LayerData, QString(), Main);
    Driver.ExpectAllWindowsSeen();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), u"TESTMSKB"_s);
    // The last mask is remembered per mask type, by descriptor and not by row. The second dialog
    // finds its row from it: TESTMSKB is the second entry, so row 1.
    EXPECT_EQ(registration->LastUsedMasks[gmaskt_LayerData], u"TESTMSKB"_s);
    EXPECT_EQ(TWClass_Mask::EditDimension(), 1);
    // The last mask is chosen again next time.
    Driver.OnWindow<TDlgSelMaske>([&](TDlgSelMaske& dialog) {
        EXPECT_EQ(dialog.LBMasks->currentRow(), 1);
        EXPECT_TRUE(dialog.RBEnlarged->isChecked());
        Driver.Dismiss(dialog);
    });
    // Dismissing gives null even though a mask was already selected on opening.
    EXPECT_EQ(ExecuteSelectMaskDialog({u"First [TESTMSKA]"_s, u"Second [TESTMSKB]"_s}, gmaskt_LayerData,
                                      QString(), Main),
              nullptr);
    Driver.ExpectAllWindowsSeen();
    TWClass_Mask::SetEditDimension(previousDimension);
}

TEST_F(EditorDialogs, TheMaskRecordDialog)
{
    TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    ASSERT_NE(registration, nullptr);
    const QDir folder(registration->SyslibFolder());
    auto mask = MaskTestSupport::NewMask(u"TESTATTR"_s, 300, 120);
    // The item is called NAME like the table's field below; that shared name ties the edit to
    // field 0 of the record.
    MaskTestSupport::AddEdit(*MaskTestSupport::FirstPage(*mask), u"NAME"_s)
        ->Position()
        ->SetBounds(10, 10, 150, 21);
    const QByteArray good = mask->SaveToBytes();
    WriteFileBytes(folder.filePath(u"TESTATTR.WBM"_s), good);
    QByteArray older = good;
    // Only the header byte is changed, the rest stays a current mask. Writing through the index
    // detaches the copy, so the bytes in good are not touched.
    older[17] = 4;
    WriteFileBytes(folder.filePath(u"TESTOLD.WBM"_s), older);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"old"_s);

    // Without a mask descriptor the edit area says so.
    Driver.OnWindow<TDlg_MaskEdit>([&](TDlg_MaskEdit& dialog) {
        EXPECT_EQ(dialog.LBEditArea->text(), LocalizedString(2749));
        EXPECT_EQ(dialog.Editor(), nullptr);
        Driver.Dismiss(dialog);
    });
    // A dismissed dialog answers false, here with no mask loaded at all.
    EXPECT_FALSE(
        ExecuteMaskEditDialog(u"Attributes"_s, QString(), table->TableStructure(), true, record, Main));
    Driver.ExpectAllWindowsSeen();

    // A mask whose header says the older generation but whose bytes are none: its load error, no
    // window, the record as it was.
    try {
        ExecuteMaskEditDialog(u"Attributes"_s, u"TESTOLD"_s, table->TableStructure(), true, record, Main);
        // Reached only when the call above did not throw.
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        // The errors are a list. Joining them finds the words inside a longer entry, while the
        // next check wants an entry equal to the whole text.
        EXPECT_TRUE(error.Errors().join(u'\n').contains(u"Borlex20-MASK"_s)) << error.what();
        EXPECT_TRUE(error.Errors().contains(LocalizedString(2750)));
    }
    // Covers both attempts so far: neither the dismissed dialog nor the failed load has written to
    // the record.
    EXPECT_EQ(record->GetValue(0), u"old"_s);

    // The record edited in the mask and confirmed.
    Driver.OnWindow<TDlg_MaskEdit>([&](TDlg_MaskEdit& dialog) {
        ASSERT_NE(dialog.Editor(), nullptr);
        EXPECT_EQ(dialog.windowTitle(), u"Attributes"_s);
        // The editor keeps a widget for each edit item, so the mask item is the key both to the
        // control and to its text.
        TWClass_MaskItem_Edit* item = dialog.Mask()->FindItem_Edit(u"NAME"_s);
        QWidget* control = dialog.Editor()->ControlOf(item);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(dialog.Editor()->ControlText(item), u"old"_s);
        Driver.Type(control, u"new"_s);
        Driver.Click(dialog.ButtonOK);
    });
    EXPECT_TRUE(
        ExecuteMaskEditDialog(u"Attributes"_s, u"TESTATTR"_s, table->TableStructure(), true, record, Main));
    Driver.ExpectAllWindowsSeen();
    // The value is exactly the typed text, so typing replaced the "old" that the control showed
    // and OK carried it into the record.
    EXPECT_EQ(record->GetValue(0), u"new"_s);
}

TEST_F(EditorDialogs, TheLanguageDialogWithoutAChangeWritesNothing)
{
    std::vector<QString> writes;
    TLanguageRegistryHook hook;
    // The hook notes the names of the integers written. It refers to the local list, so the
    // previous hook has to be back in place before the test ends.
    hook.WriteInteger = [&](const QString&, const QString& name, int32_t) { writes.push_back(name); };
    const TLanguageRegistryHook previous = SetLanguageRegistryHook(hook);
    const TResourceLanguage language = UserDataInputLanguage();
    Driver.OnWindow<TGRF_Language>([&](TGRF_Language& dialog) {
        // The second argument of the call decides on this panel: false hides it here, true shows
        // it in the second dialog.
        EXPECT_TRUE(dialog.PNTranslation->isHidden());
        EXPECT_TRUE(dialog.PNCategory->isHidden());
        EXPECT_EQ(dialog.TLLanguages->topLevelItemCount(), 12);
        EXPECT_EQ(dialog.ChosenLanguage(), language);
        Driver.Click(dialog.ButtonOK);
    });
    // OK was clicked, yet the answer is false: it tells whether the language changed, not which
    // button closed the dialog.
    EXPECT_FALSE(ExecuteLanguageDialog(QPoint(100, 100), false, QString(), Main));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(writes.empty());

    // Another language is taken and stored.
    const int other = language == gstr_english ? gstr_german : gstr_english;
    Driver.OnWindow<TGRF_Language>([&](TGRF_Language& dialog) {
        EXPECT_FALSE(dialog.PNTranslation->isHidden());
        // The language number serves as the row, which holds because the tree lists the languages
        // in the order of their numbers.
        dialog.TLLanguages->setCurrentItem(dialog.TLLanguages->topLevelItem(other));
        Driver.Click(dialog.ButtonOK);
    });
    EXPECT_TRUE(ExecuteLanguageDialog(QPoint(100, 100), true, QString(), Main));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(UserDataInputLanguage(), other);
    EXPECT_NE(std::find(writes.begin(), writes.end(), u"UserDataInputLId"_s), writes.end());
    // Done while the hook is still installed, so that a write it causes lands in the local list;
    // only then does the previous hook return.
    SetUserDataInputLanguage(language);
    SetLanguageRegistryHook(previous);
}

TEST_F(EditorDialogs, TheLayerQueryPreviewShowsAnEmptyList)
{
    LayerTestSupport::TLayerObject object;
    object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s});
    object.Check();
    object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, u"S"_s});
    object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"G"_s});
    Driver.OnWindow<TDLGSVQ>([&](TDLGSVQ& dialog) {
        // The object has two layers but no queries, so the result list stays empty on both of
        // them.
        EXPECT_EQ(dialog.LBResult->count(), 0);
        EXPECT_EQ(dialog.CBQueries->count(), 0);
        EXPECT_FALSE(dialog.ButtonPrevious->isEnabled());
        EXPECT_TRUE(dialog.ButtonNext->isEnabled());
        Driver.Click(dialog.ButtonNext);
        EXPECT_TRUE(dialog.ButtonPrevious->isEnabled());
        EXPECT_FALSE(dialog.ButtonNext->isEnabled());
        EXPECT_EQ(dialog.LBResult->count(), 0);
        Driver.Click(dialog.ButtonToLayer);
    });
    // Goes in as the layer to start at, counted from 1, and comes back as the layer shown when the
    // dialog closed. One step on from 1 gives 2, the last of the two rows, which is why the next
    // button goes dead there.
    int32_t record = 1;
    EXPECT_TRUE(ExecuteLayerQueryPreviewDialog(*object, u"LAYERS"_s, record, -1, Main));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(record, 2);
}
