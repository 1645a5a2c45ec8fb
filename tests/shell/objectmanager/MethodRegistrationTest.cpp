/*
 * Checks how the command table turns into registered records: which commands a configuration
 * switches on, in which order they stand, and how numbers, plug-ins and stored window positions
 * reach them. The tests of the fixture work on one shared list behind BorlexMethodReferenzes,
 * which RegisterMethodClasses fills anew from a configuration object or from null. A test
 * therefore prepares its configuration or stored values first, registers, and then reads the
 * records. The test of the plug-in node description stands apart and needs no registration.
 */
#include "commands/TW_MethodClasses.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Borlex.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace MethodRegistrationTest {

// The section header is added here, so callers pass bare "Key=value" lines, and an empty string
// gives a section without keys. The caller owns the result; the tests pass it on as a temporary,
// which lives no longer than the RegisterMethodClasses call.
std::unique_ptr<TWClass_BorlexConfigSpecialFunctions> SpecialFunctions(const QString& section)
{
    auto special = TW_Borlex::CreateRoot<TWClass_BorlexConfigSpecialFunctions>();
    TExtMemIniFile ini;
    ini.SetStringsFromString(u"[SpecialFunctions]\n"_s + section);
    special->ReadFromBorlexIni(ini);
    return special;
}

// Copies the identifiers in list order without sorting, so callers can check the order as well as
// the content. The copy outlives the next registration.
std::vector<TMethodIdent> RegisteredIdents()
{
    std::vector<TMethodIdent> idents;
    const TW3_MethodReferenzes& referenzes = BorlexMethodReferenzes();
    for (qsizetype i = 0; i < referenzes.Count(); ++i)
        idents.push_back(referenzes.At(i)->MethodIdent);
    return idents;
}

class MethodRegistration : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT too, so no records are carried into the next test.
    void TearDown() override { UnRegisterMethodClasses(); }
};

TEST_F(MethodRegistration, TheTableRegistersInIdentifierOrderAndSwitchesLeaveCommandsOut)
{
    const auto& table = BorlexMethodRegistrationTable();
    // The registration order is that of the identifiers; each command once.
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].MethodIdent, table[i].MethodIdent) << i;
    EXPECT_EQ(table.front().MethodIdent, CWT_Refresh);
    EXPECT_EQ(table.back().MethodIdent, CWT_JOPH_UpdateArchive);
    // None of the identifiers that no registration uses is in the table.
    for (TMethodIdent unused : {CWT_Unknown, CWT_ExecutePIFunc, CWT_DBTolm, CWT_EditData, CWT_SendData,
                                CWT_BorlexMethodTemplate, CWT_BorlexMethodTemplateNoModal, CWT_ObjectCompare})
        for (const TW3_MethodRegistration& row : table)
            EXPECT_NE(row.MethodIdent, unused);

    // Rows with a Switch depend on a configuration key. With an empty section none of them may
    // register, so the list must be shorter than the table by exactly this number.
    size_t switched = 0;
    for (const TW3_MethodRegistration& row : table)
        switched += row.Switch ? 1 : 0;
    RegisterMethodClasses(SpecialFunctions(QString()).get());
    EXPECT_EQ(static_cast<size_t>(BorlexMethodReferenzes().Count()), table.size() - switched);
    EXPECT_EQ(BorlexMethodReferenzes().FindMethodReferenz(CWT_KRUVAdd), nullptr);
    EXPECT_EQ(BorlexMethodReferenzes().FindMethodReferenz(CWT_KRUVIMPEXT), nullptr);
    EXPECT_NE(BorlexMethodReferenzes().FindMethodReferenz(CWT_Refresh), nullptr);

    // Each switch brings exactly its own commands.
    struct TCase
    {
        QString Key;
        // Compared with the registration without keys; a set, because the order is checked
        // separately.
        std::set<TMethodIdent> Added;
    };
    // CWT_BEXOL_ImportExtData stands under two keys: one command can be brought in by different
    // switches. Both "1" and "true" turn a key on.
    const TCase cases[] = {
        {u"NetworkPESKB=1"_s, {CWT_KRUVAdd, CWT_KRUVIMPEXT, CWT_BEXOL_ImportExtData}},
        {u"NetworkPlenk=true"_s, {CWT_MoveMP, CWT_SurferISOLine}},
        {u"NetworkSorvanic=1"_s, {CWT_SEP3Import, CWT_SampleMixer}},
        {u"NetworkFUMT=1"_s, {CWT_BEXOL_ImportExtData, CWT_BEXOL_Sep3Convert}},
        {u"NetworkYIRM=1"_s, {CWT_JOPH_UpdateArchive}},
        {u"DBSep3Convert=1"_s, {CWT_ImportQueries}},
    };
    // Still the registration with the empty section from above. It has to be copied before the
    // loop, since each pass replaces the list.
    const std::vector<TMethodIdent> plain = RegisteredIdents();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key.toStdString());
        RegisterMethodClasses(SpecialFunctions(c.Key).get());
        std::vector<TMethodIdent> idents = RegisteredIdents();
        std::set<TMethodIdent> added;
        for (TMethodIdent ident : idents)
            if (std::find(plain.begin(), plain.end(), ident) == plain.end())
                added.insert(ident);
        EXPECT_EQ(added, c.Added);
        // A switched command must take the place its identifier gives it and not be appended at
        // the end.
        EXPECT_TRUE(std::is_sorted(idents.begin(), idents.end()));
    }
    // Without any configuration the switched commands stay out too.
    RegisterMethodClasses(nullptr);
    EXPECT_EQ(RegisteredIdents(), plain);
}

