/*
 * Supplies class data with a preview that tests can recognise by its colour, and builds the table
 * that such class data is stored in.
 */
#include "ClassDataTestSupport.h"

#include "LayerTestSupport.h"
#include "ObjectTestSupport.h"

#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QPainter>
#include <QRect>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TW_TestPreviewClassData, TW_Borlex)

void TW_TestPreviewClassData::DrawClassEditPreview(QPainter& painter, const QRect& rect, int32_t mode)
{
    LastMode = mode;
    painter.fillRect(rect.adjusted(2, 2, -2, -2), Qt::green);
    // Without this the painter's current brush would fill the outline's rectangle and cover the
    // green drawn just before.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

TWClass_TableStructure* AddClassDataTestTable(LayerTestSupport::TLayerObject& object, const QString& descriptor)
{
    TWClass_TableStructure* structure = AddObjectTestTable(*object->ObjectTypeDefinitions(), u"BOREHOLE"_s,
                                                           descriptor, 16, QString(), QString());
    // The shared helper only creates the table as type 16 with empty texts; the class-data mark
    // and the two Long fields are added here.
    structure->Description()->SetIsClassData(true);
    structure->FieldDefs()->AddLongFieldDef(u"LOCID"_s, u"LOCID"_s)->SetField_Opt(1);
    structure->FieldDefs()->AddLongFieldDef(u"RECID"_s, u"RECID"_s);
    structure->FieldDefs()->SetFieldCnt();
    return structure;
}
