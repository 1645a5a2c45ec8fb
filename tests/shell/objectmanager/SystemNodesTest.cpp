/*
 * Builds the system side of the object manager tree over a temporary program-data folder and
 * checks its nodes, captions, order and commands. A test first calls Start to load the
 * configuration, then sets object types or creates files as needed, and calls ShowRoot, after
 * which Child finds the nodes below the root. The root is kept in FRoot and drawn into the fake
 * view FView, from which captions are read back. Where a test starts a new configuration for each
 * case, it destroys the root before it frees the configuration, the same order that TearDown uses.
 */
#include "BorlexTestSupport.h"
#include "ObjectManagerTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_DataTypes.h"
#include "shell/objectmanager/TWOMSY_Folder.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/objectmanager/TWOMSY_Sign.h"
#include "shell/objectmanager/TWOMSY_Signs.h"
#include "shell/objectmanager/TWOMSY_Symbols.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/objectmanager/TWOMSY_SystemQueries.h"
#include "shell/objectmanager/TWOM_Borlex.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemNodesTest {

// Creates an empty file together with its missing folders; an existing file is cut to zero length.
// A failed ASSERT leaves only this helper: the test is marked as failed, but the caller goes on.
void TouchFile(const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The system tree of a program-data folder of the test: "BORLEX.INI" with the [System] lines,
// system object types as given, and the commands registered.
class SystemNodes : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT too. The root goes first, while the definitions, commands and
    // configuration its nodes were built from still exist, and the configuration goes last. Tests
    // with a loop have already freed the root and the configuration here, so a second release must
    // do no harm.
    void TearDown() override
    {
        FRoot.reset();
        FreeSystemObjectTypeDefinitions();
        UnRegisterMethodClasses();
        FreeConfiguration();
    }

    // The lines are put directly under the [System] header, so each needs its own line end; an
    // empty string leaves the section without entries. If the configuration cannot be loaded, the
    // ASSERT returns before the commands are registered.
    void Start(const QString& systemLines)
    {
        ASSERT_TRUE(ConfigureFromMainIni(FDir.path(), u"[System]\n"_s + systemLines));
        RegisterMethodClasses(nullptr);
    }

    // Object types as (code, display name, options).
    void SetObjectTypes(const std::vector<std::tuple<QString, QString, uint32_t>>& types)
    {
        // Builds a complete new set on each call, so a second call in the same test replaces the
        // types of the first and does not add to them.
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        for (const auto& [code, name, options] : types) {
            auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
            objectType->SetDescriptor(code);
            objectType->SetDisplayNameCLDefault(name);
            // The options are a bit mask: 0 sets none, and 1u << otopt_DocumentDescription sets
            // just that one.
            objectType->SetOptions(options);
        }
        // Ownership passes to the global definitions here, which is why TearDown has to free them.
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }

    // The root is attached to the view before it is expanded, so that the children made by Expand
    // appear there. Assigning FRoot would destroy an older root only after the new one exists; the
    // loops therefore reset it first, and two roots never overlap.
    TWOMSY_System& ShowRoot()
    {
        FRoot = TW_Borlex::CreateRoot<TWOMSY_System>();
        FRoot->TreeViewUI_AddRootClassNode(&FView);
        FRoot->Expand();
        return *FRoot;
    }

    // Finds a node by its class, not by its position. The root must have been shown and must hold
    // a node of class T, because neither the pointer nor the cast is checked.
    template <class T> T& Child() { return *static_cast<T*>(FRoot->GetSystemClass(T::StaticClass())); }

    // Members are destroyed in reverse order: the root before the view it is attached to, and the
    // temporary folder, which deletes its files, last.
    QTemporaryDir FDir;
    TW_FakeTreeViewHandler FView;
    std::unique_ptr<TWOMSY_System> FRoot;
};

