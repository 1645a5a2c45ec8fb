// The XML export templates: their classes, files, code lists and error summaries.
#include "FuzzCheckSupport.h"
#include "ObjectTestSupport.h"
#include "XMLTemplatesFuzzCheck.h"

#include "export/xml/TW_XMLExportErrors.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLTemplateTest {

// A file that can't be opened gives an empty array instead of failing the test here. HeaderOf then
// answers with its -1 defaults, so the header checks that follow report the failure.
QByteArray Bytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the work and turns a raised EBorlexError into its number, so a table of cases can compare
// plain integers. 0 means that no such error came; exceptions of other types pass through to the
// test framework, which reports them as failures.
int ErrorNumberOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return 0;
}

// A template with a root element "bh:Borehole", an attribute, two sub-elements and a code-list
// database.
TWClass_XML_Document* AddBoreholeTemplate(TWClass_XML_TemplateConfig& config, const QString& name)
{
    // The template stays in the collection of config. The returned pointer is a borrowed one,
    // which callers use while their configuration lives and don't delete.
    auto* document = config.XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->SetDisplayName(name);
    // The euro sign lies outside Latin-1, so this text survives a save and load only when it is
    // stored as Unicode. The round-trip test reads it back.
    document->SetDescription(u"Boreholes for the state survey, Ä ß €"_s);
    document->SetOTDescriptor(u"BOHRUNG"_s);
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"bh:Borehole"_s);
    root->SetAttributContent(u"xmlns:bh"_s, u"urn:borlex:bh"_s);
    TWClass_XML_Node* name_ = root->AddSubNode(u"bh:Name"_s);
    name_->TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    // The fixed text shows up in the node's label, which the round-trip test expects as "bh:Layer
    // (fixed)".
    root->AddSubNode(u"bh:Layer"_s)->SetNodeText(u"fixed"_s);
    document->KeyListConfig()->SetKeyTableName(u"CODES"_s);
    return document;
}

// The header of an object-stream file: old class number, identifier and version.
struct THeader
{
    // The -1 defaults mark a header that was not read, as 0 is a class number that real files
    // carry.
    int16_t OldClass = -1;
    QString Identifier;
    int Major = -1;
    int Minor = -1;
};

// Decodes the header by hand, independent of the reader under test. Bytes 0 and 1 hold the class
// number and bytes 2 and 3 the identifier's length, both low byte first; the identifier follows,
// then one byte each for major and minor version. With the 39 characters of
// "Borlex20-BorlexXMLTemplateConfiguration" the major version is at index 43 and the minor at 44.
THeader HeaderOf(const QByteArray& bytes)
{
    THeader header;
    // Fewer than four bytes can't hold the class number and the length, so the header keeps its
    // defaults.
    if (bytes.size() < 4)
        return header;
    // The casts to uint8_t keep a byte of 0x80 or more from being sign-extended where char is
    // signed, which would set all the higher bits of the result.
    header.OldClass = static_cast<int16_t>(uint8_t(bytes[0]) | (uint8_t(bytes[1]) << 8));
    const int length = uint8_t(bytes[2]) | (uint8_t(bytes[3]) << 8);
    header.Identifier = QString::fromLatin1(bytes.mid(4, length));
    header.Major = uint8_t(bytes[4 + length]);
    header.Minor = uint8_t(bytes[5 + length]);
    return header;
}

