/*
 * Property page for one condition of a layer query, with two buttons that help with its codes. The
 * buttons need the dictionary of the tested field, which the condition itself does not hold;
 * FieldDictionary finds it by walking up the parents from the current object for the field, the
 * table and the document. Nothing found is cached, so a change made higher up counts at the next
 * click. SetupEdits is not overridden, since the page's two inputs are edits placed with
 * PlaceBoundEdit.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_SingleLayerQuery.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TWFRM_XML_TransformItem_SingleLayerQueryDetail {

constexpr uint16_t TextDictSearch = 1747;
constexpr uint16_t TextResultList = 5932;
constexpr int ImageDictSearch = 20;
constexpr int ImageDictWild = 34;

} // namespace TWFRM_XML_TransformItem_SingleLayerQueryDetail

using namespace TWFRM_XML_TransformItem_SingleLayerQueryDetail;

TWFRM_XML_TransformItem_SingleLayerQuery::TWFRM_XML_TransformItem_SingleLayerQuery(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    using namespace XMLFrameControls;
    using Q = TWClass_XML_TransformItem_SingleLayerQuery;
    SetDesignSize(FrameWidth, 140);
    TBorlexLabel* info = TBorlexLabel::Place(FindFramePanel(), u"LB1"_s, LocalizedString(5721), 8, 8);
    info->setWordWrap(true);
    info->setGeometry(8, 8, FrameWidth - 16, 34);
    FEDConditions = PlaceBoundEdit(this, u"Conditions"_s, 5738, Q::PropSingleCondition, btr_NoTrim, 0, 46);
    FEDConditions->setObjectName(u"ED_Conditions"_s);
    // The two code buttons at the right end of the condition.
    FEDConditions->setGeometry(8, 64, FrameWidth - 16 - 2 * 26, 21);
    // With a pitch of 26 per button the condition ends at FrameWidth - 60, the first button starts
    // at FrameWidth - 58 and the second at FrameWidth - 32. A change of the pitch has to be made
    // in all three places.
    FDictSearch = new TBorlexSpeedButton(FindFramePanel());
    FDictSearch->setObjectName(u"S_P2_DictSearch"_s);
    FDictSearch->BorlexSetup(FrameWidth - 8 - 2 * 26 + 2, 62, 0, 0, TextDictSearch,
                             static_cast<CPR_GlyphsImages1>(ImageDictSearch),
                             [this] { ApplicationRunGuarded([this] { SearchCode(); }); });
    FDictWild = new TBorlexSpeedButton(FindFramePanel());
    FDictWild->setObjectName(u"S_P2_DictWild"_s);
    FDictWild->BorlexSetup(FrameWidth - 8 - 26 + 2, 62, 0, 0, TextResultList,
                           static_cast<CPR_GlyphsImages1>(ImageDictWild),
                           [this] { ApplicationRunGuarded([this] { ShowResultList(); }); });
    FEditDestKey = PlaceBoundEdit(this, u"DestKey"_s, 5719, Q::PropDestKey, btr_NoTrim, ChangeName, 90,
                                  [this] { RefreshClassName(); });
}

void TWFRM_XML_TransformItem_SingleLayerQuery::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDConditions->setText(u"*Am%"_s);
    FEditDestKey->setText(u"Amp"_s);
}

// Starts at the current object itself and takes the nearest match, so an inner query wins over an
// outer one. Without an object or a match the result is empty.
QString TWFRM_XML_TransformItem_SingleLayerQuery::SourceField() const
{
    for (const TW_Borlex* up = GetPropertyClassObject(); up; up = up->ParentBorlex())
        if (const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_SLQ*>(up))
            return settings->SourceField();
    return QString();
}

QString TWFRM_XML_TransformItem_SingleLayerQuery::SourceTable() const
{
    // The type is tested before Table() is used, so nodes of other kinds are passed over and the
    // walk goes on.
    for (const TW_Borlex* up = GetPropertyClassObject(); up; up = up->ParentBorlex())
        if (const auto* node = dynamic_cast<const TWClass_XML_Node*>(up);
            node && node->TransformItem()->TransformType() == TTransformItemType::Transform_Table)
            return node->TransformItem()->Table()->SourceTable();
    return QString();
}

TWClass_Dictionary* TWFRM_XML_TransformItem_SingleLayerQuery::FieldDictionary() const
{
    const QString field = SourceField();
    // An empty field ends the search here, whereas an empty table is passed on to
    // GetFieldDictionary.
    if (field.isEmpty())
        return nullptr;
    const TW_Borlex* object = GetPropertyClassObject();
    const QString table = SourceTable();
    const TWClass_XML_Document* document = nullptr;
    for (const TW_Borlex* up = object; up && !document; up = up->ParentBorlex())
        document = dynamic_cast<const TWClass_XML_Document*>(up);
    const TPJO_Database* database = document ? document->Database() : nullptr;
    // The definitions of the document's database take precedence. The system definitions are used
    // when there is no document or it has no database, but not when a database returns no
    // definitions: the result is then null.
    const TWClass_ObjectTypeDefinitions* definitions =
        database ? database->DatabaseOTD() : SystemObjectTypeDefinitions();
    return definitions ? dynamic_cast<TWClass_Dictionary*>(definitions->GetFieldDictionary(table, field))
                       : nullptr;
}

void TWFRM_XML_TransformItem_SingleLayerQuery::SearchCode()
{
    TWClass_Dictionary* dictionary = FieldDictionary();
    if (!dictionary)
        return;
    // The chosen code joins the condition, comma-separated; the edit stores it as typed.
    QString text = FEDConditions->text();
    // Works on a copy of the text; when AppendDictionaryCodeToEdit returns false the edit is left
    // untouched.
    if (AppendDictionaryCodeToEdit(dictionary, text))
        FEDConditions->setText(text);
}

void TWFRM_XML_TransformItem_SingleLayerQuery::ShowResultList()
{
    if (TWClass_Dictionary* dictionary = FieldDictionary())
        ShowDictionaryCodeMatchesForEdit(dictionary, *FEDConditions);
}
