/*
 * Exports small plans to DXF in a temporary folder and judges the files by their code and value
 * pairs, by the folder's content and by outside tools that read the format. Plan builds the
 * document, WriteToDXF writes one file for each page, and PairValues picks out the values stored
 * under one code. The tests also cover the question asked before a file is replaced, and a write
 * that fails. The palettes scope is set up before the plan in each test, and the editor options
 * are shared state that has to be put back after a change.
 */
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TGrfDxfColorTable.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A rectangle whose content runs over three pages, as a log does.
class TTestThreePageRectangle : public TWClass_DrawRectangle
{
    // Only the page count differs from an ordinary rectangle, which is enough to make the whole
    // document three pages long.
    BORLEX_CLASS(TTestThreePageRectangle)

    int32_t CALC_GetPageCount() const override { return 3; }
};

BORLEX_CLASS_IMPL(TTestThreePageRectangle, TWClass_DrawRectangle)

namespace GraphicDxfTestDetail {

QByteArray ReadAll(const QString& fileName)
{
    // A file that cannot be opened reads as empty, so a missing export shows up as a failed
    // comparison in the caller.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // ASSERT_TRUE needs a function returning void. It leaves only this helper, so the calling test
    // runs on after a failure here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList PairValues(const QByteArray& text, int code)
{
    const QStringList lines = QString::fromLatin1(text).split(u"\r\n"_s);
    QStringList values;
    // Codes stand on the even lines and values on the odd ones, so stepping by two keeps a value
    // such as "0" from being taken for a code. The empty string behind the last line break has no
    // partner and is left out by i + 1. From 0, SECTION, 2, HEADER, code 2 yields HEADER.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        if (lines.at(i).toInt() == code)
            values.append(lines.at(i + 1));
    return values;
}

// A graphic of two layers: a filled rectangle, a line, a text, and the three-page rectangle when
// asked.
std::unique_ptr<TWClass_Graphic> Plan(bool threePages)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_Layers* layers = graphic->Layers();
    // Elements refer to a layer by its number, not by its place in the list, so the numbers are
    // kept for SetLayer.
    const uint8_t shapes = layers->AddNewLayer(u"Shapes and fills"_s)->Number();
    const uint8_t texts = layers->AddNewLayer(u"Texte/Beschriftung"_s)->Number();
    for (qsizetype i = 0; i < layers->Count(); ++i)
        layers->LayerAt(i)->SetVisible(true);
    // Comes after the layers are added and switched on, so that the table is made from their final
    // state.
    layers->CreateVisTab();
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();

    auto* filled = objects->AddClassToCollection<TWClass_DrawRectangle>();
    filled->SetElementPosition(100, 200, 800, 400);
    // The export test looks this same colour up in the DXF colour table, so the two values must
    // change together.
    filled->GetSignOutLine()->SetSolidSingleColor(0x00C000);
    filled->Basic()->SetLayer(shapes);
    auto* line = objects->AddClassToCollection<TWClass_DrawLine>();
    // The last two numbers are width and height here: the line ends at 100 + 1500 = 1600 and 800 +
    // 900 = 1700.
    line->SetElementRectangle(TWRect{100, 800, 1500, 900});
    line->GetOutLine()->SetColor(0x0000FF);
    line->Basic()->SetLayer(shapes);
    auto* text = objects->AddClassToCollection<TWClass_DrawText>();
    text->TextParams()->SetText(u"Bohrung B 1 \u00E4"_s);
    text->Font()->SetFontSize(12);
    text->Basic()->SetXPos(100);
    text->Basic()->SetYPos(1200);
    text->Basic()->SetXWide(800);
    text->Basic()->SetLayer(texts);
    if (threePages) {
        auto* log = objects->AddClassToCollection<TTestThreePageRectangle>();
        log->SetElementPosition(1000, 1500, 500, 1000);
        log->Basic()->SetLayer(shapes);
    }
    // Has to come last, because the page count depends on the elements already in the document.
    graphic->SetGRLPagesC();
    return graphic;
}

TEST(GraphicDxf, EveryPageIsAFileAndTheActivePageComesBack)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = Plan(true);
    ASSERT_EQ(graphic->Page()->PageInformation.PageCount, 3);
    // Both values differ from the first page, so an export that merely went back to page 1 would
    // be noticed.
    graphic->SetActiveGraphPage(2);
    graphic->W4_ActPrnPage = 5;
    QTemporaryDir folder;
    graphic->WriteToDXF(folder.filePath(u"Plan.dxf"_s));
    // The first page keeps the given name and later ones get their number before the extension.
    // The numbered names sort first because a blank comes before a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"Plan (2).dxf"_s, u"Plan (3).dxf"_s, u"Plan.dxf"_s}));
    EXPECT_EQ(graphic->GetActiveGraphPage(), 2);
    EXPECT_EQ(graphic->W4_ActPrnPage, 5);
    for (const QString& name : {u"Plan.dxf"_s, u"Plan (3).dxf"_s})
        EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(folder.filePath(name)))) << name.toStdString();

    // A name without an extension gets the number at its end.
    graphic->WriteToDXF(folder.filePath(u"plain"_s));
    EXPECT_TRUE(QFile::exists(folder.filePath(u"plain (3)"_s)));
}

