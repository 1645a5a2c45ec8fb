// The DIN 4022 layer-description sheet printed into a PDF file, read back by poppler's tools: the
// pages, the header, where each layer's remarks and samples land, and the sub-layer's caption.

#include "LayerTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "editor/dialogs/TDin4022Print.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"
#include "objects/TW_BorlexObject.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "reports/definition/TDin4022Sheet.h"
#include "reports/definition/TW_BorlexObjectDIN4022.h"
#include "reports/element/TTableReportsHook.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Din4022SheetTest {

// A word of the PDF text: its page (from 1), its text, the top of its box and its horizontal
// centre in points.
struct TWord
{
    int Page = 0;
    QString Text;
    double Top = 0;
    double Centre = 0;
};

std::vector<TWord> WordsOf(const QString& pdf)
{
    const TOutsideToolRun run = RunOutsideTool(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    std::vector<TWord> words;
    int page = 0;
    static const QRegularExpression word(
        u"<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\"[^>]*>([^<]*)</word>"_s);
    for (const QString& line : run.Output.split(u'\n')) {
        if (line.contains(u"<page "_s))
            ++page;
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch())
            words.push_back({page, match.captured(4), match.captured(2).toDouble(),
                             (match.captured(1).toDouble() + match.captured(3).toDouble()) / 2});
    }
    return words;
}

// The block (0 heading, 1 to 5 layers) of a position on the page in points; -1 outside them.
int BlockOf(double top)
{
    const double world = top * 254.0 / 72.0;
    for (int block = 0; block <= 5; ++block)
        if (world >= 550 + 375.0 * block && world < 925 + 375.0 * block)
            return block;
    return -1;
}

const TWord* Find(const std::vector<TWord>& words, const QString& text)
{
    for (const TWord& word : words)
        if (word.Text == text)
            return &word;
    return nullptr;
}

// An object with the layer table "DINLAYER" (with components) marked for the sheet and a sample
// table.
struct TDinObject : LayerTestSupport::TLayerObject
{
    TDinObject()
    {
        TWClass_TableStructure* layers =
            AddTable(u"DINLAYER"_s, 2, {u"PETRO"_s, u"BEMERK"_s, u"ERGBEM"_s, u"FARBE"_s}, true);
        layers->Description()->SetCanPrintDIN4022(true);
        layers->FieldDefs()->FindFieldDef(u"BEMERK"_s)->SetField_Len(250);
        AddTable(u"SAMPLES"_s, 9, {u"ART"_s});
        // The sample's type is its first primary sign field.
        SetDictionary(u"SAMPLES"_s, u"ART"_s, u"SAMPLEKIND"_s, {1});
        Check();
    }
    // A layer: id, counter (0 main layer), depth-to, soil name and remarks.
    void AddLayer(int id, int counter, const QString& to, const QString& soil, const QString& remarks)
    {
        Add(u"DINLAYER"_s,
            {u""_s, u""_s, QString::number(id), QString::number(counter), u""_s, to, soil, remarks, u""_s, u""_s});
    }
    void AddSample(const QString& name, const QString& bottom, const QString& kind = u"GP"_s)
    {
        Add(u"SAMPLES"_s, {u""_s, u""_s, name, u""_s, bottom, name})->SetValue(u"ART"_s, kind);
    }
};

QString PrintToPdf(TDinObject& object, const QString& file, const TDin4022Options& options, bool& printed,
                   int32_t firstPage = 0)
{
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(2100, 2970);
    job.BeginDoc();
    TDin4022Sheet sheet(*object, options);
    printed = sheet.Print(u"DINLAYER"_s, job, 1, 0, firstPage);
    job.EndDoc();
    return file;
}

