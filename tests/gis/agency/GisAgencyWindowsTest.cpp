// The agency tools of the map window in the running program, opened from the agency menu, on a
// SQLite file, PostgreSQL and MariaDB. The groundwater window: two measuring points of the map with
// their levels in the database and a plot drawn as an outline; the level typed for a period is
// interpolated at the plot's centroid and written into the plot's general data, read back by the
// database's own client (expected levels are python3's, tests/fixtures/gis/ref/agency.py). The
// sheet and location searches and the borehole layer's rebuild over the same map.

#include "BoreholeLogStore.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "../GisTestSupport.h"
#include "MessageDialogRecorder.h"
#include "NetworkPlenkScope.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TextTestPrinters.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkInterpol.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchBRG.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchBlatt.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSearchMNR.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkSubMap.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/ui/tools/agency/TFrmExcludeDays.h"
#include "gis/query/TW_VEZO_MapSearchQuery.h"
#include "foundation/config/TW_Registry.h"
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
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace GisAgencyWindowsTestDetail {

const QString ProjectID = u"GIS001"_s;
// The map's origin: the points lie 100 m apart from here.
constexpr double East = 500000;
constexpr double North = 5800000;

class GisAgencyWindows : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Wells W 1 (0, 0) and W 2 (100, 0) with their levels, the plot A 1 with a square outline
    // about (25, 30), wells W 3 to W 5 on the sheet "Blatt 7", W 6 on "12'3" and W 7 to W 9 named
    // 120, 1234 and 130 (their long names)
    // and the map "Agency map" of the wells and the outlines, stored in the project.
    bool Open(QString& whyNot)
    {
        Database = GisTestSupport::StartWithMapsDatabase(Driver, GetParam(), u"borlex_test_gis_agency"_s,
                                                         ProjectID, whyNot);
        if (!Database)
            return false;
        TPJO_Database& physical = *Database->WDODatabase();
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        GisTestSupport::AddBoreholeGeometryTable(*definitions);
        // What the groundwater window writes into a plot.
        TWClass_FieldDefs* head = definitions->TableStructures()->TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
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
            double X;
            double Y;
        } objects[] = {{u"W 1", u"Brunnen Nord", 0, 0},  {u"W 2", u"Brunnen Süd", 100, 0}, {u"A 1", u"Auskunft", 25, 30},
                       {u"W 3", u"Blatt 7", 300, 0},      {u"W 4", u"Blatt 7", 300, 50},     {u"W 5", u"Blatt 7", 300, 100},
                       {u"W 7", u"120", 200, 0},          {u"W 8", u"1234", 200, 50},        {u"W 9", u"130", 200, 100},
                       {u"W 6", u"12'3", 400, 0}};
        int32_t number = 1;
        for (const auto& object : objects) {
            BoreholeLogStore::TFixtureBorehole borehole;
            borehole.Name = QString::fromUtf16(object.Name);
            borehole.Title = QString::fromUtf16(object.Title);
            borehole.East = QString::number(East + object.X, 'f', 2);
            borehole.North = QString::number(North + object.Y, 'f', 2);
            borehole.FinalDepth = u"5.00"_s;
            borehole.HeadValues = {{u"EPSG"_s, u"25832"_s}};
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, number++, borehole, ProjectID));
        }
        GisTestSupport::StoreSquares(access, physical, ProjectID, {{3, {East + 25, North + 30}}});
        // The agency's tables of the measuring points and their levels.
        physical.ExecuteSQL(u"CREATE TABLE BORLEX_LOC_S3ASBFI (INVID VARCHAR(20), INVHYAS INTEGER, "
                            "INVNAME VARCHAR(40))"_s);
        physical.ExecuteSQL(u"CREATE TABLE BORLEX_MES_WSTTAB01 (INVID VARCHAR(20), SMPDATE DATE, "
                            "WASSPNHN DOUBLE PRECISION)"_s);
        for (const auto& [id, hyas] : {std::pair{u"GIS0010001BOH000"_s, 4711}, {u"GIS0010002BOH000"_s, 4712}})
            physical.ExecuteSQL(u"INSERT INTO BORLEX_LOC_S3ASBFI (INVID, INVHYAS) VALUES ('%1', %2)"_s.arg(id).arg(hyas));
        for (const auto& [id, date, level] : {std::tuple{u"GIS0010001BOH000"_s, u"2024-03-01"_s, u"9.5"_s},
                                              {u"GIS0010001BOH000"_s, u"2024-05-17"_s, u"10"_s},
                                              {u"GIS0010002BOH000"_s, u"2024-05-16"_s, u"20"_s},
                                              {u"GIS0010002BOH000"_s, u"2023-05-16"_s, u"25"_s}})
            physical.ExecuteSQL(u"INSERT INTO BORLEX_MES_WSTTAB01 (INVID, SMPDATE, WASSPNHN) VALUES ('%1', '%2', %3)"_s
                                    .arg(id, date, level));
        StoreMap();
        return true;
    }

    // "Messstellen" shows the wells as points, "Auskünfte" the objects' outlines.
    void StoreMap()
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->SetCurrentDB(Database);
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
        TWClass_WQOr* where = single->Where()->AddOr();
        where->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BOREHOLE'"_s, true);
        where->AddAnd(u"LOCREG.LONGNAME"_s, u"<>'Auskunft'"_s, true);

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
        for (const QString& caption : Driver.ChildCaptions(database))
            if (caption.contains(u"Site"_s))
                project.append(caption);
        const QStringList path = links.FindDocumentNode(project, u"Agency map"_s);
        EXPECT_FALSE(path.isEmpty()) << "the map document's node";
        if (path.isEmpty())
            return nullptr;
        links.DoubleClickNode(path);
        TMethVEzoWindow* window = nullptr;
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* found = dynamic_cast<TMethVEzoWindow*>(form))
                window = found;
        EXPECT_NE(window, nullptr) << "the map window opened";
        if (!window)
            return nullptr;
        EXPECT_TRUE(Driver.WaitFor([&] {
            return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0;
        })) << "the map loaded";
        Driver.Settle();
        return window;
    }

    // The layer's field whose name ends with the name (the outlines' fields carry their table's
    // prefix); empty when it has none.
    static QString FieldOf(TMethVEzoWindow& window, const QString& layerName, const QString& name)
    {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window.Map()->GetBorlexLayer(layerName));
        if (!layer)
            return QString();
        for (const QString& field : layer->GetFieldNameList())
            if (field.compare(name, Qt::CaseInsensitive) == 0 || field.endsWith(u'.' + name, Qt::CaseInsensitive))
                return field;
        return QString();
    }
    // The shapes of the layer whose field (by the end of its name) holds the values selected,
    // then the map tells of it.
    static void Select(TMethVEzoWindow& window, const QString& layerName, const QString& name,
                       const QStringList& values)
    {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window.Map()->GetBorlexLayer(layerName));
        ASSERT_NE(layer, nullptr) << layerName.toStdString();
        TW_GisLayerVector* shapes = layer->TatukVectorLayer();
        ASSERT_NE(shapes, nullptr) << layer->ErrorText().toStdString();
        const QString field = FieldOf(window, layerName, name);
        const qsizetype column = shapes->FindField(field);
        ASSERT_GE(column, 0) << name.toStdString() << " of " << layer->GetFieldNameList().join(u", "_s).toStdString();
        for (const QString& value : values) {
            bool found = false;
            for (qsizetype i = 0; i < shapes->ShapeCount(); ++i)
                if (shapes->ValueText(*shapes->Shape(i), column) == value) {
                    layer->SelectShape(*shapes->Shape(i), true);
                    found = true;
                    break;
                }
            QStringList present;
            for (qsizetype i = 0; i < shapes->ShapeCount(); ++i)
                present.append(shapes->ValueText(*shapes->Shape(i), column));
            EXPECT_TRUE(found) << value.toStdString() << " among " << present.join(u", "_s).toStdString();
        }
        window.Map()->FireMapSelectionChanged();
    }

    // The agency menu's entry of the number clicked: offered, without the hint of tools to come.
    void ClickAgencyEntry(TMethVEzoWindow& window, int32_t number)
    {
        QAction* entry = nullptr;
        for (QAction* action : window.AgencyMenu()->actions())
            if (action->data().toInt() == number)
                entry = action;
        ASSERT_NE(entry, nullptr) << number;
        window.AgencyMenu()->popup(QPoint(0, 0));
        Driver.Settle();
        EXPECT_TRUE(entry->isEnabled()) << number;
        EXPECT_NE(entry->toolTip(), LocalizedString(10250)) << number;
        window.AgencyMenu()->hide();
        entry->trigger();
        Driver.Settle();
    }
    // The groundwater window the agency menu showed.
    TDlgVEZOPlenkInterpol* OpenGroundwaterWindow(TMethVEzoWindow& window)
    {
        ClickAgencyEntry(window, TEGIS_Commands::CmdAgencyGroundwater);
        TDlgVEZOPlenkInterpol* dialog = window.GroundwaterWindow();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    // The long names of the selected wells.
    static QStringList SelectedWells(TMethVEzoWindow& window)
    {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window.Map()->GetBorlexLayer(u"Messstellen"_s));
        QStringList names;
        if (!layer || !layer->TatukVectorLayer())
            return names;
        const TW_GisLayerVector& shapes = *layer->TatukVectorLayer();
        const qsizetype column = shapes.FindField(u"LOCREG.LONGNAME"_s);
        for (qsizetype i = 0; i < shapes.ShapeCount(); ++i)
            if (shapes.Shape(i)->Selected)
                names.append(shapes.ValueText(*shapes.Shape(i), column));
        return names;
    }
    // Typed key by key into the line.
    void Type(QLineEdit* edit, const QString& text)
    {
        Driver.Activate(edit);
        edit->setFocus();
        edit->selectAll();
        // Letters beyond ASCII arrive as the text of their key.
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(edit, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
        }
        Driver.Settle();
    }

    // The check box of the grid's row clicked.
    void ClickCheckBox(TBorlexCxTreeList& grid, int row)
    {
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        option.rect = grid.visualItemRect(grid.topLevelItem(row));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
        Driver.Settle();
    }

    // The messages shown, their lines joined by blanks.
    static QStringList Said(const TMessageDialogRecorder& messages)
    {
        QStringList texts;
        for (const QString& text : messages.Texts())
            texts.append(text.simplified());
        return texts;
    }
    // The window's focus lies in the control (or in its own editor).
    static bool HasFocus(const QWidget& window, const QWidget* control)
    {
        const QWidget* focus = window.focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus) || focus->focusProxy() == control);
    }
    // Typed from the day on, dots and all, then left by Tab.
    void TypeDate(TBorlexDateEdit* edit, const QString& text)
    {
        Driver.Activate(edit);
        edit->setFocus();
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Driver.Settle();
    }

    QStringList ReadRows(const QString& sql)
    {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql, u"borlex_test_gis_agency"_s);
    }

    TBorlexWindowDriver Driver;
    TWClass_Database* Database = nullptr;
    std::optional<TNetworkPlenkScope> Plenk;
};

} // namespace GisAgencyWindowsTestDetail

