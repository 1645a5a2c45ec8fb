// The DIN 4022 layer-description sheet printed into a PDF file, read back by poppler's tools: the
// pages, the header, where each layer's remarks and samples land, and the sub-layer's caption.

#include "LayerTestSupport.h"
#include "TW_OutsideTools.h"

#include "editor/dialogs/TDin4022Print.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TDin4022Sheet.h"
#include "reports/element/TTableReportsHook.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Din4022SheetTest {

// A word of the PDF text: its page (from 1), its text and the top of its box in points.
struct TWord
{
    int Page = 0;
    QString Text;
    double Top = 0;
};

std::vector<TWord> WordsOf(const QString& pdf)
{
    const TOutsideToolRun run = RunOutsideTool(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    std::vector<TWord> words;
    int page = 0;
    static const QRegularExpression word(u"<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\"[^>]*>([^<]*)</word>"_s);
    for (const QString& line : run.Output.split(u'\n')) {
        if (line.contains(u"<page "_s))
            ++page;
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch())
            words.push_back({page, match.captured(2), match.captured(1).toDouble()});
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
        AddTable(u"SAMPLES"_s, 9, {});
        Check();
    }
    // A layer: id, counter (0 main layer), depth-to, soil name and remarks.
    void AddLayer(int id, int counter, const QString& to, const QString& soil, const QString& remarks)
    {
        Add(u"DINLAYER"_s,
            {u""_s, u""_s, QString::number(id), QString::number(counter), u""_s, to, soil, remarks, u""_s, u""_s});
    }
    void AddSample(const QString& name, const QString& bottom)
    {
        Add(u"SAMPLES"_s, {u""_s, u""_s, name, u""_s, bottom, name});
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
