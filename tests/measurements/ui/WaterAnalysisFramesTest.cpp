// The frames of the water analysis of the default system library, driven through their controls
// key by key: a calculation formula (its field lists with the stored field in brackets, the unit
// labels, the target data types, the detection-limit options and the rights) and a comparison list
// with its value dialog.
#include "../MeasurementTestSupport.h"
#include "PropertyFrameTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "editor/ui/EditorUiHooks.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "measurements/ui/TFrmCompField.h"
#include "measurements/ui/TWFRM_CalcFormula.h"
#include "measurements/ui/TWFRM_CompList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace WaterAnalysisFramesTestDetail {

// The default system library loaded from a fresh copy; its water analysis and the formula of its
// sum of cations.
class CalcFormulaFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Wan = MeasurementTestSupport::LoadDefaultLibraryDataType(Dir.filePath(u"SYSLIB/"_s), u"WAN"_s);
        ASSERT_NE(Wan, nullptr);
        ASSERT_GE(Wan->CalcFormulas()->Count(), 1);
        Formula = Wan->CalcFormulas()->Formula(0);
        ASSERT_EQ(Formula->Destination(), u"SUMKAT"_s);
    }
    void TearDown() override { FreeSystemLibrary(); }

    QTemporaryDir Dir;
    TWClass_MeasurementDataType* Wan = nullptr;
    TWClass_CalcFormula* Formula = nullptr;
};

// The combo box focused and moved by the arrow keys to the entry ending in the text.
void ChooseByKeys(TBorlexComboBox& combo, const QString& ending)
{
    int target = -1;
    for (int i = 0; i < combo.count() && target < 0; ++i) {
        if (combo.itemText(i).endsWith(ending))
            target = i;
    }
    ASSERT_GE(target, 0) << ending.toStdString();
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Home);
    while (combo.currentIndex() < target)
        QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(combo.currentIndex(), target);
}

// The macro editor's place taken by a recorder: the calls it saw, and the text it answers with.
struct TMacroEditorRecorder
{
    int Calls = 0;
    uint8_t PropId = 0;
    QString Answer;
    TMeasurementMacroTextHook Previous;

    explicit TMacroEditorRecorder(const QString& answer) : Answer(answer)
    {
        Previous = SetMeasurementMacroTextHook(
            [this](TW_Borlex*, uint8_t propId, const QString&, const QPoint&, QString& macro) {
                ++Calls;
                PropId = propId;
                macro = Answer;
                return true;
            });
    }
    ~TMacroEditorRecorder() { SetMeasurementMacroTextHook(Previous); }
    TMacroEditorRecorder(const TMacroEditorRecorder&) = delete;
    TMacroEditorRecorder& operator=(const TMacroEditorRecorder&) = delete;
};

const bool GridFactoryInstalled = (EditorUi_InstallHooks(), true);

// The list "Class I" of the group "EXAMPLE" (NO3 10, CL 50) of the water analysis.
class CompListFrame : public CalcFormulaFrame
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GridFactoryInstalled);
        CalcFormulaFrame::SetUp();
        ASSERT_GE(Wan->CompareLists()->Count(), 1);
        List = Wan->CompareLists()->Group(0)->CompLists()->List(0);
        ASSERT_EQ(List->ListName(), u"Class I"_s);
    }

    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < List->CompListFields()->Count(); ++i)
            names.append(List->CompListFields()->ListField(i)->Field()->Field_Name());
        return names;
    }

    TWClass_CompList* List = nullptr;
};

// The value dialog of the next Add: the field name and the value typed key by key, OK clicked;
// the error boxes the refusals show are recorded, and the dialog is cancelled after them.
void AddByDialog(const QString& fieldName, const QString& value, std::vector<uint16_t>* refusals, bool* seen)
{
    OnModal<TFrmCompField>(
        [fieldName, value, refusals](TFrmCompField& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(6940));
            TMessageDialogRecorder boxes;
            dialog.EdtFieldName()->setFocus();
            QTest::keyClicks(dialog.EdtFieldName(), fieldName);
            dialog.EdtCompValue()->setFocus();
            QTest::keyClicks(dialog.EdtCompValue(), value);
            QTest::mouseClick(dialog.BtnOk(), Qt::LeftButton);
            for (const TMessageDialogRequest& request : boxes.Requests) {
                EXPECT_EQ(request.Caption, LocalizedString(6926));
                for (const uint16_t text : {6927, 6928, 6930, 6931, 6932}) {
                    if (request.Text == LocalizedString(text))
                        refusals->push_back(text);
                }
            }
            if (dialog.isVisible())
                dialog.reject();
        },
        seen);
}

} // namespace WaterAnalysisFramesTestDetail

