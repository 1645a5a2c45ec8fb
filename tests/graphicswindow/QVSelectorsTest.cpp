// The quick-settings tree of a layout: which selectors it lists and can apply, and how ticking
// and unticking change the layout's list.
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/quickview/TQVSelectors.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

// An element that answers for the selector classes named in Handles.
class TQVSelectorsTestElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TQVSelectorsTestElement)

public:
    void InitProperties() override
    {
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawRectangle);
    }
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override
    {
        return config && Handles.contains(config->ClassType().Name()) ? this : nullptr;
    }
    QStringList Handles;
};

BORLEX_CLASS_IMPL(TQVSelectorsTestElement, TWClass_GraphicElementar)

namespace QVSelectorsTestDetail {

constexpr uint16_t TextSel = 499;
constexpr uint16_t SelectionSel = 500;
constexpr uint16_t HorScale = 467;
constexpr uint16_t DataSeqRange = 492;
constexpr uint16_t VerScale = 447;

// A layout with one frame whose element applies the text and selection selectors; it lists the
// text selector and the horizontal scale (which nothing in it can apply).
struct TLayout
{
    TLayout()
    {
        Graphic->SetIsLayout(true);
        auto* frame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        frame->Basic()->SetIdent(WLOT_MObjectFrame);
        auto element = TW_Borlex::CreateRoot<TQVSelectorsTestElement>();
        element->Handles = {u"TWClass_QVC_TextSelElement"_s, u"TWClass_QVC_SelectionSelElement"_s};
        frame->AddElement(std::move(element));
        Graphic->QVClasses()->AddQVClass(TextSel);
        Graphic->QVClasses()->AddQVClass(HorScale);
    }
    QList<uint16_t> Listed() const
    {
        QList<uint16_t> numbers;
        for (qsizetype i = 0; i < Graphic->QVClasses()->Count(); ++i)
            numbers.append(Graphic->QVClasses()->QVClass(i)->QVClassID());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
};

// The selector node of the class number, at any depth of the tree.
TW_Borlex* Node(TWClass_QVConfigTree& tree, uint16_t classNumber)
{
    return tree.FindClass(classNumber);
}

} // namespace QVSelectorsTestDetail

using namespace QVSelectorsTestDetail;

TEST(QVSelectorsTree, TheGroupsComeInTheirOrderWithTheirSelectors)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_QVConfigTree>();
    EXPECT_EQ(tree->GetUserClassName(), u"Layout interfaces"_s);
    auto* layout = dynamic_cast<TWClass_QVC_Layout*>(tree->GetChildObject(10));
    auto* scales = dynamic_cast<TWClass_QVC_Scales*>(tree->GetChildObject(1));
    auto* texts = dynamic_cast<TWClass_QVC_Texts*>(tree->GetChildObject(2));
    auto* dataSeq = dynamic_cast<TWClass_QVC_DataSeq*>(tree->GetChildObject(3));
    auto* selections = dynamic_cast<TWClass_QVC_Selections*>(tree->GetChildObject(6));
    ASSERT_TRUE(layout && scales && texts && dataSeq && selections);
    EXPECT_EQ(layout->SortID, 1);
    EXPECT_EQ(scales->SortID, 2);
    EXPECT_EQ(selections->SortID, 9);
    EXPECT_EQ(layout->GetUserClassName(), u"Layout"_s);
    EXPECT_EQ(layout->HelpClassID(), 8774);
    EXPECT_EQ(layout->QVC_Layers()->ClassName(), u"TWClass_QVC_Layers"_s);
    EXPECT_EQ(scales->QVC_ScaleParamsHorScale()->ClassName(), u"TWClass_QVC_ScaleParamsHorScale"_s);
    EXPECT_EQ(scales->QVC_ScaleParamsHorScale()->SortID, 2);
    ASSERT_NE(scales->QVC_MFrameStartElevation(), nullptr);
    EXPECT_EQ(scales->QVC_MFrameStartElevation()->ClassName(), u"TWClass_QVC_MFrameStartElevation"_s);
    EXPECT_EQ(scales->QVC_MFrameStartElevation()->SortID, 3);
    EXPECT_EQ(texts->QVC_PrintPageStartNumber()->ClassName(), u"TWClass_QVC_PrintPageStartNumber"_s);
    EXPECT_EQ(selections->QVC_SelectionSelElement()->ClassName(), u"TWClass_QVC_SelectionSelElement"_s);
    EXPECT_EQ(dataSeq->QVC_DataSeqRangeSelElement()->ClassName(), u"TWClass_QVC_DataSeqRangeSelElement"_s);
    // Selectors and groups of subsystems not built yet are the registry's stand-ins.
    ASSERT_NE(scales->QVC_ScaleParamsVerScale(), nullptr);
    EXPECT_EQ(scales->QVC_ScaleParamsVerScale()->ClassName(), u"TWClass_QVC_ScaleParamsVerScale"_s);
    ASSERT_NE(tree->GetChildObject(4), nullptr);
    EXPECT_EQ(tree->GetChildObject(4)->ClassName(), u"TWClass_QVC_Reports"_s);
    EXPECT_EQ(tree->GetChildObject(11)->ClassName(), u"TWClass_QVC_VEZO"_s);
    TTW_ClipboardInfo info;
    info.ClipboardInfo = TClipInsertOption::tclpo_CopyClass;
    scales->GetClipboardInfo(nullptr, info);
    EXPECT_FALSE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_CopyClass));
    info.ClipboardInfo = TClipInsertOption::tclpo_CopyClass;
    tree->GetClipboardInfo(nullptr, info);
    EXPECT_FALSE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_CopyClass));
}

