/*
 * Leads the main window from a stored borehole to its default log in the quick view, takes the log
 * into the editor, and checks the stored rows and the files written from it. The layer list and
 * the long texts are the shared expectation: the database check compares the codes, the PDF and
 * DXF checks the long texts. ShowLogInQuickView has to come before TakeIntoEditor, which works on
 * the window it returns. The checks of written files take a path, so they do not depend on the
 * window. They rely on outside tools and on reference pictures.
 */
#include "BoreholeLogWalk.h"

#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMethodForm.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMenu>
#include <QToolButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BoreholeLogWalk {

namespace Detail {

// The same layout by its name and by its file. Both are needed, because a thumbnail may show
// either, depending on whether the layout has been read yet.
const QString LogLayoutName = u"Borehole log"_s;
const QString LogLayoutFile = u"BOREHOLE_LOG.WLO"_s;

// The thumbnail of the layout of the name, or of a folder that holds it; none.
QListWidgetItem* ThumbOf(TQV_ThumbView& view, const QString& layoutName)
{
    // All rows are searched for the layout itself before any folder is considered, so a folder
    // standing earlier in the view does not win over the layout.
    for (int row = 0; row < view.count(); ++row) {
        QListWidgetItem* item = view.item(row);
        const TQVThumbObject object = view.ObjectOf(item);
        // Until the loader has read a layout its thumbnail shows the file's name.
        if (object.Layout && (object.Layout->GetUserClassName() == layoutName ||
                              QFileInfo(object.Layout->LayoutFileName()).fileName() == LogLayoutFile))
            return item;
    }
    // A folder is recognised by its preview text, which has to contain the layout's name or its
    // file name without the ending, "BOREHOLE_LOG".
    for (int row = 0; row < view.count(); ++row) {
        QListWidgetItem* item = view.item(row);
        const TQVThumbObject object = view.ObjectOf(item);
        if (object.Folder && (object.Folder->GetThumbPreviewText().contains(layoutName) ||
                              object.Folder->GetThumbPreviewText().contains(QFileInfo(LogLayoutFile).completeBaseName())))
            return item;
    }
    return nullptr;
}

QStringList ThumbNames(TQV_ThumbView& view)
{
    // Used for the failure message of ShowLogInQuickView, so that it tells what the view offered
    // instead; an entry that is neither layout nor folder appears as "?".
    QStringList names;
    for (int row = 0; row < view.count(); ++row) {
        const TQVThumbObject object = view.ObjectOf(view.item(row));
        names.append(object.Layout   ? u"layout "_s + object.Layout->GetUserClassName()
                     : object.Folder ? u"folder "_s + object.Folder->GetUserClassName()
                                     : u"?"_s);
    }
    return names;
}

void DoubleClickThumb(TBorlexWindowDriver& driver, TQV_ThumbView& view, QListWidgetItem* item)
{
    // The item has to be scrolled into view first: its rectangle is in viewport coordinates, and a
    // click at a point outside the visible part would miss it.
    view.scrollToItem(item);
    const QPoint centre = view.visualItemRect(item).center();
    // The events go to the viewport, the child widget of a Qt item view that receives the mouse,
    // and not to the view itself.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
    driver.Settle();
}

} // namespace Detail

using namespace Detail;

const std::vector<BoreholeWalk::TDinLayer>& LogLayers()
{
    // Each entry holds the depth, the soil code, the colour code and the consistency. The order is
    // from top to bottom and has to match LogLayerLongTexts entry by entry, since ExpectPrintedLog
    // pairs the two by index.
    static const std::vector<BoreholeWalk::TDinLayer> layers{{u"0.3"_s, u"Mu"_s, u"br"_s, QString()},
                                                             {u"2.1"_s, u"fS,u"_s, u"br"_s, QString()},
                                                             {u"4.8"_s, u"G,s"_s, u"gr"_s, QString()},
                                                             {u"7.5"_s, u"U,t"_s, u"gb"_s, u"firm"_s},
                                                             {u"12.5"_s, u"T"_s, u"gr"_s, u"stiff"_s}};
    return layers;
}

