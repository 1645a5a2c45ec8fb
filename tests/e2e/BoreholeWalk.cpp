/*
 * Drives the program's windows as a user would to enter a borehole, then reads the database with
 * plain SQL and compares what was stored with what was typed. A start function opens the program
 * on the embedded database or a server and returns a TWalkSite, from which later steps find the
 * tree nodes and the database. The entry steps open the editor, switch it to edit mode, type into
 * mask fields, grid cells or the layer text, and save. A handler for a dialog must be registered
 * before the click that opens it. The fixed test data serve both as input and as expected values.
 */
#include "BoreholeWalk.h"

#include "CodeSearchSteps.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_GuidePictures.h"

#include "commands/TW_MethodIdent.h"
#include "dictionaries/ui/TDLG_Sep3Borlex.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/objecteditor/TLayerTextEditorController.h"
#include "editor/objecteditor/TWellPageController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TLayerPreviewCxGrid.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gis/VEZOCoordinateSystems.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgSelDesc.h"
#include "measurementdata/TW_DatabaseObject.h"
#include "measurementdata/evaluation/TMeasurementEvaluationServices.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BoreholeWalk {

// The two parts join at 6: the first runs from 0 to 6, the second from 6 to 9, both 115 wide.
// EnterGroundwaterAndWell types one grid row per part, in this order. The list is built on the
// first call and lives until the program ends, so a caller may keep the reference.
const std::vector<TWellPart>& WellParts()
{
    static const std::vector<TWellPart> parts{{u"vr"_s, u"0"_s, u"6"_s, u"115"_s},
                                              {u"fir"_s, u"6"_s, u"9"_s, u"115"_s}};
    return parts;
}

// The depths must rise from row to row, because ExpectStoredRows compares this list with rows
// sorted by DEPTH. EnterLayers also relies on positions: the first layer's code has to be what the
// code search for "sand" yields, and the fourth must have the form X(y), since its refused text is
// built from the characters at 0 and 2.
const std::vector<TLayer>& Layers()
{
    static const std::vector<TLayer> layers{
        {u"1.2"_s, u"S"_s, u"ba"_s, u"beds"_s},     {u"2.5"_s, u"G(s)"_s, u"la"_s, u"layers"_s},
        {u"4"_s, u"T"_s, u"ba"_s, u"beds"_s},       {u"6.5"_s, u"U(t)"_s, u"li"_s, u"lenses"_s},
        {u"12.5"_s, u"S(u)"_s, u"ba"_s, u"beds"_s},
    };
    return layers;
}

// Kept in order of their top depth, as ExpectStoredRows reads them back sorted by INVZBEG. The
// dates are in the neutral dd.mm.yyyy form that DateInForm cuts apart; a day of 17 cannot pass for
// a month, so a swap of the two would show.
const std::vector<TSample>& Samples()
{
    static const std::vector<TSample> samples{{u"1"_s, u"1.5"_s, u"P 1"_s, u"17.05.2024"_s},
                                              {u"3"_s, u"3.5"_s, u"P 2"_s, u"03.11.2025"_s}};
    return samples;
}

// ---- Habits ---------------------------------------------------------------------------------------------

namespace Detail {

// A "dd.mm.yyyy" date written in a form of DD, MM and YYYY.
QString DateInForm(const QString& dmy, const QString& form)
{
    // The parts are cut at the fixed positions 0, 3 and 6, so day and month need two digits each.
    // "17.05.2024" in the form "MM/DD/YYYY" gives "05/17/2024". The inserted digits can't contain
    // a later placeholder, so the order of the replacements does not matter.
    QString text = form;
    text.replace(u"DD"_s, dmy.mid(0, 2));
    text.replace(u"MM"_s, dmy.mid(3, 2));
    text.replace(u"YYYY"_s, dmy.mid(6, 4));
    return text;
}

} // namespace Detail

// Works on a copy, because QString::replace changes the string in place. "12.5" becomes "12,5"
// with a decimal comma and stays as it is with a decimal point.
QString THabits::Number(const QString& value) const
{
    return QString(value).replace(u'.', Decimal);
}

QString THabits::Date(const QString& dmy) const
{
    return Detail::DateInForm(dmy, TypedDate);
}

// The form in which a field displays a date may differ from the one typed: with the English habits
// 17.05.2024 is typed as "2024-05-17" and expected back as "05/17/2024".
QString THabits::Shown(const QString& dmy) const
{
    return Detail::DateInForm(dmy, ShownDate);
}

double THabits::ReadNumber(const QString& shown)
{
    return QString(shown).replace(u',', u'.').toDouble();
}

// Sets the locale and the decimal sign and leaves both date forms at the defaults of THabits.
THabits GermanHabits()
{
    THabits habits;
    habits.Name = "German habits: decimal comma, DD.MM.YYYY";
    habits.Locale = u"de_DE"_s;
    habits.Decimal = u',';
    return habits;
}

// Leaves the decimal sign at its default. The typed and the shown date form differ on purpose of
// the comparison: text that merely came back as typed would not match Shown().
THabits EnglishHabits()
{
    THabits habits;
    habits.Name = "English habits: decimal point, ISO dates";
    habits.Locale = u"en_US"_s;
    habits.TypedDate = u"YYYY-MM-DD"_s;
    habits.ShownDate = u"MM/DD/YYYY"_s;
    return habits;
}

// Keeps the format settings scope alive exactly as long as the THabitsScope that owns it.
struct THabitsScope::TSaved
{
    explicit TSaved(const TWFormatSettings& settings) : Settings(settings) {}
    TWFormatSettingsScope Settings;
};

