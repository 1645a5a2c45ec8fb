// The SEP import from the click, on SQLite and PostgreSQL: the objects node of a project, "SEP
// import", three SEP1 files of the older borehole standard chosen, Import; the three objects show
// in the tree and their rows are read back with plain SQL.
#include "BoreholeWalk.h"
#include "TBorlexWindowDriver.h"

#include "foundation/resources/LocalizedString.h"
#include "import/ui/TMethImport_SEP1.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace SepImportWindowTest {

// A SEP1 file of the older borehole standard: the comment, the name and coordinates, the place, a
// layer.
QString WriteSepFile(const QString& folder, const QString& name, const QString& number)
{
    // Each record starts with this key and a three-digit record number: for number "0012" the
    // layer line begins "3624HY0012100". The four digits come back as ARNUMMER when the rows are
    // read.
    const QString prefix = u"3624HY"_s + number;
    // The fields stand in columns, so short values are filled with blanks: the name to 25
    // characters on its right, the ten characters of "3512345.67" to 11 on their left. A name
    // longer than 25 is not cut and would shift the coordinates.
    const QStringList lines{u"Ortsumgehung"_s,
                            prefix + u"001"_s + name.leftJustified(25) + u' ' + u"3512345.67"_s.rightJustified(11) +
                                u' ' + u"5712345.89"_s.rightJustified(11),
                            prefix + u"002"_s + u"Musterstadt"_s.leftJustified(25) + u' ' + u"15031998 Meier"_s,
                            prefix + u"100"_s + u"2.50/q/S/Sand/gb$"_s};
    // "SEP 12" gives "sep12.hy"; names that differ only in case or blanks would overwrite each
    // other's file.
    const QString path = folder + u'/' + name.toLower().remove(u' ') + u".hy"_s;
    QFile file(path);
    // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Latin-1 keeps one byte per character, so columns counted in characters are also columns in
    // bytes. The last line gets its line end too.
    file.write((lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
    return path;
}

// Each test on each backend gets a fixture object of its own; the folder with the written files is
// removed along with it.
class SepImportWindow : public ::testing::TestWithParam<TTestBackend>
{
protected:
    TBorlexWindowDriver Driver;
    TWalkSite Site;
    QTemporaryDir Files;
};

TEST_P(SepImportWindow, ThreeChosenFilesBecomeThreeObjectsOfTheProject)
{
    QString whyNot;
    // The table is later compared as a whole, without a WHERE, so the test relies on starting
    // without imported rows.
    ASSERT_TRUE(StartOnBackend(Driver, GetParam(), u"borlex_test_sepimport"_s, Site, whyNot))
        << whyNot.toStdString();
    const QStringList names{u"SEP 12"_s, u"SEP 13"_s, u"SEP 14"_s};
    QStringList quoted;
    // i = 0 gives 12, padded to "0012". The quotes keep each path in one piece when all three are
    // joined with blanks for the file dialog.
    for (qsizetype i = 0; i < names.size(); ++i)
        quoted.append(u'"' + WriteSepFile(Files.path(), names[i], u"%1"_s.arg(12 + i, 4, 10, QChar(u'0'))) + u'"');
    const QStringList objects = ObjectsPath(Driver, Site);
    Driver.SelectNode(objects);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2450)));

    // Starts as true so that the check after the import fails if the window's handler never ran;
    // the empty texts serve the same end.
    bool importEnabledAtStart = true;
    QString choice;
    QString done;
    // Registered before the command that opens the window. A failed ASSERT inside leaves only this
    // handler, not the test.
    Driver.OnWindow<TMethImport_SEP1>([&](TMethImport_SEP1& form) {
        importEnabledAtStart = TBorlexWindowDriver::Child(form, u"BTImport"_s)->isEnabled();
        EXPECT_TRUE(qobject_cast<QRadioButton*>(TBorlexWindowDriver::Child(form, u"RBMeridian0"_s))->isChecked());
        auto* types = qobject_cast<QListWidget*>(TBorlexWindowDriver::Child(form, u"LBObjectTypes"_s));
        // The entry is found by the type name at its end, whatever caption precedes it.
        const QList<QListWidgetItem*> sep1 = types->findItems(u"[TRMSTDV1]"_s, Qt::MatchEndsWith);
        ASSERT_EQ(sep1.size(), 1);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(sep1[0]).center());
        // The answer to a dialog is set up before the click that opens it, here and for the
        // message box below.
        Driver.OnFileDialog(quoted.join(u' '));
        Driver.Click(form, u"BTChosenFiles"_s);
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(form.Files().size(), 3);
        choice = qobject_cast<QLabel*>(TBorlexWindowDriver::Child(form, u"LBChoice"_s))->text();
        Driver.OnMessageBox([&](const QString& text) { done = text; });
        Driver.Click(form, u"BTImport"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Click(form, u"BTClose"_s);
    });
    Driver.ClickCommand(LocalizedString(2450));
    Driver.ExpectAllWindowsSeen();

    EXPECT_FALSE(importEnabledAtStart);
    EXPECT_TRUE(choice.endsWith(u"  ..."_s)) << choice.toStdString();
    // Line breaks and repeated blanks in the message are reduced to single blanks before
    // comparing.
    EXPECT_EQ(done.simplified(), LocalizedString(2456));
    // The three objects under the query nodes of the project.
    QStringList shown;
    Driver.ExpandNode(objects);
    // The objects lie one level below the query nodes. Names from all of these are gathered in one
    // list, so a name may occur twice and only its presence is checked.
    for (const QString& child : Driver.ChildCaptions(objects)) {
        QStringList path = objects;
        path.append(child);
        Driver.ExpandNode(path);
        shown += Driver.ChildCaptions(path);
    }
    for (const QString& name : names)
        EXPECT_TRUE(shown.contains(name)) << name.toStdString() << " in " << shown.join(u", "_s).toStdString();
    // The ORDER BY fixes the sequence the list is compared in.
    EXPECT_EQ(PlainRows(Site, u"SELECT LONGNAME, BRGORT, ARNUMMER FROM BORLEX_LOC_TRMSTDT1 ORDER BY LONGNAME"_s),
              (QStringList{u"SEP 12|Musterstadt|0012"_s, u"SEP 13|Musterstadt|0013"_s,
                           u"SEP 14|Musterstadt|0014"_s}));
}

