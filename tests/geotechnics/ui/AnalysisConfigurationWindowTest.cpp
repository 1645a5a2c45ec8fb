// The analysis configuration from the system tree of the running program: with both keys of
// [System] it is edited and OK writes "TorvidConfig.set" (making its folder) and registers its code
// lists again; Cancel writes nothing; without the keys an existing file is only shown.
#include "BorlexTestSupport.h"
#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/ui/analysis/TFunc_EditTorvidConfiguration.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyDependence.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyFileName.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyRef.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "PropertyFrameHost.h"
#include "TW_OutsideTools.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "gui/TBorlexSpeedButton.h"
#include "geotechnics/analysis/TW_Torvid_AnalyseRefs.h"
#include "geotechnics/analysis/TW_Torvid_InputObjects.h"
#include "geotechnics/analysis/TW_Torvid_Workflow.h"
#include "geotechnics/analysis/TW_Torvid_DrivingSystems.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_ExeResultType.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Config.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_Model.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_Norm.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_ParameterTranslation.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Unit.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_FoundationType.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_FoundationClass.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_FD_Type.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse_GM_GBehaviour.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/ui/analysis/TWFRM_Torvid_UnitSystem.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "gui/TWFRM_Collection.h"
#include "shell/ui/WE_FrameClassRegistration.h"
#include "gui/TBorlexTreeView.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AnalysisConfigurationWindowTestDetail {

// Asked anew at each call instead of kept in a constant; the tests call it only after the driver
// has started the program.
QString ConfigurationFile()
{
    return BorlexConfig()->ConfigSystem()->TorvidConfFile();
}

// Reduces the driver's command list to its captions, so that a test can check which commands are
// offered and which are absent. The tests select the root node before they call it.
QStringList Captions(TBorlexWindowDriver& driver)
{
    QStringList captions;
    for (const auto& entry : driver.CommandList())
        captions.append(entry.Caption);
    return captions;
}

// Restarts the program with the two keys of [System] as given.
TBorlexOM& StartWithKeys(TBorlexWindowDriver& driver, bool systemChange, bool editConfiguration)
{
    // The first start is there only to have a configuration the keys can be written to. After Stop
    // the second start runs with both keys in place, and it is the window of this second start
    // that the caller gets.
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, systemChange ? u"1"_s : u"0"_s);
    BorlexConfig()->WriteString(u"System"_s, u"EditTorvidConfig"_s, editConfiguration ? u"1"_s : u"0"_s);
    driver.Stop();
    return driver.Start();
}

// Loads the file into a root object of its own, apart from the configuration the program holds.
// The checks made on it after OK therefore prove what reached the file and not what is still in
// memory. The caller owns the object.
std::unique_ptr<TWClass_Torvid_Config> ReadConfiguration(const QString& file)
{
    auto read = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    read->LoadConfigFile(file, QString());
    return read;
}

// A property of the configuration of the type, named by its macro.
TWClass_InputProperty* AddProperty(const QString& macro, TInputPropertyType type)
{
    // The property goes into the program's own configuration, so a test calls this before it opens
    // the dialog, which then shows the property in its tree. The description is the macro in lower
    // case: "GROUND" gets "ground", the text the page of a reference is later expected to show.
    auto* property = AnalysisConfiguration().InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    property->SetMacroName(macro);
    property->SetDescription(macro.toLower());
    property->SetPropertyType(type);
    return property;
}

// The property of the configuration with the macro name; none.
TWClass_InputProperty* PropertyNamed(const TWClass_Torvid_Config& configuration, const QString& macro)
{
    // The first property whose macro name matches exactly is returned. The tests look up by name
    // so that they do not depend on the place of the property in the list.
    const TWClass_InputProperties* properties = configuration.InputProperties();
    for (qsizetype i = 0; i < properties->Count(); ++i)
        if (properties->Property(i)->MacroName() == macro)
            return properties->Property(i);
    return nullptr;
}

// The node of the object clicked: the page is left, or it stays (refused) with the message shown,
// which is returned.
QString LeaveTo(TBorlexWindowDriver& driver, TDlg_TWProp& dialog, const TW_Borlex* object, bool refused)
{
    // Filled by the message handler during the click. It stays empty when no refusal is expected,
    // which is why the callers compare an accepted leave with an empty string.
    QString shown;
    if (refused)
        driver.OnMessageBox([&shown](const QString& text) { shown = text; });
    // The message comes up while this click is still being handled, so its handler has to be in
    // place before. The result tells whether the page was left.
    const bool left = PropertyDialogSteps::ClickInDialog(dialog, object);
    if (refused)
        driver.ExpectAllWindowsSeen();
    EXPECT_EQ(left, !refused);
    // Line breaks and repeated blanks are folded into single blanks. The callers simplify the
    // localized text in the same way, so only the wording is compared.
    return shown.simplified();
}

} // namespace AnalysisConfigurationWindowTestDetail

using namespace AnalysisConfigurationWindowTestDetail;

// One run goes through the dialog twice, first with Cancel and then with OK. The second pass
// starts from the state that the first one must have restored, so the order of the two parts
// matters.
TEST(AnalysisConfigurationWindow, WithBothKeysTheConfigurationIsEditedAndOKWritesIt)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = ConfigurationFile();
    // The file must be missing at the start; otherwise its absence after Cancel and its presence
    // after OK would prove nothing.
    ASSERT_FALSE(QFile::exists(file));
    driver.SelectNode({root});
    // 4972 is the command that edits and 4981 the one that only shows. The root offers one of them
    // at a time, so both the presence and the absence are checked.
    ASSERT_TRUE(Captions(driver).contains(LocalizedString(4972)));
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4981)));

    // Cancel after a change: nothing is written and the configuration is as before.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4980));
        EXPECT_EQ(dialog.size(), QSize(1200, 900));
        EXPECT_TRUE(dialog.ButtonOK->isVisible());
        auto* configuration = dynamic_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        ASSERT_NE(configuration, nullptr);
        // The dialog works on the program's configuration itself and not on a copy. A change is
        // thus visible everywhere at once, and Cancel has to take it back.
        EXPECT_EQ(configuration, &AnalysisConfiguration());
        // Set on the object directly, without any page of the dialog. The question that Cancel
        // asks shows that the dialog notices such a change too.
        configuration->SetConfigFileVersion(u"9.9"_s);
        // Cancel after changes asks first.
        driver.OnMessageBox([](const QString& text) { EXPECT_FALSE(text.isEmpty()); }, u"Yes"_s);
        driver.Click(dialog.ButtonCancel);
    });
    // The dialog is handled inside this click: the function given to OnWindow runs while the
    // dialog is open. It has to be registered first, and the lines after the click see the dialog
    // closed.
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFile::exists(file));
    // The version was empty before the dialog, so an empty string here means that the "9.9" was
    // undone in the shared object.
    EXPECT_EQ(AnalysisConfiguration().ConfigFileVersion(), QString());

    // OK writes the file and gives the changed code list of ground behaviours to the registry.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        configuration->SetConfigFileVersion(u"2.4"_s);
        // The configuration had no ground behaviour before this, so the counts of 1 below, in the
        // file and in the registry, can only come from this code.
        configuration->DictionaryGroundBehaviour()->Codes()->AddCode(u"DRAINED"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(file));
    const auto written = ReadConfiguration(file);
    EXPECT_EQ(written->ConfigFileVersion(), u"2.4"_s);
    EXPECT_EQ(written->DictionaryGroundBehaviour()->Codes()->Count(), 1);
    // The registry is asked by descriptor, as other parts of the program would ask it. Finding
    // DRAINED here shows that OK also replaced the registered list and did not stop at writing the
    // file.
    const TWClass_Dictionary* registered = DictionaryRegistration()->GetDictionaryByDescriptor(u"$GEGBEHA"_s);
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->Codes()->Count(), 1);
    EXPECT_EQ(registered->Codes()->CodeAt(0)->Code(), u"DRAINED"_s);
    // The list of this second descriptor was not changed in the dialog, but it has to be
    // registered after OK as well.
    EXPECT_NE(DictionaryRegistration()->GetDictionaryByDescriptor(u"$GEGTYPE"_s), nullptr);
}