TEST_F(SystemNodes, TheRootHasItsElevenChildrenInOrder)
{
    Start(QString());
    // The second pass leaves out the type W1BORLOG, and with it the node with text 4084 must
    // disappear.
    for (const bool layerQueryTypes : {true, false}) {
        SCOPED_TRACE(layerQueryTypes);
        SetObjectTypes({{u"TESTA"_s, u"Test A"_s, 0}});
        if (layerQueryTypes)
            SetObjectTypes({{u"TESTA"_s, u"Test A"_s, 0}, {u"W1BORLOG"_s, u"Borehole log"_s, 0}});
        TWOMSY_System& root = ShowRoot();
        EXPECT_EQ(root.GetUserClassName(), u"System configuration"_s);
        QStringList expected;
        // The numbers stand in the order of the nodes. 4084 is the seventh of eleven; without it
        // the other ten move together and keep their order.
        for (uint16_t text : {1982, 7065, 2426, 2556, 2557, 4601, 4084, 2135, 3981, 5775, 8674})
            if (layerQueryTypes || text != 4084)
                expected.append(LocalizedString(text));
        EXPECT_EQ(FView.Captions(root.TreeViewUI_TreeNode()), expected);
        EXPECT_EQ(root.Count(), layerQueryTypes ? 11 : 10);
        // Every list node offers an expansion mark; the configurations are leaves.
        for (const auto& item : root.Items()) {
            auto* node = static_cast<TWOM_Elementar*>(item->AsBorlex());
            // A node that has a default method counts as a leaf here, and the expansion mark must
            // be the exact opposite.
            const bool leaf = node->DefaultMethod != CWT_Unknown;
            EXPECT_EQ(FView.Node(node->TreeViewUI_TreeNode())->HasChildren, !leaf)
                << node->GetUserClassName().toStdString();
        }
        EXPECT_EQ(&Child<TWOMSY_ObjectTypes>(), root.At(0)->AsBorlex());
        // The search by class includes the root itself, not just its children.
        EXPECT_EQ(root.GetSystemClass(TWOMSY_System::StaticClass()), &root);
        FRoot.reset();
    }
}

TEST_F(SystemNodes, TheCombinedRootHoldsBothSides)
{
    Start(QString());
    // This root has another type than FRoot, so it is a local variable. It is destroyed at the end
    // of the test body, before TearDown frees the configuration.
    auto root = TW_Borlex::CreateRoot<TWOM_Borlex>();
    root->TreeViewUI_AddRootClassNode(&FView);
    root->Expand();
    EXPECT_EQ(FView.Captions(root->TreeViewUI_TreeNode()),
              (QStringList{LocalizedString(2424), LocalizedString(2425)}));
    EXPECT_TRUE(root->BuildMethodList().Count() == 0);
}

TEST_F(SystemNodes, ObjectTypesAreSortedByNameWithTheCodeFromTheLastBracket)
{
    Start(QString());
    // The types are given unsorted, and one name contains brackets of its own. Its entry is "Well
    // [deep] [ZWELL]", so a code read from the first bracket would not be ZWELL.
    SetObjectTypes({{u"ZWELL"_s, u"Well [deep]"_s, 0},
                    {u"AAPIT"_s, u"Pit"_s, 0},
                    {u"BORE"_s, u"Borehole"_s, 0},
                    {u"NONAME"_s, QString(), 0}});
    ShowRoot();
    TWOMSY_ObjectTypes& objectTypes = Child<TWOMSY_ObjectTypes>();
    ASSERT_TRUE(objectTypes.Expand());
    // The order follows the entry and not the visible caption. The nameless type has an entry that
    // starts with a space and so comes first, whereas its caption NONAME would belong between
    // Borehole and Pit.
    QStringList codes;
    for (const auto& item : objectTypes.Items())
        codes.append(static_cast<TWOMSY_ObjectType*>(item->AsBorlex())->ObjectTypeDesc);
    // By the list entry "name [code]": " [NONAME]", "Borehole", "Pit", "Well [deep]".
    EXPECT_EQ(codes, (QStringList{u"NONAME"_s, u"BORE"_s, u"AAPIT"_s, u"ZWELL"_s}));
    // A type without a name shows its code.
    EXPECT_EQ(FView.Captions(objectTypes.TreeViewUI_TreeNode()),
              (QStringList{u"NONAME"_s, u"Borehole"_s, u"Pit"_s, u"Well [deep]"_s}));
    auto* well = static_cast<TWOMSY_ObjectType*>(objectTypes.At(3)->AsBorlex());
    EXPECT_EQ(well->DefaultMethod, CWT_LTProp);
}

