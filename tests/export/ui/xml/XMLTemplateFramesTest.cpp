// The template frames in a property host, as the user clicks and types: the code-list database's
// tables, the list choice of the code transformation, a node's tag as its caption, and the change
// codes each edit reports.
#include "PropertyFrameHost.h"

#include "export/ui/xml/TWFRM_XML_Attribute.h"
#include "export/ui/xml/TWFRM_XML_Document.h"
#include "export/ui/xml/TWFRM_XML_KeyListConfig.h"
#include "export/ui/xml/TWFRM_XML_Node.h"
#include "export/ui/xml/TWFRM_XML_TransformItem.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_ColorSEP3.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Coord.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_GeneseSEP3.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Macro.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_SLQ.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Simple.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_SingleLayerQuery.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Table.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_TreeMatch.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_WKTCoords.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"

#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace XMLTemplateFramesTestDetail {

// Replaces the whole text as a user would. Deleting first means that an empty text clears the edit
// as well. The characters arrive one at a time, so a frame that listens to text changes reacts
// once per character. Tab moves the focus on, which finishes the edit for frames that store only
// then, and the event loop delivers whatever was queued.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

// Makes an SQLite file with two empty tables and returns its path. The file lives as long as the
// caller's temporary folder. Call it once per folder, since creating the same tables a second time
// fails.
QString CodeFile(const QTemporaryDir& folder)
{
    const QString fileName = folder.filePath(u"codes.sqlite"_s);
    {
        // The block ends the life of the database and query objects before removeDatabase runs; Qt
        // warns about a connection still in use if any of them is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlframecodes"_s);
        db.setDatabaseName(fileName);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"CREATE TABLE CODES (SRC TEXT, DST TEXT, LIST TEXT)"_s));
        EXPECT_TRUE(query.exec(u"CREATE TABLE COLOURS (SRC TEXT, DST TEXT, LIST TEXT)"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"xmlframecodes"_s);
    return fileName;
}

// Keeps the order of the entries, so the comparisons also check how the list is sorted.
QStringList ComboEntries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace XMLTemplateFramesTestDetail

using namespace XMLTemplateFramesTestDetail;

TEST(XMLTemplateFrames, TheCodeListFrameListsTheTablesOfTheFileAndKeepsAStoredOne)
{
    QTemporaryDir folder;
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_KeyListConfig* keys = document->KeyListConfig();
    keys->SetKeyTableName(u"SEP3_BML_Keylist"_s);
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_KeyListConfig>(keys);
    // No file is set yet, so the stored table name is the only entry.
    EXPECT_EQ(ComboEntries(frame->CbxTableNames()), QStringList{u"SEP3_BML_Keylist"_s});

    // The argument is evaluated first, so the database with its tables is already there when its
    // name is typed.
    TypeInto(frame->BtnEditFileName(), CodeFile(folder));
    EXPECT_EQ(keys->DBFileName(), folder.filePath(u"codes.sqlite"_s));
    // The file has only CODES and COLOURS. The stored name stays in the list and stays selected,
    // so naming a file does not silently change the template's table.
    EXPECT_EQ(ComboEntries(frame->CbxTableNames()),
              (QStringList{u"CODES"_s, u"COLOURS"_s, u"SEP3_BML_Keylist"_s}));
    EXPECT_EQ(frame->CbxTableNames()->currentText(), u"SEP3_BML_Keylist"_s);
    EXPECT_FALSE(host.ChangeCodes(keys).empty());
    EXPECT_EQ(host.ChangeCodes(keys).back(), 320);

    frame->CbxTableNames()->setFocus();
    // Home selects the first entry, CODES, and the choice goes straight into the settings without
    // leaving the box.
    QTest::keyClick(frame->CbxTableNames(), Qt::Key_Home);
    EXPECT_EQ(keys->KeyTableName(), u"CODES"_s);
    TypeInto(frame->EditFldSourceKey(), u"SRC"_s);
    EXPECT_EQ(keys->Fld_SourceKey(), u"SRC"_s);
}