// The initializer list runs before the body, so the user's format settings are read and their
// scope begins while the previous default locale still holds. Habits without a locale name select
// the C locale.
THabitsScope::THabitsScope(const THabits& habits) : FSaved(std::make_unique<TSaved>(UserFormatSettings()))
{
    QLocale::setDefault(habits.Locale.isEmpty() ? QLocale::c() : QLocale(habits.Locale));
}

// The body runs before FSaved is destroyed, so the locale is back at C when the format settings
// scope ends. It goes to C whatever was set before, so an outer scope does not get its locale back
// when an inner one ends. The destructor must stand after TSaved, because a unique_ptr needs the
// complete type to delete it.
THabitsScope::~THabitsScope()
{
    QLocale::setDefault(QLocale::c());
}

void InstallProgramServices()
{
    // The initializer of a static local runs once per process, so the services are installed a
    // single time although each start function calls this and several tests may run in one
    // process.
    static const bool installed = [] {
        RegisterInputMaskAndFilterLoaders();
        InstallMeasurementEvaluationServices();
        InstallDatabaseObjects();
        InstallGISCoordinateConversion();
        return true;
    }();
    (void)installed;
}

namespace Detail {

// Looks for the text inside the captions, as a caption may hold more than the bare name, and takes
// the first match. The result is the full path including the caption found. An empty path means
// that the test has already failed, and callers check for it before they go deeper into the tree.
QStringList ChildWith(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    for (const QString& caption : driver.ChildCaptions(path))
        if (caption.contains(text))
            return path + QStringList{caption};
    ADD_FAILURE() << "no child with " << text.toStdString() << " below " << path.join(u'/').toStdString()
                  << ": " << driver.ChildCaptions(path).join(u", "_s).toStdString();
    return {};
}

// Writes SQL NULL as "<null>", so that a compared row shows the difference between a missing value
// and an empty string.
QString SqlText(const QVariant& value)
{
    return value.isNull() ? u"<null>"_s : value.toString();
}

} // namespace Detail

using namespace Detail;

// ---- Starts --------------------------------------------------------------------------------------------

TWalkSite StartOnEmbeddedDatabase(TBorlexWindowDriver& driver)
{
    TWalkSite site;
    site.DatabaseName = u"Borlex"_s;
    site.ProjectCaption = LocalizedString(2313);
    // The path where the program keeps its embedded database. OpenPlainConnection opens this same
    // file for the SQL checks, so it must follow the program if the location changes.
    site.DatabaseFile = driver.ProgramDataFolder() + u"databases/borlex.sqlite"_s;
    InstallProgramServices();
    driver.KeepMainWindowActive(true);
    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
    // The walk needs a program data folder that no earlier run has used: the steps after this
    // count on the database and project of a first start.
    EXPECT_TRUE(window.FirstStart());
    driver.ExpandNode(site.DatabasePath());
    driver.ExpandNode(site.DatabasePath() + QStringList{site.ProjectCaption});
    driver.ExpectAllWindowsSeen();
    return site;
}

// Returns false only when the server database could not be recreated; the reason is then in whyNot
// and site is unchanged. With SQLite, serverDatabase is not used and the result is true. Trouble
// during the start itself shows up as failed expectations, not in the return value.
bool StartOnBackend(TBorlexWindowDriver& driver, TTestBackend backend, const QString& serverDatabase,
                    TWalkSite& site, QString& whyNot)
{
    if (backend == TTestBackend::SQLite) {
        site = StartOnEmbeddedDatabase(driver);
        return true;
    }
    TTestServerSettings server;
    if (!RecreateTestServerDatabase(backend, serverDatabase, server, whyNot))
        return false;
    site = StartOnServerDatabase(driver, server, backend);
    return true;
}

TWalkSite StartOnServerDatabase(TBorlexWindowDriver& driver, const TTestServerSettings& server,
                                TTestBackend backend)
{
    TWalkSite site;
    site.Backend = backend;
    site.DatabaseName = u"Site server"_s;
    site.ProjectCaption = u"Walk"_s;
    site.Server = server;
    InstallProgramServices();
    driver.KeepMainWindowActive(true);
    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
    RegisterServerConnection(driver, site.DatabaseName,
                             backend == TTestBackend::MariaDB ? u"MySQL Server"_s : u"PostgreSQL"_s, server);
    // The answers to the login and to the question about preparing the database are set up before
    // the node is expanded, because the expansion opens the connection and so brings up both
    // windows.
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, site.DatabaseName);
    driver.ExpandNode(site.DatabasePath());
    // A recreated server database has no project yet, so the walk makes its own. The caption must
    // equal ProjectCaption, by which ObjectsPath finds the node later.
    CreateProject(driver, site.DatabasePath(), site.ProjectCaption, u"Ann Field"_s, u"WALK01"_s);
    driver.ExpectAllWindowsSeen();
    return site;
}

// Call this before the step that opens the database. It uses the password kept in site.Server,
// which StartOnServerDatabase fills.
void ExpectLoginOnOpen(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    ExpectLogin(driver, site.Server.Password);
}

// ---- Editor pieces
// -----------------------------------------------------------------------------------------

TBAS_EDITOR* EditorWindow()
{
    // Goes through the open forms at each call instead of keeping a pointer, so the result follows
    // the editor as it opens and closes. CloseEditor takes a null result as proof that it has
    // gone.
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* editor = dynamic_cast<TBAS_EDITOR*>(form))
            return editor;
    return nullptr;
}