using namespace GisAgencyWindowsTestDetail;

TEST_P(GisAgencyWindows, TheLevelTypedForAPeriodIsWrittenIntoThePlot)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    Plenk.emplace();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Select(*window, u"Messstellen"_s, u"LONGNAME"_s, {u"Brunnen Nord"_s, u"Brunnen Süd"_s}));
    ASSERT_NO_FATAL_FAILURE(Select(*window, u"Auskünfte"_s, u"LONGNAME"_s, {u"Auskunft"_s}));
    TDlgVEZOPlenkInterpol* dialog = OpenGroundwaterWindow(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ButtonsThatSayNothing(*dialog), QStringList());
    EXPECT_EQ(dialog->windowTitle(), u"Highest groundwater level calulation"_s);
    EXPECT_EQ(dialog->CB_VectorLayers->currentText(), u"Auskünfte"_s);
    EXPECT_EQ(dialog->LabCenter->text(),
              u"Center: "_s + Ext_FloatToStrFixed(East + 25, 2) + u'/' + Ext_FloatToStrFixed(North + 30, 2));
    TBorlexCxTreeList& grid = *dialog->FValueGrid;
    EXPECT_EQ(grid.headerItem()->text(0), u"Measurement points"_s);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    EXPECT_EQ(grid.topLevelItem(0)->text(0), u"4711/Brunnen Nord"_s);
    EXPECT_EQ(grid.topLevelItem(1)->text(0), u"4712/Brunnen Süd"_s);
    // The highest values of the whole series.
    EXPECT_EQ(grid.topLevelItem(1)->text(1), u"16.05.2023"_s);
    EXPECT_EQ(grid.topLevelItem(1)->text(7), u"2"_s);
    EXPECT_FALSE(dialog->Btn_OK->isEnabled());

    TMessageDialogRecorder messages;
    // Without a start the start is asked for.
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(Said(messages), QStringList{u"Das Startdatum darf nicht leer sein!"_s});
    EXPECT_EQ(messages.Captions(), QStringList{u"Borlex-View: Warnung"_s});
    EXPECT_TRUE(HasFocus(*dialog, dialog->MEdDate));
    // No row checked: the message asks for one to three.
    TypeDate(dialog->MEdDate, u"17.05.2024"_s);
    TypeDate(dialog->MEdToDate, u"31.05.2024"_s);
    messages.Requests.clear();
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(Said(messages), QStringList{u"Wählen Sie eine bis drei Messstellen für die Berechnung aus!"_s});
    EXPECT_EQ(messages.Captions(), QStringList{u"GW-Berechnungen"_s});
    ClickCheckBox(grid, 0);
    ClickCheckBox(grid, 1);
    EXPECT_TRUE(dialog->Tool().Rows()[0].Checked);
    EXPECT_TRUE(dialog->Tool().Rows()[1].Checked);

    // The end before the start warns and takes the focus to the end.
    TypeDate(dialog->MEdToDate, u"01.05.2024"_s);
    messages.Requests.clear();
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(Said(messages), QStringList{u"Das Enddatum darf nicht kleiner sein als das Startdatum!"_s});
    EXPECT_EQ(messages.Captions(), QStringList{u"Borlex-View: Warnung"_s});
    EXPECT_TRUE(HasFocus(*dialog, dialog->MEdToDate));
    EXPECT_TRUE(dialog->PanResult->text().isEmpty());

    TypeDate(dialog->MEdDate, u"01.05.2024"_s);
    TypeDate(dialog->MEdToDate, u"31.05.2024"_s);
    messages.Requests.clear();
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(Said(messages), QStringList());
    // python3: the foot of (25, 30) on the line lies at x = 25, z = 10 + 0.25 * 10.
    EXPECT_EQ(dialog->PanResult->text(), Ext_FloatToStrFixed(12.5, 2));
    EXPECT_EQ(grid.topLevelItem(0)->text(3), u"17.05.2024"_s);
    EXPECT_EQ(grid.topLevelItem(1)->text(4), Ext_FloatToStrFixed(20, 2));
    EXPECT_EQ(dialog->LabResult->text(), u"Calculated highest GWL zwischen 01.05.2024 und 31.05.2024:"_s);
    EXPECT_TRUE(dialog->LabExtrapoliert->text().isEmpty());
    ASSERT_TRUE(dialog->Btn_OK->isEnabled());
    Driver.Click(dialog->Btn_OK);
    EXPECT_FALSE(dialog->isVisible());

    TPJO_Database& physical = *Database->WDODatabase();
    const QStringList stored =
        ReadRows(u"SELECT HGW, HGW_ZEIT, HGW_MST FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                 u" WHERE PRJ_ID = 'GIS001' AND LOCID = 3 AND HGW IS NOT NULL"_s);
    ASSERT_EQ(stored.size(), 1) << stored.join(u" / "_s).toStdString();
    EXPECT_EQ(stored[0], u"12.5|01.05.2024 - 31.05.2024|4711/4712"_s);

    // Shown again, the mean of the yearly maxima without the excluded year 2023: W 2 keeps 20
    // of its maxima 25 (2023) and 20 (2024).
    dialog = OpenGroundwaterWindow(*window);
    ASSERT_NE(dialog, nullptr);
    Driver.Activate(dialog->CmB_Modus);
    dialog->CmB_Modus->setFocus();
    QTest::keyClick(dialog->CmB_Modus, Qt::Key_Down);
    QTest::keyClick(dialog->CmB_Modus, Qt::Key_Down);
    Driver.Settle();
    ASSERT_EQ(dialog->CmB_Modus->currentIndex(), 2);
    EXPECT_EQ(dialog->windowTitle(), u"Berechnung zeMHGW"_s);
    EXPECT_FALSE(dialog->MEdDate->isVisible());
    ASSERT_TRUE(dialog->Btn_ExcludeIntervals->isVisible());
    EXPECT_EQ(grid.topLevelItem(1)->text(2), Ext_FloatToStrFixed(22.5, 2));
    bool intervals = false;
    Driver.OnWindow<TFrmExcludeDays>([&](TFrmExcludeDays& form) {
        intervals = true;
        TypeDate(form.EdStart[0], u"01.01.2023"_s);
        TypeDate(form.EdEnde[0], u"31.12.2023"_s);
        Driver.Click(form.BtOK);
    });
    Driver.Click(dialog->Btn_ExcludeIntervals);
    EXPECT_TRUE(intervals);
    EXPECT_EQ(grid.topLevelItem(1)->text(2), Ext_FloatToStrFixed(20, 2));
    ClickCheckBox(grid, 0);
    ClickCheckBox(grid, 1);
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(dialog->PanResult->text(), Ext_FloatToStrFixed(12.5, 2));
    EXPECT_EQ(dialog->Tool().Replacements(), (QStringList{u"ZEMHGW=12.5"_s, u"ZEMHGW_MST=4711/4712"_s}));

    // Two more wells selected in the map: four rows, all checked, are too many.
    ASSERT_NO_FATAL_FAILURE(Select(*window, u"Messstellen"_s, u"LONGNAME"_s, {u"120"_s, u"1234"_s}));
    ASSERT_EQ(grid.topLevelItemCount(), 4);
    for (int row = 0; row < 4; ++row)
        ClickCheckBox(grid, row);
    messages.Requests.clear();
    Driver.Click(dialog->Btn_Calculate);
    EXPECT_EQ(Said(messages), QStringList{u"Wählen Sie eine bis drei Messstellen für die Berechnung aus!"_s});
    EXPECT_TRUE(dialog->PanResult->text().isEmpty());
    Driver.ExpectAllWindowsSeen();
}

