#include "database/ui/TBorlexBrowseDisplay.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TTempFileList.h"
#include "gui/TBorlexLabel.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QProgressBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace TBorlexBrowseDisplayDetail {

constexpr int TagStop = 176;
constexpr int TagRefresh = 1076;

// Empty: the desktop's browser opens the address.
constinit TBorlexFunctionHook<TBorlexBrowseDisplay::TExternalBrowser> ExternalBrowserHook(u"ExternalBrowser");
const TBorlexHookRegistration ExternalBrowserHookRegistered(ExternalBrowserHook, bhd_Serves);

void OpenExternally(const QUrl& url)
{
    const TBorlexBrowseDisplay::TExternalBrowser& browser = ExternalBrowserHook.Current();
    if (browser)
        browser(url);
    else
        QDesktopServices::openUrl(url);
}

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s;
}

QToolButton* BDButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, int x, int tag,
                      const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setGeometry(x, 3, 24, 24);
    button->setProperty("Tag", tag);
    button->setToolTip(hint);
    return button;
}

} // namespace TBorlexBrowseDisplayDetail

using namespace TBorlexBrowseDisplayDetail;

TBorlexBrowseDisplay::TExternalBrowser TBorlexBrowseDisplay::SetExternalBrowser(TExternalBrowser browser)
{
    return ExternalBrowserHook.Install(std::move(browser));
}

TBorlexBrowseDisplay::TBorlexBrowseDisplay(QWidget* parent) : TBorlexPanel(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FWebBrowse = new QTextBrowser(this);
    FWebBrowse->setObjectName(u"WebBrowser"_s);
    // Every link comes here first (BeforeNavigate): none is followed on its own.
    FWebBrowse->setOpenLinks(false);
    FWebBrowse->setOpenExternalLinks(false);
    layout->addWidget(FWebBrowse, 1);

    FBottomPanel = new QWidget(this);
    FBottomPanel->setObjectName(u"BottomPanel"_s);
    FBottomPanel->setFixedHeight(31);
    auto* bevel = new QFrame(FBottomPanel);
    bevel->setObjectName(u"BottomPBevel"_s);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(0, 0, 4000, 2);
    auto* toolPanel = new QWidget(FBottomPanel);
    toolPanel->setObjectName(u"ToolPanel"_s);
    toolPanel->setGeometry(0, 0, 35, 31);
    FBTRefresh =
        BDButton(toolPanel, u"BTRefresh"_s, QStyle::SP_BrowserReload, 7, TagRefresh, LocalizedString(1269));
    FBTRefresh->setEnabled(false);
    FProgressPanel = new QWidget(FBottomPanel);
    FProgressPanel->setObjectName(u"ProgressPanel"_s);
    FProgressPanel->setGeometry(40, 0, 220, 31);
    FBrowseProgress = new QProgressBar(FProgressPanel);
    FBrowseProgress->setObjectName(u"BrowseProgress"_s);
    FBrowseProgress->setGeometry(6, 6, 170, 18);
    FBtStop =
        BDButton(FProgressPanel, u"BtStop"_s, QStyle::SP_BrowserStop, 185, TagStop, LocalizedString(1560));
    FProgressPanel->hide();
    FLBURL = new TBorlexLabel(FBottomPanel);
    FLBURL->setObjectName(u"LBURL"_s);
    FLBURL->setTextFormat(Qt::PlainText);
    FLBURL->setGeometry(50, 8, 600, 18);
    layout->addWidget(FBottomPanel);

    // A click may start an owner's command or a fetch: an error it raises is shown, never let out
    // of the event.
    for (QToolButton* button : {FBTRefresh, FBtStop})
        connect(button, &QToolButton::clicked, this, [this, button] {
            ApplicationRunGuarded([this, button] { ButtonClick(button->property("Tag").toInt()); });
        });
    connect(FWebBrowse, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { ApplicationRunGuarded([this, &url] { BeforeNavigate(url); }); });
    connect(FWebBrowse, &QTextBrowser::highlighted, this,
            [this](const QUrl& url) { FLBURL->setText(url.isEmpty() ? QString() : url.toString()); });
}

TBorlexBrowseDisplay::~TBorlexBrowseDisplay()
{
    FWebBrowse->disconnect(this);
}

void TBorlexBrowseDisplay::StartNavigation()
{
    ++FNavigationCount;
    FLBURL->clear();
    FProgressPanel->show();
    FBTRefresh->setEnabled(false);
}

void TBorlexBrowseDisplay::DocumentComplete()
{
    FProgressPanel->hide();
    FBTRefresh->setEnabled(true);
    FBTRefresh->setVisible(FCurrentNavigationType == tcnt_URL);
    if (FCurrentNavigationType == tcnt_File && FDeleteFileAfterNavigate &&
        !FCurrentLoadedDocument.isEmpty()) {
        for (const QString& file : FTempFileList)
            TempFilesToDelete().Add(file);
        FDeleteFileAfterNavigate = false;
    }
}

