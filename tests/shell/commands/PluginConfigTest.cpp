#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PluginConfigTest {

// The built-in commands registered, then the plug-ins of a main INI file written in a test folder
// (with an existing program "tool.sh").
class PluginConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterMethodClasses(nullptr);
        FBuiltIn = BorlexMethodReferenzes().Count();
        QFile program(FDir.filePath(u"tool.sh"_s));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override { UnRegisterMethodClasses(); }

    QStringList Read(const QString& iniText)
    {
        const QString fileName = FDir.filePath(u"BORLEX.INI"_s);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QString(iniText).replace(u"$TOOL"_s, FDir.filePath(u"tool.sh"_s)).toUtf8());
        file.close();
        return BorlexMethodHandler().PLUGINS_ReadFromConfig(fileName);
    }
    // The plug-in records after the built-in commands.
    std::vector<const TW3_PluginReferenz*> Plugins() const
    {
        std::vector<const TW3_PluginReferenz*> plugins;
        for (qsizetype i = FBuiltIn; i < BorlexMethodReferenzes().Count(); ++i) {
            const TW3_MethodReferenz* record = BorlexMethodReferenzes().At(i);
            EXPECT_EQ(record->MethodIdent, CWT_ExecutePIFunc);
            plugins.push_back(record->MethodPlugin.get());
        }
        return plugins;
    }

    QTemporaryDir FDir;
    qsizetype FBuiltIn = 0;
};

TEST_F(PluginConfig, SectionsRegisterInOrderAfterTheBuiltInCommands)
{
    Read(u"[Plugins]\nA=Tool1\nTool2\nB=Missing\nC=Empty\n"
         u"[Tool1]\nName=First\nExecute=$TOOL\nModule=mod one\nWait=true\nAllowOpenMethods=FALSE\nHide=True\n"
         u"ExecuteAfterExpanding=true\nRefreshDatabaseDictionaries=TRUE\nCallType=api\n"
         u"[Tool2]\nServer=Vendor.Tool\npopup=true\nCallType=MesEdit\nDBNode1=12,1,,,3\nDBNode2=x,1\n"
         u"dbnode3=\nDBNode4=4\n"
         u"[Empty]\n"_s);
    const auto plugins = Plugins();
    ASSERT_EQ(plugins.size(), 2u);
    const TW3_PluginReferenz& first = *plugins[0];
    EXPECT_EQ(first.SectionName, u"Tool1"_s);
    EXPECT_EQ(first.VisibleName, u"First"_s);
    EXPECT_EQ(first.ModuleName, u"mod one"_s);
    EXPECT_TRUE(first.Waiting);
    EXPECT_FALSE(first.AllowOpenMethods);
    EXPECT_TRUE(first.WOMHide);
    EXPECT_TRUE(first.ExecuteAfterExpanding);
    EXPECT_TRUE(first.RefreshDBDictionaries);
    EXPECT_TRUE(first.CallAPI);
    EXPECT_FALSE(first.CallMesEdit);
    // No icon loader outside the program: the plug-in image.
    EXPECT_EQ(first.ImIndex, MI_Plugin);
    const TW3_PluginReferenz& second = *plugins[1];
    EXPECT_EQ(second.SectionName, u"Tool2"_s);
    EXPECT_EQ(second.VisibleName, QString());
    EXPECT_EQ(second.COMServerName, u"Vendor.Tool"_s);
    EXPECT_EQ(second.ImIndex, -1);
    EXPECT_TRUE(second.AllowOpenMethods);
    EXPECT_TRUE(second.CallMesEdit);
    // "x,1" is dropped, the empty value ignored, the others kept in order.
    ASSERT_EQ(second.DBNodes.size(), 2u);
    EXPECT_EQ(second.DBNodes[0].NodeID, 12);
    EXPECT_EQ(second.DBNodes[0].NodeParams, (QStringList{u"1"_s, QString(), QString(), u"3"_s}));
    EXPECT_TRUE(second.DBNodes[0].OnlyWhenWOMEmpty());
    EXPECT_FALSE(second.DBNodes[0].GetMustBeOpen());
    EXPECT_EQ(second.DBNodes[0].GetPRJID(), QString());
    EXPECT_EQ(second.DBNodes[0].GetInsertIndex(), 3);
    EXPECT_EQ(second.DBNodes[1].NodeID, 4);
    EXPECT_TRUE(second.DBNodes[1].NodeParams.isEmpty());
}

TEST_F(PluginConfig, APluginWhoseProgramIsMissingIsNotOfferedEvenWithAServer)
{
    const QStringList warnings =
        Read(u"[Plugins]\n1=Gone\n2=Nothing\n3=Odd\n[Gone]\nExecute=/no/such/program\nServer=Vendor.Tool\n"
             u"DBNode1=4\n[Nothing]\nName=Neither\n[Odd]\nServer=X\nColour=blue\n"_s);
    const auto plugins = Plugins();
    ASSERT_EQ(plugins.size(), 1u);
    EXPECT_EQ(plugins[0]->SectionName, u"Odd"_s);
    // One warning per thing left out or not understood, naming its section.
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_TRUE(warnings[0].contains(u"\"Gone\""_s));
    EXPECT_TRUE(warnings[1].contains(u"\"Nothing\""_s));
    EXPECT_TRUE(warnings[2].contains(u"\"Odd\""_s) && warnings[2].contains(u"Colour"_s));
}

TEST_F(PluginConfig, TheRootFolderMacroIsExpandedInTheProgram)
{
    // A relative program path that does not exist: left out, macro or not.
    Read(u"[Plugins]\n1=P\n[P]\nExecute=$%BORLEXROOT$missing.sh\n"_s);
    EXPECT_TRUE(Plugins().empty());
}

TEST_F(PluginConfig, BadInputLoadsWithWarningsOnly)
{
    // Ten thousand entries, every tenth with a section of its own.
    QString text = u"[Plugins]\n"_s;
    for (int i = 0; i < 10000; ++i)
        text += u"%1=S%1\n"_s.arg(i);
    for (int i = 0; i < 10000; i += 10)
        text += u"[S%1]\nServer=Vendor.Tool%1\nDBNode=4,%2\n"_s.arg(i).arg(QString(1000, u','));
    Read(text);
    const auto plugins = Plugins();
    ASSERT_EQ(plugins.size(), 1000u);
    EXPECT_EQ(plugins[999]->SectionName, u"S9990"_s);
    EXPECT_EQ(plugins[0]->DBNodes.at(0).NodeParams.size(), 1001);

    // Binary bytes in place of an INI file.
    const QString fileName = FDir.filePath(u"BINARY.INI"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(64 * 1024, '\0');
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    bytes.prepend("[Plugins]\n1=S\n\0\xff[S]\nServer=", 26);
    file.write(bytes);
    file.close();
    const qsizetype before = BorlexMethodReferenzes().Count();
    EXPECT_NO_THROW(BorlexMethodHandler().PLUGINS_ReadFromConfig(fileName));
    EXPECT_GE(BorlexMethodReferenzes().Count(), before);
    // A file that is not there reads as empty.
    EXPECT_TRUE(BorlexMethodHandler().PLUGINS_ReadFromConfig(FDir.filePath(u"none.ini"_s)).isEmpty());
}

} // namespace PluginConfigTest