// A sheet layer the map does not hold opens the search expanded with its warning, and OK names
// the layer; the outline layer's sheet "Auskunft" (A 1's long name) chosen fills about 70 % of
// the view.
TEST_P(GisAgencyWindows, TheSheetSearchNamesAMissingLayerAndShowsTheChosenSheet)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    Plenk.emplace();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ExtReg_WriteString(u"ChildWindows\\VEZO"_s, QString(), u"PlenkMapSheetName"_s, u"Blattschnitt"_s);
    TMessageDialogRecorder messages;
    bool seen = false;
    Driver.OnWindow<TDlgVEZOPlenkSearchBlatt>([&](TDlgVEZOPlenkSearchBlatt& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), u"Search sheet..."_s);
        EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
        EXPECT_TRUE(dialog.SizeBtnOpen());
        EXPECT_TRUE(dialog.LB4->isVisible());
        EXPECT_EQ(dialog.LB4->text(), u"Search not possible!"_s);
        EXPECT_EQ(dialog.Btn_Size->text(), u"<<"_s);
        Driver.Click(dialog.Btn_OK);
        EXPECT_EQ(Said(messages),
                  QStringList{u"The layer <Blattschnitt> could not be found. Please check, if the layer is an "
                              "element of the map or control the search settings."_s});
        EXPECT_EQ(messages.Captions(), QStringList{u"Error"_s});
        // The outline layer, typed with a blank before it, and its field.
        Type(dialog.ED_LayerName, u" auskünfte"_s);
        Type(dialog.ED_BlattNrField, FieldOf(*window, u"Auskünfte"_s, u"LONGNAME"_s));
        EXPECT_FALSE(dialog.SizeBtnOpen());
        EXPECT_EQ(dialog.Btn_Size->text(), u">>"_s);
        ASSERT_EQ(dialog.CB_Blattnummern->count(), 1);
        EXPECT_EQ(dialog.CB_Blattnummern->itemText(0), u"Auskunft"_s);
        Driver.Click(dialog.Btn_OK);
        dialog.close();
    });
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencySearchSheet);
    ASSERT_TRUE(seen);
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"PlenkMapSheetName"_s, QString()),
              u"auskünfte"_s);
    const TGisExtent view = window->Viewer().VisibleExtent();
    EXPECT_NEAR((view.XMin + view.XMax) / 2, East + 25, 0.5);
    EXPECT_NEAR((view.YMin + view.YMax) / 2, North + 30, 0.5);
    // The 20 m square fills about 70 % of the view's shorter side.
    EXPECT_NEAR(std::min(view.XMax - view.XMin, view.YMax - view.YMin), 20 / 0.7, 1);
    Driver.ExpectAllWindowsSeen();
}

