// The groundwater window of the map window in the running program, opened from the agency menu:
// two measuring points of the map with their levels in the database and a plot drawn as an
// outline; the level typed for a period is interpolated at the plot's centroid and written into
// the plot's general data, read back by the database's own client. On a SQLite file, PostgreSQL
// and MariaDB. Expected levels are python3's (tests/fixtures/gis/ref/agency.py).

#include "BoreholeLogStore.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "../GisTestSupport.h"
#include "MessageDialogRecorder.h"
#include "NetworkPlenkScope.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkInterpol.h"
#include "gis/ui/tools/agency/TFrmExcludeDays.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "gis/window/TEGIS_Commands.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexDateEdit.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisAgencyGroundwaterWindowTestDetail {

const QString ProjectID = u"GIS001"_s;
// The map's origin: the points lie 100 m apart from here.
constexpr double East = 500000;
constexpr double North = 5800000;

// Fixture run once for each database backend. Open fills the database and ends with StoreMap;
// after that a test opens the map with OpenMapFromTree, marks shapes with Select and reaches the
// dialog through OpenGroundwaterWindow. This order is fixed, as each step uses what the one before
// it left in the database or on the screen.
class GisAgencyGroundwaterWindow : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Wells W 1 (0, 0) and W 2 (100, 0) with their levels, the plot A 1 with a square outline
    // about (25, 30) and the map "Agency map" of both layers, stored in the project.
    bool Open(QString& whyNot)
    {
        Database = GisTestSupport::StartWithMapsDatabase(Driver, GetParam(), u"borlex_test_gis_agency"_s,
                                                         ProjectID, whyNot);
        // On failure nothing has been stored and whyNot is there for the caller to report.
        if (!Database)
            return false;
        TPJO_Database& physical = *Database->WDODatabase();
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        GisTestSupport::AddBoreholeGeometryTable(*definitions);
        // What the groundwater window writes into a plot.
        TWClass_FieldDefs* head = definitions->TableStructures()->TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
        // The fields join the definitions before these go to LOCTYPE_AddToDatabase; the test later
        // reads all three back from the table LOC_BHHEAD.
        for (const QString& field : {u"HGW"_s, u"HGW_ZEIT"_s, u"HGW_MST"_s})
            head->AddTextFieldDef(field, 40, field);
        head->SetFieldCnt();
        physical.LOCTYPE_AddToDatabase(u"BOREHOLE"_s, *definitions);
        TObjectDatabaseAccess access(physical);
        access.OBJECT_PrepareObjectType(u"BOREHOLE"_s, definitions.get(), ProjectID,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        const struct
        {
            const char16_t* Name;
            const char16_t* Title;
            // X and Y are offsets in metres from East and North.
            double X;
            double Y;
        } objects[] = {{u"W 1", u"Brunnen Nord", 0, 0}, {u"W 2", u"Brunnen Süd", 100, 0}, {u"A 1", u"Auskunft", 25, 30}};
        // The numbers follow the order of the array, so A 1 becomes object 3. StoreSquares below
        // and the test's final SELECT both rely on that 3, so a new object belongs after A 1.
        int32_t number = 1;
        for (const auto& object : objects) {
            BoreholeLogStore::TFixtureBorehole borehole;
            borehole.Name = QString::fromUtf16(object.Name);
            borehole.Title = QString::fromUtf16(object.Title);
            // Fixed notation with two decimals is needed: the default format of QString::number
            // keeps six significant digits and would turn 5800030 into 5.80003e+06.
            borehole.East = QString::number(East + object.X, 'f', 2);
            borehole.North = QString::number(North + object.Y, 'f', 2);
            borehole.FinalDepth = u"5.00"_s;
            borehole.HeadValues = {{u"EPSG"_s, u"25832"_s}};
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, number++, borehole, ProjectID));
        }
        // The square is centred on A 1's own coordinates, which gives the centre
        // 500025.00/5800030.00 that the dialog is expected to show.
        GisTestSupport::StoreSquares(access, physical, ProjectID, {{3, {East + 25, North + 30}}});
        // The agency's tables of the measuring points and their levels.
        physical.ExecuteSQL(u"CREATE TABLE BORLEX_LOC_S3ASBFI (INVID VARCHAR(20), INVHYAS INTEGER, "
                            "INVNAME VARCHAR(40))"_s);
        physical.ExecuteSQL(u"CREATE TABLE BORLEX_MES_WSTTAB01 (INVID VARCHAR(20), SMPDATE DATE, "
                            "WASSPNHN DOUBLE PRECISION)"_s);
        // These numbers come back in the grid's captions, as in 4711/Brunnen Nord, and in the
        // stored text 4711/4712.
        for (const auto& [id, hyas] : {std::pair{u"GIS0010001"_s, 4711}, {u"GIS0010002"_s, 4712}})
            physical.ExecuteSQL(u"INSERT INTO BORLEX_LOC_S3ASBFI (INVID, INVHYAS) VALUES ('%1', %2)"_s.arg(id).arg(hyas));
        // The levels are chosen so that the period matters. In May 2024 the wells' highest levels
        // are 10 and 20, while W 2's highest of the whole series is 25, from 2023. A calculation
        // that ignored the period would use 25 instead of 20 and miss the expected 12.50.
        for (const auto& [id, date, level] : {std::tuple{u"GIS0010001"_s, u"2024-03-01"_s, u"9.5"_s},
                                              {u"GIS0010001"_s, u"2024-05-17"_s, u"10"_s},
                                              {u"GIS0010002"_s, u"2024-05-16"_s, u"20"_s},
                                              {u"GIS0010002"_s, u"2023-05-16"_s, u"25"_s}})
            physical.ExecuteSQL(u"INSERT INTO BORLEX_MES_WSTTAB01 (INVID, SMPDATE, WASSPNHN) VALUES ('%1', '%2', %3)"_s
                                    .arg(id, date, level));
        // StoreMap comes last because it already builds the layers once, and their queries read
        // the objects and the outline stored above.
        StoreMap();
        return true;
    }

    // "Messstellen" shows the wells as points, "Auskünfte" the objects' outlines.
    void StoreMap()
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->SetCurrentDB(Database);
        // The same coordinate system as the EPSG value in the objects' head data.
        map->MapSettings()->SetEPSGCode(25832);
        auto* wells = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        wells->SetDisplayName(u"Messstellen"_s);
        wells->LayerBasic()->SetLayerType(lt_BorlexQuery);
        wells->LayerBasic()->SetActive(true);
        wells->LayerBasic()->SetObjectsSelectable(true);
        TWClass_WQQuery* query = wells->WQQuery();
        query->SetQueryResultType(wqqrt_loc);
        query->SetQueryExecuteType(wqqet_sqlselect);
        TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
        single->SetQueryType(wqsqt_DefaultJoin);
        single->Tables()->AddTables({u"LOCREG"_s});
        for (const QString& field : {u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s})
            single->ResultFields()->AddResultField(field);
        // The pattern keeps the plot A 1 out of this layer, so it holds the two wells alone.
        TWClass_WQOr* where = single->Where()->AddOr();
        where->AddAnd(u"LOCREG.SHORTNAME"_s, u"LIKE 'W%'"_s, true);

        auto* plots = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        plots->SetDisplayName(u"Auskünfte"_s);
        plots->LayerBasic()->SetLayerType(lt_BorlexQuery);
        plots->LayerBasic()->SetActive(true);
        plots->LayerBasic()->SetObjectsSelectable(true);
        TWClass_WQQuery* outlines = plots->WQQuery();
        outlines->InitLocTypeQuery(u"BOREHOLE"_s, Database->WDODatabase()->OneTableSetPrefix());
        outlines->SetQueryType(wqwqt_LocTypes);
        outlines->ObjectDescriptor = u"BOREHOLE"_s;
        TWClass_WQTemplateDestFields* dest = outlines->FirstSingleQuery()->TemplateDef()->TemplateDestFields();
        // With both coordinate destinations empty the layer is not given points from X and Y; its
        // shapes come from the geometry table that the build below joins in.
        dest->SetDestXCOORDField(QString());
        dest->SetDestYCOORDField(QString());
        // A first build joins the geometry table into the layer's query, which the document keeps.
        TW_GisViewer viewer;
        map->LoadMapSettings(&viewer, UseCompleteLoading);
        EXPECT_TRUE(plots->ContainsClassBlob()) << plots->ErrorText().toStdString();

        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(u"Agency map"_s);
        item->SetADC_TYPE(u"WGM"_s);
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Maps"_s);
        // Taken after LoadMapSettings, since the saved bytes must already contain the query with
        // the joined geometry table. The same byte array supplies the document's data and its
        // size.
        const QByteArray content = map->SaveToBytes();
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        item->SetADC_DATETIME(46020.25);
        Database->DOCUMENTS_AddDocument(*item, true);
    }

    // The map opened from its node in the tree, as the user does.
    TMethVEzoWindow* OpenMapFromTree()
    {
        TGraphicsWindowLinkSteps links(Driver);
        const QStringList database{u"Databases"_s, u"Maps"_s};
        Driver.ExpandNode(database);
        QStringList project = database;
        // The project's node is found by a part of its caption. If no caption contains it, the
        // path stays at the database and the search for the document starts there.
        for (const QString& caption : Driver.ChildCaptions(database))
            if (caption.contains(u"Site"_s))
                project.append(caption);
        const QStringList path = links.FindDocumentNode(project, u"Agency map"_s);
        // Google Test's ASSERT macros need a function returning void, so this helper records the
        // failure with EXPECT and returns null, which the test then asserts on.
        EXPECT_FALSE(path.isEmpty()) << "the map document's node";
        if (path.isEmpty())
            return nullptr;
        links.DoubleClickNode(path);
        TMethVEzoWindow* window = nullptr;
        // The double click returns no window, so the live forms are searched for one of the right
        // type; with several open, the last in the list is taken.
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* found = dynamic_cast<TMethVEzoWindow*>(form))
                window = found;
        EXPECT_NE(window, nullptr) << "the map window opened";
        if (!window)
            return nullptr;
        // The window exists before its map is ready. Waiting for both the map and a non-zero
        // status of the select command keeps the following steps from working on a window that is
        // still loading.
        EXPECT_TRUE(Driver.WaitFor([&] {
            return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0;
        })) << "the map loaded";
        Driver.Settle();
        return window;
    }

    // The shapes of the layer whose field holds the values selected, then the map tells of it.
    static void Select(TMethVEzoWindow& window, const QString& layerName, const QString& field,
                       const QStringList& values)
    {
        // The cast gives null for a layer of another type as well as for a missing one. The
        // ASSERTs in here leave only this method, which is why the test wraps its calls in
        // ASSERT_NO_FATAL_FAILURE.
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window.Map()->GetBorlexLayer(layerName));
        ASSERT_NE(layer, nullptr) << layerName.toStdString();
        TW_GisLayerVector* shapes = layer->TatukVectorLayer();
        ASSERT_NE(shapes, nullptr);
        const qsizetype column = shapes->FindField(field);
        ASSERT_GE(column, 0) << field.toStdString();
        // Each value selects the first shape that carries it; further shapes with the same text
        // stay as they are. A value without a shape is reported, and the loop goes on with the
        // next one.
        for (const QString& value : values) {
            bool found = false;
            for (qsizetype i = 0; i < shapes->ShapeCount(); ++i)
                if (shapes->ValueText(*shapes->Shape(i), column) == value) {
                    layer->SelectShape(*shapes->Shape(i), true);
                    found = true;
                    break;
                }
            EXPECT_TRUE(found) << value.toStdString();
        }
        // Sent once after all values, so listeners see the finished selection and not each step
        // towards it.
        window.Map()->FireMapSelectionChanged();
    }

    // The agency menu's entry clicked; the groundwater window it showed.
    TDlgVEZOPlenkInterpol* OpenGroundwaterWindow(TMethVEzoWindow& window)
    {
        // The entry is recognised by its command number, so the test does not depend on the
        // caption or the language.
        QAction* entry = nullptr;
        for (QAction* action : window.AgencyMenu()->actions())
            if (action->data().toInt() == TEGIS_Commands::CmdAgencyGroundwater)
                entry = action;
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        // popup returns at once, unlike exec, and emits aboutToShow, so the entry's state is
        // checked as it stands in an open menu. The menu is hidden again before the entry is
        // triggered.
        window.AgencyMenu()->popup(QPoint(0, 0));
        Driver.Settle();
        EXPECT_TRUE(entry->isEnabled());
        // Text 10250 is the hint for tools to come, which an entry that works must not carry.
        EXPECT_NE(entry->toolTip(), LocalizedString(10250));
        window.AgencyMenu()->hide();
        entry->trigger();
        Driver.Settle();
        TDlgVEZOPlenkInterpol* dialog = window.GroundwaterWindow();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    // The check box of the grid's row clicked.
    void ClickCheckBox(TBorlexCxTreeList& grid, int row)
    {
        // The check box is no widget of its own but a part of the painted row, so its place has to
        // be asked of the style. The option needs the row's rectangle and the check indicator
        // feature for the style to work out where the box lies.
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        option.rect = grid.visualItemRect(grid.topLevelItem(row));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid);
        // The click goes to the viewport because visualItemRect answers in the viewport's
        // coordinates. The row must exist and be visible, otherwise there is no rectangle to click
        // into.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
        Driver.Settle();
    }

    // Typed from the day on, dots and all, then left by Tab.
    void TypeDate(TBorlexDateEdit* edit, const QString& text)
    {
        // The window is activated first, since the keys below go to the application's focus
        // widget, and that is null while no window of the program has the focus.
        Driver.Activate(edit);
        edit->setFocus();
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        // The focus widget is asked for again at each key, so the keys reach whatever part of the
        // control holds the focus. The cast to char limits the text to plain characters such as
        // digits and dots.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        // Tab moves the focus on, so the control handles the end of the input as it does for a
        // user leaving the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Driver.Settle();
    }

    // Reads through the database's own client and not through the program's connection, so it
    // shows what really was stored. A row comes back as one text with its columns joined by a
    // vertical bar.
    QStringList ReadRows(const QString& sql)
    {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql, u"borlex_test_gis_agency"_s);
    }

    TBorlexWindowDriver Driver;
    // Set by Open; null before that and when the database could not be started.
    TWClass_Database* Database = nullptr;
};

} // namespace GisAgencyGroundwaterWindowTestDetail