TEST(XMLTemplateFrames, TheListNameOfTheCodeTransformationIsOpenOnlyForTheDatabaseTable)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_TransformItem_Simple* simple = document->RootNode()->TransformItem()->Simple();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_TransformItem_Simple>(simple);
    // A new template uses the internal list, for which a list name has no meaning, so its edit
    // starts closed.
    EXPECT_TRUE(frame->RB_Internal()->isChecked());
    EXPECT_FALSE(frame->EditListName()->isEnabled());
    // A real click takes the path of the user, through the button's own signals, where setting the
    // property on the settings object would bypass the frame.
    QTest::mouseClick(frame->RB_DBTable(), Qt::LeftButton, {}, frame->RB_DBTable()->rect().center());
    QApplication::processEvents();
    // Type 1 is the database table; it is the same value a test further down sets directly.
    EXPECT_EQ(simple->ItemListType(), 1);
    EXPECT_TRUE(frame->EditListName()->isEnabled());
    TypeInto(frame->EditListName(), u"NAMES"_s);
    EXPECT_EQ(simple->KeyListDescriptor(), u"NAMES"_s);
    TypeInto(frame->EditSourceTable(), u"S3STAMM"_s);
    EXPECT_EQ(simple->SourceTable(), u"S3STAMM"_s);
    // The radio change and the source table report 320; the list name nothing of its own.
    const std::vector<uint16_t> codes = host.ChangeCodes(simple);
    // One report from the radio button and seven from the source table, because S3STAMM has seven
    // characters typed one by one. Delete on the still empty edit changes nothing and adds none. A
    // different sample text would need a different number here.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), uint16_t(320)), 1 + 7);
}

TEST(XMLTemplateFrames, TheCoordinateFrameStoresItsMacrosAndTheZOption)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_TransformItem_Coord* coord = document->RootNode()->TransformItem()->Coord();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_TransformItem_Coord>(coord);
    // The EPSG codes are kept as text, like the coordinate macros, so a number and a macro are
    // stored the same way.
    TypeInto(frame->EditSourceEPSGMacro(), u"31468"_s);
    TypeInto(frame->EditDestEPSGMacro(), u"25833"_s);
    TypeInto(frame->EditXCoordMacro(), u"$XCOORD$"_s);
    EXPECT_EQ(coord->Macro_SourceEPSG(), u"31468"_s);
    EXPECT_EQ(coord->Macro_DestEPSG(), u"25833"_s);
    EXPECT_EQ(coord->Macro_SourceCoordX(), u"$XCOORD$"_s);
    // Three dimensions are the default; choosing two stores option 1.
    EXPECT_TRUE(frame->RB_Use3D()->isChecked());
    QTest::mouseClick(frame->RB_Use2D(), Qt::LeftButton, {}, frame->RB_Use2D()->rect().center());
    EXPECT_EQ(coord->ZCoordOption(), 1);
}

namespace XMLTemplateFramesTestDetail {

// Every text the frame's edits, memos and lists show.
QStringList ShownTexts(const QWidget* frame)
{
    QStringList texts;
    // The search goes through all levels below the frame, so the inner edit of an editable list
    // box may add its text a second time. That does no harm, as the caller only asks whether a
    // text is contained.
    for (const QLineEdit* edit : frame->findChildren<QLineEdit*>())
        texts.append(edit->text());
    for (const QPlainTextEdit* memo : frame->findChildren<QPlainTextEdit*>())
        texts.append(memo->toPlainText());
    // Only the selected entry counts, so a sample that is merely in the drop-down list does not
    // pass.
    for (const QComboBox* combo : frame->findChildren<QComboBox*>())
        texts.append(combo->currentText());
    return texts;
}

// One frame of the help pictures. Frame only labels failures, Bind prepares the document and opens
// the frame on the right part of it, and Samples are texts that must be visible, though others may
// be as well.
struct THelpPictureCase
{
    const char* Frame;
    // Host and document come in as arguments, so the table holds no state and each case starts
    // from a new pair. The common base class lets frames of different types share the table.
    std::function<TW3PropertyFrame*(TPropertyFrameHost&, TWClass_XML_Document&)> Bind;
    QStringList Samples;
};

} // namespace XMLTemplateFramesTestDetail

