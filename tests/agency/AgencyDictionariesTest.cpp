/*
 * Checks that code-list dictionaries are renewed from outside databases, first through the
 * updating classes themselves and then through their dialogs in the running program. Fixture
 * scripts are turned into SQLite files, dictionaries with known old content are written to a
 * temporary library folder, and a scoped object type ties them to table fields. After a run the
 * dictionary is loaded again through its registration and compared, and where nothing may be
 * written the file's bytes are compared as well. The window tests set their handlers before the
 * click that opens the dialog, so their checks run while it is open. The system's object types are
 * shared by the whole process, so the scope that changes them also has to put them back.
 */
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "DictionaryFileSupport.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_OutsideTools.h"

#include "agency/dictionaries/TKWEPDictionaryComparison.h"
#include "agency/dictionaries/TSEP3DictionaryUpdate.h"
#include "agency/ui/TKWEPDictDlg.h"
#include "agency/ui/TSEP3DictDlg.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AgencyDictionariesTest {

// The macro and the literal are joined by the preprocessor. The closing slash is needed because
// script names are appended directly.
const QString FixtureFolder = QStringLiteral(BORLEX_FIXTURES_DIR "/agency/dictionaries/");

// A SQLite file made by sqlite3 from the fixture script.
QString MakeDatabase(const QTemporaryDir& folder, const QString& script)
{
    // "sep3_master.sql" becomes "sep3_master.sqlite" in the temporary folder. The file goes when
    // that folder does, so the folder has to outlive every use of the database.
    const QString file = folder.filePath(QString(script).replace(u".sql"_s, u".sqlite"_s));
    const TOutsideToolRun run = RunOutsideTool(u"sqlite3"_s, {file, u".read "_s + FixtureFolder + script});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return file;
}

// A file that can't be opened is recorded as a failure and gives an empty array, so two unreadable
// files would compare equal but the test would still fail.
QByteArray FileBytes(const QString& file)
{
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

// The object type installed in the system definitions while the scope lasts: one table whose
// fields use the dictionaries.
class TObjectTypeScope
{
public:
    // Builds a definition with one object type, whose table has a field for each dictionary, and
    // puts it into the system definitions. For S3TEST the field is called FS3TEST and refers to
    // the dictionary S3TEST. An empty list gives a type without dictionary fields.
    TObjectTypeScope(const QString& objectType, const QStringList& dictionaries) : FObjectType(objectType)
    {
        // When there are no system definitions yet, the scope creates them and remembers that it
        // has to free them as a whole.
        if (!SystemObjectTypeDefinitions()) {
            SetSystemObjectTypeDefinitions(TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>());
            FOwnDefinitions = true;
        }
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(objectType);
        QStringList fields;
        for (const QString& dictionary : dictionaries)
            fields.append(u"F"_s + dictionary);
        TWClass_TableStructure* structure = AddObjectTestTable(*definitions, objectType, objectType + u"L"_s,
                                                               2, u"LOCDEPTH"_s, QString(), fields);
        for (const QString& dictionary : dictionaries)
            structure->FieldDefs()->FindFieldDef(u"F"_s + dictionary)->SetField_Dic(dictionary);
        TWClass_ObjectTypeDefinitions& system = *SystemObjectTypeDefinitions();
        // A library type of the name gives way to the fixture's and comes back afterwards.
        if (system.FindObjectType(objectType)) {
            // The library's type is stored here before it is removed; afterwards it could no
            // longer be taken from the system definitions.
            FLibraryType = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
            FLibraryType->AddObjectType(system, objectType, false, false);
            system.RemoveObjectType(objectType);
        }
        system.AddObjectType(*definitions, objectType, false, false);
    }
    // Definitions made by this scope are freed altogether. Otherwise the fixture's type is removed
    // first and the displaced library type is added after it, so that the name is free again. If
    // the system definitions have gone in the meantime, nothing is left to undo.
    ~TObjectTypeScope()
    {
        if (FOwnDefinitions)
            FreeSystemObjectTypeDefinitions();
        else if (TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions()) {
            system->RemoveObjectType(FObjectType);
            if (FLibraryType)
                system->AddObjectType(*FLibraryType, FObjectType, false, false);
        }
    }

private:
    QString FObjectType;
    // Separates the two ways of cleaning up; it is true for the scope that found no system
    // definitions.
    bool FOwnDefinitions = false;
    // Stays null when no type of that name was there before.
    std::unique_ptr<TWClass_ObjectTypeDefinitions> FLibraryType;
};

// The dicopt_ values are bit positions, not masks, which is why each is shifted into place before
// they are combined.
uint32_t SEP3Options(bool extIntCodes)
{
    return (1u << dicopt_IsSEP3) | (extIntCodes ? 1u << dicopt_UseExtIntCodes : 0u);
}

// Keeps the list's order and its repeated ids, since the expectations below depend on both.
std::vector<uint32_t> IDs(const TWClass_IDList& list)
{
    std::vector<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.push_back(list.GetID(i));
    return ids;
}

// A registration of its own on a system-library folder of the test.
class TDictionaryFolder : public ::testing::Test
{
protected:
    // The registration gets the folder with a slash at its end, which QTemporaryDir::path() does
    // not supply.
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Registration->SetSyslibFolder(Folder.path() + u'/');
    }
    // The path of the dictionary's file in the library folder, S3TEST.WSD for S3TEST, for
    // comparing its bytes directly.
    QString DictionaryFile(const QString& descriptor) const
    {
        return Folder.filePath(descriptor + u".WSD"_s);
    }
    // The dictionary as the next use reads it: from its file.
    TWClass_Dictionary& Reloaded(const QString& descriptor)
    {
        TWClass_Dictionary* dictionary = Registration->LoadDictionary(descriptor, nullptr);
        EXPECT_NE(dictionary, nullptr);
        return *dictionary;
    }

    // Declared before the registration, so the registration is destroyed while its folder still
    // exists.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration =
        TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
};

