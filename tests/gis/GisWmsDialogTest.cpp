/*
 * Drives the WMS dialog through its real widgets against a loopback HTTP server, so address check,
 * capabilities download, layer list and the adding of a layer run as they do for a user. The
 * server records each request, which lets the tests prove when the dialog goes to the network and
 * when it does not. Message boxes are diverted into a list of texts. The remembered addresses live
 * in persistent settings shared by both tests, so the fixture erases them around each one.
 */
#include "GisTestSupport.h"
#include "TLoopbackHTTPServer.h"

#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/ui/TDlgVEZOOpenWMS.h"
#include "gui/TBorlexButton.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisWmsDialogTest {

// The outer layer has a title but no name, so it gives no row: the tree shows two rows, not three.
// It alone carries the SRS, which the named layers inherit. PNG is listed second on purpose of the
// format check, which expects it to be preselected over the first entry.
const QByteArray Capabilities = R"(<?xml version="1.0"?>
<WMT_MS_Capabilities version="1.1.1"><Capability>
 <Request><GetMap><Format>image/jpeg</Format><Format>image/png</Format></GetMap></Request>
 <Layer><Title>Site</Title><SRS>EPSG:25832</SRS>
  <Layer><Name>BLOCKS</Name><Title>Colour blocks</Title></Layer>
  <Layer><Name>WELLS</Name><Title>Wells</Title></Layer>
 </Layer>
</Capability></WMT_MS_Capabilities>)";

const QString AddressesKey = u"ChildWindows\\VEZO"_s;
const QString AddressesSection = u"LastUsedURLs"_s;

// A WMS server answering its capabilities under "/wms".
void ServeCapabilities(TLoopbackHTTPServer& server)
{
    // The path arrives with its query, so a host is put in front to let QUrl split the two. The
    // path must match exactly: "/wms1" is declined, as is "/wms" without the GetCapabilities
    // request.
    server.Route = [](const QString& path, QByteArray& body, QByteArray& type) {
        const QUrl url(u"http://127.0.0.1"_s + path);
        if (url.path() != u"/wms"_s || QUrlQuery(url).queryItemValue(u"REQUEST"_s) != u"GetCapabilities"_s)
            return false;
        body = Capabilities;
        type = "application/vnd.ogc.wms_xml";
        return true;
    };
}

// The notes the dialog shows, instead of message boxes.
struct TShownNotes
{
    QStringList Texts;
    TMessageBoxTextHook Previous;
    TShownNotes()
    {
        // The lambda captures this, so the object must stay where it was built until the
        // destructor puts the previous hook back.
        Previous = SetMessageBoxTextHook([this](const QString& text, const QString& caption, int) {
            Texts.append(caption + u": "_s + text);
            return 1;
        });
    }
    ~TShownNotes() { SetMessageBoxTextHook(Previous); }
};

// A map bound to a viewer, both in EPSG:25832, the system the served layers offer. The constructor
// body may pass the viewer's address although it is declared last, because all members exist by
// then.
struct TDialogMap
{
    TDialogMap()
    {
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Map->MapSettings()->SetEPSGCode(25832);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
    }
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TW_GisViewer Viewer;
};

// Erasing before a test removes what an aborted run left behind; erasing afterwards keeps the test
// addresses out of the settings. The exact counts of remembered addresses depend on it.
class GisWmsDialog : public ::testing::Test
{
protected:
    void SetUp() override { Ext_RegEraseSection(AddressesKey, AddressesSection); }
    void TearDown() override { Ext_RegEraseSection(AddressesKey, AddressesSection); }
};

// Replaces the address by key events, because setText would not emit textEdited as typing does.
// The combo box must be editable, or lineEdit() is null.
void TypeAddress(TDlgVEZOOpenWMS& dialog, const QString& address)
{
    QLineEdit* edit = dialog.CBAddress->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, address);
}

} // namespace GisWmsDialogTest

using namespace GisWmsDialogTest;

