// "Data checks and calculations" on the query of all objects of a project, from the click in the
// main window, on SQLite, PostgreSQL and MariaDB: three boreholes entered through the object
// editor, their layers stored; the method lines offered, the syntax check with its group, search
// and replace in the layer data with its protocol, and the inputs refused before anything runs.
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_LayerQueryStepScope.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TDlgShowProtokoll.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "foundation/model/TW_IDList.h"
#include "gui/TBorlexListView.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Manager.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "shell/ui/queries/TMethClassAndCalc.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/text/Ext_Dates.h"
#include "ObjectTestSupport.h"
#include "TW_OutsideTools.h"
#include "commands/TBorlexProgramFlags.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TWAction.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace ClassifyAndCalculateTestDetail {

// The SEP 3 layer table of the default borehole type and its coded petrography.
const QString Sep3Table = u"BHSEP3"_s;

void AddBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name)
{
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, name);
    ClickButton(driver, *editor, TB_Save);
    CloseEditor(driver);
}

TPJO_Database& Physical(const TWalkSite& site)
{
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(site.DatabaseName);
    if (!database || !database->WDODatabase())
        throw std::runtime_error("the site's database is not open");
    return *database->WDODatabase();
}

// The layers (bottom, petrography) stored into the borehole of the name.
void StoreLayers(const TWalkSite& site, const QString& name, const std::vector<std::pair<QString, QString>>& layers)
{
    const QStringList rows = PlainRows(site, u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG WHERE LONGNAME = '"_s +
                                                 name + u'\'');
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    TPJO_Database& database = Physical(site);
    TObjectDatabaseAccess access(database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, rows.first().section(u'|', 0, 0).trimmed(),
                           rows.first().section(u'|', 1, 1).trimmed().toInt());
    TWClass_Table& table = *object->TABLES_TableNeeded(Sep3Table);
    for (const auto& [bottom, petro] : layers) {
        TWClass_Record& record = *table.AppendObjectRecord(false);
        record.SetValue(2, bottom);
        record.SetValue(3, petro);
    }
    // Only the layers are written: a full rewrite of the general data would add a second row.
    table.STATE_SetFullUpdateFlags();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    ASSERT_FALSE(access.LastSaveObjectFailed());
}

// The petrography of the borehole's layers, in depth order.
QStringList Petrography(const TWalkSite& site, const QString& name)
{
    return PlainRows(site, u"SELECT L.PETRO FROM BORLEX_LOC_BHSEP3 L JOIN BORLEX_LOC_LOCREG R ON "_s
                           u"R.PRJ_ID = L.PRJ_ID AND R.LOCID = L.LOCID WHERE R.LONGNAME = '"_s +
                               name + u"' ORDER BY L.DEPTH"_s);
}

int StoredDefinitions(const TWalkSite& site)
{
    return PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_SYS_PRJDEFS"_s).value(0).trimmed().toInt();
}

void ChooseLine(TBorlexWindowDriver& driver, QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.scrollToItem(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
    driver.Settle();
    ASSERT_EQ(list.currentItem(), found.first());
}

// The line of the box whose last brackets hold the descriptor.
void ChooseBracketed(TBorlexWindowDriver& driver, QWidget* box, const QString& descriptor)
{
    auto* combo = qobject_cast<QComboBox*>(box);
    ASSERT_NE(combo, nullptr);
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).endsWith(u'[' + descriptor + u']')) {
            driver.Choose(combo, combo->itemText(i));
            return;
        }
    FAIL() << "no line of " << descriptor.toStdString() << " in " << combo->objectName().toStdString();
}

} // namespace ClassifyAndCalculateTestDetail

namespace ClassifyAndCalculateTestDetail {

// A layer-query file of the SEP 3 type with the classification 1 "Soils" of one layer definition.
void WriteLayerQuery(const QString& file)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
    layer->SetLayerName(u"Sand"_s);
    layer->SetLayerDef(u"$0:"_s);
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationID(1);
    classification->SetOperationName(u"Soils"_s);
    classification->IDs()->AddID(0);
    QDir().mkpath(QFileInfo(file).absolutePath());
    query->SaveToWLQFile(file);
}

} // namespace ClassifyAndCalculateTestDetail

using namespace ClassifyAndCalculateTestDetail;

