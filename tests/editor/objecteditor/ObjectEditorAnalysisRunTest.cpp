// The page of an analysis run in the object data editor: a run without a foundation says so and
// starts nothing; a run whose kernel program is missing says so and has the editor save; a debug
// run writes the kernel input and an empty result file beside the chosen name and starts no
// kernel; the XML button is there only where the analysis configuration may be edited.

#include "DatabaseClientRows.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_ImageCheck.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TorvidAnalysisObjects.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_AnalyseExecute.h"
#include "geotechnics/ui/analysis/TDlgTorvidSelectAnalysisResults.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse_ExeResults.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorAnalysisRunDetail {

// "Bearing" asks a pad for its load and a ground mass for its units' bottoms; its kernel is the
// given program. "Review" post-processes one result of "Pad bearing".
QString RunConfiguration(const QString& kernel)
{
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0"><Torvid_Config P07ST="2.5">
  <InputProperties ID="1">
    <InputProperty P01ST="{P-LOAD}" P02ST="LOAD" P03ST="Load" P04BY="0" P07ST="load">
      <InputPropertyNumeric ID="5" P02BY="1" P04FL="1000" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>
    <InputProperty P01ST="{C5B57EBD-231F-436F-B986-F24601D41B18}" P02ST="GMM_ZBOT" P03ST="Bottom" P04BY="0" P07ST="gmm_zbot">
      <InputPropertyNumeric ID="5" P02BY="1" P04FL="100" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>
  </InputProperties>
  <Torvid_Analyses ID="3"><Torvid_Analyse P01ST="{A-PAD}" P02ST="Pad bearing" P03ST="%1"><Torvid_Analyse_Models ID="5">
    <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Bearing" P05ST="bearing"><Torvid_Analyse_Norms ID="3">
      <Torvid_Analyse_Norm P01ST="{N-ISO}" P02ST="ISO" P04ST="iso" P07BY="1"><Torvid_Analyse_FD ID="6">
        <Torvid_Analyse_FD_Type P01ST="{T-PAD}"><InputPropertyRefs ID="2"><InputPropertyRef P01ST="{P-LOAD}"/>
        </InputPropertyRefs></Torvid_Analyse_FD_Type>
      </Torvid_Analyse_FD></Torvid_Analyse_Norm>
    </Torvid_Analyse_Norms></Torvid_Analyse_Model>
  </Torvid_Analyse_Models></Torvid_Analyse>
  <Torvid_Analyse P01ST="{A-REV}" P02ST="Review" P14ST="1"><Torvid_Analyse_ExeResultTypes ID="15">
    <Torvid_Analyse_ExeResultType P01ST="{A-PAD}" P02IL="1" P03IL="1"/></Torvid_Analyse_ExeResultTypes></Torvid_Analyse>
  </Torvid_Analyses>
  <Torvid_FoundationClasses ID="5"><Torvid_FoundationClass P01ST="{C-1}" P02ST="Shallow"><Torvid_FoundationTypes ID="3">
    <Torvid_FoundationType P01ST="{T-PAD}" P02ST="Pad" P04ST="foundationType" P05ST="pad" P07ST="Pads"/>
  </Torvid_FoundationTypes></Torvid_FoundationClass></Torvid_FoundationClasses>
</Torvid_Config></BorlexClass>)"_s.arg(kernel.toHtmlEscaped());
}

// The four object types: options, the run's messages, a post-processing run's results, and the
// head table holding the class data.
void RegisterAnalysisTypes(TEditorSite& site)
{
    RegisterAnalysisObjectType(site, u"W1GRACTN"_s);
    RegisterAnalysisObjectType(site, u"W1GRGRM"_s);
    RegisterAnalysisObjectType(site, u"W1GRANLY"_s, [](TWClass_ObjectTypeDefinitions& definitions) {
        AddObjectTestTable(definitions, u"W1GRANLY"_s, u"W1GRWAER"_s, 16, u"LOCHEADN"_s, QString(),
                           {u"MSGTYPE"_s, u"CATEGORY"_s, u"MESSAGE"_s, u"MSGID"_s, u"ANGUID"_s});
    });
    RegisterAnalysisObjectType(site, u"W1GRPANL"_s, [](TWClass_ObjectTypeDefinitions& definitions) {
        AddObjectTestTable(definitions, u"W1GRPANL"_s, u"W1PCAREL"_s, 16, u"LOCHEADN"_s, QString(),
                           {u"CONSANGUID"_s, u"ANTYPEGUID"_s});
    });
}