TEST(GraphicDxf, RectanglesLinesFillsAndTextsPassTheOutsideTools)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = Plan(false);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Plan.dxf"_s);
    graphic->WriteToDXF(file);
    ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"Plan.dxf"_s});
    const QByteArray text = ReadAll(file);
    // The first value under code 1 is the format version in the header. value(0) gives an empty
    // string when there is none, so the check fails without reading past the list.
    EXPECT_EQ(PairValues(text, 1).value(0), u"AC1014"_s);
    const QStringList kinds = PairValues(text, 0);
    // The filled rectangle gives an outline and a separate HATCH; the other two kinds come from
    // the line and the text.
    for (const QString& kind : {u"LWPOLYLINE"_s, u"HATCH"_s, u"LINE"_s, u"MTEXT"_s})
        EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString();
    const QStringList layers = PairValues(text, 8);
    // Blanks and slashes in layer names are each written as an underscore.
    EXPECT_TRUE(layers.contains(u"Shapes_and_fills"_s));
    EXPECT_TRUE(layers.contains(u"Texte_Beschriftung"_s));
    // The fill's colour and the text in the legacy code page.
    EXPECT_TRUE(PairValues(text, 62).contains(QString::number(ACADColors().GetDXFColor(0x00C000))));
    EXPECT_TRUE(text.contains("Bohrung B 1 \xE4"));

    const TOutsideToolRun audit = EzdxfAudit(file);
    EXPECT_TRUE(OutsideToolSucceeded(audit));
    const TOutsideToolRun summary = OgrInfoSummary(file);
    ASSERT_TRUE(OutsideToolSucceeded(summary));
    EXPECT_TRUE(summary.Output.contains(u"Feature Count:"_s)) << summary.Output.toStdString();
    // A tool can succeed on a file in which it found nothing, so a count of zero has to be ruled
    // out as well.
    EXPECT_FALSE(summary.Output.contains(u"Feature Count: 0"_s)) << summary.Output.toStdString();
}