const QStringList& LogLayerLongTexts()
{
    // The soils, colours and consistencies of the default code lists.
    static const QStringList texts{u"Mutterboden, braun"_s, u"Feinsand, schluffig, braun"_s,
                                   u"Kies, sandig, grau"_s, u"Schluff, tonig, gelb, steif"_s,
                                   u"Ton, grau, halbfest"_s};
    return texts;
}

TGRF_MAIN* GraphicsWindow()
{
    // Returns the first graphics window among the live forms, or null when there is none, so
    // callers have to check the result.
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

// Returns null as soon as a step fails. It uses EXPECT with a return of its own, because the fatal
// ASSERT macros cannot be used in a function that returns a value.
TGRF_MAIN* ShowLogInQuickView(TBorlexWindowDriver& driver, const BoreholeWalk::TWalkSite& site)
{
    const QStringList borehole = BoreholeWalk::BoreholePath(driver, site, BoreholeName);
    if (borehole.isEmpty())
        return nullptr;
    driver.SelectNode(borehole);
    driver.Click(driver.Window(), u"TB_QV"_s);
    driver.Settle();
    TGRF_MAIN* window = GraphicsWindow();
    EXPECT_NE(window, nullptr) << "the quick-view button opened the graphics window";
    if (!window)
        return nullptr;
    EXPECT_TRUE(window->QuickView_Visible());
    // Folders first, then the layout inside.
    for (int depth = 0; depth < 4 && window->QVThumbsBorder()->isVisible(); ++depth) {
        // The view is fetched again in each round, because a double click on a folder changes what
        // it shows. The loop ends when the thumbnails are hidden, and the limit of four rounds
        // keeps it from running on if a click has no effect.
        TQV_ThumbView& view = *window->QVThumbView();
        QListWidgetItem* item = ThumbOf(view, LogLayoutName);
        EXPECT_NE(item, nullptr) << "no thumbnail leads to \"" << LogLayoutName.toStdString()
                                 << "\": " << ThumbNames(view).join(u", "_s).toStdString();
        if (!item)
            return nullptr;
        DoubleClickThumb(driver, view, item);
    }
    // The log may arrive some time after the double click, so this waits until the layout, the
    // surface and its drawing are all there.
    EXPECT_TRUE(driver.WaitFor([window] {
        return window->CurrentQVLayout() && window->ActSurface() && window->ActSurface()->Model().Graphic();
    })) << "the log came";
    if (!window->CurrentQVLayout())
        return nullptr;
    EXPECT_EQ(window->CurrentQVLayout()->GetUserClassName(), LogLayoutName);
    driver.Settle();
    return window;
}

// Presses the quick view's work button and expects the window to leave quick-view mode. The
// drawing on the surface must then still carry the log's description, which shows that the log was
// taken over and not an empty sheet.
void TakeIntoEditor(TBorlexWindowDriver& driver, TGRF_MAIN& window)
{
    driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(window, u"SBQV_Work"_s)));
    driver.Settle();
    EXPECT_FALSE(window.IsQuickViewMode()) << "the log went into the editor";
    ASSERT_NE(window.ActSurface(), nullptr);
    TWClass_Graphic* graphic = window.ActSurface()->Model().Graphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->Description(), LogLayoutName);
}

QImage SurfacePicture(TGRF_MAIN& window)
{
    // Grabs the viewport, so frame and scroll bars are not in the picture. Without a surface the
    // result is a null image.
    TWGPaintForm* surface = window.ActSurface();
    return surface ? surface->viewport()->grab().toImage() : QImage();
}

// ---- Checks ------------------------------------------------------------------------------------------

void ExpectDefaultLayoutsInstalled(TBorlexWindowDriver& driver)
{
    // Looks for the files by name in the LAYOUTS folder; their contents are not read here.
    const QDir layouts(driver.ProgramDataFolder() + u"LAYOUTS"_s);
    for (const QString& file : {LogLayoutFile, u"BRLXDEF.WLL"_s})
        EXPECT_TRUE(layouts.exists(file)) << file.toStdString() << " in " << layouts.path().toStdString();
}