// The codes of the dictionary, sorted.
QStringList SortedCodes(const TWClass_Dictionary& dictionary)
{
    // Sorting makes the comparison independent of the order in which the codes are stored.
    QStringList codes;
    for (qsizetype i = 0; i < dictionary.Codes()->Count(); ++i)
        codes.append(dictionary.Codes()->CodeAt(i)->Code());
    codes.sort();
    return codes;
}

// ---- SEP3 dictionaries from a master database -------------------------------------------------

class SEP3DictionaryUpdate : public TDictionaryFolder
{
protected:
    // Writes five dictionaries with different roles. S3TEST is the one refreshed in full, S3PLAIN
    // lacks the Bundesland, S3TREE and S3BAD make the refresh fail, and S3NOVIEW must not be
    // listed.
    void SetUp() override
    {
        TDictionaryFolder::SetUp();
        // Old content whose fate shows what a refresh does: the code OLD has to go, while the
        // parameter has to stay with its content. Its name is in lower case on purpose, to meet
        // $TRCODE1F in another case.
        auto withOldParam = [](TWClass_Dictionary& dictionary) {
            auto* param = dictionary.Params()->AddClassToCollection<TWClass_DictionaryParam>();
            param->SetParamName(u"$trcode1f"_s);
            param->SetDefaultContent(u"einzelne"_s);
            AddTypedDictionaryCode(dictionary, u"OLD"_s, u"Alt"_s, 0, {});
        };
        AddDictionaryFile(*Registration, u"S3TEST"_s, SEP3Options(true), u";"_s, withOldParam);
        AddDictionaryFile(*Registration, u"S3BAD"_s, SEP3Options(false), QString(), nullptr);
        AddDictionaryFile(*Registration, u"S3TREE"_s, SEP3Options(false), QString(), nullptr);
        AddDictionaryFile(*Registration, u"S3PLAIN"_s, 0, QString(), nullptr);
        AddDictionaryFile(*Registration, u"S3NOVIEW"_s, 0, QString(), nullptr);
        // Differs from the ";" the dictionary file was made with. The refreshed dictionary is
        // expected to have ",;", the delimiters of its registration item.
        Registration->GetRegistrationItemByDescriptor(u"S3TEST"_s)->SetDelimiters(u",;"_s);
        Master = MakeDatabase(Folder, u"sep3_master.sql"_s);
    }

    void OpenThroughODBC(TSEP3DictionaryUpdate& update, const QString& file)
    {
        // The Access path with the SQLite ODBC driver in place of mdbtools' (no ".mdb" can be
        // made here): the file is named as an Access file would be.
        const QString mdb = QString(file).replace(u".sqlite"_s, u".mdb"_s);
        // QFile::copy does not overwrite an existing file. The copy of an earlier call has to go
        // first, as when the failing cases below open the same master twice in one folder.
        QFile::remove(mdb);
        ASSERT_TRUE(QFile::copy(file, mdb));
        update.OpenMaster(mdb, u"DRIVER={SQLite3};Database=%1"_s);
    }

    // Constructed before SetUp runs, so the fields name dictionaries whose files are written a
    // moment later. It is also destroyed before the base class's registration and folder.
    TObjectTypeScope ObjectType{u"ABDBSEP3"_s,
                                {u"S3TEST"_s, u"S3TREE"_s, u"S3PLAIN"_s, u"S3NOVIEW"_s, u"S3BAD"_s}};
    QString Master;
};

// Five dictionaries belong to the object type, but S3NOVIEW is left out. The entries come sorted,
// not in the order of the fields: S3BAD stands first although it was given last.
TEST_F(SEP3DictionaryUpdate, ListsTheDictionariesOfTheObjectTypeThatHaveAView)
{
    TSEP3DictionaryUpdate update(*Registration);
    OpenThroughODBC(update, Master);
    EXPECT_EQ(update.Entries(), (QStringList{u"S3BAD [S3BAD]"_s, u"S3PLAIN [S3PLAIN]"_s, u"S3TEST [S3TEST]"_s,
                                             u"S3TREE [S3TREE]"_s}));
}