using namespace WaterAnalysisFramesTestDetail;

// The destination shows its unit; a destination whose field was renamed away is named as invalid
// and kept until another field is chosen.
TEST_F(CalcFormulaFrame, ADestinationRenamedAwayIsNamedAndKept)
{
    {
        TPropertyFrameOn<TWFRM_CalcFormula> f(Formula);
        EXPECT_TRUE(f.Frame->CmbDestination()->currentText().endsWith(u"[SUMKAT]"_s));
        EXPECT_EQ(f.Frame->LblDestinationUnit()->text(), u"mg/l"_s);
    }
    TWClass_FieldDef* sum = Wan->MESPARAM_DATTYPE_FindFieldDef(u"SUMKAT"_s);
    ASSERT_NE(sum, nullptr);
    sum->SetField_Name(u"SUMCAT"_s);
    TPropertyFrameOn<TWFRM_CalcFormula> f(Formula);
    EXPECT_EQ(f.Frame->CmbDestination()->currentIndex(), -1);
    EXPECT_EQ(f.Frame->LblDestinationUnit()->text(), u"Invalid destination field: SUMKAT"_s);
    EXPECT_EQ(Formula->Destination(), u"SUMKAT"_s);

    ChooseByKeys(*f.Frame->CmbDestination(), u"[SUMCAT]"_s);
    EXPECT_EQ(Formula->Destination(), u"SUMCAT"_s);
    EXPECT_EQ(f.Frame->LblDestinationUnit()->text(), u"mg/l"_s);
}

// Without an event field the list shows "<all parameters>"; a chosen field is stored by its name
// in the brackets and shows its unit, and "<all parameters>" clears it again.
TEST_F(CalcFormulaFrame, WithoutEventFieldTheListShowsAllParameters)
{
    ASSERT_TRUE(Formula->EventField().isEmpty());
    TPropertyFrameOn<TWFRM_CalcFormula> f(Formula);
    TBorlexComboBox* events = f.Frame->CmbEventField();
    EXPECT_EQ(events->currentText(), u"<all parameters>"_s);
    EXPECT_EQ(events->currentIndex(), events->count() - 1);
    ChooseByKeys(*events, u"[CA]"_s);
    EXPECT_EQ(Formula->EventField(), u"CA"_s);
    EXPECT_EQ(f.Frame->LblEventFieldUnit()->text(), Wan->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->Field_Unit());
    QTest::keyClick(events, Qt::Key_End);
    EXPECT_EQ(Formula->EventField(), QString());

    // The sample's name, date and time lead the list of the data type's fields.
    EXPECT_TRUE(events->itemText(0).endsWith(u"[SMPNAME]"_s)) << events->itemText(0).toStdString();
}

// The target data types are the description's other data types; choosing "none" as the action
// clears the choice and keeps the stored target.
TEST_F(CalcFormulaFrame, TheOwnDataTypeIsNoTargetAndNoActionKeepsTheStoredTarget)
{
    TPropertyFrameOn<TWFRM_CalcFormula> f(Formula);
    TBorlexComboBox* targets = f.Frame->CmbDestinationDataType();
    QStringList shown;
    for (int i = 0; i < targets->count(); ++i)
        shown.append(targets->itemText(i));
    EXPECT_FALSE(shown.filter(u"[WAN]"_s).size()) << shown.join(u", "_s).toStdString();
    ASSERT_EQ(shown.filter(u"[GWS]"_s).size(), 1) << shown.join(u", "_s).toStdString();

    ChooseByKeys(*f.Frame->CmbAction(), LocalizedString(6189));
    EXPECT_EQ(Formula->Action(), tcfa_CopyRecord);
    ChooseByKeys(*targets, u"[GWS]"_s);
    EXPECT_EQ(Formula->DestinationDataType(), u"GWS"_s);
    EXPECT_EQ(Formula->ActionIdent(), u"1|GWS"_s);
    ChooseByKeys(*f.Frame->CmbAction(), LocalizedString(6916));
    EXPECT_EQ(Formula->Action(), tcfa_Nothing);
    EXPECT_EQ(targets->currentIndex(), -1);
    EXPECT_EQ(Formula->DestinationDataType(), u"GWS"_s);
}

// The options and the detection-limit rule are written as they are clicked; the value is taken
// trimmed and can be typed only for the rule "Value".
TEST_F(CalcFormulaFrame, OptionsAndTheDetectionLimitRuleAreWrittenAsClicked)
{
    TPropertyFrameOn<TWFRM_CalcFormula> f(Formula);
    // A click on the box itself, at the left of the control.
    const auto click = [](QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
    const bool active = Formula->Active();
    click(f.Frame->CbxActive());
    EXPECT_EQ(Formula->Active(), !active);
    click(f.Frame->CbxLastValid());
    EXPECT_TRUE(Formula->LastValid());
    click(f.Frame->CbxConditionChange());
    EXPECT_TRUE(Formula->ExecOnCondResChange());

    EXPECT_TRUE(f.Frame->RbtMax()->isChecked());
    EXPECT_FALSE(f.Frame->EdtDTLValue()->isEnabled());
    struct TCase
    {
        TBorlexRadioButton* Button;
        TCalcFormulaDTL Type;
    };
    for (const TCase& c : {TCase{f.Frame->RbtZero(), tcfdtl_zero}, TCase{f.Frame->RbtMin(), tcfdtl_min},
                           TCase{f.Frame->RbtValue(), tcfdtl_value}, TCase{f.Frame->RbtMax(), tcfdtl_max}}) {
        SCOPED_TRACE(c.Button->objectName().toStdString());
        click(c.Button);
        EXPECT_EQ(Formula->DTLType(), c.Type);
        EXPECT_EQ(f.Frame->EdtDTLValue()->isEnabled(), c.Type == tcfdtl_value);
    }
    click(f.Frame->RbtValue());
    f.Frame->EdtDTLValue()->setFocus();
    QTest::keyClicks(f.Frame->EdtDTLValue(), u" 0,5 "_s);
    EXPECT_EQ(Formula->DetectionLimitValue(), u"0,5"_s);

    // Bound afresh the frame shows what was stored and, left alone, writes nothing.
    const QByteArray before = Formula->SaveToBytes();
    TPropertyFrameOn<TWFRM_CalcFormula> g(Formula);
    EXPECT_TRUE(g.Frame->RbtValue()->isChecked());
    EXPECT_EQ(g.Frame->EdtDTLValue()->text(), u"0,5"_s);
    EXPECT_TRUE(g.Frame->CbxLastValid()->isChecked());
    g.Frame->RunSetupEdits();
    EXPECT_EQ(Formula->SaveToBytes(), before);
}

// The name is written at each key; the formula's button opens the macro editor on the formula and
// stores its text; without the right to edit the system configuration the buttons open nothing and
// every option is disabled.
TEST_F(CalcFormulaFrame, TheMacroButtonsFollowTheRight)
{
    const QString macro = u"$WAN:CA$+$WAN:MG$"_s;
    for (const bool systemEdit : {true, false}) {
        SCOPED_TRACE(systemEdit ? "system editing allowed" : "system editing locked");
        QTemporaryDir folder;
        ASSERT_TRUE(ConfigureFromMainIni(folder.path(), systemEdit ? u"[System]\n"_s
                                                                   : u"[System]\nSysObjChange=0\n"_s));
        const QString formulaBefore = Formula->Formel();
        {
            TMacroEditorRecorder editor(macro);
            TPropertyFrameOn<TWFRM_CalcFormula> f(Formula);
            f.Frame->TbxFormel()->Button()->trigger();
            f.Frame->TbxCondition()->Button()->trigger();
            EXPECT_EQ(editor.Calls, systemEdit ? 2 : 0);
            EXPECT_EQ(f.Frame->EdtName()->isReadOnly(), !systemEdit);
            EXPECT_EQ(f.Frame->TbxFormel()->isReadOnly(), !systemEdit);
            for (QWidget* control : std::initializer_list<QWidget*>{
                     f.Frame->CbxActive(), f.Frame->CbxOverwrite(), f.Frame->CbxOnlyFull(),
                     f.Frame->CmbDestination(), f.Frame->CmbEventField(), f.Frame->CmbAction(),
                     f.Frame->CmbDestinationDataType(), f.Frame->GrpDTLOptions()})
                EXPECT_EQ(control->isEnabled(), systemEdit) << control->objectName().toStdString();
            if (systemEdit) {
                EXPECT_EQ(Formula->Formel(), macro);
                EXPECT_EQ(Formula->Condition(), macro);
                EXPECT_EQ(f.Frame->TbxFormel()->text(), macro);
                f.Frame->EdtName()->setFocus();
                QTest::keyClick(f.Frame->EdtName(), Qt::Key_End);
                QTest::keyClicks(f.Frame->EdtName(), u" (mg/l)"_s);
                EXPECT_EQ(Formula->Name(), u"Sum of cations (mg/l)"_s);
            } else {
                EXPECT_EQ(Formula->Formel(), formulaBefore);
            }
        }
        FreeConfiguration();
    }
}

// A value is added by its field name, upper-cased; a name in the list, one the data type does not
// know, an empty value and a text that is no number are refused with their texts and change
// nothing; the decimal comma of the user and the point both store 12.5.
TEST_F(CompListFrame, AddingChecksTheFieldNameAndTheValue)
{
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    TWFormatSettingsScope scope(german);
    TPropertyFrameOn<TWFRM_CompList> f(List);
    ASSERT_NE(f.Frame->Grid(), nullptr);
    struct TCase
    {
        QString Name;
        QString Value;
        uint16_t Refusal;
    };
    for (const TCase& c : {TCase{u"no3"_s, u"5"_s, 6930}, TCase{u"XYZ"_s, u"5"_s, 6932},
                           TCase{u"so4"_s, u"abc"_s, 6927}, TCase{u"so4"_s, QString(), 6928},
                           TCase{QString(), u"5"_s, 6931}}) {
        SCOPED_TRACE(QString(c.Name + u" = "_s + c.Value).toStdString());
        std::vector<uint16_t> refusals;
        bool seen = false;
        AddByDialog(c.Name, c.Value, &refusals, &seen);
        QTest::mouseClick(f.Frame->SBAdd(), Qt::LeftButton);
        EXPECT_TRUE(seen);
        EXPECT_EQ(refusals, std::vector<uint16_t>{c.Refusal});
        EXPECT_EQ(Names(), (QStringList{u"NO3"_s, u"CL"_s}));
    }
    for (const QString& typed : {u"12,5"_s, u"12.5"_s}) {
        SCOPED_TRACE(typed.toStdString());
        const QString name = typed.contains(u',') ? u"so4"_s : u"ca"_s;
        std::vector<uint16_t> refusals;
        bool seen = false;
        AddByDialog(name, typed, &refusals, &seen);
        QTest::mouseClick(f.Frame->SBAdd(), Qt::LeftButton);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(refusals.empty());
        const TWClass_CompListField* added = List->CompListFields()->FIELD_Get(name.toUpper());
        ASSERT_NE(added, nullptr);
        EXPECT_DOUBLE_EQ(added->Value(), 12.5);
        // The system's parameter comes with its long name.
        EXPECT_EQ(added->Field()->Field_Long(), Wan->MESPARAM_DATTYPE_FindFieldDef(name.toUpper())->Field_Long());
    }
    EXPECT_EQ(Names(), (QStringList{u"NO3"_s, u"CL"_s, u"SO4"_s, u"CA"_s}));
    EXPECT_EQ(f.Frame->Table()->RecordCount(), 4);
}

// Up on the first value and down on the last are disabled; a move changes the list's order.
TEST_F(CompListFrame, TheFirstCannotMoveUpNorTheLastDown)
{
    TPropertyFrameOn<TWFRM_CompList> f(List);
    TBorlexDataGrid* grid = f.Frame->Grid();
    ASSERT_NE(grid, nullptr);
    grid->FocusRow(0);
    EXPECT_FALSE(f.Frame->SBUp()->isEnabled());
    EXPECT_TRUE(f.Frame->SBDown()->isEnabled());
    QTest::mouseClick(f.Frame->SBDown(), Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{u"CL"_s, u"NO3"_s}));
    EXPECT_EQ(grid->FocusedRow(), 1);
    EXPECT_FALSE(f.Frame->SBDown()->isEnabled());
    EXPECT_TRUE(f.Frame->SBUp()->isEnabled());
    QTest::mouseClick(f.Frame->SBUp(), Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{u"NO3"_s, u"CL"_s}));
    grid->FocusRow(1);
    QTest::mouseClick(f.Frame->SBDelete(), Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList{u"NO3"_s});
}

