/*
 * Checks that Ctrl+C, Delete and Ctrl+Z typed into a text field of the property panel act on the
 * field's own text. The test builds a layout with one text element, saves it, and opens the file
 * through the window, so the keys meet an element that the graphic could copy or delete. After the
 * keys it compares both sides: the field and the clipboard on one, the graphic's element count on
 * the other.
 */
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool ClipboardHasElements()
{
    // The clipboard may have no data object at all, so the pointer is tested before the format is
    // asked for.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromUtf16(GraphicClipboardMimeType));
}

// The editing line of a field of the panel (a spin box's own line).
QLineEdit* LineOf(QWidget* field)
{
    // A line edit is its own editing line; for other widgets the first line edit among the
    // descendants is taken. A null field gives null, which the caller asserts on.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line;
    return field ? field->findChild<QLineEdit*>() : nullptr;
}

} // namespace

// Ctrl+C, Ctrl+X and Delete in a field of the property panel reach the field: its text goes to the
// clipboard and the graphic neither copies nor deletes its selected element.
TEST(GraphicsWindowPanelFieldKeys, CtrlCAndDeleteInAPanelFieldReachTheField)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // The number is looked up by name once the layer is sure to exist, and serves both as the
    // active layer and as the element's layer.
    const uint8_t layer = layers->FindLayer(u"Layer 1"_s)->Number();
    layout->GraphicLayers()->SetActLayer(layer);
    auto* title = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawText>();
    title->TextParams()->SetText(u"Well A"_s);
    title->SetElementPosition(400, 400, 1600, 700);
    title->Basic()->SetLayer(layer);
    title->SetExtention();
    layout->SetGRLPagesC();
    const QString file = driver.Folder() + u"title.WLO"_s;
    layout->SaveToFile(file);
    TGRF_MAIN& window = steps.Open();
    steps.OpenFile(file);
    TWClass_DrawText* shown = nullptr;
    // The opened document has its own elements, so the text element is searched for there; "title"
    // belongs to the layout that was only saved.
    for (qsizetype i = 0; i < steps.Graphic().GraphicObjects()->Count() && !shown; ++i)
        shown = dynamic_cast<TWClass_DrawText*>(steps.Graphic().GraphicObjects()->ElementAt(i));
    ASSERT_NE(shown, nullptr);
    steps.ShowProperties(*shown);
    ASSERT_NE(steps.PickPage(shown->Font()->GetUserClassName()), nullptr);
    QLineEdit* size = LineOf(steps.Control(u"EdSize"_s));
    ASSERT_NE(size, nullptr);
    const QString sizeText = size->text();
    // An empty field would make the copy and delete checks below pass or fail for no reason.
    ASSERT_FALSE(sizeText.isEmpty());

    // Emptied first, so text found afterwards can only come from this Ctrl+C.
    QApplication::clipboard()->clear();
    size->setFocus();
    size->selectAll();
    QTest::keyClick(size, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), sizeText);
    EXPECT_FALSE(ClipboardHasElements()) << "the graphic copied nothing";
    // Copying leaves the selection of selectAll in place, so a single Delete empties the whole
    // field.
    QTest::keyClick(size, Qt::Key_Delete);
    EXPECT_TRUE(size->text().isEmpty()) << "Delete removed the field's selected text";
    EXPECT_EQ(steps.Graphic().GraphicObjects()->Count(), 1) << "and no element";
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(size->text(), sizeText) << "Ctrl+Z undoes the field's edit";
    EXPECT_EQ(steps.Graphic().GraphicObjects()->Count(), 1);
    driver.Stop();
}
