/*
 * Property page for one code pair, made of two bound edits. A change to either refreshes the class
 * name, so the node's caption can follow both codes.
 */
#include "export/ui/xml/TWFRM_XML_TransformNode.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLKeyList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformNode::TWFRM_XML_TransformNode(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 100);
    FEditSourceKey = PlaceBoundEdit(this, u"SourceKey"_s, 5720, TWClass_XML_TransformNode::PropSourceKey,
                                    btr_NoTrim, ChangeTemplate, 8, [this] { RefreshClassName(); });
    FEditDestKey = PlaceBoundEdit(this, u"DestKey"_s, 5719, TWClass_XML_TransformNode::PropDestKey,
                                  btr_NoTrim, ChangeTemplate, 52, [this] { RefreshClassName(); });
}

// Nothing is filled by hand here, as both edits are bound; the base version is not called.
void TWFRM_XML_TransformNode::SetupEdits() {}

void TWFRM_XML_TransformNode::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    // This page adds no sample texts of its own.
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
}