// The location search over the wells: "12'3" typed as the sheet finds its well, its quote doubled
// in the condition; "Blatt 7" finds three, and the first is shown at 1:5000.
TEST_P(GisAgencyWindows, TheLocationSearchFindsTheQuotedSheetAndTellsOfThreeHits)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    Plenk.emplace();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    TMessageDialogRecorder messages;
    bool seen = false;
    Driver.OnWindow<TDlgVEZOPlenkSearchBRG>([&](TDlgVEZOPlenkSearchBRG& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), u"Search location..."_s);
        // The stored layer is none of the map's: red until a layer of the map is chosen.
        EXPECT_EQ(dialog.Cbx_Layers->currentText(), u"Bohrungen nach Endteufe"_s);
        EXPECT_FALSE(dialog.PanelOptions->isVisible());
        Q_EMIT dialog.LB_Options->linkActivated(u"options"_s);
        Driver.Settle();
        ASSERT_TRUE(dialog.PanelOptions->isVisible());
        dialog.Cbx_Layers->setCurrentText(u"Messstellen"_s);
        Type(dialog.EDIT_ARFACHK5Fld, u"LOCREG.LONGNAME"_s);
        Type(dialog.EDIT_ARNUMK5Fld, u"LOCREG.EPSG"_s);
        Type(dialog.EDIT_ARFACHK5, u"12'3"_s);
        QTest::keyClick(dialog.EDIT_ARFACHK5, Qt::Key_Return);
        Driver.Settle();
        EXPECT_EQ(Said(messages), QStringList());
        EXPECT_EQ(SelectedWells(*window), QStringList{u"12'3"_s});
        EXPECT_EQ(window->Map()->MapSearchQuery()->SearchCondition(), u"LOCREG.LONGNAME = '12''3'"_s);
        EXPECT_NEAR(window->Viewer().ScaleNumber(), 5000, 1);

        Type(dialog.EDIT_ARFACHK5, u"Blatt 7"_s);
        QTest::keyClick(dialog.EDIT_ARFACHK5, Qt::Key_Return);
        Driver.Settle();
        EXPECT_EQ(Said(messages),
                  QStringList{u"3 boreholes were found. The first search result will positioned."_s});
        EXPECT_EQ(SelectedWells(*window), QStringList{u"Blatt 7"_s});
        EXPECT_NEAR(window->Viewer().ScaleNumber(), 5000, 1);

        // With a running number the condition takes both.
        messages.Requests.clear();
        Type(dialog.EDIT_ARNUMK5, u"4326"_s);
        QTest::keyClick(dialog.EDIT_ARNUMK5, Qt::Key_Return);
        Driver.Settle();
        EXPECT_EQ(window->Map()->MapSearchQuery()->SearchCondition(),
                  u"LOCREG.LONGNAME = 'Blatt 7' AND LOCREG.EPSG = '4326'"_s);
        EXPECT_EQ(Said(messages), QStringList{u"No borehole could be found"_s});
        dialog.close();
    });
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencySearchLocation);
    ASSERT_TRUE(seen);
    // The settings typed are the user's.
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"PlenkBrgLayerName"_s, QString()),
              u"Messstellen"_s);
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"PlenkBrgFieldARFACHK5"_s, QString()),
              u"LOCREG.LONGNAME"_s);
    Driver.ExpectAllWindowsSeen();
}