// The help pictures show sample values in the frames; the template itself keeps its own.
TEST(XMLTemplateFrames, EachFrameShowsItsSampleValuesForTheHelpPictureAndStoresNone)
{
    using D = TWClass_XML_Document;
    // The lambdas below capture this one by reference, which holds because the table and its use
    // stay within this test.
    const auto item = [](D& document) { return document.RootNode()->TransformItem(); };
    const std::vector<THelpPictureCase> cases = {
        {"Document",
         [](TPropertyFrameHost& host, D& d) { return host.Bind<TWFRM_XML_Document>(&d); },
         {u"KVD-XML v1.3"_s, u"Exportformat KVD Version 1.3"_s}},
        {"Node",
         [](TPropertyFrameHost& host, D& d) { return host.Bind<TWFRM_XML_Node>(d.RootNode()); },
         {u"Borehole"_s}},
        {"Attribute",
         [](TPropertyFrameHost& host, D& d) {
             // Creates the attribute, so that Attribute(0) exists to bind. This happens before the
             // bytes are saved for comparison and so does not count as a change.
             d.RootNode()->SetAttributContent(u"id"_s, QString());
             return host.Bind<TWFRM_XML_Attribute>(d.RootNode()->Attributes()->Attribute(0));
         },
         {u"xmlns:iso19155"_s}},
        {"KeyList",
         [](TPropertyFrameHost& host, D& d) { return host.Bind<TWFRM_XML_KeyListConfig>(d.KeyListConfig()); },
         {u"SEP3_BML_Keylist"_s, u"SEP3_Key"_s, u"BML_Key"_s, u"BML_ListName"_s}},
        {"Simple",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_Simple>(item(d)->Simple());
         },
         {u"S3STAMM"_s, u"$BVER$"_s}},
        {"Macro",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_Macro>(item(d)->Macro());
         },
         {u"$LONGNAME$"_s}},
        {"WKT",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_WKTCoords>(item(d)->WKTCoords());
         },
         {u"$BMLGENIN.BPATHWKT$"_s}},
        {"Table",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_Table>(item(d)->Table());
         },
         {u"S3STAMM"_s}},
        {"SLQ",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_SLQ>(item(d)->SLQ());
         },
         {u"Petrographie [PETRO]"_s}},
        {"SingleCondition",
         [&](TPropertyFrameHost& host, D& d) {
             // The condition is added to the collection first, as the frame needs an existing
             // object to edit.
             auto* conditions = item(d)->SLQ()->XML_TransformItem_SingleLayerQuerys();
             return host.Bind<TWFRM_XML_TransformItem_SingleLayerQuery>(
                 conditions->AddClassToCollection<TWClass_XML_TransformItem_SingleLayerQuery>());
         },
         {u"*Am%"_s, u"Amp"_s}},
        {"Coord",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_Coord>(item(d)->Coord());
         },
         {u"61324"_s, u"72314"_s, u"$XCOORD$"_s, u"$YCOORD$"_s, u"$ZCOORDB$"_s}},
        {"ColorSEP3",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_ColorSEP3>(item(d)->ColorSEP3());
         },
         {u"RockColorNameList"_s}},
        {"GeneseSEP3",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_GeneseSEP3>(item(d)->GeneseSEP3());
         },
         {u"GenesisList"_s}},
        {"TreeMatch",
         [&](TPropertyFrameHost& host, D& d) {
             return host.Bind<TWFRM_XML_TransformItem_TreeMatch>(item(d)->TreeMatch());
         },
         {u","_s}},
    };
    for (const THelpPictureCase& c : cases) {
        // Declared before the host and so destroyed after it: the frame never outlives the object
        // it edits.
        auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
        TPropertyFrameHost host;
        TW3PropertyFrame* frame = c.Bind(host, *document);
        ASSERT_NE(frame, nullptr) << c.Frame;
        TW_Borlex* edited = frame->GetPropertyClassObject();
        // Taken after binding and before the help mode, so the comparison covers just what the
        // sample values do. Comparing the saved bytes covers all stored fields without naming
        // them.
        const QByteArray before = edited->SaveToBytes();
        frame->SetHelpCtrlClassMode(true);
        // Lets queued signals run first; a delayed write into the template would otherwise come
        // after the checks and go unnoticed.
        QApplication::processEvents();
        const QStringList shown = ShownTexts(frame);
        for (const QString& sample : c.Samples)
            EXPECT_TRUE(shown.contains(sample))
                << c.Frame << ": " << sample.toStdString() << " in " << shown.join(u" | "_s).toStdString();
        // Filling the edits with samples fires the same signals as typing does, so the frame must
        // hold back both the storing and the change reports while it shows them.
        EXPECT_EQ(edited->SaveToBytes(), before) << c.Frame;
        EXPECT_TRUE(host.ChangeCodes().empty()) << c.Frame;
    }
}

