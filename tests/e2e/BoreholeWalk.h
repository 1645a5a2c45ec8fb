#pragma once

#include "DatabaseTestServers.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QSqlDatabase;
class QWidget;
class TBAS_EDITOR;
class TBorlexCxGrid;
class TBorlexWindowDriver;

// The steps of the first borehole a user enters, each through the program's windows, and the
// checks of what they stored, for the walk tests of this folder.
namespace BoreholeWalk {

// The values the walk enters.
inline const QString Name = QStringLiteral("B 1");
inline const QString Easting = QStringLiteral("3512345.67");
inline const QString Northing = QStringLiteral("5712345.89");
inline const QString Epsg = QStringLiteral("31467");
inline const QString EndDepth = QStringLiteral("12.5");
inline const QString DrillDate = QStringLiteral("24.12.2026");
inline const QString GroundLevel = QStringLiteral("123.45");
// Characters that break quoted SQL and an apostrophe-like quote outside Latin-1.
inline const QString Remark = QStringLiteral("Sand & \u201Aquotes' ; DROP TABLE");
// The layer table whose petrography is coded.
inline const QString LayerTable = QStringLiteral("BHSEP3");
// The first groundwater (m below ground) and the well: a casing from the top and a screen below it.
inline const QString FirstGroundwater = QStringLiteral("3.20");

struct TLayer
{
    QString Depth;
    QString Petro;
    // The kind of layer: its code, and its text as the mask's list shows it.
    QString Kind;
    QString KindText;
};
// The five layers: two through the mask, three in the layer text editor.
const std::vector<TLayer>& Layers();

struct TSample
{
    QString Top;
    QString Bottom;
    QString Name;
    // "dd.mm.yyyy"
    QString Date;
};
const std::vector<TSample>& Samples();

// A layer of the DIN 4022 layer table: bottom depth, soil, colour and consistency codes (the
// consistency as the mask's list shows it; empty for none).
struct TDinLayer
{
    QString Depth;
    QString Soil;
    QString Colour;
    QString Consistency;
};
// The DIN 4022 layer table the default borehole log draws.
inline const QString DinLayerTable = QStringLiteral("BHLAYER");

struct TWellPart
{
    // The part's code on the well-part list ("vr" casing, "fir" screen).
    QString Code;
    QString Top;
    QString Bottom;
    // mm
    QString Diameter;
};
const std::vector<TWellPart>& WellParts();

// How a user writes numbers and dates: the program's own forms ("." and DD.MM.YYYY in the C
// locale), or the habits of a locale, which the program then starts with as the system's.
struct THabits
{
    const char* Name = "the program's own forms";
    QString Locale;
    QChar Decimal = u'.';
    // The form the user types dates in and the one the program shows them in (DD, MM, YYYY).
    QString TypedDate = QStringLiteral("DD.MM.YYYY");
    QString ShownDate = QStringLiteral("DD.MM.YYYY");
    // A number of the walk ("12.5") and a date ("dd.mm.yyyy") as the user types them.
    QString Number(const QString& value) const;
    QString Date(const QString& dmy) const;
    // The date as the program shows it; a number the program shows, read back.
    QString Shown(const QString& dmy) const;
    static double ReadNumber(const QString& shown);
};
// Decimal comma and dd.mm.yyyy (de_DE); decimal point and ISO dates, shown mm/dd/yyyy (en_US).
THabits GermanHabits();
THabits EnglishHabits();
// The locale of the habits is the program's while the scope lives (made before the program
// starts); the program's number and date settings come back at its end.
class THabitsScope
{
public:
    explicit THabitsScope(const THabits& habits);
    ~THabitsScope();
    THabitsScope(const THabitsScope&) = delete;
    THabitsScope& operator=(const THabitsScope&) = delete;

private:
    struct TSaved;
    std::unique_ptr<TSaved> FSaved;
};

// Where the walk runs: the database node, its project and how to reach the database with SQL.
struct TWalkSite
{
    TTestBackend Backend = TTestBackend::SQLite;
    QString DatabaseName;
    QString ProjectCaption;
    QString DatabaseFile;
    TTestServerSettings Server;
    QStringList DatabasePath() const { return {QStringLiteral("Databases"), DatabaseName}; }
};

// What the windows showed after the save, to compare with the reopened borehole.
struct TEnteredBorehole
{
    int32_t ObjectID = 0;
    QString ProjectID;
    QStringList LayerTexts;
};

// ---- Starts
// What the program's main function installs beside what every test executable has; once.
void InstallProgramServices();
// Step 1 on SQLite: the first start on the empty program-data folder, the program's own database
// and its first project expanded.
TWalkSite StartOnEmbeddedDatabase(TBorlexWindowDriver& driver);
// Step 7's start: the server registered through the connection dialog (the password typed into
// the login dialog), prepared, and a project created in it. The connection dialog offers MariaDB
// as a MySQL server.
TWalkSite StartOnServerDatabase(TBorlexWindowDriver& driver, const TTestServerSettings& server,
                                TTestBackend backend = TTestBackend::PostgreSQL);
// The start on the backend: step 1 on SQLite, or on a new server database of the name (dropped
// first when it exists); false, with the reason in whyNot, when the server cannot be reached.
bool StartOnBackend(TBorlexWindowDriver& driver, TTestBackend backend, const QString& serverDatabase,
                    TWalkSite& site, QString& whyNot);
// The login the opening of a server database asks for after a restart.
void ExpectLoginOnOpen(TBorlexWindowDriver& driver, const TWalkSite& site);

// ---- The walk
// Steps 2 to 5: the new borehole, its general data, layers and (when asked) samples, saved; the
// editor closed. Screenshots of the pages when asked.
// With DIN 4022 layers given, those are typed into the DIN 4022 layer mask in place of the SEP 3
// layers.
TEnteredBorehole EnterBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, bool screenshots,
                               bool samples = true, const THabits& habits = THabits(),
                               const QString& name = Name, const std::vector<TDinLayer>& dinLayers = {});