// The measuring-point search over the wells' long names: "12" proposes every value beginning with
// it (120, 1234 and "12'3", sorted), "12a" nothing and is refused as no integer; 1234 chosen is
// centred at 1:5000.
TEST_P(GisAgencyWindows, TheMeasuringPointSearchProposesTheNumbersBeginningWithTheDigits)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    Plenk.emplace();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    TMessageDialogRecorder messages;
    bool seen = false;
    Driver.OnWindow<TDlgVEZOPlenkSearchMNR>([&](TDlgVEZOPlenkSearchMNR& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), u"Search measurement point..."_s);
        // No layer has the default field.
        EXPECT_EQ(Said(messages),
                  QStringList{u"None of the Borlex layers contains information on the measurement point number. "
                              "Please add an appropriate layer to be able to search for measurement points."_s});
        EXPECT_FALSE(dialog.CB_MNR->isEnabled());
        Q_EMIT dialog.LB_Options->linkActivated(u"options"_s);
        Driver.Settle();
        Type(dialog.EDIT_MNRFieldname, u"LOCREG.LONGNAME"_s);
        EXPECT_TRUE(dialog.CB_MNR->isEnabled());
        Type(dialog.EDIT_MNR, u"12"_s);
        QStringList proposals;
        for (int i = 0; i < dialog.CB_MNR->count(); ++i)
            proposals.append(dialog.CB_MNR->itemText(i));
        EXPECT_EQ(proposals, (QStringList{u"12'3"_s, u"120"_s, u"1234"_s}));
        dialog.CB_MNR->hidePopup();
        QTest::keyClick(dialog.EDIT_MNR, Qt::Key_A);
        Driver.Settle();
        EXPECT_EQ(dialog.CB_MNR->count(), 0);
        messages.Requests.clear();
        QTest::keyClick(dialog.EDIT_MNR, Qt::Key_Return);
        Driver.Settle();
        EXPECT_EQ(Said(messages), QStringList{u"This is not a valid integer!"_s});
        QTest::keyClick(dialog.EDIT_MNR, Qt::Key_Backspace);
        QTest::keyClicks(dialog.EDIT_MNR, u"34"_s);
        QTest::keyClick(dialog.EDIT_MNR, Qt::Key_Return);
        Driver.Settle();
        dialog.close();
    });
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencySearchMeasuringPoint);
    ASSERT_TRUE(seen);
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"INVNUMBERField"_s, QString()),
              u"LOCREG.LONGNAME"_s);
    EXPECT_NEAR(window->Viewer().ScaleNumber(), 5000, 1);
    const TGisExtent view = window->Viewer().VisibleExtent();
    EXPECT_NEAR((view.XMin + view.XMax) / 2, East + 200, 0.5);
    EXPECT_NEAR((view.YMin + view.YMax) / 2, North + 50, 0.5);
    Driver.ExpectAllWindowsSeen();
}

