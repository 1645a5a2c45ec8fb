/*
 * Opens the database properties window on registry values the test has prepared, then compares
 * what the controls show and what OK writes back. A test clears its registry section with
 * TViewKeyScope, stores values, hands a TPJO_Database to the window through AcceptDatabase, may
 * change controls and calls ButtonOKClick. The result is read from the registry as sorted
 * name=value lines and from MustRefresh. Values have to be stored before AcceptDatabase, because
 * the controls are compared right after it.
 */
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "MessageDialogRecorder.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "database/ui/TMethDatabaseProperties.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatabaseViewPropertiesTestDetail {

const QString Key = u"Database\\"_s;

// The database's registry key is empty before and after the test.
struct TViewKeyScope
{
    QString Name;
    // Erasing on entry as well as on exit keeps values left by an aborted run out of Values().
    explicit TViewKeyScope(const QString& name) : Name(name) { Ext_RegEraseSection(Key, Name); }
    ~TViewKeyScope() { Ext_RegEraseSection(Key, Name); }
    // A copy would erase the section when it goes, while the first scope is still in use.
    TViewKeyScope(const TViewKeyScope&) = delete;
    TViewKeyScope& operator=(const TViewKeyScope&) = delete;

    // Gives lines such as "ProjectListOrder=6". They are sorted, so an expected list must be
    // sorted too before it is compared.
    QStringList Values() const
    {
        QStringList list;
        ReadRegistrySection(Key, Name, list);
        list.sort();
        return list;
    }
};

struct TWindow
{
    // Made together with the TWindow and released by its destructor; a copied TWindow would free
    // the same form twice.
    TMethDatabaseProperties* Form = CreateBorlexForm<TMethDatabaseProperties>();
    ~TWindow() { FreeMethodForm(Form); }
    TWindow() = default;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
};

} // namespace DatabaseViewPropertiesTestDetail

using namespace DatabaseViewPropertiesTestDetail;

// The list items ID, Name, Alias, Date, Author stand for the codes 0, 1, 2, 6, 5; any other
// stored code shows Date.
TEST(DatabaseViewProperties, StoredCodesSelectTheirItem)
{
    struct TCase
    {
        int32_t Stored;
        // A position in the list, not a code: code 6 is expected at position 3 and code 5 at
        // position 4.
        int Item;
    };
    for (const TCase& c : {TCase{0, 0}, TCase{1, 1}, TCase{2, 2}, TCase{6, 3}, TCase{5, 4}, TCase{3, 3},
                           TCase{4, 3}, TCase{-7, 3}}) {
        SCOPED_TRACE(c.Stored);
        TViewKeyScope key(u"ViewCodes"_s);
        ExtReg_WriteInteger(Key, key.Name, u"ProjectListOrder"_s, c.Stored);
        ExtReg_WriteInteger(Key, key.Name, u"ProjectListVisual"_s, c.Stored);
        TPJO_Database database(FDC_DataBase, key.Name);
        // Declared after the database, so the window is destroyed first and its pointer to the
        // database does not outlive the object.
        TWindow w;
        ASSERT_TRUE(w.Form->AcceptDatabase(&database));
        EXPECT_EQ(w.Form->CBSort()->currentIndex(), c.Item);
        EXPECT_EQ(w.Form->CBVis()->currentIndex(), c.Item);
        EXPECT_EQ(w.Form->CBVis()->currentText(),
                  LocalizedString(std::array<uint16_t, 5>{2050, 2051, 2052, 2053, 2810}[size_t(c.Item)]));
    }
    // Only this direction can be checked for every item: the codes 3, 4 and -7 all lead to item 3,
    // so code to item and back would not return them.
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(TMethDatabaseProperties::ItemOfCode(TMethDatabaseProperties::CodeOfItem(item)), item);
}