TEST(AnalysisConfigurationWindow, WithoutTheKeysAnExistingFileIsOnlyShown)
{
    TBorlexWindowDriver driver;
    // Without the keys and without the file the root offers no configuration command at all.
    TBorlexOM& first = StartWithKeys(driver, false, true);
    // Only SysObjChange is off in this start while EditTorvidConfig is on: one key that is not set
    // is enough to take the editing command away.
    driver.SelectNode({first.SY_TreeView()->topLevelItem(0)->text(0)});
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4972)));
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4981)));
    const QString file = ConfigurationFile();
    AnalysisConfiguration().SetConfigFileVersion(u"3.1"_s);
    // The editing command is not offered here, so the file is made by calling the save directly,
    // on the path the program will look at after its restart.
    TFunc_EditTorvidConfiguration::Save(AnalysisConfiguration(), file, nullptr);
    // The content is kept as bytes, because the last check compares the whole file and not just
    // the version in it.
    const QByteArray before = ReadFileBytes(file);
    ASSERT_FALSE(before.isEmpty());
    driver.Stop();

    // A plain restart: the keys stay as StartWithKeys left them, and the only difference to the
    // first run is that the file now exists.
    TBorlexOM& window = driver.Start();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    ASSERT_TRUE(Captions(driver).contains(LocalizedString(4981)));
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4972)));
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4981));
        // With OK hidden the dialog has no button that writes. The cancel button stays as the way
        // out and carries the text 2730 in this mode.
        EXPECT_FALSE(dialog.ButtonOK->isVisible());
        EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(2730));
        // The version was set before the restart, so "3.1" can be here only if the new run has
        // read it from the file.
        EXPECT_EQ(static_cast<TWClass_Torvid_Config*>(dialog.WorkParams)->ConfigFileVersion(), u"3.1"_s);
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(4981));
    driver.ExpectAllWindowsSeen();
    // Byte equality also catches a file that is written again with the same version but with other
    // content.
    EXPECT_EQ(ReadFileBytes(file), before);
}

// The save makes every missing folder; a folder that cannot be made names it with 2759 and writes
// nothing.
TEST(AnalysisConfigurationWindow, TheSaveMakesTheFolderOrNamesTheOneItCannotMake)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A plain file stands where the third case needs a folder. Making "plain/sub" then fails for
    // every user, whereas a folder without write permission would not stop a privileged one.
    QFile blocker(temp.filePath(u"plain"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct TCase
    {
        QString File;
        bool Written;
    };
    // Three paths: one with three missing folder levels, one in a folder that exists, and one
    // below the plain file. Only the last may fail.
    const TCase cases[] = {
        {temp.filePath(u"a/b/c/TorvidConfig.set"_s), true},
        {temp.filePath(u"TorvidConfig.set"_s), true},
        {temp.filePath(u"plain/sub/TorvidConfig.set"_s), false},
    };
    for (const TCase& c : cases) {
        // Each case saves an object of its own, so no case can profit from what an earlier one has
        // left behind.
        auto configuration = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        configuration->SetConfigFileVersion(u"1.0"_s);
        if (c.Written) {
            TFunc_EditTorvidConfiguration::Save(*configuration, c.File, nullptr);
            EXPECT_EQ(ReadConfiguration(c.File)->ConfigFileVersion(), u"1.0"_s) << c.File.toStdString();
        } else {
            try {
                TFunc_EditTorvidConfiguration::Save(*configuration, c.File, nullptr);
                // Reached only when the save returns without an error; without this line such a
                // return would pass unnoticed.
                ADD_FAILURE() << "no error for " << c.File.toStdString();
            } catch (const EBorlexError& error) {
                // The localized text holds a %s for the folder. Only the part before the
                // placeholder is compared with the start of the message, and the folder is looked
                // for separately, so the test holds in whatever language the text is.
                const QString text = LocalizedString(2759);
                EXPECT_TRUE(error.Message().startsWith(text.left(text.indexOf(u"%s"_s))) &&
                            error.Message().contains(temp.filePath(u"plain/sub"_s)))
                    << error.Message().toStdString();
            }
            // The failed save must not leave a file behind at the target path.
            EXPECT_FALSE(QFile::exists(c.File));
        }
    }
}

// A dependence of an input property, typed in its frame in the configuration dialog: the name is
// stored without the blanks around it and names the node, the condition as typed; hiding is the
// one kind and cannot be changed. OK writes both.
TEST(AnalysisConfigurationWindow, ADependenceTakesItsTrimmedNameAndItsConditionAsTyped)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    // The property and its dependence are added before the dialog opens, so that the tree has
    // nodes for them from the start. The dependence has neither name nor condition yet.
    auto* property = AnalysisConfiguration().InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    property->SetMacroName(u"DEPTH"_s);
    property->Dependencies()->AddClassToCollection<TWClass_InputPropertyDependence>();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        TWClass_InputPropertyDependence* edited =
            configuration->InputProperties()->Property(0)->Dependencies()->Dependence(0);
        // Selecting the object's node is what brings up its page. The frame is fetched only
        // afterwards, because ShownFrame gives the page that is shown at that moment.
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, edited));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_InputPropertyDependence>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RBVisibility()->isChecked());
        EXPECT_FALSE(frame->RBVisibility()->isEnabled());
        // The keys go straight into the edit and nothing leaves it afterwards. The checks below
        // therefore show that the object follows the typing and does not wait for the page to be
        // left.
        QTest::keyClicks(frame->EDName(), u"  deep water "_s);
        QTest::keyClicks(frame->ExpMemo(), u" $%DEPTH$ > 5,5 "_s);
        EXPECT_EQ(edited->Name(), u"deep water"_s);
        // Nothing is normalized in the condition: the outer blanks and the decimal comma of "5,5"
        // stay, unlike in the name.
        EXPECT_EQ(edited->Expression(), u" $%DEPTH$ > 5,5 "_s);
        // The dependence is still the selected node, so the current item of the tree is the one
        // that must have taken the new name.
        QTreeWidgetItem* node = dialog.ClassEditPanel()->PropertyTV()->currentItem();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(0), u"deep water"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    // The pointers used in the dialog are not followed any further; the values are compared with a
    // fresh read of the written file.
    const auto written = ReadConfiguration(ConfigurationFile());
    ASSERT_EQ(written->InputProperties()->Count(), 1);
    const TWClass_InputPropertyDependencies* dependencies = written->InputProperties()->Property(0)->Dependencies();
    ASSERT_EQ(dependencies->Count(), 1);
    EXPECT_EQ(dependencies->Dependence(0)->Name(), u"deep water"_s);
    EXPECT_EQ(dependencies->Dependence(0)->Expression(), u" $%DEPTH$ > 5,5 "_s);
}