namespace Detail {

// Searches the pages in order and returns the first edit item bound to the field, ignoring case.
// pageOf is written only on a match, so the caller's starting value survives a miss.
TWClass_MaskItem_Edit* MaskField(TMaskEditorController& mask, const QString& field, int* pageOf = nullptr)
{
    for (int page = 0; page < mask.PageCount(); ++page) {
        for (const auto& entry : mask.Page(page)->MaskItems()->Items()) {
            auto* item = dynamic_cast<TWClass_MaskItem_Edit*>(entry->AsBorlex());
            if (item && item->FieldName().compare(field, Qt::CaseInsensitive) == 0) {
                if (pageOf)
                    *pageOf = page;
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace Detail

// Finds the widget that takes the keys. The mask may return the text widget itself or a container
// around it; in a container a multi-line text is preferred to a line edit. Null when the field is
// not in the mask, has no control or holds neither kind of widget.
QWidget* FieldControl(TBAS_EDITOR& editor, const QString& field)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    TWClass_MaskItem_Edit* item = mask ? MaskField(mask->Controller(), field) : nullptr;
    QWidget* control = item ? mask->ControlOf(item) : nullptr;
    if (!control)
        return nullptr;
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
        return control;
    if (auto* plain = control->findChild<QPlainTextEdit*>())
        return plain;
    return control->findChild<QLineEdit*>();
}

// A missing field gives the marker "<no field NAME>" instead of an empty text, so it can't pass
// for an empty field and the failed comparison names it.
QString FieldText(TBAS_EDITOR& editor, const QString& field)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    TWClass_MaskItem_Edit* item = mask ? MaskField(mask->Controller(), field) : nullptr;
    return item ? mask->ControlText(item) : u"<no field "_s + field + u'>';
}

// Asks the editor's window for its focus widget, which is known even while that window is not the
// active one. In a composite control the focus sits on an inner widget, hence the test for an
// ancestor.
bool FocusOn(TBAS_EDITOR& editor, const QString& field)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    TWClass_MaskItem_Edit* item = mask ? MaskField(mask->Controller(), field) : nullptr;
    QWidget* control = item ? mask->ControlOf(item) : nullptr;
    const QWidget* focused = editor.window()->focusWidget();
    return control && focused && (control == focused || control->isAncestorOf(focused));
}

// Brings up the field's page with a click on its tab, which relies on the tabs having the same
// order as the mask's pages. A failed ASSERT leaves this function alone, so callers go on and must
// check the control they get.
void ShowFieldPage(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    ASSERT_NE(mask, nullptr);
    int page = -1;
    ASSERT_NE(MaskField(mask->Controller(), field, &page), nullptr) << field.toStdString();
    if (mask->currentIndex() == page)
        return;
    QTabBar* tabs = mask->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    driver.Settle();
    EXPECT_EQ(mask->currentIndex(), page);
}

void TypeText(QWidget* widget, const QString& text)
{
    // The test library's key clicks know ASCII only; other characters come as key events with
    // their text, as an input method sends them.
    for (const QChar c : text) {
        // A character such as U+00E9 is not below 0x80 and takes the second branch, where the key
        // is unknown and the event's text carries the character.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TypeField(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field, const QString& text)
{
    ShowFieldPage(driver, editor, field);
    QWidget* control = FieldControl(editor, field);
    ASSERT_NE(control, nullptr) << field.toStdString();
    ASSERT_TRUE(control->isEnabled()) << field.toStdString();
    control->setFocus();
    // The old content is selected and deleted first, so the text replaces it instead of being
    // added to it. An empty text therefore clears the field. The editor must be in edit mode by
    // now; the check for an enabled control above catches a field that takes no input.
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Delete);
    TypeText(control, text);
    (void)driver;
}

void ClickButton(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, int32_t tag)
{
    driver.Click(editor.Button(tag));
    driver.Settle();
}

// Presses the edit button only when needed, so it can be called again after a save or a change of
// page without knowing the editor's state.
void StartEditing(TBorlexWindowDriver& driver, TBAS_EDITOR& editor)
{
    if (!editor.Controller().InEditMode())
        ClickButton(driver, editor, TB_Edit);
    EXPECT_TRUE(editor.Controller().InEditMode());
}

// Gives one string per preview row, its non-empty cells joined with " | ". The list is empty
// without a preview or a model. EnterBorehole and ExpectReopened compare two results of this
// function, so the format matters only in being the same both times.
QStringList LayerPreviewTexts(TBAS_EDITOR& editor)
{
    QStringList texts;
    TLayerPreviewCxGrid* preview = editor.LayerPreviewGrid();
    if (!preview || !preview->model())
        return texts;
    const QAbstractItemModel& model = *preview->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QString text = model.index(row, column).data().toString();
            if (!text.isEmpty())
                cells.append(text);
        }
        texts.append(cells.join(u" | "_s));
    }
    return texts;
}

void ShowLayerPage(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& table)
{
    ClickButton(driver, editor, TB_SVZ);
    // Returns before the handler is registered: with the table already chosen the dialog is not
    // opened, and a handler left waiting would make the next ExpectAllWindowsSeen fail.
    if (editor.Controller().LayerTableDescriptor() == table)
        return;
    driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        TBorlexListView* list = dialog.ListView();
        QTreeWidgetItem* item = list->FindItemByDesc(table);
        ASSERT_NE(item, nullptr);
        // The row must be scrolled into view first, since the click goes to its rectangle within
        // the viewport.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        driver.Click(dialog.ButtonOK());
    });
    ClickButton(driver, editor, TB_SelectTable);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor.Controller().LayerTableDescriptor(), table);
}