// OK on an untouched window writes nothing; each changed control writes its own value only.
TEST(DatabaseViewProperties, OnlyChangedValuesAreWritten)
{
    TViewKeyScope key(u"ViewWrites"_s);
    ExtReg_WriteString(Key, key.Name, u"ProjectListWhere"_s, u"PRJ_ID > 3"_s);
    TPJO_Database database(FDC_DataBase, key.Name);
    // The baseline is the one stored line, "ProjectListWhere=PRJ_ID > 3".
    const QStringList before = key.Values();
    {
        TWindow w;
        ASSERT_TRUE(w.Form->AcceptDatabase(&database));
        EXPECT_EQ(w.Form->EDWhere()->text(), u"PRJ_ID > 3"_s);
        EXPECT_TRUE(w.Form->CBDBAdmin()->isChecked()) << "a missing switch reads as on";
        w.Form->ButtonOKClick();
        EXPECT_EQ(w.Form->result(), QDialog::Accepted);
        EXPECT_EQ(key.Values(), before);
        EXPECT_FALSE(w.Form->MustRefresh());
    }
    struct TCase
    {
        const char* What;
        // Applied to a window that is already filled, so the difference from the stored value is
        // what OK has to notice.
        std::function<void(TMethDatabaseProperties&)> Change;
        QString Value;
    };
    // The expected lines carry codes, not positions: position 3 in the sort list is written as 6
    // and position 4 in the display list as 5.
    const std::vector<TCase> cases{
        {"sort", [](TMethDatabaseProperties& f) { f.CBSort()->setCurrentIndex(3); }, u"ProjectListOrder=6"_s},
        {"display", [](TMethDatabaseProperties& f) { f.CBVis()->setCurrentIndex(4); },
         u"ProjectListVisual=5"_s},
        {"where", [](TMethDatabaseProperties& f) { f.EDWhere()->setText(QString()); },
         u"ProjectListWhere="_s},
        {"definition", [](TMethDatabaseProperties& f) { f.EDVis()->setText(u"Name (ID)"_s); },
         u"VisualDefinition=Name (ID)"_s},
        {"projects", [](TMethDatabaseProperties& f) { f.CBShowProjects()->setChecked(false); },
         u"ShowProjectList=0"_s},
        {"details", [](TMethDatabaseProperties& f) { f.CBADCTree()->setChecked(false); },
         u"DetailsInObjectManager=0"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Puts the section back to the baseline, since the previous case has written its own value
        // into it.
        Ext_RegEraseSection(Key, key.Name);
        ExtReg_WriteString(Key, key.Name, u"ProjectListWhere"_s, u"PRJ_ID > 3"_s);
        TWindow w;
        ASSERT_TRUE(w.Form->AcceptDatabase(&database));
        c.Change(*w.Form);
        w.Form->ButtonOKClick();
        QStringList expected = before;
        // The emptied condition replaces the stored line, leaving the single line
        // "ProjectListWhere=". The other changes leave that line alone and add a second one.
        if (c.Value.startsWith(u"ProjectListWhere="_s))
            expected = QStringList{c.Value};
        else
            expected.append(c.Value);
        expected.sort();
        EXPECT_EQ(key.Values(), expected);
        EXPECT_FALSE(w.Form->MustRefresh()) << "a closed database needs no refresh";
    }
}

// A stored code the list cannot show is written as Date when OK is pressed.
TEST(DatabaseViewProperties, CodeThreeBecomesDate)
{
    TViewKeyScope key(u"ViewDate"_s);
    ExtReg_WriteInteger(Key, key.Name, u"ProjectListVisual"_s, 3);
    TPJO_Database database(FDC_DataBase, key.Name);
    TWindow w;
    ASSERT_TRUE(w.Form->AcceptDatabase(&database));
    w.Form->ButtonOKClick();
    // ProjectListOrder was never stored and must stay absent: a missing code also shows some item,
    // but that alone is no reason to write it.
    EXPECT_EQ(key.Values(), (QStringList{u"ProjectListVisual=6"_s}));
}

// On an open database (a real SQLite file) a change asks for a refresh of the node; the
// administrator switch says when it takes effect, but not while the window fills itself.
TEST(DatabaseViewProperties, OpenDatabaseRefreshesAndAdminSwitchInforms)
{
    // Declared before the database, so the folder with the SQLite file is removed after the
    // database object is gone.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TPJO_Database database(FDC_DataBase, u"ViewOpen"_s);
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(database, TTestBackend::SQLite, folder.path(), whyNot))
        << whyNot.toStdString();
    TViewKeyScope key(database.DatabaseName());
    // Has to exist before AcceptDatabase, or a message shown while the window fills itself would
    // go unnoticed.
    TMessageDialogRecorder dialogs;
    TWindow w;
    ASSERT_TRUE(w.Form->AcceptDatabase(&database));
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_TRUE(w.Form->windowTitle().endsWith(database.DatabaseName()));
    // The switch starts as on because nothing is stored, so one click turns it off and OK writes
    // QShowDBConfig=0.
    w.Form->CBDBAdmin()->click();
    // ASSERT stops the test here if no message came; the next lines read element 0.
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(2515));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(2418));
    w.Form->ButtonOKClick();
    EXPECT_EQ(key.Values(), (QStringList{u"QShowDBConfig=0"_s}));
    EXPECT_TRUE(w.Form->MustRefresh());
    database.WDO_CloseDataBase();
}

TEST(DatabaseViewProperties, WhereIsLimitedTo255Characters)
{
    TViewKeyScope key(u"ViewLong"_s);
    TPJO_Database database(FDC_DataBase, key.Name);
    TWindow w;
    ASSERT_TRUE(w.Form->AcceptDatabase(&database));
    w.Form->EDWhere()->setText(QString(300, u'x'));
    w.Form->ButtonOKClick();
    // The default is an empty string, so a value that was not written would give 0 and fail. Of
    // the 300 characters, 255 must arrive.
    EXPECT_EQ(ExtReg_ReadString(Key, key.Name, u"ProjectListWhere"_s, QString()).size(), 255);
}