// Writes the grid of cells (10 m squares, 4 a row, from East + 1000, North + 1000) with the image
// names in "BILD" as a shapefile.
void WriteGrid(const QString& fileName, const QStringList& names)
{
    TW_GisLayerVector grid(u"grid"_s);
    grid.AddField(u"BILD"_s, TGisFieldType::String, 40);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const double x = East + 1000 + (i % 4) * 10;
        const double y = North + 1000 + (i / 4) * 10;
        TW_GisShape* shape = grid.CreateShape(TGisShapeType::Polygon);
        shape->AddPart();
        for (const auto& [px, py] : {std::pair{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}, {x, y}})
            shape->AddPoint(TGisPoint3D{px, py, 0});
        shape->SetAttribute(0, names[i]);
    }
    grid.ShapesChanged();
    TW_GisFiles::WriteVector(grid, fileName, TGisVectorFormat::Shapefile, 25832);
}

// A small JPEG of the name with its world file placing it on the first cell.
void WriteImage(const QString& folder, const QString& name)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(folder + u'/' + name + u".jpg"_s, "JPG"));
    QFile world(folder + u'/' + name + u".jgw"_s);
    ASSERT_TRUE(world.open(QIODevice::WriteOnly));
    world.write(QStringLiteral("1\n0\n0\n-1\n%1\n%2\n").arg(East + 1000.5, 0, 'f', 1).arg(North + 1009.5, 0, 'f', 1).toUtf8());
}