// A new text definition: a choice from its enumeration, 80 characters, only the constant allowed
// and marked as default. The code-list kind brings its node and takes it away again; a default
// kind whose allowance goes keeps the page open (4219), as does allowing no kind (4218). OK writes
// what was chosen.
TEST(AnalysisConfigurationWindow, ATextDefinitionOffersItsKindsAndChecksItsDefault)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    AddProperty(u"SOIL"_s, TInputPropertyType::iptp_text);
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        // Taken from the configuration the dialog edits, by its macro, so that the following steps
        // need no pointer from outside the dialog.
        TWClass_InputProperty* property = PropertyNamed(*configuration, u"SOIL"_s);
        ASSERT_NE(property, nullptr);
        TWClass_InputPropertyString* text = property->StringDefinitions();
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, text));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_InputPropertyString>(dialog);
        ASSERT_NE(frame, nullptr);
        using F = TWFRM_InputPropertyString;
        EXPECT_TRUE(frame->RBEnum()->isChecked());
        EXPECT_EQ(frame->SpinLength()->Text(), u"80"_s);
        EXPECT_FALSE(frame->SpinLength()->isEnabled());
        EXPECT_TRUE(frame->MeEnum()->isEnabled());
        // The same three checks for the four rows. A default can be chosen only for a kind that is
        // allowed, so with just the constant allowed its button is the single one enabled. The
        // trace names the row when a check fails.
        for (int row : {F::RowNoValue, F::RowAuto, F::RowConstant, F::RowList}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(frame->AllowBox(row)->isChecked(), row == F::RowConstant);
            EXPECT_EQ(frame->DefaultButton(row)->isChecked(), row == F::RowConstant);
            EXPECT_EQ(frame->DefaultButton(row)->isEnabled(), row == F::RowConstant);
        }
        QTest::keyClicks(frame->MeEnum(), u"clay"_s);
        // Return starts a new line in the memo, and each line is one value: "clay", Return and
        // "sand" give "clay\nsand".
        QTest::keyClick(frame->MeEnum(), Qt::Key_Return);
        QTest::keyClicks(frame->MeEnum(), u"sand"_s);
        EXPECT_EQ(text->Enumeration(), u"clay\nsand"_s);

        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        // The choice of a kind acts at once on three places: the type in the object, the node of
        // the code list in the tree, and the edits that are enabled. Each click below is checked
        // on these.
        driver.Click(frame->RBDictionary());
        EXPECT_EQ(text->PropertyType(), TInpPropTp::tipt_Dict);
        EXPECT_NE(tree->SearchNodeByData(text->Dictionary(), false), nullptr);
        EXPECT_FALSE(frame->MeEnum()->isEnabled());
        driver.Click(frame->RBFreeText());
        EXPECT_EQ(text->PropertyType(), TInpPropTp::tipt_Simple);
        EXPECT_EQ(tree->SearchNodeByData(text->Dictionary(), false), nullptr);
        EXPECT_TRUE(frame->SpinLength()->isEnabled());
        // The old 80 is selected first so that the typed digits replace it; otherwise they would
        // be added to it.
        frame->SpinLength()->Editor()->selectAll();
        QTest::keyClicks(frame->SpinLength()->Editor(), u"120"_s);
        EXPECT_EQ(text->PropertyLength(), 120);
        // Back to the enumeration, the kind expected in the file. The list typed earlier and the
        // length of 120 must both survive the detour over the other kinds.
        driver.Click(frame->RBEnum());

        // From here on the allowances are changed step by step to reach each refusal once: list
        // allowed, constant withdrawn, list withdrawn, list allowed again.
        driver.Click(frame->AllowBox(F::RowList));
        EXPECT_TRUE(frame->DefaultButton(F::RowList)->isEnabled());
        driver.Click(frame->AllowBox(F::RowConstant));
        EXPECT_FALSE(frame->DefaultButton(F::RowConstant)->isEnabled());
        // Withdrawing the allowance disables the button but does not move the default. The
        // definition now has a default that is not allowed, and this is the state refused on
        // leaving.
        EXPECT_TRUE(frame->DefaultButton(F::RowConstant)->isChecked());
        EXPECT_EQ(LeaveTo(driver, dialog, property, true), LocalizedString(4219).simplified());
        driver.Click(frame->AllowBox(F::RowList));
        // Now no kind is allowed at all, while the constant is still marked as default. The
        // message about the missing kinds comes before the one about the default.
        EXPECT_EQ(LeaveTo(driver, dialog, property, true), LocalizedString(4218).simplified());
        driver.Click(frame->AllowBox(F::RowList));
        // Both conditions are met again: the list is allowed and it is the default. Only then does
        // the page let go, without a message.
        driver.Click(frame->DefaultButton(F::RowList));
        EXPECT_EQ(text->DefaultInputType(), TInputPropertyVariationType::ipnt_list);
        EXPECT_EQ(LeaveTo(driver, dialog, property, false), QString());
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    const TWClass_InputProperty* soil = PropertyNamed(*written, u"SOIL"_s);
    ASSERT_NE(soil, nullptr);
    const TWClass_InputPropertyString* stored = soil->StringDefinitions();
    // The file must hold the last state of each choice and none of the intermediate ones:
    // enumeration as the kind, 120 as the length, and the list as the only allowed kind that was
    // touched.
    EXPECT_EQ(stored->PropertyType(), TInpPropTp::tipt_Enum);
    EXPECT_EQ(stored->Enumeration(), u"clay\nsand"_s);
    EXPECT_EQ(stored->PropertyLength(), 120);
    EXPECT_FALSE(stored->AllowInputTypeConstant());
    EXPECT_TRUE(stored->AllowInputTypeList());
    EXPECT_EQ(stored->DefaultInputType(), TInputPropertyVariationType::ipnt_list);
}

// A file-name definition: the filter is stored without the blanks typed around it, an output
// file is chosen by its button, and the empty name is allowed by its box.
TEST(AnalysisConfigurationWindow, AFileNameDefinitionTakesItsTrimmedFilter)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    AddProperty(u"OUT"_s, TInputPropertyType::iptp_filename);
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        TWClass_InputProperty* property = PropertyNamed(*configuration, u"OUT"_s);
        ASSERT_NE(property, nullptr);
        TWClass_InputPropertyFileName* file = property->FileNameDefinitions();
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, file));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_InputPropertyFileName>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RBIn()->isChecked());
        // Only a part of the label is compared, the example of extensions; the text around it may
        // vary.
        EXPECT_TRUE(frame->LBExt()->text().contains(u"*.txt;*.asc;*.csv;*.las;*.gef"_s));
        QTest::keyClicks(frame->EDExt(), u"  XML (*.xml)|*.xml  "_s);
        // The blanks inside the filter stay and only the outer ones go, so "XML (*.xml)" keeps the
        // blank before its bracket.
        EXPECT_EQ(file->FileExtensions(), u"XML (*.xml)|*.xml"_s);
        // Neither this choice nor the next is checked in the dialog. Both differ from what a new
        // definition has or are read back from the file below, where they must appear as the
        // output type and the allowed empty name.
        driver.Click(frame->RBOut());
        driver.Click(frame->CBNoValue());
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    const TWClass_InputProperty* out = PropertyNamed(*written, u"OUT"_s);
    ASSERT_NE(out, nullptr);
    const TWClass_InputPropertyFileName* stored = out->FileNameDefinitions();
    EXPECT_EQ(stored->FileExtensions(), u"XML (*.xml)|*.xml"_s);
    EXPECT_EQ(stored->FileType(), TInputPropertyFileType::ipfnt_Out);
    EXPECT_TRUE(stored->AllowInputTypeNoValue());
}