// A configuration file as the oldest generation wrote it: major version 1, texts in the 8-bit
// form. It holds one template whose display name is the text in Windows-1252.
QByteArray OldConfigurationFile(const QByteArray& displayName1252)
{
    TBorlexStream stream;
    {
        // The inner block ends the writer's life before the stream's bytes are taken for the
        // result.
        TSWriter writer(stream);
        // These four writes form the header that HeaderOf describes: class number 0, the
        // identifier with its length, major version 1 and minor version 0. The major version is
        // what makes the reader expect 8-bit texts.
        writer.WriteInt16(0);
        writer.WriteSTM_ID(u"Borlex20-BorlexXMLTemplateConfiguration"_s);
        writer.WriteByte(1);
        writer.WriteByte(0);
        // The configuration with its template collection holding one template.
        writer.WriteByte(1);
        writer.WriteByte(0);
        writer.WriteWord16(657);
        writer.WriteInt32(1);
        writer.WriteByte(1);
        writer.WriteByte(1);
        writer.WriteWord16(656);
        writer.WriteInt32(1);
        writer.WriteByte(1);
        writer.WriteByte(0);
        writer.WriteWord16(677);
        writer.WriteInt32(1);
        // The single property written for the template is its display name, so everything else
        // about it is left to the reader's defaults.
        writer.WriteItemHeader(TW_PropertyString::StreamTag, TWClass_XML_Document::PropDisplayName);
        // The length counts bytes, not Unicode characters. In Windows-1252 each character is one
        // byte, so "Böden €" is written with length 7.
        writer.WriteWord16(static_cast<uint16_t>(displayName1252.size()));
        writer.WriteBytes(displayName1252.constData(), displayName1252.size());
    }
    return stream.Data();
}

// The assertion needs a function returning void, and when it fails it leaves this helper but not
// the calling test. The QFile closes at the end of the function, so the bytes are on disk before
// the caller loads them.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Follows two templates through save, load and a second save. The single checks show which part
// was lost; the byte comparison at the end covers what they don't look at.
TEST(XMLTemplateFiles, ConfigurationSavesWithItsHeaderAndResavesByteIdentical)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"XMLTemplates.wxc"_s);
    const QString second = dir.filePath(u"again.wxc"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    AddBoreholeTemplate(*config, u"Boreholes"_s);
    // A second template shows that the collection is read past its first entry, and the checks
    // below look at this later one.
    AddBoreholeTemplate(*config, u"Wells"_s);
    config->SaveBorlexClassToFile(first);

    const THeader header = HeaderOf(Bytes(first));
    EXPECT_EQ(header.OldClass, 0);
    EXPECT_EQ(header.Identifier, u"Borlex20-BorlexXMLTemplateConfiguration"_s);
    EXPECT_EQ(header.Major, 3);
    EXPECT_EQ(header.Minor, 3);

    auto loaded = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    loaded->LoadBorlexClassFromFile(first, true);
    // Fatal checks stand before each use of a looked-up template or sub-node, so a failed load
    // ends the test instead of reaching a null pointer.
    ASSERT_EQ(loaded->XML_Documents()->Count(), 2);
    const TWClass_XML_Document* wells = loaded->XML_Documents()->DocumentByDisplayName(u"Wells"_s);
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(wells->Description(), u"Boreholes for the state survey, Ä ß €"_s);
    EXPECT_EQ(wells->RootNode()->TagName(), u"bh:Borehole"_s);
    ASSERT_EQ(wells->RootNode()->XML_Nodes()->Count(), 2);
    // The sub-nodes must come back in the order in which AddBoreholeTemplate added them: the macro
    // node first, then the one with the fixed text.
    EXPECT_EQ(wells->RootNode()->XML_Nodes()->Node(0)->TransformItem()->TransformType(),
              TTransformItemType::Transform_Macro);
    EXPECT_EQ(wells->RootNode()->XML_Nodes()->Node(1)->GetUserClassName(), u"bh:Layer (fixed)"_s);
    EXPECT_EQ(wells->KeyListConfig()->KeyTableName(), u"CODES"_s);
    loaded->SaveBorlexClassToFile(second);
    // Bytes gives an empty array for an unreadable file, so this comparison leans on the header
    // checks above, which have already shown that the first file has content.
    EXPECT_EQ(Bytes(second), Bytes(first));
}