class ClassifyAndCalculate : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The site with the boreholes B1 (two layers of "qx"), B2 (one) and B3 (none), and the query
    // of all objects of its project selected.
    bool StartSite()
    {
        QString whyNot;
        if (!StartOnBackend(Driver, GetParam(), u"borlex_test_classify"_s, Site, whyNot)) {
            FWhyNot = whyNot;
            return false;
        }
        for (const QString& name : {u"B1"_s, u"B2"_s, u"B3"_s})
            AddBorehole(Driver, Site, name);
        StoreLayers(Site, u"B1"_s, {{u"1.00"_s, u"qx"_s}, {u"2.00"_s, u"S"_s}, {u"3.50"_s, u"qx"_s}});
        StoreLayers(Site, u"B2"_s, {{u"2.00"_s, u"qx"_s}});
        StoreLayers(Site, u"B3"_s, {{u"4.00"_s, u"G"_s}});
        Driver.CollapseNode(ObjectsPath(Driver, Site));
        Driver.SelectNode(ObjectsPath(Driver, Site));
        Driver.TriggerPopupEntry(u"Refresh"_s);
        Driver.SelectNode(AllObjectsPath(Driver, Site));
        return true;
    }
    // The command's window on the selected query, handled by the step.
    void OnTheWindow(const std::function<void(TMethClassAndCalc&)>& step)
    {
        Driver.OnWindow<TMethClassAndCalc>([&](TMethClassAndCalc& form) {
            step(form);
            Driver.Click(form, u"BtnClose"_s);
        });
        Driver.ClickCommand(LocalizedString(2542));
        Driver.ExpectAllWindowsSeen();
    }

    // The layer-query file "SOILS.WLQ" in the system folder and an object of the SEP 3 type made
    // by "New object"; the tree shows it.
    void AddSep3Object()
    {
        LayerQueries = std::make_unique<TW_LayerQueryStepScope>();
        ASSERT_NE(SVQ_LayerQueries(), nullptr);
        WriteLayerQuery(QDir(SVQ_LayerQueries()->SystemFolder()).filePath(u"SOILS.WLQ"_s));
        Driver.SelectNode(ObjectsPath(Driver, Site));
        Driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
            TBorlexListView* view = form.DescView();
            QTreeWidgetItem* item = nullptr;
            for (int i = 0; i < view->topLevelItemCount() && !item; ++i)
                if (view->topLevelItem(i)->text(1) == u"ABDBSEP3"_s)
                    item = view->topLevelItem(i);
            ASSERT_NE(item, nullptr);
            view->scrollToItem(item);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
            Driver.Click(form.ButtonOK());
        });
        // The editor of the new object has no masks for the type the test installs.
        Driver.OnMessageBox({});
        Driver.ClickCommand(u"New object"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Settle();
        if (EditorWindow())
            CloseEditor(Driver);
        Driver.CollapseNode(ObjectsPath(Driver, Site));
        Driver.SelectNode(ObjectsPath(Driver, Site));
        Driver.TriggerPopupEntry(u"Refresh"_s);
    }
    // The layer-data replacement on the SEP 3 petrography with the terms typed.
    void FillReplace(TMethClassAndCalc& form, const QString& search, const QString& replace)
    {
        ChooseLine(Driver, *form.MethodList(), u"Search and replace in layer data"_s);
        ChooseBracketed(Driver, TBorlexWindowDriver::Child(form, u"CBTables"_s), Sep3Table);
        ChooseBracketed(Driver, TBorlexWindowDriver::Child(form, u"CBFields"_s), u"PETRO"_s);
        if (!search.isEmpty())
            Driver.Type(form, u"EDSearch"_s, search);
        Driver.Type(form, u"EDReplace"_s, replace);
    }
    // A protocol shown next is read into the lines and closed.
    void ReadNextProtocol(QStringList& lines)
    {
        Driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
            if (auto* memo = qobject_cast<QPlainTextEdit*>(TBorlexWindowDriver::Child(dialog, u"Memo1"_s)))
                lines = memo->toPlainText().split(u'\n');
            Driver.Dismiss(dialog);
        });
    }

    TBorlexWindowDriver Driver;
    TWalkSite Site;
    std::unique_ptr<TW_LayerQueryStepScope> LayerQueries;
    QString FWhyNot;
};

#define CLASSIFY_SITE()                                                                                      \
    if (!StartSite())                                                                                        \
        BORLEX_END_UNREACHABLE(GetParam(), FWhyNot);                                                          \
    ASSERT_FALSE(HasFatalFailure())

// The method lines of a project of the default borehole type: the input control and the layer
// data, with their tooltips and pictures on every button.
TEST_P(ClassifyAndCalculate, TheDefaultTypeOffersTheChecksOfItsLayers)
{
    CLASSIFY_SITE();
    OnTheWindow([&](TMethClassAndCalc& form) {
        EXPECT_EQ(form.windowTitle(), u"Data checks and calculations"_s);
        EXPECT_EQ(form.MethodCodes(), (std::vector<uint8_t>{0, 1, 2, 10}));
        EXPECT_EQ(form.MethodList()->item(0)->text(), u"Input control"_s);
        EXPECT_EQ(form.MethodList()->item(1)->text(), u"Search and replace in layer data"_s);
        // Every line is offered.
        for (int i = 0; i < form.MethodList()->count(); ++i)
            EXPECT_TRUE(form.MethodList()->item(i)->flags().testFlag(Qt::ItemIsEnabled)) << i;
        EXPECT_EQ(form.MethodList()->item(2)->text(), u"Search and replace in general data"_s);
        EXPECT_EQ(form.MethodList()->item(3)->text(), u"Data sequences Calculating sequences"_s);
        EXPECT_EQ(form.MethodList()->currentRow(), 0);
        for (const char16_t* name : {u"BtnProceed", u"BtnClose", u"ButtonHelp"}) {
            auto* button = qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(form, QString::fromUtf16(name)));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
    });
}