// The object maps follow the main view: of twelve cells in view the first ten get their image; a
// new grid in the preferences replaces the grid when the window is opened again, where "B12.JPG"
// shows the file "B12.jpg" and "../x" is skipped with a protocol line.
TEST_P(GisAgencyWindows, TheObjectMapsShowTheFirstTenCellsInViewAndANewGridReplacesTheGrid)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    Plenk.emplace();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList names;
    for (int i = 1; i <= 12; ++i) {
        names.append(u"B%1"_s.arg(i));
        ASSERT_NO_FATAL_FAILURE(WriteImage(folder.path(), names.back()));
    }
    const QString first = folder.filePath(u"grid.shp"_s);
    const QString second = folder.filePath(u"grid2.shp"_s);
    WriteGrid(first, names);
    WriteGrid(second, {u"../x"_s, u"B12.JPG"_s, u"B3"_s});
    const auto prefer = [&](const QString& shape) {
        auto preferences = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
        preferences->LoadFromUserRegistry();
        preferences->VEZO_BehaviorPleSubMap()->SetSourceFolder(folder.path());
        preferences->VEZO_BehaviorPleSubMap()->SetMappingShape(shape);
        preferences->VEZO_BehaviorPleSubMap()->SetMappingField(u"BILD"_s);
        preferences->SaveToUserRegistry();
    };
    prefer(first);
    // The main view shows the grid with room about it.
    window->Viewer().SetVisibleExtent(TGisExtent::Of(East + 800, North + 800, East + 1240, North + 1240));
    window->Viewer().NotifyChanged();
    Driver.Settle();
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencyObjectMaps);
    TDlgVEZOPlenkSubMap* dialog = window->ObjectMapWindow();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Object maps..."_s);
    EXPECT_EQ(ButtonsThatSayNothing(*dialog), QStringList());
    const auto shown = [&] {
        QStringList layers;
        for (qsizetype i = 0; i < dialog->SubGIS().LayerCount(); ++i)
            if (dialog->SubGIS().Layer(i) != dialog->InfoGrid())
                layers.append(dialog->SubGIS().Layer(i)->Name());
        layers.sort();
        return layers;
    };
    ASSERT_NE(dialog->InfoGrid(), nullptr);
    EXPECT_EQ(dialog->InfoGrid()->Name(), u"MappingInfoGrid"_s);
    EXPECT_FALSE(dialog->InfoGrid()->Active);
    QStringList firstTen = names.mid(0, 10);
    firstTen.sort();
    EXPECT_EQ(shown(), firstTen);
    EXPECT_EQ(dialog->Protocol(), QStringList());

    dialog->hide();
    prefer(second);
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencyObjectMaps);
    EXPECT_EQ(dialog->InfoGrid()->Path(), second);
    EXPECT_EQ(shown(), (QStringList{u"B12"_s, u"B3"_s}));
    ASSERT_EQ(dialog->Protocol().size(), 1);
    EXPECT_TRUE(dialog->Protocol()[0].contains(u"../x"_s)) << dialog->Protocol()[0].toStdString();
    const TW_GisLayer* b12 = dialog->SubGIS().FindLayer(u"B12"_s);
    ASSERT_NE(b12, nullptr);
    EXPECT_EQ(QFileInfo(b12->Path()).fileName(), u"B12.jpg"_s);
    Driver.ExpectAllWindowsSeen();
}