TEST(XMLTemplateFiles, TheSystemConfigurationNamesTheWxcFile)
{
    auto system = TW_Borlex::CreateRoot<TWClass_BorlexConfigSystem>();
    // Only the end of the path is compared, since the folder in front of it depends on the
    // machine.
    EXPECT_TRUE(system->XMLTemplateFile().endsWith(u"CONFIG/XMLTemplates.wxc"_s)) << system->XMLTemplateFile().toStdString();
}

// Loads an old file and then a new one in the same process. The 8-bit reading chosen for major
// version 1 must not carry over to the next load, or the second display name would come out
// garbled.
TEST(XMLTemplateFiles, MajorVersionOneReadsEightBitTextsAndTheNextLoadUnicode)
{
    QTemporaryDir dir;
    const QString oldFile = dir.filePath(u"old.wxc"_s);
    // The literal is split after \xF6 because a hex escape takes every hex digit that follows, and
    // the "de" of "den" would be read as part of it. In Windows-1252 0xF6 is ö and 0x80 is the
    // euro sign; in Latin-1 0x80 is a control character, so the test also tells these two
    // encodings apart.
    WriteFile(oldFile, OldConfigurationFile(QByteArray("B\xF6" "den \x80")));
    auto old = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    old->LoadBorlexClassFromFile(oldFile, true);
    ASSERT_EQ(old->XML_Documents()->Count(), 1);
    EXPECT_EQ(old->XML_Documents()->Document(0)->DisplayName(), u"Böden €"_s);

    const QString newFile = dir.filePath(u"new.wxc"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    AddBoreholeTemplate(*config, u"Böden €"_s);
    config->SaveBorlexClassToFile(newFile);
    auto loaded = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    loaded->LoadBorlexClassFromFile(newFile, true);
    ASSERT_EQ(loaded->XML_Documents()->Count(), 1);
    EXPECT_EQ(loaded->XML_Documents()->Document(0)->DisplayName(), u"Böden €"_s);
}

TEST(XMLTemplateFiles, FilesOfAnotherTypeOrNewerAreRefused)
{
    QTemporaryDir dir;
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    AddBoreholeTemplate(*config, u"Boreholes"_s);
    const QString templateFile = dir.filePath(u"single.WXT"_s);
    // A file holding a single template carries another identifier than a configuration, which
    // makes it a well-formed file of the wrong type.
    config->XML_Documents()->Document(0)->SaveTemplateFile(templateFile);
    const QString newer = dir.filePath(u"newer.wxc"_s);
    QByteArray bytes = OldConfigurationFile("x");
    // Index 43 is the major version: two bytes of class number, two of length and 39 of identifier
    // come before it. The value 4 is one above the 3 that the current code writes.
    bytes[4 + 39] = char(4);
    WriteFile(newer, bytes);

    const struct
    {
        QString File;
        int Error;
    } cases[] = {{templateFile, 1633}, {newer, 1627}};
    for (const auto& c : cases) {
        // Each case gets a fresh configuration, so the count of 0 below shows that a refused file
        // leaves no half-read template behind.
        auto loaded = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
        EXPECT_EQ(ErrorNumberOf([&] { loaded->LoadBorlexClassFromFile(c.File, true); }), c.Error)
            << c.File.toStdString();
        EXPECT_EQ(loaded->XML_Documents()->Count(), 0);
    }
}

// A template file is written from one template and imported into the same configuration. The copy
// joins the original, so the count becomes 2, and the name comes from the file, not from the
// "Boreholes" stored inside it.
TEST(XMLTemplateFiles, ASingleTemplateFileImportsNamedAfterItsFile)
{
    QTemporaryDir dir;
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    TWClass_XML_Document* document = AddBoreholeTemplate(*config, u"Boreholes"_s);
    const QString file = dir.filePath(u"State survey 2026.WXT"_s);
    document->SaveTemplateFile(file);
    const THeader header = HeaderOf(Bytes(file));
    EXPECT_EQ(header.Identifier, u"Borlex20-BorlexXMLDocumentTemplate"_s);
    EXPECT_EQ(header.OldClass, 0);
    EXPECT_EQ(header.Major, 1);
    EXPECT_EQ(header.Minor, 1);

    TWClass_XML_Document* imported = config->XML_Documents()->ImportTemplateFile(file);
    // Fatal, because the checks below go through this pointer.
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(config->XML_Documents()->Count(), 2);
    EXPECT_EQ(imported->DisplayName(), u"State survey 2026"_s);
    EXPECT_EQ(imported->RootNode()->TagName(), u"bh:Borehole"_s);
    // The attribute was set by AddBoreholeTemplate, so finding it shows that the import brings the
    // nodes' attributes along and not just the tag names.
    EXPECT_EQ(imported->RootNode()->Attributes()->AttributeByName(u"xmlns:bh"_s)->Content(), u"urn:borlex:bh"_s);
}

TEST(XMLTemplateModel, DefaultsNamesAndValidity)
{
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    auto* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    TWClass_XML_Node* root = document->RootNode();
    // A new root gets a localized placeholder as its tag name. That is why it passes the validity
    // check below until the name is emptied.
    EXPECT_EQ(root->TagName(), LocalizedString(1042));
    EXPECT_EQ(root->TransformItem()->TransformType(), TTransformItemType::Transform_Nothing);
    EXPECT_TRUE(root->TransformItem()->UseForExport());
    // Every item carries the settings of every kind, with their defaults.
    const TWClass_XML_TransformItem* item = root->TransformItem();
    // Fatal, as the checks below reach through several of these pointers without testing them
    // again.
    ASSERT_TRUE(item->Table() && item->SLQ() && item->Simple() && item->Macro() && item->Coord() &&
                item->ColorSEP3() && item->GeneseSEP3() && item->WKTCoords() && item->TreeMatch());
    EXPECT_EQ(item->Table()->GeneratorType(), 1) << "multiply the sub-nodes";
    EXPECT_EQ(item->Table()->SourceTableType(), 0);
    EXPECT_EQ(item->Simple()->ItemListType(), 0);
    EXPECT_NE(item->Simple()->InternalTransformNodes(), nullptr);
    EXPECT_NE(item->SLQ()->XML_TransformItem_SingleLayerQuerys(), nullptr);
    EXPECT_EQ(item->TreeMatch()->Separator(), u","_s);
    EXPECT_EQ(item->Coord()->ZCoordOption(), 0);
    TTW_ValidInfo valid;
    EXPECT_TRUE(root->ClassIsValid(valid));
    // An empty tag name makes the node invalid, and ClassIsValid leaves the reason in the object
    // passed to it.
    root->SetTagName(QString());
    EXPECT_FALSE(root->ClassIsValid(valid));
    EXPECT_EQ(valid.ErrorNumber, 5726);

    root->SetAttributContent(u"unit"_s, u"m"_s);
    // Setting an attribute that already exists replaces its content. A second entry would give the
    // element the same attribute twice, which XML forbids.
    root->SetAttributContent(u"unit"_s, u"cm"_s);
    ASSERT_EQ(root->Attributes()->Count(), 1);
    EXPECT_EQ(root->Attributes()->Attribute(0)->Content(), u"cm"_s);
    EXPECT_EQ(root->Attributes()->Attribute(0)->TransformItem()->TransformType(), TTransformItemType::Transform_Nothing);

    // This list stands alone, outside a template. An entry with neither key nor text is labelled
    // with the same placeholder as a new root, so it doesn't show as a blank line.
    TWClass_XML_TransformNodes codes;
    codes.AddTransformNode(QString(), QString());
    codes.AddTransformNode(u"G"_s, u"gravel"_s);
    EXPECT_EQ(codes.Node(0)->GetUserClassName(), LocalizedString(1042));
    EXPECT_EQ(codes.Node(1)->GetUserClassName(), u"G --> gravel"_s);
}

TEST(XMLTemplateModel, TableTypesAndTheRegistrationOfTypeThreeHundred)
{
    TWClass_XML_Document document;
    // A new document already asks for table type 1, so the counts below start from one and not
    // from zero.
    EXPECT_EQ(document.TabsetToLoad().count(), 1u);
    EXPECT_TRUE(document.TabsetToLoad().test(1));
    // Types outside 0 to 255 are ignored without an error. 256 is the first one too high, and 255,
    // registered below, is the last one accepted.
    for (int type : {300, -1, 256})
        document.RegisterNeededTableType(type);
    EXPECT_EQ(document.TabsetToLoad().count(), 1u);
    document.RegisterNeededTableType(42);
    document.RegisterNeededTableType(255);
    // Three is the preset type 1 plus 42 and 255; the three refused types have added nothing.
    EXPECT_EQ(document.TabsetToLoad().count(), 3u);
    EXPECT_TRUE(document.TabsetToLoad().test(42));
    EXPECT_TRUE(document.TabsetToLoad().test(255));
}

// The lookup compares whole keys with their case: "GS" doesn't stop at the entry for "G", and "g"
// finds nothing. Of two entries with the same key the earlier one wins, so "G" gives "gravel" and
// not "second gravel". An empty key is looked up like any other.
TEST(XMLTemplateModel, TryTransformGivesTheFirstEntryOfAKeyExactly)
{
    TWClass_XML_TransformNodes codes;
    codes.AddTransformNode(u"G"_s, u"gravel"_s);
    codes.AddTransformNode(u"GS"_s, u"sandy gravel"_s);
    codes.AddTransformNode(u"G"_s, u"second gravel"_s);
    codes.AddTransformNode(QString(), u"nothing"_s);
    const struct
    {
        QString Key;
        QString Expected;
    } cases[] = {{u"G"_s, u"gravel"_s}, {u"GS"_s, u"sandy gravel"_s}, {u"g"_s, QString()},
                 {u"X"_s, QString()},   {QString(), u"nothing"_s}};
    // A null and an empty QString compare equal, so for keys without an entry the check accepts
    // either.
    for (const auto& c : cases)
        EXPECT_EQ(codes.TryTransform(c.Key), c.Expected) << c.Key.toStdString();
}

// Adds one error of each of four kinds and compares the whole report, so the order of its lines is
// fixed too. The object's two identifying lines come first. The first error gives a heading with
// the item name and an indented detail line, the other three give one line each: 2 + 2 + 3 = 7
// lines.
TEST(XMLTemplateModel, SummaryReportLinesByErrorKind)
{
    TWClass_XML_Document document;
    document.SetLocObj(TestBorehole());
    document.AddExportError(TExportErrorType::eet_Sep3Litho, u"bh:Litho"_s, u"code XY unknown"_s);
    // For this kind and the two after it the expected line holds the message but not the item
    // name.
    document.AddExportError(TExportErrorType::eet_XMLTransform, u"Root"_s, u"bad name"_s);
    document.AddExportError(TExportErrorType::eet_APIError, u"RootNode"_s, u"refused"_s);
    document.AddExportError(TExportErrorType::eet_unknown, u"x"_s, u"plain"_s);
    EXPECT_TRUE(document.HasError());
    const QStringList expected = {u"PRJ_ID=PRJ001"_s,
                                  u"LOCID=42"_s,
                                  LocalizedStringFmt(8292, {u"bh:Litho"_s}),
                                  u"  code XY unknown"_s,
                                  LocalizedStringFmt(8440, {u"bad name"_s}),
                                  LocalizedStringFmt(8438, {u"refused"_s}),
                                  u"plain"_s};
    EXPECT_EQ(document.CreateSummaryErrorReport(), expected);
    // The expected heading is built with the same formatting function as the report, so both could
    // lack the name and still be equal. This check shows that the name really is in the text.
    EXPECT_TRUE(document.CreateSummaryErrorReport()[2].contains(u"bh:Litho"_s));
}

// Gives each test its own SQLite file with one table of codes, and a template whose key-list
// settings point to it. The tests change these settings freely, as SetUp builds everything anew.
class XMLCodeListDatabase : public testing::Test
{
protected:
    void SetUp() override
    {
        FFile = FDir.filePath(u"codes.sqlite"_s);
        {
            // The database and the query live in this block so that both are gone before
            // removeDatabase is called. Qt warns about a connection that is still in use and
            // leaves its queries unusable.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"codes"_s);
            db.setDatabaseName(FFile);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(u"CREATE TABLE CODES (SRC TEXT, DST TEXT, LIST TEXT)"_s));
            // The rows are not in key order, so a sorted result can't come about by chance.
            // Doubled quotes stand for one quote in SQL: the last row has the key O'B and the list
            // name X' OR '1'='1.
            for (const char* row : {"('S', 'sand', 'SOIL')", "('G', 'gravel', 'SOIL')", "('GS', 'sandy gravel', 'SOIL')",
                                    "('A', 'other', 'COLOUR')", "('O''B', 'quoted', 'X'' OR ''1''=''1')"})
                ASSERT_TRUE(query.exec(u"INSERT INTO CODES VALUES "_s + QString::fromLatin1(row)));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"codes"_s);
        FConfig = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
        FDocument = FConfig->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
        TWClass_XML_KeyListConfig* keys = FDocument->KeyListConfig();
        keys->SetDBFileName(FFile);
        keys->SetKeyTableName(u"CODES"_s);
        keys->SetFld_SourceKey(u"SRC"_s);
        keys->SetFld_DestKey(u"DST"_s);
        keys->SetFld_ListDescriptor(u"LIST"_s);
    }

    // Joins key and text of each entry in one string, so a single comparison covers content, order
    // and count.
    QStringList Entries(const TWClass_XML_TransformNodes& codes) const
    {
        QStringList entries;
        for (qsizetype i = 0; i < codes.Count(); ++i)
            entries << codes.Node(i)->GetUserClassName();
        return entries;
    }

    // Declared before FConfig and therefore destroyed after it, so the folder with the database
    // outlives the configuration that refers to it.
    QTemporaryDir FDir;
    QString FFile;
    std::unique_ptr<TWClass_XML_TemplateConfig> FConfig;
    // Belongs to the collection in FConfig and is not deleted here.
    TWClass_XML_Document* FDocument = nullptr;
};