// The syntax check collects B1 and B2, whose petrography "qx" is no code, in a new group; after
// they were replaced by a code nothing is found and no group is stored.
TEST_P(ClassifyAndCalculate, TheSyntaxCheckPutsFaultyObjectsIntoAGroup)
{
    CLASSIFY_SITE();
    const int before = StoredDefinitions(Site);
    QString message;
    OnTheWindow([&](TMethClassAndCalc& form) {
        Driver.OnMessageBox([&](const QString& text) { message = text; });
        Driver.Click(form.BtnProceed());
    });
    EXPECT_TRUE(message.startsWith(u"2 objects contain syntax errors."_s)) << message.toStdString();
    EXPECT_EQ(StoredDefinitions(Site), before + 1);
    const QString group = message.section(u'\'', 1, 1);
    ASSERT_FALSE(group.isEmpty()) << message.toStdString();
    EXPECT_TRUE(group.startsWith(u"Syntax error "_s)) << group.toStdString();
    const QStringList groupPath = ObjectsPath(Driver, Site) + QStringList{group};
    ASSERT_TRUE(Driver.HasNode(groupPath)) << Driver.ChildCaptions(ObjectsPath(Driver, Site)).join(u", "_s).toStdString();
    Driver.ExpandNode(groupPath);
    EXPECT_EQ(Driver.ChildCaptions(groupPath), (QStringList{u"B1"_s, u"B2"_s}));

    // Replaced by "S" the layers are clean.
    Driver.SelectNode(AllObjectsPath(Driver, Site));
    OnTheWindow([&](TMethClassAndCalc& form) {
        FillReplace(form, u"qx"_s, u"S"_s);
        Driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) { Driver.Dismiss(dialog); });
        Driver.Click(form.BtnProceed());
        ChooseLine(Driver, *form.MethodList(), u"Input control"_s);
        message.clear();
        Driver.OnMessageBox([&](const QString& text) { message = text; });
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(message, u"No syntax errors found."_s);
    EXPECT_EQ(StoredDefinitions(Site), before + 1);
}

// "qx" replaced by "qw" in the petrography: three layers of two objects, listed in the protocol
// with their counts; B3 keeps its layer, and the database holds the new values.
TEST_P(ClassifyAndCalculate, SearchAndReplaceInLayerDataListsTheChangedObjects)
{
    CLASSIFY_SITE();
    QStringList protocol;
    QString title;
    OnTheWindow([&](TMethClassAndCalc& form) {
        FillReplace(form, u"qx"_s, u"qw"_s);
        Driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
            title = dialog.windowTitle();
            if (auto* memo = qobject_cast<QPlainTextEdit*>(TBorlexWindowDriver::Child(dialog, u"Memo1"_s)))
                protocol = memo->toPlainText().split(u'\n');
            Driver.Dismiss(dialog);
        });
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(title, u"Search and replace"_s);
    ASSERT_GE(protocol.size(), 5) << protocol.join(u'\n').toStdString();
    EXPECT_EQ(protocol.mid(0, 5), (QStringList{u"3 of 'qx' changes were made."_s, QString(60, u'_'), QString(),
                                              u"(0002)  B1"_s, u"(0001)  B2"_s}));
    EXPECT_EQ(Petrography(Site, u"B1"_s), (QStringList{u"qw"_s, u"S"_s, u"qw"_s}));
    EXPECT_EQ(Petrography(Site, u"B2"_s), QStringList{u"qw"_s});
    EXPECT_EQ(Petrography(Site, u"B3"_s), QStringList{u"G"_s});
}

