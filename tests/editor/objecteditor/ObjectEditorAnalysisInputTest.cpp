// The input values of a foundation entered in the object data editor: the foundation's values are
// a page of its class data, a load typed with the decimal comma is stored as the definition writes
// it, a refused letter keeps it, and the database holds it after saving, on every backend.

#include "DatabaseClientRows.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_OutsideTools.h"

#include "foundation/resources/LocalizedString.h"
#include "database/schema/TPJO_Database.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/text/TW_FormatSettings.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/ui/analysis/Dlg_SelectTorvidTemplate.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Foundation.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <tuple>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorAnalysisInputDetail {

const QString FoundationType = u"W1GRACTN"_s;

// The analysis configuration of the pad foundations: its input properties (class XML) asked by
// the one analysis of a pad.
QString PadConfiguration(const QString& properties, const QString& references)
{
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0"><Torvid_Config P07ST="2.5">
  <InputProperties ID="1">)"_s + properties +
           uR"(</InputProperties>
  <Torvid_Analyses ID="3"><Torvid_Analyse P01ST="{A-PAD}" P02ST="Pad bearing"><Torvid_Analyse_Models ID="5">
    <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Bearing" P05ST="bearing"><Torvid_Analyse_Norms ID="3">
      <Torvid_Analyse_Norm P01ST="{N-ISO}" P02ST="ISO" P04ST="iso" P07BY="1"><Torvid_Analyse_FD ID="6">
        <Torvid_Analyse_FD_Type P01ST="{T-PAD}"><InputPropertyRefs ID="2">)"_s +
           references + uR"(
        </InputPropertyRefs></Torvid_Analyse_FD_Type>
      </Torvid_Analyse_FD></Torvid_Analyse_Norm>
    </Torvid_Analyse_Norms></Torvid_Analyse_Model>
  </Torvid_Analyse_Models></Torvid_Analyse></Torvid_Analyses>
  <Torvid_FoundationClasses ID="5"><Torvid_FoundationClass P01ST="{C-1}" P02ST="Shallow"><Torvid_FoundationTypes ID="3">
    <Torvid_FoundationType P01ST="{T-PAD}" P02ST="Pad" P04ST="foundationType" P05ST="pad" P07ST="Pads"/>
  </Torvid_FoundationTypes></Torvid_FoundationClass></Torvid_FoundationClasses>
</Torvid_Config></BorlexClass>)"_s;
}

// One analysis that asks of a pad its load (1 decimal, 0 to 1000, a constant, a list or a range).
QString PadConfiguration()
{
    return PadConfiguration(uR"(
    <InputProperty P01ST="{P-LOAD}" P02ST="LOAD" P03ST="Load" P04BY="0" P07ST="load">
      <InputPropertyNumeric ID="5" P02BY="1" P04FL="1000" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>
  )"_s,
                            uR"(<InputPropertyRef P01ST="{P-LOAD}"/>)"_s);
}

// One analysis that asks of a pad the loads of its layers side by side: the leader and two
// members (1 decimal each, lists by default).
QString GroupConfiguration()
{
    QString properties;
    QString references;
    for (const auto& [guid, macro, name, group] :
         {std::tuple{u"{P-LEAD}"_s, u"LEAD"_s, u"Leader"_s,
                     uR"( P10BY="1" P11ST="{P-M1},{P-M2}" P12ST="Layers")"_s},
          std::tuple{u"{P-M1}"_s, u"M1"_s, u"Member 1"_s, QString()},
          std::tuple{u"{P-M2}"_s, u"M2"_s, u"Member 2"_s, QString()}}) {
        properties +=
            u"<InputProperty P01ST=\""_s + guid + u"\" P02ST=\""_s + macro + u"\" P03ST=\""_s + name +
            u"\" P04BY=\"0\" P07ST=\""_s + macro.toLower() + u'"' + group +
            uR"(><InputPropertyNumeric ID="5" P02BY="1" P04FL="1000" P10BY="1" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>)"_s;
        references += u"<InputPropertyRef P01ST=\""_s + guid + u"\"/>"_s;
    }
    return PadConfiguration(properties, references);
}

