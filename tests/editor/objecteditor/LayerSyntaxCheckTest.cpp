// The syntax class of the default borehole type checks a SEP 3 layer in the object editor: F3 on
// the layer mask names a layer without a main soil type at its petrography.
#include "DatabaseTestServers.h"
#include "ObjectEditorTestSupport.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/IBorlexLayerQueryServices.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ObjectTestSupport.h"
#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace LayerSyntaxCheckTest {

// The petrography's input control of the layer mask.
QPlainTextEdit* PetroControl(TBAS_EDITOR& editor)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    TWClass_MaskItem_Edit* item = mask ? FieldItem(mask->Controller(), u"PETRO"_s) : nullptr;
    QWidget* control = item ? mask->ControlOf(item) : nullptr;
    if (!control)
        return nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain;
    return control->findChild<QPlainTextEdit*>();
}

// The message F3 shows, pressed in the control; empty when none.
QString MessageOfF3(TEditorSite& site, QWidget* control)
{
    QString message;
    site.Driver.OnMessageBox([&message](const QString& text) { message = text; });
    EXPECT_NE(control, nullptr);
    if (!control)
        return message;
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F3);
    site.Driver.Settle();
    site.Driver.ExpectAllWindowsSeen();
    return message;
}

// The layer queries' step and their services for the location objects, as the program's start
// registers them, while the scope lives.
class TLayerQueryStep
{
public:
    TLayerQueryStep() { RegisterLayerQuerySystemLibraryStep(); }
    ~TLayerQueryStep()
    {
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries, {});
        IBorlexLayerQueryServices::Install(nullptr);
    }
    TLayerQueryStep(const TLayerQueryStep&) = delete;
    TLayerQueryStep& operator=(const TLayerQueryStep&) = delete;
};

class LayerSyntaxCheck : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace LayerSyntaxCheckTest

using namespace LayerSyntaxCheckTest;

TEST_P(LayerSyntaxCheck, F3NamesALayerWithoutMainSoilTypeAtItsPetrography)
{
    TLayerQueryStep layerQueries;
    TEditorSite site(GetParam());
    if (!site.Physical)
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);
    const bool autoSave = BorlexConfigDatabase().AutoSave;
    BorlexConfigDatabase().AutoSave = true;
    {
        // A layer without its petrography, stored through the object. (A petrography of "u" alone
        // is refused by the code list's own check of the field, before the layer is checked.)
        std::unique_ptr<TWClass_BorlexObject> object = site.Stored();
        TWClass_Record* layer = AddTestRecord(*object->TABLES_TableNeeded(u"BHSEP3"_s), {});
        layer->SetValue(u"DEPTH"_s, u"2"_s);
        layer->SetValue(u"SART"_s, u"ba"_s);
        object->TABLES_SetAllUpdStatus();
        TObjectDatabaseAccess access(*site.Physical, site.Database);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    EXPECT_EQ(site.Stored()->SVQ_GetSyntaxWLS(u"BHSEP3"_s), 1) << "the syntax class of the system library";
    EXPECT_EQ(site.Stored()->SVQ_GetSyntaxWLS(u"BHLAYER"_s), -1);
    InputMaskRegistration()->LastUsedLayerTable = u"BHSEP3"_s;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_SVZ);
    ASSERT_EQ(editor->Controller().LayerTableDescriptor(), u"BHSEP3"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_EQ(FieldText(*editor, u"PETRO"_s), QString());
    ASSERT_NE(PetroControl(*editor), nullptr);

    // F3 in the depth names the layer's fault and goes to the petrography.
    const QString message = MessageOfF3(site, FieldEdit(*editor, u"DEPTH"_s));
    EXPECT_TRUE(message.contains(u"No main soil type given"_s)) << message.toStdString();
    EXPECT_FALSE(message.contains(u"[PETRO]"_s)) << "the field is named by its place, not in the text";
    EXPECT_EQ(editor->window()->focusWidget(), PetroControl(*editor)) << "at the petrography";

    QPlainTextEdit* petro = PetroControl(*editor);
    petro->setFocus();
    QTest::keyClick(petro, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(petro, Qt::Key_Delete);
    QTest::keyClicks(petro, u"T"_s);
    EXPECT_EQ(MessageOfF3(site, petro), LocalizedString(1642)) << "the layer passes";
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    BorlexConfigDatabase().AutoSave = autoSave;
    InputMaskRegistration()->LastUsedLayerTable.clear();

    const std::unique_ptr<TWClass_BorlexObject> object = site.Stored();
    const TWClass_Table* stored = object->TABLES_FindTable(u"BHSEP3"_s);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->GetRecord(0)->GetValue(u"PETRO"_s), u"T"_s);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(LayerSyntaxCheck);
