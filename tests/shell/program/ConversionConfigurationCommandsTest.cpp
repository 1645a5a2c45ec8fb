// The two commands that edit the object conversion configuration, from the click on the system
// tree: the pages of a conversion, its options, a rule dictionary and a rule, and what OK saves.
#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"
#include "TLoopbackHTTPServer.h"
#include "TW_GuidePictures.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItem.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "import/ui/TDlgCbxLink.h"
#include "import/ui/TWFRM_ObjectConversion.h"
#include "import/ui/TWFRM_ObjectConvertOptions.h"
#include "import/ui/TWFRM_SvzCodeTransformDictionary.h"
#include "import/ui/TWFRM_SvzCodeTransformItem.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PropertyDialogSteps;

namespace ConversionConfigurationCommandsTestDetail {

// The object types folder of the system tree, opened.
QStringList OpenedObjectTypes(TBorlexWindowDriver& driver)
{
    // The root's caption is read from the tree instead of being spelled out, so the path holds
    // whatever the root shows. The two captions together are the node path that SelectNode and
    // ExpandNode take.
    const QString root = driver.Window().SY_TreeView()->topLevelItem(0)->text(0);
    driver.ExpandNode({root});
    return {root, LocalizedString(1982)};
}

// A configuration of one conversion: two object types (one line break), one rule dictionary
// with the rule G -> K.
void WriteConfiguration(const QString& fileName)
{
    // The configuration is built as objects and written by the program's own save method, so this
    // helper needs no knowledge of the file's layout. The saved bytes serve the second test as the
    // state to keep and as the content of its download.
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    TWClass_ObjectConversion* conversion = config->GetObjectConversions()->AddConversion();
    conversion->SetName(u"SEP1"_s);
    // The break is a bare line feed on purpose: the first test checks that showing the page leaves
    // it so, and that typing turns it into carriage return and line feed.
    conversion->SetObjectTypes(u"TRMSTDV1\nTRMKRZV1"_s);
    // The third argument is the name that the dictionary page edits. The first test changes
    // S3PETRO to S3GENES there and afterwards finds the dictionary by CODE, CODE and S3GENES.
    TWClass_SvzCodeTransformDictionary* rules =
        conversion->SvzCodeTransformer()->SvzCodeTransformDictionaries()->AddDictionary(u"CODE"_s, u"CODE"_s,
                                                                                     u"S3PETRO"_s);
    rules->SvzCodeTransformItems()->AddItem(u"G"_s, u"K"_s);
    // The folder of the file may not exist yet; mkpath creates the missing levels and accepts a
    // folder that is already there.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    config->SaveBorlexClassToFile(fileName);
}

// The return type has to be void because ASSERT_TRUE returns without a value. The file is closed
// when the helper ends, so its bytes are written before a caller goes on.
void WriteText(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace ConversionConfigurationCommandsTestDetail

using namespace ConversionConfigurationCommandsTestDetail;

// One visit to the dialog edits the conversion, its options, a rule and its dictionary in turn,
// checking the objects after each step. After OK, a second set of objects is loaded from the file
// to show what was really saved.
TEST(ConversionConfigurationCommands, TheSep3ConfigurationPagesWriteWhatWasTypedAndOKSavesIt)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The path is asked from the running configuration, so the file is written where the command
    // will look for it.
    const QString file = BorlexConfig()->ConfigSystem()->SEP3ConvConf();
    WriteConfiguration(file);
    const QString rulesFile = driver.Folder() + u"rules.csv"_s;
    // The bytes are a UTF-8 byte order mark and one line whose three fields are separated by the
    // section sign (C2 A7): input code a, output code b, remark "new rule". The literals are split
    // because a hexadecimal escape takes in following hex digits: "\xA7b" would be read as one
    // escape.
    WriteText(rulesFile, "\xEF\xBB\xBF" "a" "\xC2\xA7" "b" "\xC2\xA7" "new rule\r\n");
    driver.SelectNode(OpenedObjectTypes(driver));
    ASSERT_TRUE(driver.Offers(LocalizedString(6077)));

    // The handler is registered before the click on the command, because the dialog is worked
    // through while that click is being handled. ExpectAllWindowsSeen after the click then checks
    // that the announced windows appeared.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(6077));
        // The cast is unchecked and relies on this command handing a conversion configuration to
        // the dialog. The pages edit these objects directly, so typed values can be compared here
        // before OK.
        auto* config = static_cast<TWClass_ObjectConvertConfig*>(dialog.WorkParams);
        TWClass_ObjectConversion* conversion = config->GetObjectConversions()->Conversion(0);
        ASSERT_NE(conversion, nullptr);

        // The conversion: showing the page writes nothing (the object types keep their one line
        // break); the name typed renames the node.
        ASSERT_TRUE(ClickInDialog(dialog, conversion));
        // The frame is fetched anew after each click on a node, since each kind of node has its
        // own page. A null pointer means that a page of another type is shown.
        auto* conversionPage = ShownFrame<TWFRM_ObjectConversion>(dialog);
        ASSERT_NE(conversionPage, nullptr);
        EXPECT_EQ(conversionPage->Edt_Name->text(), u"SEP1"_s);
        EXPECT_EQ(conversionPage->Mem_ObjectTypes->toPlainText(), u"TRMSTDV1\nTRMKRZV1"_s);
        EXPECT_EQ(conversion->ObjectTypes(), u"TRMSTDV1\nTRMKRZV1"_s);
        driver.Type(conversionPage->Edt_Name, u"Regional"_s);
        EXPECT_EQ(conversion->Name(), u"Regional"_s);
        EXPECT_NE(dialog.ClassEditPanel()->PropertyTV()->findItems(u"Regional"_s, Qt::MatchRecursive).size(), 0);
        driver.Activate(conversionPage->Mem_ObjectTypes);
        // Ctrl+End puts the cursor behind the last line, so that Return and the typed text add a
        // third line instead of splitting an existing one.
        QTest::keyClick(conversionPage->Mem_ObjectTypes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(conversionPage->Mem_ObjectTypes, Qt::Key_Return);
        QTest::keyClicks(conversionPage->Mem_ObjectTypes, u"VUHBRUNN"_s);
        // An edit writes the whole memo text back, not just the new line: the break between the
        // first two types, a bare line feed until now, has become carriage return and line feed as
        // well.
        EXPECT_EQ(conversion->ObjectTypes(), u"TRMSTDV1\r\nTRMKRZV1\r\nVUHBRUNN"_s);

        // The options: two of the four switches turned.
        TWClass_ObjectConvertOptions* options = conversion->ObjectConvertOptions();
        ASSERT_TRUE(ClickInDialog(dialog, options));
        auto* optionsPage = ShownFrame<TWFRM_ObjectConvertOptions>(dialog);
        ASSERT_NE(optionsPage, nullptr);
        // The starting states matter because a click toggles. The first switch is off and the
        // second on, so one click each turns them in opposite directions.
        EXPECT_FALSE(optionsPage->CBx_MainRockCorrect->isChecked());
        EXPECT_TRUE(optionsPage->CBx_ExtractErrata->isChecked());
        EXPECT_TRUE(optionsPage->Lab_ExtractErrata->wordWrap());
        driver.Click(optionsPage->CBx_MainRockCorrect);
        driver.Click(optionsPage->CBx_ExtractErrata);
        EXPECT_TRUE(options->MainRockCorrection());
        EXPECT_FALSE(options->ExtractErrata());
        // A switch that was not clicked keeps its value, which shows that the page does not mix up
        // its check boxes.
        EXPECT_FALSE(options->HandleIncompleteTexts());

        // The rule: a new output.
        TWClass_SvzCodeTransformDictionary* rules =
            conversion->SvzCodeTransformer()->SvzCodeTransformDictionaries()->Dictionary(0);
        ASSERT_NE(rules, nullptr);
        ASSERT_TRUE(ClickInDialog(dialog, rules->SvzCodeTransformItems()->Item(0)));
        auto* rulePage = ShownFrame<TWFRM_SvzCodeTransformItem>(dialog);
        ASSERT_NE(rulePage, nullptr);
        EXPECT_EQ(rulePage->Edit_InputCode->text(), u"G"_s);
        // The trailing blank is part of the test: the output code must reach the rule untrimmed.
        driver.Type(rulePage->Edit_OutputCode, u"L "_s);
        EXPECT_EQ(rules->SvzCodeTransformItems()->Item(0)->OutputCode(), u"L "_s);

        // The dictionary: its code list; an import answered No keeps the rules, Yes replaces them.
        ASSERT_TRUE(ClickInDialog(dialog, rules));
        auto* dictionaryPage = ShownFrame<TWFRM_SvzCodeTransformDictionary>(dialog);
        ASSERT_NE(dictionaryPage, nullptr);
        EXPECT_EQ(dictionaryPage->Edit_FieldNameInput->text(), u"CODE"_s);
        driver.Type(dictionaryPage->Edit_DictionaryName, u"S3GENES"_s);
        EXPECT_EQ(rules->DictionaryName(), u"S3GENES"_s);
        EXPECT_FALSE(dictionaryPage->Btn_Import->toolTip().isEmpty());
        EXPECT_FALSE(dictionaryPage->Btn_Import->icon().isNull());
        SaveGuidePicture(u"conversion-rule-dictionary.png"_s, dialog);
        QString question;
        // Both answers must be in place before the button is clicked. The import first asks for
        // the file and then whether the existing rules may be replaced.
        driver.OnFileDialog(rulesFile);
        driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
        driver.Click(dictionaryPage->Btn_Import);
        driver.ExpectAllWindowsSeen();
        // The box wraps its text into lines.
        EXPECT_EQ(question.simplified(), LocalizedString(9298));
        // After No the list is untouched: still one rule, with input code G.
        ASSERT_EQ(rules->SvzCodeTransformItems()->Count(), 1);
        EXPECT_EQ(rules->SvzCodeTransformItems()->Item(0)->InputCode(), u"G"_s);
        driver.OnFileDialog(rulesFile);
        driver.OnMessageBox({}, u"Yes"_s);
        driver.Click(dictionaryPage->Btn_Import);
        driver.ExpectAllWindowsSeen();
        // A count of one after Yes proves replacement, since adding the imported rule to the old
        // one would give two. The input code being exactly "a" also shows that the byte order mark
        // did not end up in the first field.
        ASSERT_EQ(rules->SvzCodeTransformItems()->Count(), 1);
        EXPECT_EQ(rules->SvzCodeTransformItems()->Item(0)->InputCode(), u"a"_s);
        EXPECT_EQ(rules->SvzCodeTransformItems()->Item(0)->Remarks(), u"new rule"_s);
        // OK writes the edited objects to the file; up to here the changes exist in memory.
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(6077));
    driver.ExpectAllWindowsSeen();

    // A separate root object is filled from the file, so the checks below cannot be satisfied by
    // the objects the dialog edited.
    auto saved = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    saved->LoadBorlexClassFromFile(file, true);
    const TWClass_ObjectConversion* conversion = saved->GetObjectConversions()->Conversion(0);
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(conversion->Name(), u"Regional"_s);
    // The line typed into the memo counts as an object type of its own after saving and loading.
    EXPECT_TRUE(conversion->HasObjectType(u"VUHBRUNN"_s));
    EXPECT_TRUE(conversion->ObjectConvertOptions()->MainRockCorrection());
    EXPECT_FALSE(conversion->ObjectConvertOptions()->ExtractErrata());
    // The lookup uses the typed name S3GENES with both field names unchanged, so it also proves
    // that the renaming was saved.
    const TWClass_SvzCodeTransformDictionary* rules =
        conversion->SvzCodeTransformer()->GetDictionary(u"CODE"_s, u"CODE"_s, u"S3GENES"_s);
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->SvzCodeTransformItems()->Count(), 1);
    // The output is the imported "b", not the "L " typed earlier, because the import replaced that
    // rule after it was edited.
    EXPECT_EQ(rules->SvzCodeTransformItems()->Item(0)->OutputCode(), u"b"_s);
}