TEST_F(XMLCodeListDatabase, AListComesBackSortedBySourceKey)
{
    auto codes = TW_Borlex::CreateRoot<TWClass_XML_TransformNodes>();
    // An entry from earlier use must be gone after the call, since the list is replaced and not
    // added to.
    codes->AddTransformNode(u"old"_s, u"entry"_s);
    FDocument->KeyListConfig()->PrepareRuntimeNodes(*codes, u"SOIL"_s, true);
    EXPECT_EQ(Entries(*codes), QStringList({u"G --> gravel"_s, u"GS --> sandy gravel"_s, u"S --> sand"_s}));
    EXPECT_EQ(codes->TryTransform(u"GS"_s), u"sandy gravel"_s);

    // A list name is a value, never part of the statement.
    FDocument->KeyListConfig()->PrepareRuntimeNodes(*codes, u"X' OR '1'='1"_s, true);
    // Pasted into the statement as text, this name would make the condition true for all five
    // rows. Taken as a value it matches the one row whose LIST column holds exactly this text.
    EXPECT_EQ(Entries(*codes), QStringList({u"O'B --> quoted"_s}));

    QStringList tables;
    FDocument->KeyListConfig()->GetTableNames(tables, true);
    EXPECT_TRUE(tables.contains(u"CODES"_s, Qt::CaseInsensitive));
}

