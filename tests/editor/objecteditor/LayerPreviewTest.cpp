// The layer preview beside the layer pages: rows, texts, the strip drawn through the preview
// graphic with the page height of its row, and the focus rules.
#include "LayerTestSupport.h"

#include "editor/objecteditor/ILayerPreviewGraphic.h"
#include "editor/objecteditor/ui/TLayerPreviewCxGrid.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QHeaderView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerPreviewTestDetail {

// Records what the preview asks of the graphic; the text column shows PETRO and NOTE.
struct TRecordingGraphic : ILayerPreviewGraphic
{
    // One entry per LayerPreview_Change call, kept in call order. The object and the flag of the
    // call are not recorded.
    struct TChange
    {
        int32_t PageHeight;
        int32_t Row;
        int32_t Resolution;
        QString Table;
        QString DrawTable;
    };
    // Install hands back the graphic that was active before, and the destructor puts it back.
    // Instances therefore have to be destroyed in reverse order of creation.
    TRecordingGraphic() { FPrevious = Install(this); }
    ~TRecordingGraphic() override { Install(FPrevious); }
    void LayerPreview_Init(TWClass_BorlexObject* object, const QString& drawDescriptor, bool) override
    {
        InitObject = object;
        InitDrawTable = drawDescriptor;
    }
    QString LayerPreview_GetMacro() const override { return u"$PETRO$ / $NOTE$"_s; }
    QImage LayerPreview_Change(int32_t pageHeight, TWClass_BorlexObject*, const QString& table, bool,
                               int32_t row, const QString& drawTable, int32_t resolution) override
    {
        // The braces fill TChange by position, and its order differs from the parameters: row and
        // resolution stand before the two table names. The null image is enough because the tests
        // look at the request, not at pixels.
        Changes.push_back({pageHeight, row, resolution, table, drawTable});
        return QImage();
    }
    // The page height of the last change of the row; -1 when none.
    int32_t PageHeightOfRow(int32_t row) const
    {
        // Searches from the newest entry back, so a row painted several times yields the height of
        // its last painting.
        for (auto change = Changes.rbegin(); change != Changes.rend(); ++change) {
            if (change->Row == row)
                return change->PageHeight;
        }
        return -1;
    }

    TWClass_BorlexObject* InitObject = nullptr;
    QString InitDrawTable;
    std::vector<TChange> Changes;

private:
    ILayerPreviewGraphic* FPrevious = nullptr;
};

// Three layers in PLAIN. The first two values of a record stay empty; index 2 is the depth, 3 is
// PETRO and 4 is NOTE, so record 1 reads 3, G, dry.
struct TPreviewObject : TLayerObject
{
    TPreviewObject()
    {
        AddTable(u"PLAIN"_s, 2, {u"PETRO"_s, u"NOTE"_s});
        Check();
        Add(u"PLAIN"_s, {u""_s, u""_s, u"1.5"_s, u"S"_s, u"wet"_s});
        Add(u"PLAIN"_s, {u""_s, u""_s, u"3"_s, u"G"_s, u"dry"_s});
        Add(u"PLAIN"_s, {u""_s, u""_s, u"4"_s, u"U"_s, u"firm"_s});
    }
    TWClass_Record* Record(int index) { return Table(u"PLAIN"_s).GetRecord(index); }
};

} // namespace LayerPreviewTestDetail

using namespace LayerPreviewTestDetail;

TEST(LayerPreview, PageHeightFollowsTheRowHeight)
{
    // The expected pages fit 202 per 70 pixels of cell height, rounded, with cells below 70
    // counted as 70: 20 gives 202, 71 gives 71 * 202 / 70 = 204.9, so 205, and 105 gives 303.
    const std::pair<int, int32_t> cases[] = {{20, 202}, {70, 202}, {71, 205}, {140, 404}, {105, 303}};
    for (const auto& [cell, page] : cases)
        EXPECT_EQ(TLayerPreviewCxDataSource::PreviewPageHeight(cell), page) << cell;

    // Declared before the object and the grid, so it is still installed while those two are
    // destroyed.
    TRecordingGraphic graphic;
    TPreviewObject object;
    TLayerPreviewCxGrid grid;
    grid.resize(400, 400);
    grid.InitLayerPreview(&object.Object(), u"PLAIN"_s);
    EXPECT_EQ(graphic.InitObject, &object.Object());
    EXPECT_EQ(graphic.InitDrawTable, u"PLAIN"_s);
    grid.ShowLayerTable(&object.Object(), u"PLAIN"_s, object.Record(0));
    // Twice the 70 pixels that row 1 keeps, so the two rows must ask for different pages, 404 and
    // 202.
    grid.verticalHeader()->resizeSection(0, 140);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Showing the window may already have painted rows. Clearing here leaves the requests of the
    // grab below, which renders the widget at once.
    graphic.Changes.clear();
    grid.grab();
    EXPECT_EQ(graphic.PageHeightOfRow(0), 404);
    EXPECT_EQ(graphic.PageHeightOfRow(1), 202);
    ASSERT_FALSE(graphic.Changes.empty());
    // Either row may be painted first, so the expected resolution depends on the row of the entry:
    // it is the row's height in pixels.
    EXPECT_EQ(graphic.Changes.front().Resolution, graphic.Changes.front().Row == 0 ? 140 : 70);
    EXPECT_EQ(graphic.Changes.front().Table, u"PLAIN"_s);
    EXPECT_EQ(graphic.Changes.front().DrawTable, u"PLAIN"_s);
}