// Import asks first: No leaves the list; Yes replaces it from the "[COMPLIST]" text of another
// list.
TEST_F(CompListFrame, ImportAsksAndReplacesTheList)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"class2.txt"_s);
    TWClass_CompList* second = Wan->CompareLists()->Group(0)->CompLists()->List(1);
    second->ExportToFile(file);
    ASSERT_TRUE(QFileInfo::exists(file));
    TPropertyFrameOn<TWFRM_CompList> f(List);
    const QByteArray before = List->SaveToBytes();
    {
        TMessageDialogRecorder dialogs(mrNo);
        QTest::mouseClick(f.Frame->BtnImport(), Qt::LeftButton);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(7381).simplified())
            << dialogs.Requests[0].Text.toStdString();
    }
    EXPECT_EQ(List->SaveToBytes(), before);
    {
        TMessageDialogRecorder dialogs(mrYes);
        bool seen = false;
        AnswerFileDialog(file, &seen);
        QTest::mouseClick(f.Frame->BtnImport(), Qt::LeftButton);
        EXPECT_TRUE(seen);
    }
    EXPECT_EQ(List->ListName(), second->ListName());
    ASSERT_EQ(List->CompListFields()->Count(), second->CompListFields()->Count());
    EXPECT_DOUBLE_EQ(List->CompListFields()->ListField(0)->Value(), second->CompListFields()->ListField(0)->Value());
    EXPECT_EQ(f.Frame->Table()->RecordCount(), second->CompListFields()->Count());
    EXPECT_EQ(f.Frame->TbxListName()->text(), second->ListName());
}

