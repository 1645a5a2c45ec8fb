/*
 * Prepares boreholes from fixture files, starts the program on a database that holds them, and
 * works the object tree, the quick view and its printing through the window driver.
 * StartOnFixtureDatabase comes first: it writes the per-object layout, stores the boreholes and
 * returns the site whose AllObjects path the two selection functions need.
 * OpenBoreholeLogQuickView then hands out the graphics window that PrintQuickViewToFolder prints
 * from. Steps that go wrong are recorded as test failures and mostly answered with an empty path,
 * false or nullptr, so a caller can stop early. The digest and text functions at the end need no
 * running program.
 */
#include "BoreholeLogFaults.h"

#include "BoreholeWalk.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDLG_Print_Printer.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace BoreholeLogFaults {

// The third borehole is B1 again under another name and without well parts, so two of the three
// share the same layers. The order of the result is B1, BW1, B3.
std::vector<TFixtureBorehole> ThreeBoreholes()
{
    TFixtureBorehole b3 = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
    b3.Name = u"B3"_s;
    b3.Title = u"B 3"_s;
    b3.WellParts.clear();
    return {LayerColumnFixture::ReadFixture(u"B1.tsv"_s), LayerColumnFixture::ReadFixture(u"BW1.tsv"_s), b3};
}

// Whatever is not set here stays as B1 has it, including FinalDepth; a caller whose layers end at
// another depth has to set that itself, as DeepBorehole does.
TFixtureBorehole BoreholeWithLayers(const QString& name, const std::vector<TFixtureLayer>& layers)
{
    TFixtureBorehole borehole = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
    // The name loses its blanks while the title keeps them: "B 7" is stored as name "B7" with
    // title "B 7".
    borehole.Name = QString(name).remove(u' ');
    borehole.Title = name;
    borehole.Layers = layers;
    borehole.WellParts.clear();
    return borehole;
}

// Builds count layers of equal thickness: 100 metres and 4 layers give the depths 25, 50, 75 and
// 100, the last one matching FinalDepth.
TFixtureBorehole DeepBorehole(const QString& name, double metres, int count)
{
    static const char* const soils[] = {"fS,u", "G,s", "U,t", "T", "mS"};
    std::vector<TFixtureLayer> layers;
    // Counting from 1 makes the first depth greater than zero, and the soils then start at "G,s",
    // reaching "fS,u" with the fifth layer. The product with the double comes first, so the
    // division by count is not an integer division.
    for (int i = 1; i <= count; ++i)
        layers.push_back({metres * i / count, QString::fromLatin1(soils[i % 5]), u"gr"_s, QString()});
    TFixtureBorehole borehole = BoreholeWithLayers(name, layers);
    borehole.FinalDepth = QString::number(metres, 'f', 2);
    return borehole;
}

