// The pages of a layer column's layer query from the click, through the real main window: the
// default log opened in the graphics window, its layer column clicked, its data source set to a
// layer query; then the operation of a layer-query file, its geothermal presentation and the single
// condition, changed with the mouse and the keys, saved, closed and opened again.
#include "ButtonHintCheck.h"
#include "ModalDialogAnswers.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"
#include "TW_LayerQueryStepScope.h"
#include "TW_TestObjectFrame.h"
#include "TextTestPrinters.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_RootFolder.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "dictionaries/ui/TDlgSearchCode.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TDlgInpStr.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace LogLayerQueryPagesFromClickTestDetail {

template <class T> T* FindElement(TWClass_Graphic& graphic)
{
    T* found = nullptr;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
        if (!found)
            found = dynamic_cast<T*>(&element);
    });
    return found;
}

// A layer-query file with two classifications, a generalisation and a geothermal evaluation.
void WriteLayerQuery(const QString& file)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    const auto add = [](TW_Borlex& collection, uint16_t id, const QString& name) {
        auto* operation = collection.AddClassToCollection<TWClass_SVQ_Operation>();
        operation->SetOperationID(id);
        operation->SetOperationName(name);
    };
    add(*query->Execute()->Classifications(), 1, u"Sand"_s);
    add(*query->Execute()->Classifications(), 2, u"Clay"_s);
    add(*query->Execute()->Generalisations(), 1, u"Coarse"_s);
    auto* geothermic = query->Execute()->Geothermics()->AddClassToCollection<TWClass_SVQ_Geothermic>();
    geothermic->SetGeothermicID(3);
    geothermic->SetGeothermicName(u"Heat"_s);
    // One further input parameter of the formulas: a conductivity with one decimal, 0 to 1000.
    auto parameters = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    parameters->LoadFromClassXMLString(uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0"><InputProperties>
  <InputProperty P01ST="{P-LAMBDA}" P02ST="LAMBDA" P03ST="Conductivity" P04BY="0" P07ST="lambda">
    <InputPropertyNumeric ID="5" P02BY="1" P04FL="1000" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>
</InputProperties></BorlexClass>)"_s);
    geothermic->InputProperties()->AssignClass(parameters.get());
    QDir().mkpath(QFileInfo(file).absolutePath());
    query->SaveToWLQFile(file);
}

class LogLayerQueryPagesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        // The program's layer queries, read from its query-definition folder.
        LayerQueries = std::make_unique<TW_LayerQueryStepScope>();
        ASSERT_NE(SVQ_LayerQueries(), nullptr);
        RegistryFile = QDir(SVQ_LayerQueries()->SystemFolder()).filePath(u"Sand.WLQ"_s);
        WriteLayerQuery(RegistryFile);
        OutsideFile = Files + u"outside/Outside.WLQ"_s;
        WriteLayerQuery(OutsideFile);
        Steps.Open();
        OpenLog(QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"BOREHOLE_LOG.WLO"_s));
    }

    void OpenLog(const QString& file)
    {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        Steps.OpenFile(file);
        if (!Steps.Graphic().LAYER_AllEnabled())
            Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
        ASSERT_TRUE(Steps.Graphic().LAYER_AllEnabled());
    }

    TWClass_DrawLog& Column()
    {
        TWClass_DrawLog* column = ShownColumn ? ShownColumn : FindElement<TWClass_DrawLog>(Steps.Graphic());
        if (!column)
            throw std::runtime_error("the log has no layer column");
        return *column;
    }

    // A click on the layer column, then on its page's node.
    void ShowPage(const QString& caption)
    {
        if (!Steps.Window().Props_PageActive())
            Steps.DoubleClickAt(Column().ExtR);
        else
            Steps.ClickAt(Column().ExtR);
        ASSERT_EQ(Steps.Panel().PropertyObject(), &Column());
        ASSERT_NE(Steps.PickPage(caption), nullptr) << caption.toStdString();
    }
    // Save As the name in the test's folder, closed, and opened again in a new window.
    void SaveAndOpenAgain(const QString& name)
    {
        const QString copy = Files + name;
        Steps.SaveAs(copy);
        ASSERT_TRUE(Steps.CloseWindow());
        Steps.Open();
        OpenLog(copy);
    }

    QAbstractButton* Button(const QString& name) { return qobject_cast<QAbstractButton*>(Steps.Control(name)); }
    // The object the shown page of the class edits.
    template <class T> T* PageObject()
    {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* object = dynamic_cast<T*>(frame->GetPropertyClassObject()))
                return object;
        return nullptr;
    }
    // The shown page of the frame class.
    template <class T> T* ShownFrame()
    {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* shown = dynamic_cast<T*>(frame))
                return shown;
        return nullptr;
    }
    // The column's layers come from a layer query of the kind (0 an operation of a file, 1 a single
    // condition), clicked on the column's pages.
    void ChooseQueryKind(const QString& radio)
    {
        ShowPage(u"Data source"_s);
        Steps.CheckButton(u"RBQuery"_s);
        ShowPage(u"Layer query"_s);
        Steps.CheckButton(radio);
    }
    // The layer query the column keeps.
    const TWClass_LogLayerQuery* StoredQuery()
    {
        const TWClass_Log* params = Column().LogParams();
        return params && params->LogDataSource() ? params->LogDataSource()->LayerQuery() : nullptr;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
    QString RegistryFile;
    QString OutsideFile;
    std::unique_ptr<TW_LayerQueryStepScope> LayerQueries;
    // The layer column the steps click; none: the layout's own.
    TWClass_DrawLog* ShownColumn = nullptr;

    // A copy of the layout's layer column in an object frame of a borehole whose object types have
    // a SEP 3 type ("ABDBSEP3") with the petrography coded by "S3PETRO" and the soil type by
    // "DINBODEN"; the steps then click the copy.
    void ShowColumnOfABorehole()
    {
        std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
        TWClass_ObjectTypeDefinitions& definitions = *borehole->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
        TWClass_TableStructure* layers =
            AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3LAYERS"_s, 2, u"LOCDEPTN"_s, QString());
        layers->Description()->SetLayerHasComponents(true);
        TWClass_FieldDefs& fields = *layers->FieldDefs();
        fields.AddTextFieldDef(u"PETRO"_s, 80, u"Petrography"_s)->SetField_Dic(u"S3PETRO"_s);
        fields.AddTextFieldDef(u"SOIL"_s, 80, u"Soil type"_s)->SetField_Dic(u"DINBODEN"_s);
        fields.SetFieldCnt();
        definitions.CheckObjectTypeStructures();
        TWClass_Graphic& graphic = Steps.Graphic();
        auto* frame = graphic.GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->Basic()->SetLayer(Column().Basic()->Layer());
        frame->SetElementPosition(100, 100, 1900, 2770);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(borehole.release(), false, QString());
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        auto copy = TW_Borlex::CreateRoot<TWClass_DrawLog>();
        copy->AssignClass(&Column());
        ShownColumn = static_cast<TWClass_DrawLog*>(frame->Add(std::move(copy)));
        ShownColumn->SetElementPosition(1200, 300, 1500, 2000);
        graphic.CalcAllDraw();
        Steps.Surface().Model().FullScreenRedraw();
        Driver.Settle();
        ASSERT_NE(ShownColumn->DATA_GetObject(), nullptr);
    }
};

} // namespace LogLayerQueryPagesFromClickTestDetail

using namespace LogLayerQueryPagesFromClickTestDetail;