// Types into the focused row, so a caller who wants a new row clicks TB_InsertLine first. The text
// goes through keyClicks and must be ASCII, unlike the text for TypeField. With leave false no
// Return is sent, and the cell's editor is left as it is after the typing.
void TypeCell(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field, const QString& text,
              bool leave)
{
    const TWClass_FieldDefs* fields = grid.Table()->TableStructure()->FieldDefs();
    const int fieldIndex = int(fields->FindFieldIndex(field));
    ASSERT_GE(fieldIndex, 0) << field.toStdString();
    // The grid's columns are the table's fields; hidden ones are not shown.
    ASSERT_FALSE(grid.isColumnHidden(fieldIndex)) << field.toStdString();
    const int row = grid.FocusedRow();
    ASSERT_GE(row, 0);
    const QModelIndex index = grid.model()->index(row, fieldIndex);
    grid.scrollTo(index);
    // A click makes the cell the current one, a double click opens its editor.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    driver.Settle();
    // An open cell editor is a visible direct child of the viewport. Where it is a container, the
    // keys have to go to the line edit inside it.
    QWidget* editor = nullptr;
    for (QWidget* child : grid.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            editor = child;
    ASSERT_NE(editor, nullptr) << "no cell editor opened for " << field.toStdString();
    if (auto* line = editor->findChild<QLineEdit*>())
        editor = line;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    if (leave)
        QTest::keyClick(editor, Qt::Key_Return);
    driver.Settle();
}

// Adds one row per sample and leaves the saving to the caller. Depths and dates are typed in the
// user's habits: the bottom "1.5" of the first sample goes in as "1,5" with a decimal comma. The
// grid is fetched after the change of page, as it belongs to the page shown.
void AddSamples(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const std::vector<TSample>& samples,
                const THabits& habits)
{
    ClickButton(driver, editor, TB_PBM);
    StartEditing(driver, editor);
    TBorlexCxGrid* grid = editor.PageGridWidget();
    ASSERT_NE(grid, nullptr);
    for (const TSample& sample : samples) {
        ClickButton(driver, editor, TB_InsertLine);
        TypeCell(driver, *grid, u"INVZBEG"_s, habits.Number(sample.Top));
        TypeCell(driver, *grid, u"INVZEND"_s, habits.Number(sample.Bottom));
        TypeCell(driver, *grid, u"INVNAME"_s, sample.Name);
        TypeCell(driver, *grid, u"SMPDATE"_s, habits.Date(sample.Date));
    }
}

void CloseEditor(TBorlexWindowDriver& driver, bool expectClosed)
{
    // The bar of open windows finds its button by the negated command number of the editor.
    QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_BASEditor));
    ASSERT_NE(close, nullptr) << "no close button of the editor in the bar of open windows";
    driver.Click(close);
    driver.Settle();
    // With expectClosed false nothing is checked, for a caller who expects the editor to stay
    // open.
    if (expectClosed)
        EXPECT_EQ(EditorWindow(), nullptr);
}

// ---- Tree
// ----------------------------------------------------------------------------------------------------

QStringList ObjectsPath(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    // A closed database opens on its first expansion.
    if (driver.ChildCaptions(site.DatabasePath()).isEmpty())
        driver.ExpandNode(site.DatabasePath());
    const QStringList project = ChildWith(driver, site.DatabasePath(), site.ProjectCaption);
    if (project.isEmpty())
        return {};
    QTreeWidgetItem* item = driver.ExpandNode(project);
    // The objects node is recognised by the type of its node data, so its caption is free to
    // change. The caption is read only to build the path.
    for (int i = 0; item && i < item->childCount(); ++i)
        if (dynamic_cast<TWOMDB_Objects*>(TBorlexTreeView::NodeData(item->child(i))))
            return project + QStringList{item->child(i)->text(0)};
    ADD_FAILURE() << "no objects node below " << project.join(u'/').toStdString();
    return {};
}

QStringList AllObjectsPath(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    const QStringList objects = ObjectsPath(driver, site);
    if (objects.isEmpty())
        return {};
    driver.ExpandNode(objects);
    return ChildWith(driver, objects, u"All"_s);
}

// The name is matched as a part of the caption, first match first: a search for "BH-1" would also
// accept "BH-10". Boreholes on one site therefore need names that are not contained in each other.
QStringList BoreholePath(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name)
{
    const QStringList all = AllObjectsPath(driver, site);
    if (all.isEmpty())
        return {};
    driver.ExpandNode(all);
    return ChildWith(driver, all, name);
}

// The node is selected first because the command acts on the selection. A null result has already
// failed the test, yet the caller still has to stop on it.
TBAS_EDITOR* OpenEditor(TBorlexWindowDriver& driver, const QStringList& node)
{
    driver.SelectNode(node);
    driver.ClickCommand(LocalizedString(2314));
    driver.Settle();
    TBAS_EDITOR* editor = EditorWindow();
    EXPECT_NE(editor, nullptr) << "the editor opened";
    return editor;
}

// ---- The walk
// ------------------------------------------------------------------------------------------------

TBAS_EDITOR* CreateBorehole(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    const QStringList objects = ObjectsPath(driver, site);
    if (objects.isEmpty())
        return nullptr;
    driver.SelectNode(objects);
    // Picks the borehole type in the dialog that the command below opens. The metric choice is
    // only checked, not clicked, so it has to be preselected.
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        TBorlexListView* types = form.DescView();
        QTreeWidgetItem* borehole = types->FindItemByDesc(u"BOREHOLE"_s);
        ASSERT_NE(borehole, nullptr);
        types->scrollToItem(borehole);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(borehole).center());
        EXPECT_TRUE(form.RBMetric()->isChecked());
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    driver.Settle();
    const QStringList selected = driver.SelectedPath();
    auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(selected)));
    EXPECT_NE(node, nullptr) << "the new node is selected: " << selected.join(u'/').toStdString();
    // The editor opens on its own after the object is created and may come later than Settle
    // returns, so the wait lasts up to 5 seconds. If it does not come, the result is null and
    // callers end their step.
    EXPECT_TRUE(driver.WaitFor([] { return EditorWindow() != nullptr; }, 5000)) << "the editor opened";
    return EditorWindow();
}

