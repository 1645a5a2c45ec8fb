/*
 * Puts a single button on the page and turns its click into a posted tree message; the page reads
 * and edits no data of its node.
 */
#include "sections/ui/TWFRM_SectionToolNode.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_SectionToolNode::TWFRM_SectionToolNode(QWidget* owner, uint16_t ownerText, uint16_t nodeText)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 40);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    // LocalizedStringColon brings the colon, so only the blank is added between the two texts.
    FButton = SectionPageControls::Button(panel, layout, u"BTTool"_s,
                                          LocalizedStringColon(ownerText) + u' ' + LocalizedString(nodeText),
                                          GlyphI_Section, [this] { PostTVChangeMsg(); });
}