// The command runs four times: cancelled after a change, then with the file missing and the
// download declined, failing and succeeding. The order matters, because the server's request list
// grows from run to run.
TEST(ConversionConfigurationCommands, Sep3ConfigurationCancelAndTheDownloadOfAMissingFile)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString file = BorlexConfig()->ConfigSystem()->SEP3ConvConf();
    WriteConfiguration(file);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    // Closed here because the same file is removed further down, which Windows refuses while a
    // handle is open. The bytes in "before" are used again as the content of the downloadable
    // archive.
    in.close();
    driver.SelectNode(OpenedObjectTypes(driver));
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* config = static_cast<TWClass_ObjectConvertConfig*>(dialog.WorkParams);
        ASSERT_TRUE(ClickInDialog(dialog, config->GetObjectConversions()->Conversion(0)));
        auto* page = ShownFrame<TWFRM_ObjectConversion>(dialog);
        ASSERT_NE(page, nullptr);
        driver.Type(page->Edt_Name, u"Changed"_s);
        // Cancel after a change asks first.
        driver.OnMessageBox({}, u"Yes"_s);
        // Cancel is clicked after the answer to its question has been registered, because the
        // question appears during this click.
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(6077));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Bytes(file), before);

    // A missing file is offered for download: closed without the box, the command stops there.
    ASSERT_TRUE(QFile::remove(file));
    TLoopbackHTTPServer server;
    // The update server's address is pointed at the loopback server before the command runs, so
    // the requests stay on this machine and can be counted.
    BorlexConfig()->WriteString(u"System"_s, u"UpdateServerURL"_s, server.BaseURL());
    driver.OnWindow<TDlgCbxLink>([&](TDlgCbxLink& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(6077));
        EXPECT_EQ(dialog.Lbl()->text(), LocalizedStringFmt(5498, {file}));
        EXPECT_EQ(dialog.LblLink()->text(), LocalizedString(5499));
        EXPECT_EQ(dialog.Cbx()->text(), LocalizedString(5500));
        EXPECT_FALSE(dialog.Cbx()->isChecked());
        driver.Click(dialog.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(6077));
    driver.ExpectAllWindowsSeen();
    // Leaving the box unticked means no download: no request went out, no file was created and no
    // configuration dialog was announced.
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_FALSE(QFile::exists(file));

    // Ticks the box from the keyboard and confirms. Space reaches the box only while it has the
    // focus, and one press ticks it because it starts unticked. Both download runs share this
    // handler.
    const auto tickAndConfirm = [&](TDlgCbxLink& dialog) {
        dialog.Cbx()->setFocus();
        QTest::keyClick(dialog.Cbx(), Qt::Key_Space);
        driver.Click(dialog.ButtonOK());
    };
    // A download that fails tells why and stops the command.
    QStringList lines;
    // The server has not been given the archive yet, so the confirmed download fails and an error
    // dialog follows the box.
    driver.OnWindow<TDlgCbxLink>(tickAndConfirm);
    driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    driver.ClickCommand(LocalizedString(6077));
    driver.ExpectAllWindowsSeen();
    // The list equals exactly one path, so the declined run added nothing and the failed download
    // was not repeated.
    EXPECT_EQ(server.Requests(), QStringList{u"/objecttypes/Convert/ABDBSEP3.zip"_s});
    EXPECT_TRUE(lines.join(u'\n').contains(u"ABDBSEP3.zip"_s)) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(file));

    // Ticked and confirmed: the configuration comes from the update server and opens.
    server.Files.insert(u"/objecttypes/Convert/ABDBSEP3.zip"_s, StoredZipArchive({{"ABDBSEP3.CNV", before}}));
    driver.OnWindow<TDlgCbxLink>(tickAndConfirm);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* config = static_cast<TWClass_ObjectConvertConfig*>(dialog.WorkParams);
        ASSERT_EQ(config->GetObjectConversions()->Count(), 1);
        // Nothing was changed, so Cancel must close the dialog without a question; accordingly no
        // message box is announced for this run.
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(6077));
    driver.ExpectAllWindowsSeen();
    // Two requests in total: the failed download and this one.
    EXPECT_EQ(server.Requests().size(), 2);
    // The unpacked file equals the archived bytes, so neither the download nor opening and
    // cancelling the dialog altered it.
    EXPECT_EQ(Bytes(file), before);
}