// The kinds are listed with their pictures, and the item's node shows the chosen kind's one.
TEST(XMLTemplateFrames, TheKindsAreListedWithTheirPicturesAndTheTreeShowsTheKindsSettings)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    // With this object type a node's item is offered 15 kinds, rows 0 to 15 without row 7.
    document->SetOTDescriptor(u"ABDBSEP3"_s);
    TWClass_XML_TransformItem* item = document->RootNode()->TransformItem();
    TPropertyFrameHost host;
    // The checks with NodeOf need the document's tree, which the other tests do without.
    host.Open(document.get());
    auto* frame = host.Bind<TWFRM_XML_TransformItem>(item);
    const QComboBox* kinds = frame->CBTransformType();
    // Must hold before the loop, which uses the box's index for OfferedKinds as well: entry i of
    // one belongs to entry i of the other.
    ASSERT_EQ(size_t(kinds->count()), frame->OfferedKinds().size());
    for (int i = 0; i < kinds->count(); ++i) {
        const int32_t image = frame->OfferedKinds()[size_t(i)].Image;
        ASSERT_FALSE(kinds->itemIcon(i).isNull()) << i;
        // Icons have no comparison of their own, so both are drawn at 16 pixels and compared as
        // images.
        EXPECT_EQ(kinds->itemIcon(i).pixmap(16).toImage(),
                  BorlexListIcon(TBorlexPictureList::Props, image).pixmap(16).toImage())
            << i;
    }
    // Row 3 "Generate subnode": image 71, its table settings below the item.
    const int table = kinds->findText(LocalizedString(5712));
    ASSERT_GE(table, 0);
    EXPECT_EQ(frame->OfferedKinds()[size_t(table)].Image, 71);
    QTreeWidgetItem* itemNode = host.NodeOf(item);
    ASSERT_NE(itemNode, nullptr);
    // The node's caption is the item's name followed by its kind. No kind is chosen yet, so there
    // are no settings below it.
    EXPECT_EQ(itemNode->text(0), LocalizedString(5705) + u": "_s + LocalizedString(1326));
    EXPECT_EQ(itemNode->childCount(), 0);
    QComboBox* combo = frame->CBTransformType();
    combo->setFocus();
    combo->setCurrentIndex(table);
    QApplication::processEvents();
    EXPECT_EQ(item->TransformType(), TTransformItemType::Transform_Table);
    // Looked up again, because the change of kind may rebuild the tree and leave the earlier
    // pointer without its node.
    itemNode = host.NodeOf(item);
    ASSERT_NE(itemNode, nullptr);
    EXPECT_EQ(itemNode->text(0), LocalizedString(5705) + u": "_s + LocalizedString(5712));
    // Only the chosen kind's settings get a node, although the item has a settings object for the
    // simple kind too.
    EXPECT_NE(host.NodeOf(item->Table()), nullptr);
    EXPECT_EQ(host.NodeOf(item->Simple()), nullptr);
    EXPECT_EQ(host.ChangeCodes(item).back(), 320);

    // The element's picture: with a table, repeated per record, then without computation.
    for (const int image : {274, 427, 428})
        EXPECT_NE(FindBorlexPicture(TBorlexPictureList::Props, image), nullptr) << image;
    // The element's picture follows its transform item: 427 with a table, 428 once the generator
    // type is 0, and 274 again with no kind.
    EXPECT_EQ(document->RootNode()->ClassImageIndex(), 427);
    auto* tableFrame = host.Bind<TWFRM_XML_TransformItem_Table>(item->Table());
    tableFrame->RB_multiplySelf()->setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(item->Table()->GeneratorType(), 0);
    EXPECT_EQ(document->RootNode()->ClassImageIndex(), 428);
    // This is still the box of the first frame, so binding the table frame must leave that one
    // alive and connected.
    combo->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(item->TransformType(), TTransformItemType::Transform_Nothing);
    EXPECT_EQ(document->RootNode()->ClassImageIndex(), 274);
}