TEST(Din4022Sheet, LongLayersGoOnInTheNextBlocksAndTheSixthLayerStartsTheNextPage)
{
    TDinObject object;
    QStringList remarks;
    for (int i = 1; i <= 23; ++i)
        remarks.append(u'R' + QString::number(i).rightJustified(2, u'0'));
    object.AddLayer(1, 0, u"2"_s, u"Sand"_s, remarks.join(u'\r'));
    object.AddLayer(1, 1, u""_s, u"Kies"_s, QString());
    object.AddLayer(2, 0, u"3,5"_s, u"Schluff"_s,
                    u"Kept\r"_s + LocalizedString(9108) + u"\rDropped"_s);
    object.AddLayer(3, 0, u"5"_s, u"Ton"_s, u"Third"_s);
    object.AddLayer(4, 0, u"6"_s, u"Mergel"_s, u"Fourth"_s);
    object.AddLayer(5, 0, u"8"_s, u"Fels"_s, u"Fifth"_s);
    for (const QString& bottom : {u"0.5"_s, u"1.0"_s, u"1.5"_s, u"2.0"_s})
        object.AddSample(u"BP"_s + QString::number(object.Table(u"SAMPLES"_s).RecordCount() + 1), bottom);

    QTemporaryDir folder;
    bool printed = false;
    const QString pdf = PrintToPdf(object, folder.filePath(u"sheet.pdf"_s), TDin4022Options(), printed);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s))) << info.Output.toStdString();
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"Schichtenverzeichnis"_s));
    EXPECT_TRUE(text.Output.contains(u"Seite: 1"_s));
    EXPECT_TRUE(text.Output.contains(u"Seite: 2"_s));

    const std::vector<TWord> words = WordsOf(pdf);
    for (int i = 1; i <= 23; ++i) {
        const QString name = u'R' + QString::number(i).rightJustified(2, u'0');
        const TWord* word = Find(words, name);
        ASSERT_NE(word, nullptr) << name.toStdString();
        EXPECT_EQ(word->Page, 1) << name.toStdString();
        EXPECT_EQ(BlockOf(word->Top), (i - 1) / 10 + 1) << name.toStdString();
    }
    for (const QString& sample : {u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s}) {
        const TWord* word = Find(words, sample);
        ASSERT_NE(word, nullptr) << sample.toStdString();
        EXPECT_EQ(BlockOf(word->Top), 1) << sample.toStdString();
    }
    // The samples' types stand centred in the column "Art" (x 1740 in tenths of a millimetre).
    int types = 0;
    for (const TWord& word : words) {
        if (word.Text != u"GP"_s)
            continue;
        ++types;
        EXPECT_NEAR(word.Centre * 254.0 / 72.0, 1740, 10);
        EXPECT_EQ(BlockOf(word.Top), 1);
    }
    EXPECT_EQ(types, 4);
    // The sub-layer in block 4 shows its caption and no sample.
    const TWord* caption = Find(words, u"Unter-"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Page, 1);
    EXPECT_EQ(BlockOf(caption->Top), 4);
    ASSERT_NE(Find(words, u"schicht"_s), nullptr);
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const TWord& word) { return word.Text.startsWith(u"BP"_s); }),
              4);
    // The conversion messages and what follows them are not printed.
    const TWord* kept = Find(words, u"Kept"_s);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(BlockOf(kept->Top), 5);
    EXPECT_EQ(Find(words, u"Dropped"_s), nullptr);
    EXPECT_FALSE(text.Output.contains(u"Konvertierung"_s));
    // Layers 4 to 6 on page 2, from block 1.
    const std::pair<QString, int> later[] = {{u"Third"_s, 1}, {u"Fourth"_s, 2}, {u"Fifth"_s, 3}};
    for (const auto& [name, block] : later) {
        const TWord* word = Find(words, name);
        ASSERT_NE(word, nullptr) << name.toStdString();
        EXPECT_EQ(word->Page, 2) << name.toStdString();
        EXPECT_EQ(BlockOf(word->Top), block) << name.toStdString();
    }
}

// Printing from page 2 starts at the sixth layer, in block 1 of a page numbered 2.
TEST(Din4022Sheet, PrintingFromPageTwoStartsAtTheSixthLayer)
{
    TDinObject object;
    const QStringList names = {u"First"_s, u"Second"_s, u"Third"_s, u"Fourth"_s, u"Fifth"_s, u"Sixth"_s, u"Seventh"_s};
    for (int i = 0; i < names.size(); ++i)
        object.AddLayer(i + 1, 0, QString::number(i + 1), u"Sand"_s, names.at(i));
    QTemporaryDir folder;
    bool printed = false;
    const QString pdf = PrintToPdf(object, folder.filePath(u"page2.pdf"_s), TDin4022Options(), printed, 2);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"Seite: 2"_s));
    EXPECT_FALSE(text.Output.contains(u"Seite: 1"_s));
    const std::vector<TWord> words = WordsOf(pdf);
    for (int i = 0; i < names.size(); ++i) {
        const TWord* word = Find(words, names.at(i));
        if (i < 5) {
            EXPECT_EQ(word, nullptr) << names.at(i).toStdString();
            continue;
        }
        ASSERT_NE(word, nullptr) << names.at(i).toStdString();
        EXPECT_EQ(word->Page, 1);
        EXPECT_EQ(BlockOf(word->Top), i - 4) << names.at(i).toStdString();
    }
}