// The error passes out through the opening helper. The updater must then be as if nothing had been
// opened, with no entries and no open master.
TEST_F(SEP3DictionaryUpdate, MasterWithoutTypenIsRefusedAndListsNothing)
{
    TSEP3DictionaryUpdate update(*Registration);
    const QString file = MakeDatabase(Folder, u"sep3_master_without_types.sql"_s);
    try {
        OpenThroughODBC(update, file);
        ADD_FAILURE() << "a master without Typen was opened";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), LocalizedString(11416));
    }
    EXPECT_TRUE(update.Entries().isEmpty());
    EXPECT_FALSE(update.MasterOpen());
}

TEST_F(SEP3DictionaryUpdate, DamagedMasterGives1044OnTheDriversMessage)
{
    // 4096 times the letter x has no SQLite header, so the driver can't read it as a database. The
    // file exists and can be opened as a file, which leaves its content as the cause of the error.
    const QString file = Folder.filePath(u"broken.sqlite"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, 'x'));
    out.close();
    TSEP3DictionaryUpdate update(*Registration);
    try {
        // Opened without a connection pattern, unlike the masters that go through the ODBC helper.
        update.OpenMaster(file);
        ADD_FAILURE() << "a damaged master was opened";
    } catch (const EBorlexError& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        // The driver's own message and message 1044 must both be there, so that the file is named
        // without losing the cause. The check is for containment, so neither the order nor further
        // lines matter.
        ASSERT_GE(lines.size(), 2) << lines.join(u"|"_s).toStdString();
        EXPECT_TRUE(lines.contains(LocalizedStringFmt(1044, {file}))) << lines.join(u'|').toStdString();
    }
}

// Refreshes S3TEST once and then goes through the parts of the dictionary one after the other, as
// read back from the library: delimiters, codes, types, the code G, parameters and tree.
TEST_F(SEP3DictionaryUpdate, RefreshesCodesTypesParametersAndTree)
{
    TSEP3DictionaryUpdate update(*Registration);
    OpenThroughODBC(update, Master);
    // An entry is addressed by its whole list text, the form Entries() returns, and not by the
    // descriptor alone.
    update.RefreshEntry(u"S3TEST [S3TEST]"_s);
    EXPECT_TRUE(update.WithoutBundesland().isEmpty());

    TWClass_Dictionary& dictionary = Reloaded(u"S3TEST"_s);
    ASSERT_TRUE(dictionary.Description()->IsSEP3());
    EXPECT_EQ(dictionary.Description()->Delimiters(), u",;"_s);
    // "a.b" and the row without a code are no codes; OLD is gone.
    const TWClass_DictionaryCodes& codes = *dictionary.Codes();
    EXPECT_EQ(SortedCodes(dictionary), (QStringList{u"12"_s, u"G"_s, u"S"_s}));

    // Three Typen rows give 1000 to 1002, then the fixed types in their order.
    const TWClass_DictionaryTypeParams& types = *dictionary.TypeParams();
    // Both the ids and their order count. The three rows of the master are numbered from 1000 and
    // nine fixed types follow, twelve in all, which is also the number the window test expects.
    const std::vector<std::pair<uint32_t, QString>> expectedTypes = {
        {1000, u"Boden"_s},          {1001, u"Fels"_s}, {1002, u"Quant_M"_s}, {29, u"hauptbestandteil"_s},
        {52, u"nebenbestandteil"_s}, {24, u"grad"_s},   {72, u"tiefe"_s},     {82, u"zahl"_s},
        {63, u"prozentzahl"_s},      {6, u"color"_s},   {86, u"sart"_s},      {89, u"ergaenz"_s}};
    // Stops the test when the number is wrong, as the loop below would otherwise read past the end
    // of the list.
    ASSERT_EQ(types.Count(), static_cast<qsizetype>(expectedTypes.size()));
    for (size_t i = 0; i < expectedTypes.size(); ++i) {
        EXPECT_EQ(types.TypeParam(static_cast<qsizetype>(i))->TypeID(), expectedTypes[i].first);
        EXPECT_EQ(types.TypeParam(static_cast<qsizetype>(i))->TypeName(), expectedTypes[i].second);
    }
    EXPECT_EQ(types.FindParamByID(52)->TypeOption(), 7u);
    EXPECT_EQ(IDs(*types.FindParamByID(6)->TypeTypes()->Types()), (std::vector<uint32_t>{6}));
    EXPECT_EQ(IDs(*types.FindParamByID(6)->TypeTypes()->Transitions()), (std::vector<uint32_t>{12}));
    EXPECT_EQ(IDs(*types.FindParamByID(63)->TypeTypes()->Types()), (std::vector<uint32_t>{63}));
    EXPECT_TRUE(IDs(*types.FindParamByID(29)->TypeTypes()->Types()).empty());

    // G: its types, the eighth column's after them, transitions and attributes by name.
    const TWClass_DictionaryCode* g = codes.SEARCH_SearchCode(u"G"_s, false);
    ASSERT_NE(g, nullptr);
    // Boden, Fels and Boden again: the id from the eighth column is appended even though 1000 is
    // already in the list, so repeated ids are not merged.
    EXPECT_EQ(IDs(*g->CodeTypes()->Types()), (std::vector<uint32_t>{1000, 1001, 1000}));
    // The names used in the master have become the ids given above, here Fels as 1001 and in the
    // next line Quant_M as 1002.
    EXPECT_EQ(IDs(*g->CodeTypes()->Transitions()), (std::vector<uint32_t>{1001}));
    EXPECT_EQ(IDs(*g->CodeTypes()->Attributes()), (std::vector<uint32_t>{1002}));
    EXPECT_EQ(g->TranslateNumberType(), dctnu_Menge1);
    EXPECT_EQ(g->DefaultLong(), u"Kies"_s);
    EXPECT_EQ(g->DefaultNormText(), u"Kies (G)"_s);
    // A code that reads as a number gets no code types.
    const TWClass_DictionaryCode* twelve = codes.SEARCH_SearchCode(u"12"_s, false);
    // The row is still a code of the dictionary; it just goes without type information.
    ASSERT_NE(twelve, nullptr);
    EXPECT_FALSE(twelve->CodeTypes()->HasTypeInfo());

    // The parameter already there (other case) keeps its content and is not doubled.
    const TWClass_DictionaryParams& params = *dictionary.Params();
    // Counted by hand, because FindParam returns one match and would hide a second parameter whose
    // name differs in case.
    int trcode1f = 0;
    for (qsizetype i = 0; i < params.Count(); ++i)
        trcode1f += params.Param(i)->ParamName().compare(u"$TRCODE1F"_s, Qt::CaseInsensitive) == 0 ? 1 : 0;
    EXPECT_EQ(trcode1f, 1);
    // Set by the fixture before the refresh. The next two parameters were not in the old
    // dictionary, so their contents come from the refresh.
    EXPECT_EQ(params.FindParam(u"$TRCODE1F"_s)->DefaultContent(), u"einzelne"_s);
    EXPECT_EQ(params.FindParam(u"$TRCODE2F"_s)->DefaultContent(), u"mehrere"_s);
    EXPECT_EQ(params.FindParam(u"$TRCODE5F"_s)->DefaultContent(), u"sehr viele"_s);

    // The tree: the class row above its two codes; the node data is cleared again.
    const TWClass_DictionaryTreeNode* root = dictionary.DictionaryTree()->RootNode();
    EXPECT_EQ(root->NodeName(), u"S3TEST"_s);
    // Ends the test before Node(0) is used on an empty list.
    ASSERT_EQ(root->ChildNodes()->Count(), 1);
    const TWClass_DictionaryTreeNode* rocks = root->ChildNodes()->Node(0);
    EXPECT_EQ(rocks->NodeType(), dicttn_class);
    EXPECT_EQ(rocks->NodeName(), u"Lockergestein"_s);
    EXPECT_EQ(rocks->NodeCategories(), u"BY,HE"_s);
    EXPECT_TRUE(rocks->NodeData().isEmpty());
    ASSERT_EQ(rocks->ChildNodes()->Count(), 2);
    EXPECT_EQ(rocks->ChildNodes()->Node(0)->NodeType(), dicttn_code);
    EXPECT_EQ(rocks->ChildNodes()->Node(0)->NodeName(), u"G"_s);
    // G stands before 12, so the tree does not follow the sorting by code, which would put 12
    // first.
    EXPECT_EQ(rocks->ChildNodes()->Node(1)->NodeName(), u"12"_s);
}

