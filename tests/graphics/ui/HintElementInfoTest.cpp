// The element information page: the element's problem and what to do about it, its text before
// its number; "View information" when the element is drawn correctly; nothing without an element.
#include "PropertyFrameHost.h"

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// An element that reports the diagnosis it is given.
class THintInfoElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(THintInfoElement)

public:
    // The page gets exactly what the test stored in Info, so a case controls both the string
    // numbers and the texts without building a really faulty element.
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override { problemInfo = Info; }
    TWL_ProblemInfo Info;
};

BORLEX_CLASS_IMPL(THintInfoElement, TWClass_GraphicElementar)

namespace HintElementInfoTestDetail {

TEST(HintElementInfo, TheProblemTextWinsOverItsNumberAndACorrectElementShowsViewInformation)
{
    // Info holds two string numbers, then two texts. In the first row the texts win over 1182 and
    // 1183. In the second, 1183 is looked up and yields "Solution:", which is why that word is
    // expected as the problem itself, while 0 without a text leaves the solution memo empty. In
    // the third, 1180 changes the first title and leaves the second one blank.
    const struct
    {
        const char* Name;
        TWL_ProblemInfo Info;
        QString ProblemTitle;
        QString Problem;
        QString SolutionTitle;
        QString Solution;
    } cases[] = {
        {"text and number", {1182, 1183, u"No borehole in the frame"_s, u"Link a borehole"_s}, u"Problem:"_s,
         u"No borehole in the frame"_s, u"Solution:"_s, u"Link a borehole"_s},
        {"numbers only", {1183, 0, QString(), QString()}, u"Problem:"_s, u"Solution:"_s, u"Solution:"_s, QString()},
        {"drawn correctly", {1180, 0, QString(), QString()}, u"View information:"_s,
         u"The element will be shown correctly."_s, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto element = TW_Borlex::CreateRoot<THintInfoElement>();
        // Info is set before Bind because the page is read straight afterwards, with no refresh in
        // between.
        element->Info = c.Info;
        TPropertyFrameHost host;
        // The page of a node below the element.
        auto* page = host.Bind<TWFRM_HintElementInfo>(element->Basic());
        EXPECT_EQ(page->LBHint()->text(), u"Choose a property or a group of properties to edit."_s);
        EXPECT_EQ(page->LBProblem()->text(), c.ProblemTitle);
        EXPECT_EQ(page->MemoProblem()->toPlainText(), c.Problem);
        EXPECT_EQ(page->LBSolution()->text(), c.SolutionTitle);
        EXPECT_EQ(page->MemoSolution()->toPlainText(), c.Solution);
        EXPECT_TRUE(page->MemoProblem()->isReadOnly());
        // Filling the page is not an edit, so no change code may have reached the host.
        EXPECT_TRUE(host.ChangeCodes().empty());
        // The page goes first; the host and then the element follow at the end of the pass, so the
        // page does not outlive what it shows.
        delete page;
    }
}

TEST(HintElementInfo, WithoutAnElementTheMemosStayEmpty)
{
    auto plain = TW_Borlex::CreateRoot<TWClass_Line>();
    TPropertyFrameHost host;
    // The line is bound directly, with no diagnosing element above it.
    auto* page = host.Bind<TWFRM_HintElementInfo>(plain.get());
    EXPECT_TRUE(page->MemoProblem()->toPlainText().isEmpty());
    EXPECT_TRUE(page->MemoSolution()->toPlainText().isEmpty());
    // Switching the mode puts up the title even though there is no diagnosis to choose it.
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->LBProblem()->text(), u"View information:"_s);
    delete page;
}

} // namespace HintElementInfoTestDetail
