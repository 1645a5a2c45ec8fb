// The XML commands from the running program: the template configuration from the system tree
// (its caption by the right to edit the system, the transform kinds of an attribute, macros typed
// on two lines, OK writing the file and Cancel keeping it) and the automation file a database
// reads when it opens with the XML export.
#include "BorlexTestSupport.h"
#include "ModalDialogAnswers.h"
#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "dictionaries/ui/TDlgSearchCode.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "export/ui/xml/TFunc_XMLExportAutomation.h"
#include "export/ui/xml/TWFRM_XML_Document.h"
#include "export/ui/xml/TWFRM_XML_TransformItem.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_SLQ.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Simple.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_SingleLayerQuery.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_TreeMatch.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace PropertyDialogSteps;

namespace XMLConfigurationWindowTestDetail {

// Asked of the configuration at each call and not kept in a constant, so the helpers below need a
// started driver before they are used.
QString TemplateFile()
{
    return BorlexConfig()->ConfigSystem()->XMLTemplateFile();
}

// One template for SEP 3 objects: the element "Borehole" with the attribute "id".
void WriteTemplates()
{
    // The template is built from the model classes and saved by the same code that the dialog's OK
    // is tested against, so the tests hold no XML text of their own.
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    auto* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->SetDisplayName(u"SEP3 boreholes"_s);
    // The object type decides what the pages offer: the list of transform kinds in the first test
    // and the chosen line of the type list in the template page test both rest on it.
    document->SetOTDescriptor(u"ABDBSEP3"_s);
    document->RootNode()->SetTagName(u"Borehole"_s);
    // The content stays empty, so the attribute starts with the first kind, text 1326, and each
    // test chooses another one itself.
    document->RootNode()->SetAttributContent(u"id"_s, QString());
    config->SaveBorlexClassToFile(TemplateFile());
}

// Builds a new tree from the file, so the checks after OK see what was written and not the objects
// the dialog worked on. The caller owns the tree and must keep it in a variable while it uses item
// pointers taken from it.
std::unique_ptr<TWClass_XML_TemplateConfig> ReadTemplates()
{
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    config->LoadBorlexClassFromFile(TemplateFile(), true);
    return config;
}

// Gives null when the configuration has no first template. The attribute "id" is taken as present,
// so the configuration must stem from WriteTemplates. The pointer belongs to the configuration
// passed in.
TWClass_XML_TransformItem* AttributeItem(const TWClass_XML_TemplateConfig& config)
{
    const TWClass_XML_Document* document = config.XML_Documents()->Document(0);
    return document ? document->RootNode()->Attributes()->AttributeByName(u"id"_s)->TransformItem() : nullptr;
}

// Types the two macro lines into the memo, key by key, with Return between them.
void TypeTwoLines(TBorlexWindowDriver& driver, TBorlexMemo* memo)
{
    driver.Type(memo, u"$BVER$"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    // Plain key clicks continue at the caret behind the Return, so the first line stays as typed.
    QTest::keyClicks(memo, u"$BNR$"_s);
}

// The texts are in row order, so two lists can be compared whole and an index into the list is
// also the row of the box.
QStringList Entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace XMLConfigurationWindowTestDetail

using namespace XMLConfigurationWindowTestDetail;

// Follows one attribute through the dialog: the kind is chosen, the settings page of that kind is
// opened, a macro is typed, and the file is read back after OK.
TEST(XMLConfigurationWindow, AnAttributeOffersItsKindsAndASimpleMacroKeepsItsLineFeed)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    WriteTemplates();
    // Tree paths are made of captions, so the root's caption is read from the tree itself and not
    // written into the test.
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root, LocalizedString(3981)});
    // The handler must be in place before ClickCommand below, because the dialog is worked and
    // closed while the command runs. An ASSERT inside it leaves just the handler, not the test.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4883));
        // The cast is unchecked. It holds because command 3981 opens this dialog on the template
        // configuration; the steps then find their objects in the dialog's own tree of objects.
        auto* config = static_cast<TWClass_XML_TemplateConfig*>(dialog.WorkParams);
        TWClass_XML_TransformItem* item = AttributeItem(*config);
        ASSERT_NE(item, nullptr);
        // Nodes are found by the object they stand for. The click has to come first, as ShownFrame
        // then looks up the page it brought up.
        ASSERT_TRUE(ClickInDialog(dialog, item));
        auto* frame = ShownFrame<TWFRM_XML_TransformItem>(dialog);
        ASSERT_NE(frame, nullptr);
        // Rows 0, 1, 2 and 9 to 15 of the kinds: an attribute of a SEP 3 template.
        QStringList expected;
        // Three texts for rows 0 to 2 and seven for rows 9 to 15 make ten. The lists are compared
        // whole, so a missing kind, an extra one or a changed order fails.
        for (uint16_t text : {1326, 5710, 5729, 8226, 8487, 8493, 8494, 8495, 8501, 8505})
            expected.append(LocalizedString(text));
        EXPECT_EQ(Entries(frame->CBTransformType()), expected);
        EXPECT_EQ(frame->CBTransformType()->currentText(), LocalizedString(1326));
        driver.Choose(frame->CBTransformType(), LocalizedString(5710));
        // The choice reaches the item at once, before OK; the settings clicked next are those of
        // this kind.
        EXPECT_EQ(item->TransformType(), TTransformItemType::Transform_Simple);
        // The kind's settings are the item's node in the tree, under the item's new caption.
        QTreeWidgetItem* itemNode = dialog.ClassEditPanel()->PropertyTV()->SearchNodeByData(item, false);
        ASSERT_NE(itemNode, nullptr);
        EXPECT_EQ(itemNode->text(0), LocalizedString(5705) + u": "_s + LocalizedString(5710));
        ASSERT_TRUE(ClickInDialog(dialog, item->Simple()));
        auto* simple = ShownFrame<TWFRM_XML_TransformItem_Simple>(dialog);
        ASSERT_NE(simple, nullptr);
        TypeTwoLines(driver, simple->Memo1());
        // Return is stored as a single line feed, without a carriage return. The tree match page
        // in the next test gets the same keys and keeps no break at all.
        EXPECT_EQ(item->Simple()->MacroText(), u"$BVER$\n$BNR$"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(3981));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadTemplates();
    TWClass_XML_TransformItem* item = AttributeItem(*written);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TransformType(), TTransformItemType::Transform_Simple);
    // The line feed must also survive the way through the file, where a break inside a text could
    // be lost or changed.
    EXPECT_EQ(item->Simple()->MacroText(), u"$BVER$\n$BNR$"_s);
}