// A file outside the search folders stays the first line; a registry file is stored with the
// program-data folder's macro; each new file or kind starts without an operation and offers that
// kind's operations; the geothermal kind brings its presentation node.
TEST_F(LogLayerQueryPagesFromClick, TheOperationPageOffersTheFilesAndOperationsOfTheRegistry)
{
    ChooseQueryKind(u"RBFile"_s);
    ShowPage(LocalizedString(3145));
    auto* operation = PageObject<TWClass_LogLayerQueryOperation>();
    ASSERT_NE(operation, nullptr);
    operation->SetOperationFile(OutsideFile);
    operation->SetOperationID(2);
    // Shown again: the page reads the object anew.
    ShowPage(u"Layer query"_s);
    ShowPage(LocalizedString(3145));
    QComboBox* files = Steps.ComboBox(u"CBFiles"_s);
    ASSERT_NE(files, nullptr);
    QStringList registryLines;
    SVQ_LayerQueries()->GetLayerQueriesList(registryLines);
    const qsizetype index = SVQ_LayerQueries()->FileNames().indexOf(RegistryFile);
    ASSERT_GE(index, 0) << "the registry lists the file of its folder";
    EXPECT_EQ(ComboBoxItems(*files), QStringList{OutsideFile} + registryLines);
    EXPECT_EQ(files->currentIndex(), 0);
    EXPECT_EQ(ComboBoxItems(*Steps.ComboBox(u"CBOperation"_s)), (QStringList{u"Sand [1]"_s, u"Clay [2]"_s}));
    EXPECT_EQ(Steps.ComboBox(u"CBOperation"_s)->currentText(), u"Clay [2]"_s);
    EXPECT_TRUE(ButtonsThatSayNothing(Steps.Panel()).isEmpty()) << ButtonsThatSayNothing(Steps.Panel()).join(u", "_s).toStdString();

    Driver.Choose(files, registryLines.at(index));
    Driver.Settle();
    const QString expectedFile = u"$%BORLEXROOT$/"_s + RegistryFile.mid(ProgramDataFolder().size());
    ASSERT_TRUE(RegistryFile.startsWith(ProgramDataFolder())) << "the query folder lies in the program data";
    EXPECT_EQ(operation->OperationFile(), expectedFile);
    EXPECT_EQ(operation->OperationID(), 0) << "a new file starts without an operation";
    Driver.Choose(Steps.ComboBox(u"CBOperation"_s), u"Sand [1]"_s);
    Driver.Settle();
    EXPECT_EQ(operation->OperationID(), 1);

    Steps.CheckButton(u"RBGeneral"_s);
    EXPECT_EQ(operation->OperationType(), TLayerQueryOperationType::dloglct_generalisation);
    EXPECT_EQ(operation->OperationID(), 0);
    EXPECT_EQ(ComboBoxItems(*Steps.ComboBox(u"CBOperation"_s)), QStringList{u"Coarse [1]"_s});
    EXPECT_FALSE(Steps.PageCaptions().contains(operation->GeothermicOptions()->GetUserClassName()));

    Steps.CheckButton(u"RBGeothermic"_s);
    EXPECT_EQ(operation->OperationType(), TLayerQueryOperationType::dloglct_geothermic);
    EXPECT_EQ(ComboBoxItems(*Steps.ComboBox(u"CBOperation"_s)), QStringList{u"Heat [3]"_s});
    EXPECT_TRUE(Steps.PageCaptions().contains(operation->GeothermicOptions()->GetUserClassName()))
        << Steps.PageCaptions().join(u" | "_s).toStdString();
}