// A missing Bundesland is no error: the codes are renewed all the same and the dictionary is named
// in the report. Clearing the report has to leave the text empty, not a message without names.
TEST_F(SEP3DictionaryUpdate, ViewWithoutBundeslandIsRefreshedAndReported)
{
    TSEP3DictionaryUpdate update(*Registration);
    OpenThroughODBC(update, Master);
    update.RefreshEntry(u"S3PLAIN [S3PLAIN]"_s);
    EXPECT_EQ(update.WithoutBundesland(), QStringList{u"S3PLAIN"_s});
    EXPECT_EQ(update.BundeslandReport(), LocalizedStringFmt(11427, {u"S3PLAIN"_s}));
    const TWClass_DictionaryCode* k1 = Reloaded(u"S3PLAIN"_s).Codes()->SEARCH_SearchCode(u"k1"_s, false);
    ASSERT_NE(k1, nullptr);
    EXPECT_EQ(k1->DefaultNormText(), u"N1"_s);
    update.ClearReport();
    EXPECT_TRUE(update.BundeslandReport().isEmpty());
}

// Each case ends in an error of its own, and the file on disk must be the same afterwards as
// before. That holds if nothing is written until the whole dictionary has been worked out without
// an error.
TEST_F(SEP3DictionaryUpdate, FailingRefreshLeavesTheFileByteIdentical)
{
    struct TCase
    {
        // Stands for the file name and, as "S3TREE [S3TREE]", for the entry to refresh.
        QString Descriptor;
        QString Message;
    };
    const std::vector<TCase> cases = {
        {u"S3TREE"_s, LocalizedStringFmt(11418, {u"1.2"_s, u"1.2.3"_s})},
        {u"S3BAD"_s, LocalizedStringFmt(11419, {u"X"_s, u"Lehm"_s})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Descriptor.toStdString());
        const QString file = DictionaryFile(c.Descriptor);
        const QString before = Folder.filePath(c.Descriptor + u".before"_s);
        // The copy is taken before the refresh and gives cmp something to compare with afterwards.
        ASSERT_TRUE(QFile::copy(file, before));
        // A new updater for each case, so the second one does not start from what the first error
        // left behind.
        TSEP3DictionaryUpdate update(*Registration);
        OpenThroughODBC(update, Master);
        try {
            update.RefreshEntry(c.Descriptor + u" ["_s + c.Descriptor + u']');
            ADD_FAILURE() << "the refresh did not fail";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // cmp reports success when both files are equal byte by byte, so even a rewrite with other
        // bytes but the same codes would be noticed.
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"cmp"_s, {before, file})));
    }
}