// A reference of an analysis chooses its property among those of the configuration and shows what
// it is; the check in a sequence and the automatic value are kept; clearing "Allow automatic
// value" disables the default box but leaves its flag.
TEST(AnalysisConfigurationWindow, AReferenceChoosesItsPropertyAmongTheConfigurations)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    // Two properties of different types, so that the choice of the second one can be told from a
    // preset of the first.
    AddProperty(u"BASE"_s, TInputPropertyType::iptp_numeric);
    TWClass_InputProperty* soil = AddProperty(u"GROUND"_s, TInputPropertyType::iptp_text);
    // A reference keeps the GUID of its property and not its name. The string is copied here and
    // serves for the checks in the dialog as well as for those on the file.
    const QString soilGUID = soil->PropertyGUID();
    ASSERT_FALSE(soilGUID.isEmpty());
    auto* analysis = AnalysisConfiguration().Torvid_Analyses()->AddClassToCollection<TWClass_Torvid_Analyse>();
    // The reference is added without a GUID, which is why the page opens with nothing selected.
    analysis->PropertyRefs()->AddClassToCollection<TWClass_InputPropertyRef>();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        // The new analysis was appended, so it is the last one whatever the configuration held
        // before. The same way is used again on the file that was read.
        auto* reference = dynamic_cast<TWClass_InputPropertyRef*>(
            configuration->Torvid_Analyses()
                ->Item(configuration->Torvid_Analyses()->Count() - 1)
                ->PropertyRefs()
                ->CollectionItemClass(0));
        ASSERT_NE(reference, nullptr);
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, reference));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_InputPropertyRef>(dialog);
        ASSERT_NE(frame, nullptr);
        // Every property of the configuration is offered by its name.
        ASSERT_EQ(frame->CbxName()->count(), configuration->InputProperties()->Count());
        EXPECT_GE(frame->CbxName()->findText(u"BASE"_s), 0);
        // Without a stored GUID no entry is preselected; -1 is the index of a combo box without a
        // selection.
        EXPECT_EQ(frame->CbxName()->currentIndex(), -1);
        EXPECT_TRUE(frame->SeriesButton(0)->isChecked());
        EXPECT_FALSE(frame->CBAutoIsDefault()->isEnabled());
        driver.Choose(frame->CbxName(), u"GROUND"_s);
        EXPECT_EQ(reference->GUID(), soilGUID);
        // The labels are filled at the moment of the choice, from the chosen property: its GUID,
        // its description, and the text 3445 for its type.
        EXPECT_EQ(frame->LBGUID()->text(), soilGUID);
        EXPECT_EQ(frame->LBComment()->text(), u"ground"_s);
        EXPECT_EQ(frame->LBType()->text(), LocalizedString(3445));
        driver.Click(frame->SeriesButton(3));
        EXPECT_EQ(reference->SeriesValueCheck(), TPropRefSeriesValueCheck::prrsvch_increase_equal);
        // The box for the automatic value is clicked twice with the default box in between. The
        // first click makes the default available, the second withdraws the allowance while the
        // default flag is already set.
        driver.Click(frame->CBAuto());
        EXPECT_TRUE(frame->CBAutoIsDefault()->isEnabled());
        driver.Click(frame->CBAutoIsDefault());
        driver.Click(frame->CBAuto());
        EXPECT_FALSE(frame->CBAutoIsDefault()->isEnabled());
        // The flag is kept although its box is disabled, so it is there again should the automatic
        // value be allowed once more.
        EXPECT_TRUE(reference->AutomaticValueIsDefault());
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    ASSERT_GE(written->Torvid_Analyses()->Count(), 1);
    const auto* stored = dynamic_cast<const TWClass_InputPropertyRef*>(
        written->Torvid_Analyses()->Item(written->Torvid_Analyses()->Count() - 1)->PropertyRefs()->CollectionItemClass(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GUID(), soilGUID);
    EXPECT_EQ(stored->SeriesValueCheck(), TPropRefSeriesValueCheck::prrsvch_increase_equal);
    // The pair "not allowed, but default" must also come through the file unchanged; neither the
    // save nor the load may adjust one to the other.
    EXPECT_FALSE(stored->AllowAutomaticValue());
    EXPECT_TRUE(stored->AutomaticValueIsDefault());
}

// A reference outside a configuration offers no property and shows nothing of one.
TEST(InputPropertyRefFrame, OutsideAConfigurationTheListIsEmpty)
{
    // This list is a root of its own, with no configuration above it from which properties could
    // be offered.
    auto references = TW_Borlex::CreateRoot<TWClass_InputPropertyRefs>();
    auto* reference = references->AddClassToCollection<TWClass_InputPropertyRef>();
    reference->SetGUID(u"{P-NONE}"_s);
    // No window driver starts the program in this test, so the page classes are registered here
    // before the host opens a node.
    RegisterFrameClasses();
    TPropertyFrameHost host(QSize(800, 500), 200);
    // The host takes the list first and then opens the node of the reference below it; the
    // reference itself is owned by the list.
    host.Open(references.get());
    auto* frame = dynamic_cast<TWFRM_InputPropertyRef*>(host.OpenNode(reference));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CbxName()->count(), 0);
    EXPECT_EQ(frame->LBGUID()->text(), QString());
    EXPECT_EQ(frame->LBType()->text(), QString());
    // A GUID that cannot be resolved leaves the labels empty but is not cleared: just opening the
    // page changes nothing in the object.
    EXPECT_EQ(reference->GUID(), u"{P-NONE}"_s);
}

// The configuration's page: the version is stored without the blanks around it, and its XML
// export writes class XML that xmllint reads; OK writes the version.
TEST(AnalysisConfigurationWindow, TheVersionIsTrimmedAndTheXMLExportIsWellFormed)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    QTemporaryDir dir;
    const QString xml = dir.filePath(u"configuration.xml"_s);
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        // The configuration itself has a page too, on its own node, beside the pages of its parts.
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, configuration));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_Config>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->BTXML()->icon().isNull());
        EXPECT_FALSE(frame->BTXML()->toolTip().isEmpty());
        driver.Type(frame->EDVersion(), u" 2.5.1 "_s);
        EXPECT_EQ(configuration->ConfigFileVersion(), u"2.5.1"_s);
        // The answer for the file dialog is registered before the click that opens it, because the
        // dialog runs inside that click.
        driver.OnFileDialog(xml);
        driver.Click(frame->BTXML());
        // Checked while the configuration dialog is still open, so that a missing file dialog is
        // noticed here and not only after OK.
        driver.ExpectAllWindowsSeen();
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ReadConfiguration(ConfigurationFile())->ConfigFileVersion(), u"2.5.1"_s);
    ASSERT_TRUE(QFile::exists(xml));
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(xml)));
    // These checks on the content stand beside xmllint, because a file can be well formed and yet
    // hold something else. The export was made before OK, so the "2.5.1" in it comes from the
    // edited object and not from the saved file.
    EXPECT_TRUE(PropertyDialogSteps::Bytes(xml).contains("BorlexClass"));
    EXPECT_TRUE(PropertyDialogSteps::Bytes(xml).contains("2.5.1"));
}