// A damaged second file ends the import with its message; the first file's object is stored and
// shows in the tree.
TEST_P(SepImportWindow, ADamagedFileIsNamedAndTheObjectBeforeItShows)
{
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(Driver, GetParam(), u"borlex_test_sepimport"_s, Site, whyNot))
        << whyNot.toStdString();
    const QString good = WriteSepFile(Files.path(), u"SEP 21"_s, u"0021"_s);
    const QString bad = Files.filePath(u"bad.hy"_s);
    {
        // The block closes the file, so its bytes are written out before the import reads it.
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x01\xff no SEP1 text\r\n");
    }
    const QStringList objects = ObjectsPath(Driver, Site);
    Driver.SelectNode(objects);
    QStringList error;
    Driver.OnWindow<TMethImport_SEP1>([&](TMethImport_SEP1& form) {
        auto* types = qobject_cast<QListWidget*>(TBorlexWindowDriver::Child(form, u"LBObjectTypes"_s));
        const QList<QListWidgetItem*> sep1 = types->findItems(u"[TRMSTDV1]"_s, Qt::MatchEndsWith);
        ASSERT_EQ(sep1.size(), 1);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(sep1[0]).center());
        // The good file must be read first: the import ends at the damaged one, and SEP 21 is
        // expected to be stored by then.
        Driver.OnFileDialog(u'"' + good + u"\" \""_s + bad + u'"');
        Driver.Click(form, u"BTChosenFiles"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        Driver.Click(form, u"BTImport"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Click(form, u"BTClose"_s);
    });
    Driver.ClickCommand(LocalizedString(2450));
    Driver.ExpectAllWindowsSeen();

    // One whole line of the dialog must equal the message with the damaged file's full path; a
    // part of a line does not count.
    EXPECT_TRUE(error.contains(LocalizedStringFmt(2074, {bad}))) << error.join(u'\n').toStdString();
    QStringList shown;
    Driver.ExpandNode(objects);
    for (const QString& child : Driver.ChildCaptions(objects)) {
        QStringList path = objects;
        path.append(child);
        Driver.ExpandNode(path);
        shown += Driver.ChildCaptions(path);
    }
    EXPECT_TRUE(shown.contains(u"SEP 21"_s)) << shown.join(u", "_s).toStdString();
    // Exactly one row: the damaged file has left nothing in this table.
    EXPECT_EQ(PlainRows(Site, u"SELECT LONGNAME FROM BORLEX_LOC_TRMSTDT1"_s), QStringList{u"SEP 21"_s});
}

INSTANTIATE_TEST_SUITE_P(Backends, SepImportWindow,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             // The name becomes part of the test's name, so it must differ per
                             // backend and hold only letters, digits and underscores.
                             return std::string(TestBackendName(info.param));
                         });

} // namespace SepImportWindowTest