// ---- Comparing a dictionary with an outside code-list table --------------------------------

class KWEPDictionaryComparison : public TDictionaryFolder
{
protected:
    // The dictionaries all start with the same old code and tree node, so a renewed one is known
    // by the absence of OLD. The source is opened last, from a file made in the test's folder.
    void SetUp() override
    {
        TDictionaryFolder::SetUp();
        auto withOldCode = [](TWClass_Dictionary& dictionary) {
            AddTypedDictionaryCode(dictionary, u"OLD"_s, u"Alt"_s, 0, {});
            dictionary.DictionaryTree()->RootNode()->AddChildNode(dicttn_code, u"OLD"_s);
        };
        for (const QString& descriptor : {u"BL30250"_s, u"BL30252"_s, u"BL30300"_s, u"BL30400"_s, u"BLXYZ"_s})
            AddDictionaryFile(*Registration, descriptor, 0, QString(), withOldCode);
        AddDictionaryFile(*Registration, u"BLDB"_s, 0, QString(), withOldCode);
        // Marks BLDB as a dictionary that is read from a database. A comparison must leave its
        // file alone, although it is asked for by name below.
        Registration->GetRegistrationItemByDescriptor(u"BLDB"_s)->SetIsDatabaseDictionary(true);
        Source = std::make_unique<TWDOBASDatabase>(FDC_DataBase, u"CODES"_s);
        Source->WDO_OpenConnection(
            u"DriverID=SQLite;Database="_s + MakeDatabase(Folder, u"kwep_codelists.sql"_s), QString(), true);
    }
    // Runs before the members are destroyed, so the database file is closed before its folder is
    // removed.
    void TearDown() override { Source->WDO_CloseDataBase(); }

    // The order of the two scopes matters. If no system definitions exist, this one creates them
    // and the next one finds them; destroyed in reverse, the second removes its type before this
    // one frees everything.
    TObjectTypeScope KWEP{u"ABDBKWEP"_s, {u"BL30400"_s, u"BL30300"_s, u"BLXYZ"_s, u"BLDB"_s}};
    TObjectTypeScope DANOMS{u"ADANOMS"_s, {u"DN30400"_s}};
    std::unique_ptr<TWDOBASDatabase> Source;
};

// With true, the object type names four dictionaries, yet BL30250 and BL30252 appear as well; with
// false, just DN30400 is named and DN30250 and DN30252 are added. The descriptors come sorted and
// without duplicates.
TEST_F(KWEPDictionaryComparison, DescriptorsOfTheAgencyVariant)
{
    EXPECT_EQ(TKWEPDictionaryComparison::Descriptors(true),
              (QStringList{u"BL30250"_s, u"BL30252"_s, u"BL30300"_s, u"BL30400"_s, u"BLDB"_s, u"BLXYZ"_s}));
    EXPECT_EQ(TKWEPDictionaryComparison::Descriptors(false),
              (QStringList{u"DN30250"_s, u"DN30252"_s, u"DN30400"_s}));
}