// A stored input object of the type whose class data the callback fills; its id and the GUID a
// run names it by (the class data's item 2).
std::pair<int32_t, QString> AddInput(TEditorSite& site, const QString& objectType,
                                     const std::function<void(TW_Borlex&)>& fill)
{
    const int32_t id = AddAnalysisObject(site, objectType, fill);
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    const TWClass_Table* storedTable = stored ? stored->GENDATA_GetBorlexClassTable() : nullptr;
    const TW_Borlex* storedData = storedTable ? storedTable->TableClassData() : nullptr;
    return {id, storedData ? storedData->GetPVString(2) : QString()};
}

// An input of a run takes part in the run's analyses with their norms.
void AddPadBearing(TWClass_TorvidO_Analyses& analyses)
{
    auto* analysis = analyses.AddClassToCollection<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(u"{A-PAD}"_s);
    analysis->PrepareModelNorms(false);
}

// A run of "Pad bearing" over the pad and the ground mass, or over nothing.
int32_t AddRun(TEditorSite& site, bool withInputs)
{
    QString padGUID;
    QString massGUID;
    if (withInputs) {
        padGUID = AddInput(site, u"W1GRACTN"_s, [](TW_Borlex& data) {
                      auto& pad = dynamic_cast<TWClass_TorvidO_Foundation&>(data);
                      pad.SetName(u"Pad A"_s);
                      pad.SetFoundationTypeGUID(u"{T-PAD}"_s);
                      AddPadBearing(*pad.TorvidO_Analyses());
                      pad.PrepareProperties();
                      pad.RefreshFieldContentOnSVObject();
                  }).second;
        massGUID = AddInput(site, u"W1GRGRM"_s, [](TW_Borlex& data) {
                       auto& mass = dynamic_cast<TWClass_TorvidO_GroundMass&>(data);
                       mass.SetName(u"GM 1"_s);
                       AddPadBearing(*mass.TorvidO_Analyses());
                       mass.PrepareProperties();
                       mass.RefreshFieldContentOnSVObject();
                   }).second;
        EXPECT_FALSE(padGUID.isEmpty());
        EXPECT_FALSE(massGUID.isEmpty());
    }
    return AddInput(site, u"W1GRANLY"_s, [&](TW_Borlex& data) {
               auto& run = dynamic_cast<TWClass_TorvidO_AnalyseExecute&>(data);
               run.SetName(u"Run 1"_s);
               AddPadBearing(*run.TorvidO_Analyses());
               run.SetActionGUIDs(padGUID);
               run.SetGroundMassGUIDs(massGUID);
               run.PrepareProperties();
               run.RefreshFieldContentOnSVObject();
           })
        .first;
}

// The codes of the main window's messages while it lives; they still reach the main window.
class TPostedCodes
{
public:
    TPostedCodes()
    {
        FPrevious = SetBorlexMessageHook([this](const TBorlexMessage& message) {
            Codes.append({message.Code, message.Param});
            if (FPrevious)
                FPrevious(message);
        });
    }
    ~TPostedCodes() { SetBorlexMessageHook(FPrevious); }
    TPostedCodes(const TPostedCodes&) = delete;
    TPostedCodes& operator=(const TPostedCodes&) = delete;

    QList<std::pair<uint16_t, int64_t>> Codes;

private:
    TBorlexMessageHook FPrevious;
};

void SetEditTorvidConfig(bool on)
{
    BorlexConfig()->WriteString(u"System"_s, u"EditTorvidConfig"_s, on ? u"1"_s : u"0"_s);
    BorlexConfig()->ConfigSystem()->ReadFromBorlexIni(*BorlexConfig()->IniFile());
}

class ObjectEditorAnalysisRun : public ::testing::TestWithParam<TTestBackend>
{
};

// The run's page from its node of the class panel; its editor in edit mode.
TWFRM_TorvidO_AnalyseExecute* OpenRunPage(TEditorSite& site, int32_t id, TBAS_EDITOR*& editor)
{
    site.ObjectPath(id);
    editor = site.OpenEditor(id);
    if (!editor)
        return nullptr;
    ClickButton(site.Driver, *editor, TB_Edit);
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    if (!panel)
        return nullptr;
    TW_Borlex* run = panel->FrameHandler().PropertyObject();
    return ClickNode<TWFRM_TorvidO_AnalyseExecute>(site.Driver, *panel, run);
}