using namespace GisAgencyGroundwaterWindowTestDetail;

// Walks through the dialog in the order a user could: no well checked, a period that ends before
// it starts, then a valid period whose result is written with OK. The refused attempts come first,
// so they also show that no result is left behind and that the dialog remains usable after a
// warning.
TEST_P(GisAgencyGroundwaterWindow, TheLevelTypedForAPeriodIsWrittenIntoThePlot)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    // Created before the map window is opened and kept until the test ends.
    const TNetworkPlenkScope plenk;
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(*window, u"Messstellen"_s, u"LOCREG.SHORTNAME"_s, {u"W 1"_s, u"W 2"_s}));
    ASSERT_NO_FATAL_FAILURE(Select(*window, u"Auskünfte"_s, u"LOCREG.SHORTNAME"_s, {u"A 1"_s}));
    TDlgVEZOPlenkInterpol* dialog = OpenGroundwaterWindow(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ButtonsThatSayNothing(*dialog), QStringList());
    EXPECT_EQ(dialog->windowTitle(), u"Highest groundwater level calulation"_s);
    EXPECT_EQ(dialog->CB_VectorLayers->currentText(), u"Auskünfte"_s);
    // The offsets 25 and 30 added to East and North: the centre of the selected plot's outline.
    EXPECT_EQ(dialog->LabCenter->text(), u"Center: 500025.00/5800030.00"_s);
    TBorlexCxTreeList& grid = *dialog->FValueGrid;
    EXPECT_EQ(grid.headerItem()->text(0), u"Measurement points"_s);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    EXPECT_EQ(grid.topLevelItem(0)->text(0), u"4711/Brunnen Nord"_s);
    EXPECT_EQ(grid.topLevelItem(1)->text(0), u"4712/Brunnen Süd"_s);
    // The highest values of the whole series.
    EXPECT_EQ(grid.topLevelItem(1)->text(1), u"16.05.2023"_s);
    EXPECT_EQ(grid.topLevelItem(1)->text(7), u"2"_s);
    // There is no result to write yet; the button is expected to be enabled once a calculation has
    // succeeded.
    EXPECT_FALSE(dialog->Btn_OK->isEnabled());

    // Lives for the rest of the test. Its requests are cleared before each further calculation, so
    // each comparison sees just the messages of that one click.
    TMessageDialogRecorder messages;
    // No row checked: the message asks for one to three.
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(messages.Texts(), QStringList{u"Wählen Sie eine bis drei Messstellen für die Berechnung aus!"_s});
    EXPECT_EQ(messages.Captions(), QStringList{u"GW-Berechnungen"_s});
    ClickCheckBox(grid, 0);
    ClickCheckBox(grid, 1);
    // Checked in the tool's own rows as well, which shows that the click changed the data behind
    // the grid. Grid rows and tool rows have the same order.
    EXPECT_TRUE(dialog->Tool().Rows()[0].Checked);
    EXPECT_TRUE(dialog->Tool().Rows()[1].Checked);

    // The end before the start warns and takes the focus to the end.
    TypeDate(dialog->MEdDate, u"17.05.2024"_s);
    TypeDate(dialog->MEdToDate, u"01.05.2024"_s);
    messages.Requests.clear();
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(messages.Texts(), QStringList{u"Das Enddatum darf nicht kleiner sein als das Startdatum!"_s});
    EXPECT_EQ(messages.Captions(), QStringList{u"Borlex-View: Warnung"_s});
    EXPECT_EQ(QApplication::focusWidget(), dialog->MEdToDate);
    // A refused calculation leaves the result empty.
    EXPECT_TRUE(dialog->PanResult->text().isEmpty());

    // The period now covers 16 and 17 May 2024, with one level for each well. W 1's 9.5 from March
    // and W 2's 25 from 2023 fall outside it.
    TypeDate(dialog->MEdDate, u"01.05.2024"_s);
    TypeDate(dialog->MEdToDate, u"31.05.2024"_s);
    messages.Requests.clear();
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(messages.Texts(), QStringList());
    // python3: the foot of (25, 30) on the line lies at x = 25, z = 10 + 0.25 * 10.
    EXPECT_EQ(dialog->PanResult->text(), u"12.50"_s);
    EXPECT_EQ(grid.topLevelItem(0)->text(3), u"17.05.2024"_s);
    // W 2's highest level within the period, no longer the 25 of its whole series.
    EXPECT_EQ(grid.topLevelItem(1)->text(4), u"20.00"_s);
    EXPECT_EQ(dialog->LabResult->text(), u"Calculated highest GWL zwischen 01.05.2024 und 31.05.2024:"_s);
    // The foot at x = 25 lies between the wells at 0 and 100, so the value is interpolated and the
    // extrapolation label stays empty.
    EXPECT_TRUE(dialog->LabExtrapoliert->text().isEmpty());
    // Asserted and not just expected, because a click on a disabled button does nothing and the
    // checks below would then fail for a misleading reason.
    ASSERT_TRUE(dialog->Btn_OK->isEnabled());
    Driver.Click(dialog->Btn_OK);
    EXPECT_FALSE(dialog->isVisible());

    TPJO_Database& physical = *Database->WDODatabase();
    // The table's name is put together by the database object, so the query holds no fixed prefix.
    // LOCID 3 is the plot A 1, the third object stored by Open.
    const QStringList stored =
        ReadRows(u"SELECT HGW, HGW_ZEIT, HGW_MST FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                 u" WHERE LOCID = 3"_s);
    ASSERT_EQ(stored.size(), 1);
    // The level is stored as 12.5, without the second decimal the dialog shows, followed by the
    // period as typed and the numbers of both wells used.
    EXPECT_EQ(stored[0], u"12.5|01.05.2024 - 31.05.2024|4711/4712"_s);
    Driver.ExpectAllWindowsSeen();
}

// Runs the test above once for each backend; Open receives the current one through GetParam.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisAgencyGroundwaterWindow);
