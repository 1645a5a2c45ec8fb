/*
 * Composes old graphic documents in memory, reads them back through ReadLegacyTree and checks the
 * object tree field by field. The version goes both into the document header and into the helpers
 * that write version-dependent fields; the two have to agree, or the reader falls out of step with
 * the bytes. Reading a header also changes a version kept for the whole process, which
 * LegacyGraphicMinor reports and the fixture resets after each test. Several tests run the
 * versions on both sides of a format change, so that the absent field is covered as well as the
 * present one.
 */
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSObject.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyScenes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace G = LegacyGraphicComposer;

namespace LegacyGraphicsTestDetail {

// Every test leaves the loaded family versions as it found them.
class LegacyGraphics : public ::testing::Test
{
protected:
    // The versions are static state, so a test that read minor 9 would hand that number to the
    // next one. TearDown also runs after a failed ASSERT has left the test body early, which a
    // reset written at the end of the body would not.
    void TearDown() override { TLegacyFamilies::ResetAll(); }
};

// Gives null when the root is of another class than T, so callers assert the pointer before they
// use it. Errors raised while reading pass through.
template <class T> std::unique_ptr<T> ReadAs(const QByteArray& bytes)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(bytes);
    auto* typed = dynamic_cast<T*>(root.get());
    if (!typed)
        return nullptr;
    // Ownership moves only after the cast has succeeded. On the null path above root still owns
    // the object and deletes it; without the release here it would be deleted twice.
    root.release();
    return std::unique_ptr<T>(typed);
}

// A document of one rectangle group holding one rectangle at (-1, -2), 300 × -4.
QByteArray OneRectangle(uint8_t minor)
{
    TLegacyStreamComposer c;
    // The 1 given to Document and the 1 given to Group are object counts, and each lambda has to
    // write just that many objects.
    G::Document(c, 0, minor, 1,
                [&] { G::Group(c, minor, 3032, 1, [&] { G::Rectangle(c, minor, -1, -2, 300, -4); }); });
    return c.Data();
}

} // namespace LegacyGraphicsTestDetail

using namespace LegacyGraphicsTestDetail;

// The same numbers must come back whatever width they were stored in. Negative positions expose a
// missing sign extension: -1 in 16 bits is 0xFFFF, which would otherwise read as 65535.
TEST_F(LegacyGraphics, PositionsAre16BitAndSignExtendedBeforeMinor10)
{
    // 9 is the last minor with 16-bit positions and 10 the first without; 17 is the version the
    // family starts with.
    for (uint8_t minor : {9, 10, 17}) {
        SCOPED_TRACE(minor);
        auto document = ReadAs<TWL_Coll>(OneRectangle(minor));
        ASSERT_TRUE(document);
        EXPECT_EQ(LegacyGraphicMinor(), minor);
        EXPECT_EQ(document->LongName, u"Document"_s);
        EXPECT_EQ(document->PrjSystem->PrjParams.PapX, -1);
        EXPECT_EQ(document->PrjSystem->PageParams.PageFY, 297);
        ASSERT_EQ(document->Count(), 1);
        auto* group = document->AtAs<TWLO_Rectangle>(0);
        ASSERT_TRUE(group);
        ASSERT_EQ(group->TheObjects->Count(), 1);
        auto* rectangle = group->TheObjects->AtAs<TWLO_ERectangle>(0);
        ASSERT_TRUE(rectangle);
        EXPECT_EQ(rectangle->XPos, -1);
        EXPECT_EQ(rectangle->YPos, -2);
        EXPECT_EQ(rectangle->GroupRect.Left, -1);
        EXPECT_EQ(rectangle->GroupRect.Bottom, -1);
        EXPECT_EQ(rectangle->XWide, 300);
        EXPECT_EQ(rectangle->YWide, -4);
        EXPECT_DOUBLE_EQ(rectangle->RXWide, 300.0);
        // 16-bit in every version.
        EXPECT_EQ(rectangle->MinXWide, -1);
        EXPECT_EQ(rectangle->MinYWide, -2);
        EXPECT_EQ(rectangle->DrawParam.SignTab, u"SIGNS"_s);
    }
}