// The geothermal presentation: "12,5" with a decimal comma is 12.5 m, an emptied depth is refused
// and keeps it; the intervals are stored trimmed; saved, closed and opened again the values are
// there and the pages show them.
TEST_F(LogLayerQueryPagesFromClick, TheGeothermalPageStoresTypedDepthsAndIntervalls)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);

    ChooseQueryKind(u"RBFile"_s);
    ShowPage(LocalizedString(3145));
    Driver.Choose(Steps.ComboBox(u"CBFiles"_s), Steps.ComboBox(u"CBFiles"_s)->itemText(0));
    Steps.CheckButton(u"RBGeothermic"_s);
    auto* operation = PageObject<TWClass_LogLayerQueryOperation>();
    ASSERT_NE(operation, nullptr);
    const QString presentation = operation->GeothermicOptions()->GetUserClassName();
    ASSERT_NE(Steps.PickPage(presentation), nullptr);
    auto* options = PageObject<TWClass_LogLayerQueryGeothermic>();
    ASSERT_NE(options, nullptr);

    Steps.CheckButton(u"RBSingleLog"_s);
    EXPECT_EQ(options->GeothermicDisplay(), TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
    EXPECT_TRUE(Steps.Control(u"EDEndDepth"_s)->isEnabled());
    EXPECT_FALSE(Steps.Control(u"EDIntervalls"_s)->isEnabled());
    Steps.TypeAndLeave(Steps.Control(u"EDEndDepth"_s), u"12,5"_s);
    EXPECT_DOUBLE_EQ(options->EndDepth(), 12.5) << "never 125";
    QString refusal;
    Driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            refusal = box.text();
            Driver.Click(box.buttons().value(0));
        });
    Steps.TypeAndLeave(Steps.Control(u"EDEndDepth"_s), QString());
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6064));
    EXPECT_DOUBLE_EQ(options->EndDepth(), 12.5);

    Steps.CheckButton(u"RBIntervalls"_s);
    EXPECT_FALSE(Steps.Control(u"EDEndDepth"_s)->isEnabled());
    ASSERT_TRUE(Steps.Control(u"EDIntervalls"_s)->isEnabled());
    // A click into the interval field, or its button (F2), opens the text entry with the
    // intervals; its text is stored trimmed. An emptied entry leaves them.
    const auto enter = [this](const QString& typed, bool byButton) {
        QString shown;
        Driver.OnWindow<TDlgInpStr>([&](TDlgInpStr& dialog) {
            shown = dialog.Edit()->text();
            Driver.Type(dialog.Edit(), typed);
            Driver.Click(dialog.ButtonOK());
        });
        QWidget* field = Steps.Control(u"EDIntervalls"_s);
        if (byButton)
            QTest::keyClick(field, Qt::Key_F2);
        else
            QTest::mouseClick(field, Qt::LeftButton);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        return shown;
    };
    enter(u"40,50,60 "_s, false);
    EXPECT_EQ(options->Intervalls(), u"40,50,60"_s);
    EXPECT_EQ(enter(QString(), true), u"40,50,60"_s) << "the entry shows the intervals";
    EXPECT_EQ(options->Intervalls(), u"40,50,60"_s) << "input is required";
    Steps.CheckButton(u"RBSum"_s);
    EXPECT_EQ(options->GeothermicText(), TLayerQueryGeothermicText::lqgtv_sum);
    EXPECT_TRUE(ButtonsThatSayNothing(Steps.Panel()).isEmpty()) << ButtonsThatSayNothing(Steps.Panel()).join(u", "_s).toStdString();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(u"geothermal.WLO"_s));
    const TWClass_LogLayerQuery* query = StoredQuery();
    ASSERT_NE(query, nullptr);
    const TWClass_LogLayerQueryGeothermic* stored = query->LayerQueryOperation()->GeothermicOptions();
    EXPECT_EQ(stored->GeothermicDisplay(), TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    EXPECT_DOUBLE_EQ(stored->EndDepth(), 12.5);
    EXPECT_EQ(stored->Intervalls(), u"40,50,60"_s);
    EXPECT_EQ(stored->GeothermicText(), TLayerQueryGeothermicText::lqgtv_sum);
    ShowPage(presentation);
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(Steps.Control(u"EDEndDepth"_s))->text(), u"12,5"_s);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Steps.Control(u"EDIntervalls"_s))->text(), u"40,50,60"_s);
    EXPECT_TRUE(Button(u"RBSum"_s)->isChecked());
}

// The geothermal operation's input parameters: the node shows one value frame per parameter the
// evaluation configures; "12,5" with a decimal comma is 12.5, a word is refused and keeps it; saved,
// closed and opened again the layout holds the value and the page shows it.
TEST_F(LogLayerQueryPagesFromClick, TheGeothermalInputParametersStoreTheTypedValues)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    // The program's layer-query files give the log column the evaluation's parameters, as after
    // the start's load of the system library.
    struct TProgramLayerQueriesScope
    {
        TProgramLayerQueriesScope() : Previous(IBorlexLayerQueries::Install(&ProgramLayerQueries())) {}
        ~TProgramLayerQueriesScope() { IBorlexLayerQueries::Install(Previous); }
        TProgramLayerQueriesScope(const TProgramLayerQueriesScope&) = delete;
        TProgramLayerQueriesScope& operator=(const TProgramLayerQueriesScope&) = delete;
        IBorlexLayerQueries* Previous;
    } programQueries;

    ChooseQueryKind(u"RBFile"_s);
    ShowPage(LocalizedString(3145));
    const qsizetype index = SVQ_LayerQueries()->FileNames().indexOf(RegistryFile);
    ASSERT_GE(index, 0);
    QStringList registryLines;
    SVQ_LayerQueries()->GetLayerQueriesList(registryLines);
    Driver.Choose(Steps.ComboBox(u"CBFiles"_s), registryLines.at(index));
    Driver.Settle();
    Steps.CheckButton(u"RBGeothermic"_s);
    Driver.Choose(Steps.ComboBox(u"CBOperation"_s), u"Heat [3]"_s);
    Driver.Settle();
    auto* operation = PageObject<TWClass_LogLayerQueryOperation>();
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(operation->OperationID(), 3);
    // "Input parameters", the node the tree shows once the evaluation is chosen.
    const QString parameters = LocalizedString(2235);
    ASSERT_TRUE(Steps.PageCaptions().contains(parameters)) << Steps.PageCaptions().join(u" | "_s).toStdString();
    ShowPage(LocalizedString(3145));
    ASSERT_NE(Steps.PickPage(parameters), nullptr);
    auto* page = ShownFrame<TWFRM_InputPropertiesValues>();
    ASSERT_NE(page, nullptr) << "the node shows the value set's page";
    EXPECT_FALSE(page->LBParHint()->isVisible());
    ASSERT_EQ(page->SubFrames().size(), 1u);
    auto* lambda = dynamic_cast<TWFRM_InputPropertyValue*>(page->SubFrames()[0]);
    ASSERT_NE(lambda, nullptr);
    TWClass_InputPropertiesValues* values = operation->OperationParams();
    ASSERT_EQ(values->Count(), 1);

    Steps.TypeAndLeave(lambda->NumericValue()->Editor(), u"12,5"_s);
    EXPECT_EQ(values->Value(0)->InputValue(), u"12.5"_s) << "never 125";
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    Steps.TypeAndLeave(lambda->NumericValue()->Editor(), u"x"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty()) << "a word is refused at the field";
    EXPECT_EQ(values->Value(0)->InputValue(), u"12.5"_s);
    EXPECT_TRUE(ButtonsThatSayNothing(Steps.Panel()).isEmpty()) << ButtonsThatSayNothing(Steps.Panel()).join(u", "_s).toStdString();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(u"parameters.WLO"_s));
    const TWClass_LogLayerQuery* query = StoredQuery();
    ASSERT_NE(query, nullptr);
    const TWClass_InputPropertiesValues* stored = query->LayerQueryOperation()->OperationParams();
    ASSERT_EQ(stored->Count(), 1);
    EXPECT_EQ(stored->Value(0)->InputValue(), u"12.5"_s);
    ShowPage(LocalizedString(3145));
    ASSERT_NE(Steps.PickPage(parameters), nullptr);
    auto* reopened = ShownFrame<TWFRM_InputPropertiesValues>();
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->SubFrames().size(), 1u);
    auto* shown = dynamic_cast<TWFRM_InputPropertyValue*>(reopened->SubFrames()[0]);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->NumericValue()->Editor()->text(), u"12,5"_s);
}