// Asks for four dictionaries that end in four ways: BL30250 is renewed, BL30252 is emptied, BLDB
// is left untouched and BLXYZ is skipped and reported. BLDB does not count as skipped.
TEST_F(KWEPDictionaryComparison, RenewsCodesAndTreeAndPassesOverWhatItCannotUse)
{
    TKWEPDictionaryComparison comparison(*Registration);
    QStringList stepped;
    // Read before the run, to be compared with the file after it.
    const QByteArray databaseDictionary = FileBytes(DictionaryFile(u"BLDB"_s));
    comparison.Run(*Source, u"AGDIC_CODELISTS"_s, {u"BL30250"_s, u"BL30252"_s, u"BLDB"_s, u"BLXYZ"_s},
                   [&](const QString& descriptor) {
                       stepped.append(descriptor);
                       // The comparison goes on while the callback returns true.
                       return true;
                   });
    // The callback is told of every dictionary asked for, including the two that are not renewed.
    EXPECT_EQ(stepped.size(), 4);
    EXPECT_EQ(comparison.SkippedDescriptors(), QStringList{u"BLXYZ"_s});
    // The skipped descriptors are added to the usual completion text after an empty line. With
    // nothing skipped the text stands alone, as the window test expects.
    EXPECT_EQ(comparison.CompletionMessage(),
              LocalizedString(2629) + u"\n\n"_s + LocalizedStringFmt(11430, {u"BLXYZ"_s}));
    EXPECT_EQ(FileBytes(DictionaryFile(u"BLDB"_s)), databaseDictionary);

    TWClass_Dictionary& renewed = Reloaded(u"BL30250"_s);
    // T, Tu and U. The old code is not merged with the new ones but replaced.
    EXPECT_EQ(renewed.Codes()->Count(), 3);
    EXPECT_EQ(renewed.Codes()->SEARCH_SearchCode(u"OLD"_s, false), nullptr);
    const TWClass_DictionaryCode* tu = renewed.Codes()->SEARCH_SearchCode(u"Tu"_s, false);
    ASSERT_NE(tu, nullptr);
    // The long text keeps the comma and the norm text has none, so the two are read as separate
    // values.
    EXPECT_EQ(tu->DefaultLong(), u"Ton, schluffig"_s);
    EXPECT_EQ(tu->DefaultNormText(), u"Ton schluffig"_s);
    const TWClass_DictionaryTreeNode* root = renewed.DictionaryTree()->RootNode();
    // The tree mirrors the codes: T and U lie below the root and Tu below T.
    ASSERT_EQ(root->ChildNodes()->Count(), 2);
    EXPECT_EQ(root->ChildNodes()->Node(0)->NodeName(), u"T"_s);
    EXPECT_EQ(root->ChildNodes()->Node(1)->NodeName(), u"U"_s);
    ASSERT_EQ(root->ChildNodes()->Node(0)->ChildNodes()->Count(), 1);
    EXPECT_EQ(root->ChildNodes()->Node(0)->ChildNodes()->Node(0)->NodeName(), u"Tu"_s);

    // A code list without rows: no codes, a root without children, the file written.
    TWClass_Dictionary& empty = Reloaded(u"BL30252"_s);
    EXPECT_EQ(empty.Codes()->Count(), 0);
    EXPECT_EQ(empty.DictionaryTree()->RootNode()->ChildNodes()->Count(), 0);
    EXPECT_EQ(empty.DictionaryTree()->RootNode()->NodeName(), u"BL30252"_s);
}

// The failing dictionary stands in the middle of three. The one before it must already be written,
// its own file must be unchanged, and the one after it must not have been touched.
TEST_F(KWEPDictionaryComparison, AnErrorStopsAtItsDictionaryAndKeepsTheOnesBefore)
{
    struct TCase
    {
        QString Failing;
        QString Message;
    };
    const std::vector<TCase> cases = {
        {u"BL30300"_s, LocalizedStringFmt(11418, {u"W"_s, u"B"_s})},
        {u"BL30400"_s, LocalizedStringFmt(1740, {u"A"_s})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Failing.toStdString());
        const QByteArray before = FileBytes(DictionaryFile(c.Failing));
        // Named for the place of BLXYZ in the list, after the failing dictionary; the bytes
        // themselves are read before the run.
        const QByteArray after = FileBytes(DictionaryFile(u"BLXYZ"_s));
        TKWEPDictionaryComparison comparison(*Registration);
        try {
            comparison.Run(*Source, u"AGDIC_CODELISTS"_s, {u"BL30250"_s, c.Failing, u"BLXYZ"_s});
            ADD_FAILURE() << "the comparison did not fail";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(FileBytes(DictionaryFile(c.Failing)), before);
        EXPECT_EQ(FileBytes(DictionaryFile(u"BLXYZ"_s)), after);
        // Three codes instead of the single OLD show that the first dictionary was saved before
        // the error and is not taken back.
        EXPECT_EQ(Reloaded(u"BL30250"_s).Codes()->Count(), 3);
    }
}

// Runs the same fixture script on the server and expects the same codes and tree as from the
// SQLite file.
TEST_F(KWEPDictionaryComparison, RenewsFromATableOfThePostgreSQLServer)
{
    BORLEX_OPEN_TEST_DATABASE(server, TTestBackend::PostgreSQL, Folder.path());
    QFile script(FixtureFolder + u"kwep_codelists.sql"_s);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // The server keeps its tables between runs, so leftovers of an interrupted test are dropped
    // before the script creates them again.
    DatabaseClientRows(TTestBackend::PostgreSQL, QString(),
                       u"DROP TABLE IF EXISTS AGDIC_CODELISTS; DROP TABLE IF EXISTS AGDIC_OTHERTABLE;\n"_s +
                           QString::fromUtf8(script.readAll()));
    TKWEPDictionaryComparison comparison(*Registration);
    // The server lists the table as it folded its name.
    comparison.Run(*server, u"agdic_codelists"_s, {u"BL30250"_s, u"BL30252"_s});
    // Closed before the tables are dropped through another connection, since PostgreSQL lets DROP
    // TABLE wait for locks that an open session may still hold.
    server->WDO_CloseDataBase();
    DatabaseClientRows(TTestBackend::PostgreSQL, QString(),
                       u"DROP TABLE AGDIC_CODELISTS; DROP TABLE AGDIC_OTHERTABLE;"_s);
    // The dictionary was written to the test's folder, so it can be checked after the tables have
    // gone. A failed check then leaves nothing behind on the server.
    TWClass_Dictionary& renewed = Reloaded(u"BL30250"_s);
    EXPECT_EQ(SortedCodes(renewed), (QStringList{u"T"_s, u"Tu"_s, u"U"_s}));
    const TWClass_DictionaryTreeNode* root = renewed.DictionaryTree()->RootNode();
    ASSERT_EQ(root->ChildNodes()->Count(), 2);
    ASSERT_EQ(root->ChildNodes()->Node(0)->ChildNodes()->Count(), 1);
    EXPECT_EQ(root->ChildNodes()->Node(0)->ChildNodes()->Node(0)->NodeName(), u"Tu"_s);
    EXPECT_EQ(Reloaded(u"BL30252"_s).Codes()->Count(), 0);
}

// The table has to be one the database lists. A name that carries a further SQL statement is
// treated like any unknown name and refused with the same message, and the dictionary's file stays
// as it was.
TEST_F(KWEPDictionaryComparison, TableTheDatabaseDoesNotListIsRefused)
{
    TKWEPDictionaryComparison comparison(*Registration);
    const QByteArray before = FileBytes(DictionaryFile(u"BL30250"_s));
    for (const QString& table : {u"NOSUCH"_s, u"AGDIC_CODELISTS; DROP TABLE AGDIC_CODELISTS"_s}) {
        try {
            comparison.Run(*Source, table, {u"BL30250"_s});
            ADD_FAILURE() << "an unlisted table was read";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), LocalizedStringFmt(11429, {table}));
        }
    }
    EXPECT_EQ(FileBytes(DictionaryFile(u"BL30250"_s)), before);
    // A table without the columns raises the database's error and writes nothing.
    EXPECT_THROW(comparison.Run(*Source, u"AGDIC_OTHERTABLE"_s, {u"BL30250"_s}), std::exception);
    // The table is listed this time but can't be read as a code list; the file still has the bytes
    // from before the first attempt.
    EXPECT_EQ(FileBytes(DictionaryFile(u"BL30250"_s)), before);
}

