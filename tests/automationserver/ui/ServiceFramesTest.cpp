// The pages of the portal's settings in a property host, typed into key by key: a web site's name
// is checked to survive URL encoding and its password goes to the secret store; the HTTP server's
// port; a favoured link's address and command name.
#include "PortalPageTyping.h"
#include "PropertyFrameHost.h"
#include "../portal/PortalTestSite.h"

#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/ui/TWFRM_BorlexConfigWebSite.h"
#include "automationserver/ui/TWFRM_FavouredURL.h"
#include "automationserver/ui/TWFRM_HTTP_ServerConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_FavouredURL.h"
#include "querymodel/TW_FavouredURLs.h"
#include "schema/ui/TWFRM_StringResourceEntry.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ServiceFramesDetail {

// Asks the host for frame 0, 1, 2 and so on until it gets null, and returns the first one that is
// a T or derives from it. Without such a frame the result is null, so the tests assert on it
// before they use it.
template <class T> T* FrameOfHost(TPropertyFrameHost& host)
{
    for (size_t i = 0; host.Frame(i); ++i)
        if (auto* frame = dynamic_cast<T*>(host.Frame(i)))
            return frame;
    return nullptr;
}

} // namespace ServiceFramesDetail

using namespace ServiceFramesDetail;

TEST(ServiceFrames, ASiteNameWithABlankShowsTheWarningAndHowTheURLIsWritten)
{
    RegisterFrameClasses();
    TPortalSecretStore secrets;
    auto sites = TW_Borlex::CreateRoot<TWClass_BorlexConfigWebSites>();
    TWClass_BorlexConfigWebSite* site = sites->AddItem();
    site->SetName(u"Wells"_s);
    site->SetDBAlias(u"Borlex Boreholes"_s);
    // Declared after the secret store and the sites, so it is destroyed before them and the open
    // page never outlives the objects it shows.
    TPropertyFrameHost host;
    host.Open(sites.get());
    ASSERT_NE(host.OpenNode(site), nullptr);
    auto* frame = FrameOfHost<TWFRM_BorlexConfigWebSite>(host);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EdName()->Notify()->ImageIndex(), 364);
    EXPECT_FALSE(frame->LblNameHint()->isVisible());
    // The list offers just the alias the site already carries.
    EXPECT_EQ(frame->DdDatabase()->count(), 1);
    EXPECT_EQ(frame->DdDatabase()->currentText(), u"Borlex Boreholes"_s);

    struct TCase
    {
        QString Typed;
        int32_t Image;
        QString Hint;
    };
    // A blank is written as %20 and # as %23, so both names get image 420 and a hint. The last
    // name needs no encoding: it shows that image and hint go back, and it leaves the site named
    // Boreholes for the password check below.
    const TCase cases[] = {
        {u"Bore holes"_s, 420, LocalizedStringColon(8430) + u" Bore%20holes"_s},
        {u"Site#1"_s, 420, LocalizedStringColon(8430) + u" Site%231"_s},
        {u"Boreholes"_s, 364, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // The helper replaces the whole text and leaves with Tab, so no case builds on the text of
        // the one before.
        TypeIntoPortalField(&host.Window, frame->EdName(), c.Typed);
        EXPECT_EQ(site->Name(), c.Typed) << "stored as typed";
        EXPECT_EQ(frame->EdName()->Notify()->ImageIndex(), c.Image);
        EXPECT_EQ(frame->LblNameHint()->text(), c.Hint);
        EXPECT_EQ(frame->LblNameHint()->isVisible(), !c.Hint.isEmpty());
        EXPECT_TRUE(host.NodeTexts().contains(c.Typed)) << host.NodeTexts().join(u" | "_s).toStdString();
    }

    // The password goes to the secret store under the site's name, never into the settings; it
    // moves with the name.
    TypeIntoPortalField(&host.Window, frame->EdPassword(), u"s3cret"_s);
    // The last part of the key is the site's current name, here the one left by the last case of
    // the loop.
    EXPECT_EQ(secrets.Secrets.value(u"BorlexService\\Website\\Boreholes"_s), u"s3cret"_s);
    EXPECT_TRUE(site->DBPassWD().isEmpty());
    TypeIntoPortalField(&host.Window, frame->EdName(), u"Wells"_s);
    EXPECT_EQ(secrets.Secrets.value(u"BorlexService\\Website\\Wells"_s), u"s3cret"_s);
    // The object is taken from the handler before it is opened again, and the frame is looked up
    // anew instead of using the old pointer. The settings hold no password, so the text the page
    // shows below has to come from the secret store.
    host.Handler.SetPropertyObject(nullptr);
    host.Open(sites.get());
    ASSERT_NE(host.OpenNode(site), nullptr);
    frame = FrameOfHost<TWFRM_BorlexConfigWebSite>(host);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EdPassword()->text(), u"s3cret"_s);

    // A folder that is there is valid for the service.
    const QString folder = QDir::tempPath();
    // The folder is typed without a closing slash and stored with one: /tmp becomes /tmp/.
    TypeIntoPortalField(&host.Window, frame->EdWebSiteRoot(), folder);
    EXPECT_TRUE(site->DirectoryValid);
    EXPECT_EQ(site->WebSiteRoot(), folder + u'/');
    // The click goes to the left edge at half height, where the box is drawn. A click without a
    // position goes to the middle of the control, which in a wide check box can lie beside its
    // text and tick nothing.
    QTest::mouseClick(frame->CbxSQLLog(), Qt::LeftButton, {}, QPoint(6, frame->CbxSQLLog()->height() / 2));
    EXPECT_TRUE(site->EnableSQLLog());
    const auto codes = host.ChangeCodes(site);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(codes.empty());
    for (const uint16_t code : codes)
        EXPECT_TRUE(code == 331 || code == 208) << code;
}