TEST_F(XMLCodeListDatabase, AnEmptyListOfATemplateFillsFromItsDatabase)
{
    TWClass_XML_Node* root = FDocument->RootNode();
    auto* attribute = root->Attributes()->AddClassToCollection<TWClass_XML_Attribute>();
    // A list inside the template: a child of its attribute's transform item stands for one here.
    auto* codes = attribute->TransformItem()->AddClassToCollection<TWClass_XML_TransformNodes>();
    // No settings are passed in, so the list has to find those of its template through the objects
    // it sits in. That is why it is created below the attribute and not as a root of its own.
    codes->InitNodesFromDB(u"COLOUR"_s, true);
    EXPECT_EQ(Entries(*codes), QStringList({u"A --> other"_s}));
    // SOIL has three rows, so a count still at 1 shows that the second call neither replaced nor
    // extended the list.
    codes->InitNodesFromDB(u"SOIL"_s, true);
    EXPECT_EQ(codes->Count(), 1) << "a filled list is kept";
}

TEST_F(XMLCodeListDatabase, MissingFilesSettingsAndBadNames)
{
    TWClass_XML_KeyListConfig* keys = FDocument->KeyListConfig();
    auto codes = TW_Borlex::CreateRoot<TWClass_XML_TransformNodes>();
    // Puts a stale entry into the list, makes the call and returns the error number. A failed call
    // must leave the list empty, whether it raises or stays silent; a successful one leaves the
    // three SOIL entries. The expected count takes raise == false to mean failure, so pass false
    // only with settings that can't work.
    const auto errorWith = [&](bool raise, const QString& list) {
        codes->AddTransformNode(u"stale"_s, u"entry"_s);
        const int error = ErrorNumberOf([&] { keys->PrepareRuntimeNodes(*codes, list, raise); });
        EXPECT_EQ(codes->Count(), list.isEmpty() || error || !raise ? 0 : 3);
        return error;
    };
    keys->SetDBFileName(FDir.filePath(u"missing.sqlite"_s));
    EXPECT_EQ(errorWith(false, u"SOIL"_s), 0);
    try {
        // Written out instead of using errorWith, because the message has to be checked as well:
        // it must name the missing file.
        keys->PrepareRuntimeNodes(*codes, u"SOIL"_s, true);
        ADD_FAILURE() << "a missing file raises";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3692);
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(u"missing.sqlite"_s)) << e.what();
    }
    QStringList tables{u"stale"_s};
    // Asking a missing file for its tables empties the passed list and raises nothing, even with
    // true as the second argument.
    keys->GetTableNames(tables, true);
    EXPECT_TRUE(tables.isEmpty());

    keys->SetDBFileName(FFile);
    EXPECT_EQ(errorWith(true, QString()), 8288);
    EXPECT_EQ(errorWith(false, QString()), 0);
    // A setting left empty gives the same error as an empty list name above, while a field name
    // that the table doesn't have gives another one below.
    keys->SetFld_DestKey(QString());
    EXPECT_EQ(errorWith(true, u"SOIL"_s), 8288);
    keys->SetFld_DestKey(u"NOFIELD"_s);
    EXPECT_EQ(errorWith(true, u"SOIL"_s), 8289);
    EXPECT_EQ(errorWith(false, u"SOIL"_s), 0);
    keys->SetFld_DestKey(u"DST; DROP TABLE CODES"_s);
    EXPECT_EQ(errorWith(true, u"SOIL"_s), 8289);
    keys->SetFld_DestKey(u"DST"_s);
    // Three entries after the field name is restored show that the text behind the semicolon was
    // not carried out.
    EXPECT_EQ(errorWith(true, u"SOIL"_s), 0) << "the table is still there";
    EXPECT_EQ(codes->TryTransform(u"S"_s), u"sand"_s);
}

TEST(XMLTemplateFiles, TheFuzzCorpusOfTemplateFilesLoadsOrIsRefusedCleanly)
{
    // The lower bound keeps the test from passing when the corpus is not found or has shrunk.
    EXPECT_GE(RunFuzzCorpus(u"xml_templates_corpus"_s, CheckXMLTemplatesInput), 8);
}

} // namespace XMLTemplateTest
