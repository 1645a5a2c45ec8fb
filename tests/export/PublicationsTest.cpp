/*
 * Publications are built in memory, saved to files, listed back from a temporary folder and then
 * checked against fake nodes that carry no more than a class number and a database. A publication
 * is offered when it loaded without error, names the node's class and has its condition lines met,
 * and the tests vary one of these at a time. Most of them run without a database, while the
 * condition lines are checked against a real connection for each backend. The program-wide list is
 * set up just for the test that needs it.
 */
#include "../objects/ObjectDatabaseFixture.h"

#include "FakePublicationNode.h"

#include "database/model/TW_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_PublicationMethod.h"
#include "export/publications/TW_PublicationMethodUserConfig.h"
#include "export/publications/TW_PublicationMethods.h"
#include "export/publications/TW_Publications.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseTest {

namespace PublicationsTestDetail {

// A node of a class number, offering no built-in method.
class TClassNode : public TFakePublicationNode
{
public:
    // The pointer is stored as given, so the database must outlive the node. Null makes a node
    // without a database.
    TClassNode(uint16_t classNumber, TWClass_Database* database)
    {
        NodeClassNumber = classNumber;
        NodeDatabase = database;
    }
};

// The caller owns the result. The hint is derived from the name, so "Alpha" answers with "Alpha
// hint", which the tests compare later. An empty class list yields a publication that no node is
// offered.
std::unique_ptr<TWClass_Publication> NewPublication(const QString& name, const QList<uint16_t>& classes,
                                                    const QString& conditions = QString())
{
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    publication->WOMNameLocalizeStrings()->SetString(gstr_english, name);
    publication->MethodHintLocalizeStrings()->SetString(gstr_english, name + u" hint"_s);
    for (uint16_t number : classes)
        publication->Config()->WOMClassIDs()->AddID(number);
    // All condition lines travel in one string, separated by line feeds.
    publication->Config()->SetConditions(conditions);
    return publication;
}

// A file that can't be opened reads as empty, so a failed save shows up as a missing header.
QByteArray Bytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion leaves just this helper; the calling test records the failure and goes on. Opening
// for writing truncates, so a second call replaces the old content, and the file is closed on
// return, before anyone reads it.
void Write(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The program's publication list for the lifetime of the scope.
struct TPublicationsScope
{
    // Tying setup and teardown to a scope means the list is also taken down when an ASSERT leaves
    // the test early.
    TPublicationsScope() { InitPublications(); }
    ~TPublicationsScope() { DonePublications(); }
};

} // namespace PublicationsTestDetail

using namespace PublicationsTestDetail;

TEST(Publications, TheFolderListsEveryPublicationFileAndKeepsTheErrorOfADamagedOne)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.WPC"_s);
    NewPublication(u"Alpha"_s, {1112})->SaveBorlexClassToFile(a);
    // The stream header as the format table gives it: "Borlex-Publication" 1.0.
    const QByteArray bytes = Bytes(a);
    const QByteArray header = QByteArray::fromHex("00001200") + QByteArray("Borlex-Publication") + QByteArray::fromHex("0100");
    EXPECT_TRUE(bytes.startsWith(header))
        << bytes.left(24).toHex().toStdString();
    Write(dir.filePath(u"b.WPC"_s), "this is no publication");
    Write(dir.filePath(u"c.txt"_s), "not listed");

    auto list = TW_Borlex::CreateRoot<TWClass_Publications>();
    list->ReadFromConfig(dir.path());
    // The entries are indexed below, so a wrong count has to end the test here. The damaged b.WPC
    // counts as an entry, c.txt does not.
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Publication(0)->GetUserClassName(), u"Alpha"_s);
    EXPECT_EQ(list->Publication(0)->MethodHint(), u"Alpha hint"_s);
    EXPECT_TRUE(list->Publication(0)->LoadException.isEmpty());
    EXPECT_EQ(list->Publication(0)->FileName, a);
    EXPECT_FALSE(list->Publication(1)->LoadException.isEmpty());
    // An entry that failed to load has no name of its own and shows a localized text instead.
    EXPECT_EQ(list->Publication(1)->GetUserClassName(), LocalizedString(1042));
    // The node has the class that Alpha names, so the two different answers come from the loading
    // alone.
    TClassNode node(1112, nullptr);
    EXPECT_TRUE(list->Publication(0)->CheckPublicationConditions(nullptr, node));
    EXPECT_FALSE(list->Publication(1)->CheckPublicationConditions(nullptr, node));

    // A version 1.0 file saves again byte for byte.
    const QString again = dir.filePath(u"again.bin"_s);
    // The copy gets another suffix than WPC, which keeps it out of the next listing of this
    // folder.
    list->Publication(0)->SaveBorlexClassToFile(again);
    EXPECT_EQ(Bytes(again), bytes);

    // A newer version is refused with its text and never offered.
    QByteArray newer = bytes;
    // Four bytes and the 18 characters of the name come first, so the version sits in bytes 22 and
    // 23. Setting byte 23 to 1 turns 1.0 into 1.1.
    newer[23] = 1;
    Write(dir.filePath(u"b.WPC"_s), newer);
    // Reading replaces the earlier entries: the count stays 2 and does not grow to 4.
    list->ReadFromConfig(dir.path());
    ASSERT_EQ(list->Count(), 2);
    EXPECT_TRUE(list->Publication(1)->LoadException.contains(LocalizedStringFmt(1627, {TWVariant(1), TWVariant(0)})))
        << list->Publication(1)->LoadException.toStdString();
    EXPECT_FALSE(list->Publication(1)->CheckPublicationConditions(nullptr, node));

    // An empty folder lists nothing.
    QTemporaryDir empty;
    list->ReadFromConfig(empty.path());
    EXPECT_EQ(list->Count(), 0);
}