// Several commands may share a number, so the two lookups are not inverse: CWT_SwitchToWll has
// number 2, but 2 leads back to CWT_GrfMain, which is registered earlier.
TEST_F(MethodRegistration, ANumberFindsTheFirstCommandThatCarriesIt)
{
    RegisterMethodClasses(SpecialFunctions(QString()).get());
    struct TCase
    {
        int32_t VUID;
        TMethodIdent Ident;
    };
    // -1 is what commands without a number carry. Looking it up must give CWT_Unknown and not the
    // first of those commands.
    const TCase cases[] = {
        {2, CWT_GrfMain},      {3, CWT_MESEditor},   {27, CWT_PlenkImportWst},
        {39, CWT_CreateLoc},   {41, CWT_ADCManager}, {42, CWT_Refresh},
        {60, CWT_Publication}, {-1, CWT_Unknown},    {99999, CWT_Unknown},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.VUID);
        EXPECT_EQ(MethodIdentOfVUID(c.VUID), c.Ident);
    }
    EXPECT_EQ(MethodVUIDOf(CWT_SwitchToWll), 2);
    EXPECT_EQ(MethodVUIDOf(CWT_OpenDatabase), -1);
    // This command is not in the table at all, and the answer is the same -1 as for a registered
    // command without a number.
    EXPECT_EQ(MethodVUIDOf(CWT_SendData), -1);
    // Both records of 2 exist; the graphics window comes first.
    const TW3_MethodReferenzes& referenzes = BorlexMethodReferenzes();
    EXPECT_LT(referenzes.IndexOf(referenzes.FindMethodReferenz(CWT_GrfMain)),
              referenzes.IndexOf(referenzes.FindMethodReferenz(CWT_SwitchToWll)));
}

TEST_F(MethodRegistration, PluginRecordsFollowTheBuiltInCommands)
{
    RegisterMethodClasses(nullptr);
    const qsizetype builtIn = BorlexMethodReferenzes().Count();
    auto plugin = std::make_unique<TW3_PluginReferenz>();
    plugin->VisibleName = u"Tool1"_s;
    // The list takes over the plug-in, and `plugin` is empty afterwards; its data is read through
    // the record from here on.
    TW3_MethodReferenz* record = BorlexMethodReferenzes().AddPlugin(std::move(plugin));
    // Indexes start at 0, so the old count is the index of a record appended at the end.
    EXPECT_EQ(BorlexMethodReferenzes().IndexOf(record), builtIn);
    EXPECT_EQ(record->MethodIdent, CWT_ExecutePIFunc);
    EXPECT_EQ(record->MethodShowType, CWS_Function);
    EXPECT_EQ(record->MethodTree, MTT_Act);
    EXPECT_EQ(record->MethodVUID, -1);
    ASSERT_NE(record->MethodPlugin, nullptr);
    EXPECT_EQ(record->MethodPlugin->VisibleName, u"Tool1"_s);
    EXPECT_TRUE(record->MethodPlugin->AllowOpenMethods);
    // Registering again replaces everything, the plug-in record included.
    RegisterMethodClasses(nullptr);
    EXPECT_EQ(BorlexMethodReferenzes().Count(), builtIn);
    EXPECT_EQ(BorlexMethodReferenzes().FindMethodReferenz(CWT_ExecutePIFunc), nullptr);
}

TEST_F(MethodRegistration, ModalWindowsTakeTheirStoredPositionWithinTheScreen)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    struct TCase
    {
        const char* Name;
        int32_t StoredHeight; // -1: not stored
        int32_t StoredWidth;
        int32_t Height; // what the record holds
        int32_t Width;
    };
    // "OBJECTQUERY": modal, left, top, height and width stored, default 600 x 650.
    const TCase cases[] = {
        {"stored", 500, 400, 500, 400},
        {"too small", 30, 39, 650, 600},
        {"missing", -1, -1, 650, 600},
        {"above the screen", screen.height() + 200, screen.width() + 1, screen.height() - 1,
         screen.width() - 1},
    };
    // On a screen 800 wide and 600 high the last row stores 800 x 801 (height x width) and expects
    // 599 x 799: one less than the screen each way. Values that are too small give way to the
    // default instead of being raised to a minimum.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ExtReg_WriteInteger(u"ChildWindows\\OBJECTQUERY"_s, QString(), u"Top"_s, 11);
        ExtReg_WriteInteger(u"ChildWindows\\OBJECTQUERY"_s, QString(), u"Left"_s, 22);
        // The -1 of the "missing" row is really written, and it has to lead to the default just as
        // 30 does.
        ExtReg_WriteInteger(u"ChildWindows\\OBJECTQUERY"_s, QString(), u"Height"_s, c.StoredHeight);
        ExtReg_WriteInteger(u"ChildWindows\\OBJECTQUERY"_s, QString(), u"Width"_s, c.StoredWidth);
        // Registration puts the stored values into the record, so each row must write first and
        // register afterwards.
        RegisterMethodClasses(nullptr);
        const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(CWT_BuildLocQuery);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->RegName, u"OBJECTQUERY"_s);
        EXPECT_EQ(record->MPosSaveType, MPS_All);
        EXPECT_EQ(record->DefaultTop, 11);
        EXPECT_EQ(record->DefaultLeft, 22);
        EXPECT_EQ(record->DefaultHeight, c.Height);
        EXPECT_EQ(record->DefaultWidth, c.Width);
    }
    // Non-modal windows and modal ones without a stored position read nothing.
    ExtReg_WriteInteger(u"ChildWindows\\"_s, QString(), u"Top"_s, 5);
    // The 5 lies under a key with an empty window name. A record without a name that read its
    // position all the same would show 5 here instead of -1.
    RegisterMethodClasses(nullptr);
    for (TMethodIdent ident : {CWT_BASEditor, CWT_ProjectCreate}) {
        const TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(ident);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->DefaultTop, -1);
        EXPECT_EQ(record->DefaultHeight, -1);
    }
}

TEST(PluginNodeDescription, ParametersByPosition)
{
    TW3_PluginNodeDesc desc;
    desc.NodeID = 12;
    // Positions count from 0 after the node's id: the first entry holds "1" or a name, the second
    // the open state, the third the project and the fourth the insert index.
    desc.NodeParams = QStringList{u"1"_s, QString(), QString(), u"3"_s};
    EXPECT_TRUE(desc.OnlyWhenWOMEmpty());
    EXPECT_FALSE(desc.GetMustBeOpen());
    EXPECT_FALSE(desc.GetMustBeClose());
    EXPECT_TRUE(desc.GetPRJID().isEmpty());
    EXPECT_EQ(desc.GetInsertIndex(), 3);
    EXPECT_TRUE(desc.GetADCParam().isEmpty());
    EXPECT_TRUE(desc.GetNodeParam(-1).isEmpty());
    desc.NodeParams = QStringList{u"Main"_s, u"2"_s, u"P1"_s, u"x"_s};
    EXPECT_FALSE(desc.OnlyWhenWOMEmpty());
    EXPECT_TRUE(desc.GetMustBeClose());
    EXPECT_EQ(desc.GetPRJID(), u"P1"_s);
    // "x" is not a number and gives 0, as a missing index would have to.
    EXPECT_EQ(desc.GetInsertIndex(), 0);
}

} // namespace MethodRegistrationTest