TEST(GraphicDxf, TheEditorOptionsSetScaleBlocksAndSolids)
{
    const TW_GraphicPalettesScope palettes;
    TGraphicEditorOptions& options = GraphicEditorOptions();
    const TGraphicEditorOptions saved = options;
    struct TRestore
    {
        const TGraphicEditorOptions& Saved;
        // Runs on every way out of the test, including a failed ASSERT, so that later tests see
        // the former options. It holds a reference, so the saved copy must be declared before it.
        ~TRestore() { GraphicEditorOptions() = Saved; }
    } restore{saved};
    options.DXFExportScale = 10;
    options.DXFExportBlockStructure = false;
    options.DXFRemoveSolids = true;
    auto graphic = Plan(false);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Plan.dxf"_s);
    graphic->WriteToDXF(file);
    const QByteArray text = ReadAll(file);
    const QStringList kinds = PairValues(text, 0);
    EXPECT_FALSE(kinds.contains(u"HATCH"_s));
    EXPECT_FALSE(kinds.contains(u"INSERT"_s));
    EXPECT_TRUE(kinds.contains(u"LWPOLYLINE"_s));
    // The line from (100, 800) to (1600, 1700) in millimetres.
    const QStringList lines = QString::fromLatin1(text).split(u"\r\n"_s);
    // Compares whole lines, so LWPOLYLINE is not mistaken for LINE.
    const qsizetype line = lines.indexOf(u"LINE"_s);
    ASSERT_GE(line, 0);
    // Codes follow the entity's type at every second line.
    auto value = [&lines, line](const QString& code) {
        for (qsizetype i = line + 1; i + 1 < lines.size(); i += 2)
            if (lines.at(i) == code)
                return lines.at(i + 1);
        return QString();
    };
    // Positions are in tenths of a millimetre: 100 becomes 10.000 and 1600 becomes 160.000. The
    // vertical axis is turned round, so 800 becomes -80.000 and 1700 becomes -170.000.
    EXPECT_EQ(value(u"10"_s), u"10.000"_s);
    EXPECT_EQ(value(u"20"_s), u"-80.000"_s);
    EXPECT_EQ(value(u"11"_s), u"160.000"_s);
    EXPECT_EQ(value(u"21"_s), u"-170.000"_s);
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(file)));
}

TEST(GraphicDxf, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = Plan(false);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Plan.dxf"_s);
    WriteAll(file, "old plan");
    // Without a dialog (a run nobody watches) the answer is No.
    graphic->WriteToDXF(file);
    EXPECT_EQ(ReadAll(file), QByteArray("old plan"));
    {
        // The inner block ends this recorder before the one that answers Yes is set up.
        TMessageDialogRecorder recorder(mrNo);
        graphic->WriteToDXF(file);
        // One page means one question.
        ASSERT_EQ(recorder.Requests.size(), 1u);
        EXPECT_TRUE(recorder.Texts().first().contains(u"Plan.dxf"_s))
            << recorder.Texts().first().toStdString();
        EXPECT_EQ(ReadAll(file), QByteArray("old plan"));
    }
    TMessageDialogRecorder recorder(mrYes);
    graphic->WriteToDXF(file);
    EXPECT_TRUE(ReadAll(file).startsWith("0\r\nSECTION\r\n2\r\nHEADER\r\n"));
}

TEST(GraphicDxf, AFailedWriteRaisesAndKeepsTheOldFile)
{
    // A superuser may write in spite of the folder's permissions, and the expected failure would
    // not occur.
    BORLEX_REQUIRE_ORDINARY_USER();
    const TW_GraphicPalettesScope palettes;
    auto graphic = Plan(true);
    graphic->SetActiveGraphPage(3);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Plan.dxf"_s);
    WriteAll(file, "old plan");
    // Answers Yes to the question about replacing, so that what stops the export is the folder and
    // not the user.
    const TMessageDialogRecorder yes(mrYes);
    // Execute permission stays so that the old file can still be reached. Only the folder is
    // locked, not the file, so the failure expected here depends on the export creating a new file
    // instead of opening the old one in place.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    try {
        graphic->WriteToDXF(file);
        ADD_FAILURE() << "a read-only folder was written";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1709);
    }
    // Restored before the checks, and the temporary folder needs it to delete its content.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadAll(file), QByteArray("old plan"));
    // Neither a half-written file nor one of the later pages may be left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"Plan.dxf"_s});
    EXPECT_EQ(graphic->GetActiveGraphPage(), 3);
}

} // namespace GraphicDxfTestDetail
