/*
 * Shows a template node with two bound edits above an embedded collection frame. The page receives
 * the node, passes the node's own list on to the collection frame, and likewise forwards setup and
 * help mode to it. Those methods use the frame without a null test, relying on the constructor
 * having created it.
 */
#include "export/ui/xml/TWFRM_XML_Node.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TWFRM_Collection.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

namespace TWFRM_XML_NodeDetail {

constexpr uint16_t TextXMLTag = 3979;
constexpr uint16_t TextText = 1008;
constexpr uint16_t TextSubNodes = 5849;
constexpr int ListTop = 118;

} // namespace TWFRM_XML_NodeDetail

using namespace TWFRM_XML_NodeDetail;

TWFRM_XML_Node::TWFRM_XML_Node(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(FrameWidth, 420);
    FEditXMLTag = PlaceBoundEdit(this, u"XMLTag"_s, TextXMLTag, TWClass_XML_Node::PropTagName, btr_NoTrim,
                                 ChangeTemplate, 8, [this] { RefreshClassName(); });
    FEditXMLText = PlaceBoundEdit(this, u"XMLText"_s, TextText, TWClass_XML_Node::PropNodeText, btr_NoTrim,
                                  ChangeTemplate, 52, [this] { RefreshClassName(); });
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBSubNodes"_s, LocalizedString(TextSubNodes), 8, 100);
    auto* list = new QWidget(panel);
    list->setObjectName(u"SubNodesPanel"_s);
    // The list takes the rest of the design height: 420 - 118 = 302 pixels.
    list->setGeometry(0, ListTop, FrameWidth, 420 - ListTop);
    // The cast is unchecked and holds because the class asked for is the one cast to. Change both
    // together.
    FCollectionFrame = static_cast<TWFRM_Collection*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_Collection>(), list, this, u"CollectionFrame"_s, 0, 0));
}

void TWFRM_XML_Node::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* node = dynamic_cast<const TWClass_XML_Node*>(object);
    // An object that is no node, or null, gives the collection frame null, so it does not keep the
    // list of the previous node.
    FCollectionFrame->SetPropertyClassObject(node ? node->XML_Nodes() : nullptr, handler);
}

void TWFRM_XML_Node::SetupEdits()
{
    FCollectionFrame->RunSetupEdits();
}

void TWFRM_XML_Node::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    // Forwarded before the early return, so that switching help mode off reaches the list as well.
    FCollectionFrame->SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditXMLTag->setText(u"Borehole"_s);
}