TEST(QVSelectorsTree, TheStatesSayWhetherTheLayoutListsAndCanApplyASelector)
{
    TLayout layout;
    auto tree = TWClass_QVConfigTree::CreateForGraphic(*layout.Graphic);
    EXPECT_EQ(tree->HelpClassID(), 2896);
    const struct
    {
        uint16_t ClassNumber;
        int32_t State;
    } cases[] = {
        {TextSel, 1},      // listed and applicable
        {SelectionSel, 2}, // applicable only
        {HorScale, 3},     // listed only
        {DataSeqRange, 4}, // neither
        {VerScale, 4},     // a stand-in applies nothing
        {1054, 4},         // layers: the layout has no quick-view layers
    };
    for (const auto& c : cases) {
        TW_Borlex* node = Node(*tree, c.ClassNumber);
        ASSERT_NE(node, nullptr) << c.ClassNumber;
        EXPECT_EQ(node->StateIndex, c.State) << c.ClassNumber;
    }
    // Groups carry no state of their own; the reports' group holds the list comparison and the
    // measurement programme, which this layout neither lists nor can apply.
    EXPECT_EQ(tree->GetChildObject(1)->StateIndex, -1);
    TW_Borlex* reports = tree->GetChildObject(4);
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->ClassType().Name(), u"TWClass_QVC_Reports"_s);
    EXPECT_EQ(reports->StateIndex, -1);
    for (const uint8_t ident : {1, 2}) {
        ASSERT_NE(reports->GetChildObject(ident), nullptr) << int(ident);
        EXPECT_EQ(reports->GetChildObject(ident)->StateIndex, 4) << int(ident);
    }
}

TEST(QVSelectorsTree, TickingAndUntickingChangeTheLayoutsList)
{
    TLayout layout;
    auto tree = TWClass_QVConfigTree::CreateForGraphic(*layout.Graphic);
    TW_Borlex* selection = Node(*tree, SelectionSel);
    EXPECT_EQ(tree->ToggleNode(*selection), 1);
    EXPECT_EQ(layout.Listed(), (QList<uint16_t>{HorScale, TextSel, SelectionSel}));
    // Ticking what is listed already adds nothing.
    tree->TreeViewUI_ToggleNodeState(selection, 1);
    EXPECT_EQ(layout.Listed(), (QList<uint16_t>{HorScale, TextSel, SelectionSel}));
    EXPECT_EQ(tree->ToggleNode(*selection), 2);
    EXPECT_EQ(layout.Listed(), (QList<uint16_t>{HorScale, TextSel}));

    // Listed but not applicable: unticking takes it out, and it can't be ticked again.
    TW_Borlex* horScale = Node(*tree, HorScale);
    EXPECT_EQ(tree->ToggleNode(*horScale), 4);
    EXPECT_EQ(layout.Listed(), QList<uint16_t>{TextSel});
    EXPECT_EQ(tree->ToggleNode(*horScale), 4);
    EXPECT_EQ(layout.Listed(), QList<uint16_t>{TextSel});
    TW_Borlex* dataSeq = Node(*tree, DataSeqRange);
    EXPECT_EQ(tree->ToggleNode(*dataSeq), 4);
    EXPECT_EQ(layout.Listed(), QList<uint16_t>{TextSel});

    const struct
    {
        int32_t From;
        int32_t To;
    } flips[] = {{1, 2}, {2, 1}, {3, 4}, {4, 4}, {-1, -1}};
    for (const auto& f : flips)
        EXPECT_EQ(TWClass_QVConfigTree::ToggledState(f.From), f.To) << f.From;

    // The states computed again agree with the list.
    tree->SetCheckState();
    EXPECT_EQ(Node(*tree, TextSel)->StateIndex, 1);
    EXPECT_EQ(Node(*tree, SelectionSel)->StateIndex, 2);
    EXPECT_EQ(Node(*tree, HorScale)->StateIndex, 4);
}

TEST(QVSelectorsTree, WithoutAGraphicNothingHappens)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_QVConfigTree>();
    tree->SetCheckState();
    TW_Borlex* selection = Node(*tree, SelectionSel);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->StateIndex, -1);
    EXPECT_EQ(tree->ToggleNode(*selection), -1);
    selection->StateIndex = 2;
    EXPECT_EQ(tree->ToggleNode(*selection), 1);
    EXPECT_NO_THROW(tree->TreeViewUI_ToggleNodeState(selection, 1));
    EXPECT_EQ(tree->ParentGraphic(), nullptr);
}