// An empty search is refused with its message under the input control's caption and changes
// nothing; a search opening a quote is closed: "'qx" finds nothing, since no value is "'qx'".
TEST_P(ClassifyAndCalculate, AnEmptySearchIsRefusedAndAnOpenQuoteIsClosed)
{
    CLASSIFY_SITE();
    QString message;
    QStringList protocol;
    OnTheWindow([&](TMethClassAndCalc& form) {
        FillReplace(form, QString(), u"qw"_s);
        Driver.OnMessageBox([&](const QString& text) { message = text; });
        Driver.Click(form.BtnProceed());
        Driver.Type(form, u"EDSearch"_s, u"'qx"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(message, u"A search command must be entered."_s);
    EXPECT_EQ(protocol.value(0), u"0 of ''qx'' changes were made."_s) << protocol.join(u'\n').toStdString();
    EXPECT_EQ(Petrography(Site, u"B1"_s), (QStringList{u"qx"_s, u"S"_s, u"qx"_s}));
    EXPECT_EQ(Petrography(Site, u"B2"_s), QStringList{u"qx"_s});
}

// The general data of the three boreholes, column by column in the order of their names.
QStringList GeneralData(const TWalkSite& site, const QString& field)
{
    return PlainRows(site, u"SELECT H."_s + field + u" FROM BORLEX_LOC_BHHEAD H JOIN BORLEX_LOC_LOCREG R ON "_s
                               u"R.PRJ_ID = H.PRJ_ID AND R.LOCID = H.LOCID ORDER BY R.LONGNAME"_s);
}

// The general-data replacement in the field of the borehole general data.
void ChooseGeneralField(TBorlexWindowDriver& driver, TMethClassAndCalc& form, const QString& field)
{
    ChooseLine(driver, *form.MethodList(), u"Search and replace in general data"_s);
    ChooseBracketed(driver, TBorlexWindowDriver::Child(form, u"CBTables"_s), u"BHHEAD"_s);
    ChooseBracketed(driver, TBorlexWindowDriver::Child(form, u"CBFields"_s), field);
}

// The text typed key by key into the mask's input of the field, left with Tab.
void TypeInMask(TBorlexWindowDriver& driver, TMethClassAndCalc& form, const QString& field, const QString& text)
{
    ASSERT_NE(form.MaskEditor(), nullptr);
    auto* control = form.MaskEditor()->findChild<QWidget*>(u"E"_s + field);
    ASSERT_NE(control, nullptr) << field.toStdString();
    QWidget* line = qobject_cast<QLineEdit*>(control) ? control : nullptr;
    if (!line)
        line = control->findChild<QPlainTextEdit*>();
    if (!line)
        line = control->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr) << field.toStdString();
    line->setFocus();
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Tab);
    driver.Settle();
}

// A text field: "*" fills every contractor with "Acme" after its question (No changes nothing);
// the mask "Ac?e" finds them, and the new value with its quotes and ampersand is stored as typed.
TEST_P(ClassifyAndCalculate, SearchAndReplaceInGeneralDataReplacesTheTypedValue)
{
    CLASSIFY_SITE();
    QStringList protocol;
    OnTheWindow([&](TMethClassAndCalc& form) {
        ChooseGeneralField(Driver, form, u"CONTRACTOR"_s);
        TypeInMask(Driver, form, u"$%Searchfor$"_s, u"*"_s);
        TypeInMask(Driver, form, u"CONTRACTOR"_s, u"Acme"_s);
        // "*" asks first; No changes nothing.
        QString question;
        Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
        Driver.Click(form.BtnProceed());
        EXPECT_EQ(question, u"Do you really want to replace all entries?"_s);
        EXPECT_EQ(GeneralData(Site, u"CONTRACTOR"_s), (QStringList{u"<null>"_s, u"<null>"_s, u"<null>"_s}));
        Driver.OnMessageBox({}, u"Yes"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
        EXPECT_EQ(protocol.mid(0, 3), (QStringList{u"3 of '*' changes were made."_s, QString(60, u'_'), u" "_s}))
            << protocol.join(u'\n').toStdString();
        EXPECT_EQ(GeneralData(Site, u"CONTRACTOR"_s), (QStringList{u"Acme"_s, u"Acme"_s, u"Acme"_s}));
        TypeInMask(Driver, form, u"$%Searchfor$"_s, u"Ac?e"_s);
        TypeInMask(Driver, form, u"CONTRACTOR"_s, u"Drill & Co 'Nord'"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(protocol.mid(0, 6), (QStringList{u"3 of 'Ac?e' changes were made."_s, QString(60, u'_'), u" "_s,
                                              u"(0001)  B1"_s, u"(0001)  B2"_s, u"(0001)  B3"_s}))
        << protocol.join(u'\n').toStdString();
    EXPECT_EQ(GeneralData(Site, u"CONTRACTOR"_s),
              (QStringList{u"Drill & Co 'Nord'"_s, u"Drill & Co 'Nord'"_s, u"Drill & Co 'Nord'"_s}));
}

// A date field takes only a date: "31.02.2024" is refused at its field and nothing is written;
// the empty search fills the empty dates after its question, and a search typed "17.5.2024" finds
// them again. A dictionary field takes only a code of its dictionary.
TEST_P(ClassifyAndCalculate, GeneralDataDatesAndCodesAreCheckedAsTheFieldTakesThem)
{
    CLASSIFY_SITE();
    QStringList protocol;
    QStringList messages;
    OnTheWindow([&](TMethClassAndCalc& form) {
        ChooseGeneralField(Driver, form, u"DRILLDATE"_s);
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        TypeInMask(Driver, form, u"DRILLDATE"_s, u"31.02.2024"_s);
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        Driver.Click(form.BtnProceed());
        Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(messages.join(u'\n').contains(u"31.02.2024"_s)) << messages.join(u'\n').toStdString();
        EXPECT_EQ(GeneralData(Site, u"DRILLDATE"_s), (QStringList{u"<null>"_s, u"<null>"_s, u"<null>"_s}));

        TypeInMask(Driver, form, u"DRILLDATE"_s, u"17.05.2024"_s);
        QString question;
        Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
        EXPECT_EQ(question, u"Do you really want to replace all empty entries?"_s);
        EXPECT_EQ(protocol.value(0), u"3 of '' changes were made."_s) << protocol.join(u'\n').toStdString();
        for (const QString& date : GeneralData(Site, u"DRILLDATE"_s))
            EXPECT_TRUE(date.startsWith(u"2024-05-17"_s)) << date.toStdString();

        TypeInMask(Driver, form, u"$%Searchfor$"_s, u"17.5.2024"_s);
        TypeInMask(Driver, form, u"DRILLDATE"_s, u"18.05.2024"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
        EXPECT_EQ(protocol.value(0), u"3 of '17.05.2024' changes were made."_s) << protocol.join(u'\n').toStdString();
        for (const QString& date : GeneralData(Site, u"DRILLDATE"_s))
            EXPECT_TRUE(date.startsWith(u"2024-05-18"_s)) << date.toStdString();

        // The coordinate system: a code its dictionary lacks is refused.
        ChooseBracketed(Driver, TBorlexWindowDriver::Child(form, u"CBFields"_s), u"EPSG"_s);
        const QStringList before = GeneralData(Site, u"EPSG"_s);
        messages.clear();
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        TypeInMask(Driver, form, u"EPSG"_s, u"99999"_s);
        Driver.Click(form.BtnProceed());
        Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(messages.join(u'\n').contains(u"99999"_s)) << messages.join(u'\n').toStdString();
        EXPECT_EQ(GeneralData(Site, u"EPSG"_s), before);
        TypeInMask(Driver, form, u"$%Searchfor$"_s, u"*"_s);
        TypeInMask(Driver, form, u"EPSG"_s, u"25833"_s);
        Driver.OnMessageBox({}, u"Yes"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(protocol.value(0), u"3 of '*' changes were made."_s) << protocol.join(u'\n').toStdString();
    EXPECT_EQ(GeneralData(Site, u"EPSG"_s), (QStringList{u"25833"_s, u"25833"_s, u"25833"_s}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassifyAndCalculate,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });


// With an object of the SEP 3 type the layer-query lines follow the layer data. The single
// condition refuses a code with a colon (4449) and an empty result name (4431) before anything
// runs; run, it stores execution 1 and its object query "Sand [1]". A classification of a
// layer-query file becomes execution 2 with its query.
TEST_P(ClassifyAndCalculate, LayerQueriesRunIntoTheLayerResultsWithTheirQuery)
{
    CLASSIFY_SITE();
    AddSep3Object();
    ASSERT_FALSE(HasFatalFailure());
    Driver.SelectNode(AllObjectsPath(Driver, Site));

    QStringList messages;
    QStringList protocol;
    OnTheWindow([&](TMethClassAndCalc& form) {
        EXPECT_EQ(form.MethodCodes(), (std::vector<uint8_t>{0, 1, 2, 4, 5, 6, 7, 8, 10}));
        ChooseLine(Driver, *form.MethodList(), u"Layer queries Single conditions"_s);
        ChooseBracketed(Driver, TBorlexWindowDriver::Child(form, u"CBSingleField"_s), u"ABDBSEP3.PETRO"_s);
        EXPECT_FALSE(form.BtnProceed()->isEnabled());
        Driver.Type(form, u"EDCode"_s, u"S:"_s);
        EXPECT_TRUE(form.BtnProceed()->isEnabled());
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        Driver.Click(form.BtnProceed());
        auto* code = qobject_cast<QLineEdit*>(TBorlexWindowDriver::Child(form, u"EDCode"_s));
        code->clear();
        Driver.Type(form, u"EDCode"_s, u"S%"_s);
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        Driver.Click(form.BtnProceed());
        Driver.Type(form, u"EDSingleName"_s, u"Sand"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
    });
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0), u"The use of punctuation marks (P:,S:...) is not allowed."_s);
    EXPECT_TRUE(messages.at(1).startsWith(u"Please enter a name for the query result."_s))
        << messages.at(1).toStdString();
    EXPECT_EQ(protocol.value(0), u"The query has been carried out and was saved with the WLQ_ID:1."_s)
        << protocol.join(u'\n').toStdString();
    EXPECT_TRUE(protocol.join(u'\n').contains(u"'Sand [1]'"_s)) << protocol.join(u'\n').toStdString();
    EXPECT_EQ(PlainRows(Site, u"SELECT WLQ_ID, OP_COMMENT FROM BORLEX_WLQ_EXECUTE"_s), QStringList{u"1|Sand"_s});
    EXPECT_TRUE(Driver.ChildCaptions(ObjectsPath(Driver, Site)).contains(u"Sand [1]"_s))
        << Driver.ChildCaptions(ObjectsPath(Driver, Site)).join(u", "_s).toStdString();

    // The classification of the file, its result name typed, without the object query.
    Driver.SelectNode(AllObjectsPath(Driver, Site));
    protocol.clear();
    OnTheWindow([&](TMethClassAndCalc& form) {
        ChooseLine(Driver, *form.MethodList(), u"Layer queries Classifications"_s);
        auto* files = qobject_cast<QComboBox*>(TBorlexWindowDriver::Child(form, u"CBLayerQueries"_s));
        ASSERT_NE(files, nullptr);
        ASSERT_EQ(ComboBoxItems(*files), QStringList{u"SOILS [0]"_s});
        auto* operations = qobject_cast<QComboBox*>(TBorlexWindowDriver::Child(form, u"CBOperations"_s));
        EXPECT_EQ(ComboBoxItems(*operations), QStringList{u"Soils [1]"_s});
        auto* automatic = qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(form, u"CKLayerQuery"_s));
        EXPECT_FALSE(automatic->isChecked());
        Driver.Type(form, u"EDLayerName"_s, u"Soils run"_s);
        ReadNextProtocol(protocol);
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(protocol.value(0), u"The query has been carried out and was saved with the WLQ_ID:2."_s)
        << protocol.join(u'\n').toStdString();
    EXPECT_EQ(PlainRows(Site, u"SELECT WLQ_ID, OP_COMMENT FROM BORLEX_WLQ_EXECUTE ORDER BY WLQ_ID"_s),
              (QStringList{u"1|Sand"_s, u"2|Soils run"_s}));
    EXPECT_FALSE(Driver.ChildCaptions(ObjectsPath(Driver, Site)).contains(u"Soils run [2]"_s));
}

// The layer query manager of the project's objects: executions 1 (a single condition, without a
// file), 2 (a classification whose file changed since) and 3 (whose rows were deleted elsewhere)
// with their state icons; deleting 2 removes its rows, its definition and its object query in one
// go, deleting 3 its definition only.
TEST_P(ClassifyAndCalculate, TheLayerQueryManagerListsAndDeletesExecutions)
{
    CLASSIFY_SITE();
    AddSep3Object();
    ASSERT_FALSE(HasFatalFailure());
    QStringList protocol;
    const auto run = [&](const QString& line, const QString& name, bool withQuery) {
        Driver.SelectNode(AllObjectsPath(Driver, Site));
        OnTheWindow([&](TMethClassAndCalc& form) {
            ChooseLine(Driver, *form.MethodList(), line);
            if (line.endsWith(u"Single conditions"_s)) {
                ChooseBracketed(Driver, TBorlexWindowDriver::Child(form, u"CBSingleField"_s), u"ABDBSEP3.PETRO"_s);
                Driver.Type(form, u"EDCode"_s, u"S%"_s);
                Driver.Type(form, u"EDSingleName"_s, name);
            } else {
                auto* automatic = qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(form, u"CKLayerQuery"_s));
                if (automatic->isChecked() != withQuery)
                    Driver.Click(automatic);
                Driver.Type(form, u"EDLayerName"_s, name);
            }
            ReadNextProtocol(protocol);
            Driver.Click(form.BtnProceed());
        });
    };
    run(u"Layer queries Single conditions"_s, u"Sand"_s, true);
    run(u"Layer queries Classifications"_s, u"Soils run"_s, true);
    run(u"Layer queries Classifications"_s, u"Third"_s, false);
    ASSERT_EQ(PlainRows(Site, u"SELECT WLQ_ID FROM BORLEX_WLQ_EXECUTE ORDER BY WLQ_ID"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    ASSERT_TRUE(Driver.ChildCaptions(ObjectsPath(Driver, Site)).contains(u"Soils run [2]"_s));
    {
        // The rows of 3 deleted without its definition.
        TPJO_Database& database = Physical(Site);
        TWDO_DF_ExecuteCommandSet set;
        auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
        command->SQLCmd.SQLCmd = u"DELETE FROM "_s +
                                 database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"WLQ_EXECUTE"_s)) +
                                 u" WHERE WLQ_ID = 3"_s;
        set.Add(std::move(command));
        database.WDO_ExecuteCommandSet(set);
    }
    // The file changes after the executions.
    const QString file = QDir(SVQ_LayerQueries()->SystemFolder()).filePath(u"SOILS.WLQ"_s);
    SVQ_LayerQueries()->UnLoadLayerQuery(SVQ_LayerQueries()->GetLayerQuery(file));
    {
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        query->LoadFromWLQFile(file);
        query->SetModifyTimeStamp(Ext_NowDateTime() + 1.0);
        query->SaveToWLQFile(file);
    }
    const int before = StoredDefinitions(Site);

    const auto lines = [](const QTreeWidget& list) {
        QStringList texts;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list.topLevelItem(i);
            texts.append(item->text(0) + u'|' + item->text(2) + u'|' +
                         QString::number(item->data(0, TMeth_WLQ_Manager::StateRole).toInt()));
        }
        return texts;
    };
    Driver.SelectNode(ObjectsPath(Driver, Site));
    Driver.OnWindow<TMeth_WLQ_Manager>([&](TMeth_WLQ_Manager& form) {
        EXPECT_EQ(form.windowTitle(), u"Layer query manager"_s);
        QTreeWidget& list = *form.WLQList();
        EXPECT_EQ(list.headerItem()->text(2), u"Name of the query result"_s);
        EXPECT_EQ(lines(list), (QStringList{u"1|Sand|90"_s, u"2|Soils run|91"_s, u"3||93"_s}));
        EXPECT_FALSE(form.BtnDelete()->isEnabled());
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        // No keeps the execution.
        list.setCurrentItem(list.topLevelItem(1));
        Driver.OnMessageBox({}, u"No"_s);
        Driver.Click(form.BtnDelete());
        EXPECT_EQ(lines(list).size(), 3);
        list.setCurrentItem(list.topLevelItem(1));
        QString question;
        Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        Driver.Click(form.BtnDelete());
        EXPECT_EQ(question, u"Do you really want to delete the query result '2' ?"_s);
        EXPECT_EQ(lines(list), (QStringList{u"1|Sand|90"_s, u"3||93"_s}));
        list.setCurrentItem(list.topLevelItem(1));
        Driver.OnMessageBox({}, u"Yes"_s);
        Driver.Click(form.BtnDelete());
        EXPECT_EQ(lines(list), QStringList{u"1|Sand|90"_s});
        Driver.Click(form, u"BtnClose"_s);
    });
    Driver.ClickCommand(u"Layer query manager"_s);
    Driver.ExpectAllWindowsSeen();
    for (const QString& table : {u"WLQ_EXECUTE"_s, u"WLQ_RESDESC"_s, u"WLQ_LAYER"_s})
        EXPECT_EQ(PlainRows(Site, u"SELECT COUNT(*) FROM BORLEX_"_s + table + u" WHERE WLQ_ID IN (2, 3)"_s),
                  QStringList{u"0"_s})
            << table.toStdString();
    EXPECT_EQ(PlainRows(Site, u"SELECT WLQ_ID FROM BORLEX_WLQ_EXECUTE"_s), QStringList{u"1"_s});
    // Definitions 2 and 3 and the query of 2 are gone; the query of 1 stays.
    EXPECT_EQ(StoredDefinitions(Site), before - 3);
    const QStringList shown = Driver.ChildCaptions(ObjectsPath(Driver, Site));
    EXPECT_FALSE(shown.contains(u"Soils run [2]"_s)) << shown.join(u", "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"Sand [1]"_s)) << shown.join(u", "_s).toStdString();
}

namespace ClassifyAndCalculateTestDetail {

// A data sequence of the name stored into the borehole of the name, its points (depth, value).
void StoreSequence(const TWalkSite& site, const QString& name, const QString& sequence,
                   const std::vector<std::pair<QString, QString>>& points)
{
    const QStringList rows = PlainRows(site, u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG WHERE LONGNAME = '"_s +
                                                 name + u'\'');
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    TObjectDatabaseAccess access(Physical(site));
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, rows.first().section(u'|', 0, 0).trimmed(),
                           rows.first().section(u'|', 1, 1).trimmed().toInt());
    TWClass_Table* table = object->DATASEQ_CreateNew(sequence);
    ASSERT_NE(table, nullptr);
    const QString tableID = QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(table->Descriptor()));
    for (const auto& [depth, value] : points)
        AddTestRecord(*table, {QString(), QString(), tableID, depth, value});
    object->DATASEQ_UpdatedTempTables();
    for (const uint16_t type : {uint16_t(10), uint16_t(11)})
        if (TWClass_Table* stored = object->TABLES_FindTableByType(type))
            stored->STATE_SetFullUpdateFlags();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    ASSERT_FALSE(access.LastSaveObjectFailed());
}

// The values the database holds for the sequence of the borehole, in depth order.
QStringList SequenceValues(const TWalkSite& site, const QString& name, const QString& sequence)
{
    return PlainRows(site, u"SELECT V.SNDVALUE FROM BORLEX_LOC_BHSNDVAL V JOIN BORLEX_LOC_BHSNDREG G ON "_s
                           u"G.PRJ_ID = V.PRJ_ID AND G.LOCID = V.LOCID AND G.SNDID = V.SNDID "_s
                           u"JOIN BORLEX_LOC_LOCREG R ON R.PRJ_ID = V.PRJ_ID AND R.LOCID = V.LOCID "_s
                           u"WHERE R.LONGNAME = '"_s +
                               name + u"' AND G.SNDNAME = '"_s + sequence + u"' ORDER BY V.DEPTH"_s);
}

// The values doubled and written with two decimals, as python3 computes them.
QStringList Doubled(const std::vector<std::pair<QString, QString>>& points)
{
    QStringList values;
    for (const auto& point : points)
        values.append(point.second);
    const TOutsideToolRun run =
        RunSystemPython(u"import sys\nfor v in sys.argv[1:]:\n    print('%.2f' % (float(v) * 2))\n"_s, values);
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.split(u'\n', Qt::SkipEmptyParts);
}

// The templates in the configuration's list of data-sequence calculations while the scope lives.
class TTemplatesScope
{
public:
    explicit TTemplatesScope(const QStringList& lines)
        : FCalculations(*BorlexConfig()->DataseqCalculations()), FBefore(FCalculations.CalculationCount())
    {
        FCalculations.LoadConfig(lines);
    }
    ~TTemplatesScope()
    {
        while (FCalculations.CalculationCount() > FBefore)
            FCalculations.Calculation(FCalculations.CalculationCount() - 1)->RemoveFromCollection();
    }
    TTemplatesScope(const TTemplatesScope&) = delete;
    TTemplatesScope& operator=(const TTemplatesScope&) = delete;

private:
    TWClass_DataseqCalculations& FCalculations;
    qsizetype FBefore;
};

// The next message box: its caption and text; then its default button.
void ReadNextMessage(TBorlexWindowDriver& driver, QString& caption, QString& text)
{
    driver.OnWindow<QMessageBox>([&caption, &text](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        (box.defaultButton() ? box.defaultButton() : box.buttons().front())->click();
    });
}

const QString CalculationLine = u"Data sequences Calculating sequences"_s;
const QString Formula = u"$qc2 [2]$ = $>DS:qc$ * 2"_s;
const std::vector<std::pair<QString, QString>> B1Points{{u"0.5"_s, u"1.25"_s}, {u"1"_s, u"2.4"_s}, {u"1.5"_s, u"3.333"_s}};
const std::vector<std::pair<QString, QString>> B2Points{{u"0.5"_s, u"0.7"_s}, {u"2"_s, u"10.05"_s}};

} // namespace ClassifyAndCalculateTestDetail

// A formula template of the configuration doubles the sequence "qc" of B1 and B2 into "qc2":
// Proceed waits for a template, the run says it was executed, and the database holds the new
// sequence of both objects; "qc" stays as it was.
TEST_P(ClassifyAndCalculate, AFormulaTemplateCalculatesTheSequenceOfEveryObject)
{
    CLASSIFY_SITE();
    StoreSequence(Site, u"B1"_s, u"qc"_s, B1Points);
    StoreSequence(Site, u"B2"_s, u"qc"_s, B2Points);
    ASSERT_FALSE(HasFatalFailure());
    const TTemplatesScope templates({Formula, u"$%BORLEXROOT$/layouts/QC.WLO"_s});
    QString caption;
    QString message;
    OnTheWindow([&](TMethClassAndCalc& form) {
        ChooseLine(Driver, *form.MethodList(), CalculationLine);
        auto* label = qobject_cast<QLabel*>(TBorlexWindowDriver::Child(form, u"LBTemplateText"_s));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), u"Templates for calculating data sequences:"_s);
        QListWidget& list = *form.TemplateList();
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), u"qc2 [2] = qc * 2"_s);
        EXPECT_EQ(list.item(1)->text(), u"QC"_s);
        EXPECT_FALSE(form.BtnProceed()->isEnabled());
        ChooseLine(Driver, list, u"qc2 [2] = qc * 2"_s);
        EXPECT_TRUE(form.BtnProceed()->isEnabled());
        ReadNextMessage(Driver, caption, message);
        Driver.Click(form.BtnProceed());
    });
    EXPECT_EQ(message, u"The method was executed."_s);
    EXPECT_EQ(caption, u"Calculating sequences"_s);
    EXPECT_EQ(SequenceValues(Site, u"B1"_s, u"qc2"_s), Doubled(B1Points));
    EXPECT_EQ(SequenceValues(Site, u"B2"_s, u"qc2"_s), Doubled(B2Points));
    EXPECT_EQ(SequenceValues(Site, u"B1"_s, u"qc"_s), (QStringList{u"1.25"_s, u"2.4"_s, u"3.333"_s}));
    EXPECT_EQ(SequenceValues(Site, u"B3"_s, u"qc2"_s), QStringList());
}

// Cancel in the progress window while it shows the first object: that object is calculated and
// saved, the second is not touched.
TEST_P(ClassifyAndCalculate, CancelInTheProgressWindowKeepsTheObjectsCalculatedSoFar)
{
    CLASSIFY_SITE();
    StoreSequence(Site, u"B1"_s, u"qc"_s, B1Points);
    StoreSequence(Site, u"B2"_s, u"qc"_s, B2Points);
    ASSERT_FALSE(HasFatalFailure());
    const TTemplatesScope templates({Formula});
    const TBorlexProgramFlags flags = BorlexProgramFlags();
    TWAction* window = TWAction::Current();
    ASSERT_NE(window, nullptr);
    QStringList steps;
    TProgressStepHook installed;
    installed = SetProgressStepHook([&](const QString& text) {
        if (installed)
            installed(text);
        steps.append(text);
        if (text != u"B1"_s)
            return;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isVisibleTo(window))
                button->click();
    });
    QString message;
    OnTheWindow([&](TMethClassAndCalc& form) {
        ChooseLine(Driver, *form.MethodList(), CalculationLine);
        ChooseLine(Driver, *form.TemplateList(), u"qc2 [2] = qc * 2"_s);
        Driver.OnMessageBox([&](const QString& text) { message = text; });
        Driver.Click(form.BtnProceed());
    });
    SetProgressStepHook(installed);
    BorlexProgramFlags() = flags;
    EXPECT_TRUE(steps.contains(u"B1"_s)) << steps.join(u", "_s).toStdString();
    EXPECT_FALSE(steps.contains(u"B2"_s)) << steps.join(u", "_s).toStdString();
    EXPECT_EQ(message, u"The method was executed."_s);
    EXPECT_EQ(SequenceValues(Site, u"B1"_s, u"qc2"_s), Doubled(B1Points));
    EXPECT_EQ(SequenceValues(Site, u"B2"_s, u"qc2"_s), QStringList());
}