// Derives the layout by way of text: the stock log is read from its stream, written out as XML,
// changed there, and read into a fresh object that is saved as PerObjectLog. The stock file itself
// is left as it was.
void InstallPerObjectLog(const QString& layoutFolder)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(layoutFolder + u"BOREHOLE_LOG.WLO"_s);
    log->LoadBorlexClassFromStream(stream);
    QString xml = log->SaveToClassXMLString();
    // The frame's children stay; the frame takes one object, with a single frame's properties.
    static const QRegularExpression properties(u"<MObjectFrameProperties[ >].*</MObjectFrameProperties>"_s,
                                               QRegularExpression::DotMatchesEverythingOption);
    // The replacement reports no count, so the length of the text serves as the sign that
    // something was replaced.
    const qsizetype before = xml.size();
    xml.replace(properties, u"<SObjectFrameProperties ID=\"3\" P02BS=\"0\">"
                            u"<SObjectFrameParams ID=\"1\" P01BY=\"0\" P03IS=\"0\" P04ST=\"\">"
                            u"<ProjectParams ID=\"2\" P01ST=\"\" P02ST=\"\" P03ST=\"\" P04WL=\"0\" P05ST=\"\" "
                            u"P06DT=\"30.12.1899 00:00:00:000\" P07ST=\"\" P09ST=\"\">"
                            u"<StringList ID=\"8\" PropertyClass=\"ST\"/></ProjectParams>"
                            u"<ScaleParams ID=\"5\" P01WL=\"100\" P02BY=\"0\" P03BY=\"0\" P04ST=\"\" P05FL=\"0\" "
                            u"P06FL=\"0\" P07BY=\"1\" P08BY=\"0\" P09FL=\"0\" P10BY=\"0\" P11ST=\"\" P12BY=\"0\" "
                            u"P13BY=\"0\" P14BY=\"0\" P15BY=\"0\" P16FL=\"1\" P17BY=\"4\" P18BY=\"0\"/>"
                            u"<ObjectFrameLinkOptions ID=\"6\" P01BY=\"0\" P02BY=\"0\"/></SObjectFrameParams>"
                            u"<WQFrameQueries ID=\"3\"><WQSingleQueries ID=\"1\"/></WQFrameQueries>"
                            u"</SObjectFrameProperties>"_s);
    // The assertion leaves only this function, before PerObjectLog is written; the caller carries
    // on.
    ASSERT_NE(xml.size(), before) << "the log's frame properties were not found";
    // The closing bracket belongs to the searched text, so only the frame's own tags are renamed
    // and longer tag names beginning the same way are untouched.
    xml.replace(u"<MObjectFrame>"_s, u"<SObjectFrame>"_s).replace(u"</MObjectFrame>"_s, u"</SObjectFrame>"_s);
    auto perObject = TW_Borlex::CreateRoot<TWClass_Graphic>();
    perObject->LoadFromClassXMLString(xml);
    perObject->SetIsLayout(true);
    perObject->SetDescription(u"Borehole log per object"_s);
    perObject->SaveToFile(layoutFolder + PerObjectLog);
}

namespace {

// Returns the full path of the first child whose caption contains the text, or an empty path after
// recording a failure. It is a part match: "B 1" also fits a caption with "B 10" if that one comes
// first.
QStringList ChildWith(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    for (const QString& caption : driver.ChildCaptions(path))
        if (caption.contains(text))
            return path + QStringList{caption};
    ADD_FAILURE() << "no child with " << text.toStdString() << " below " << path.join(u'/').toStdString()
                  << ": " << driver.ChildCaptions(path).join(u", "_s).toStdString();
    return {};
}

} // namespace

// Returns a value, so the fatal assertions of the test library cannot be used here. A failed step
// returns the site with AllObjects still empty, which the selection functions check.
TLogSite StartOnFixtureDatabase(TBorlexWindowDriver& driver, const std::vector<TFixtureBorehole>& boreholes)
{
    TLogSite site;
    BoreholeWalk::InstallProgramServices();
    driver.KeepMainWindowActive(true);
    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
    InstallPerObjectLog(driver.ProgramDataFolder() + u"LAYOUTS/"_s);
    site.DatabaseFile = driver.Folder() + u"logs.sqlite"_s;
    StoreBoreholes(site.DatabaseFile, boreholes);
    // The size is 0 for a missing file as well as for an empty one, so both end here.
    if (!QFileInfo(site.DatabaseFile).size()) {
        ADD_FAILURE() << "the boreholes were not stored";
        return site;
    }
    RegisterFileConnection(driver, site.DatabaseName, site.DatabaseFile, false);
    const QStringList database{u"Databases"_s, site.DatabaseName};
    driver.ExpandNode(database);
    const QStringList captions = driver.ChildCaptions(database);
    if (captions.isEmpty()) {
        ADD_FAILURE() << "the database shows no project";
        return site;
    }
    // The first project below the database is taken; the fixture's objects are expected there.
    const QStringList project = database + QStringList{captions.front()};
    QTreeWidgetItem* item = driver.ExpandNode(project);
    QStringList objects;
    // The objects node is recognised by the type of its node data, not by its caption. A null item
    // skips the loop and leads to the failure below.
    for (int i = 0; item && i < item->childCount(); ++i)
        if (dynamic_cast<TWOMDB_Objects*>(TBorlexTreeView::NodeData(item->child(i))))
            objects = project + QStringList{item->child(i)->text(0)};
    if (objects.isEmpty()) {
        ADD_FAILURE() << "no objects node below " << project.join(u'/').toStdString();
        return site;
    }
    driver.ExpandNode(objects);
    site.AllObjects = ChildWith(driver, objects, u"All"_s);
    driver.ExpectAllWindowsSeen();
    return site;
}