// "Boreholes": a layer the map lacks is named; the wells' layer is built anew and shown whole.
TEST_P(GisAgencyWindows, BoreholesRebuildsTheirLayerAndShowItsExtent)
{
    {
        QString whyNot;
        if (!Open(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    Plenk.emplace();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    TMessageDialogRecorder messages;
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencyBoreholes);
    EXPECT_EQ(Said(messages), QStringList{u"The Layer Bohrungen nach Endteufe could not be found in the map."_s});
    EXPECT_EQ(messages.Captions(), QStringList{u"Note"_s});

    messages.Requests.clear();
    ExtReg_WriteString(u"ChildWindows\\VEZO"_s, QString(), u"PlenkBrgQueryName"_s, u"Messstellen"_s);
    window->Viewer().SetScaleNumber(500);
    auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Messstellen"_s));
    ASSERT_NE(layer, nullptr);
    const TW_GisLayer* before = layer->TatukLayer();
    ClickAgencyEntry(*window, TEGIS_Commands::CmdAgencyBoreholes);
    EXPECT_EQ(Said(messages), QStringList());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_NE(layer->TatukLayer(), before) << "the layer was built anew";
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 9);
    // The view shows the nine wells, from (0, 0) to (400, 100).
    const TGisExtent view = window->Viewer().VisibleExtent();
    EXPECT_LE(view.XMin, East + 0.01);
    EXPECT_GE(view.XMax, East + 399.99);
    EXPECT_LE(view.YMin, North + 0.01);
    EXPECT_GE(view.YMax, North + 99.99);
    EXPECT_LT(view.XMax - view.XMin, 800);
    Driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisAgencyWindows);
