#pragma once

// What the exchange windows' tests share: the exchange's types and databases in the running
// program, the tree paths of a working database's query, the database list clicked, the rows of a
// SQLite database read back, and the lines of the protocol window.

#include "AgencyExchangeFixture.h"
#include "DatabaseClientRows.h"
#include "DictionaryFileSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/tables/TAgencyAddressTables.h"
#include "agency/ui/TAgencyTableEditorDlg.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>
#include <map>

namespace AgencyWindowSupport {

using namespace Qt::StringLiterals;
using namespace AgencyExchangeFixture;

// The child of the node whose caption contains the text.
inline QStringList ChildContaining(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    driver.ExpandNode(path);
    for (const QString& caption : driver.ChildCaptions(path))
        if (caption.contains(text, Qt::CaseInsensitive))
            return path + QStringList{caption};
    ADD_FAILURE() << "no child with " << text.toStdString() << " below " << path.join(u'/').toStdString()
                  << ": " << driver.ChildCaptions(path).join(u", "_s).toStdString();
    return {};
}

// The objects node of the project of the database.
inline QStringList ObjectsNodeOf(TBorlexWindowDriver& driver, const QString& database, const QString& projectID)
{
    const QStringList project = ChildContaining(driver, {u"Databases"_s, database}, projectID);
    QTreeWidgetItem* projectItem = project.isEmpty() ? nullptr : driver.ExpandNode(project);
    for (int i = 0; projectItem && i < projectItem->childCount(); ++i)
        if (dynamic_cast<TWOMDB_Objects*>(TBorlexTreeView::NodeData(projectItem->child(i))))
            return project + QStringList{projectItem->child(i)->text(0)};
    return {};
}

// The query of all objects of the project's objects node of the working database.
inline QStringList AllObjectsOf(TBorlexWindowDriver& driver, const QString& projectID)
{
    const QStringList objects = ObjectsNodeOf(driver, u"Work"_s, projectID);
    return objects.isEmpty() ? QStringList() : ChildContaining(driver, objects, u"All"_s);
}

// The rows of the SQL in the SQLite database of the folder, fields joined by "|".
inline QStringList Rows(const QString& folder, const QString& sql)
{
    TPJO_Database database(FDC_DataBase, u"Check"_s);
    QString whyNot;
    if (!OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot))
        return {whyNot};
    QStringList rows;
    for (const QStringList& row : database.WDO_ReadBoundRows(sql, {}))
        rows.append(row.join(u'|'));
    return rows;
}

// The lines the protocol window shows.
inline QStringList ProtocolLines(const TDlgShowProtokoll& protocol)
{
    const auto* memo = protocol.findChild<QPlainTextEdit*>(u"Memo1"_s);
    return memo ? memo->toPlainText().split(u'\n') : QStringList();
}