TEST(XMLConfigurationWindow, ATreeMatchMacroIsJoinedAndCancelKeepsTheFile)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    WriteTemplates();
    // Bytes are compared and not reloaded templates, so that even a rewrite with equal content
    // would show after Cancel.
    const QByteArray before = Bytes(TemplateFile());
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root, LocalizedString(3981)});
    // Both passes run the same steps, one ended by Cancel and one by OK. If an ASSERT in here
    // fails, control returns to the calling handler, which still presses its button and closes the
    // dialog.
    const auto typeTreeMatch = [&](TDlg_TWProp& dialog) {
        auto* config = static_cast<TWClass_XML_TemplateConfig*>(dialog.WorkParams);
        TWClass_XML_TransformItem* item = AttributeItem(*config);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(ClickInDialog(dialog, item));
        auto* frame = ShownFrame<TWFRM_XML_TransformItem>(dialog);
        ASSERT_NE(frame, nullptr);
        driver.Choose(frame->CBTransformType(), LocalizedString(8505));
        ASSERT_TRUE(ClickInDialog(dialog, item->TreeMatch()));
        auto* treeMatch = ShownFrame<TWFRM_XML_TransformItem_TreeMatch>(dialog);
        ASSERT_NE(treeMatch, nullptr);
        TypeTwoLines(driver, treeMatch->Memo1());
        // The two typed lines are joined without a space or break: "$BVER$", Return, "$BNR$" gives
        // "$BVER$$BNR$".
        EXPECT_EQ(item->TreeMatch()->MacroText(), u"$BVER$$BNR$"_s);
        // The dictionary is chosen by its line; its descriptor is stored.
        QComboBox* dictionaries = treeMatch->CbxDictionary();
        ASSERT_GT(dictionaries->count(), 0);
        // Also checked in the second pass, after the first has chosen a dictionary and been
        // cancelled, so it shows that the cancelled choice did not stay in memory.
        EXPECT_EQ(dictionaries->currentIndex(), -1);
        // Offered are exactly the registered dictionaries that have a code tree.
        TBorlexStringList registered;
        DictionaryRegistration()->GetDictionaryNameDescList(registered);
        int withoutTree = 0;
        for (int i = 0; i < registered.Count(); ++i) {
            const QString& line = registered[i];
            // A line is a name and a descriptor in brackets. For "Soil [ABC]" the size is 10 and
            // the bracket is at 5, so mid(6, 3) gives "ABC". Searching from the end keeps brackets
            // within the name out of it.
            const qsizetype open = line.lastIndexOf(u'[');
            const QString descriptor = line.mid(open + 1, line.size() - open - 2);
            const TWClass_Dictionary* dictionary =
                DictionaryRegistration()->TryLoadDictionary(descriptor, nullptr);
            // A dictionary that cannot be loaded counts as one without a tree, so its line must be
            // missing from the box too.
            const bool hasTree = dictionary && dictionary->TREE_HasTree();
            withoutTree += hasTree ? 0 : 1;
            // Works both ways: a line with a tree must be found, and a line without one must not
            // be.
            EXPECT_EQ(dictionaries->findText(line) >= 0, hasTree) << line.toStdString();
        }
        // Without such a dictionary the loop would pass even if the box listed all of them
        // unfiltered.
        EXPECT_GT(withoutTree, 0) << "some dictionary has no code tree";
        const QString line = dictionaries->itemText(dictionaries->count() - 1);
        driver.Choose(dictionaries, line);
        const qsizetype open = line.lastIndexOf(u'[');
        EXPECT_EQ(item->TreeMatch()->DicDescriptor(), line.mid(open + 1, line.size() - open - 2));
    };
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        typeTreeMatch(dialog);
        // Set before the click, since the question 8318 comes up while Cancel is being handled.
        driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text, LocalizedString(8318)); });
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(3981));
    EXPECT_EQ(Bytes(TemplateFile()), before);

    // The same input again, now confirmed. It starts from the unchanged file, so what is read back
    // below comes from this pass alone.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        typeTreeMatch(dialog);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(3981));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadTemplates();
    EXPECT_EQ(AttributeItem(*written)->TransformType(), TTransformItemType::Transform_TreeMatch);
    EXPECT_EQ(AttributeItem(*written)->TreeMatch()->MacroText(), u"$BVER$$BNR$"_s);
    EXPECT_FALSE(AttributeItem(*written)->TreeMatch()->DicDescriptor().isEmpty());
}