void TBorlexBrowseDisplay::NavigateToBlank()
{
    FCurrentNavigationType = tcnt_blank;
    FCurrentLoadedDocument.clear();
    FPageOrigin.clear();
    FLastNavigatedURL = u"about:blank"_s;
    StartNavigation();
    FWebBrowse->clear();
    DocumentComplete();
}

void TBorlexBrowseDisplay::NavigateToURL(const QString& url)
{
    if (url == FLastNavigatedURL)
        return;
    FCurrentNavigationType = tcnt_URL;
    FCurrentLoadedDocument.clear();
    FPageOrigin.clear();
    FLastNavigatedURL = url;
    StartNavigation();
    const QUrl address(url);
    if (IsWebAddress(address)) {
        // Web pages open in the desktop's browser; the panel shows where they went.
        OpenExternally(address);
        FWebBrowse->setHtml(u"<p><a href=\""_s + url.toHtmlEscaped() + u"\">"_s + url.toHtmlEscaped() +
                            u"</a></p>"_s);
    } else {
        FWebBrowse->setSource(address);
    }
    DocumentComplete();
}

void TBorlexBrowseDisplay::NavigateToFile(const QString& fileName, const QStringList& tempFileList,
                                          bool deleteAfterNavigate)
{
    FCurrentNavigationType = tcnt_File;
    FCurrentLoadedDocument = fileName;
    FPageOrigin.clear();
    FDeleteFileAfterNavigate = deleteAfterNavigate;
    FTempFileList = tempFileList;
    FLastNavigatedURL = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString();
    StartNavigation();
    FWebBrowse->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    DocumentComplete();
}

void TBorlexBrowseDisplay::LoadDocumentFromString(const QString& html, const QUrl& baseUrl)
{
    FCurrentNavigationType = tcnt_Stream;
    FCurrentLoadedDocument = html;
    FPageOrigin = baseUrl;
    StartNavigation();
    // QTextBrowser runs no scripts and fetches nothing from the network; the base only resolves
    // the page's links.
    FWebBrowse->setHtml(html);
    FWebBrowse->document()->setBaseUrl(baseUrl);
    DocumentComplete();
}

void TBorlexBrowseDisplay::BeforeNavigate(const QUrl& url)
{
    FLBURL->clear();
    const QString text = url.toString();
    const QString upper = text.toUpper();
    const qsizetype word = upper.indexOf(u"RUNBORLEXMETHOD"_s);
    if (word >= 0) {
        // Only pages the program made or loaded itself may ask; for a fetched page the owner
        // judges its origin.
        const bool ownPage = FCurrentNavigationType == tcnt_Stream || FCurrentNavigationType == tcnt_File;
        if (!ownPage || !OnCallBorlexMethod)
            return;
        qsizetype at = text.indexOf(u'?', word);
        if (at < 0)
            at = text.indexOf(u'&', word);
        if (at >= 0)
            OnCallBorlexMethod(this, text.mid(at + 1));
        return;
    }
    const QUrl base = FPageOrigin.isEmpty() ? FWebBrowse->source() : FPageOrigin;
    const QUrl target = url.isRelative() ? base.resolved(url) : url;
    if (IsWebAddress(target) && OnNavigateWebAddress && OnNavigateWebAddress(target))
        return;
    if (IsWebAddress(target) || FCurrentNavigationType == tcnt_URL) {
        NavigateToURL(target.toString());
        return;
    }
    if (target.isLocalFile()) {
        NavigateToFile(target.toLocalFile(), {}, false);
        return;
    }
    // In-page anchors of generated HTML.
    if (!url.fragment().isEmpty())
        FWebBrowse->scrollToAnchor(url.fragment());
}

void TBorlexBrowseDisplay::ButtonClick(int tag)
{
    if (tag == TagStop) {
        // Pages load at once here; stopping only ends the progress display.
        FProgressPanel->hide();
        return;
    }
    if (tag != TagRefresh)
        return;
    switch (FCurrentNavigationType) {
    case tcnt_URL: {
        const QString url = FLastNavigatedURL;
        FLastNavigatedURL.clear();
        NavigateToURL(url);
        break;
    }
    case tcnt_Stream:
        LoadDocumentFromString(FCurrentLoadedDocument, FPageOrigin);
        break;
    case tcnt_File:
        // The file is read again (not taken for HTML text).
        NavigateToFile(FCurrentLoadedDocument, FTempFileList, false);
        break;
    case tcnt_blank:
        NavigateToBlank();
        break;
    }
}
