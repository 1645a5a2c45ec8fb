/*
 * Property page that lets the user pick a source field from the list its enclosing item offers.
 * SetupEdits rebuilds the list for the current settings object and selects the stored field;
 * FieldChosen goes the other way and stores the descriptor of the picked line. Both fetch the
 * settings object afresh, so the page can be pointed at another object between calls.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_SLQ.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

namespace TWFRM_XML_TransformItem_SLQDetail {

constexpr uint16_t TextSourceField = 5709;

} // namespace TWFRM_XML_TransformItem_SLQDetail

TWFRM_XML_TransformItem_SLQ::TWFRM_XML_TransformItem_SLQ(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_XML_TransformItem_SLQDetail;
    SetDesignSize(FrameWidth, 56);
    QWidget* panel = FindFramePanel();
    FCBSourceField =
        PlaceChoiceList(this, u"SourceField"_s, TextSourceField,
                        TWClass_XML_TransformItem_SLQ::PropSourceField, 8, [this] { FieldChosen(); });
    // Kept hidden: the field list is not imported from anywhere.
    FButton1 = new TBorlexButton(panel);
    FButton1->setObjectName(u"Button1"_s);
    FButton1->setText(u"Import"_s);
    FButton1->hide();
}

void TWFRM_XML_TransformItem_SLQ::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_SLQ*>(GetPropertyClassObject());
    FCBSourceField->clear();
    // Clearing comes first, so a page without matching settings shows an empty list and not the
    // fields of the previous object.
    if (!settings)
        return;
    QStringList fields;
    // The fields come from the parent of the settings, not from the settings; without a parent of
    // that class the list stays empty.
    if (const auto* item = dynamic_cast<const TWClass_XML_TransformItem*>(settings->ParentBorlex()))
        item->GetPossibleFieldNames(fields);
    FCBSourceField->addItems(fields);
    // The line of the stored field; none when the field is not among them.
    FCBSourceField->setCurrentIndex(
        IndexOfBracketContent(FCBSourceField, settings->SourceField(), Qt::CaseSensitive));
}

void TWFRM_XML_TransformItem_SLQ::FieldChosen()
{
    // The field is what the conditions read; the tree and the preview stay as they are.
    if (auto* settings = dynamic_cast<TWClass_XML_TransformItem_SLQ*>(GetPropertyClassObject()))
        settings->SetSourceField(FCBSourceField->SelectedDescriptor());
}

void TWFRM_XML_TransformItem_SLQ::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCBSourceField->clear();
    // The sample has the form of the real lines, a name and then the descriptor in brackets, here
    // PETRO.
    FCBSourceField->addItem(u"Petrographie [PETRO]"_s);
    FCBSourceField->setCurrentIndex(0);
}
