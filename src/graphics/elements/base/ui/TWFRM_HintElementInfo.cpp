/*
 * Fills two read-only memos with a problem and its remedy, each under its own label. SetupEdits
 * asks the graphic element behind the inherited FPropBorlex for its problem info and hands it to
 * Show, which picks captions and texts. SetHelpCtrlClassMode feeds Show a fixed result instead, so
 * that mode needs no element.
 */
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;

namespace TWFRMHintElementInfoDetail {

constexpr uint16_t ShownCorrectly = 1180;
constexpr uint16_t TextViewInformation = 1181;
constexpr uint16_t TextProblem = 1182;
constexpr uint16_t TextSolution = 1183;

// The text wins over its number; no number, no text.
QString InfoText(uint16_t number, const QString& text)
{
    if (!text.isEmpty())
        return text;
    return number != 0 ? LocalizedString(number) : QString();
}

} // namespace TWFRMHintElementInfoDetail

TWFRM_HintElementInfo::TWFRM_HintElementInfo(QWidget* owner) : TWFRM_HintEigenschaften(owner)
{
    SetDesignSize(430, 220);
    QWidget* panel = FindFramePanel();
    // Both memos differ only in name and y: the first covers 68 to 128 and the second 152 to 212,
    // which stays within the design height of 220.
    const auto memo = [panel](const QString& name, int y) {
        auto* box = new TBorlexMemo(panel);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setGeometry(8, y, 414, 60);
        return box;
    };
    FLBProblem = new TBorlexLabel(panel);
    FLBProblem->setObjectName(u"LBProblem"_s);
    FLBProblem->move(8, 50);
    FMemoProblem = memo(u"MemoProblem"_s, 68);
    FLBSolution = new TBorlexLabel(panel);
    FLBSolution->setObjectName(u"LBSolution"_s);
    FLBSolution->move(8, 134);
    FMemoSolution = memo(u"MemoSolution"_s, 152);
}

void TWFRM_HintElementInfo::Show(uint16_t problem, const QString& problemText, uint16_t solution,
                                 const QString& solutionText)
{
    using namespace TWFRMHintElementInfoDetail;
    // A text beside number 1180 still counts as a problem, so both parts are tested. Only the bare
    // number gives the first label its information caption and leaves the second one empty.
    const bool correct = problem == ShownCorrectly && problemText.isEmpty();
    FLBProblem->SetCaption(correct ? LocalizedStringColon(TextViewInformation) : LocalizedString(TextProblem));
    FLBSolution->SetCaption(correct ? QString() : LocalizedString(TextSolution));
    FMemoProblem->setPlainText(InfoText(problem, problemText));
    FMemoSolution->setPlainText(InfoText(solution, solutionText));
}

void TWFRM_HintElementInfo::SetupEdits()
{
    const auto* element =
        FPropBorlex ? dynamic_cast<const TWClass_GraphicElementar*>(FPropBorlex->GetParentGraphicElementar()) : nullptr;
    // Without a property object, or with a parent of another type, the labels and memos are
    // emptied, so that the diagnosis of the element shown before does not stay on screen.
    if (!element) {
        FLBProblem->SetCaption(QString());
        FLBSolution->SetCaption(QString());
        FMemoProblem->clear();
        FMemoSolution->clear();
        return;
    }
    TWL_ProblemInfo info;
    element->GetProblemInfo(info);
    Show(info.TheProblem, info.TheProblemStr, info.TheLoesung, info.TheLoesungStr);
}

void TWFRM_HintElementInfo::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TWFRM_HintEigenschaften::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode)
        Show(TWFRMHintElementInfoDetail::ShownCorrectly, QString(), 0, QString());
}