// An analysis type's page: its name right-trimmed names the node; it may depend on itself, and the
// empty entry clears the dependency; a post-processing analysis shows its result types, whose
// number is refused above 10000 or emptied and keeps the stored one.
TEST(AnalysisConfigurationWindow, AnAnalysisMayDependOnItselfAndItsResultsAreCounted)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    // Pad is added before Pile, so Pile is the last analysis of the list. The checks below rely on
    // this when they compare with the item at Count() - 1.
    auto* pad = AnalysisConfiguration().Torvid_Analyses()->AddClassToCollection<TWClass_Torvid_Analyse>();
    pad->SetName(u"Pad"_s);
    auto* pile = AnalysisConfiguration().Torvid_Analyses()->AddClassToCollection<TWClass_Torvid_Analyse>();
    pile->SetName(u"Pile"_s);
    const QString pileGUID = pile->GUID();
    // The test renames this analysis in the dialog, so it is found again by its GUID, both there
    // and in the written file.
    const QString padGUID = pad->GUID();
    ASSERT_FALSE(padGUID.isEmpty());
    // Declared outside the handler because it is set in the dialog and compared with the file
    // after the dialog is closed.
    bool active = false;
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        TWClass_Torvid_Analyse* analysis = configuration->Torvid_Analyses()->FindAnalysis(padGUID);
        ASSERT_NE(analysis, nullptr);
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, analysis));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_Analyse>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LBGUID()->text(), u"GUID: "_s + padGUID);
        // Every analysis of the configuration and the empty entry, sorted.
        EXPECT_EQ(frame->CbxDepAnalysis()->count(), configuration->Torvid_Analyses()->Count() + 1);
        // The empty string sorts before every name and so stands first.
        EXPECT_EQ(frame->CbxDepAnalysis()->itemText(0), QString());
        // An analysis without a dependency shows no selection, which is not the same as having the
        // empty entry selected at index 0.
        EXPECT_EQ(frame->CbxDepAnalysis()->currentIndex(), -1);
        // Three choices in a row: itself, the empty entry, and Pile. The last one stays and is the
        // dependency expected in the file.
        driver.Choose(frame->CbxDepAnalysis(), u"Pad"_s);
        EXPECT_EQ(analysis->DependOnAnalysisGUID(), padGUID);
        driver.Choose(frame->CbxDepAnalysis(), QString());
        EXPECT_EQ(analysis->DependOnAnalysisGUID(), QString());
        driver.Choose(frame->CbxDepAnalysis(), u"Pile"_s);
        driver.Type(frame->EDName(), u" Pad B  "_s);
        // Only the trailing blanks go: " Pad B  " becomes " Pad B", and the node shows the name
        // with its leading blank.
        EXPECT_EQ(analysis->Name(), u" Pad B"_s);
        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        ASSERT_NE(tree->SearchNodeByData(analysis, false), nullptr);
        EXPECT_EQ(tree->SearchNodeByData(analysis, false)->text(0), u" Pad B"_s);
        // The target is the opposite of the present state, so the click is a real change whatever
        // a new analysis starts with.
        active = !analysis->IsActive();
        driver.Click(frame->CBActive());
        EXPECT_EQ(analysis->IsActive(), active);

        driver.Click(frame->RBPostProc());
        EXPECT_EQ(analysis->AnalysisProcessType(), TAnalysisProcessType::ganltp_postprocessing);
        // The process type decides which children the analysis shows: the node of the models goes
        // and the node of the result types comes.
        EXPECT_EQ(tree->SearchNodeByData(analysis->Models(), false), nullptr);
        ASSERT_NE(tree->SearchNodeByData(analysis->ExeResultTypes(), false), nullptr);
        auto* result = analysis->ExeResultTypes()->AddClassToCollection<TWClass_Torvid_Analyse_ExeResultType>();
        // The result type was added to the object behind the back of the tree. Without the refresh
        // there would be no node that the next line could select.
        analysis->TreeViewUI_RefreshChildNodes(true);
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, result));
        auto* counts = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_Analyse_ExeResultType>(dialog);
        ASSERT_NE(counts, nullptr);
        driver.Choose(counts->CbxAnalysisTypes(), u"Pile"_s);
        // The box shows names, but the GUID of the chosen analysis is stored.
        EXPECT_EQ(result->ResultAnalysisTypeGUID(), configuration->Torvid_Analyses()->Item(
                                                        configuration->Torvid_Analyses()->Count() - 1)->GUID());
        driver.Type(counts->EDMax()->Editor(), u"250"_s);
        // Tab leaves the edit, and this is when the number is checked and taken.
        QTest::keyClick(counts->EDMax()->Editor(), Qt::Key_Tab);
        EXPECT_EQ(result->MaxSelectedResults(), 250);
        {
            // The recorder lives only in this block, so its count covers this one entry and the
            // next block starts from zero.
            TMessageDialogRecorder messages;
            // 10001 is the first number above the limit, so a limit that is off by one would show
            // here.
            driver.Type(counts->EDMax()->Editor(), u"10001"_s);
            QTest::keyClick(counts->EDMax()->Editor(), Qt::Key_Tab);
            EXPECT_EQ(messages.Texts().size(), 1);
        }
        EXPECT_EQ(result->MaxSelectedResults(), 250);
        // An emptied number is refused and shows the stored one again.
        {
            TMessageDialogRecorder messages;
            driver.Type(counts->EDMax()->Editor(), QString());
            QTest::keyClick(counts->EDMax()->Editor(), Qt::Key_Tab);
            EXPECT_EQ(messages.Texts().size(), 1);
            EXPECT_EQ(messages.Texts().join(u'|').simplified(), LocalizedString(6067).simplified());
        }
        // The edit shows the stored number again after the refusal, so edit and object agree when
        // OK is clicked.
        EXPECT_EQ(counts->EDMax()->Text(), u"250"_s);
        EXPECT_EQ(result->MaxSelectedResults(), 250);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    const TWClass_Torvid_Analyse* stored = written->Torvid_Analyses()->FindAnalysis(padGUID);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Name(), u" Pad B"_s);
    EXPECT_EQ(stored->IsActive(), active);
    // Pile is again the last analysis in the file, so the dependency is compared with a GUID that
    // was itself read from there. Together with the check on the result type this shows that the
    // GUIDs survive the save.
    EXPECT_EQ(stored->DependOnAnalysisGUID(), written->Torvid_Analyses()->Item(written->Torvid_Analyses()->Count() - 1)->GUID());
    EXPECT_EQ(stored->AnalysisProcessType(), TAnalysisProcessType::ganltp_postprocessing);
    ASSERT_EQ(stored->ExeResultTypes()->Count(), 1);
    const auto* storedResult =
        dynamic_cast<const TWClass_Torvid_Analyse_ExeResultType*>(stored->ExeResultTypes()->CollectionItemClass(0));
    ASSERT_NE(storedResult, nullptr);
    EXPECT_EQ(storedResult->MaxSelectedResults(), 250);
    EXPECT_EQ(storedResult->ResultAnalysisTypeGUID(), pileGUID);
}

