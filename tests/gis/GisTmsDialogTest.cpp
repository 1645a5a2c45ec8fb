#include "GisTestSupport.h"
#include "MessageDialogRecorder.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TLoopbackHTTPServer.h"
#include "TW_GuidePictures.h"

#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_TMSConfig.h"
#include "gis/ui/TDlgVEZOOpenTMS.h"
#include "gui/TBorlexButton.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisTmsDialogTest {

// A question's text without the line breaks and blanks of its wrapping.
QString Unwrapped(QString text)
{
    return text.remove(QRegularExpression(u"\\s+"_s));
}

// The errors the dialog shows, instead of the error dialog.
struct TShownErrors
{
    QList<QStringList> Shown;
    TApplicationExceptionHook Previous;
    TShownErrors()
    {
        Previous = SetApplicationExceptionHook([this](const std::exception& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            Shown.append(lines);
        });
    }
    ~TShownErrors() { SetApplicationExceptionHook(Previous); }
};

// The program-data folder of one test, whose main INI file names the loopback server as the
// update server; the tile-service file is its configuration folder's.
class GisTmsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(ConfigureFromMainIni(Folder.path(), u"[System]\nUpdateServerURL="_s + Server.BaseURL() +
                                                            u"/maker/\n"_s));
        ConfigFile = BorlexConfig()->ConfigSystem()->TMSConfigFile();
        ASSERT_TRUE(ConfigFile.startsWith(Folder.path())) << ConfigFile.toStdString();
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Map->MapSettings()->SetEPSGCode(3857);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    }
    void TearDown() override { FreeConfiguration(); }

    // The services a maker's server offers: the built-in ones and a tile service on the loopback.
    QByteArray OfferedConfiguration()
    {
        auto offered = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
        offered->AddConfig(u"Site tiles"_s, u"tiles of the site"_s,
                           u"[TatukGIS Layer]\r\nStorage=WEBTILES\r\nType=TMS\r\nUrl1="_s + Server.BaseURL() +
                               u"/tiles/\r\nFormat=png"_s);
        offered->PrepareDefaults();
        return offered->SaveToBytes();
    }
    QByteArray FileBytes() const
    {
        QFile file(ConfigFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
    TLoopbackHTTPServer Server;
    QString ConfigFile;
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TW_GisViewer Viewer;
};

} // namespace GisTmsDialogTest

using namespace GisTmsDialogTest;

