/*
 * Checks which child nodes the log parameter objects put into a property tree, depending on their
 * own settings and on the element around them. Each tree check goes through Shown, which builds a
 * fresh tree for one object, reads the class names directly below it and takes the tree down
 * again, so a setting changed between two calls shows up in the second. Other checks save an
 * object to bytes and load it into a new one, to see that values hidden from the tree survive and
 * that loaded nodes report the expected help numbers.
 */
#include "LogParamsTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_TickLine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogPropertyTreeTestDetail {

// A log inside a log element of a graphic document, the element holding its scale parameters.
struct TLogInGraphic
{
    // The declaration order matters: members are destroyed in reverse, so the log goes before the
    // element it points to, and the element before the graphic.
    std::unique_ptr<TW_Borlex> Graphic = TW_ClassRegistry::Current().CreateClassByNumber(135);
    std::unique_ptr<TW_Borlex> Element = TW_ClassRegistry::Current().CreateClassByNumber(178);
    std::unique_ptr<TWClass_Log> Log = TW_Borlex::CreateRoot<TWClass_Log>();

    // Links the chain from the log up to the graphic. The parents are passed as plain pointers,
    // while the three objects stay owned by this struct. The scale parameters sit in the element
    // under ident 5, not in the log.
    TLogInGraphic()
    {
        Element->SetParentBorlex(Graphic.get());
        Element->SetObject(5, TW_Borlex::CreateRoot<TWClass_ScaleParams>());
        Log->SetParentBorlex(Element.get());
    }
    // Runs before the members are destroyed, so the log is still whole when it drops its tree
    // connection.
    ~TLogInGraphic() { Log->TreeViewUI_ClearConnection(); }
};

// The handler lives only for this call. The names must be read while the object still has its
// node, and the connection must be cleared before the handler goes out of scope, or the object
// would keep pointing to a tree that is gone.
QStringList Shown(TW_Borlex& object)
{
    TW_FakeTreeViewHandler handler;
    object.TreeViewUI_AddRootClassTree(&handler);
    const QStringList classes = ChildNodeClasses(handler, object);
    object.TreeViewUI_ClearConnection();
    return classes;
}

TEST(LogPropertyTree, TheDataSourceDecidesBetweenDocumentsAndDrawing)
{
    TLogInGraphic in;
    EXPECT_EQ(Shown(*in.Log), (QStringList{u"TWClass_ScaleParams"_s, u"TWClass_LogDataSource"_s,
                                           u"TWClass_LogGraphic"_s, u"TWClass_LogText"_s}));
    // The source ">DOC" replaces the graphic and text nodes with the documents node; the scale
    // parameters and the data source stay in front.
    in.Log->LogDataSource()->SetDataSource(u">DOC"_s);
    EXPECT_EQ(Shown(*in.Log), (QStringList{u"TWClass_ScaleParams"_s, u"TWClass_LogDataSource"_s,
                                           u"TWClass_LogBoreholeDocuments"_s}));
    // Reads the element's own scale parameters, the object that the log's tree lists first.
    EXPECT_EQ(in.Element->GetChildObject(5)->HelpClassID(), 3035);

    // Outside a graphic there are no scale parameters to show.
    auto alone = TW_Borlex::CreateRoot<TWClass_Log>();
    EXPECT_EQ(Shown(*alone),
              (QStringList{u"TWClass_LogDataSource"_s, u"TWClass_LogGraphic"_s, u"TWClass_LogText"_s}));
}

TEST(LogPropertyTree, SwitchesHideNodesAndKeepTheirValues)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    TWClass_LogGraphic* graphic = log->LogGraphic();
    TWClass_LogLayers* layers = graphic->LogBorhole()->LogLayers();
    TWClass_LogTable* table = graphic->LogTable();
    // These three values are set before the cases run. The circle type is what gives the "shape"
    // case its outline node, and the other two are looked for again after loading.
    layers->SubLayers()->SetDrawSubLayers(true);
    layers->MainLayers()->SetTransparent(true);
    table->SetTableType(TLogTableType::dlogtt_circle);

    const struct
    {
        const char* What;
        // Runs just before the node is shown. The changes add up on the same log, so the order of
        // the cases matters; an empty one looks at the state left by the cases before it.
        std::function<void()> Change;
        // The object used as the root of the tree, so its children can be checked even when a
        // switch further up hides the object itself.
        TW_Borlex* Node;
        QStringList Classes;
    } cases[] = {
        {"column", [] {}, graphic, {u"TWClass_LogLayers"_s, u"TWClass_LogSpecialElements"_s}},
        {"layers", [] {}, layers, {u"TWClass_MainLayers"_s, u"TWClass_SubLayers"_s}},
        {"no layers", [&] { layers->SetDrawLayers(false); }, layers, {}},
        {"table type",
         [&] { graphic->SetDrawType(TLogDrawType::dlogdt_table); },
         graphic,
         {u"TWClass_LogTable"_s}},
        {"shape", [] {}, table, {u"TWClass_SignOutLine"_s}},
        {"table",
         [&] { table->SetTableType(TLogTableType::dlogtt_table); },
         table,
         {u"TWClass_Line"_s, u"TWClass_Line"_s, u"TWClass_Line"_s}},
        {"main layers off",
         [&] { layers->MainLayers()->SetDrawMainLayers(false); },
         layers->MainLayers(),
         {}},
    };
    for (const auto& c : cases) {
        c.Change();
        EXPECT_EQ(Shown(*c.Node), c.Classes) << c.What;
    }
    // Hidden values stay in the file.
    auto loaded = TW_Borlex::CreateRoot<TWClass_Log>();
    // By now the cases have switched off the layers and the main layers, while the sub-layer and
    // transparency switches still hold the values set at the start. All four must come back from
    // the bytes.
    loaded->LoadFromBytes(log->SaveToBytes());
    const TWClass_LogLayers* loadedLayers = loaded->LogGraphic()->LogBorhole()->LogLayers();
    EXPECT_FALSE(loadedLayers->DrawLayers());
    EXPECT_TRUE(loadedLayers->SubLayers()->DrawSubLayers());
    EXPECT_TRUE(loadedLayers->MainLayers()->Transparent());
    EXPECT_FALSE(loadedLayers->MainLayers()->DrawMainLayers());
}