// A list of input objects offers no adding (there is nothing to choose), only deleting; a list of
// analysis references outside an analysis list has no candidates either.
TEST(AnalysisConfigurationLists, AddingAnInputObjectAddsNothing)
{
    // Needed for the host further down: no program is started here that would have registered the
    // pages.
    RegisterFrameClasses();
    auto workflow = TW_Borlex::CreateRoot<TWClass_Torvid_Workflow>();
    EXPECT_EQ(workflow->DependentAnalyses()->GetUserClassName(), LocalizedString(8591));
    EXPECT_EQ(workflow->CompatibleAnalyses()->GetUserClassName(), LocalizedString(8593));
    // The list fills this vector with the objects a user could choose from; the caller owns what
    // is put in. It stays empty, because the workflow stands alone, without a list of analyses.
    std::vector<std::unique_ptr<TW_Borlex>> candidates;
    workflow->DependentAnalyses()->ListViewUI_SelectNewClass(candidates);
    EXPECT_TRUE(candidates.empty());

    auto objects = TW_Borlex::CreateRoot<TWClass_Torvid_InputObjects>();
    TPropertyFrameHost host(QSize(800, 500), 200);
    host.Open(objects.get());
    auto* frame = dynamic_cast<TWFRM_Collection*>(host.OpenNode(objects.get()));
    ASSERT_NE(frame, nullptr);
    TBorlexSpeedButton* add = frame->Button(TWFRM_Collection::cb_Add);
    // The add button may be missing altogether or just hidden; for the user the effect is the
    // same, so both are accepted. The delete button has to exist and be visible.
    EXPECT_TRUE(!add || !add->isVisible());
    TBorlexSpeedButton* remove = frame->Button(TWFRM_Collection::cb_Delete);
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_EQ(objects->Count(), 0);
}

// Workflows, input objects and driving systems are classes of their own under their numbers, and
// a stream keeps what they hold.
TEST(AnalysisConfigurationLists, WorkflowsInputObjectsAndDrivingSystemsKeepTheirContent)
{
    // Every number of the range must have a registered class that is built. The number is printed
    // with a failed check, since the loop would not tell otherwise which class it was.
    for (uint16_t number = 1217; number <= 1222; ++number) {
        const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(number);
        ASSERT_NE(cls, nullptr) << number;
        EXPECT_FALSE(cls->IsStandIn()) << number;
    }
    auto workflow = TW_Borlex::CreateRoot<TWClass_Torvid_Workflow>();
    auto* ref = workflow->CompatibleAnalyses()->AddClassToCollection<TWClass_Torvid_AnalyseRef>();
    ref->SetGUID(u"{A-PILE}"_s);
    ref->SetModuleExecutionType(TModuleExecutionType::met_Simultan);
    auto readWorkflow = TW_Borlex::CreateRoot<TWClass_Torvid_Workflow>();
    // The content goes through bytes into a second object, so nothing can be equal just because it
    // is the same object in memory.
    readWorkflow->LoadFromBytes(workflow->SaveToBytes());
    // The reference must come back in the list it was added to. The other list of the workflow is
    // checked to be empty, which would reveal the two being mixed up.
    ASSERT_EQ(readWorkflow->CompatibleAnalyses()->Count(), 1);
    EXPECT_EQ(readWorkflow->DependentAnalyses()->Count(), 0);
    EXPECT_EQ(readWorkflow->CompatibleAnalyses()->Ref(0)->GUID(), u"{A-PILE}"_s);
    EXPECT_EQ(readWorkflow->CompatibleAnalyses()->Ref(0)->ModuleExecutionType(), TModuleExecutionType::met_Simultan);
    EXPECT_EQ(readWorkflow->GetUserClassName(), LocalizedString(4129));

    auto objects = TW_Borlex::CreateRoot<TWClass_Torvid_InputObjects>();
    auto* object = objects->AddClassToCollection<TWClass_Torvid_InputObject>();
    // A new object starts with the project as its origin. The test stores the database instead, so
    // an object that was read with mere defaults would fail the check below.
    EXPECT_EQ(object->SelectedFrom(), TSelectedFrom::tsf_project);
    object->SetSelectedFrom(TSelectedFrom::tsf_database);
    object->SetAnalyseGUID(u"{A-PAD}"_s);
    auto readObjects = TW_Borlex::CreateRoot<TWClass_Torvid_InputObjects>();
    readObjects->LoadFromBytes(objects->SaveToBytes());
    ASSERT_EQ(readObjects->Count(), 1);
    const auto* readObject = dynamic_cast<const TWClass_Torvid_InputObject*>(readObjects->CollectionItemClass(0));
    ASSERT_NE(readObject, nullptr);
    EXPECT_EQ(readObject->SelectedFrom(), TSelectedFrom::tsf_database);
    EXPECT_EQ(readObject->AnalyseGUID(), u"{A-PAD}"_s);
    // Outside an analysis list the analysis is not found.
    EXPECT_EQ(readObject->GetUserClassName(), LocalizedString(8953));

    auto systems = TW_Borlex::CreateRoot<TWClass_Torvid_DrivingSystems>();
    // A driving system carries an analysis of its own. The name is set on this inner object, so
    // the test covers the nested content and not only the count of the systems.
    systems->AddClassToCollection<TWClass_Torvid_DrivingSystem>()->Torvid_Analyse()->SetName(u"Hammer"_s);
    auto readSystems = TW_Borlex::CreateRoot<TWClass_Torvid_DrivingSystems>();
    readSystems->LoadFromBytes(systems->SaveToBytes());
    ASSERT_EQ(readSystems->Count(), 1);
    const auto* system = dynamic_cast<const TWClass_Torvid_DrivingSystem*>(readSystems->CollectionItemClass(0));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Torvid_Analyse()->Name(), u"Hammer"_s);
    EXPECT_EQ(readSystems->GetUserClassName(), LocalizedString(10030));
}