// A field that is no longer there stays the first line; the codes are stored as typed without
// trailing blanks; without a field dictionary the code buttons are offered disabled and say why.
TEST_F(LogLayerQueryPagesFromClick, TheSingleConditionKeepsItsFieldAndTheTypedCodes)
{
    ChooseQueryKind(u"RBQuery"_s);
    ShowPage(LocalizedString(4567));
    auto* single = PageObject<TWClass_LogLayerSingleQuery>();
    ASSERT_NE(single, nullptr);
    single->SetQueryField(u"GONE.PETRO"_s);
    ShowPage(u"Layer query"_s);
    ShowPage(LocalizedString(4567));
    QComboBox* fields = Steps.ComboBox(u"CBField"_s);
    ASSERT_NE(fields, nullptr);
    ASSERT_GE(fields->count(), 1);
    EXPECT_EQ(fields->itemText(0), u"GONE.PETRO"_s);
    EXPECT_EQ(fields->currentIndex(), 0);

    Steps.TypeAndLeave(Steps.Control(u"EDCode"_s), u"S%, INTREE(G)  "_s);
    EXPECT_EQ(single->QueryDefinition(), u"S%, INTREE(G)"_s);
    EXPECT_EQ(single->QueryField(), u"GONE.PETRO"_s);

    auto* code = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"EDCode"_s));
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->Button()->isEnabled());
    EXPECT_TRUE(code->Button()->toolTip().startsWith(LocalizedString(2737))) << code->Button()->toolTip().toStdString();
    QAbstractButton* result = Button(u"BTResult"_s);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isEnabled());
    EXPECT_TRUE(result->toolTip().contains(LocalizedString(2737)));
    EXPECT_FALSE(result->icon().isNull());
    EXPECT_TRUE(ButtonsThatSayNothing(Steps.Panel()).isEmpty()) << ButtonsThatSayNothing(Steps.Panel()).join(u", "_s).toStdString();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(u"single.WLO"_s));
    const TWClass_LogLayerQuery* query = StoredQuery();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->LayerQueryType(), TLayerQueryType::dloglqt_singlequery);
    EXPECT_EQ(query->LayerSingleQuery()->QueryDefinition(), u"S%, INTREE(G)"_s);
    EXPECT_EQ(query->LayerSingleQuery()->QueryField(), u"GONE.PETRO"_s);
}