// Each row adds what the next version brings: section objects by 0.3, the plan by 0.8, the cut
// level and both Sueden flags by 0.10, the variable name by 0.11. The last row keeps minor 11 but
// has major 1, and there the 0.10 and 0.11 fields are gone again while the plan is still read, so
// a check of the minor alone would fail it.
TEST_F(LegacyGraphics, SectionAndSitePlanFollowTheDocumentVersion)
{
    struct Case
    {
        uint8_t Major;
        uint8_t Minor;
        int Objects;
        // Stands for three expectations: CutNN itself, the section's Sueden, and whether
        // CutNNValue is 12.5 or stays at 0.0.
        bool CutNN;
        QString CalcNNVar;
        bool PlanRead;
        // Kept apart from PlanRead because at 0.8 the plan is read but its flag is not yet set.
        bool PlanSueden;
    };
    const Case cases[] = {
        {0, 1, 0, false, {}, false, false},    {0, 3, 3, false, {}, false, false},
        {0, 8, 3, false, {}, true, false},     {0, 10, 3, true, {}, true, true},
        {0, 11, 3, true, u"NN"_s, true, true}, {1, 11, 3, false, {}, true, false},
    };
    for (const Case& c : cases) {
        // The casts matter: a uint8_t would be printed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << int(c.Major) << "." << int(c.Minor));
        TLegacyStreamComposer composer;
        // No graphic objects are needed, since section and plan belong to the document itself.
        G::Document(composer, c.Major, c.Minor, 0, [] {});
        auto document = ReadAs<TWL_Coll>(composer.Data());
        ASSERT_TRUE(document);
        ASSERT_TRUE(document->SchnittParams);
        ASSERT_TRUE(document->PlanParams);
        const TWLO_Schnitt& section = *document->SchnittParams;
        // A missing list and an empty one both count as 0 objects here.
        EXPECT_EQ(section.BrgList ? section.BrgList->Count() : 0, c.Objects);
        EXPECT_EQ(section.CutNN, c.CutNN);
        EXPECT_DOUBLE_EQ(section.CutNNValue, c.CutNN ? 12.5 : 0.0);
        EXPECT_EQ(section.Sueden, c.CutNN);
        EXPECT_EQ(section.CalcNNVar, c.CalcNNVar);
        EXPECT_EQ(document->PlanParams->MapScale, c.PlanRead ? 5000.0 : 0.0);
        EXPECT_EQ(document->PlanParams->Sueden, c.PlanSueden);
    }
}

TEST_F(LegacyGraphics, LinesReadAttributesFromMinor14)
{
    for (uint8_t minor : {13, 14}) {
        SCOPED_TRACE(minor);
        TLegacyStreamComposer c;
        G::Document(c, 0, minor, 2, [&] {
            c.Obj(3015);
            G::BaseRectangle(c, minor, 4, 0, 0, 10, 10);
            G::BaseLine(c, 3);
            // From minor 14 an attribute object follows the line's own fields. Written at minor
            // 13, these bytes would be taken for the start of the polyline.
            if (minor >= 14)
                c.Obj(71).I16(5);
            c.Obj(3017);
            G::BaseRectangle(c, minor, 5, 0, 0, 10, 10);
            G::BaseFill(c);
            // Two points, each holding its coordinates twice: first in the version-dependent form,
            // then as 48-bit reals.
            c.Coll(2).Obj(3016);
            G::Coordinate(c, minor, -7);
            G::Coordinate(c, minor, 8);
            c.R48(-7).R48(8).Obj(3016);
            G::Coordinate(c, minor, 9);
            G::Coordinate(c, minor, 10);
            c.R48(9).R48(10);
            // At minor 14 the attribute field must be present even when there is no attribute. The
            // nil fills it, so AttrDS is null for the polyline in both versions, while the line
            // above covers the set case.
            if (minor >= 14)
                c.Nil();
        });
        auto document = ReadAs<TWL_Coll>(c.Data());
        ASSERT_TRUE(document);
        auto* line = document->AtAs<TWLO_ELine>(0);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->DrawParam.PenWidth, 3);
        EXPECT_EQ(line->AttrDS != nullptr, minor >= 14);
        auto* polyline = document->AtAs<TWLO_EPolyline>(1);
        ASSERT_TRUE(polyline);
        ASSERT_EQ(polyline->PP->Count(), 2);
        EXPECT_EQ(polyline->PP->AtAs<TWLO_EPolyPoint>(0)->X, -7);
        EXPECT_EQ(polyline->AttrDS, nullptr);
    }
}