// The name pages of the configuration's parts, from their nodes: a name typed with blanks around
// it keeps its leading ones (a translation trims both), names the node, and OK writes it; a part
// with a GUID shows it.
TEST(AnalysisConfigurationWindow, ThePartsOfTheConfigurationKeepTheirTypedNames)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    // The dialog edits this same object, which is asserted when it opens. The pointers taken below
    // therefore stay usable inside the handler.
    TWClass_Torvid_Config& configuration = AnalysisConfiguration();
    auto* analysis = configuration.Torvid_Analyses()->AddClassToCollection<TWClass_Torvid_Analyse>();
    // The parts hang below each other: the standard in the model and the model in the analysis.
    // The translation belongs to the analysis, while unit and unit system belong to the unit
    // configuration.
    auto* model = analysis->Models()->AddClassToCollection<TWClass_Torvid_Analyse_Model>();
    auto* norm = model->Torvid_Norms()->AddClassToCollection<TWClass_Torvid_Analyse_Norm>();
    auto* translation = analysis->ParameterTranslations()->AddClassToCollection<TWClass_Torvid_ParameterTranslation>();
    auto* unit = configuration.Torvid_UnitConfig()->TorvidUnits()->AddClassToCollection<TWClass_Torvid_Unit>();
    auto* system = configuration.Torvid_UnitConfig()->TorvidUnitSystems()->AddClassToCollection<TWClass_Torvid_UnitSystem>();
    // The parts are found again in the written file by their place or their GUID.
    const QString analysisGUID = analysis->GUID();
    // Copied before the dialog, because the file is read into new objects that only the GUID
    // connects with these.
    const QString unitGUID = unit->GUID();
    const QString systemGUID = system->GUID();
    // One row for each page. The pages have different classes, so a row names the edit and the
    // GUID label by their object names and brings a function that reads the name back from the
    // object.
    struct TCase
    {
        TW_Borlex* Object;
        const char* Edit;
        QString Stored;
        // Each function casts to the class of the object in its own row, so the object and the
        // function of a row must be changed together.
        std::function<QString(const TW_Borlex&)> Read;
        QString GUID;
        // Null for a part that has no GUID to show; the check of the label is then left out.
        const char* GuidLabel;
    };
    const TCase cases[] = {
        {model, "EDName", u"  Bearing"_s, [](const TW_Borlex& o) { return static_cast<const TWClass_Torvid_Analyse_Model&>(o).ModelName(); },
         model->GUID(), "LBGUID"},
        {norm, "EDName", u"  EC 7"_s, [](const TW_Borlex& o) { return static_cast<const TWClass_Torvid_Analyse_Norm&>(o).Name(); },
         norm->GUID(), "LBGuid"},
        {translation, "EDXMLName", u"phi"_s,
         [](const TW_Borlex& o) { return static_cast<const TWClass_Torvid_ParameterTranslation&>(o).XMLName(); }, QString(),
         nullptr},
        {unit, "EDLongName", u"  kilonewton"_s, [](const TW_Borlex& o) { return static_cast<const TWClass_Torvid_Unit&>(o).LongName(); },
         unit->GUID(), "LBGUID"},
        {system, "EDName", u"  SI"_s, [](const TW_Borlex& o) { return static_cast<const TWClass_Torvid_UnitSystem&>(o).Name(); },
         system->GUID(), "LBGUID"},
    };
    // What is typed for the row of the same index in the table above; both arrays need the same
    // order and length. Row 0 types "  Bearing  " and expects "  Bearing", while row 2, the
    // translation, types "  phi  " and expects "phi".
    const QString typed[] = {u"  Bearing  "_s, u"  EC 7 "_s, u"  phi  "_s, u"  kilonewton "_s, u"  SI   "_s};
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* edited = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        ASSERT_EQ(edited, &configuration);
        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const TCase& c = cases[i];
            SCOPED_TRACE(i);
            ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, c.Object)) << c.Object->GetUserClassName().toStdString();
            // The page is taken as its base class, whatever its own class is. An empty list of
            // active pages gives null, so the assertion below reports it before front() would be
            // called on an empty list.
            TW3PropertyFrame* frame = dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames().empty()
                                          ? nullptr
                                          : TBorlexFrameHandler::FrameOf(
                                                dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames().front());
            ASSERT_NE(frame, nullptr);
            // Searched by object name among the children of the page, so renaming the edit in the
            // form makes this lookup return null and fail.
            auto* edit = frame->findChild<TBorlexEdit*>(QString::fromLatin1(c.Edit));
            ASSERT_NE(edit, nullptr);
            driver.Type(edit, typed[i]);
            EXPECT_EQ(c.Read(*c.Object), c.Stored);
            // The node must show the user name of the object. This is compared right after the
            // typing, so the tree has to follow the name without being rebuilt by the test.
            EXPECT_EQ(tree->SearchNodeByData(c.Object, false)->text(0), c.Object->GetUserClassName());
            if (c.GuidLabel) {
                auto* guid = frame->findChild<TBorlexLabel*>(QString::fromLatin1(c.GuidLabel));
                ASSERT_NE(guid, nullptr);
                EXPECT_EQ(guid->text(), u"GUID: "_s + c.GUID);
            }
        }
        // The loop has ended on the page of the unit system, so the standard is selected once more
        // for its check box, the one part of this test that is not a name.
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, norm));
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_Analyse_Norm>(dialog);
        ASSERT_NE(page, nullptr);
        driver.Click(page->Check_GroundModel());
        EXPECT_TRUE(norm->UseForExclusiveGroundModel());
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    const TWClass_Torvid_Analyse* stored = written->Torvid_Analyses()->FindAnalysis(analysisGUID);
    ASSERT_NE(stored, nullptr);
    // The count is checked first, since the parts without a search by GUID are then taken at index
    // 0, where the single added one must be.
    ASSERT_EQ(stored->Models()->Count(), 1);
    const auto* storedModel = dynamic_cast<const TWClass_Torvid_Analyse_Model*>(stored->Models()->CollectionItemClass(0));
    ASSERT_NE(storedModel, nullptr);
    EXPECT_EQ(storedModel->ModelName(), u"  Bearing"_s);
    const auto* storedNorm = dynamic_cast<const TWClass_Torvid_Analyse_Norm*>(storedModel->Torvid_Norms()->CollectionItemClass(0));
    ASSERT_NE(storedNorm, nullptr);
    EXPECT_EQ(storedNorm->Name(), u"  EC 7"_s);
    EXPECT_TRUE(storedNorm->UseForExclusiveGroundModel());
    const auto* storedTranslation =
        dynamic_cast<const TWClass_Torvid_ParameterTranslation*>(stored->ParameterTranslations()->CollectionItemClass(0));
    ASSERT_NE(storedTranslation, nullptr);
    EXPECT_EQ(storedTranslation->XMLName(), u"phi"_s);
    // Unit and unit system are searched by GUID, so it does not matter how many others the unit
    // configuration holds or in which order.
    const TWClass_Torvid_Unit* storedUnit = written->Torvid_UnitConfig()->TorvidUnits()->FindUnit(unitGUID);
    ASSERT_NE(storedUnit, nullptr);
    EXPECT_EQ(storedUnit->LongName(), u"  kilonewton"_s);
    const TWClass_Torvid_UnitSystem* storedSystem =
        written->Torvid_UnitConfig()->TorvidUnitSystems()->FindUnitSystem(systemGUID);
    ASSERT_NE(storedSystem, nullptr);
    EXPECT_EQ(storedSystem->Name(), u"  SI"_s);
}