TEST_F(SystemNodes, CommandsInAndOutsideEditMode)
{
    // One row for each mode; each list holds the command idents expected from one node, in menu
    // order.
    struct TCase
    {
        const char* Name;
        QString SystemLines;
        QStringList ObjectTypes;
        QStringList ObjectType;
        QStringList DocumentType;
        QStringList DataTypes;
        QStringList Sign;
    };
    // Turns the idents into the text form that MethodIdents returns for commands without a suffix
    // such as ":popup".
    auto idents = [](std::initializer_list<TMethodIdent> list) {
        QStringList result;
        for (TMethodIdent ident : list)
            result.append(QString::number(ident));
        return result;
    };
    const TCase cases[] = {
        {"outside edit mode",
         u"SysObjChange=0\n"_s,
         {},
         idents({CWT_LTProp, CWT_ExportLT}),
         idents({CWT_ExportLT}),
         {},
         idents({CWT_EditSgn})},
        {"edit mode", u"SysObjChange=1\n"_s, idents({CWT_ManagLT, CWT_ExportLT, CWT_DeleteLTs}),
         idents({CWT_ManagLT, CWT_LTProp, CWT_ExportLT, CWT_DeleteLT}),
         idents({CWT_ManagLT, CWT_ExportLT, CWT_DeleteLT}),
         idents({CWT_MesvalExtension, CWT_MeasurementDataType, CWT_ImportDT, CWT_ExportDT, CWT_DeleteDTs,
                 CWT_CompareDataTypesSys}),
         idents({CWT_EditSgn, CWT_ImportSig})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(c.SystemLines);
        // Gives the fill patterns node its one child, whose commands are checked below. The file
        // can only be made after Start, because the source folder comes from the configuration.
        TouchFile(BorlexConfig()->ConfigSystem()->SourceFolder() + u"PATTERN.SGA"_s);
        // Borehole sorts before Documents, so index 0 below is the plain type and index 1 the one
        // with the document option. The latter never offers CWT_LTProp, in either mode.
        SetObjectTypes({{u"BORE"_s, u"Borehole"_s, 0},
                        {u"DOCS"_s, u"Documents"_s, 1u << TWClass_ObjectType::otopt_DocumentDescription}});
        ShowRoot();
        TWOMSY_ObjectTypes& objectTypes = Child<TWOMSY_ObjectTypes>();
        EXPECT_EQ(MethodIdents(objectTypes.BuildMethodList()), c.ObjectTypes);
        objectTypes.Expand();
        ASSERT_EQ(objectTypes.Count(), 2);
        EXPECT_EQ(
            MethodIdents(static_cast<TWOM_Elementar*>(objectTypes.At(0)->AsBorlex())->BuildMethodList()),
            c.ObjectType);
        EXPECT_EQ(
            MethodIdents(static_cast<TWOM_Elementar*>(objectTypes.At(1)->AsBorlex())->BuildMethodList()),
            c.DocumentType);
        EXPECT_EQ(MethodIdents(Child<TWOMSY_DataTypes>().BuildMethodList()), c.DataTypes);
        TWOMSY_Signs& signs = Child<TWOMSY_Signs>();
        // The refresh command is expected in both modes, so it has no column in the cases.
        EXPECT_EQ(MethodIdents(signs.BuildMethodList()),
                  QStringList{QString::number(CWT_Refresh) + u":popup"_s});
        ASSERT_TRUE(signs.Expand());
        const TW3_Methods& signMethods =
            static_cast<TWOM_Elementar*>(signs.At(0)->AsBorlex())->BuildMethodList();
        EXPECT_EQ(MethodIdents(signMethods), c.Sign);
        // The caption of the first command depends on the mode: with CWT_EditSgn alone it is 2430,
        // and in edit mode, where the import makes it two commands, it is 2427.
        EXPECT_EQ(signMethods.At(0).MethodName, LocalizedString(c.Sign.size() > 1 ? 2427 : 2430));
        FRoot.reset();
        FreeConfiguration();
    }
}

TEST_F(SystemNodes, TheSystemRootOffersThePasswordAndConfigurationCommands)
{
    struct TCase
    {
        const char* Name;
        QString SystemLines;
        bool PasswordGiven;
        bool TorvidFile;
        std::vector<std::pair<TMethodIdent, uint16_t>> Expected; // command and caption text
    };
    // The same command can change both its caption and its place. CWT_TorvidConfig is last with
    // text 4981 outside edit mode, and fourth with 4972 in edit mode; CWT_SysPass stays first but
    // changes from 2501 to 2507.
    const TCase cases[] = {
        {"outside edit mode",
         u"SysObjChange=0\n"_s,
         false,
         false,
         {{CWT_SysPass, 2501}, {CWT_User_Config, 5451}, {CWT_BorlexUsersConfig, 4207}}},
        {"outside edit mode with the Torvid file",
         u"SysObjChange=0\n"_s,
         false,
         true,
         {{CWT_SysPass, 2501},
          {CWT_User_Config, 5451},
          {CWT_BorlexUsersConfig, 4207},
          {CWT_TorvidConfig, 4981}}},
        {"edit mode after the password",
         u"SysObjChange=0\nEditTorvidConfig=1\n"_s,
         true,
         true,
         {{CWT_SysPass, 2507},
          {CWT_OnlineUpdate, 5643},
          {CWT_SysSync, 2567},
          {CWT_TorvidConfig, 4972},
          {CWT_User_Config, 5451},
          {CWT_BorlexUsersConfig, 4207},
          {CWT_SendSysData, 5472},
          {CWT_UnitSystemsConfig, 8385}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(c.SystemLines);
        // Stands for the password having been given. It must come after Start, which creates the
        // configuration, and before the root builds its commands.
        if (c.PasswordGiven)
            BorlexConfig()->ConfigSystem()->FreeLookSysObjects();
        // The cases share one temporary folder, so a file from an earlier case would still be
        // there. Removing it explicitly keeps the result independent of the order of the cases; it
        // does not matter if there is nothing to remove.
        if (c.TorvidFile)
            TouchFile(BorlexConfig()->ConfigSystem()->TorvidConfFile());
        else
            QFile::remove(BorlexConfig()->ConfigSystem()->TorvidConfFile());
        TWOMSY_System& root = ShowRoot();
        std::vector<std::pair<TMethodIdent, QString>> got;
        for (const TW3_Method& method : root.BuildMethodList())
            got.emplace_back(method.MethodIdent, method.MethodName);
        std::vector<std::pair<TMethodIdent, QString>> expected;
        for (const auto& [ident, text] : c.Expected)
            expected.emplace_back(ident, LocalizedString(text));
        // Compares ident and caption pairwise, so a missing, additional or displaced command fails
        // as well as a wrong text.
        EXPECT_EQ(got, expected);
        FRoot.reset();
        FreeConfiguration();
    }
}

TEST_F(SystemNodes, FillPatternsAndSymbolsListShortNamesOnce)
{
    Start(QString());
    const QString source = BorlexConfig()->ConfigSystem()->SourceFolder();
    // Only three of these belong in the pattern list: ABCDEFGH, lower and one of the two spellings
    // of Twice. The others have a name that is too long, no name before the dot, or another
    // extension.
    for (const char* name : {"ABCDEFGH.SGA", "ABCDEFGHI.SGA", "lower.sga", "Twice.SGA", "TWICE.sga", ".SGA",
                             "SYMBOLS.SYA", "NOTE.TXT"})
        TouchFile(source + QString::fromLatin1(name));
    TouchFile(source + u"SUB/INNER.SGA"_s);
    ShowRoot();
    TWOMSY_Signs& signs = Child<TWOMSY_Signs>();
    ASSERT_TRUE(signs.Expand());
    // 8 characters are listed, 9 are not; one "Twice" whatever the case; no sub-folders.
    const QStringList captions = FView.Captions(signs.TreeViewUI_TreeNode());
    ASSERT_EQ(captions.size(), 3);
    EXPECT_EQ(captions.at(0), u"ABCDEFGH"_s);
    EXPECT_EQ(captions.at(1), u"lower"_s);
    // Which spelling is kept depends on the file system, where the two names may be one file or
    // two, so the comparison ignores case.
    EXPECT_EQ(captions.at(2).toUpper(), u"TWICE"_s);
    auto* first = static_cast<TWOMSY_Sign*>(signs.At(0)->AsBorlex());
    EXPECT_EQ(first->PhysFileName, QDir(source).absoluteFilePath(u"ABCDEFGH.SGA"_s));
    EXPECT_EQ(first->DefaultMethod, CWT_EditSgn);
    // The symbols come from the same source folder and differ by the extension SYA.
    TWOMSY_Symbols& symbols = Child<TWOMSY_Symbols>();
    ASSERT_TRUE(symbols.Expand());
    EXPECT_EQ(FView.Captions(symbols.TreeViewUI_TreeNode()), QStringList{u"SYMBOLS"_s});

    // Two source folders with the same name: the first folder keeps it.
    const QString second = FDir.filePath(u"second/"_s);
    TouchFile(second + u"ABCDEFGH.SGA"_s);
    TouchFile(second + u"EXTRA.SGA"_s);
    // The third folder does not exist and must simply add nothing.
    const auto files = TWOMSY_Signs::SourceFiles({source, second, FDir.filePath(u"missing"_s)}, u"SGA"_s);
    QStringList names;
    for (const auto& [name, path] : files)
        names.append(name);
    // The four names are ABCDEFGH, lower, Twice and EXTRA: three from the first folder and one new
    // one from the second.
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(names.count(u"ABCDEFGH"_s), 1);
    EXPECT_TRUE(names.contains(u"EXTRA"_s));
    EXPECT_EQ(files.front().second, QDir(source).absoluteFilePath(u"ABCDEFGH.SGA"_s));
}

TEST_F(SystemNodes, SystemQueryFoldersAreBuiltAndFoundWhateverTheCase)
{
    Start(QString());
    const QString queries = BorlexConfig()->ConfigSystem()->QueryDefFolder();
    // The folders are created before the node is expanded, and deliberately not in alphabetical
    // order; the dump below must show Areas before Wells, with Deep nested inside Wells.
    for (const char* folder : {"Wells", "Wells/Deep", "Areas"})
        ASSERT_TRUE(QDir().mkpath(queries + QString::fromLatin1(folder)));
    ShowRoot();
    TWOMSY_SystemQueries& node = Child<TWOMSY_SystemQueries>();
    EXPECT_EQ(node.GetFolderName(), queries);
    ASSERT_TRUE(node.Expand());
    EXPECT_EQ(FView.Dump().contains(u"Areas,Wells(Deep)"_s), true) << FView.Dump().toStdString();
    // The whole path is given in upper case. On a case-sensitive file system no such folder
    // exists, so the search has to compare with the nodes of the tree and not ask the disk.
    TWOM_Elementar* deep = node.FindFolder(queries.toUpper() + u"WELLS/DEEP/"_s);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->GetUserClassName(), u"Deep"_s);
    // The node's own folder gives the node itself, while an unknown folder gives null and not the
    // nearest parent.
    EXPECT_EQ(node.FindFolder(queries), &node);
    EXPECT_EQ(node.FindFolder(queries + u"Nowhere/"_s), nullptr);
    EXPECT_TRUE(MethodIdents(deep->BuildMethodList()).isEmpty());
}

} // namespace SystemNodesTest
