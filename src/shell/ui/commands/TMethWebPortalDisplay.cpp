/*
 * Fetches a portal page and decides, address by address, whether it is shown in the window or
 * passed to the desktop browser. AssignStartParams brings the address and AcceptWOMClass the node;
 * a visible window navigates at once, a hidden one leaves FWaitNavigate for showEvent. Links
 * return through two callbacks: ordinary ones go to ShowAddress again, program commands to
 * CallBorlexMethod, which checks them before the database node gets them. FFinalURL stays the
 * portal's address throughout, while FShownURL follows the page on display.
 */
#include "shell/ui/commands/TMethWebPortalDisplay.h"

#include "database/ui/TBorlexBrowseDisplay.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_String.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/objectmanager/TWOM_WebPortalAddress.h"

#include <QUrl>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace TMethWebPortalDisplayDetail {

constexpr uint16_t TextWebPortal = 3035;
constexpr uint16_t TextScriptsNotRun = 12430;
constexpr uint16_t TextNotEncrypted = 12431;
const QString DefaultAllowedMethodIDs = u"1,2,3,5,6,7"_s;

// A short page of the program's own: a note in italics.
QString NotePage(const QString& text)
{
    // The text can be an error message, so it is escaped: "a<b" becomes "a&lt;b" and shows as
    // written instead of being read as a tag.
    return u"<p><i>"_s + text.toHtmlEscaped() + u"</i></p>"_s;
}

// Like the request reader of the database node: parts split at "&", keys trimmed, any case.
QStringList MethodIDsOf(const QString& params)
{
    // Collects every methodid, not just the first, so that the caller can check them all:
    // "MethodID=3&x=1&methodid=9" gives "3" and "9".
    QStringList ids;
    for (const QString& part : QString(params).replace(u"%20"_s, u" "_s).split(u'&')) {
        const QString trimmed = part.trimmed();
        // The value is everything after the first "=": "methodid=3=4" gives "3=4", which
        // CallBorlexMethod then refuses as not a number.
        if (trimmed.section(u'=', 0, 0).trimmed().compare(u"methodid"_s, Qt::CaseInsensitive) == 0)
            ids.append(trimmed.section(u'=', 1).trimmed());
    }
    return ids;
}

} // namespace TMethWebPortalDisplayDetail

using namespace TMethWebPortalDisplayDetail;

TMethWebPortalDisplay::TMethWebPortalDisplay(QWidget* parent) : TBorlexMethodForm(parent)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    resize(620, 531);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FCaptionPanel = new TBorlexCaptionPanel(this);
    FCaptionPanel->setObjectName(u"CaptionPanel"_s);
    FCaptionPanel->setFixedHeight(24);
    FCaptionPanel->SetPanelStyle(wps_Raised);
    FCaptionPanel->SetHAlignment(bta_LeftJustify);
    FCaptionPanel->SetWordWrap(false);
    layout->addWidget(FCaptionPanel);
    FBrowsePanel = new TBorlexPanel(this);
    FBrowsePanel->setObjectName(u"BrowsePanel"_s);
    layout->addWidget(FBrowsePanel, 1);
    auto* browseLayout = new QVBoxLayout(FBrowsePanel);
    browseLayout->setContentsMargins(0, 0, 0, 0);
    FBrowseDisplay = new TBorlexBrowseDisplay(FBrowsePanel);
    FBrowseDisplay->setObjectName(u"BrowseDisplay"_s);
    browseLayout->addWidget(FBrowseDisplay);
    FBrowseDisplay->OnCallBorlexMethod = [this](QObject*, const QString& text) { CallBorlexMethod(text); };
    // Returning false tells the display that this window did not take the address over.
    FBrowseDisplay->OnNavigateWebAddress = [this](const QUrl& url) {
        if (!TBorlexHTTP::IsAcceptedAddress(url))
            return false;
        ShowAddress(url.toString());
        return true;
    };
}

void TMethWebPortalDisplay::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TextWebPortal));
    RefreshCaption();
}

void TMethWebPortalDisplay::LanguageChanged()
{
    TBorlexMethodForm::LanguageChanged();
    RefreshCaption();
}

TWOMDB_Database* TMethWebPortalDisplay::DatabaseNode() const
{
    // Found anew each time: the bound node is let go before any node above it is freed.
    return FConnected && WOMClass() ? WOMClass()->GetDataBaseKnoten() : nullptr;
}

void TMethWebPortalDisplay::AssignStartParams(TW_Borlex* params)
{
    // Null or a parameter of another type leaves the present address as it is.
    const auto* text = dynamic_cast<const TWClass_String*>(params);
    if (!text)
        return;
    // Blanks around a typed template are no part of the address: the page's origin is compared
    // with it, and it is fetched as it stands.
    FFinalURL = text->GetStringValue().trimmed();
    if (!FFinalURL.isEmpty() && isVisible()) {
        RefreshCaption();
        Navigate();
    }
}

bool TMethWebPortalDisplay::AcceptWOMClass()
{
    // Cleared before the checks, so that after a refused node DatabaseNode() gives null and
    // commands from a page are ignored.
    FConnected = false;
    TWOM_Elementar* node = WOMClass();
    if (FFinalURL.isEmpty() || !node || !node->GetDataBaseKnoten())
        return false;
    FConnected = true;
    // Must be set before RefreshCaption, which puts the name into the caption.
    FCurrentNodeName = node->GetUserClassName();
    RefreshCaption();
    if (isVisible())
        Navigate();
    else
        FWaitNavigate = true;
    return true;
}

