#pragma once

#include "gui/TBorlexPanel.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>

class QProgressBar;
class QTextBrowser;
class QToolButton;
class TBorlexLabel;

enum TCurrentNavigationType : uint8_t
{
    tcnt_blank = 0,
    tcnt_URL = 1,
    tcnt_Stream = 2,
    tcnt_File = 3,
};

// The command request of a page: the text after the link's "?" (or "&").
using TCallBorlexMethodEvent = std::function<void(QObject* sender, const QString& text)>;

// A panel that shows generated HTML and local HTML files, with a refresh button for addresses, a
// progress bar while loading and the link under the mouse. Web addresses open in the desktop's
// browser; the panel then shows the link. Links that name "RunBorlexMethod" become command
// requests to the owner, but only on pages the program made itself or read from a local file, and
// on pages the owner fetched and loaded with their origin (the owner then judges by PageOrigin): a
// page from anywhere else must not start program commands.
class TBorlexBrowseDisplay : public TBorlexPanel
{
public:
    explicit TBorlexBrowseDisplay(QWidget* parent = nullptr);
    ~TBorlexBrowseDisplay() override;

    void NavigateToBlank();
    // Nothing when the address is the one shown last.
    void NavigateToURL(const QString& url);
    // With deleteAfterNavigate the listed files go to the files deleted at the program's end once
    // the page is shown.
    void NavigateToFile(const QString& fileName, const QStringList& tempFileList, bool deleteAfterNavigate);
    // HTML text the program made (no origin), or a page it fetched from the origin, whose relative
    // links resolve against it.
    void LoadDocumentFromString(const QString& html, const QUrl& baseUrl = QUrl());

    // What a click on a link does: a command request, the desktop browser, or the page.
    void BeforeNavigate(const QUrl& url);
    // The buttons by tag: 176 stops loading, 1076 shows the page again.
    void ButtonClick(int tag);

    TCallBorlexMethodEvent OnCallBorlexMethod;
    // A web address a link of the page leads to: true when the owner shows it itself; without the
    // handler, or on false, the desktop browser gets it.
    std::function<bool(const QUrl& url)> OnNavigateWebAddress;
    // How web addresses reach the desktop browser (QDesktopServices by default; tests record).
    using TExternalBrowser = std::function<void(const QUrl& url)>;
    static TExternalBrowser SetExternalBrowser(TExternalBrowser browser);

    TCurrentNavigationType CurrentNavigationType() const { return FCurrentNavigationType; }
    const QString& CurrentLoadedDocument() const { return FCurrentLoadedDocument; }
    const QString& LastNavigatedURL() const { return FLastNavigatedURL; }
    // Where the shown page was fetched from; empty for the program's own pages and files.
    const QUrl& PageOrigin() const { return FPageOrigin; }
    // How many times the panel navigated (tests).
    int NavigationCount() const { return FNavigationCount; }
    QTextBrowser* WebBrowse() const { return FWebBrowse; }
    QToolButton* BTRefresh() const { return FBTRefresh; }
    QToolButton* BtStop() const { return FBtStop; }
    QWidget* ProgressPanel() const { return FProgressPanel; }
    TBorlexLabel* LBURL() const { return FLBURL; }

private:
    void StartNavigation();
    void DocumentComplete();

    TCurrentNavigationType FCurrentNavigationType = tcnt_blank;
    QString FCurrentLoadedDocument;
    QString FLastNavigatedURL;
    QUrl FPageOrigin;
    QStringList FTempFileList;
    bool FDeleteFileAfterNavigate = false;
    int FNavigationCount = 0;
    QTextBrowser* FWebBrowse = nullptr;
    QWidget* FBottomPanel = nullptr;
    QToolButton* FBTRefresh = nullptr;
    QWidget* FProgressPanel = nullptr;
    QProgressBar* FBrowseProgress = nullptr;
    QToolButton* FBtStop = nullptr;
    TBorlexLabel* FLBURL = nullptr;
};