// The groundwater of a main layer follows its remarks: the SEP3 layer table tells each event of
// "S3GRUNDW" in sentences, starting at the encounter or resting level that lies in the layer.
TEST(Din4022Sheet, TheRemarksTellTheGroundwaterOfTheLayer)
{
    LayerTestSupport::TLayerObject object;
    TWClass_TableStructure* layers =
        object.AddTable(u"S3SCHDAT"_s, 2, {u"SART"_s, u"PETRO"_s, u"INTNOTIZ"_s});
    layers->Description()->SetCanPrintDIN4022(true);
    // GWDATUM, GWZEIT, GWF, GWS, GW, GWV, GWR, COMMENTS.
    object.AddTable(u"S3GRUNDW"_s, 16,
                    {u"GWDATUM"_s, u"GWZEIT"_s, u"GWF"_s, u"GWS"_s, u"GW"_s, u"GWV"_s, u"GWR"_s, u"COMMENTS"_s});
    object.Check();
    for (const auto& [to, soil] : {std::pair{u"2"_s, u"Sand"_s}, std::pair{u"5"_s, u"Ton"_s}})
        object.Add(u"S3SCHDAT"_s, {u""_s, u""_s, to})->SetValue(u"PETRO"_s, soil);
    object.Add(u"S3GRUNDW"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u"1,2"_s, u"1,5"_s, u""_s, u""_s, u"trüb"_s});
    object.Add(u"S3GRUNDW"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"4"_s});
    // A fall alone opens no event.
    object.Add(u"S3GRUNDW"_s, {u""_s, u""_s, u""_s, u""_s, u"0,5"_s});

    TDin4022Sheet sheet(*object, TDin4022Options());
    EXPECT_EQ(sheet.GroundwaterText(u"S3SCHDAT"_s, 0, 2),
              u"Grundwasser angetroffen bei 1.50m (trüb)\ngestiegen bis 1.20m (trüb)\n"_s);
    EXPECT_EQ(sheet.GroundwaterText(u"S3SCHDAT"_s, 2, 5), u"Ruhewasserstand bei 4.00m\n"_s);
    EXPECT_EQ(sheet.GroundwaterText(u"S3SCHDAT"_s, 5, 9), QString());

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"groundwater.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(pdf);
    job.SetPageParams(2100, 2970);
    job.BeginDoc();
    ASSERT_TRUE(sheet.Print(u"S3SCHDAT"_s, job, 1, 0, 0));
    job.EndDoc();
    const std::vector<TWord> words = WordsOf(pdf);
    const TWord* encountered = Find(words, u"Grundwasser"_s);
    const TWord* risen = Find(words, u"gestiegen"_s);
    const TWord* resting = Find(words, u"Ruhewasserstand"_s);
    ASSERT_NE(encountered, nullptr);
    ASSERT_NE(risen, nullptr);
    ASSERT_NE(resting, nullptr);
    EXPECT_EQ(BlockOf(encountered->Top), 1);
    EXPECT_EQ(BlockOf(risen->Top), 1);
    EXPECT_LT(encountered->Top, risen->Top);
    EXPECT_EQ(BlockOf(resting->Top), 2);
    EXPECT_NEAR(encountered->Centre * 254.0 / 72.0, 1415 + 285 / 2.0, 150);
    EXPECT_EQ(Find(words, u"gefallen"_s), nullptr);
}

// Other layer tables take the levels coded in their fields that come with a text: the text, the
// depth and the note.
TEST(Din4022Sheet, CodedGroundwaterOfTheLayerTableFollowsTheRemarks)
{
    LayerTestSupport::TLayerDictionaries dictionaries;
    dictionaries.Add(u"LAYERDIC"_s, u",()"_s, [](TWClass_Dictionary& d) {
        TWClass_DictionaryCode* resting = TTestDictionaries::AddCode(d, u"GWR"_s, u"Ruhewasser"_s);
        resting->SetSymbolLogGroup(2);
        resting->DefaultCodeDef()->Graphic()->SetGraphicType(4);
        TTestDictionaries::AddCode(d, u"S"_s, u"Sand"_s);
    });
    TDinObject object;
    object.SetDictionary(u"DINLAYER"_s, u"PETRO"_s, u"LAYERDIC"_s);
    object.Check();
    object.AddLayer(1, 0, u"2"_s, u"S"_s, u"Erste"_s);
    object.AddLayer(2, 0, u"5"_s, u"GWR(3.5;05.05.2024),S"_s, u"Zweite"_s);
    TDin4022Sheet sheet(*object, TDin4022Options());
    EXPECT_EQ(sheet.GroundwaterText(u"DINLAYER"_s, 0, 2), QString());
    EXPECT_EQ(sheet.GroundwaterText(u"DINLAYER"_s, 2, 5), u"Ruhewasser 3.50m (05.05.2024)\n"_s);
}

// Dark pixels in the rectangle of the picture.
bool InkIn(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// The preview of the layer page: the layer as the sheet draws it in its first block, without the
// block grid; a layer that goes on beyond the block says so.
TEST(Din4022Sheet, ThePreviewDrawsTheLayerAloneAndTellsWhenItGoesOn)
{
    TDinObject object;
    QStringList remarks;
    for (int i = 1; i <= 23; ++i)
        remarks.append(u'R' + QString::number(i));
    object.AddLayer(1, 0, u"2"_s, u"Sand"_s, remarks.join(u'\r'));
    object.AddLayer(2, 0, u"3,5"_s, u"Kies"_s, u"kurz"_s);
    // Half a pixel per tenth of a millimetre: world x 300..2000, y 925..1300.
    const auto preview = [&](int32_t layer, bool& fits) {
        QImage image(850, 188, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TDin4022Sheet sheet(*object, TDin4022Options());
        fits = sheet.DrawPreview(painter, QRectF(0, 0, 850, 187.5), u"DINLAYER"_s, layer, 0);
        return image;
    };
    const auto pixel = [](double x, double y) { return QPoint(int((x - 300) / 2), int((y - 925) / 2)); };
    bool fits = false;
    const QImage second = preview(2, fits);
    EXPECT_TRUE(fits);
    // The bottom depth, bottom-centred at x 360 above y 1113.
    EXPECT_TRUE(InkIn(second, QRect(pixel(330, 1085), pixel(390, 1113))));
    // No block grid: the line of row 1 at y 1019 is not drawn where no text lies.
    EXPECT_FALSE(InkIn(second, QRect(pixel(1250, 1017), pixel(1390, 1021))));
    preview(1, fits);
    EXPECT_FALSE(fits);
    // A layer that is not there draws nothing.
    const QImage none = preview(3, fits);
    EXPECT_TRUE(fits);
    EXPECT_FALSE(InkIn(none, none.rect()));
}

// The first page of a printed sheet as poppler draws it, against its reviewed picture.
TEST(Din4022Sheet, ThePrintedPageMatchesItsReviewedPicture)
{
    TDinObject object;
    object.AddLayer(1, 0, u"1,2"_s, u"Mutterboden"_s, u"durchwurzelt"_s);
    object.AddLayer(2, 0, u"3,5"_s, u"Sand, kiesig"_s, u"Wasser bei 2,8 m"_s);
    object.AddLayer(2, 1, u""_s, u"Kies"_s, QString());
    object.AddLayer(3, 0, u"6"_s, u"Schluff, tonig"_s, u"steif"_s);
    object.AddSample(u"BP1"_s, u"1.0"_s);
    object.AddSample(u"BP2"_s, u"3.0"_s, u"SP"_s);
    QTemporaryDir folder;
    bool printed = false;
    const QString pdf = PrintToPdf(object, folder.filePath(u"sheet.pdf"_s), TDin4022Options(), printed);
    ASSERT_TRUE(printed);
    const QImage page = PdfPageToImage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(ImageMatchesReference(page, u"din4022-sheet-pdf"_s));
    SaveGuidePicture(u"din4022-sheet.png"_s, page);
}

// Class number 1238 is the sheet's location object: it keeps its number in a stream and prints the
// layer table of its own data.
TEST(Din4022Sheet, TheSheetsLocationObjectIsClass1238AndPrintsItsLayers)
{
    const std::unique_ptr<TW_Borlex> created = TW_ClassRegistry::Current().CreateClassByNumber(1238);
    ASSERT_NE(dynamic_cast<TWClass_BorlexObjectDIN4022*>(created.get()), nullptr);
    EXPECT_EQ(created->BorlexClassRegGUID(), 1238);

    TDinObject source;
    source.AddLayer(1, 0, u"2"_s, u"Sand"_s, u"Alleinschicht"_s);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectDIN4022>();
    object->AssignClass(&*source);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"object.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(pdf);
    job.SetPageParams(2100, 2970);
    job.BeginDoc();
    ASSERT_TRUE(object->DIN4022_Print(u"DINLAYER"_s, job, 1, 0, 0));
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"Alleinschicht"_s));
}

TEST(Din4022Sheet, ATableThatIsNoSheetTablePrintsNothingAndTheReportsInstallTheSheet)
{
    TDinObject object;
    QTemporaryDir folder;
    TBorlexPdfJob job;
    job.SetFileName(folder.filePath(u"none.pdf"_s));
    job.SetPageParams(2100, 2970);
    job.BeginDoc();
    TDin4022Sheet sheet(*object, TDin4022Options());
    EXPECT_FALSE(sheet.Print(u"SAMPLES"_s, job, 1, 0, 0));
    job.AbortDoc();

    TTableReportsHook::Install();
    EXPECT_NE(dynamic_cast<const TDin4022SheetPrinter*>(&IBorlexDIN4022Printer::Current()), nullptr);
    TTableReportsHook::Remove();
    EXPECT_EQ(dynamic_cast<const TDin4022SheetPrinter*>(&IBorlexDIN4022Printer::Current()), nullptr);
}

} // namespace Din4022SheetTest