TWClass_TorvidO_Foundation* Foundation(const TWClass_BorlexObject& object)
{
    const TWClass_Table* table = object.GENDATA_GetBorlexClassTable();
    return table ? dynamic_cast<TWClass_TorvidO_Foundation*>(table->TableClassData()) : nullptr;
}

// A stored pad foundation whose analysis asks for the load (or the values of the configuration).
int32_t AddPad(TEditorSite& site, qsizetype values = 1)
{
    return AddAnalysisObject(site, FoundationType, [values](TW_Borlex& data) {
        auto& foundation = dynamic_cast<TWClass_TorvidO_Foundation&>(data);
        foundation.SetName(u"Pad A"_s);
        foundation.SetFoundationTypeGUID(u"{T-PAD}"_s);
        auto* analysis = foundation.TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(u"{A-PAD}"_s);
        analysis->PrepareModelNorms(false);
        foundation.PrepareProperties();
        EXPECT_EQ(foundation.InputPropertiesValues()->Count(), values);
        foundation.RefreshFieldContentOnSVObject();
    });
}

// The editor's save button pressed; the foundation as the database then holds it.
std::unique_ptr<TWClass_BorlexObject> SaveAndReadBack(TEditorSite& site, TBAS_EDITOR& editor, int32_t id)
{
    ClickButton(site.Driver, editor, TB_Save);
    site.Driver.ExpectAllWindowsSeen();
    return site.Stored(id);
}

// The foundation's page from its node of the class panel, its editor in edit mode.
TWFRM_TorvidO_Foundation* OpenFoundationPage(TEditorSite& site, int32_t id)
{
    site.ObjectPath(id);
    TBAS_EDITOR* editor = site.OpenEditor(id);
    if (!editor)
        return nullptr;
    ClickButton(site.Driver, *editor, TB_Edit);
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    auto* shown = panel ? dynamic_cast<TWClass_TorvidO_Foundation*>(panel->FrameHandler().PropertyObject()) : nullptr;
    return shown ? ClickNode<TWFRM_TorvidO_Foundation>(site.Driver, *panel, shown) : nullptr;
}

class ObjectEditorAnalysisInput : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace ObjectEditorAnalysisInputDetail

using namespace ObjectEditorAnalysisInputDetail;

// From the foundation's node of the class panel: the load typed "12,34" with the decimal comma
// has more than its one decimal and is refused, keeping the old value; "12,3" is stored, "x" is
// refused and keeps it; saved, the database holds 12.3.
TEST_P(ObjectEditorAnalysisInput, ALoadTypedInTheFoundationsValuesIsSaved)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(PadConfiguration());
    TWFormatSettings comma = UserFormatSettings();
    comma.DecimalSeparator = u',';
    TWFormatSettingsScope decimalComma(comma);
    RegisterAnalysisObjectType(site, FoundationType);
    const int32_t id = AddPad(site);
    site.ObjectPath(id);
    TBAS_EDITOR* editor = site.OpenEditor(id);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    TWClass_TorvidO_Foundation* shown = dynamic_cast<TWClass_TorvidO_Foundation*>(panel->FrameHandler().PropertyObject());
    ASSERT_NE(shown, nullptr);
    // The foundation's page shows its values below its name; "Custom foundation" is for the
    // pre-defined foundations of the configuration only.
    auto* foundationPage = ClickNode<TWFRM_TorvidO_Foundation>(site.Driver, *panel, shown);
    ASSERT_NE(foundationPage, nullptr);
    EXPECT_EQ(foundationPage->Edit_Name()->text(), u"Pad A"_s);
    EXPECT_FALSE(foundationPage->CBCustom()->isVisibleTo(foundationPage));
    TWFRM_InputPropertiesValues* page = foundationPage->SubFrameProps();
    ASSERT_EQ(page->SubFrames().size(), 1u);
    auto* load = dynamic_cast<TWFRM_InputPropertyValue*>(page->SubFrames()[0]);
    ASSERT_NE(load, nullptr);
    TWClass_InputPropertyValue* value = shown->InputPropertiesValues()->Value(0);
    const QString before = value->InputValue();
    QString refusal;
    site.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    TypeAndTab(site.Driver, load->NumericValue()->Editor(), u"12,34"_s);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal.simplified(), LocalizedStringFmt(11527, {u"1"_s})); // the box wraps its lines
    EXPECT_EQ(value->InputValue(), before);
    TypeAndTab(site.Driver, load->NumericValue()->Editor(), u"12,3"_s);
    EXPECT_EQ(value->InputValue(), u"12.3"_s);
    refusal.clear();
    site.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    TypeAndTab(site.Driver, load->NumericValue()->Editor(), u"x"_s);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(value->InputValue(), u"12.3"_s);

    const std::unique_ptr<TWClass_BorlexObject> stored = SaveAndReadBack(site, *editor, id);
    const TWClass_TorvidO_Foundation* read = stored ? Foundation(*stored) : nullptr;
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->InputPropertiesValues()->Count(), 1);
    EXPECT_EQ(read->InputPropertiesValues()->Value(0)->InputValue(), u"12.3"_s);
}