// ---- From the click ------------------------------------------------------------------------

TEST(SEP3DictionaryWindow, RefreshFromTheDictionariesNodeWithTheMasterChosenInTheFileDialog)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // Written in a first run and followed by a restart, so that the second start finds the
    // setting. The command is expected on the dictionaries node after that.
    BorlexConfig()->WriteString(u"SpecialFunctions"_s, u"NetworkKTF"_s, u"1"_s);
    driver.Stop();
    driver.Start();
    TWClass_DictionaryRegistration& registration = *DictionaryRegistration();
    AddDictionaryFile(registration, u"S3TEST"_s, SEP3Options(false), QString(), nullptr);
    // Unloaded after its file was written, so that later uses read the file and not a copy left in
    // memory.
    registration.UnLoadDictionary(u"S3TEST"_s);
    // Declared after the driver and therefore destroyed before it, so the object type is taken
    // back first.
    const TObjectTypeScope objectType(u"ABDBSEP3"_s, {u"S3TEST"_s});
    QTemporaryDir folder;
    const QString master = MakeDatabase(folder, u"sep3_master.sql"_s);
    const QString file = QDir(registration.SyslibFolder()).filePath(u"S3TEST.WSD"_s);
    const QByteArray before = FileBytes(file);

    const QStringList node = DictionariesFolder(driver);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    ASSERT_TRUE(driver.Offers(LocalizedString(7727)));
    QString report;
    QString done;
    // Runs when the command below opens the dialog. It captures the locals by reference; they are
    // filled here and compared after the dialog has closed.
    driver.OnWindow<TSEP3DictDlg>([&](TSEP3DictDlg& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(7727));
        EXPECT_EQ(form.LabDBSelect()->text(), u'<' + LocalizedString(2454) + u'>');
        // Without a master there is nothing to refresh, so both buttons start disabled. Choosing
        // one enables the button for all entries, and OK needs a selected entry as well.
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        EXPECT_FALSE(form.BtnDoItAll()->isEnabled());
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 form.BtnDBSelect(), form.ButtonOK(), form.BtnDoItAll(), form.ButtonCancel()}) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        // The answer has to be ready before the click, because the file dialog opens during it.
        driver.OnFileDialog(master);
        driver.Click(form.BtnDBSelect());
        EXPECT_EQ(form.LabDBSelect()->text(), master);
        ASSERT_EQ(form.TabList()->count(), 1);
        EXPECT_EQ(form.TabList()->item(0)->text(), u"S3TEST [S3TEST]"_s);
        EXPECT_TRUE(form.BtnDoItAll()->isEnabled());
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        QListWidgetItem* item = form.TabList()->item(0);
        // visualItemRect gives the position within the viewport, so the click goes to the viewport
        // and not to the list itself.
        QTest::mouseClick(form.TabList()->viewport(), Qt::LeftButton, {},
                          form.TabList()->visualItemRect(item).center());
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        // The federal states the object type does not know are reported, then the completion.
        driver.OnMessageBox([&](const QString& text) { report = text; });
        // Two boxes come up during one click and are answered in the order the handlers were set:
        // the first text goes to report, the second to done.
        driver.OnMessageBox([&](const QString& text) { done = text; });
        driver.Click(form.ButtonOK());
        // The dialog stays open after a refresh, so it has to be closed for the command to return.
        driver.Click(form.ButtonCancel());
    });
    driver.ClickCommand(LocalizedString(7727));
    driver.ExpectAllWindowsSeen();
    // (The message box lays the lines out anew: compared without the line breaks.)
    EXPECT_EQ(report.simplified(),
              QString(LocalizedStringFmt(9319, {u"BY"_s}) + u"\n"_s + LocalizedStringFmt(9319, {u"HE"_s}))
                  .simplified());
    // The completion names the entry by its whole list text.
    EXPECT_EQ(done, LocalizedStringFmt(7728, {u"S3TEST [S3TEST]"_s}));

    EXPECT_NE(FileBytes(file), before);
    TWClass_Dictionary* renewed = registration.LoadDictionary(u"S3TEST"_s, nullptr);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(SortedCodes(*renewed), (QStringList{u"12"_s, u"G"_s, u"S"_s}));
    // Three types from the master and nine fixed ones, the same as without the dialog.
    EXPECT_EQ(renewed->TypeParams()->Count(), 12);
}