// A layout template whose file is not there ends the run in the error dialog naming the file,
// before any object is saved.
TEST_P(ClassifyAndCalculate, ALayoutTemplateWithoutItsFileReportsItAndChangesNothing)
{
    CLASSIFY_SITE();
    StoreSequence(Site, u"B1"_s, u"qc"_s, B1Points);
    ASSERT_FALSE(HasFatalFailure());
    const TTemplatesScope templates({u"$%BORLEXROOT$/layouts/Missing.wlo"_s});
    QStringList errors;
    OnTheWindow([&](TMethClassAndCalc& form) {
        ChooseLine(Driver, *form.MethodList(), CalculationLine);
        ChooseLine(Driver, *form.TemplateList(), u"Missing"_s);
        Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
        Driver.Click(form.BtnProceed());
    });
    EXPECT_TRUE(errors.join(u'\n').contains(u"layouts/Missing.wlo"_s)) << errors.join(u'\n').toStdString();
    EXPECT_EQ(SequenceValues(Site, u"B1"_s, u"qc"_s), (QStringList{u"1.25"_s, u"2.4"_s, u"3.333"_s}));
    EXPECT_EQ(PlainRows(Site, u"SELECT COUNT(*) FROM BORLEX_LOC_BHSNDREG"_s), QStringList{u"1"_s});
}