// An address with a query part is refused in red with its status; a typed address loads on Enter,
// the search finds the server's layer in another case, and "Add layer" adds the chosen row to the
// map in the chosen format.
TEST_F(GisWmsDialog, ATypedAddressLoadsTheLayersAndTheChosenOneIsAdded)
{
    TShownNotes notes;
    TLoopbackHTTPServer server;
    ServeCapabilities(server);
    // Declared before the dialog, which holds a pointer to the map, so that the dialog is
    // destroyed first.
    TDialogMap web;
    TDlgVEZOOpenWMS dialog;
    dialog.SetupEdits(web.Map.get(), QPoint(10, 10));
    dialog.show();
    for (TBorlexButton* button : {dialog.BTAddAddress, dialog.BTRemoveAddress, dialog.BTAddLayer, dialog.BTClose}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(dialog.TVLayers->headerItem()->text(0), LocalizedString(2051));
    EXPECT_EQ(dialog.TVLayers->headerItem()->text(1), LocalizedString(8590));

    TypeAddress(dialog, server.BaseURL() + u"/wms?SERVICE=WMS"_s);
    EXPECT_EQ(dialog.StatusBar->currentMessage(), LocalizedString(10202));
    EXPECT_EQ(dialog.CBAddress->lineEdit()->palette().color(QPalette::Text), QColor(Qt::red));
    // Enter on a refused address must not reach the server, hence the empty request list.
    QTest::keyClick(dialog.CBAddress->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_EQ(dialog.TVLayers->topLevelItemCount(), 0);

    TypeAddress(dialog, server.BaseURL() + u"/wms"_s);
    EXPECT_TRUE(dialog.StatusBar->currentMessage().isEmpty());
    EXPECT_EQ(dialog.CBAddress->lineEdit()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(dialog.EDSearch->isEnabled());
    QTest::keyClick(dialog.CBAddress->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(dialog.TVLayers->topLevelItemCount(), 2);
    EXPECT_EQ(server.Requests().size(), 1) << server.Requests().join(u" | "_s).toStdString();
    EXPECT_EQ(dialog.TVLayers->topLevelItem(0)->text(0), u"Colour blocks"_s);
    EXPECT_EQ(dialog.TVLayers->topLevelItem(0)->text(1), u"BLOCKS"_s);
    EXPECT_EQ(dialog.CBFormat->currentText(), u"image/png"_s);
    EXPECT_EQ(dialog.CBFormat->count(), 2);
    EXPECT_FALSE(dialog.BTAddLayer->isEnabled());

    // Rows that do not match are hidden, not removed, so index 1 still reaches the wells.
    QTest::keyClicks(dialog.EDSearch, u"blocks"_s);
    EXPECT_FALSE(dialog.TVLayers->topLevelItem(0)->isHidden());
    EXPECT_TRUE(dialog.TVLayers->topLevelItem(1)->isHidden());

    dialog.TVLayers->topLevelItem(0)->setSelected(true);
    // A click on a disabled button does nothing, so the test stops here rather than fail later on
    // a missing layer.
    ASSERT_TRUE(dialog.BTAddLayer->isEnabled());
    QTest::mouseClick(dialog.BTAddLayer, Qt::LeftButton);
    const std::vector<TWClass_VEZO_LayerElementar*> layers = web.Map->VEZO_Layers()->AllLayers();
    ASSERT_EQ(layers.size(), 1u);
    auto* added = dynamic_cast<TWClass_VEZO_LayerADC*>(layers[0]);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->DisplayName(), u"Colour blocks"_s);
    // The layer is requested by its name, while the title serves for display. The parameters are
    // separated by CR LF, and the path is stored without a query.
    EXPECT_EQ(added->SpecialParamString(),
              u"LAYER=BLOCKS\r\nPATH="_s + server.BaseURL() + u"/wms\r\nFORMAT=image/png\r\nEPSG=25832"_s);
    EXPECT_EQ(dialog.StatusBar->currentMessage(), LocalizedStringFmt(10199, {u"Colour blocks"_s}));
    // The layer opens on the capabilities the dialog read: the server is not asked again.
    EXPECT_FALSE(added->HasLoadErrors()) << added->ErrorText().toStdString();
    EXPECT_EQ(server.Requests().size(), 1) << server.Requests().join(u" | "_s).toStdString();
    EXPECT_TRUE(notes.Texts.isEmpty()) << notes.Texts.join(u'\n').toStdString();
}

// A server that does not answer gives the note and an empty list; eleven remembered addresses are
// ten after the next load, and a removed address is forgotten in the settings.
TEST_F(GisWmsDialog, AnUnansweredServerGivesTheNoteAndTheRememberedAddressesStayTen)
{
    TShownNotes notes;
    QString gone;
    {
        TLoopbackHTTPServer stopped;
        gone = stopped.BaseURL() + u"/wms"_s;
    }
    TLoopbackHTTPServer server;
    ServeCapabilities(server);
    QStringList remembered;
    // Gives "/wms", then "/wms1" to "/wms9": ten distinct addresses of which only the first is
    // answered. The dead one follows at index 10.
    for (int i = 0; i < 10; ++i)
        remembered.append(server.BaseURL() + u"/wms"_s + (i ? QString::number(i) : QString()));
    remembered.append(gone);
    ExtReg_WriteStringList(AddressesKey, AddressesSection, u"URL"_s, remembered);

    TDialogMap web;
    TDlgVEZOOpenWMS dialog;
    dialog.SetupEdits(web.Map.get(), QPoint(10, 10));
    dialog.show();
    ASSERT_EQ(dialog.CBAddress->count(), 11);

    dialog.CBAddress->setCurrentIndex(10);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the
    // signal is sent by hand after the index is set.
    Q_EMIT dialog.CBAddress->activated(10);
    EXPECT_EQ(notes.Texts, QStringList{LocalizedString(3189) + u": "_s + LocalizedString(10205)});
    EXPECT_EQ(dialog.TVLayers->topLevelItemCount(), 0);
    // A failed load leaves the list untrimmed; the successful one below cuts it from 11 to 10 and
    // drops the last entry.
    EXPECT_EQ(dialog.CBAddress->count(), 11);

    dialog.CBAddress->setCurrentIndex(0);
    Q_EMIT dialog.CBAddress->activated(0);
    EXPECT_EQ(dialog.TVLayers->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.CBAddress->count(), 10);
    QStringList stored;
    ExtReg_ReadStringList(AddressesKey, AddressesSection, u"URL"_s, 255, stored);
    EXPECT_EQ(stored, remembered.mid(0, 10));
    EXPECT_EQ(dialog.LastUsedAddress(), remembered[0]);

    // Without activated the address is only selected, not loaded.
    dialog.CBAddress->setCurrentIndex(1);
    ASSERT_TRUE(dialog.BTRemoveAddress->isEnabled());
    QTest::mouseClick(dialog.BTRemoveAddress, Qt::LeftButton);
    ExtReg_ReadStringList(AddressesKey, AddressesSection, u"URL"_s, 255, stored);
    EXPECT_EQ(stored.size(), 9);
    EXPECT_FALSE(stored.contains(remembered[1]));
    EXPECT_EQ(dialog.TVLayers->topLevelItemCount(), 0);
    // Still the one note from the failed load: removing an address shows no message box.
    EXPECT_EQ(notes.Texts.size(), 1);
}