// The rows of the statement on the site's database, by the backend's own client.
QStringList ClientRows(const TEditorSite& site, TTestBackend backend, const QString& sql)
{
    return DatabaseClientRows(backend, site.DatabaseFile, sql,
                              backend == TTestBackend::SQLite ? QString() : u"borlex_test_editor_site"_s);
}

// A stored earlier result of the run (its PARENTGUID the run's OBJECTGUID); its object id, and
// the statement that lists the run's results.
int32_t AddEarlierResult(TEditorSite& site, TTestBackend backend, int32_t runID, QString& resultRows)
{
    const QString runGUID =
        ClientRows(site, backend, u"SELECT OBJECTGUID FROM BORLEX_LOC_W1GROOPT WHERE LOCID = "_s + QString::number(runID))
            .value(0);
    EXPECT_FALSE(runGUID.isEmpty());
    const int32_t resultID = AddAnalysisObject(site, u"W1GRANLY"_s, [&](TW_Borlex& data) {
        if (TWClass_BorlexObject* object = TorvidEnclosingObject(&data))
            object->GENDATA_SetFieldContent(u"PARENTGUID"_s, runGUID, true);
    });
    resultRows = u"SELECT LOCID FROM BORLEX_LOC_W1GROOPT WHERE PARENTGUID = '"_s + runGUID + u"'"_s;
    EXPECT_EQ(ClientRows(site, backend, resultRows), QStringList{QString::number(resultID)});
    return resultID;
}

} // namespace ObjectEditorAnalysisRunDetail

using namespace ObjectEditorAnalysisRunDetail;

// Without a foundation the run says "Foundation: Input required!" and starts nothing; the editor
// is not asked to save. Without "EditTorvidConfig" the XML button and the copy box are hidden.
TEST_P(ObjectEditorAnalysisRun, ARunWithoutAFoundationStartsNothing)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(RunConfiguration(QDir::temp().filePath(u"no-such-kernel-program"_s)));
    SetEditTorvidConfig(false);
    RegisterAnalysisTypes(site);
    const int32_t id = AddRun(site, false);
    TBAS_EDITOR* editor = nullptr;
    TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Edit_Name()->text(), u"Run 1"_s);
    EXPECT_TRUE(page->Panel_ActionAndGroundMass()->isVisibleTo(page));
    EXPECT_FALSE(page->PN_PostProcResults()->isVisibleTo(page));
    EXPECT_TRUE(page->Panel_Run()->isVisibleTo(page));
    EXPECT_FALSE(page->BTDebug()->isVisibleTo(page));
    EXPECT_FALSE(page->CBCopyResultFiles()->isVisibleTo(page));
    EXPECT_FALSE(page->btn_ReadXML()->isVisibleTo(page));
    EXPECT_FALSE(page->Btn_Run()->toolTip().isEmpty());
    EXPECT_FALSE(page->Btn_Run()->icon().isNull());
    if (GetParam() == TTestBackend::SQLite)
        EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"analysis-run-page"_s));

    TPostedCodes posted;
    QString shown;
    site.Driver.OnMessageBox([&](const QString& text) { shown = text; });
    site.Driver.Click(page->Btn_Run());
    site.Driver.ExpectAllWindowsSeen();
    site.Driver.Settle();
    EXPECT_TRUE(shown.contains(LocalizedString(4938))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(LocalizedString(5908))) << shown.toStdString();
    for (const auto& [code, param] : posted.Codes)
        EXPECT_NE(code, bmc_SaveObjectEditor);
}