TEST_F(LegacyGraphics, LayersAndUnitsKeepFileOrderAndSortByTheirKeys)
{
    auto document = ReadAs<TWL_Coll>(OneRectangle(17));
    ASSERT_TRUE(document);
    const TWLO_Layers& layers = *document->GraphLayer;
    ASSERT_EQ(layers.Count(), 2);
    EXPECT_TRUE(layers.AtAs<TWLO_Layer>(0)->IsVisible());
    EXPECT_FALSE(layers.AtAs<TWLO_Layer>(1)->IsVisible());
    int index = -1;
    // The search respects case: "Base" is found at index 0, "base" is not found at all.
    EXPECT_TRUE(layers.Search(u"Base"_s, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(layers.Search(u"base"_s, index));

    // Factors 1, 1000, 0.01 as stored, although the collection orders the largest first.
    TWLO_Units& units = *document->PrjSystem->PosUnits;
    ASSERT_EQ(units.Count(), 3);
    EXPECT_DOUBLE_EQ(units.AtAs<TWLO_Unit>(0)->Faktor, 1.0);
    EXPECT_DOUBLE_EQ(units.AtAs<TWLO_Unit>(1)->Faktor, 1000.0);
    EXPECT_DOUBLE_EQ(units.AtAs<TWLO_Unit>(2)->Faktor, 0.01);
    // An empty list in the file still gives an object, with a count of 0 rather than a null
    // pointer.
    EXPECT_TRUE(document->PrjSystem->SizeUnits);
    EXPECT_EQ(document->PrjSystem->SizeUnits->Count(), 0);
}

TEST_F(LegacyGraphics, SectionObjectsKeepFileOrderAndInsertByDescendingX)
{
    auto document = ReadAs<TWL_Coll>(OneRectangle(17));
    ASSERT_TRUE(document);
    TWLO_SchnittBrg& objects = *document->SchnittParams->BrgList;
    auto xOf = [&objects](int i) { return double(objects.AtAs<TWLO_PSBrg>(i)->XCoord); };
    ASSERT_EQ(objects.Count(), 3);
    // 5, 7, 6 is neither ascending nor descending, so any sorting during the read would show up.
    EXPECT_EQ(xOf(0), 5.0);
    EXPECT_EQ(xOf(1), 7.0);
    EXPECT_EQ(xOf(2), 6.0);
    EXPECT_TRUE(objects.AtAs<TWLO_PSBrg>(0)->ScUse[2]);
    EXPECT_FALSE(objects.AtAs<TWLO_PSBrg>(0)->ScUse[0]);

    TWLO_SchnittBrg sorted;
    // 7, 6, 5 alone would also pass if Insert merely appended. 6.5 comes last and has to land at
    // index 1, between 7.0 and 6.0.
    for (double x : {7.0, 6.0, 5.0, 6.5}) {
        auto object = std::make_unique<TWLO_PSBrg>();
        object->XCoord = x;
        EXPECT_TRUE(sorted.Insert(std::move(object)));
    }
    const std::vector<double> expected{7.0, 6.5, 6.0, 5.0};
    for (int i = 0; i < sorted.Count(); ++i)
        EXPECT_EQ(double(sorted.AtAs<TWLO_PSBrg>(i)->XCoord), expected[i]);
    auto again = std::make_unique<TWLO_PSBrg>();
    again->XCoord = 6.0;
    // A key that is already there is refused, and Insert reports it by returning false.
    EXPECT_FALSE(sorted.Insert(std::move(again)));
}

TEST_F(LegacyGraphics, LayoutListsReadGroupsReportsAndImagesFromMinor13)
{
    for (uint8_t minor : {12, 13}) {
        SCOPED_TRACE(minor);
        TLegacyStreamComposer c;
        // The two code words enclose the layouts. CodeWord2 comes out as 0x5A only if the embedded
        // document was read to its exact end.
        c.Obj(3006).Header(u"Borlex20-LAYLST"_s, 0, minor).U8(0xA5).Coll(1);
        // The layout reads its own header, of another version than the list.
        G::Document(c, 0, 9, 0, [] {});
        c.U8(0x5A);
        // These lists depend on the minor of the list's header, 12 or 13. By this point the
        // embedded layout has set the loaded graphic minor to 9, so a reader that asked for that
        // one would skip them.
        if (minor >= 13) {
            c.Coll(1).Obj(3007).Str(u"Group"_s).Coll(2).Obj(71).I16(1).Obj(71).I16(-2);
            c.Coll(1).Obj(3008).Str(u"Report"_s).Coll(0);
            c.Coll(1)
                .Obj(3009)
                .Str(u"Logo"_s)
                .U8(5)
                .Str(u"logo.png"_s)
                .Bool(true)
                .U32(0)
                .Bool(false)
                .Zeros(3);
        }
        auto list = ReadAs<TWL_LayoutList>(c.Data());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->CodeWord1, 0xA5);
        EXPECT_EQ(list->CodeWord2, 0x5A);
        ASSERT_EQ(list->LayoutList->Count(), 1);
        EXPECT_TRUE(list->LayoutList->AtAs<TWL_Coll>(0));
        EXPECT_EQ(LegacyGraphicMinor(), 9);
        // The three lists exist at minor 12 too, where the stream says nothing of them; they are
        // then empty, not null.
        ASSERT_TRUE(list->LayoutGroups && list->LayoutReports && list->LayoutImages);
        EXPECT_EQ(list->LayoutGroups->Count(), minor >= 13 ? 1 : 0);
        EXPECT_EQ(list->LayoutReports->Count(), minor >= 13 ? 1 : 0);
        EXPECT_EQ(list->LayoutImages->Count(), minor >= 13 ? 1 : 0);
        if (minor >= 13) {
            const auto* group = list->LayoutGroups->AtAs<TWL_LayoutGroup>(0);
            ASSERT_TRUE(group);
            EXPECT_EQ(group->LayoutIDs->AtAs<TInt16Obj>(1)->Wert, -2);
            const auto* image = list->LayoutImages->AtAs<TWL_LayoutImage>(0);
            EXPECT_EQ(image->Image.BildType, 5);
            EXPECT_EQ(image->Image.AnName, u"logo.png"_s);
            EXPECT_TRUE(image->Image.Transparent);
        }
    }
}

TEST_F(LegacyGraphics, EmbeddedDocumentsAreMarkedInserted)
{
    TLegacyStreamComposer c;
    G::Document(c, 0, 17, 1, [&] {
        c.Obj(3019);
        G::BaseRectangle(c, 17, 8, 0, 0, 50, 50);
        // Picture type 3 is followed by a whole document with its own header, where the type 5
        // image of the layout list has a file name.
        c.U8(3);
        G::Document(c, 0, 12, 0, [] {});
        c.Bool(false).U32(0).Bool(true).Zeros(3);
    });
    auto document = ReadAs<TWL_Coll>(c.Data());
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->IsInserted);
    auto* picture = document->AtAs<TWLO_EPicture>(0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PictParam.BildType, 3);
    ASSERT_TRUE(picture->PictParam.AnBorlex);
    EXPECT_TRUE(picture->PictParam.AnBorlex->IsInserted);
    EXPECT_TRUE(picture->PictParam.OriXYLen);
    // The embedded document's header counts for everything read after it.
    EXPECT_EQ(LegacyGraphicMinor(), 12);
}

TEST_F(LegacyGraphics, AnotherClassWhereADocumentIsEmbeddedIsABadBlock)
{
    // There is no document header in this stream, so the rectangle is read with the version loaded
    // at the time. The 17 passed below fits because the fixture resets the families after each
    // test.
    TLegacyStreamComposer c;
    c.Obj(3019);
    G::BaseRectangle(c, 17, 8, 0, 0, 50, 50);
    // Object 71 is a known class, read as TInt16Obj in the layout test. The error therefore comes
    // from its standing where a document is expected, not from an unknown number.
    c.U8(3).Obj(71).I16(0).Bool(false).U32(0).Bool(false).Zeros(3);
    try {
        ReadLegacyTree(c.Data());
        ADD_FAILURE() << "read";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
}