// A layer element repeated per record of the SEP 3 layer table, whose "Layer" sub-node gets its
// text from a layer query with one condition.
QString WriteLayerQueryTemplate()
{
    // The table name is asked of the type definitions, so the template follows the schema. It is
    // returned for the caller to check that the type has such a table.
    const QString table = SystemObjectTypeDefinitions()->GetLayerQueryTableDescriptor(u"ABDBSEP3"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    auto* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->SetDisplayName(u"SEP3 layers"_s);
    document->SetOTDescriptor(u"ABDBSEP3"_s);
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Layers"_s);
    // The table belongs to the parent element, not to the query: the field list on the query's
    // page is that of the element around it.
    root->TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    root->TransformItem()->Table()->SetSourceTable(table);
    TWClass_XML_TransformItem* item = root->AddSubNode(u"Layer"_s)->TransformItem();
    item->SetTransformType(TTransformItemType::Transform_SingleLayerQuery);
    // An empty condition is put in here because the test fills one in the dialog but does not add
    // one there.
    item->SLQ()
        ->XML_TransformItem_SingleLayerQuerys()
        ->AddClassToCollection<TWClass_XML_TransformItem_SingleLayerQuery>();
    config->SaveBorlexClassToFile(TemplateFile());
    return table;
}

// Gives null if the template or its "Layer" node is missing, so an ASSERT can report it before the
// item is used.
TWClass_XML_TransformItem* LayerItem(const TWClass_XML_TemplateConfig& config)
{
    const TWClass_XML_Document* document = config.XML_Documents()->Document(0);
    const TWClass_XML_Node* layer = document ? document->RootNode()->SubNodeByTagName(u"Layer"_s) : nullptr;
    return layer ? layer->TransformItem() : nullptr;
}

TEST(XMLConfigurationWindow, ALayerQueryChoosesItsFieldAndItsConditionFindsItsCodes)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    ASSERT_FALSE(WriteLayerQueryTemplate().isEmpty());
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root, LocalizedString(3981)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* config = static_cast<TWClass_XML_TemplateConfig*>(dialog.WorkParams);
        TWClass_XML_TransformItem* item = LayerItem(*config);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(ClickInDialog(dialog, item));
        QTreeWidgetItem* itemNode = dialog.ClassEditPanel()->PropertyTV()->SearchNodeByData(item, false);
        ASSERT_NE(itemNode, nullptr);
        // The kind comes from the file this time and not from a choice in the dialog, and the
        // caption must name it all the same.
        EXPECT_EQ(itemNode->text(0), LocalizedString(5705) + u": "_s + LocalizedString(5711));

        // The fields of the layer table above, "name [FIELD]"; the field is stored.
        ASSERT_TRUE(ClickInDialog(dialog, item->SLQ()));
        auto* fields = ShownFrame<TWFRM_XML_TransformItem_SLQ>(dialog);
        ASSERT_NE(fields, nullptr);
        EXPECT_EQ(fields->CBSourceField()->currentIndex(), -1);
        const QStringList lines = Entries(fields->CBSourceField());
        // The name before the brackets is not fixed by the test, so the line is found by its field
        // alone. Choosing that line must store just "PETRO".
        const qsizetype petro = lines.indexOf(QRegularExpression(u".*\\[PETRO\\]$"_s));
        ASSERT_GE(petro, 0) << lines.join(u" | "_s).toStdString();
        driver.Choose(fields->CBSourceField(), lines.at(petro));
        EXPECT_EQ(item->SLQ()->SourceField(), u"PETRO"_s);

        // The condition: typed, then gravel from the code search behind a comma.
        auto* condition = dynamic_cast<TWClass_XML_TransformItem_SingleLayerQuery*>(
            item->SLQ()->XML_TransformItem_SingleLayerQuerys()->CollectionItemClass(0));
        ASSERT_NE(condition, nullptr);
        ASSERT_TRUE(ClickInDialog(dialog, condition));
        auto* single = ShownFrame<TWFRM_XML_TransformItem_SingleLayerQuery>(dialog);
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->DictSearch()->toolTip(), LocalizedString(1747));
        EXPECT_EQ(single->DictWild()->toolTip(), LocalizedString(5932));
        EXPECT_FALSE(single->DictSearch()->icon().isNull());
        EXPECT_FALSE(single->DictWild()->icon().isNull());
        driver.Type(single->EDConditions(), u"S%"_s);
        // Set when the handler has run. Without it, a search window that does not open would leave
        // the checks inside the handler unexecuted and unnoticed.
        bool searched = false;
        OnModal<TDlgSearchCode>(
            [](TDlgSearchCode& search) {
                search.LBEdit->clear();
                int row = -1;
                // Stops at the first row whose code is "G", comparing the code behind the row and
                // not its displayed text. Rows that give no code are passed over.
                for (int i = 0; i < search.LBKlar->count() && row < 0; ++i)
                    if (const TWClass_DictionaryCode* listed = search.GetCodeOfListItem(i);
                        listed && listed->Code() == u"G"_s)
                        row = i;
                ASSERT_GE(row, 0) << "the petrography lists gravel";
                search.LBKlar->setCurrentRow(row);
                QTest::mouseClick(search.ButtonOK, Qt::LeftButton);
            },
            &searched);
        driver.Click(single->DictSearch());
        driver.Settle();
        EXPECT_TRUE(searched);
        // The chosen code is appended to the typed pattern and does not replace it: "S%" and "G"
        // become "S%,G".
        EXPECT_EQ(condition->SingleCondition(), u"S%,G"_s);

        // The result list shows the codes the condition finds.
        bool listed = false;
        QStringList shown;
        OnModal<TDlgQueryCode>(
            [&shown](TDlgQueryCode& codes) {
                // Looked up by object name. If the list is not found, nothing is collected and the
                // check for "G" below fails instead of a null pointer being used.
                const auto* list = codes.findChild<QTreeWidget*>(u"LVCodes"_s);
                for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                    shown.append(list->topLevelItem(i)->text(0));
                QTest::mouseClick(codes.findChild<QPushButton*>(u"BtOK"_s), Qt::LeftButton);
            },
            &listed);
        driver.Click(single->DictWild());
        driver.Settle();
        EXPECT_TRUE(listed);
        // "G" stems from the part behind the comma, so the condition is not read as the first
        // pattern alone.
        EXPECT_TRUE(shown.contains(u"G"_s)) << shown.join(u" "_s).toStdString();
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(3981));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadTemplates();
    TWClass_XML_TransformItem* item = LayerItem(*written);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SLQ()->SourceField(), u"PETRO"_s);
    const auto* condition = dynamic_cast<const TWClass_XML_TransformItem_SingleLayerQuery*>(
        item->SLQ()->XML_TransformItem_SingleLayerQuerys()->CollectionItemClass(0));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->SingleCondition(), u"S%,G"_s);
}