TEST(KWEPDictionaryWindow, ComparisonFromTheDictionariesNodeWithTheDatabaseAndTableClicked)
{
    // The same two starts as in the test before, this time with the special function that brings
    // the comparison.
    TBorlexWindowDriver driver;
    driver.Start();
    BorlexConfig()->WriteString(u"SpecialFunctions"_s, u"NetworkKWEP"_s, u"1"_s);
    driver.Stop();
    driver.Start();
    const QString source = driver.Folder() + u"codes.sqlite"_s;
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(MakeDatabase(folder, u"kwep_codelists.sql"_s), source));
    // The name given here is the one looked up in the dialog's database list.
    RegisterReadOnlyFileConnection(driver, u"Codes"_s, source);
    TWClass_DictionaryRegistration& registration = *DictionaryRegistration();
    auto withOldCode = [](TWClass_Dictionary& dictionary) {
        AddTypedDictionaryCode(dictionary, u"OLD"_s, u"Alt"_s, 0, {});
    };
    for (const QString& descriptor : {u"BL30250"_s, u"BL30252"_s}) {
        AddDictionaryFile(registration, descriptor, 0, QString(), withOldCode);
        // As above, the dictionary is dropped from memory so that it is read from its file again.
        registration.UnLoadDictionary(descriptor);
    }
    // A type without dictionary fields: the two dictionaries compared here do not depend on the
    // object type naming them.
    const TObjectTypeScope objectType(u"ABDBKWEP"_s, {});

    const QStringList node = DictionariesFolder(driver);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    ASSERT_TRUE(driver.Offers(LocalizedString(2627)));
    QString done;
    // Goes through the dialog in the order a user has to follow: the database first, which fills
    // the table list, then the table, then OK.
    driver.OnWindow<TKWEPDictDlg>([&](TKWEPDictDlg& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2627));
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        for (QAbstractButton* button :
             std::initializer_list<QAbstractButton*>{form.ButtonOK(), form.ButtonCancel()}) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        const QList<QTreeWidgetItem*> databases = form.DBListView()->findItems(u"Codes"_s, Qt::MatchExactly);
        // Ends the handler when the connection is not listed, as first() must not be called on an
        // empty list.
        ASSERT_EQ(databases.size(), 1);
        QTest::mouseClick(form.DBListView()->viewport(), Qt::LeftButton, {},
                          form.DBListView()->visualItemRect(databases.first()).center());
        const QList<QListWidgetItem*> tables =
            form.TabList()->findItems(u"AGDIC_CODELISTS"_s, Qt::MatchExactly);
        ASSERT_EQ(tables.size(), 1);
        // A chosen database alone is not enough; OK is enabled once a table is selected too.
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        QTest::mouseClick(form.TabList()->viewport(), Qt::LeftButton, {},
                          form.TabList()->visualItemRect(tables.first()).center());
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.OnMessageBox([&](const QString& text) { done = text; });
        // No click on Cancel follows, unlike in the SEP3 dialog: here OK also closes the window.
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2627));
    driver.ExpectAllWindowsSeen();
    // The plain text without a list of skipped descriptors, so both dictionaries were used.
    EXPECT_EQ(done, LocalizedString(2629));

    TWClass_Dictionary* renewed = registration.LoadDictionary(u"BL30250"_s, nullptr);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(SortedCodes(*renewed), (QStringList{u"T"_s, u"Tu"_s, u"U"_s}));
    TWClass_Dictionary* empty = registration.LoadDictionary(u"BL30252"_s, nullptr);
    ASSERT_NE(empty, nullptr);
    // The code list has no rows for BL30252, so OLD is gone and no code takes its place.
    EXPECT_EQ(empty->Codes()->Count(), 0);
}

} // namespace AgencyDictionariesTest