TEST(LayerPreview, RowsShowDepthAndTranslatedText)
{
    TRecordingGraphic graphic;
    TPreviewObject object;
    TLayerPreviewCxGrid grid;
    grid.ShowLayerTable(&object.Object(), u"PLAIN"_s, object.Record(1));
    ASSERT_TRUE(grid.HasLayerData());
    ASSERT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    // Compared with the record's own display format, not with the stored "3", because the depth
    // column shows the formatted value.
    EXPECT_EQ(grid.model()->index(1, 0).data().toString(), object.Record(1)->GetValueRealDisplayFormat(2));
    EXPECT_EQ(grid.model()->index(1, 1).data().toString(), QString());
    // The macro of the recording graphic with the fields of record 1 filled in: $PETRO$ becomes G
    // and $NOTE$ becomes dry.
    EXPECT_EQ(grid.model()->index(1, 2).data().toString(), u"G / dry"_s);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), LocalizedString(1130));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), LocalizedString(1561));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), LocalizedString(8590));
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 2)) & Qt::ItemIsEditable);

    // A table the object does not have empties the preview.
    grid.ShowLayerTable(&object.Object(), u"NOSUCH"_s, nullptr);
    EXPECT_FALSE(grid.HasLayerData());
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST(LayerPreview, FocusFollowsTheWheelAndAsksTheOwner)
{
    TPreviewObject object;
    TLayerPreviewCxGrid grid;
    grid.resize(300, 300);
    grid.show();
    std::vector<TWClass_Record*> focused;
    std::vector<TWClass_Record*> asked;
    bool allow = true;
    // Both callbacks are set before the table is shown, because showing it already reports the
    // first focused layer, and that report is expected exactly once.
    grid.OnPreviewFocusChanged = [&](TLayerPreviewCxGrid*, TWClass_Record* record) {
        focused.push_back(record);
    };
    grid.OnPreviewCanFocus = [&](TLayerPreviewCxGrid*, TWClass_Record* record, bool& permitted) {
        asked.push_back(record);
        permitted = allow;
    };
    grid.ShowLayerTable(&object.Object(), u"PLAIN"_s, object.Record(0));
    ASSERT_EQ(focused, std::vector<TWClass_Record*>{object.Record(0)});

    // An angle delta of -120 is one wheel notch towards the user and moves the focus one row down,
    // from 0 to 1.
    QWheelEvent down(QPointF(50, 50), grid.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &down);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(focused.back(), object.Record(1));
    // The owner is asked about the layer that is being left, record 0, while the change is
    // reported with the layer that is entered, record 1.
    EXPECT_EQ(asked.back(), object.Record(0));
    EXPECT_TRUE(down.isAccepted());

    // Focusing the shown layer again reports nothing new; a refused focus stays.
    const size_t reported = focused.size();
    grid.FocusLayerRecord(object.Record(1));
    EXPECT_EQ(focused.size(), reported);
    allow = false;
    // One notch up would lead to row 0. The refusal keeps row 1 and also suppresses the report;
    // the same call succeeds below once the owner permits it.
    grid.MoveFocusByWheel(120);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(focused.size(), reported);
    allow = true;
    grid.MoveFocusByWheel(120);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(focused.back(), object.Record(0));
}

// As the editor window hosts them: the preview follows the layer text being typed, and a layer
// focused in the preview moves the text's caret to it.
TEST(LayerPreview, FollowsTheLayerTextEditor)
{
    TPreviewObject object;
    TSynLayerEdit editor;
    TLayerPreviewCxGrid preview;
    TLayerTextEditorController& text = editor.Controller();
    // The two callbacks point at each other: a change in the text refills the preview, and a focus
    // change in the preview moves the caret of the text.
    text.OnLayerPreview = [&](TLayerTextEditorController*, TWClass_Record* record) {
        preview.ShowLayerTable(&object.Object(), u"PLAIN"_s, record);
    };
    preview.OnPreviewFocusChanged = [&](TLayerPreviewCxGrid*, TWClass_Record* record) {
        // Breaks that circle. SetCurrentMainLayer puts the caret at column 0, so answering a focus
        // change that came from the text itself would pull the caret away from the place of
        // typing.
        if (record && record != text.CurrentRecord())
            text.SetCurrentMainLayer(record->MainLayerRecordIndex());
    };
    editor.show();
    // The layer number counts from 1 here, so 2 selects row 1 of the preview.
    text.SetActSV(&object.Object(), u"PLAIN"_s, 2);
    EXPECT_EQ(preview.model()->rowCount(), 3);
    EXPECT_EQ(preview.currentIndex().row(), 1);

    // Column first, then line, both from 0: this is the last line, 4/U/firm. End and Return then
    // open a fourth line for the typed layer.
    text.MoveCaretTo(8, 2);
    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, u"6/K/soft"_s);
    EXPECT_EQ(preview.model()->rowCount(), 4);
    EXPECT_EQ(preview.currentIndex().row(), 3);
    // Without a preview graphic the text column shows the table's default layer text.
    const QString layerText = preview.model()->index(3, 2).data().toString();
    EXPECT_TRUE(layerText.contains(u"K"_s) && layerText.contains(u"soft"_s)) << layerText.toStdString();

    preview.MoveFocusByWheel(120);
    EXPECT_EQ(text.GetCaretPosition(), QPoint(0, 2));
}