TEST(XMLConfigurationWindow, WithoutTheRightToEditTheCaptionSaysView)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The setting is written while the program runs, then the program is stopped and started again
    // so that it comes up with it. The window and the root's caption are therefore taken from the
    // second start.
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root, LocalizedString(3981)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // This caption carries a colon, while the one with the right to edit, 4883 in the first
        // test, is compared without one.
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4884) + u':');
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(3981));
    driver.ExpectAllWindowsSeen();
}

// Two failures on the way to the file: first the folder cannot be made, then the folder exists but
// refuses the write. The first part puts the folder back before the second begins.
TEST(XMLConfigurationWindow, AConfigurationFolderThatCannotBeMadeNames2759AndAFailedWriteKeepsTheOldFile)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    WriteTemplates();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString folder = QFileInfo(TemplateFile()).absolutePath();
    const QString saved = folder + u".saved"_s;
    // Moving the folder aside keeps the templates in it, and they are needed again in the second
    // part.
    ASSERT_TRUE(QDir().rename(folder, saved));
    // A file where the folder should be: no user can make the folder.
    {
        // Opening for writing creates the empty file, and the block's end closes it. Unlike
        // permission bits, a file in the way also stops a superuser.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    driver.SelectNode({root, LocalizedString(3981)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) { driver.Click(dialog.ButtonOK); });
    QStringList error;
    // Both handlers are set before the command, because the error follows the dialog's OK within
    // the same command.
    driver.OnErrorDialog([&error](const QStringList& lines) { error = lines; });
    driver.ClickCommand(LocalizedString(3981));
    driver.ExpectAllWindowsSeen();
    // The message is expected with the folder in place of "%s". The lines are joined so that it
    // does not matter which of them holds it.
    EXPECT_NE(error.join(u'\n').indexOf(LocalizedString(2759).replace(u"%s"_s, folder)), -1)
        << error.join(u'\n').toStdString();
    // The blocking file has to go first, as it occupies the name the folder is renamed back to.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(saved, folder));

    // A folder that refuses the write keeps the file as it was (seen by a user the folder refuses).
    const QByteArray before = Bytes(TemplateFile());
    // Without the write bit the folder can still be entered and read, but no file can be created
    // in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + u"/probe"_s);
    // Whether the bits have an effect depends on the user, as a superuser passes them. So the test
    // tries to create a file, and where that works it skips the second part.
    const bool writable = probe.open(QIODevice::WriteOnly);
    probe.remove();
    if (!writable) {
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* config = static_cast<TWClass_XML_TemplateConfig*>(dialog.WorkParams);
            // A real change is made so that a write that got through would alter the bytes
            // compared below.
            config->XML_Documents()->Document(0)->SetDisplayName(u"Renamed"_s);
            driver.Click(dialog.ButtonOK);
        });
        // The lines of the first part are still in here and would satisfy the check for an error.
        error.clear();
        driver.OnErrorDialog([&error](const QStringList& lines) { error = lines; });
        driver.ClickCommand(LocalizedString(3981));
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Bytes(TemplateFile()), before);
    }
    // Done whether or not the block above ran, so that the folder can be written and cleaned up
    // again.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(XMLConfigurationWindow, TheTemplatePageRenamesItsNodeAndWritesTheTemplateDescription)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // Needs the restart below, as in the test of the right to edit; the documentation button is
    // expected to be visible with this setting.
    BorlexConfig()->WriteString(u"SpecialFunctions"_s, u"SaveXMLTemplateDocumentation"_s, u"1"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    WriteTemplates();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString description = driver.Folder() + u"description.xml"_s;
    driver.SelectNode({root, LocalizedString(3981)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* config = static_cast<TWClass_XML_TemplateConfig*>(dialog.WorkParams);
        TWClass_XML_Document* document = config->XML_Documents()->Document(0);
        ASSERT_TRUE(ClickInDialog(dialog, document));
        auto* page = ShownFrame<TWFRM_XML_Document>(dialog);
        ASSERT_NE(page, nullptr);
        // The line of the template's type is chosen; another line stores the descriptor in its
        // last brackets.
        EXPECT_TRUE(page->CbxLTDesc()->currentText().endsWith(u"[ABDBSEP3]"_s))
            << page->CbxLTDesc()->currentText().toStdString();
        ASSERT_GT(page->CbxLTDesc()->count(), 1);
        const QString line = page->CbxLTDesc()->itemText(0);
        driver.Choose(page->CbxLTDesc(), line);
        // The expected descriptor is cut from the chosen line itself, so the test does not depend
        // on which type comes first in the list.
        const qsizetype open = line.lastIndexOf(u'[');
        EXPECT_EQ(document->OTDescriptor(), line.mid(open + 1, line.size() - open - 2));
        driver.Type(page->EditDisplayName(), u"SEP3 export"_s);
        EXPECT_EQ(document->DisplayName(), u"SEP3 export"_s);
        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        // The node is looked up by its object, since its caption is what changes. It must show the
        // new name while the dialog is still open.
        EXPECT_EQ(tree->SearchNodeByData(document, false)->text(0), u"SEP3 export"_s);
        ASSERT_TRUE(page->BtnExportDocumentation()->isVisible());
        driver.OnFileDialog(description);
        // The description is written from the open dialog, before OK saves the templates.
        driver.Click(page->BtnExportDocumentation());
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(3981));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(description)));
    // The template was renamed but its element was not, so the tag "Borehole" must still appear in
    // the description.
    EXPECT_NE(Bytes(description).indexOf("Borehole"), -1);
    EXPECT_EQ(ReadTemplates()->XML_Documents()->Document(0)->DisplayName(), u"SEP3 export"_s);
}