// A foundation class and its type from their nodes: names right-trimmed, the sublevel name kept
// as typed and offered only while the type has sublevel properties, the drawing type; a standard's
// foundation type is chosen among the types of every class. OK writes them.
TEST(AnalysisConfigurationWindow, FoundationTypesAreNamedAndChosenByTheStandards)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    TWClass_Torvid_Config& configuration = AnalysisConfiguration();
    auto* foundationClass =
        configuration.Torvid_FoundationClasses()->AddClassToCollection<TWClass_Torvid_FoundationClass>();
    auto* type = foundationClass->FoundationTypes()->AddClassToCollection<TWClass_Torvid_FoundationType>();
    // The one link between the two halves of the test: the type gets its name on its own page, and
    // the standard must refer to it by this GUID.
    const QString typeGUID = type->GUID();
    ASSERT_FALSE(typeGUID.isEmpty());
    auto* analysis = configuration.Torvid_Analyses()->AddClassToCollection<TWClass_Torvid_Analyse>();
    auto* model = analysis->Models()->AddClassToCollection<TWClass_Torvid_Analyse_Model>();
    auto* norm = model->Torvid_Norms()->AddClassToCollection<TWClass_Torvid_Analyse_Norm>();
    // The use of a foundation type in a standard is an object of its own. It starts without a GUID
    // and is filled on its page.
    auto* used = norm->Foundations()->AddClassToCollection<TWClass_Torvid_Analyse_FD_Type>();
    const QString analysisGUID = analysis->GUID();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, foundationClass));
        auto* classPage = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_FoundationClass>(dialog);
        ASSERT_NE(classPage, nullptr);
        EXPECT_FALSE(classPage->BTRefreshPreDef()->icon().isNull());
        EXPECT_FALSE(classPage->BTRefreshPreDef()->toolTip().isEmpty());
        driver.Type(classPage->EDName(), u"Shallow  "_s);
        EXPECT_EQ(foundationClass->Name(), u"Shallow"_s);
        // The refresh is clicked before the type is opened. The next step selects the type by the
        // same pointer, so the refresh has to leave the types the class already has in place.
        driver.Click(classPage->BTRefreshPreDef());

        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, type));
        auto* typePage = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_FoundationType>(dialog);
        ASSERT_NE(typePage, nullptr);
        driver.Type(typePage->EDName(), u" Pad  "_s);
        EXPECT_EQ(type->Name(), u" Pad"_s);
        EXPECT_FALSE(typePage->EDSublevelName()->isEnabled());
        // The edit for the sublevel name is disabled until this box is set, so the click has to
        // come before the typing.
        driver.Click(typePage->CBUseExtProps());
        EXPECT_TRUE(type->HasSections());
        ASSERT_TRUE(typePage->EDSublevelName()->isEnabled());
        driver.Type(typePage->EDSublevelName(), u"  deck "_s);
        // Unlike the two names above, this one keeps its blanks on both sides.
        EXPECT_EQ(type->SectionsName(), u"  deck "_s);
        driver.Click(typePage->RBSpudcan());
        EXPECT_EQ(type->DrawType(), TTorvidFoundationDrawType::torvfddt_spudcan);

        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, used));
        auto* usedPage = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_Analyse_FD_Type>(dialog);
        ASSERT_NE(usedPage, nullptr);
        EXPECT_EQ(usedPage->CbxName()->currentIndex(), -1);
        // The type got its name only a few steps earlier in this same dialog. The list must
        // already offer it as " Pad", with the leading blank, so the pages have to be visited in
        // this order.
        driver.Choose(usedPage->CbxName(), u" Pad"_s);
        EXPECT_EQ(used->FoundationTypeGUID(), typeGUID);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    // The search goes over all foundation classes of the file, so the class that holds the type
    // need not be known here.
    const TWClass_Torvid_FoundationType* storedType =
        written->Torvid_FoundationClasses()->FoundFoundationType(typeGUID);
    ASSERT_NE(storedType, nullptr);
    EXPECT_EQ(storedType->Name(), u" Pad"_s);
    EXPECT_EQ(storedType->SectionsName(), u"  deck "_s);
    EXPECT_EQ(storedType->DrawType(), TTorvidFoundationDrawType::torvfddt_spudcan);
    const TWClass_Torvid_Analyse* storedAnalysis = written->Torvid_Analyses()->FindAnalysis(analysisGUID);
    ASSERT_NE(storedAnalysis, nullptr);
    const auto* storedModel = dynamic_cast<const TWClass_Torvid_Analyse_Model*>(storedAnalysis->Models()->CollectionItemClass(0));
    ASSERT_NE(storedModel, nullptr);
    const auto* storedNorm = dynamic_cast<const TWClass_Torvid_Analyse_Norm*>(storedModel->Torvid_Norms()->CollectionItemClass(0));
    ASSERT_NE(storedNorm, nullptr);
    const auto* storedUse = dynamic_cast<const TWClass_Torvid_Analyse_FD_Type*>(storedNorm->Foundations()->CollectionItemClass(0));
    ASSERT_NE(storedUse, nullptr);
    // The reference in the file must equal the GUID from before the dialog, which the stored type
    // was also found by; the two therefore still belong together after the save.
    EXPECT_EQ(storedUse->FoundationTypeGUID(), typeGUID);
}

// A ground behaviour of a ground model is chosen by its long text among the configuration's
// behaviours and names its node; its display order is taken when the edit is left.
TEST(AnalysisConfigurationWindow, AGroundBehaviourIsChosenByItsLongText)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    TWClass_Torvid_Config& configuration = AnalysisConfiguration();
    // Code and long text differ on purpose: the page offers the long text, the object stores the
    // code, and the checks can tell one from the other.
    configuration.DictionaryGroundBehaviour()->Codes()->AddCode(u"GB-D"_s)->SetDefaultLong(u"drained slowly"_s);
    configuration.DictionaryGroundBehaviour()->Codes()->AddCode(u"GB-U"_s)->SetDefaultLong(u"undrained quickly"_s);
    auto* analysis = configuration.Torvid_Analyses()->AddClassToCollection<TWClass_Torvid_Analyse>();
    auto* model = analysis->Models()->AddClassToCollection<TWClass_Torvid_Analyse_Model>();
    auto* norm = model->Torvid_Norms()->AddClassToCollection<TWClass_Torvid_Analyse_Norm>();
    // The behaviour lies five levels down: analysis, model, standard, ground model, and then the
    // list of behaviours. The same path is walked again in the file that was read.
    auto* behaviour = norm->GroundModel()->GroundBehaviours()->AddClassToCollection<TWClass_Torvid_Analyse_GM_GBehaviour>();
    const QString analysisGUID = analysis->GUID();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, behaviour));
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_Torvid_Analyse_GM_GBehaviour>(dialog);
        ASSERT_NE(page, nullptr);
        // The entry that is not chosen is looked for too, so the list must offer the behaviours of
        // the configuration and not just the one in use.
        EXPECT_GE(page->CBGroundBehaviour()->findText(u"drained slowly"_s), 0);
        driver.Choose(page->CBGroundBehaviour(), u"undrained quickly"_s);
        EXPECT_EQ(behaviour->GBehaviourCode(), u"GB-U"_s);
        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        // The node takes the long text of the chosen code, although the object itself holds only
        // "GB-U".
        EXPECT_EQ(tree->SearchNodeByData(behaviour, false)->text(0), u"undrained quickly"_s);
        driver.Type(page->EDOrder()->Editor(), u"3"_s);
        QTest::keyClick(page->EDOrder()->Editor(), Qt::Key_Tab);
        EXPECT_EQ(behaviour->DisplayOrder(), 3);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    const TWClass_Torvid_Analyse* stored = written->Torvid_Analyses()->FindAnalysis(analysisGUID);
    ASSERT_NE(stored, nullptr);
    const auto* storedModel = dynamic_cast<const TWClass_Torvid_Analyse_Model*>(stored->Models()->CollectionItemClass(0));
    ASSERT_NE(storedModel, nullptr);
    const auto* storedNorm = dynamic_cast<const TWClass_Torvid_Analyse_Norm*>(storedModel->Torvid_Norms()->CollectionItemClass(0));
    ASSERT_NE(storedNorm, nullptr);
    const auto* storedBehaviour =
        dynamic_cast<const TWClass_Torvid_Analyse_GM_GBehaviour*>(storedNorm->GroundModel()->GroundBehaviours()->CollectionItemClass(0));
    ASSERT_NE(storedBehaviour, nullptr);
    // The code is what the file keeps; the long text shown in the tree belongs to the code list of
    // the configuration.
    EXPECT_EQ(storedBehaviour->GBehaviourCode(), u"GB-U"_s);
    EXPECT_EQ(storedBehaviour->DisplayOrder(), 3);
}