// The run's analyses are nodes below it: a user opens one and comes back to the run without being
// told that a foundation is missing; that is said only when the run is started, and then no
// result of the run is deleted.
TEST_P(ObjectEditorAnalysisRun, TheRunsAnalysesAreItsNodesAndAskNothingUntilTheRunStarts)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(RunConfiguration(QDir::temp().filePath(u"no-such-kernel-program"_s)));
    SetEditTorvidConfig(false);
    RegisterAnalysisTypes(site);
    const int32_t id = AddRun(site, false);
    QString resultRow;
    const int32_t resultID = AddEarlierResult(site, GetParam(), id, resultRow);
    EXPECT_EQ(ClientRows(site, GetParam(), u"SELECT LOCID, COUNT(*) FROM BORLEX_LOC_W1GROOPT GROUP BY LOCID ORDER BY LOCID"_s),
              (QStringList{QString::number(id) + u"|1"_s, QString::number(resultID) + u"|1"_s}));

    TBAS_EDITOR* editor = nullptr;
    TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
    ASSERT_NE(page, nullptr);
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    auto* run = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(page->GetPropertyClassObject());
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->TorvidO_Analyses()->Count(), 1);
    auto* analysisPage = ClickNode<TWFRM_TorvidO_Analyse>(site.Driver, *panel, run->TorvidO_Analyses()->Item(0));
    ASSERT_NE(analysisPage, nullptr);
    page = ClickNode<TWFRM_TorvidO_AnalyseExecute>(site.Driver, *panel, run);
    ASSERT_NE(page, nullptr);
    site.Driver.ExpectAllWindowsSeen();

    QString shown;
    site.Driver.OnMessageBox([&](const QString& text) { shown = text; });
    site.Driver.Click(page->Btn_Run());
    site.Driver.ExpectAllWindowsSeen();
    site.Driver.Settle();
    EXPECT_TRUE(shown.contains(LocalizedString(4938))) << shown.toStdString();
    EXPECT_EQ(ClientRows(site, GetParam(), resultRow), QStringList{QString::number(resultID)});
    EXPECT_EQ(ClientRows(site, GetParam(),
                         u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG WHERE LOCID IN ("_s + QString::number(id) + u","_s +
                             QString::number(resultID) + u")"_s),
              QStringList{u"2"_s});
}

// A missing kernel program is named (3692) and the run ends without results; the editor is asked
// to save (67) and not to show the messages (59). A debug run into "dbg.xml" writes
// "dbg_Pad bearing.xml" and an empty "dbg_Pad bearing_TorvidOut.xml" and starts no kernel.
TEST_P(ObjectEditorAnalysisRun, AMissingKernelIsNamedAndADebugRunWritesItsInput)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kernel = folder.filePath(u"no-such-kernel-program"_s);
    TAnalysisConfigurationScope configuration(RunConfiguration(kernel));
    SetEditTorvidConfig(true);
    RegisterAnalysisTypes(site);
    const int32_t id = AddRun(site, true);
    TBAS_EDITOR* editor = nullptr;
    TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->BTDebug()->isVisibleTo(page));
    EXPECT_TRUE(page->CBCopyResultFiles()->isVisibleTo(page));
    EXPECT_TRUE(page->CBCopyResultFiles()->text().contains(
        QDir::toNativeSeparators(TWClass_TorvidO_AnalyseExecute::CopiedKernelFilesFolder())));

    {
        TPostedCodes posted;
        QString shown;
        site.Driver.OnMessageBox([&](const QString& text) { shown = text; });
        site.Driver.Click(page->Btn_Run());
        site.Driver.ExpectAllWindowsSeen();
        site.Driver.Settle();
        EXPECT_EQ(shown.simplified(), LocalizedStringFmt(3692, {TWVariant::FromString(kernel)}).simplified());
        QList<uint16_t> codes;
        for (const auto& [code, param] : posted.Codes)
            if (code == bmc_SaveObjectEditor || code == bmc_ObjectEditorPage)
                codes << code;
        EXPECT_EQ(codes, QList<uint16_t>{bmc_SaveObjectEditor});
    }

    // The save built the editor's pages anew.
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    if (!editor->Controller().InEditMode())
        ClickButton(site.Driver, *editor, TB_Edit);
    page = ClickNode<TWFRM_TorvidO_AnalyseExecute>(site.Driver, *panel, panel->FrameHandler().PropertyObject());
    ASSERT_NE(page, nullptr);
    const QString debugFile = folder.filePath(u"dbg.xml"_s);
    site.Driver.OnFileDialog(debugFile);
    site.Driver.Click(page->BTDebug());
    site.Driver.ExpectAllWindowsSeen();
    site.Driver.Settle();
    QFile input(folder.filePath(u"dbg_Pad bearing.xml"_s));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << QDir(folder.path()).entryList().join(u' ').toStdString();
    EXPECT_TRUE(input.readAll().contains("AnalysisInputData"));
    const QFileInfo output(folder.filePath(u"dbg_Pad bearing_TorvidOut.xml"_s));
    EXPECT_TRUE(output.isFile());
    EXPECT_EQ(output.size(), 0);
}