namespace Detail {

// Step 3: the general data typed into the mask and saved.
void EnterGeneralData(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, bool screenshots,
                      const THabits& habits, const QString& name)
{
    StartEditing(driver, editor);
    TypeField(driver, editor, u"LONGNAME"_s, name);
    TypeField(driver, editor, u"DRILLDATE"_s, habits.Date(DrillDate));
    TypeField(driver, editor, u"INVZEND"_s, habits.Number(EndDepth));
    TypeField(driver, editor, u"COMMENTS"_s, Remark);
    TypeField(driver, editor, u"XCOORD"_s, habits.Number(Easting));
    TypeField(driver, editor, u"YCOORD"_s, habits.Number(Northing));
    TypeField(driver, editor, u"ZCOORDB"_s, habits.Number(GroundLevel));
    TypeField(driver, editor, u"EPSG"_s, Epsg);
    // Typing may have moved the mask to another page. This returns to the page with the name, so
    // that the guide picture shows it.
    ShowFieldPage(driver, editor, u"LONGNAME"_s);
    if (screenshots)
        SaveGuidePicture(u"enter-borehole-general-data.png"_s, driver.Window());
    ClickButton(driver, editor, TB_Save);
    driver.ExpectAllWindowsSeen();
}

} // namespace Detail

// The list is searched by the readable KindText, such as "beds", while the short Kind, such as
// "ba", is what the layer text takes and what ExpectStoredRows finds in SART.
void ChooseKind(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const TLayer& layer)
{
    ChooseInField(driver, editor, u"SART"_s, layer.KindText);
}

void ChooseInField(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field, const QString& wanted)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    ASSERT_NE(mask, nullptr);
    TWClass_MaskItem_Edit* item = MaskField(mask->Controller(), field);
    ASSERT_NE(item, nullptr);
    QWidget* control = mask->ControlOf(item);
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo && control)
        combo = control->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // The first entry that contains the wanted text is taken, ignoring case, and is chosen by its
    // full caption. Without a match the failure lists the entries offered.
    for (const QString& text : items)
        if (text.contains(wanted, Qt::CaseInsensitive)) {
            driver.Choose(combo, text);
            return;
        }
    ADD_FAILURE() << "no entry " << wanted.toStdString() << " in the list of " << field.toStdString() << ": "
                  << items.join(u", "_s).toStdString();
}

void EnterDinLayers(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const std::vector<TDinLayer>& layers)
{
    ShowLayerPage(driver, editor, DinLayerTable);
    ASSERT_NE(editor.MaskEditor(), nullptr) << "the layer mask";
    StartEditing(driver, editor);
    for (size_t i = 0; i < layers.size(); ++i) {
        // The page already offers a record for the first layer, so the next-layer button is
        // pressed only from the second layer on.
        if (i > 0)
            ClickButton(driver, editor, TB_NextDS);
        const TDinLayer& layer = layers[i];
        // Depths are typed with their decimal point as they stand; this way of entering layers
        // takes no habits.
        TypeField(driver, editor, u"DEPTH"_s, layer.Depth);
        TypeField(driver, editor, u"SOIL"_s, layer.Soil);
        TypeField(driver, editor, u"COLOUR"_s, layer.Colour);
        if (!layer.Consistency.isEmpty())
            ChooseInField(driver, editor, u"CONSIST"_s, layer.Consistency);
    }
    QString message;
    driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(driver, editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(1642));
}

namespace Detail {

// Step 4: two layers in the mask (the code of the first from the code search, the second first
// with a depth above the first), three in the layer text editor (one with a text the SEP 3 check
// refuses, corrected after its dialog).
void EnterLayers(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, bool screenshots, const THabits& habits)
{
    const std::vector<TLayer>& layers = Layers();
    ShowLayerPage(driver, editor);
    ASSERT_NE(editor.MaskEditor(), nullptr) << "the layer mask";
    StartEditing(driver, editor);

    // Layer 1: the depth typed, the code chosen in the code search (F2 in the field).
    TypeField(driver, editor, u"DEPTH"_s, habits.Number(layers[0].Depth));
    QWidget* petro = FieldControl(editor, u"PETRO"_s);
    ASSERT_NE(petro, nullptr);
    petro->setFocus();
    // The choice is prepared before F2, since the key press opens the code search. The field must
    // then hold the code of the first layer, without any typing.
    ChooseInCodeSearch(driver, u"sand"_s);
    QTest::keyClick(petro, Qt::Key_F2);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FieldText(editor, u"PETRO"_s), layers[0].Petro);
    ChooseKind(driver, editor, layers[0]);