// One type of the exchange's definitions loaded into the database's definitions for the project.
inline void PrepareType(TObjectDatabaseAccess& access, const QString& type, const QString& project)
{
    std::unique_ptr<TWClass_ObjectTypeDefinitions> source = ExchangeDefinitions();
    access.OBJECT_PrepareObjectType(type, source.get(), project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// The types loaded into the database's definitions, so that objects can be made without the
// registered database.
inline void PrepareTypes(TObjectDatabaseAccess& access, const QString& project)
{
    std::unique_ptr<TWClass_ObjectTypeDefinitions> source = ExchangeDefinitions();
    for (const QString& type : {u"ABDBKWEP"_s, u"ABDBSEP3"_s, u"MPBORLEX"_s})
        access.OBJECT_PrepareObjectType(type, source.get(), project,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// The SQLite databases of the two folders with the exchange's types and their projects; fill,
// when given, writes a database's objects (the working database's first).
inline void BuildFolderDatabases(const QString& workFolder, const QStringList& workProjects,
                                 const QString& archiveFolder, const QStringList& archiveProjects,
                                 const std::function<void(TPJO_Database& database, bool work)>& fill = {})
{
    QString whyNot;
    for (const bool work : {true, false}) {
        const QString& folder = work ? workFolder : archiveFolder;
        QDir().mkpath(folder);
        TPJO_Database database(FDC_DataBase, u"Setup"_s);
        ASSERT_TRUE(OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
        BuildExchangeSchema(database, work ? workProjects : archiveProjects);
        if (fill)
            fill(database, work);
    }
}

// One more database of the SQLite folder registered under the name.
inline void RegisterFolderDatabase(TExtIniFile& ini, const QString& name, const QString& folder)
{
    QStringList databases;
    ini.ReadSectionValues(u"SystemDataBases"_s, databases);
    databases.append(QString::number(databases.size() + 1) + u'=' + name);
    ini.WriteSectionValues(u"SystemDataBases"_s, databases);
    ini.WriteString(name, u"FireDACConnection"_s, TestConnectionString(TTestBackend::SQLite, folder));
}

// The two databases registered beside the program's own, and the archive exchange switched on.
inline void RegisterDatabases(const TBorlexWindowDriver& driver, const QString& workFolder, const QString& archiveFolder,
                              TTestBackend workBackend = TTestBackend::SQLite)
{
    TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    QStringList databases;
    ini.ReadSectionValues(u"SystemDataBases"_s, databases);
    databases.append(QString::number(databases.size() + 1) + u"=Work"_s);
    databases.append(QString::number(databases.size() + 1) + u"=Archiv"_s);
    ini.WriteSectionValues(u"SystemDataBases"_s, databases);
    ini.WriteString(u"Work"_s, u"FireDACConnection"_s, TestConnectionString(workBackend, workFolder));
    ini.WriteString(u"Archiv"_s, u"FireDACConnection"_s, TestConnectionString(TTestBackend::SQLite, archiveFolder));
    ini.WriteString(u"SpecialFunctions"_s, u"NetworkKWEP"_s, u"1"_s);
}

// The working and the archive database's folders of a started program.
struct TExchangeFolders
{
    QString Work;
    QString Archive;
};

// The program started once for its folders, the two databases built there (fatal failures stop
// it) and registered with the extra settings of the section SpecialFunctions, and started again;
// the working database on the backend given, the archive a SQLite file. With workConnection the
// working database is registered with that connection in place of the backend's.
inline TExchangeFolders StartWithWorkAndArchive(
    TBorlexWindowDriver& driver, const std::function<void(const QString& work, const QString& archive)>& build,
    const std::map<QString, QString>& specialFunctions = {}, TTestBackend workBackend = TTestBackend::SQLite,
    const QString& workConnection = QString())
{
    driver.Start();
    driver.Stop();
    const TExchangeFolders folders{driver.Folder() + u"work"_s, driver.Folder() + u"archive"_s};
    build(folders.Work, folders.Archive);
    if (::testing::Test::HasFatalFailure())
        return {};
    RegisterDatabases(driver, folders.Work, folders.Archive, workBackend);
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        for (const auto& [key, value] : specialFunctions)
            ini.WriteString(u"SpecialFunctions"_s, key, value);
        if (!workConnection.isEmpty())
            ini.WriteString(u"Work"_s, u"FireDACConnection"_s, workConnection);
    }
    driver.Start();
    return folders;
}

// The exchange's object types in the system library of the running program, with the code lists
// their installation brings along (empty here).
inline void InstallExchangeTypes(const QStringList& codeLists)
{
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = ExchangeDefinitions();
    for (const QString& type : {u"ABDBKWEP"_s, u"ABDBSEP3"_s, u"MPBORLEX"_s})
        if (!SystemObjectTypeDefinitions()->HasObjectType(type))
            SystemObjectTypeDefinitions()->AddObjectTypeDef(*installed, type);
    ASSERT_NE(DictionaryRegistration(), nullptr);
    for (const QString& list : codeLists)
        ASSERT_NE(AddDictionaryFile(*DictionaryRegistration(), list, 0, QString(), {}), nullptr);
}

// Clicks the database's row in the list.
inline void ChooseDatabase(TBorlexListView* list, const QString& name)
{
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; !item && i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name)
            item = list->topLevelItem(i);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The text typed key by key into what has the focus, then Tab.
inline void TypeAndTab(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        // Latin-1 letters beyond ASCII are keys of their own code (Qt::Key_Udiaeresis ...).
        if (c.unicode() < 0x80)
            QTest::keyClicks(target, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
}

// The grid's cell clicked, then the text typed into it and Tab.
inline void TypeIntoCell(TBorlexCxGrid& grid, int recordIndex, int fieldIndex, const QString& text)
{
    QApplication::setActiveWindow(grid.window());
    const QModelIndex index = grid.model()->index(grid.MainView()->RowOfRecordIndex(recordIndex), fieldIndex);
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QApplication::processEvents();
    TypeAndTab(text);
}

// The databases tree's selected node dragged onto the widget, with the item data the tree's drag
// carries; true when the drop was taken.
inline bool DragSelectedNodeOnto(TBorlexWindowDriver& driver, QWidget* target)
{
    TBorlexTreeView* tree = driver.Window().DB_TreeView();
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    if (!data)
        return false;
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    driver.Settle();
    return drop.isAccepted();
}

// Every button of the window has a tooltip and a picture.
inline void ExpectButtonsWithHintAndPicture(const QWidget& window)
{
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
}

// Whether the backend's server answers (a SQLite file always does).
inline bool BackendReachable(TTestBackend backend, QString& whyNot)
{
    TPJO_Database probe(FDC_DataBase, u"Probe"_s);
    return backend == TTestBackend::SQLite || OpenTestConnection(probe, backend, QString(), whyNot);
}

// The working database on the backend with the table editor's tables (the tables named dropped
// first, as a server database keeps those of the last run; fill, when given, writes rows), and
// the archive a SQLite file without them.
inline void BuildTableEditorDatabases(TTestBackend backend, const QString& work, const QString& archive,
                                      TAgencyAddressEditor editor, const QStringList& tables,
                                      const std::function<void(TPJO_Database& database)>& fill = {})
{
    QDir().mkpath(work);
    QDir().mkpath(archive);
    TPJO_Database setup(FDC_DataBase, u"Setup"_s);
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(setup, backend, work, whyNot)) << whyNot.toStdString();
    DropTestTables(setup, setup.OneTableSetPrefix());
    DropTestTable(setup, u"LOCPRMGR"_s);
    for (const QString& table : tables)
        DropTestTable(setup, table);
    setup.TABLES_CheckSystemTables(true);
    TAgencyAddressTables(setup, editor).Open();
    if (fill)
        fill(setup);
    TPJO_Database other(FDC_DataBase, u"Other"_s);
    ASSERT_TRUE(OpenTestConnection(other, TTestBackend::SQLite, archive, whyNot)) << whyNot.toStdString();
    other.TABLES_CheckSystemTables(true);
}

// The table editor's first panel: the window's caption, OK disabled until a database is chosen,
// the archive refused (the message goes to refused), the working database chosen and OK clicked;
// the grid of the second panel, none when the working database was not taken.
inline TBorlexCxGrid* ChooseWorkDatabase(TBorlexWindowDriver& driver, TAgencyTableEditorDlg& form,
                                         uint16_t captionText, QString& refused)
{
    EXPECT_EQ(form.windowTitle(), LocalizedString(captionText));
    EXPECT_FALSE(form.BtnDBOk()->isEnabled());
    ExpectButtonsWithHintAndPicture(form);
    driver.OnMessageBox([&refused](const QString& text) { refused = text; });
    ChooseDatabase(form.DBListView(), u"Archiv"_s);
    EXPECT_FALSE(form.BtnDBOk()->isEnabled());
    ChooseDatabase(form.DBListView(), u"Work"_s);
    if (!form.BtnDBOk()->isEnabled())
        return nullptr;
    driver.Click(form.BtnDBOk());
    return form.EditGrid();
}

// A new row of the grid's level shown, its first cell focused for typing.
inline void InsertRow(TBorlexWindowDriver& driver, TAgencyTableEditorDlg& form, TBorlexCxGrid& grid)
{
    driver.Click(form, u"TB_Insert"_s);
    driver.Activate(&grid);
    if (!QApplication::focusWidget() || !grid.isAncestorOf(QApplication::focusWidget()))
        grid.setFocus();
}

// A code list over a table of the database, as an installation registers it.
inline TWClass_DictionaryRegistrationItem* RegisterTableDictionary(TWClass_DictionaryRegistration& registration,
                                                                   const QString& descriptor, const QString& name,
                                                                   const QString& table, const QString& codeField,
                                                                   const QString& longField)
{
    TWClass_DictionaryRegistrationItem* item =
        registration.AddRegistrationItem(descriptor, name, QString(), 1, 0, u","_s);
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseSource(table);
    item->SetDatabaseFieldCode(codeField);
    item->SetDatabaseFieldLong(longField);
    return item;
}

// The loaded code list of the descriptor; none.
inline TWClass_Dictionary* LoadedDictionary(TWClass_DictionaryRegistration& registration, const QString& descriptor)
{
    for (qsizetype i = 0; i < registration.LoadedDictionaryCount(); ++i)
        if (registration.LoadedDictionary(i)->Descriptor() == descriptor)
            return registration.LoadedDictionary(i);
    return nullptr;
}

// The rows of the SQL in the working database of the backend (a SQLite one lies in the folder),
// fields joined by "|".
inline QStringList WorkRows(TTestBackend backend, const QString& folder, const QString& sql)
{
    return DatabaseClientRows(backend, backend == TTestBackend::SQLite ? folder + u"/test.db"_s : QString(), sql);
}

} // namespace AgencyWindowSupport