void ExpectStoredLogData(const BoreholeWalk::TWalkSite& site)
{
    using BoreholeWalk::PlainRows;
    // Shared by the three queries below: it finds the borehole's LOCID through its long name, so
    // rows of other boreholes in the same tables do not count.
    const QString where = u" WHERE LOCID = (SELECT LOCID FROM BORLEX_LOC_BHHEAD WHERE LONGNAME = '"_s +
                          BoreholeName + u"')"_s;
    const QStringList head = PlainRows(site, u"SELECT GWFIRST FROM BORLEX_LOC_BHHEAD"_s + where);
    ASSERT_EQ(head.size(), 1) << head.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(head.first().toDouble(), BoreholeWalk::FirstGroundwater.toDouble());
    QStringList layers;
    // Depths on both sides go through a number and back to text, so that the way the database
    // writes them does not matter: "0.30|Mu|br" and "0.3|Mu|br" both become "0.3|Mu|br".
    for (const BoreholeWalk::TDinLayer& layer : LogLayers())
        layers.append(QString::number(layer.Depth.toDouble()) + u'|' + layer.Soil + u'|' + layer.Colour);
    QStringList stored;
    for (const QString& row :
         PlainRows(site, u"SELECT DEPTH, SOIL, COLOUR FROM BORLEX_LOC_BHLAYER"_s + where + u" ORDER BY DEPTH"_s))
        stored.append(QString::number(row.section(u'|', 0, 0).toDouble()) + u'|' + row.section(u'|', 1));
    EXPECT_EQ(stored, layers);
    QStringList parts;
    for (const BoreholeWalk::TWellPart& part : BoreholeWalk::WellParts())
        parts.append(part.Code + u'|' + QString::number(part.Top.toDouble()) + u'|' +
                     QString::number(part.Bottom.toDouble()) + u'|' + QString::number(part.Diameter.toDouble()));
    stored.clear();
    for (const QString& row : PlainRows(site, u"SELECT ELCODE, ELBEG, ELEND, ELWIDE FROM BORLEX_LOC_BHPIPE"_s +
                                                  where + u" ORDER BY ELBEG"_s)) {
        // A row that does not split into four values is kept as it is. It then fails the
        // comparison and shows up in the message, where reading its fields could run past the end
        // of the list.
        const QStringList values = row.split(u'|');
        stored.append(values.size() == 4 ? values[0] + u'|' + QString::number(values[1].toDouble()) + u'|' +
                                               QString::number(values[2].toDouble()) + u'|' +
                                               QString::number(values[3].toDouble())
                                         : row);
    }
    // The rows come ordered by ELBEG, so the expected parts have to be listed by their top as
    // well. Comparing whole lists also finds a missing or an extra part.
    EXPECT_EQ(stored, parts);
}

// ---- Checks of the written files ------------------------------------------------------------------------------------------

void ExpectPrintedLog(const QString& pdf)
{
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    // The line break in the pattern matters: without it "Pages: 12" would pass as one page.
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages: +1\n"_s))) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Page size: .*\\(A4\\)"_s))) << info.Output.toStdString();
    const TOutsideToolRun fonts = RunOutsideTool(u"pdffonts"_s, {pdf});
    ASSERT_TRUE(OutsideToolSucceeded(fonts));
    const QStringList lines = fonts.Output.split(u'\n', Qt::SkipEmptyParts);
    // A header of two lines, then one line per font with "emb" in its fifth-from-last column.
    EXPECT_GT(lines.size(), 2) << fonts.Output.toStdString();
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // Counted from the end because font names and types can contain spaces. In a line that
        // ends "yes no yes 12 0" the fifth from the last is the first "yes", however many words
        // stand before it.
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << lines[i].toStdString();
        EXPECT_EQ(columns[columns.size() - 5], u"yes"_s) << "not embedded: " << lines[i].toStdString();
    }
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // The long texts in depth order, each after its bottom depth.
    qsizetype from = 0;
    const std::vector<BoreholeWalk::TDinLayer>& layers = LogLayers();
    for (size_t i = 0; i < layers.size(); ++i) {
        // Puts the depth with two decimals before the text, so the second layer is looked for as
        // "2.10 Feinsand, schluffig, braun".
        const QString line = QString::number(layers[i].Depth.toDouble(), 'f', 2) + u' ' + LogLayerLongTexts()[int(i)];
        // Each search starts behind the previous find, so a text that is present but in the wrong
        // order is not accepted. After a miss the start stays where it was, and the remaining
        // layers are still checked.
        const qsizetype at = text.Output.indexOf(line, from);
        EXPECT_GE(at, 0) << "\"" << line.toStdString() << "\" after " << from << " in\n"
                         << text.Output.toStdString();
        if (at >= 0)
            from = at + line.size();
    }
    EXPECT_TRUE(text.Output.contains(BoreholeWalk::FirstGroundwater)) << text.Output.toStdString();
    // The raw text stream keeps the narrow gap of the sample names.
    const TOutsideToolRun raw = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(raw));
    for (const BoreholeWalk::TSample& sample : BoreholeWalk::Samples())
        EXPECT_TRUE(raw.Output.contains(sample.Name)) << sample.Name.toStdString() << " in\n"
                                                      << raw.Output.toStdString();
    EXPECT_TRUE(raw.Output.contains(BoreholeName)) << raw.Output.toStdString();
}