    // Layer 2: appended with the next-layer button; its depth first above the first layer.
    ClickButton(driver, editor, TB_NextDS);
    // Records are counted from one, so the appended second layer has index 2.
    EXPECT_EQ(editor.MaskEditor()->Controller().CurrentRecordIndex(), 2);
    // The depth 0.8 lies above the first layer's bottom at 1.2, so the check has to refuse it. The
    // kind is left out as well, which gives two mistakes that are expected to be reported one
    // after the other.
    TypeField(driver, editor, u"DEPTH"_s, habits.Number(u"0.8"_s));
    TypeField(driver, editor, u"PETRO"_s, layers[1].Petro);
    // The kind of layer is required, in the mask as in the layer text; the mask asks first.
    QString message;
    driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(driver, editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedString(1637))) << message.toStdString();
    EXPECT_TRUE(FocusOn(editor, u"SART"_s));
    ChooseKind(driver, editor, layers[1]);
    // Cleared before each further check; otherwise the text of the previous message would still be
    // there if no box came.
    message.clear();
    driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(driver, editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    // The message names the field it refuses.
    EXPECT_TRUE(message.startsWith(LocalizedStringColon(5896) + u" Bottom of layer"_s))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(LocalizedString(1845))) << message.toStdString();
    EXPECT_TRUE(FocusOn(editor, u"DEPTH"_s));
    TypeField(driver, editor, u"DEPTH"_s, habits.Number(layers[1].Depth));
    message.clear();
    driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(driver, editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(1642));

    // Layers 3 to 5 in the layer text editor, typed below the two lines there.
    ClickButton(driver, editor, TB_FullTextEditor);
    TSynLayerEdit* text = editor.LayerTextEditor();
    ASSERT_NE(text, nullptr) << "the layer text editor";
    EXPECT_EQ(text->Controller().Lines().size(), 2);
    text->setFocus();
    // The caret goes to the end of the text, so that the first Return below starts a new line
    // after layer 2 and does not split a line.
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    // The fourth first with its secondary component outside brackets, which SEP 3 refuses.
    const size_t refused = 3;
    // Built from the characters at 0 and 2 of the code: "U(t)" becomes "U,t".
    const QString refusedText = layers[refused].Petro.left(1) + u',' + layers[refused].Petro.mid(2, 1);
    for (size_t i = 2; i < layers.size(); ++i) {
        // Return comes before each line and not after it, which leaves no empty line at the end.
        // The lines typed are "4/T/ba", "6.5/U,t/li" and "12.5/S(u)/ba", with a decimal point
        // whatever the habits are.
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, layers[i].Depth + u'/' + (i == refused ? refusedText : layers[i].Petro) +
                                   u'/' + layers[i].Kind);
    }
    bool sep3Shown = false;
    driver.OnWindow<TDLG_Sep3Borlex>([&](TDLG_Sep3Borlex& dialog) {
        sep3Shown = true;
        driver.Click(dialog.ButtonOK);
    });
    ClickButton(driver, editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(sep3Shown) << "the SEP 3 input check of the refused layer text";
    // The caret stands in the refused line: its petrography typed anew.
    QTextCursor line = text->textCursor();
    // Block numbers start at zero and each layer is one line, so the index of the refused layer is
    // also its line number.
    EXPECT_EQ(line.blockNumber(), int(refused));
    const QString lineText = line.block().text();
    // The code starts after the first slash. In "6.5/U,t/li" the slash is at 3, so the caret goes
    // to 4, three deletes remove "U,t", and "U(t)" is typed in its place. The caret position
    // counts from the start of the whole text, hence the block's own position is added.
    const qsizetype from = lineText.indexOf(u'/') + 1;
    line.setPosition(line.block().position() + int(from));
    text->setTextCursor(line);
    for (qsizetype i = 0; i < refusedText.size(); ++i)
        QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(text, layers[refused].Petro);
    message.clear();
    driver.OnMessageBox([&](const QString& shown) { message = shown; });
    ClickButton(driver, editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(1642));
    EXPECT_EQ(text->Controller().Lines().size(), int(layers.size()))
        << text->Controller().Lines().join(u" | "_s).toStdString();
    if (screenshots)
        SaveGuidePicture(u"enter-borehole-layers.png"_s, driver.Window());
}

} // namespace Detail

// Enters a borehole from creation to closing the editor. Without dinLayers the layers come from
// Layers(), otherwise the given ones go into the DIN table. The project and object number are read
// back for ExpectStoredRows. They keep their default values if the editor does not open or if the
// database does not hold exactly one object, so the site must be empty before.
TEnteredBorehole EnterBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, bool screenshots,
                               bool samples, const THabits& habits, const QString& name,
                               const std::vector<TDinLayer>& dinLayers)
{
    TEnteredBorehole entered;
    TBAS_EDITOR* editor = CreateBorehole(driver, site);
    if (!editor)
        return entered;
    if (screenshots)
        driver.SaveScreenshot(u"walk-new-borehole.png"_s);
    EnterGeneralData(driver, *editor, screenshots, habits, name);
    // The save of step 3 is in the database before the layers are entered.
    EXPECT_EQ(PlainRows(site, u"SELECT LONGNAME, EPSG FROM BORLEX_LOC_BHHEAD"_s),
              QStringList{name + u'|' + Epsg});
    if (dinLayers.empty())
        EnterLayers(driver, *editor, screenshots, habits);
    else
        EnterDinLayers(driver, *editor, dinLayers);
    if (samples)
        AddSamples(driver, *editor, Samples(), habits);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    // The layer page is shown again after the save, as the samples may have switched to another
    // page. ExpectReopened compares the texts read here with those after a restart.
    ClickButton(driver, *editor, TB_SVZ);
    entered.LayerTexts = LayerPreviewTexts(*editor);
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();
    const QStringList rows = PlainRows(site, u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG"_s);
    EXPECT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    if (rows.size() == 1) {
        entered.ProjectID = rows.first().section(u'|', 0, 0);
        entered.ObjectID = rows.first().section(u'|', 1, 1).toInt();
    }
    return entered;
}

// Expects a borehole that is already saved and an editor that is closed. The values are typed with
// a decimal point, without habits. The groundwater depth is saved before the change to the well's
// page, and the pipes are saved on their own.
void EnterGroundwaterAndWell(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name)
{
    const QStringList path = BoreholePath(driver, site, name);
    ASSERT_FALSE(path.isEmpty());
    TBAS_EDITOR* editor = OpenEditor(driver, path);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"GWFIRST"_s, FirstGroundwater);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();

    // The well's pipes: one row per part, typed cell by cell.
    ClickButton(driver, *editor, TB_ASB);
    ClickButton(driver, *editor, TB_ASBRo);
    // Makes sure that the grid filled below is the one of the pipes, since the column names alone
    // would not tell.
    EXPECT_EQ(editor->Controller().ASBActTabType, 6) << "the pipes of the well";
    StartEditing(driver, *editor);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr) << "the grid of the well's pipes";
    for (const TWellPart& part : WellParts()) {
        ClickButton(driver, *editor, TB_InsertLine);
        TypeCell(driver, *grid, u"ELCODE"_s, part.Code);
        TypeCell(driver, *grid, u"ELBEG"_s, part.Top);
        TypeCell(driver, *grid, u"ELEND"_s, part.Bottom);
        TypeCell(driver, *grid, u"ELWIDE"_s, part.Diameter);
    }
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();
}

