/*
 * Starts the main window twice in one temporary folder and checks which plug-in records the second
 * start makes. The first start installs the main INI file, the test then appends two plug-in
 * sections with an icon and a script, and the second start reads them. The records are looked up
 * in the process-wide command list by section name.
 */
#include "MainWindowTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "shell/ui/BorlexUiStartup.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MainWindowPluginsTest {

// Declared before the harness, so the hooks are removed only after the window is gone.
struct TUiHooksScope
{
    TUiHooksScope() { BorlexUi_InstallHooks(); }
    ~TUiHooksScope() { BorlexUi_RemoveHooks(); }
};

// Leaves index at the record's position, or at Count() when no plug-in has that section name.
const TW3_PluginReferenz* FindPlugin(const QString& section, qsizetype& index)
{
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    for (index = 0; index < records.Count(); ++index) {
        const TW3_PluginReferenz* plugin = records.At(index)->MethodPlugin.get();
        if (plugin && plugin->SectionName == section)
            return plugin;
    }
    return nullptr;
}

TEST(MainWindowPlugins, TheStartRegistersThePluginsOfTheMainIniAfterTheBuiltInCommands)
{
    TUiHooksScope hooks;
    TMainWindowHarness harness;
    harness.Start();
    // The installation wrote the main INI file; the plug-ins are added to it.
    QImage icon(32, 32, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(harness.Folder() + u"tool.png"_s));
    QFile program(harness.Folder() + u"tool.sh"_s);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    {
        QFile ini(harness.Folder() + u"BORLEX.INI"_s);
        // Append keeps the installed settings in place.
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[Plugins]\nA=Tool1\nTool2\n"
                  "[Tool1]\nName=Counter\nExecute=$%BORLEXROOT$tool.sh\nIcon=$%BORLEXROOT$tool.png\n"
                  "DBNode1=4\n"
                  "[Tool2]\nName=Lister\nServer=Vendor.Lister\nPopup=TRUE\nDBNode1=6\n");
    }
    harness.Start();
    qsizetype first = -1;
    qsizetype second = -1;
    const TW3_PluginReferenz* counter = FindPlugin(u"Tool1"_s, first);
    const TW3_PluginReferenz* lister = FindPlugin(u"Tool2"_s, second);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(lister, nullptr);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(second, BorlexMethodReferenzes().Count() - 1);
    // The placeholder expands with its trailing slash, since the INI text puts none before
    // tool.sh.
    EXPECT_EQ(counter->EXEFileName, harness.Folder() + u"tool.sh"_s);
    // The icon went into the command images; the pop-up plug-in has none.
    ASSERT_NE(MethodImagesMasked(), nullptr);
    EXPECT_EQ(counter->ImIndex, MethodImagesMasked()->Count() - 1);
    EXPECT_GT(counter->ImIndex, int32_t(MI_Plugin));
    EXPECT_EQ(lister->ImIndex, -1);
}

} // namespace MainWindowPluginsTest
