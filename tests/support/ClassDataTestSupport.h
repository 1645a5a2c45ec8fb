#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class QPainter;
class QRect;
class TWClass_TableStructure;

namespace LayerTestSupport {
class TLayerObject;
}

// Class data of tests that draws a preview of itself: the rectangle filled green inside an outline
// drawn with the painter's pen; the mode it was last asked for is kept.
class TW_TestPreviewClassData : public TW_Borlex
{
    BORLEX_CLASS(TW_TestPreviewClassData)

public:
    bool HasClassEditPreview() const override { return true; }
    int32_t ClassImageIndex() const override { return 77; }
    void DrawClassEditPreview(QPainter& painter, const QRect& rect, int32_t mode) override;
    int32_t LastMode = -1;
};

// A table of class data (type 16) of the object type BOREHOLE (the test object's default) with its
// two system fields.
TWClass_TableStructure* AddClassDataTestTable(LayerTestSupport::TLayerObject& object, const QString& descriptor);