void CloseDatabaseAndQuit(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    driver.SelectNode(site.DatabasePath());
    // The command is used only where the node offers it, so the step also works when the database
    // is not open.
    if (driver.Offers(u"Close database"_s))
        driver.ClickCommand(u"Close database"_s);
    driver.ExpectAllWindowsSeen();
    driver.Stop();
}

// Checks a borehole entered by EnterBorehole under the default name with Layers() and Samples().
// Numbers are compared by value, because a field may show other decimals than were typed, and the
// EPSG field by its beginning, because it may show more than the code. Of the samples only the
// number of rows is checked.
void ExpectReopened(TBorlexWindowDriver& driver, const TWalkSite& site, const TEnteredBorehole& entered,
                    const THabits& habits)
{
    const QStringList path = BoreholePath(driver, site, Name);
    ASSERT_FALSE(path.isEmpty());
    TBAS_EDITOR* editor = OpenEditor(driver, path);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), Name);
    EXPECT_EQ(FieldText(*editor, u"DRILLDATE"_s), habits.Shown(DrillDate));
    EXPECT_EQ(THabits::ReadNumber(FieldText(*editor, u"INVZEND"_s)), EndDepth.toDouble());
    EXPECT_EQ(FieldText(*editor, u"COMMENTS"_s), Remark);
    EXPECT_EQ(THabits::ReadNumber(FieldText(*editor, u"XCOORD"_s)), Easting.toDouble());
    EXPECT_EQ(THabits::ReadNumber(FieldText(*editor, u"YCOORD"_s)), Northing.toDouble());
    EXPECT_EQ(THabits::ReadNumber(FieldText(*editor, u"ZCOORDB"_s)), GroundLevel.toDouble());
    EXPECT_TRUE(FieldText(*editor, u"EPSG"_s).startsWith(Epsg))
        << FieldText(*editor, u"EPSG"_s).toStdString();
    // The layer table chosen is remembered while the program runs: after the start it is chosen again.
    ShowLayerPage(driver, *editor);
    EXPECT_EQ(LayerPreviewTexts(*editor), entered.LayerTexts);
    ClickButton(driver, *editor, TB_PBM);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), int(Samples().size()));
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();
}

// ---- Plain SQL
// ------------------------------------------------------------------------------------------------