// The number of a group's values typed "3" and the editor's save button pressed at once, the
// focus still in the number: the leader and its members are saved with three values each.
TEST_P(ObjectEditorAnalysisInput, AGroupCountTypedBeforeSavingIsSaved)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(GroupConfiguration());
    RegisterAnalysisObjectType(site, FoundationType);
    const int32_t id = AddPad(site, 3);
    // The values are shown on the foundation's page, below its name.
    TWFRM_TorvidO_Foundation* foundationPage = OpenFoundationPage(site, id);
    ASSERT_NE(foundationPage, nullptr);
    TBAS_EDITOR* editor = TEditorSite::EditorWindow();
    ASSERT_NE(editor, nullptr);
    TWFRM_InputPropertiesValues* page = foundationPage->SubFrameProps();
    ASSERT_NE(page, nullptr);
    TWFRM_InputPropertyValue* leader = nullptr;
    for (TW3PropertyFrame* frame : page->SubFrames())
        if (auto* value = dynamic_cast<TWFRM_InputPropertyValue*>(frame);
            value && value->ParamGroupValues()->isVisible())
            leader = value;
    ASSERT_NE(leader, nullptr);
    ASSERT_TRUE(leader->ParamGroupValues()->isEnabled());
    QLineEdit* count = leader->ParamGroupValues()->Editor();
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, u"3"_s);
    QApplication::processEvents();
    ASSERT_TRUE(count->hasFocus());

    const std::unique_ptr<TWClass_BorlexObject> stored = SaveAndReadBack(site, *editor, id);
    const TWClass_TorvidO_Foundation* read = stored ? Foundation(*stored) : nullptr;
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->InputPropertiesValues()->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const TWClass_InputPropertyValue* value = read->InputPropertiesValues()->Value(i);
        SCOPED_TRACE(value->GetDisplayName().toStdString());
        EXPECT_EQ(value->InputValueListCount(), 3);
    }
}

