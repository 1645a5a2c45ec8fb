/*
 * Property page for a node that is generated per record of a table. Two independent radio pairs
 * choose what is repeated and what sort of table is read. The constructor binds the controls to
 * their properties, SetupEdits sets the radio buttons from the stored bytes, and the two edits are
 * left to their binding.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_Table.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

namespace TWFRM_XML_TransformItem_TableDetail {

// The stored generator type of "Generate subnode" (the first button); "replicate this node" is 0.
constexpr uint8_t GenerateSubnodes = 1;

} // namespace TWFRM_XML_TransformItem_TableDetail

using namespace TWFRM_XML_TransformItem_TableDetail;

TWFRM_XML_TransformItem_Table::TWFRM_XML_TransformItem_Table(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 156);
    FEditSourceTable =
        PlaceBoundEdit(this, u"SourceTable"_s, 5708, TWClass_XML_TransformItem_Table::PropSourceTable,
                       btr_NoTrim, ChangeTemplate, 8, [this] { RefreshClassName(); });
    FEditGeneratorCondition = PlaceBoundEdit(this, u"GeneratorCondition"_s, 1948,
                                             TWClass_XML_TransformItem_Table::PropGeneratorCondition,
                                             btr_NoTrim, ChangeTemplate, 52);
    // GenerateSubnodes is the value that belongs to the first button: stored 1 means
    // FRB_multiplySubnodes, stored 0 means FRB_multiplySelf. The callback refreshes the node image
    // after a change of this pair.
    PlaceBoundRadioPair(
        this, FRB_multiplySubnodes, u"RB_multiplySubnodes"_s, 5712, FRB_multiplySelf, u"RB_multiplySelf"_s,
        8225, TWClass_XML_TransformItem_Table::PropGeneratorType, ChangeTemplate, 96,
        [this] { RefreshNodeImage(this); }, GenerateSubnodes);
    PlaceBoundRadioPair(this, FRB_BorlexTable, u"RB_BorlexTable"_s, 8503, FRB_ExternalTable,
                        u"RB_ExternalTable"_s, 8504, TWClass_XML_TransformItem_Table::PropSourceTableType,
                        ChangeTemplate, 124);
}

void TWFRM_XML_TransformItem_Table::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_Table*>(GetPropertyClassObject());
    if (!settings)
        return;
    // The same value as in the constructor has to be passed, otherwise the page could show the
    // opposite button from the one that was stored.
    FillRadioPair(FRB_multiplySubnodes, FRB_multiplySelf,
                  settings->GetPVByte(TWClass_XML_TransformItem_Table::PropGeneratorType), GenerateSubnodes);
    // This pair omits the value in both places and so relies on the defaults of the two helpers
    // agreeing.
    FillRadioPair(FRB_BorlexTable, FRB_ExternalTable,
                  settings->GetPVByte(TWClass_XML_TransformItem_Table::PropSourceTableType));
}

void TWFRM_XML_TransformItem_Table::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditSourceTable->setText(u"S3STAMM"_s);
    FRB_multiplySubnodes->setChecked(true);
    FRB_BorlexTable->setChecked(true);
}