// Without a file and with the download refused, the question names the file, nothing is asked
// from the server, the list stays empty and "Add layer" stays disabled; Escape closes the dialog.
TEST_F(GisTmsDialog, ARefusedDownloadLeavesAnEmptyListAndNoLayerToAdd)
{
    TMessageDialogRecorder questions(mrNo);
    TShownErrors errors;
    QPointer<TDlgVEZOOpenTMS> dialog = ShowVEZOOpenTMSDialog(*Map, QPoint(20, 20), nullptr);
    ASSERT_EQ(questions.Requests.size(), 1u);
    EXPECT_EQ(Unwrapped(questions.Requests[0].Text), Unwrapped(LocalizedStringFmt(10200, {ConfigFile})));
    EXPECT_EQ(questions.Requests[0].Caption, LocalizedString(5559));
    EXPECT_EQ(questions.Requests[0].Buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
    EXPECT_TRUE(Server.Requests().isEmpty());
    EXPECT_TRUE(errors.Shown.isEmpty());
    EXPECT_EQ(dialog->windowTitle(), LocalizedString(8473) + u"..."_s);
    EXPECT_EQ(dialog->TVServices->headerItem()->text(0), LocalizedString(2051));
    EXPECT_EQ(dialog->TVServices->headerItem()->text(1), LocalizedString(8590));
    for (TBorlexButton* button : {dialog->BTWriteConfig, dialog->BTAddLayer, dialog->BTCancel}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(dialog->TVServices->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog->BTAddLayer->isEnabled());
    QTest::keyClick(dialog->TVServices, Qt::Key_Down);
    EXPECT_FALSE(dialog->BTAddLayer->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(ConfigFile));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(Map->VEZO_Layers()->AllLayers().empty());
}

// After Yes the file comes from the update server, is written as sent, and its services are the
// rows; the row reached by the arrow keys is added to the map as a tile layer of its service.
TEST_F(GisTmsDialog, TheDownloadedServicesAreListedAndTheChosenOneBecomesATileLayer)
{
    const QByteArray offered = OfferedConfiguration();
    Server.Files.insert(u"/maker/TMSConfig.cfg"_s, offered);
    TMessageDialogRecorder questions(mrYes);
    TShownErrors errors;
    TDlgVEZOOpenTMS dialog;
    dialog.SetupEdits(Map.get(), QPoint(20, 20));
    dialog.show();
    EXPECT_EQ(questions.Requests.size(), 1u);
    EXPECT_EQ(Server.Requests(), QStringList{u"/maker/TMSConfig.cfg"_s});
    EXPECT_TRUE(errors.Shown.isEmpty()) << errors.Shown.value(0).join(u'\n').toStdString();
    EXPECT_EQ(FileBytes(), offered);
    ASSERT_EQ(dialog.TVServices->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.TVServices->topLevelItem(0)->text(0), u"Site tiles"_s);
    EXPECT_EQ(dialog.TVServices->topLevelItem(0)->text(1), u"tiles of the site"_s);
    EXPECT_EQ(dialog.TVServices->topLevelItem(1)->text(0), u"OpenStreetMaps Tiles"_s);
    EXPECT_EQ(dialog.TVServices->topLevelItem(2)->text(1), u"NASA BMNG"_s);
    EXPECT_FALSE(dialog.TVServices->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(dialog.BTAddLayer->isEnabled());

    dialog.TVServices->setFocus();
    QTest::keyClick(dialog.TVServices, Qt::Key_Down);
    QTest::keyClick(dialog.TVServices, Qt::Key_Down);
    ASSERT_EQ(dialog.TVServices->selectedItems().size(), 1);
    SaveGuidePicture(u"add-web-tile-layer.png"_s, dialog);
    QTest::keyClick(dialog.TVServices, Qt::Key_Home);
    if (dialog.TVServices->selectedItems().isEmpty())
        QTest::keyClick(dialog.TVServices, Qt::Key_Space);
    ASSERT_EQ(dialog.TVServices->selectedItems().size(), 1);
    EXPECT_EQ(dialog.TVServices->selectedItems()[0]->text(0), u"Site tiles"_s);
    ASSERT_TRUE(dialog.BTAddLayer->isEnabled());
    QTest::mouseClick(dialog.BTAddLayer, Qt::LeftButton);
    const std::vector<TWClass_VEZO_LayerElementar*> layers = Map->VEZO_Layers()->AllLayers();
    ASSERT_EQ(layers.size(), 1u);
    auto* added = dynamic_cast<TWClass_VEZO_LayerADC*>(layers[0]);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->LayerType(), lt_TMS);
    EXPECT_EQ(added->DisplayName(), u"Site tiles"_s);
    EXPECT_EQ(added->SpecialParamString(), dialog.ServiceOf(0)->ServiceConfigString());
    EXPECT_FALSE(added->HasLoadErrors()) << added->ErrorText().toStdString();
    EXPECT_NE(added->TatukLayer(), nullptr);
    // The dialog stays open for the next layer.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(questions.Requests.size(), 1u);
}

// A download that fails, is cut or is no tile-service list writes nothing: the error says that the
// file stays as it was and why, and the list stays empty. Over an existing file the file keeps its
// bytes.
TEST_F(GisTmsDialog, AFailedCutOrForeignDownloadWritesNothingAndSaysSo)
{
    const QByteArray offered = OfferedConfiguration();
    const QByteArray foreign = TW_Borlex::CreateRoot<TWClass_VEZO_Map>()->SaveToBytes();
    static const char random[] = "\x01\x7f not a configuration at all \xff";
    const QByteArray RandomBytes(random, sizeof random);
    struct TCase
    {
        const char* Name;
        bool Served;
        QByteArray Bytes;
        uint16_t Reason; // the text of the reason's line, 0 for the transfer's own
    };
    const std::vector<TCase> cases = {
        {"missing on the server", false, {}, 0},
        {"cut", true, offered.left(offered.size() / 2), 11396},
        {"another kind of stream", true, foreign, 11396},
        {"random bytes", true, RandomBytes, 11396},
        {"empty", true, QByteArray(), 11396},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.Files.clear();
        if (c.Served)
            Server.Files.insert(u"/maker/TMSConfig.cfg"_s, c.Bytes);
        QFile::remove(ConfigFile);
        TMessageDialogRecorder questions(mrYes);
        TShownErrors errors;
        TDlgVEZOOpenTMS dialog;
        dialog.SetupEdits(Map.get(), QPoint(20, 20));
        EXPECT_EQ(questions.Requests.size(), 1u);
        EXPECT_FALSE(QFileInfo::exists(ConfigFile));
        EXPECT_EQ(dialog.TVServices->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog.BTAddLayer->isEnabled());
        ASSERT_EQ(errors.Shown.size(), 1);
        const QStringList& lines = errors.Shown[0];
        EXPECT_EQ(lines.value(0), LocalizedStringFmt(11395, {ConfigFile})) << lines.join(u'\n').toStdString();
        if (c.Reason)
            EXPECT_EQ(lines.value(1), LocalizedStringFmt(c.Reason, {QString(Server.BaseURL() + u"/maker/TMSConfig.cfg"_s)}));
        else
            EXPECT_TRUE(lines.join(u'\n').contains(u"404"_s)) << lines.join(u'\n').toStdString();
    }

    // An existing file is never replaced by a damaged download.
    QFile::remove(ConfigFile);
    auto defaults = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    defaults->PrepareDefaults();
    defaults->WriteConfig(ConfigFile);
    const QByteArray before = FileBytes();
    Server.Files.insert(u"/maker/TMSConfig.cfg"_s, offered.left(40));
    EXPECT_EQ(RaisedBy([this] { TWClass_VEZO_TMSConfigs::DownloadConfig(ConfigFile); }).Number, 11395);
    EXPECT_EQ(FileBytes(), before);
    Server.Files.insert(u"/maker/TMSConfig.cfg"_s, offered);
    EXPECT_TRUE(TWClass_VEZO_TMSConfigs::DownloadConfig(ConfigFile));
    EXPECT_EQ(FileBytes(), offered);

    // Test runs ask this machine only; without an update server nothing is asked.
    const qsizetype asked = Server.Requests().size();
    ASSERT_TRUE(ConfigureFromMainIni(Folder.path(), u"[System]\nUpdateServerURL=https://example.org/maker\n"_s));
    const TRaised elsewhere = RaisedBy([this] { TWClass_VEZO_TMSConfigs::DownloadConfig(ConfigFile); });
    EXPECT_EQ(elsewhere.Number, 11395);
    EXPECT_TRUE(elsewhere.Lines.join(u'\n').contains(u"https://example.org/maker/TMSConfig.cfg"_s))
        << elsewhere.Lines.join(u'\n').toStdString();
    ASSERT_TRUE(ConfigureFromMainIni(Folder.path(), u"[System]\n"_s));
    const TRaised unset = RaisedBy([this] { TWClass_VEZO_TMSConfigs::DownloadConfig(ConfigFile); });
    EXPECT_EQ(unset.Lines.value(1), LocalizedString(11394));
    EXPECT_EQ(Server.Requests().size(), asked);
    EXPECT_EQ(FileBytes(), offered);
}

// "Write Config" writes the built-in services into the missing file and lists what it reads back;
// an existing file is replaced only after Yes.
TEST_F(GisTmsDialog, WriteConfigWritesTheBuiltInServicesAndReadsThemBack)
{
    TMessageDialogRecorder questions(mrNo);
    TShownErrors errors;
    TDlgVEZOOpenTMS dialog;
    dialog.SetupEdits(Map.get(), QPoint(20, 20));
    ASSERT_EQ(dialog.TVServices->topLevelItemCount(), 0);
    QTest::mouseClick(dialog.BTWriteConfig, Qt::LeftButton);
    EXPECT_EQ(questions.Requests.size(), 1u);
    EXPECT_TRUE(errors.Shown.isEmpty()) << errors.Shown.value(0).join(u'\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(ConfigFile));
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    ASSERT_TRUE(read->PrepareFromConfig(ConfigFile));
    auto defaults = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    defaults->PrepareDefaults();
    ASSERT_EQ(read->Count(), defaults->Count());
    for (qsizetype i = 0; i < read->Count(); ++i) {
        EXPECT_EQ(read->Config(i)->ServiceName(), defaults->Config(i)->ServiceName());
        EXPECT_EQ(read->Config(i)->ServiceDescription(), defaults->Config(i)->ServiceDescription());
        EXPECT_EQ(read->Config(i)->ServiceConfigString(), defaults->Config(i)->ServiceConfigString());
    }
    ASSERT_EQ(dialog.TVServices->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.TVServices->topLevelItem(0)->text(0), u"OpenStreetMaps Tiles"_s);
    EXPECT_EQ(dialog.TVServices->topLevelItem(0)->text(1), u"map based on OSM data"_s);

    // A file of the user's own: No keeps it, Yes replaces it.
    auto own = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    own->AddConfig(u"Own"_s, u"own tiles"_s, u"[TatukGIS Layer]\r\nType=TMS\r\nUrl1=http://127.0.0.1:9/"_s);
    own->WriteConfig(ConfigFile);
    const QByteArray ownBytes = FileBytes();
    QTest::mouseClick(dialog.BTWriteConfig, Qt::LeftButton);
    ASSERT_EQ(questions.Requests.size(), 2u);
    EXPECT_EQ(Unwrapped(questions.Requests[1].Text), Unwrapped(LocalizedStringFmt(11397, {ConfigFile})));
    EXPECT_EQ(FileBytes(), ownBytes);
    questions.Answer = mrYes;
    QTest::mouseClick(dialog.BTWriteConfig, Qt::LeftButton);
    EXPECT_EQ(questions.Requests.size(), 3u);
    EXPECT_EQ(FileBytes(), defaults->SaveToBytes());
    EXPECT_EQ(dialog.TVServices->topLevelItemCount(), 2);
}