namespace Detail {

// A page picture at the width of the references (its height in proportion), on white.
QImage ReferenceSized(const QImage& picture)
{
    // Transparent parts are painted over white, so that they do not turn into some other colour
    // when the picture loses its alpha channel.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    // The painter has to let go of the image before it is scaled.
    painter.end();
    return opaque.scaledToWidth(600, Qt::SmoothTransformation);
}

} // namespace Detail

// Checks the file's structure with pngcheck first and its look second. Scaling to the reference
// width makes the comparison independent of the export's resolution.
void ExpectExportedPng(const QString& png)
{
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"pngcheck"_s, {png})));
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull()) << png.toStdString();
    EXPECT_TRUE(ImageMatchesReference(ReferenceSized(picture), u"e2e_borehole_log_export_png"_s));
}

void ExpectExportedEmf(const QString& emf)
{
    const TOutsideToolRun named = FileType(emf);
    EXPECT_TRUE(named.Output.startsWith(u"Windows Enhanced Metafile"_s)) << named.Output.toStdString();
    // Drawn through emf2svg-conv and rsvg-convert at twice the references' size (an A4 page).
    TOutsideToolRun run;
    // The run is passed along so that a picture that could not be made reports the converter's own
    // error text.
    const QImage image = MetafileToImage(emf, false, QSize(1200, 1697), &run);
    ASSERT_FALSE(image.isNull()) << run.Errors.toStdString();
    EXPECT_TRUE(ImageMatchesReference(ReferenceSized(image), u"e2e_borehole_log_export_emf"_s));
}

void ExpectExportedDxf(const QString& dxf)
{
    const TOutsideToolRun audit = EzdxfAudit(dxf);
    EXPECT_TRUE(OutsideToolSucceeded(audit)) << "the audit finds no error";
    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The version is expected within the first 4096 bytes, so the rest of a large file is not read
    // for it. The variable's name, the group code 1 and the value stand on separate lines, which
    // the `\s+` in the pattern spans.
    const QByteArray head = file.read(4096);
    EXPECT_TRUE(QString::fromLatin1(head).contains(QRegularExpression(u"\\$ACADVER\\s+1\\s+AC1014"_s)))
        << "a DXF of release 14";
    const TOutsideToolRun info = OgrInfoSummary(dxf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    // The bracketed part catches the number itself, so that a file which can be read but holds no
    // entities fails the check for more than zero below.
    const QRegularExpressionMatch count = QRegularExpression(u"Feature Count: (\\d+)"_s).match(info.Output);
    ASSERT_TRUE(count.hasMatch()) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Layer name: entities"_s)) << info.Output.toStdString();
    EXPECT_GT(count.captured(1).toInt(), 0);
    // The layer texts and the title among the texts of the DXF.
    const TOutsideToolRun texts = DxfTexts(dxf);
    ASSERT_TRUE(OutsideToolSucceeded(texts));
    // Order and position do not matter here, unlike in the printed log: each text has to occur
    // somewhere in the drawing.
    for (const QString& text : LogLayerLongTexts() + QStringList{BoreholeName})
        EXPECT_TRUE(texts.Output.contains(text)) << text.toStdString() << " in\n" << texts.Output.toStdString();
}

} // namespace BoreholeLogWalk
