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

QString ConfigurationFile()
{
    return BorlexConfig()->ConfigSystem()->TorvidConfFile();
}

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
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, systemChange ? u"1"_s : u"0"_s);
    BorlexConfig()->WriteString(u"System"_s, u"EditTorvidConfig"_s, editConfiguration ? u"1"_s : u"0"_s);
    driver.Stop();
    return driver.Start();
}

std::unique_ptr<TWClass_Torvid_Config> ReadConfiguration(const QString& file)
{
    auto read = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    read->LoadConfigFile(file, QString());
    return read;
}

} // namespace AnalysisConfigurationWindowTestDetail

using namespace AnalysisConfigurationWindowTestDetail;

TEST(AnalysisConfigurationWindow, WithBothKeysTheConfigurationIsEditedAndOKWritesIt)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = StartWithKeys(driver, true, true);
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = ConfigurationFile();
    ASSERT_FALSE(QFile::exists(file));
    driver.SelectNode({root});
    ASSERT_TRUE(Captions(driver).contains(LocalizedString(4972)));
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4981)));

    // Cancel after a change: nothing is written and the configuration is as before.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4980));
        EXPECT_EQ(dialog.size(), QSize(1200, 900));
        EXPECT_TRUE(dialog.ButtonOK->isVisible());
        auto* configuration = dynamic_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        ASSERT_NE(configuration, nullptr);
        EXPECT_EQ(configuration, &AnalysisConfiguration());
        configuration->SetConfigFileVersion(u"9.9"_s);
        // Cancel after changes asks first.
        driver.OnMessageBox([](const QString& text) { EXPECT_FALSE(text.isEmpty()); }, u"Yes"_s);
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(AnalysisConfiguration().ConfigFileVersion(), QString());

    // OK writes the file and gives the changed code list of ground behaviours to the registry.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        configuration->SetConfigFileVersion(u"2.4"_s);
        configuration->DictionaryGroundBehaviour()->Codes()->AddCode(u"DRAINED"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(file));
    const auto written = ReadConfiguration(file);
    EXPECT_EQ(written->ConfigFileVersion(), u"2.4"_s);
    EXPECT_EQ(written->DictionaryGroundBehaviour()->Codes()->Count(), 1);
    const TWClass_Dictionary* registered = DictionaryRegistration()->GetDictionaryByDescriptor(u"$GEGBEHA"_s);
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->Codes()->Count(), 1);
    EXPECT_EQ(registered->Codes()->CodeAt(0)->Code(), u"DRAINED"_s);
    EXPECT_NE(DictionaryRegistration()->GetDictionaryByDescriptor(u"$GEGTYPE"_s), nullptr);
}

TEST(AnalysisConfigurationWindow, WithoutTheKeysAnExistingFileIsOnlyShown)
{
    TBorlexWindowDriver driver;
    // Without the keys and without the file the root offers no configuration command at all.
    TBorlexOM& first = StartWithKeys(driver, false, true);
    driver.SelectNode({first.SY_TreeView()->topLevelItem(0)->text(0)});
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4972)));
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4981)));
    const QString file = ConfigurationFile();
    AnalysisConfiguration().SetConfigFileVersion(u"3.1"_s);
    TFunc_EditTorvidConfiguration::Save(AnalysisConfiguration(), file, nullptr);
    const QByteArray before = ReadFileBytes(file);
    ASSERT_FALSE(before.isEmpty());
    driver.Stop();

    TBorlexOM& window = driver.Start();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    ASSERT_TRUE(Captions(driver).contains(LocalizedString(4981)));
    EXPECT_FALSE(Captions(driver).contains(LocalizedString(4972)));
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4981));
        EXPECT_FALSE(dialog.ButtonOK->isVisible());
        EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(2730));
        EXPECT_EQ(static_cast<TWClass_Torvid_Config*>(dialog.WorkParams)->ConfigFileVersion(), u"3.1"_s);
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(4981));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ReadFileBytes(file), before);
}

// The save makes every missing folder; a folder that cannot be made names it with 2759 and writes
// nothing.
TEST(AnalysisConfigurationWindow, TheSaveMakesTheFolderOrNamesTheOneItCannotMake)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile blocker(temp.filePath(u"plain"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct TCase
    {
        QString File;
        bool Written;
    };
    const TCase cases[] = {
        {temp.filePath(u"a/b/c/TorvidConfig.set"_s), true},
        {temp.filePath(u"TorvidConfig.set"_s), true},
        {temp.filePath(u"plain/sub/TorvidConfig.set"_s), false},
    };
    for (const TCase& c : cases) {
        auto configuration = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        configuration->SetConfigFileVersion(u"1.0"_s);
        if (c.Written) {
            TFunc_EditTorvidConfiguration::Save(*configuration, c.File, nullptr);
            EXPECT_EQ(ReadConfiguration(c.File)->ConfigFileVersion(), u"1.0"_s) << c.File.toStdString();
        } else {
            try {
                TFunc_EditTorvidConfiguration::Save(*configuration, c.File, nullptr);
                ADD_FAILURE() << "no error for " << c.File.toStdString();
            } catch (const EBorlexError& error) {
                const QString text = LocalizedString(2759);
                EXPECT_TRUE(error.Message().startsWith(text.left(text.indexOf(u"%s"_s))) &&
                            error.Message().contains(temp.filePath(u"plain/sub"_s)))
                    << error.Message().toStdString();
            }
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
    auto* property = AnalysisConfiguration().InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    property->SetMacroName(u"DEPTH"_s);
    property->Dependencies()->AddClassToCollection<TWClass_InputPropertyDependence>();
    driver.SelectNode({window.SY_TreeView()->topLevelItem(0)->text(0)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* configuration = static_cast<TWClass_Torvid_Config*>(dialog.WorkParams);
        TWClass_InputPropertyDependence* edited =
            configuration->InputProperties()->Property(0)->Dependencies()->Dependence(0);
        ASSERT_TRUE(PropertyDialogSteps::SelectInDialog(dialog, edited));
        auto* frame = PropertyDialogSteps::ShownFrame<TWFRM_InputPropertyDependence>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RBVisibility()->isChecked());
        EXPECT_FALSE(frame->RBVisibility()->isEnabled());
        QTest::keyClicks(frame->EDName(), u"  deep water "_s);
        QTest::keyClicks(frame->ExpMemo(), u" $%DEPTH$ > 5,5 "_s);
        EXPECT_EQ(edited->Name(), u"deep water"_s);
        EXPECT_EQ(edited->Expression(), u" $%DEPTH$ > 5,5 "_s);
        QTreeWidgetItem* node = dialog.ClassEditPanel()->PropertyTV()->currentItem();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(0), u"deep water"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4972));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadConfiguration(ConfigurationFile());
    ASSERT_EQ(written->InputProperties()->Count(), 1);
    const TWClass_InputPropertyDependencies* dependencies = written->InputProperties()->Property(0)->Dependencies();
    ASSERT_EQ(dependencies->Count(), 1);
    EXPECT_EQ(dependencies->Dependence(0)->Name(), u"deep water"_s);
    EXPECT_EQ(dependencies->Dependence(0)->Expression(), u" $%DEPTH$ > 5,5 "_s);
}
