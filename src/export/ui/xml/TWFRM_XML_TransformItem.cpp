/*
 * Lets the user choose how a transform item gets its value. FillKinds asks which kinds the item
 * may have and keeps them in FOffered beside the visible list; KindChosen looks the selected text
 * up there and writes the type to the item. The tree is then refreshed, since the item's settings
 * depend on its kind.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

namespace TWFRM_XML_TransformItemDetail {

constexpr uint16_t TextMethod = 5736;
constexpr int KindsHeight = 56;

} // namespace TWFRM_XML_TransformItemDetail

using namespace TWFRM_XML_TransformItemDetail;

TWFRM_XML_TransformItem::TWFRM_XML_TransformItem(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, KindsHeight);
    QWidget* panel = FindFramePanel();
    FCBTransformType =
        PlaceChoiceList(this, u"TransformType"_s, TextMethod, TWClass_XML_TransformItem::PropTransformType, 8,
                        [this] { KindChosen(); });
    // Kept for the stored value; every item is used for the export.
    FCB1 = new TBorlexCheckBox(panel);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setText(u"use for export"_s);
    FCB1->hide();
}

TWClass_XML_TransformItem* TWFRM_XML_TransformItem::Item() const
{
    return dynamic_cast<TWClass_XML_TransformItem*>(GetPropertyClassObject());
}

void TWFRM_XML_TransformItem::FillKinds()
{
    const TWClass_XML_TransformItem* item = Item();
    // FOffered and the combo are filled in the same order, so an index into one is valid for the
    // other. Without an item both end up empty and the selection is -1.
    FOffered = item ? TXMLTransformKinds::Offered(*item) : std::vector<TXMLTransformKinds::TKind>();
    FCBTransformType->clear();
    for (const TXMLTransformKinds::TKind& kind : FOffered)
        FCBTransformType->addItem(BorlexListIcon(TBorlexPictureList::Props, kind.Image),
                                  LocalizedString(kind.Text));
    FCBTransformType->setCurrentIndex(item ? TXMLTransformKinds::IndexOfType(FOffered, item->TransformType())
                                           : -1);
}

void TWFRM_XML_TransformItem::SetupEdits()
{
    // KindChosen does not test InSetup itself, so the list is filled and its selection set under
    // the guard.
    const TSetupGuard guard(this);
    FillKinds();
    if (const TWClass_XML_TransformItem* item = Item())
        FCB1->setChecked(item->UseForExport());
}

void TWFRM_XML_TransformItem::KindChosen()
{
    TWClass_XML_TransformItem* item = Item();
    // Searched by displayed text, not by the combo's index. A text that matches no offered kind
    // gives a negative index and leaves the item unchanged.
    const int index = TXMLTransformKinds::IndexOfText(FOffered, FCBTransformType->currentText());
    if (!item || index < 0)
        return;
    // The type is set before the refreshes below, so that they work from the new kind.
    item->SetTransformType(FOffered[size_t(index)].Type);
    RefreshClassNameImage();
    RefreshNodeImage(this);
    // The settings of the new kind take the old one's place below the item.
    item->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(ChangeTemplate);
}

void TWFRM_XML_TransformItem::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
}