TEST(LogPropertyTree, SubLayersShowTheSetsOfTheirFamily)
{
    auto sub = TW_Borlex::CreateRoot<TWClass_SubLayers>();
    const struct
    {
        const char16_t* Code;
        bool Draw;
        QStringList Classes;
    } cases[] = {
        {u"ABDBKWEP", true, {u"TWClass_SubLayersKWEPSymbols"_s, u"TWClass_SubLayersKWEPLayers"_s}},
        {u"ABDBKWEP", false, {}},
        {u"BOKUBRAN", true, {u"TWClass_SubLayersKUBRAN"_s}},
        {u"W1BORLOG", false, {u"TWClass_SubLayersW1Interbedding"_s}},
        {u"W1BORLOG", true, {u"TWClass_SubLayersW1Interbedding"_s, u"TWClass_SubLayersW1Layers"_s}},
        {u"MEBORLOG", true, {u"TWClass_SubLayersW3Layers"_s}},
        {u"R1BORLOG", true, {u"TWClass_SubLayersR1Layers"_s}},
        {u"OENB4400", true, {u"TWClass_SubLayersZ1Symbols"_s, u"TWClass_SubLayersZ1Layers"_s}},
        {u"", true, {}},
    };
    for (const auto& c : cases) {
        // One object serves all cases, so both the family and the switch are set each time. The
        // switch does not act alike in every family: without drawing, ABDBKWEP shows nothing, but
        // W1BORLOG keeps its interbedding node and only loses the layers node.
        sub->SetConfigTypeByDesc(QString::fromUtf16(c.Code));
        sub->SetDrawSubLayers(c.Draw);
        EXPECT_EQ(Shown(*sub), c.Classes) << QString::fromUtf16(c.Code).toStdString() << c.Draw;
    }
}

TEST(LogPropertyTree, TheLayerQueryShowsOnlyWhileItGivesTheSigns)
{
    auto source = TW_Borlex::CreateRoot<TWClass_LogDataSource>();
    EXPECT_TRUE(Shown(*source).isEmpty());
    source->SetSignSourceType(TSignSourceType::dlogsst_query);
    EXPECT_EQ(Shown(*source), QStringList{u"TWClass_LogLayerQuery"_s});
    // Back on the data source type the query is no longer shown, yet the loaded copy must still
    // hold one.
    source->SetSignSourceType(TSignSourceType::dlogsst_data);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LogDataSource>();
    loaded->LoadFromBytes(source->SaveToBytes());
    EXPECT_NE(loaded->LayerQuery(), nullptr);
}

TEST(LogPropertyTree, LoadedNodesCarryTheHelpOfTheirPlace)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    // The bytes come from a second, untouched log, so the nodes below are checked after loading;
    // the depth scale and scale parameters are checked as created.
    log->LoadFromBytes(TW_Borlex::CreateRoot<TWClass_Log>()->SaveToBytes());
    auto depth = TW_Borlex::CreateRoot<TWClass_DepthScale>();
    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    TWClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    TWClass_SubLayers* sub = layers->SubLayers();
    const struct
    {
        const TW_Borlex* Node;
        int32_t HelpId;
    } cases[] = {
        {log.get(), 2468},
        {log->LogDataSource(), 3036},
        {log->LogBoreholeDocuments(), 6816},
        {log->LogDataSource()->LayerQuery()->LayerSingleQuery()->QuerySign(), 3147},
        {layers, 3043},
        {layers->MainLayers()->LayerSign(), 3120},
        {sub, 3051},
        {sub->SubLayersKWEP()->SubLayersKWEPSymbols(), 3128},
        {sub->SubLayersZ1()->SubLayersZ1Layers()->LayerBorders(), 3138},
        {sub->SubLayersW1()->SubLayersW1Interbedding(), 5422},
        {log->LogText()->LogTextOptions()->TextTicks(), 3041},
        {depth->Graphic()->HelpTick(), 1936},
        {scale->AngleOptions(), 3035},
    };
    for (const auto& c : cases) {
        // Stops the test at a null node, since the next line reads through the pointer.
        ASSERT_NE(c.Node, nullptr);
        EXPECT_EQ(c.Node->HelpClassID(), c.HelpId) << c.Node->ClassType().Name().toStdString();
    }
}

} // namespace LogPropertyTreeTestDetail