// A run that has results already asks whether to delete them; answered No, the results stay,
// no kernel is started and the editor is not asked to save.
TEST_P(ObjectEditorAnalysisRun, NoToDeletingTheEarlierResultsKeepsThemAndStartsNothing)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Started, this kernel would say so by its missing program.
    TAnalysisConfigurationScope configuration(RunConfiguration(folder.filePath(u"no-such-kernel-program"_s)));
    SetEditTorvidConfig(false);
    RegisterAnalysisTypes(site);
    const int32_t id = AddRun(site, true);
    QString resultRow;
    const int32_t resultID = AddEarlierResult(site, GetParam(), id, resultRow);

    TBAS_EDITOR* editor = nullptr;
    TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
    ASSERT_NE(page, nullptr);
    TPostedCodes posted;
    QStringList shown;
    site.Driver.OnMessageBox([&](const QString& text) { shown << text; }, MessageDialogButtonCaption(mbNo));
    site.Driver.Click(page->Btn_Run());
    site.Driver.ExpectAllWindowsSeen();
    site.Driver.Settle();
    ASSERT_EQ(shown.size(), 1) << shown.join(u" / "_s).toStdString();
    EXPECT_TRUE(shown[0].simplified().contains(LocalizedString(4236).simplified())) << shown[0].toStdString();
    EXPECT_EQ(ClientRows(site, GetParam(), resultRow), QStringList{QString::number(resultID)});
    for (const auto& [code, param] : posted.Codes)
        EXPECT_NE(code, bmc_SaveObjectEditor);
}

// A kernel that reports 2 errors and 1 warning: the summary is an error question. Answered No,
// the editor is only asked to save (67); answered Yes, it is asked to save and then to show its
// page of additional tables (59 with 6).
TEST_P(ObjectEditorAnalysisRun, MessagesAnsweredShowTheAdditionalTablesAfterTheSaveOnlyOnYes)
{
    using TCodes = QList<std::pair<uint16_t, int64_t>>;
    const std::pair<TMsgDlgBtn, TCodes> cases[] = {
        {mbNo, TCodes{{bmc_SaveObjectEditor, 0}}},
        {mbYes, TCodes{{bmc_SaveObjectEditor, 0}, {bmc_ObjectEditorPage, 6}}},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(MessageDialogButtonCaption(answer).toStdString());
        TEditorSite site(GetParam());
        if (!site.Physical)
            BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
        TAnalysisConfigurationScope configuration(RunConfiguration(QStringLiteral(BORLEX_TEST_KERNEL)));
        SetEditTorvidConfig(false);
        qputenv("BORLEX_TEST_KERNEL_SCENARIO", "errors");
        RegisterAnalysisTypes(site);
        const int32_t id = AddRun(site, true);
        TBAS_EDITOR* editor = nullptr;
        TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
        ASSERT_NE(page, nullptr);
        TPostedCodes posted;
        QString summary;
        site.Driver.OnMessageBox([&](const QString& text) { summary = text; }, MessageDialogButtonCaption(answer));
        site.Driver.Click(page->Btn_Run());
        site.Driver.ExpectAllWindowsSeen();
        site.Driver.Settle();
        qunsetenv("BORLEX_TEST_KERNEL_SCENARIO");
        EXPECT_TRUE(summary.contains(LocalizedString(4334))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(LocalizedString(4336))) << summary.toStdString();
        TCodes codes;
        for (const auto& entry : posted.Codes)
            if (entry.first == bmc_SaveObjectEditor || entry.first == bmc_ObjectEditorPage)
                codes << entry;
        EXPECT_EQ(codes, expected);
    }
}