TEST(XMLExportAutomationWindow, ADatabaseOpeningWithTheExportReadsItsFileAndAMissingOneNames3692)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString automation = driver.ProgramDataFolder() + u"xmlauto.ini"_s;
    {
        QFile file(automation);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Params]\nExportFolder=/srv/export\nExportTemplate=SEP3 boreholes\nTargetDB=Archive\n");
    }
    // The three entries are written while the program runs and take effect at the next start, when
    // the database is opened by itself and the automation reads its file.
    BorlexConfig()->WriteString(u"Borlex"_s, u"AutoOpen"_s, u"1"_s);
    BorlexConfig()->WriteString(u"Borlex"_s, u"AutoOpenMethodID"_s, u"49"_s);
    // The placeholder is replaced by the program data folder without a separator being added: the
    // check below expects exactly that folder followed by "xmlauto.ini".
    BorlexConfig()->WriteString(u"Borlex"_s, u"XMLExportConfig"_s, u"$%BORLEXROOT$xmlauto.ini"_s);
    driver.Stop();
    // An optional tells a hook that was not called from one called with empty values.
    std::optional<TAutoExportParams> read;
    // Set while the program is stopped, so that it is in place when the database opens. It refers
    // to a local variable, so the earlier hook must be put back before the test ends.
    const auto replaced = TFunc_XMLExportAutomation::SetParamsReadHook(
        [&read](const TAutoExportParams& params) { read = params; });
    driver.Start();
    // The opening may go on after Start has returned, so the test waits for the hook instead of
    // checking at once.
    EXPECT_TRUE(driver.WaitFor([&read] { return read.has_value(); }));
    // EXPECT does not end the test, and an empty optional must not be read. Going on also lets the
    // second half run and the hook be restored.
    if (read) {
        EXPECT_EQ(read->ExportConfigFile, automation);
        EXPECT_EQ(read->ExportFolder, u"/srv/export"_s);
        EXPECT_EQ(read->ExportTemplate, u"SEP3 boreholes"_s);
        EXPECT_EQ(read->TargetDBName, u"Archive"_s);
        // No "ExportTarget" key: the files.
        EXPECT_EQ(read->ExportTarget, 0);
    }

    driver.Stop();
    // Just the file goes; the three entries stay, so the next start takes the same way and finds
    // nothing to read.
    ASSERT_TRUE(QFile::remove(automation));
    // Emptied so that the last check shows whether the second start called the hook.
    read.reset();
    QStringList error;
    // Set before Start, since the error may already come up while the program is starting.
    driver.OnErrorDialog([&error](const QStringList& lines) { error = lines; });
    driver.Start();
    EXPECT_TRUE(driver.WaitFor([&error] { return !error.isEmpty(); }));
    EXPECT_NE(error.join(u'\n').indexOf(LocalizedString(3692).replace(u"%s"_s, automation)), -1)
        << error.join(u'\n').toStdString();
    // With the file missing, the run ends in the error and does not hand over default values.
    EXPECT_FALSE(read.has_value());
    TFunc_XMLExportAutomation::SetParamsReadHook(replaced);
    driver.ExpectAllWindowsSeen();
}