// Without the right to edit the system configuration the list can only be looked at: its buttons
// are disabled, names and date read-only, and the value dialog opens but cannot be confirmed.
TEST_F(CompListFrame, WithoutTheRightNothingChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(ConfigureFromMainIni(folder.path(), u"[System]\nSysObjChange=0\n"_s));
    {
        TPropertyFrameOn<TWFRM_CompList> f(List);
        for (QWidget* control : std::initializer_list<QWidget*>{f.Frame->BtnImport(), f.Frame->BtnExport(),
                                                                 f.Frame->TbxListName(), f.Frame->SBAdd(),
                                                                 f.Frame->SBDelete(), f.Frame->SBUp(),
                                                                 f.Frame->SBDown()})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_TRUE(f.Frame->TbxShort()->isReadOnly());
        EXPECT_TRUE(f.Frame->TbxStand()->isReadOnly());
        TFrmCompField dialog(TFrmCompField::ModeEdit, u"WAN"_s, List->CompListFields(),
                             *List->CompListFields()->ListField(0));
        EXPECT_FALSE(dialog.BtnOk()->isEnabled());
        EXPECT_FALSE(dialog.EdtCompValue()->isEnabled());
        EXPECT_EQ(dialog.EdtFieldName()->text(), u"NO3"_s);
    }
    FreeConfiguration();
}