// A new foundation made by the program is marked as an input object once, at its creation: the
// object's OBJECTGUID (read by the backend's own client) is the foundation's GUID, and the first
// save from the editor keeps both.
TEST_P(ObjectEditorAnalysisInput, ANewFoundationKeepsTheGUIDItWasCreatedWith)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(PadConfiguration());
    RegisterAnalysisObjectType(site, FoundationType);
    // The template chosen for it: a pad with its analysis.
    auto* chosen = dynamic_cast<TWClass_TorvidO_Foundation*>(AnalysisConfiguration().FoundationTemplate());
    ASSERT_NE(chosen, nullptr);
    chosen->SetName(u"Pad A"_s);
    chosen->SetFoundationTypeGUID(u"{T-PAD}"_s);
    auto* analysis = chosen->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
    analysis->SetGUID(u"{A-PAD}"_s);
    analysis->PrepareModelNorms(false);
    const int32_t id = TObjectDatabaseAccess(*site.Physical, site.Database).OBJECT_AddNewToProject(FoundationType, ProjectID);
    const auto options = [&] {
        return DatabaseClientRows(
            GetParam(), site.DatabaseFile,
            u"SELECT OBJECTGUID, OBJECTOPT FROM BORLEX_LOC_W1GROOPT WHERE LOCID = "_s + QString::number(id),
            GetParam() == TTestBackend::SQLite ? QString() : u"borlex_test_editor_site"_s);
    };
    const QStringList created = options();
    ASSERT_EQ(created.size(), 1);
    const QString guid = created[0].section(u'|', 0, 0);
    EXPECT_FALSE(guid.isEmpty());
    EXPECT_EQ(created[0].section(u'|', 1), u"1"_s);
    {
        const std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
        const TWClass_TorvidO_Foundation* read = stored ? Foundation(*stored) : nullptr;
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GUID(), guid);
        // The project's list of objects names it as its data does.
        TObjectDatabaseAccess(*site.Physical, site.Database).OBJECT_LOCREGCmd(tecmd_update, *stored);
    }

    TWFRM_TorvidO_Foundation* page = OpenFoundationPage(site, id);
    ASSERT_NE(page, nullptr);
    TBAS_EDITOR* editor = TEditorSite::EditorWindow();
    ASSERT_NE(editor, nullptr);
    TypeAndTab(site.Driver, page->Edit_Name(), u"Pad B"_s);
    const std::unique_ptr<TWClass_BorlexObject> stored = SaveAndReadBack(site, *editor, id);
    const TWClass_TorvidO_Foundation* read = stored ? Foundation(*stored) : nullptr;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name(), u"Pad B"_s);
    EXPECT_EQ(read->GUID(), guid);
    EXPECT_EQ(options(), QStringList{guid + u"|1"_s});
}

// The templates of a new foundation: the project's foundations join the pre-defined ones under
// their type; one whose type the configuration does not have is not offered.
TEST_P(ObjectEditorAnalysisInput, TheTemplatesOfferTheProjectsFoundationsOfKnownTypesOnly)
{
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    TAnalysisConfigurationScope configuration(PadConfiguration());
    RegisterAnalysisObjectType(site, FoundationType);
    AddPad(site);
    AddAnalysisObject(site, FoundationType, [](TW_Borlex& data) {
        auto& foundation = dynamic_cast<TWClass_TorvidO_Foundation&>(data);
        foundation.SetName(u"Old pile"_s);
        foundation.SetFoundationTypeGUID(u"{T-GONE}"_s);
        foundation.RefreshFieldContentOnSVObject();
    });
    QStringList offered;
    QString padParent;
    site.Driver.OnWindow<TDlgSelectTorvidTemplate>([&](TDlgSelectTorvidTemplate& dialog) {
        QTreeWidget* tree = dialog.Tree();
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            offered << (*it)->text(0);
            if ((*it)->text(0) == u"Pad A"_s && (*it)->parent())
                padParent = (*it)->parent()->text(0);
        }
        site.Driver.Click(dialog.BTCancel());
    });
    EXPECT_FALSE(SelectTorvidTemplate(site.Database, ProjectID, FoundationType));
    site.Driver.ExpectAllWindowsSeen();
    // Once: each stored foundation is one template.
    EXPECT_EQ(offered.count(u"Pad A"_s), 1) << offered.join(u", "_s).toStdString();
    EXPECT_EQ(padParent, u"Pad"_s);
    EXPECT_FALSE(offered.contains(u"Old pile"_s)) << offered.join(u", "_s).toStdString();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectEditorAnalysisInput);
