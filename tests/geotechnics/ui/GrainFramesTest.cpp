// The page of a grain-size analysis in the class edit panel, offscreen: the type list asks as its
// editor does and the tree shows the pages of the new type; the texts are stored as typed.
#include "BorlexTestSupport.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainMain.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"

#include <QTest>
#include <QTreeWidgetItem>

#include <deque>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainFramesTestDetail {

class TFrames
{
public:
    TFrames() : FSaved(FrameClassRegistry()) { FrameClassRegistry().RegisterClass<TWClass_GrainMain, TWFRM_GrainMain>(); }
    ~TFrames() { FrameClassRegistry() = FSaved; }
    TFrames(const TFrames&) = delete;
    TFrames& operator=(const TFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

class TAnswers : public TGrainAnswerer
{
public:
    int Ask(uint16_t textNumber, uint16_t, TMsgDlgButtons, TMsgDlgBtn) override
    {
        Asked.push_back(textNumber);
        const int answer = Answers.empty() ? mrCancel : Answers.front();
        if (!Answers.empty())
            Answers.pop_front();
        return answer;
    }
    void Tell(uint16_t textNumber, uint16_t, TMsgDlgType) override { Asked.push_back(textNumber); }
    std::deque<int> Answers;
    std::vector<uint16_t> Asked;
};

TWFRM_GrainMain* ShownMainFrame(TBorlexClassEditPanel& panel)
{
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<TWFRM_GrainMain*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

int ChildPages(TBorlexClassEditPanel& panel)
{
    const QTreeWidgetItem* top = panel.PropertyTV()->topLevelItem(0);
    return top ? top->childCount() : -1;
}

}

using namespace GrainFramesTestDetail;

TEST(GrainFrames, TheAnalysisPageAsksAndTheTreeFollowsTheType)
{
    TFrames frames;
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Combined);
    main->AlluviumAnalysis()->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, 40);
    TBorlexClassEditPanel panel;
    panel.resize(700, 600);
    panel.show();
    panel.InitLink({}, false);
    panel.InitClassConnection(main.get());
    panel.SetEditMode(true);
    TWFRM_GrainMain* frame = ShownMainFrame(panel);
    ASSERT_NE(frame, nullptr);
    TAnswers answers;
    answers.Answers = {mrCancel, mrOk};
    frame->Answerer = &answers;
    // Combined: the sieve analysis, the hydrometer analysis, the chart setup and the derived values.
    EXPECT_EQ(ChildPages(panel), 4);
    EXPECT_EQ(frame->DdlAnalysisType()->currentIndex(), 2);
    EXPECT_TRUE(frame->CbxFilterPortion()->isVisibleTo(frame));
    // The sieve analysis chosen with the keyboard: Cancel keeps the type, OK empties the hydrometer.
    QTest::keyClick(frame->DdlAnalysisType(), Qt::Key_Home);
    EXPECT_EQ(main->AnalysisType(), an_Combined);
    EXPECT_EQ(frame->DdlAnalysisType()->currentIndex(), 2);
    QTest::keyClick(frame->DdlAnalysisType(), Qt::Key_Home);
    EXPECT_EQ(main->AnalysisType(), an_Filter);
    EXPECT_EQ(main->AlluviumAnalysis()->Value(TWClass_GrainAlluviumAnalysis::PropMd), 0);
    EXPECT_EQ(answers.Asked, (std::vector<uint16_t>{5328, 5328}));
    EXPECT_EQ(ChildPages(panel), 3);
    // The pre-sieving adds its page.
    QTest::mouseClick(frame->CbxPreSieve(), Qt::LeftButton, {}, QPoint(4, frame->CbxPreSieve()->height() / 2));
    EXPECT_TRUE(main->PreSieve());
    EXPECT_EQ(ChildPages(panel), 4);
    // Texts as typed, a decimal comma kept.
    QTest::keyClicks(frame->TbxNumber(), u"G 4,5"_s);
    EXPECT_EQ(main->GetPVString(TWClass_GrainMain::PropNumber), u"G 4,5"_s);
}