TEST(Publications, APublicationIsOfferedOnlyOnTheNodeClassesItNames)
{
    TClassNode query(1112, nullptr);
    TClassNode object(1113, nullptr);
    EXPECT_FALSE(NewPublication(u"None"_s, {})->CheckPublicationConditions(nullptr, query));
    auto both = NewPublication(u"Both"_s, {1112, 1114});
    EXPECT_TRUE(both->CheckPublicationConditions(nullptr, query));
    EXPECT_FALSE(both->CheckPublicationConditions(nullptr, object));
    // A database node needs its database open.
    TClassNode databaseNode(1108, nullptr);
    // The class matches here, so the missing database is what makes the answer false.
    EXPECT_FALSE(NewPublication(u"Db"_s, {1108})->CheckPublicationConditions(nullptr, databaseNode));

    // The method list offers the loaded publications after the built-in methods.
    TPublicationsScope scope;
    // The list receives copies, so this test keeps its own publication and the temporary one below
    // may end with its statement.
    Publications()->AddClassCopyToCollection(both.get());
    Publications()->AddClassCopyToCollection(NewPublication(u"Objects only"_s, {1113}).get());
    auto methods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    methods->SetupMethods(nullptr, query);
    // The publication for class 1113 is filtered out for this node of class 1112, which leaves one
    // method.
    ASSERT_EQ(methods->Count(), 1);
    EXPECT_EQ(methods->Method(0)->WOMName(), u"Both"_s);
    EXPECT_EQ(methods->Method(0)->MethodHint(), u"Both hint"_s);
    // The method runs a copy of the publication.
    auto* run = dynamic_cast<TWClass_PublicationMethodUserConfig*>(methods->Method(0));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->PublicationConfig()->GetUserClassName(), u"Both"_s);
    EXPECT_NE(run->PublicationConfig(), Publications()->Publication(0));
    EXPECT_EQ(run->MethodVUID(), -1);
    EXPECT_EQ(methods->MethodImages, QList<int32_t>{150});
}

TEST(Publications, ANameTypedByTheUserGivesAFileInTheFolderOrNone)
{
    struct TCase
    {
        QString Name;
        QString File;
    };
    // Blanks at both ends are cut while the inner one stays. Separators, a colon or ".." give no
    // file name, and neither does a name of blanks.
    const TCase cases[] = {
        {u"  Monthly report "_s, u"/cfg/Monthly report.WPC"_s},
        {u"../x"_s, QString()},
        {u"a/b"_s, QString()},
        {u"a\\b"_s, QString()},
        {u".."_s, QString()},
        {u"x:y"_s, QString()},
        {u"   "_s, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        EXPECT_EQ(TWClass_Publications::PublicationFileName(u"/cfg"_s, c.Name), c.File);
    }
}

class PublicationConditions : public ObjectDatabase
{
};

TEST_P(PublicationConditions, TheConditionLinesAskTheDatabase)
{
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
    // This refers into the database object, so the connection opened below is the same one the
    // conditions ask through the database.
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    Prepare(physical);
    TClassNode node(1112, database.get());
    // Each call builds a fresh publication whose class matches the node, so the answer depends on
    // the condition text alone.
    const auto offered = [&](const QString& conditions) {
        return NewPublication(u"P"_s, {1112}, conditions)->CheckPublicationConditions(database.get(), node);
    };
    EXPECT_TRUE(offered(QString()));
    // Two connection parts must both occur; one that does not stops it.
    const QStringList parts = physical.DatabaseConnectionParam().split(u';', Qt::SkipEmptyParts);
    // The first two parts are indexed below, so fewer must stop the test.
    ASSERT_GE(parts.size(), 2) << physical.DatabaseConnectionParam().toStdString();
    EXPECT_TRUE(offered(u"ADOConnectionHas="_s + parts[0] + u"\nADOConnectionHas="_s + parts[1]));
    // The first part is known to match, so the second one alone causes the refusal.
    EXPECT_FALSE(offered(u"ADOConnectionHas="_s + parts[0] + u"\nADOConnectionHas=NoSuchPart"_s));
    // Of two user names one is enough.
    const QString owner = physical.WDO_GetObjOwner();
    // Without an owner name there is nothing to match, and the user checks are left out.
    if (!owner.isEmpty()) {
        EXPECT_TRUE(offered(u"Username=SOMEONE\nUsername="_s + owner));
        EXPECT_FALSE(offered(u"Username=SOMEONE\nUsername=NOBODY"_s));
    }
    // Object types of the database.
    EXPECT_TRUE(offered(u"LOCTYPE="_s + ObjectType));
    EXPECT_FALSE(offered(u"LOCTYPE=NOSUCHTYPE"_s));
}

// Tests written with TEST_P run only once they are instantiated with parameters, here the
// backends.
BORLEX_INSTANTIATE_BACKEND_TESTS(PublicationConditions);

} // namespace ObjectDatabaseTest