TEST(ServiceFrames, TheServerPortIsTypedAndAPortOutOfRangeIsRefused)
{
    RegisterFrameClasses();
    auto server = TW_Borlex::CreateRoot<TWClass_HTTP_ServerConfig>();
    server->SetPort(80);
    TPropertyFrameHost host;
    // The server is the root object itself, so the frame Open returns is already its page and no
    // node has to be opened.
    auto* frame = dynamic_cast<TWFRM_HTTP_ServerConfig*>(host.Open(server.get()));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EdPort()->IntValue(), 80);
    // The keys go to the line edit inside the spin edit, as the helper works on a QLineEdit.
    TypeIntoPortalField(&host.Window, frame->EdPort()->Editor(), u"8080"_s);
    EXPECT_EQ(server->Port(), 8080u);
    // 70000 is above 65535, the highest port number, so the model keeps the 8080 typed before it.
    TypeIntoPortalField(&host.Window, frame->EdPort()->Editor(), u"70000"_s);
    EXPECT_EQ(server->Port(), 8080u) << "refused at the field";
    TypeIntoPortalField(&host.Window, frame->EdBaseURL(), u"https://portal.example.invalid/"_s);
    EXPECT_EQ(server->BaseURL(), u"https://portal.example.invalid/"_s);
    QTest::mouseClick(frame->CbxUseJScript(), Qt::LeftButton, {}, QPoint(6, frame->CbxUseJScript()->height() / 2));
    EXPECT_TRUE(server->UseJScript());
    const auto codes = host.ChangeCodes(server.get());
    ASSERT_FALSE(codes.empty());
    // The port was typed first and the check box clicked last, so the first code belongs to the
    // port and the last to one of the other settings.
    EXPECT_EQ(codes.front(), 330) << "the port's own code";
    EXPECT_EQ(codes.back(), 331);
}

TEST(ServiceFrames, AFavouredLinkKeepsItsAddressTrimmedAndItsCommandName)
{
    RegisterFrameClasses();
    auto favoured = TW_Borlex::CreateRoot<TWClass_FavouredQueryURLs>();
    auto* list = dynamic_cast<TWClass_FavouredURLs*>(favoured->QueryURLs());
    ASSERT_NE(list, nullptr);
    TWClass_FavouredURL* url = list->AddFavouredURL();
    EXPECT_EQ(url->GetUserClassName(), LocalizedString(3469));
    TPropertyFrameHost host(QSize(760, 480));
    host.Open(favoured.get());
    EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(1062)));
    EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(1091)));
    ASSERT_NE(host.OpenNode(url), nullptr);
    auto* frame = FrameOfHost<TWFRM_FavouredURL>(host);
    ASSERT_NE(frame, nullptr);
    // The two blanks in front and the one behind are cut off, while the macro $%INVID$ inside the
    // address stays as written and is not expanded.
    TypeIntoPortalField(&host.Window, frame->MacroEdit(u"URLMacro"_s), u"  https://portal.example.invalid/?id=$%INVID$ "_s);
    EXPECT_EQ(url->URLMacro(), u"https://portal.example.invalid/?id=$%INVID$"_s);
    EXPECT_TRUE(host.NodeTexts().contains(url->URLMacro()));
    auto* names = dynamic_cast<TWFRM_StringResourceEntry*>(frame->MethodNameFrame());
    ASSERT_NE(names, nullptr);
    // geometry() counts from the parent's top, so its bottom is the height the panel needs at
    // least to show the names uncut.
    EXPECT_GE(frame->FindFramePanel()->height(), names->geometry().bottom()) << "the page holds the names";
    TypeIntoPortalField(&host.Window, names->EDENG(), u"Show in portal"_s);
    TypeIntoPortalField(&host.Window, names->EDDEU(), u"Im Portal zeigen"_s);
    EXPECT_EQ(url->WebPortalMethodName()->GetResourceString(gstr_english), u"Show in portal"_s);
    EXPECT_EQ(url->WebPortalMethodName()->GetResourceString(gstr_german), u"Im Portal zeigen"_s);

    // Stored and read back as the query stores it.
    auto reread = TW_Borlex::CreateRoot<TWClass_FavouredQueryURLs>();
    // The copy is read into a fresh root, so what it holds can come only from the bytes. The
    // single link added above is its item 0.
    reread->LoadFromBytes(favoured->SaveToBytes());
    auto* rereadList = dynamic_cast<TWClass_FavouredURLs*>(reread->QueryURLs());
    ASSERT_NE(rereadList, nullptr);
    ASSERT_NE(rereadList->FavouredURL(0), nullptr);
    EXPECT_EQ(rereadList->FavouredURL(0)->URLMacro(), url->URLMacro());
    EXPECT_EQ(rereadList->FavouredURL(0)->WebPortalMethodName()->GetResourceString(gstr_german), u"Im Portal zeigen"_s);
}