void TMethWebPortalDisplay::showEvent(QShowEvent* event)
{
    TBorlexMethodForm::showEvent(event);
    if (DatabaseNode() && FWaitNavigate) {
        // Reset before navigating, so hiding and showing the window again does not start another
        // load.
        FWaitNavigate = false;
        Navigate();
    }
}

void TMethWebPortalDisplay::RefreshCaption()
{
    const QString title = u"  "_s + LocalizedString(TextWebPortal) + u':';
    if (FFinalURL.isEmpty()) {
        FCaptionPanel->SetCaption(title + u" ---"_s);
        FCaptionPanel->setToolTip(QString());
        return;
    }
    const QString shown = TWOM_WebPortalAddress::DisplayForm(FFinalURL);
    FCaptionPanel->SetCaption(title + u"  "_s + FCurrentNodeName + u"    ( "_s + shown + u" )"_s);
    FCaptionPanel->setToolTip(shown);
}

void TMethWebPortalDisplay::Navigate()
{
    // After a link from portal page P to page Q, FShownURL holds Q, so a further call loads P
    // again; while P is still shown the call does nothing.
    if (FFinalURL.isEmpty() || FFinalURL == FShownURL)
        return;
    ShowAddress(FFinalURL);
}

void TMethWebPortalDisplay::ShowAddress(const QString& url)
{
    // Noted before the fetch. Both ways the fetch can fail, cancelling and an exception, clear it
    // again, or Navigate would take the address for shown and never retry.
    FShownURL = url;
    const bool password = TWOM_WebPortalAddress::CarriesPassword(url);
    if (!TBorlexHTTP::IsAcceptedAddress(QUrl(url))) {
        // Not fetched here: the desktop browser gets it, unless the password would go along.
        if (password)
            FBrowseDisplay->LoadDocumentFromString(NotePage(LocalizedString(TextNotEncrypted)));
        else
            FBrowseDisplay->NavigateToURL(url);
        return;
    }
    QString html;
    QUrl origin;
    try {
        if (!GlobalHTTPClient().GetText(TextWebPortal, url, html, &origin)) {
            // Cancelled: the same address is fetched again when asked for again.
            FShownURL.clear();
            return;
        }
    } catch (const std::exception& error) {
        FShownURL.clear();
        // The failure names the address: never with the password in it.
        FBrowseDisplay->LoadDocumentFromString(
            NotePage(TWOM_WebPortalAddress::DisplayForm(QString::fromUtf8(error.what()))));
        return;
    }
    // A plain text search in any case: "<SCRIPT" counts too, and so does a tag that stands inside
    // an HTML comment.
    const bool needsScripts = html.contains(u"<script"_s, Qt::CaseInsensitive);
    // Three outcomes: scripts without a password go to the desktop browser, scripts with a
    // password are shown here under a note, and a page without scripts is shown as fetched.
    if (needsScripts && !password) {
        FBrowseDisplay->NavigateToURL(url);
        return;
    }
    if (needsScripts)
        html.prepend(NotePage(LocalizedString(TextScriptsNotRun)));
    // The origin goes along with the page because CallBorlexMethod asks the display for
    // PageOrigin() before it lets a command through.
    FBrowseDisplay->LoadDocumentFromString(html, origin);
}

void TMethWebPortalDisplay::CallBorlexMethod(const QString& params)
{
    TWOMDB_Database* database = DatabaseNode();
    const QUrl page = FBrowseDisplay->PageOrigin();
    // Compared with FFinalURL and not FShownURL: the latter changes with each link followed, so a
    // page on a foreign host would match itself.
    if (!database || page.isEmpty() || !SameOrigin(page, QUrl(FFinalURL)))
        return;
    const QList<int32_t> allowed = AllowedMethodIDs();
    // One bad number refuses the whole request: with 1 allowed and 99 not, a request naming both
    // runs nothing.
    for (const QString& id : MethodIDsOf(params)) {
        bool number = false;
        const int32_t value = id.toInt(&number);
        if (!number || !allowed.contains(value))
            return;
    }
    database->CallBorlexMethodFromURLParams(params);
}

QList<int32_t> TMethWebPortalDisplay::AllowedMethodIDs()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    // The same default serves a missing INI file and a missing entry.
    const QString list = ini ? ini->ReadString(u"WebPortal"_s, u"AllowedMethodIDs"_s, DefaultAllowedMethodIDs)
                             : DefaultAllowedMethodIDs;
    QList<int32_t> ids;
    // Entries that are not numbers are dropped one by one: "1, 2,,x,5" gives 1, 2 and 5. A list
    // without any number gives an empty result, and every numbered command is then refused.
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        bool number = false;
        const int32_t id = part.trimmed().toInt(&number);
        if (number)
            ids.append(id);
    }
    return ids;
}

bool TMethWebPortalDisplay::SameOrigin(const QUrl& a, const QUrl& b)
{
    // A port written in the address wins; otherwise https counts as 443 and any other scheme as
    // 80. So https without a port equals https with :443, but not with :8443.
    const auto defaultPort = [](const QUrl& url) {
        return url.port(url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    // The host must not be empty, or two addresses without a host, such as local files, would
    // count as the same origin. Testing one side is enough because the hosts must also be equal.
    return a.isValid() && b.isValid() && !a.host().isEmpty() &&
           a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}