void SelectAllBoreholes(TBorlexWindowDriver& driver, const TLogSite& site)
{
    ASSERT_FALSE(site.AllObjects.isEmpty());
    driver.SelectNode(site.AllObjects);
    driver.Settle();
}

// The parent is expanded before its captions are searched, and the title is matched as ChildWith
// does it, by containment.
void SelectBorehole(TBorlexWindowDriver& driver, const TLogSite& site, const QString& title)
{
    ASSERT_FALSE(site.AllObjects.isEmpty());
    driver.ExpandNode(site.AllObjects);
    const QStringList node = ChildWith(driver, site.AllObjects, title);
    ASSERT_FALSE(node.isEmpty());
    driver.SelectNode(node);
    driver.Settle();
}

TGRF_MAIN* GraphicsWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

// A double click on the thumbnail.
void DoubleClickThumb(TBorlexWindowDriver& driver, TQV_ThumbView& thumbs, QListWidgetItem& item)
{
    // The rectangle is in viewport coordinates, so the item has to be scrolled into view before
    // its centre can be clicked.
    thumbs.scrollToItem(&item);
    const QRect cell = thumbs.visualItemRect(&item);
    QTest::mousePress(thumbs.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(thumbs.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(thumbs.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(thumbs.viewport(), Qt::LeftButton, {}, cell.center());
    driver.Settle();
}

// The thumbnail of the layout file among the shown ones; none.
QListWidgetItem* LayoutThumb(TQV_ThumbView& thumbs, const QString& fileName, QStringList& seen)
{
    // Each layout name passed over is added to seen, which the caller prints when nothing fits.
    // Entries without a layout, such as folders, are skipped.
    for (int i = 0; i < thumbs.count(); ++i) {
        const TWClass_QVLayout* layout = thumbs.ObjectOf(thumbs.item(i)).Layout;
        if (!layout)
            continue;
        seen.append(layout->LayoutFileName());
        if (layout->LayoutFileName().endsWith(fileName, Qt::CaseInsensitive))
            return thumbs.item(i);
    }
    return nullptr;
}

bool DoubleClickThumbnail(TBorlexWindowDriver& driver, TGRF_MAIN& window, const QString& fileName)
{
    TQV_ThumbView* thumbs = window.QVThumbView();
    QStringList seen;
    QListWidgetItem* item = LayoutThumb(*thumbs, fileName, seen);
    if (!item) {
        // The quick view may start on the standard layout list: the tree's root shows the folders
        // (a click on it in the panel), the folder of the layout file holds its thumbnail.
        TGraphicsWindowSteps(driver).PickPage(LocalizedString(3511));
        // Opening a folder changes what the view lists, so the count is read anew in each round
        // and the loop ends once the item is found.
        for (int i = 0; i < thumbs->count() && !item; ++i) {
            const TWClass_QVLayoutFolder* folder = thumbs->ObjectOf(thumbs->item(i)).Folder;
            std::vector<TWClass_QVLayout*> layouts;
            // For an entry that is no folder of this type the list stays empty, and holds becomes
            // false.
            if (folder && folder->LayoutFolderType == qvlft_folder)
                folder->CollectLayouts(layouts);
            const bool holds = std::any_of(layouts.begin(), layouts.end(), [&fileName](const TWClass_QVLayout* layout) {
                return layout->LayoutFileName().endsWith(fileName, Qt::CaseInsensitive);
            });
            if (holds) {
                DoubleClickThumb(driver, *thumbs, *thumbs->item(i));
                item = LayoutThumb(*thumbs, fileName, seen);
            }
        }
    }
    if (!item) {
        ADD_FAILURE() << "no thumbnail of " << fileName.toStdString() << " among "
                      << seen.join(u", "_s).toStdString();
        return false;
    }
    DoubleClickThumb(driver, *thumbs, *item);
    return true;
}

TGRF_MAIN* OpenBoreholeLogQuickView(TBorlexWindowDriver& driver, const QString& layoutFile)
{
    driver.Click(driver.Window(), u"TB_QV"_s);
    driver.Settle();
    TGRF_MAIN* window = GraphicsWindow();
    if (!window || !window->QuickView_Visible()) {
        ADD_FAILURE() << "the quick view did not open";
        return nullptr;
    }
    // The quick view starts on its folder's thumbnails, or on the layout shown last.
    const TWClass_QVLayout* shown = window->CurrentQVLayout();
    // The leading slash makes the comparison cover the whole file name: "LOG.WLO" does not fit
    // ".../MY_LOG.WLO".
    if (!shown || !shown->LayoutFileName().endsWith(u'/' + layoutFile, Qt::CaseInsensitive)) {
        if (window->CurrentQVLayout()) {
            // Back to the folder: the thumbnails.
            ADD_FAILURE() << "the quick view shows another layout: "
                          << window->CurrentQVLayout()->LayoutFileName().toStdString();
            return nullptr;
        }
        if (!DoubleClickThumbnail(driver, *window, u'/' + layoutFile))
            return nullptr;
    }
    // A successful double click only means that the thumbnail was there, so the window is asked
    // again whether a layout with its graphic is shown.
    if (!window->CurrentQVLayout() || !window->CurrentQVLayout()->WGraphic()) {
        ADD_FAILURE() << "the borehole log did not show";
        return nullptr;
    }
    return window;
}

// The handler for the print dialog is registered before the print button is clicked, and inside it
// the answer to the folder dialog before the button that opens that one.
void PrintQuickViewToFolder(TBorlexWindowDriver& driver, TGRF_MAIN& window, const QString& folder,
                            int objects)
{
    driver.OnWindow<TDLG_Print_Printer>([&driver, folder, objects](TDLG_Print_Printer& dialog) {
        const QString question = TBorlexWindowDriver::Child(dialog, u"LBQuestion"_s)->property("text").toString();
        // The blank after the number keeps 3 objects from being confirmed by a text that starts
        // with "30".
        EXPECT_TRUE(question.startsWith(QString::number(objects) + u' ')) << question.toStdString();
        driver.Click(dialog.OptionPdfFiles());
        driver.OnFileDialog(folder);
        QToolButton* choose = nullptr;
        for (QToolButton* button : dialog.FolderEdit()->findChildren<QToolButton*>())
            choose = button;
        driver.Click(choose);
        // Absolute paths are compared, so a trailing slash makes no difference.
        EXPECT_EQ(QDir(dialog.FolderEdit()->text()).absolutePath(), QDir(folder).absolutePath());
        driver.Click(dialog.ButtonOK());
    });
    driver.Click(window, u"SBQV_Print"_s);
    driver.Settle();
}

bool HoldsName(const QString& text, const QString& name)
{
    // The text tool may drop a narrow blank between the words of a name ("B 1" as "B1").
    QStringList words;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts))
        words.append(QRegularExpression::escape(word));
    // The name must not touch further word characters: "B 1" is found in "B1" and "B 1", but not
    // in "B 10" or "AB 1".
    const QRegularExpression whole(u"(?<![\\w])"_s + words.join(u"\\s*"_s) + u"(?![\\w])"_s);
    return whole.match(text).hasMatch();
}

// A file that cannot be opened gives an empty result, while an empty file gives the digest of no
// bytes.
QByteArray FileDigest(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(in.readAll(), QCryptographicHash::Md5).toHex()
                                        : QByteArray();
}

// Paths are relative to the folder, so copies in different places compare equal. Hidden files
// count, empty subfolders do not show.
QStringList FolderDigest(const QString& folder)
{
    QStringList digest;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile in(file);
        // An unreadable file stays in the list with the digest of this marker instead of dropping
        // out.
        const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
        digest.append(QDir(folder).relativeFilePath(file) + u' ' +
                      QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    }
    // The iterator promises no order, so two results are comparable only after sorting.
    digest.sort();
    return digest;
}

} // namespace BoreholeLogFaults
