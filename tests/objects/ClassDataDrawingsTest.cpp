// Class data of an object's tables that draws a preview of itself: the list of drawable tables and
// the drawing into a rectangle of a device.
#include "ClassDataTestSupport.h"
#include "LayerTestSupport.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace ClassDataDrawingsTest {

// Class data without a preview.
class TPlainClassData : public TW_Borlex
{
    BORLEX_CLASS(TPlainClassData)
};
BORLEX_CLASS_IMPL(TPlainClassData, TW_Borlex)

// An object with a table of class data with a preview (PICT), one without (PLAIN) and one without
// class data (NOTES).
struct TClassDataObject
{
    TClassDataObject()
    {
        // Structures are added and checked first; the tables are fetched and given their class
        // data after that.
        AddClassDataTestTable(Object, u"PICT"_s)->Description()->SetDisplayNameCLDefault(u"Well sketch"_s);
        AddClassDataTestTable(Object, u"PLAIN"_s)->Description()->SetDisplayNameCLDefault(u"Settings"_s);
        Object.AddTable(u"NOTES"_s, 2, {u"TEXT"_s});
        Object.Check();
        auto preview = TW_Borlex::CreateRoot<TW_TestPreviewClassData>();
        // The pointer is taken before the move. From then on the table holds the class data, so
        // Preview is valid just as long as Object.
        Preview = preview.get();
        Object.Table(u"PICT"_s).SetTableClassData(std::move(preview));
        Object.Table(u"PLAIN"_s).SetTableClassData(TW_Borlex::CreateRoot<TPlainClassData>());
        // Called for its effect: the table has to exist, so that the NOTES case meets a table
        // without class data and not a missing table.
        Object.Table(u"NOTES"_s);
    }

    TLayerObject Object;
    TW_TestPreviewClassData* Preview = nullptr;
};

TEST(ClassDataDrawings, OnlyTablesWhoseClassDataDrawsAPreviewAreListed)
{
    TClassDataObject data;
    QStringList list;
    data.Object->TABLES_AddBorlexDrawClasses(list);
    // The line is a number, a tab and the caption. The caption with the descriptor in brackets can
    // also be used to name the table when drawing.
    EXPECT_EQ(list, QStringList{u"77\tWell sketch [PICT]"_s});

    TLayerObject empty;
    QStringList none;
    empty->TABLES_AddBorlexDrawClasses(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ClassDataDrawings, TheNamedTablesPreviewIsDrawnWithTheContextsPen)
{
    TClassDataObject data;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The inner block ends the device context before painter.end(), because it works on that
        // painter.
        TWO_DeviceContext dc(&painter);
        dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 1, 0x0000FF));
        EXPECT_TRUE(data.Object->TABLES_DrawBorlexClass(u"PICT"_s, dc, QRect(10, 10, 30, 20)));
    }
    painter.end();
    EXPECT_EQ(data.Preview->LastMode, 2);
    // The rectangle covers x 10 to 39 and y 10 to 29. This point lies inside it, (10, 20) on its
    // left edge, and the two white points below lie outside.
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 255, 0));
    // Windows colour values: red in the low byte.
    EXPECT_EQ(image.pixel(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(45, 35), qRgb(255, 255, 255));
}

TEST(ClassDataDrawings, ATableIsNamedByItsDescriptorOrByItsListLine)
{
    struct TCase
    {
        QString Source;
        bool Drawn;
    };
    // PLAIN and NOTES exist but have no preview, MISSING does not exist, and the last two cases
    // name no table at all.
    const TCase cases[] = {
        {u"PICT"_s, true},     {u"Well sketch [PICT]"_s, true}, {u"PLAIN"_s, false},
        {u"NOTES"_s, false},   {u"MISSING"_s, false},           {u"Missing [MISSING]"_s, false},
        {QString(), false},    {u"[]"_s, false},
    };
    for (const TCase& c : cases) {
        // Object and image are new for each case, so a green pixel can only come from the current
        // one.
        TClassDataObject data;
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        bool drawn = false;
        {
            TWO_DeviceContext dc(&painter);
            drawn = data.Object->TABLES_DrawBorlexClass(c.Source, dc, QRect(0, 0, 20, 20));
        }
        painter.end();
        EXPECT_EQ(drawn, c.Drawn) << c.Source.toStdString();
        // The return value and the image must agree: the centre is green exactly when true was
        // returned.
        EXPECT_EQ(image.pixel(10, 10) == qRgb(0, 255, 0), c.Drawn) << c.Source.toStdString();
    }
}

TEST(ClassDataDrawings, WithoutAPainterNothingIsDrawnButThePreviewIsThere)
{
    TClassDataObject data;
    TWO_DeviceContext dc(nullptr);
    EXPECT_TRUE(data.Object->TABLES_DrawBorlexClass(u"PICT"_s, dc, QRect(0, 0, 10, 10)));
    // The result tells that a preview exists, not that it was painted: the mode is not the 2 seen
    // after real drawing.
    EXPECT_EQ(data.Preview->LastMode, -1);
    EXPECT_FALSE(data.Object->TABLES_DrawBorlexClass(u"PLAIN"_s, dc, QRect(0, 0, 10, 10)));
}

} // namespace ClassDataDrawingsTest
