#include "graphicswindow/ui/qvconfig/TWFRM_QVHints.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_QVHintsDetail {

constexpr uint16_t TextSelectTemplate = 4195;
constexpr uint16_t TextMarkQuickSettings = 3574;
constexpr uint16_t TextNotApplicable = 3589;
constexpr uint16_t TextHTMLSnippet = 10119;

// A word-wrapped hint that follows the page's width.
TBorlexLabel* AddHint(TW3PropertyFrame& frame, const QString& text)
{
    TBorlexPanel* panel = frame.FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* hint = new TBorlexLabel(panel);
    hint->setObjectName(u"LBHint"_s);
    hint->SetAutoSize(false);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->SetCaption(text);
    layout->addWidget(hint);
    layout->addStretch(1);
    return hint;
}

} // namespace TWFRM_QVHintsDetail

using namespace TWFRM_QVHintsDetail;

TWFRM_HintSelectLayout::TWFRM_HintSelectLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(300, 60);
    FLBHint = AddHint(*this, LocalizedString(TextSelectTemplate));
}

TWFRM_QVConfigTree::TWFRM_QVConfigTree(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(300, 120);
    FLBHint = AddHint(*this, LocalizedString(TextMarkQuickSettings) + u"\n\n"_s +
                                 LocalizedString(TextNotApplicable));
}

TWFRM_QVC_Elementar::TWFRM_QVC_Elementar(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(300, 200);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBSnippet"_s);
    label->SetCaption(LocalizedString(TextHTMLSnippet) + u':');
    layout->addWidget(label);
    FMMSnippet = new TBorlexMemo(panel);
    FMMSnippet->setObjectName(u"MMSnippet"_s);
    layout->addWidget(FMMSnippet, 1);
    connect(FMMSnippet, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        if (auto* selector = dynamic_cast<TWClass_QVC_Elementar*>(FPropBorlex)) {
            selector->SetPortalFrameHTML(FMMSnippet->toPlainText());
            PropertyChange(SnippetChange);
        }
    });
}

void TWFRM_QVC_Elementar::SetupEdits()
{
    if (const auto* selector = dynamic_cast<const TWClass_QVC_Elementar*>(FPropBorlex))
        FMMSnippet->setPlainText(selector->GetPortalFrameHTML());
}