// Covers the command on a single object type, where no configuration file exists beforehand: the
// dialog opens on an empty configuration, and OK creates the file even though nothing was entered.
TEST(ConversionConfigurationCommands, AnObjectTypeConversionStartsNewAndIsSavedUnderItsDescriptor)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The setting is written first and then read into the special functions object, which must
    // happen before the node is selected and its command is started.
    BorlexConfig()->WriteString(u"SpecialFunctions"_s, u"NetworkFUMT"_s, u"1"_s);
    BorlexConfig()->ConfigSpecialFunctions()->ReadFromBorlexIni(*BorlexConfig()->IniFile());
    const QStringList folder = OpenedObjectTypes(driver);
    // The folder itself has to be opened too, because the object type to select is one of its
    // children.
    driver.ExpandNode(folder);
    driver.SelectNode(folder + QStringList{u"Borehole"_s});
    // The expected name is the object type's descriptor in capitals with the extension CNV. The
    // check that the file is absent keeps a leftover from passing as the result.
    const QString file = BorlexConfig()->ConfigSystem()->ConfigFolder() + u"BOREHOLE.CNV"_s;
    ASSERT_FALSE(QFile::exists(file));
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(6110));
        auto* config = static_cast<TWClass_ObjectConvertConfig*>(dialog.WorkParams);
        EXPECT_EQ(config->ConversionType(), TObjConvType::cotOther);
        // A new configuration holds no conversion, and asking for index 0 then gives a null
        // pointer.
        EXPECT_EQ(config->GetObjectConversions()->Conversion(0), nullptr);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(6112));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFile::exists(file));
}