QSqlDatabase OpenPlainConnection(const TWalkSite& site, const QString& connectionName)
{
    QSqlDatabase db;
    if (site.Backend == TTestBackend::SQLite) {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        db.setDatabaseName(site.DatabaseFile);
        // Read-only, so a check can't change the file that the program itself has open.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    } else {
        db = QSqlDatabase::addDatabase(site.Backend == TTestBackend::MariaDB ? u"QMYSQL"_s : u"QPSQL"_s,
                                       connectionName);
        db.setHostName(site.Server.Host);
        db.setPort(site.Server.Port);
        db.setUserName(site.Server.User);
        db.setPassword(site.Server.Password);
        db.setDatabaseName(site.Server.Database);
    }
    // A connection that fails to open is still returned, with the test marked as failed. It stays
    // registered under its name until the caller removes it.
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

QStringList PlainRows(const TWalkSite& site, const QString& sql)
{
    const QString name = u"borlex-walk-check"_s;
    QStringList rows;
    {
        // The inner block ends the life of the query and the connection object before
        // removeDatabase is called; Qt requires that nothing still uses the connection by then.
        QSqlDatabase db = OpenPlainConnection(site, name);
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            // An SQL error becomes a row of its own, so the caller's comparison fails and shows
            // the reason.
            rows.append(u"error: "_s + query.lastError().text());
        } else {
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i)
                    values.append(SqlText(query.value(i)));
                // Values are joined with '|' and callers split them there again, so the data read
                // must not contain that character.
                rows.append(values.join(u'|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

void ExecutePlain(const TWalkSite& site, const QStringList& statements)
{
    const QString name = u"borlex-walk-write"_s;
    {
        QSqlDatabase db = OpenPlainConnection(site, name);
        // OpenPlainConnection opens SQLite read-only. Connect options take effect only when a
        // connection is opened, so it is closed, the option is cleared and it is opened again for
        // writing.
        if (site.Backend == TTestBackend::SQLite) {
            db.close();
            db.setConnectOptions(QString());
            db.open();
        }
        EXPECT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        // Each statement is checked on its own, and a failed one does not keep the following ones
        // from running.
        for (const QString& sql : statements)
            EXPECT_TRUE(db.isOpen() && query.exec(sql))
                << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

void ExpectStoredRows(const TWalkSite& site, const TEnteredBorehole& entered)
{
    // Limits the checks to the object that EnterBorehole reported, so entered must come from a
    // successful run. The project is compared as text and the object number as a number.
    const QString where =
        u" WHERE PRJ_ID = '"_s + entered.ProjectID + u"' AND LOCID = "_s + QString::number(entered.ObjectID);
    EXPECT_EQ(PlainRows(site, u"SELECT LOCTYPE, LONGNAME FROM BORLEX_LOC_LOCREG"_s + where),
              QStringList{u"BOREHOLE|"_s + Name});
    const QStringList head = PlainRows(
        site,
        u"SELECT LONGNAME, XCOORD, YCOORD, ZCOORDB, INVZEND, DRILLDATE, EPSG, COMMENTS FROM BORLEX_LOC_BHHEAD"_s +
            where);
    ASSERT_EQ(head.size(), 1) << head.join(u'\n').toStdString();
    const QStringList values = head.first().split(u'|');
    // One value per selected column. The remark comes last and must not contain '|', or the count
    // would be wrong.
    ASSERT_EQ(values.size(), 8) << head.first().toStdString();
    EXPECT_EQ(values[0], Name);
    EXPECT_DOUBLE_EQ(values[1].toDouble(), Easting.toDouble());
    EXPECT_DOUBLE_EQ(values[2].toDouble(), Northing.toDouble());
    EXPECT_DOUBLE_EQ(values[3].toDouble(), GroundLevel.toDouble());
    EXPECT_DOUBLE_EQ(values[4].toDouble(), EndDepth.toDouble());
    // Only the beginning is compared, as a driver may add a time of day. The text is DrillDate in
    // ISO form and has to change together with it.
    EXPECT_TRUE(values[5].startsWith(u"2026-12-24"_s)) << values[5].toStdString();
    EXPECT_EQ(values[6], Epsg);
    // The remark byte for byte.
    EXPECT_EQ(values[7].toUtf8(), Remark.toUtf8());

    QStringList layers;
    // Depths pass through double on both sides, so "1.2" and a stored "1.200" both read "1.2". The
    // code is compared as text.
    for (const TLayer& layer : Layers())
        layers.append(QString::number(layer.Depth.toDouble()) + u'|' + layer.Petro);
    QStringList stored;
    for (const QString& row :
         PlainRows(site, u"SELECT DEPTH, PETRO FROM BORLEX_LOC_BHSEP3"_s + where + u" ORDER BY DEPTH"_s))
        stored.append(QString::number(row.section(u'|', 0, 0).toDouble()) + u'|' + row.section(u'|', 1));
    EXPECT_EQ(stored, layers);
    layers.clear();
    for (const TLayer& layer : Layers())
        layers.append(layer.Kind);
    stored = PlainRows(site, u"SELECT SART FROM BORLEX_LOC_BHSEP3"_s + where + u" ORDER BY DEPTH"_s);
    EXPECT_EQ(stored, layers);

    QStringList samples;
    // The expected row of the first sample is "1|1.5|P 1|2024-05-17".
    for (const TSample& sample : Samples())
        samples.append(QString::number(sample.Top.toDouble()) + u'|' +
                       QString::number(sample.Bottom.toDouble()) + u'|' + sample.Name + u'|' +
                       Detail::DateInForm(sample.Date, u"YYYY-MM-DD"_s));
    stored.clear();
    for (const QString& row :
         PlainRows(site, u"SELECT INVZBEG, INVZEND, INVNAME, SMPDATE FROM BORLEX_LOC_BHSAMPLE"_s + where +
                             u" ORDER BY INVZBEG"_s)) {
        // A value such as "2024-05-17T00:00:00" is cut to its first ten characters. A row that
        // does not have four parts, such as an error text, is kept whole so that the failed
        // comparison shows it.
        const QStringList parts = row.split(u'|');
        // The date as the server's driver writes it, without a time of day.
        stored.append(parts.size() == 4 ? QString::number(parts[0].toDouble()) + u'|' +
                                              QString::number(parts[1].toDouble()) + u'|' + parts[2] + u'|' +
                                              parts[3].left(10)
                                        : row);
    }
    EXPECT_EQ(stored, samples);
}

TBAS_EDITOR* NewBorehole(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    return CreateBorehole(driver, site);
}

// Saves a borehole with a name and, where given, a ground level and samples. An empty groundLevel
// leaves the field untouched; otherwise it is typed as passed, while the samples are converted by
// the habits. False means that the editor did not open; later trouble shows as failed
// expectations.
bool SaveNamedBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& groundLevel,
                       const std::vector<TSample>& samples, const THabits& habits, const QString& name)
{
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    EXPECT_NE(editor, nullptr) << "the new borehole's editor did not open";
    if (!editor)
        return false;
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, name);
    if (!groundLevel.isEmpty())
        TypeField(driver, *editor, u"ZCOORDB"_s, groundLevel);
    if (!samples.empty())
        AddSamples(driver, *editor, samples, habits);
    ClickButton(driver, *editor, TB_Save);
    CloseEditor(driver);
    return true;
}

// Leaves the editor open and in edit mode on a borehole that is already stored, so the caller can
// go on typing and has to save and close it.
TBAS_EDITOR* SavedBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const THabits& habits)
{
    TBAS_EDITOR* editor = CreateBorehole(driver, site);
    if (!editor)
        return nullptr;
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, Name);
    TypeField(driver, *editor, u"INVZEND"_s, habits.Number(EndDepth));
    TypeField(driver, *editor, u"DRILLDATE"_s, habits.Date(DrillDate));
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    StartEditing(driver, *editor);
    return editor;
}

// Only registers the handler; text is filled later, when the next dialog appears, so the string
// must live until then. A message box is answered with its default button, or its first one if it
// has none. Other dialogs give their lines as text and are dismissed.
void NextMessage(TBorlexWindowDriver& driver, QString& text)
{
    driver.OnWindow(
        u"a message"_s, [](QWidget& window) { return qobject_cast<QDialog*>(&window) != nullptr; },
        [&driver, &text](QWidget& window) {
            if (auto* box = qobject_cast<QMessageBox*>(&window)) {
                text = box->text();
                driver.Click(box->defaultButton() ? box->defaultButton() : box->buttons().value(0));
            } else {
                text = ErrorDialogLines(static_cast<QDialog&>(window)).join(u'\n');
                driver.Dismiss(window);
            }
        });
}

} // namespace BoreholeWalk