// The code transformation with the database table reads its codes as its page opens; the tree
// shows them below its settings.
TEST(XMLTemplateFrames, TheDatabaseListOfTheCodeTransformationIsReadAsItsPageOpens)
{
    QTemporaryDir folder;
    const QString file = CodeFile(folder);
    {
        // The tables come without rows, so the codes are added over a second connection, closed
        // and removed like the first.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlframecodes2"_s);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // Two codes belong to the list SOIL and one to ROCK, which shows whether the reading
        // filters by list.
        ASSERT_TRUE(query.exec(u"INSERT INTO CODES VALUES ('G', 'gravel', 'SOIL'), ('S', 'sand', 'SOIL'), "
                               "('X', 'other', 'ROCK')"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"xmlframecodes2"_s);
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_KeyListConfig* keys = document->KeyListConfig();
    // File, table, the three column names and the list name must all be set before the frame is
    // bound, because binding starts the reading.
    keys->SetDBFileName(file);
    keys->SetKeyTableName(u"CODES"_s);
    keys->SetFld_SourceKey(u"SRC"_s);
    keys->SetFld_DestKey(u"DST"_s);
    keys->SetFld_ListDescriptor(u"LIST"_s);
    TWClass_XML_TransformItem_Simple* simple = document->RootNode()->TransformItem()->Simple();
    simple->SetItemListType(1);
    simple->SetKeyListDescriptor(u"SOIL"_s);
    TPropertyFrameHost host;
    host.Bind<TWFRM_XML_TransformItem_Simple>(simple);
    // G and S are read, X is left out because its list is ROCK. So S gives sand, while X gives an
    // empty text just as an unknown code would.
    ASSERT_EQ(simple->RuntimeNodes()->Count(), 2);
    EXPECT_EQ(simple->RuntimeNodes()->TryTransform(u"S"_s), u"sand"_s);
    EXPECT_EQ(simple->RuntimeNodes()->TryTransform(u"X"_s), QString());

    // A list that cannot be read leaves the page usable and the list empty.
    keys->SetKeyTableName(u"MISSING"_s);
    // Without this the two codes read before would still be there, and the count of 0 below would
    // say nothing about the failed reading.
    simple->RuntimeNodes()->FreeAll();
    // A second host opens the page anew, which makes the frame try to read again, this time from a
    // table the file does not have.
    TPropertyFrameHost other;
    EXPECT_NE(other.Bind<TWFRM_XML_TransformItem_Simple>(simple), nullptr);
    EXPECT_EQ(simple->RuntimeNodes()->Count(), 0);
}

// The layer-query fields come from the nearest generator above: a lithology generator's rock rows.
TEST(XMLTemplateFrames, BelowALithologyGeneratorTheLayerQueryOffersTheRockRowFields)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_Node* rocks = document->RootNode();
    // The generator sits on the parent, one level above the item that asks for the fields.
    rocks->TransformItem()->SetTransformType(TTransformItemType::Transform_LithoSEP3);
    TWClass_XML_TransformItem* item = rocks->AddSubNode(u"Rock"_s)->TransformItem();
    item->SetTransformType(TTransformItemType::Transform_SingleLayerQuery);
    // Set before binding, to show that the frame selects a stored field as it opens.
    item->SLQ()->SetSourceField(u"PERCENTAGE"_s);
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_TransformItem_SLQ>(item->SLQ());
    // The box shows field names in brackets, while the settings keep them bare: PERCENTAGE selects
    // [PERCENTAGE], and choosing entry 2, [ROCKCOLOR], stores ROCKCOLOR.
    EXPECT_EQ(ComboEntries(frame->CBSourceField()),
              (QStringList{u"[ROCKNAME]"_s, u"[PERCENTAGE]"_s, u"[ROCKCOLOR]"_s}));
    EXPECT_EQ(frame->CBSourceField()->currentText(), u"[PERCENTAGE]"_s);
    frame->CBSourceField()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(item->SLQ()->SourceField(), u"ROCKCOLOR"_s);
    // The field choice reports nothing of its own.
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Without a generator above there is nothing to choose from.
    rocks->TransformItem()->SetTransformType(TTransformItemType::Transform_Nothing);
    QStringList none;
    // Asked of the item itself, so the answer follows the parent's present kind and not the list
    // the open frame filled earlier.
    item->GetPossibleFieldNames(none);
    EXPECT_TRUE(none.isEmpty());
}