// With the shown borehole the page lists its types' coded layer fields; the field's code search adds
// a code behind a comma, and the result list shows what the codes find: "S%" in the petrography
// "S" and "Sst", never "s"; INTREE(S) in the soil types "S" and its subtree.
TEST_F(LogLayerQueryPagesFromClick, TheSingleConditionOfAShownBoreholeListsTheCodesItFinds)
{
    ShowColumnOfABorehole();
    ChooseQueryKind(u"RBQuery"_s);
    ShowPage(LocalizedString(4567));
    auto* single = PageObject<TWClass_LogLayerSingleQuery>();
    ASSERT_NE(single, nullptr);
    QComboBox* fields = Steps.ComboBox(u"CBField"_s);
    const QStringList lines = ComboBoxItems(*fields);
    const qsizetype petro = lines.indexOf(QRegularExpression(u".*\\[ABDBSEP3\\.PETRO\\]$"_s));
    ASSERT_GE(petro, 0) << lines.join(u" | "_s).toStdString();
    Driver.Choose(fields, lines.at(petro));
    Driver.Settle();
    EXPECT_EQ(single->QueryField(), u"ABDBSEP3.PETRO"_s);
    auto* code = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"EDCode"_s));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->Button()->isEnabled());
    ASSERT_TRUE(Button(u"BTResult"_s)->isEnabled());
    Steps.TypeAndLeave(code, u"S%"_s);

    const auto resultList = [this]() {
        bool seen = false;
        QStringList shown;
        OnModal<TDlgQueryCode>(
            [&shown](TDlgQueryCode& dialog) {
                const auto* list = dialog.findChild<QTreeWidget*>(u"LVCodes"_s);
                for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                    shown.append(list->topLevelItem(i)->text(0));
                QTest::mouseClick(dialog.findChild<QPushButton*>(u"BtOK"_s), Qt::LeftButton);
            },
            &seen);
        Driver.Click(Button(u"BTResult"_s));
        Driver.Settle();
        EXPECT_TRUE(seen) << "the result list opened";
        return shown;
    };
    EXPECT_EQ(resultList(), (QStringList{u"S"_s, u"Sst"_s}));

    // The code search: gravel chosen, its code comes behind a comma.
    bool searched = false;
    OnModal<TDlgSearchCode>(
        [](TDlgSearchCode& dialog) {
            dialog.LBEdit->clear();
            int row = -1;
            for (int i = 0; i < dialog.LBKlar->count() && row < 0; ++i)
                if (const TWClass_DictionaryCode* listed = dialog.GetCodeOfListItem(i); listed && listed->Code() == u"G"_s)
                    row = i;
            if (row >= 0)
                dialog.LBKlar->setCurrentRow(row);
            QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
            ASSERT_GE(row, 0) << "the petrography lists gravel";
        },
        &searched);
    code->setFocus();
    QTest::keyClick(code, Qt::Key_F2);
    Driver.Settle();
    EXPECT_TRUE(searched);
    EXPECT_EQ(single->QueryDefinition(), u"S%,G"_s);

    const qsizetype soil = lines.indexOf(QRegularExpression(u".*\\[ABDBSEP3\\.SOIL\\]$"_s));
    ASSERT_GE(soil, 0);
    Driver.Choose(fields, lines.at(soil));
    Driver.Settle();
    Steps.TypeAndLeave(code, u"INTREE(S)"_s);
    EXPECT_EQ(resultList(), (QStringList{u"S"_s, u"fS"_s, u"mS"_s, u"gS"_s}));
    EXPECT_EQ(single->QueryDefinition(), u"INTREE(S)"_s);
}

TEST_F(LogLayerQueryPagesFromClick, PictureForTheGuide)
{
    ShowColumnOfABorehole();
    ChooseQueryKind(u"RBQuery"_s);
    ShowPage(LocalizedString(4567));
    QComboBox* fields = Steps.ComboBox(u"CBField"_s);
    const QStringList lines = ComboBoxItems(*fields);
    const qsizetype petro = lines.indexOf(QRegularExpression(u".*\\[ABDBSEP3\\.PETRO\\]$"_s));
    ASSERT_GE(petro, 0);
    Driver.Choose(fields, lines.at(petro));
    Steps.TypeAndLeave(Steps.Control(u"EDCode"_s), u"S%, INTREE(G)"_s);
    Driver.Settle();
    const QString file = SaveGuidePicture(u"layer-column-layer-query.png"_s, Driver.Window());
    EXPECT_FALSE(QImage(file).isNull());
}