// The layers typed one after the other into the DIN 4022 layer mask (the layer page with that
// table chosen), the next one appended with the next-layer button; checked with the check button.
void EnterDinLayers(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const std::vector<TDinLayer>& layers);
// The borehole of the name opened again from its node: the first groundwater typed on the general
// page, the casing and the screen of the well typed into the grid of the well page's pipes, saved;
// the editor closed.
void EnterGroundwaterAndWell(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name);
// Closes the database with its command and ends the program.
void CloseDatabaseAndQuit(TBorlexWindowDriver& driver, const TWalkSite& site);
// Step 6 after a new start: the borehole opened from the tree reads back as entered.
void ExpectReopened(TBorlexWindowDriver& driver, const TWalkSite& site, const TEnteredBorehole& entered,
                    const THabits& habits = THabits());
// The rows as the database holds them, read with plain SQL.
void ExpectStoredRows(const TWalkSite& site, const TEnteredBorehole& entered);

// ---- Pieces of the walk for other tests
// Step 2: a borehole of the default type created in the project with "New object"; its editor.
TBAS_EDITOR* CreateBorehole(TBorlexWindowDriver& driver, const TWalkSite& site);
// The tree path of the project's objects node, expanded.
QStringList ObjectsPath(TBorlexWindowDriver& driver, const TWalkSite& site);
// The site's "All objects" query node, the nodes on the way expanded.
QStringList AllObjectsPath(TBorlexWindowDriver& driver, const TWalkSite& site);
// The path of the borehole's node below "All objects" (expanded on the way).
QStringList BoreholePath(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name);
// Step 2 alone: a borehole of the default type made with "New object" in the site's project; its
// node is selected and the editor it opens is returned (none when it did not open).
TBAS_EDITOR* NewBorehole(TBorlexWindowDriver& driver, const TWalkSite& site);
// A new borehole named "B 1" (or the name given) made, its ground level typed when given and the
// samples added on its sample page, saved and its editor closed; false (with the failure) when the
// editor did not open.
bool SaveNamedBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& groundLevel = {},
                       const std::vector<TSample>& samples = {}, const THabits& habits = THabits(),
                       const QString& name = Name);
// A new borehole with its name, final depth and date of drilling, saved; its editor in edit mode.
TBAS_EDITOR* SavedBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const THabits& habits);
// The text of the next message window (message box or error dialog); it is closed with OK.
void NextMessage(TBorlexWindowDriver& driver, QString& text);
// Selects the node and starts the data editor from the command list; the editor.
TBAS_EDITOR* OpenEditor(TBorlexWindowDriver& driver, const QStringList& node);
// The open data editor; none.
TBAS_EDITOR* EditorWindow();
// The input control of the field on the editor's mask (line edit, memo); none.
QWidget* FieldControl(TBAS_EDITOR& editor, const QString& field);
// The text the field's control shows.
QString FieldText(TBAS_EDITOR& editor, const QString& field);
// Whether the focus of the editor's window is in the field's control.
bool FocusOn(TBAS_EDITOR& editor, const QString& field);
// Shows the mask page that holds the field with a click on its tab.
void ShowFieldPage(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field);
// Types the text as keys into the widget (characters outside ASCII too).
void TypeText(QWidget* widget, const QString& text);
// Types into the field's control (its page shown first), replacing its text.
void TypeField(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field, const QString& text);
// A click on the editor's button of the tag.
void ClickButton(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, int32_t tag);
// Starts edit mode unless it runs.
void StartEditing(TBorlexWindowDriver& driver, TBAS_EDITOR& editor);
// Chooses the layer's kind in the layer mask's list.
void ChooseKind(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const TLayer& layer);
// Shows the layer page with the coded layer table (or the table of the descriptor).
void ShowLayerPage(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& table = LayerTable);
// Chooses the entry of the field's list that contains the text.
void ChooseInField(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field, const QString& text);
// Shows the sample page and adds the samples in its grid by typing into the cells.
void AddSamples(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const std::vector<TSample>& samples,
                const THabits& habits = THabits());
// Types the value into the grid's cell of the focused row: a click on the cell, the keys, Return
// (or, with leave false, no key after the text: the editor stays open).
void TypeCell(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field, const QString& text,
              bool leave = true);
// Closes the editor with the close button of its button in the bar of open windows (a refusal
// may keep it open when expectClosed is false).
void CloseEditor(TBorlexWindowDriver& driver, bool expectClosed = true);
// The texts of the layer preview's rows.
QStringList LayerPreviewTexts(TBAS_EDITOR& editor);

// ---- Plain SQL
// Opens a connection of the name to the site's database with the Qt driver, apart from the program.
QSqlDatabase OpenPlainConnection(const TWalkSite& site, const QString& connectionName);
// The rows of the query (values joined by "|"); one line with the error when it fails.
QStringList PlainRows(const TWalkSite& site, const QString& sql);
// Runs the statements, in order, on the site's database apart from the program, with a connection
// that writes (the plain connection reads only on SQLite); a failing one fails the test.
void ExecutePlain(const TWalkSite& site, const QStringList& statements);

} // namespace BoreholeWalk
