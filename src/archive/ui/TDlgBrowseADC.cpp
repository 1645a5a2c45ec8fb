#include "archive/ui/TDlgBrowseADC.h"

#include "commands/TW_MessageDialogs.h"
#include "documents/TW_DocumentHooks.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "graphics/elements/ui/TGraphMPlay.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMimeDatabase>
#include <QMimeType>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgBrowseADCDetail {

constexpr uint16_t BrowseTextShowDocument = 2890;
constexpr uint16_t BrowseTextClose = 2884;

constexpr uint16_t BrowseTextRunsProgram = 11515;

// Executables, scripts and desktop entries: what a desktop runs rather than shows.
bool IsRunnableMimeType(const QMimeType& type)
{
    for (const QString& name : {u"application/x-desktop"_s, u"application/x-executable"_s,
                                u"application/x-sharedlib"_s, u"application/x-pie-executable"_s,
                                u"application/x-shellscript"_s, u"application/x-msdownload"_s,
                                u"application/x-ms-dos-executable"_s, u"application/x-perl"_s,
                                u"text/x-python"_s, u"application/x-python"_s, u"application/java-archive"_s})
        if (type.inherits(name))
            return true;
    return false;
}

// A browser that loads nothing it is not given: no images or style sheets from files or the
// network.
class TLocalTextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

} // namespace TDlgBrowseADCDetail

using namespace TDlgBrowseADCDetail;

TDlgBrowseADC::TDlgBrowseADC(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgBrowseADC"_s);
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->setObjectName(u"TopPanel"_s);
    top->addStretch();
    FBTClose = TBorlexButton::AddToRow(this, *top, u"BTClose"_s, BrowseTextClose, GlyphI_PropClose);
    layout->addLayout(top);
    FWebBrowse = new TLocalTextBrowser(this);
    FWebBrowse->setObjectName(u"WebBrowse"_s);
    FWebBrowse->setOpenLinks(false);
    FWebBrowse->setOpenExternalLinks(false);
    layout->addWidget(FWebBrowse, 1);
    connect(FWebBrowse, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (IsOpenableAddress(url.toString()))
            ShowDocumentItem(url.toString(), true);
    });
    connect(FBTClose, &QPushButton::clicked, this, [this] { accept(); });
    CreateHintsAndTags();
}

void TDlgBrowseADC::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(BrowseTextShowDocument));
}

bool TDlgBrowseADC::ShowsType(const QString& type)
{
    return type == u"TXT"_s || type == u"HTM"_s || type == u"HTML"_s || type == u"XML"_s;
}

void TDlgBrowseADC::ShowFile(const QString& type, const QString& fileName, const QString& title)
{
    setWindowTitle(LocalizedString(BrowseTextShowDocument) + u" : "_s + title);
    QFile file(fileName);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (type == u"HTM"_s || type == u"HTML"_s)
        FWebBrowse->setHtml(text);
    else
        FWebBrowse->setPlainText(text);
}

bool ShowArchiveDocumentInViewer(const QString& type, const QString& fileName, const QString& title)
{
    // The program's own viewers read the file, and so does telling its type from its content: an
    // SQLite database the program has open would lose its connection's locks. The desktop's
    // program gets it.
    if (!OpenDatabaseFileOf(fileName).isEmpty())
        return false;
    const QMimeType mimeType = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchDefault);
    const QString mime = mimeType.name();
    // A program or a desktop entry would run when the desktop opens it: only when the user says so,
    // No being the default.
    if (IsRunnableMimeType(mimeType)) {
        const int answer = MessageDialogText(LocalizedStringFmt(BrowseTextRunsProgram, {title}),
                                             LocalizedString(BrowseTextShowDocument), {mbYes, mbNo}, mbNo,
                                             mtWarning);
        return answer != mrYes;
    }
    // Sound and video play in the media player; what it cannot open goes to the desktop.
    if (mime.startsWith(u"audio/"_s) || mime.startsWith(u"video/"_s)) {
        TGraphMPlay player(QApplication::activeWindow());
        if (!player.PlayDocument(fileName, false, {}))
            return false;
        player.CallPlay();
        player.exec();
        return true;
    }
    if (!TDlgBrowseADC::ShowsType(type))
        return false;
    TDlgBrowseADC dialog(QApplication::activeWindow());
    dialog.ShowFile(type, fileName, title);
    dialog.MoveToParentCenter();
    dialog.exec();
    return true;
}

bool IsRunnableDocumentFile(const QString& fileName)
{
    // An open SQLite database is never read to tell its type (see above).
    const QMimeDatabase::MatchMode match =
        OpenDatabaseFileOf(fileName).isEmpty() ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension;
    return IsRunnableMimeType(QMimeDatabase().mimeTypeForFile(fileName, match));
}