// A post-processing run lists its earlier results under their analysis type, one of a type the
// configuration does not know directly under the root. Two results of a type that allows one
// give the list of what is needed and nothing starts. With only a type selected nothing can be
// deleted; a selected result is deleted after the question and the run keeps the others.
TEST_P(ObjectEditorAnalysisRun, APostProcessingRunListsAndDeletesItsResults)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(RunConfiguration(QDir::temp().filePath(u"no-such-kernel-program"_s)));
    SetEditTorvidConfig(false);
    RegisterAnalysisTypes(site);
    // Stored analysis objects stand for the earlier results.
    QStringList resultGUIDs;
    for (int i = 0; i < 3; ++i) {
        const int32_t resultID = AddInput(site, u"W1GRANLY"_s, [](TW_Borlex&) {}).first;
        std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(resultID);
        ASSERT_NE(stored, nullptr);
        resultGUIDs << stored->GENDATA_GetFieldContent(u"OBJECTGUID"_s);
        ASSERT_FALSE(resultGUIDs.last().isEmpty());
    }
    const int32_t id = AddInput(site, u"W1GRPANL"_s, [&](TW_Borlex& data) {
                           auto& run = dynamic_cast<TWClass_TorvidO_AnalyseExecute&>(data);
                           run.SetName(u"Review 1"_s);
                           auto* analysis = run.TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
                           analysis->SetGUID(u"{A-REV}"_s);
                           const QStringList types{u"{A-PAD}"_s, u"{A-PAD}"_s, u"{A-GONE}"_s};
                           for (int i = 0; i < 3; ++i) {
                               auto* entry = run.ExeResults()->AddClassToCollection<TWClass_TorvidO_Analyse_ExeResult>();
                               entry->SetResultAnalysisGUID(resultGUIDs[i]);
                               entry->SetResultAnalysisTypeGUID(types[i]);
                               entry->SetResultAnalysisName(u"Result "_s + QString::number(i + 1));
                           }
                           run.PrepareProperties();
                           run.RefreshFieldContentOnSVObject();
                       }).first;
    TBAS_EDITOR* editor = nullptr;
    TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->PN_PostProcResults()->isVisibleTo(page));
    EXPECT_FALSE(page->Panel_ActionAndGroundMass()->isVisibleTo(page));
    TWFRM_TorvidO_Analyse_ExeResults* list = page->ExeResultsFrame();
    QTreeWidget* tree = list->List();
    EXPECT_EQ(tree->headerItem()->text(0), LocalizedString(5281));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* typeNode = tree->topLevelItem(0);
    EXPECT_EQ(typeNode->text(0), u"Pad bearing"_s);
    ASSERT_EQ(typeNode->childCount(), 2);
    EXPECT_EQ(typeNode->child(0)->text(0), u"Result 1"_s);
    EXPECT_EQ(typeNode->child(1)->text(0), u"Result 2"_s);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), u"Result 3"_s);
    for (TBorlexSpeedButton* button : {list->SB_Add(), list->SB_Delete()}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }

    {
        TPostedCodes posted;
        QString shown;
        site.Driver.OnMessageBox([&](const QString& text) { shown = text; });
        site.Driver.Click(page->Btn_Run());
        site.Driver.ExpectAllWindowsSeen();
        site.Driver.Settle();
        EXPECT_TRUE(shown.contains(LocalizedString(5284))) << shown.toStdString();
        for (const auto& entry : posted.Codes)
            EXPECT_NE(entry.first, bmc_SaveObjectEditor);
    }

    const auto clickItem = [&](QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        site.Driver.Activate(tree);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    };
    clickItem(typeNode);
    EXPECT_FALSE(list->SB_Delete()->isEnabled());
    clickItem(typeNode->child(1));
    ASSERT_TRUE(list->SB_Delete()->isEnabled());
    // Answered No, the result stays.
    site.Driver.OnMessageBox([](const QString&) {}, MessageDialogButtonCaption(mbNo));
    site.Driver.Click(list->SB_Delete());
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(page->GetPropertyClassObject())->ExeResults()->Count(), 3);
    clickItem(tree->topLevelItem(0)->child(1));
    ASSERT_TRUE(list->SB_Delete()->isEnabled());
    QString question;
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, MessageDialogButtonCaption(mbYes));
    site.Driver.Click(list->SB_Delete());
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question, LocalizedString(1717) + u"?"_s);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"Result 1"_s);
    auto* run = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(page->GetPropertyClassObject());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->ExeResults()->Count(), 2);
    // Its analysis has no models to choose: the plain hint page.
    EXPECT_EQ(FrameClassRegistry().FindClass(run->TorvidO_Analyses()->Item(0), nullptr),
              &FrameClassOf<TWFRM_HintEigenschaften>());
}

// The stored results from the run's Add button: the project's analysis object with the two result
// types the post-processing analysis takes, each with its results, the run's own one ticked; OK
// only while a result is ticked; the ticked ones fill the run's list and, saved, "W1PCAREL".
TEST_P(ObjectEditorAnalysisRun, AddChoosesTheStoredResultsAndSavesThemInW1PCAREL)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    // "Review" takes one "Pad bearing" result and up to two of its own kind.
    QString configuration = RunConfiguration(QDir::temp().filePath(u"no-such-kernel-program"_s));
    configuration.replace(u"<Torvid_Analyse_ExeResultType P01ST=\"{A-PAD}\" P02IL=\"1\" P03IL=\"1\"/>"_s,
                          u"<Torvid_Analyse_ExeResultType P01ST=\"{A-PAD}\" P02IL=\"1\" P03IL=\"1\"/>"
                          u"<Torvid_Analyse_ExeResultType P01ST=\"{A-REV}\" P02IL=\"0\" P03IL=\"2\"/>"_s);
    TAnalysisConfigurationScope scope(configuration);
    SetEditTorvidConfig(false);
    RegisterAnalysisTypes(site);
    const int32_t analysisID = AddInput(site, u"W1GRANLY"_s, [](TW_Borlex& data) {
                                   dynamic_cast<TWClass_TorvidO_AnalyseExecute&>(data).SetName(u"Run 1"_s);
                               }).first;
    const QString analysisGUID = ClientRows(site, GetParam(),
                                            u"SELECT OBJECTGUID FROM BORLEX_LOC_W1GROOPT WHERE LOCID = "_s +
                                                QString::number(analysisID))
                                     .value(0);
    ASSERT_FALSE(analysisGUID.isEmpty());
    const QString analysisName =
        ClientRows(site, GetParam(), u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG WHERE LOCID = "_s + QString::number(analysisID))
            .value(0);
    ASSERT_FALSE(analysisName.isEmpty());
    // Its results; one of a type the post-processing takes not.
    const struct
    {
        const char16_t* Type;
        const char16_t* Name;
    } results[] = {{u"{A-PAD}", u"Bearing 1"}, {u"{A-PAD}", u"Bearing 2"}, {u"{A-REV}", u"Review 0"},
                   {u"{A-GONE}", u"Other"}};
    QStringList resultGUIDs;
    for (const auto& r : results) {
        const int32_t resultID = AddAnalysisObject(site, u"W1GRANLY"_s, [&](TW_Borlex& data) {
            if (TWClass_BorlexObject* object = TorvidEnclosingObject(&data)) {
                object->GENDATA_SetFieldContent(u"PARENTGUID"_s, analysisGUID, true);
                object->GENDATA_SetFieldContent(u"ANTYPEGUID"_s, QString::fromUtf16(r.Type), true);
                object->GENDATA_SetFieldContent(u"RESOBJNAME"_s, QString::fromUtf16(r.Name), true);
            }
        });
        resultGUIDs << ClientRows(site, GetParam(),
                                  u"SELECT OBJECTGUID FROM BORLEX_LOC_W1GROOPT WHERE LOCID = "_s +
                                      QString::number(resultID))
                           .value(0);
        ASSERT_FALSE(resultGUIDs.last().isEmpty());
    }
    const int32_t id = AddInput(site, u"W1GRPANL"_s, [&](TW_Borlex& data) {
                           auto& run = dynamic_cast<TWClass_TorvidO_AnalyseExecute&>(data);
                           run.SetName(u"Review 1"_s);
                           run.TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>()->SetGUID(u"{A-REV}"_s);
                           auto* entry = run.ExeResults()->AddClassToCollection<TWClass_TorvidO_Analyse_ExeResult>();
                           entry->SetResultAnalysisGUID(resultGUIDs[0]);
                           entry->SetResultAnalysisTypeGUID(u"{A-PAD}"_s);
                           entry->SetResultAnalysisName(u"Bearing 1"_s);
                           run.PrepareProperties();
                           run.RefreshFieldContentOnSVObject();
                       }).first;
    TBAS_EDITOR* editor = nullptr;
    TWFRM_TorvidO_AnalyseExecute* page = OpenRunPage(site, id, editor);
    ASSERT_NE(page, nullptr);
    TWFRM_TorvidO_Analyse_ExeResults* list = page->ExeResultsFrame();

    QStringList shown;
    site.Driver.OnWindow<TDlgTorvidSelectAnalysisResults>([&](TDlgTorvidSelectAnalysisResults& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(5281));
        EXPECT_EQ(dialog.LB1()->text(), LocalizedStringColon(5282));
        TBorlexCxTreeList* view = dialog.AnalysisResultsView();
        EXPECT_EQ(view->headerItem()->text(0), LocalizedString(5281));
        ASSERT_EQ(view->topLevelItemCount(), 1);
        QTreeWidgetItem* root = view->topLevelItem(0);
        EXPECT_EQ(root->text(0), site.Database->DatabaseName());
        ASSERT_EQ(root->childCount(), 1);
        QTreeWidgetItem* project = root->child(0);
        EXPECT_TRUE(project->isExpanded());
        ASSERT_EQ(project->childCount(), 1) << "one analysis object";
        QTreeWidgetItem* analysis = project->child(0);
        EXPECT_EQ(analysis->text(0), analysisName);
        ASSERT_EQ(analysis->childCount(), 2) << "two result types";
        QTreeWidgetItem* pad = analysis->child(0);
        QTreeWidgetItem* review = analysis->child(1);
        EXPECT_EQ(pad->text(0), u"Pad bearing"_s);
        EXPECT_EQ(review->text(0), u"Review"_s);
        ASSERT_EQ(pad->childCount(), 2);
        ASSERT_EQ(review->childCount(), 1);
        // The results of one type come in the database's order.
        const auto result = [](QTreeWidgetItem* type, const QString& name) {
            for (int i = 0; i < type->childCount(); ++i)
                if (type->child(i)->text(0) == name)
                    return type->child(i);
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        QTreeWidgetItem* bearing1 = result(pad, u"Bearing 1"_s);
        QTreeWidgetItem* bearing2 = result(pad, u"Bearing 2"_s);
        QTreeWidgetItem* review0 = result(review, u"Review 0"_s);
        ASSERT_TRUE(bearing1 && bearing2 && review0);
        for (QTreeWidgetItem* node : {bearing1, bearing2, review0})
            shown << node->text(0) + (node->checkState(0) == Qt::Checked ? u" [x]"_s : u" [ ]"_s);
        EXPECT_FALSE(pad->flags() & Qt::ItemIsUserCheckable) << "only results are ticked";
        ASSERT_TRUE(dialog.ButtonOK()->isEnabled());
        EXPECT_FALSE(dialog.ButtonOK()->icon().isNull());
        // Each result toggled as the user does: the row clicked, then Space.
        const auto toggle = [&](QTreeWidgetItem* node) {
            view->scrollToItem(node);
            site.Driver.Activate(view);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(node).center());
            QTest::keyClick(view->viewport(), Qt::Key_Space);
        };
        toggle(bearing1);
        EXPECT_EQ(bearing1->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled()) << "nothing ticked";
        toggle(bearing2);
        toggle(review0);
        ASSERT_TRUE(dialog.ButtonOK()->isEnabled());
        site.Driver.Click(dialog.ButtonOK());
    });
    site.Driver.Click(list->SB_Add());
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(shown, (QStringList{u"Bearing 1 [x]"_s, u"Bearing 2 [ ]"_s, u"Review 0 [ ]"_s}));
    auto* run = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(page->GetPropertyClassObject());
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->ExeResults()->Count(), 2);
    EXPECT_EQ(run->ExeResults()->Item(0)->ResultAnalysisName(), u"Bearing 2"_s);
    EXPECT_EQ(run->ExeResults()->Item(1)->ResultAnalysisName(), u"Review 0"_s);

    ClickButton(site.Driver, *editor, TB_Save);
    site.Driver.Settle();
    EXPECT_EQ(ClientRows(site, GetParam(),
                         u"SELECT CONSANGUID, ANTYPEGUID FROM BORLEX_LOC_W1PCAREL WHERE LOCID = "_s +
                             QString::number(id) + u" ORDER BY ANTYPEGUID"_s),
              (QStringList{resultGUIDs[1] + u"|{A-PAD}"_s, resultGUIDs[2] + u"|{A-REV}"_s}));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectEditorAnalysisRun);
