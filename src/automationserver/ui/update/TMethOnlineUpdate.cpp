/*
 * Shows a window that compares this build with the one on the update server and installs the
 * server's. The work is done by a TOnlineUpdateRun: the window gives it callbacks for its
 * questions, starts it from the buttons and turns its results into texts. The window's state is
 * held as text numbers and flags, which ShowTexts puts into the labels, so code that changes them
 * has to call it afterwards. DoFinishOnlineUpdate and DoOnlineUpdate must be set before
 * InitAfterShow reads them; the first also decides whether Install continues an installation or
 * starts a new one.
 */
#include "automationserver/ui/update/TMethOnlineUpdate.h"

#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_OnlineUpdate.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTextButton.h"
#include "gui/commands/TBorlexOpenMethods.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace TMethOnlineUpdateDetail {

constexpr uint16_t TextUpdateBorlex = 5626;    // "Update Borlex"
constexpr uint16_t TextExplanation = 5627;     // "Here you can check if you have a up-to-date version. ..."
constexpr uint16_t TextUpToDate = 5631;        // "Your Borlex is up-to-date."
constexpr uint16_t TextVersionInfo = 5632;     // "%s %s from: %s"
constexpr uint16_t TextCheckForUpdates = 5634; // "Check for updates."
constexpr uint16_t TextNewVersion = 5635;      // "There is a new version available."
constexpr uint16_t TextIncompleteHelp = 5638;  // "The last update was incomplete. ..."
constexpr uint16_t TextIncomplete = 5639;      // "Update incomplete"
constexpr uint16_t TextNewBuild = 5647;        // "New build number: %s from: %s"
constexpr uint16_t TextChangelog = 5592;       // "Changelog"
constexpr uint16_t TextRefresh = 1269;         // "Refresh"
constexpr uint16_t TextInstall = 1718;         // "Install"
constexpr uint16_t TextClose = 1659;           // "&Close"
constexpr uint16_t TextHelp = 2684;            // "&Help"
constexpr uint16_t TextError = 2787;           // "Error"
constexpr uint16_t TextConfirmation = 1732;    // "Confirmation"
constexpr uint16_t TextCloseOthers = 2570;     // "Before using this function please close all open ..."
constexpr uint16_t TextCloseOthersCaption = 5853; // "Edit configuration"
constexpr uint16_t HintInstall = 12490;
constexpr uint16_t TextNoWebAddress = 12493; // "The change log's address is no web address: %s"
constexpr uint16_t HintClose = 11722;
constexpr uint16_t HintHelp = 10303;
// The main window's message that closes it, and with it the program.
constexpr uint16_t CodeCloseMainWindow = 19;
// The designed client size at 96 pixels per inch, and the caption's height it is scaled with.
constexpr int DesignWidth = 518;
constexpr int DesignHeight = 228;
constexpr int CaptionHeight = 34;

const QColor UpToDateColour(0, 128, 0);
const QColor NewVersionColour(255, 0, 0);
const QColor LinkColour(0, 0, 255);

// Changes a copy of the widget's palette and sets it back, so the other colour roles stay as they
// were. WindowText is the role a label draws its text with.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

TBorlexLabel* AddLabel(QWidget* parent, const QString& name, bool wrap)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(wrap);
    return label;
}

// Runs the action on a left click on the watched label, as a link does.
class TLinkClick : public QObject
{
public:
    // The QObject parent owns the filter, so it needs no delete of its own.
    TLinkClick(QObject* parent, std::function<void()> action) : QObject(parent), FAction(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The release is consumed by returning true, so the label does not handle it as well.
            // Other events go on to the base class.
            FAction();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAction;
};

} // namespace TMethOnlineUpdateDetail

// FRun is made before the body runs, because the body fills its Questions. The methods below use
// it without a null check.
TMethOnlineUpdate::TMethOnlineUpdate(QWidget* parent)
    : TBorlexMethodForm(parent), FRun(std::make_unique<TOnlineUpdateRun>())
{
    using namespace TMethOnlineUpdateDetail;
    resize(DesignWidth, DesignHeight);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout();
    FMethodIcon = new TBorlexImage(this);
    FMethodIcon->setObjectName(u"MethodIcon"_s);
    // Without an image list the icon stays empty, but the fixed size below still keeps its place
    // in the layout.
    if (TBorlexImageList* images = MethodImages())
        FMethodIcon->SetImageFromImageList(*images, MI_OnlineUpdate);
    FMethodIcon->setFixedSize(48, 48);
    top->addWidget(FMethodIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    FTracingLabel = AddLabel(this, u"TracingLabel"_s, false);
    QFont titleFont = FTracingLabel->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    FTracingLabel->setFont(titleFont);
    texts->addWidget(FTracingLabel);
    FLBHelp = AddLabel(this, u"LBHelp"_s, true);
    texts->addWidget(FLBHelp, 1);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    FPanel_Step1 = new TBorlexPanel(this);
    FPanel_Step1->setObjectName(u"Panel_Step1"_s);
    auto* step = new QGridLayout(FPanel_Step1);
    Flbl_VersionInfo = AddLabel(FPanel_Step1, u"lbl_VersionInfo"_s, false);
    step->addWidget(Flbl_VersionInfo, 0, 0, 1, 2);
    Fspd_DLCheckVersion = new TBorlexSpeedButton(FPanel_Step1);
    Fspd_DLCheckVersion->setObjectName(u"spd_DLCheckVersion"_s);
    Fspd_DLCheckVersion->SetGlyph(GlyphI_Download);
    step->addWidget(Fspd_DLCheckVersion, 1, 0);
    Flbl_UpdateCheck = AddLabel(FPanel_Step1, u"lbl_UpdateCheck"_s, false);
    step->addWidget(Flbl_UpdateCheck, 1, 1);
    Flbl_NewVersion = AddLabel(FPanel_Step1, u"lbl_NewVersion"_s, false);
    step->addWidget(Flbl_NewVersion, 2, 0, 1, 2);
    Flbl_NewVersionInfo = AddLabel(FPanel_Step1, u"lbl_NewVersionInfo"_s, false);
    step->addWidget(Flbl_NewVersionInfo, 3, 0, 1, 2);
    step->setColumnStretch(1, 1);
    layout->addWidget(FPanel_Step1);
    layout->addStretch();

    auto* bottom = new QHBoxLayout();
    Flbl_LinkBuildPortal = AddLabel(this, u"lbl_LinkBuildPortal"_s, false);
    QFont linkFont = Flbl_LinkBuildPortal->font();
    linkFont.setUnderline(true);
    Flbl_LinkBuildPortal->setFont(linkFont);
    SetTextColour(Flbl_LinkBuildPortal, LinkColour);
    Flbl_LinkBuildPortal->setCursor(Qt::PointingHandCursor);
    // The filter's parent is the label it watches, so both are destroyed together. OpenChangelog
    // throws on an unusable address, and exceptions must not travel through Qt's event dispatch,
    // hence ApplicationRunGuarded.
    Flbl_LinkBuildPortal->installEventFilter(
        new TLinkClick(Flbl_LinkBuildPortal, [this] { ApplicationRunGuarded([this] { OpenChangelog(); }); }));
    bottom->addWidget(Flbl_LinkBuildPortal);
    bottom->addStretch();
    FButtonHelp =
        AddTextButton(this, bottom, u"ButtonHelp"_s, TextHelp,
                      BorlexStandardIcon(style(), QStyle::SP_DialogHelpButton), LocalizedString(HintHelp));
    FButtonExecute =
        AddTextButton(this, bottom, u"ButtonExecute"_s, TextInstall,
                      BorlexStandardIcon(style(), QStyle::SP_ArrowDown), LocalizedString(HintInstall));
    FButtonExecute->setDefault(true);
    // Install stays off until ShowTexts or ShowCheck finds something to install.
    FButtonExecute->setEnabled(false);
    FButtonCancel =
        AddTextButton(this, bottom, u"ButtonCancel"_s, TextClose,
                      BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton), LocalizedString(HintClose));
    layout->addLayout(bottom);

    // The starting state, kept as text numbers rather than texts: ShowTexts looks them up in the
    // user's language each time. InitAfterShow and ShowCheck replace them when the state changes.
    FCaptionText = TextUpdateBorlex;
    FTracingText = TextUpdateBorlex;
    FHelpText = TextExplanation;

    // The run asks the user through the program's dialogs.
    FRun->Questions.Retry = [](const QString& reason) {
        // Only mrRetry counts as a yes; any other result is passed to the run as false.
        return MessageDialogText(reason, LocalizedString(TextError), {mbAbort, mbRetry}, mbRetry, mtError) ==
               mrRetry;
    };
    FRun->Questions.ConfirmEnd = [](const QString& question) {
        return MessageDialogText(question, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbYes,
                                 mtConfirmation) == mrYes;
    };
    FRun->Questions.Notice = [](const QString& text) {
        MessageDialogText(text, LocalizedString(TextUpdateBorlex), {mbOK}, mbOK, mtInformation);
    };
    // The callback holds this window's pointer, which stays valid because the window owns the run.
    // The window is accepted first, and then the message that closes the main window is posted.
    FRun->Questions.EndProgram = [this] {
        accept();
        PostBorlexMessage({CodeCloseMainWindow, 0, {}});
    };

    connect(Fspd_DLCheckVersion, &QToolButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { spd_DLCheckVersionClick(); }); });
    connect(FButtonExecute, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonExecuteClick(); }); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Defined here and not in the header, which only forward-declares TOnlineUpdateRun: the unique_ptr
// needs the complete class to delete it.
TMethOnlineUpdate::~TMethOnlineUpdate() = default;

QString TMethOnlineUpdate::ChangelogURL(bool german) const
{
    // Trailing slashes are cut off because the path added below starts with one. A server address
    // ending in two slashes, in one or in none gives the same result.
    QString base = FRun->ServerURL;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + (german ? u"/borlex/81/releaseinfo_de.html"_s : u"/borlex/81/releaseinfo_en.html"_s);
}

void TMethOnlineUpdate::CreateHintsAndTags()
{
    using namespace TMethOnlineUpdateDetail;
    // The three values fill the placeholders of the text in order: the program's description, its
    // build tag and its build time.
    Flbl_VersionInfo->SetCaption(LocalizedStringFmt(
        TextVersionInfo, {ProgramFileDescription(), OwnBuildTag(), Ext_DateTimeToStrLocal(OwnBuildTime())}));
    Flbl_UpdateCheck->SetCaption(LocalizedString(TextCheckForUpdates));
    Fspd_DLCheckVersion->setToolTip(LocalizedString(TextCheckForUpdates));
    Flbl_LinkBuildPortal->SetCaption(LocalizedString(TextChangelog));
    Flbl_LinkBuildPortal->setToolTip(ChangelogURL(false));
    ShowTexts();
}

void TMethOnlineUpdate::ShowTexts()
{
    using namespace TMethOnlineUpdateDetail;
    setWindowTitle(LocalizedString(FCaptionText));
    FTracingLabel->SetCaption(LocalizedString(FTracingText));
    FLBHelp->SetCaption(LocalizedString(FHelpText));
    // The number 0 means that no check has found anything yet, and the label stays empty.
    Flbl_NewVersion->SetCaption(FNewVersionText ? LocalizedString(FNewVersionText) : QString());
    SetTextColour(Flbl_NewVersion, FNewVersionRed ? NewVersionColour : UpToDateColour);
    Flbl_NewVersionInfo->SetCaption(
        FShowsBuild
            ? LocalizedStringFmt(TextNewBuild, {FShownBuildNr, Ext_DateTimeToStrLocal(FShownBuildTime)})
            : QString());
    // An incomplete installation enables Install without a check, since ButtonExecuteClick can
    // then continue it directly.
    FButtonExecute->setEnabled(FToUpdate || DoFinishOnlineUpdate);
}

bool TMethOnlineUpdate::AcceptWOMClass()
{
    using namespace TMethOnlineUpdateDetail;
    // The installation replaces files that other command windows may work on.
    if (BorlexMethods().ActiveMethodCount() > 1) {
        MessageBoxRes(TextCloseOthers, TextCloseOthersCaption, mtInformation);
        return false;
    }
    return true;
}

void TMethOnlineUpdate::InitAfterShow()
{
    using namespace TMethOnlineUpdateDetail;
    const double scale = Ext_ScreenScale();
    // The caption does not grow with the scale here, so the height is scaled with the caption
    // included and the unscaled caption is taken off again. At scale 1 this gives 262 - 34 = 228,
    // the designed height. At 1.5 it gives 393 - 34 = 359, where scaling the client height alone
    // would give 342. The width needs no such step: 518 becomes 777.
    FHeight = int(std::lround((DesignHeight + CaptionHeight) * scale)) - CaptionHeight;
    FWidth = int(std::lround(DesignWidth * scale));
    setMinimumSize(FWidth, FHeight);
    resize(FWidth, FHeight);
    // A list that does not load is shown; the check then compares with this program's own build.
    ApplicationRunGuarded([this] { FRun->LoadLocalBuild(); });
    if (DoFinishOnlineUpdate) {
        FCaptionText = TextIncomplete;
        FTracingText = TextUpdateBorlex;
        FHelpText = TextIncompleteHelp;
        // The build named here comes from the program's own list. If that list did not load and
        // there is no local build, the window still offers to continue but names no build.
        if (const TWClass_BuildUpdate* local = FRun->LocalBuild()) {
            FShowsBuild = true;
            FShownBuildNr = local->BuildNr();
            FShownBuildTime = local->BuildTime();
        }
    }
    ShowTexts();
    // Once the window shows, so that the progress and the questions appear above it.
    if (DoOnlineUpdate)
        QTimer::singleShot(0, this, [this] { ApplicationRunGuarded([this] { RunUpdate(true); }); });
}

void TMethOnlineUpdate::spd_DLCheckVersionClick()
{
    // If CheckForUpdates throws, ShowCheck is not reached and the window keeps the state it showed
    // before.
    ShowCheck(FRun->CheckForUpdates());
}

// Turns a check's result into the window's state. The same build as the local one is either
// incomplete, and then offered for finishing, or up to date. For a different build, ToUpdate
// decides between a new version and up to date, but only if the builds were compared.
void TMethOnlineUpdate::ShowCheck(const TOnlineUpdateCheck& check)
{
    using namespace TMethOnlineUpdateDetail;
    if (check.SameAsLocal) {
        if (check.FinishUpdate) {
            // The server's build is the one whose installation is incomplete.
            FToUpdate = true;
            // Sends the next click on Install to ContinueUpdate instead of a new download, even if
            // the window was not opened for finishing.
            DoFinishOnlineUpdate = true;
            FNewVersionText = TextNewVersion;
            FNewVersionRed = true;
            FHelpText = TextIncompleteHelp;
            FTracingText = TextRefresh;
        } else {
            FNewVersionText = TextUpToDate;
            FNewVersionRed = false;
        }
        // A build is named only if it is still to be finished. For an up-to-date program the
        // number and time are stored as well, but ShowTexts leaves the label empty.
        FShowsBuild = check.FinishUpdate;
        FShownBuildNr = check.BuildNr;
        FShownBuildTime = check.BuildTime;
    } else {
        if (DoFinishOnlineUpdate) {
            // Another build is on the server: the incomplete one is not continued.
            FCaptionText = TextUpdateBorlex;
            FTracingText = TextUpdateBorlex;
            FHelpText = TextExplanation;
            // With the flag cleared, Install goes to RunUpdate(true), which downloads the server's
            // build instead of continuing the old one.
            DoFinishOnlineUpdate = false;
        }
        // If nothing was compared, neither branch runs and the version text stays as it was.
        if (check.Compared && check.ToUpdate) {
            FToUpdate = true;
            FNewVersionText = TextNewVersion;
            FNewVersionRed = true;
            FShowsBuild = true;
            FShownBuildNr = check.BuildNr;
            FShownBuildTime = check.BuildTime;
            FHelpText = TextExplanation;
            FTracingText = TextRefresh;
        } else if (check.Compared) {
            FNewVersionText = TextUpToDate;
            FNewVersionRed = false;
        }
    }
    ShowTexts();
    // Must come after ShowTexts, which also enables Install for DoFinishOnlineUpdate alone. After
    // a check only FToUpdate counts: a window opened to finish an installation, whose check
    // reports the same build with nothing to finish and which found no update before, ends with
    // Install disabled.
    FButtonExecute->setEnabled(FToUpdate);
}

void TMethOnlineUpdate::ButtonExecuteClick()
{
    // The flag is read at the click, so a check made in between can change what the button does.
    if (DoFinishOnlineUpdate)
        ContinueUpdate();
    else
        RunUpdate(true);
}

void TMethOnlineUpdate::RunUpdate(bool withDownload)
{
    RunAndReload([this, withDownload] { FRun->RunUpdate(withDownload); });
}

void TMethOnlineUpdate::ContinueUpdate()
{
    RunAndReload([this] { FRun->ContinueUpdate(); });
}

// Runs one step of the update and reloads the local list on both ways out. RunUpdate and
// ContinueUpdate both go through here, so neither can leave the window working with the list from
// before the run.
void TMethOnlineUpdate::RunAndReload(const std::function<void()>& step)
{
    // The list as the run left it is what the next check compares with, also after a failure; a
    // list that does not load then shows its error at that check.
    const auto reload = [this] {
        // The error is dropped here because reload also runs inside the catch block below, where a
        // second exception would take the place of the step's own.
        try {
            FRun->LoadLocalBuild();
        } catch (const std::exception&) {
        }
    };
    try {
        // The catch takes every exception type, so the reload does not depend on what the step
        // throws. The rethrow then passes the original error on to the caller, for a button click
        // its ApplicationRunGuarded.
        step();
    } catch (...) {
        reload();
        throw;
    }
    reload();
}

void TMethOnlineUpdate::OpenChangelog()
{
    // The address comes from the settings: only a web page is handed to the desktop.
    const QUrl address(ChangelogURL(EffectiveLanguageID() == gstr_german));
    const QString scheme = address.scheme().toLower();
    // isValid() alone is not enough, since QUrl also accepts relative addresses and other schemes.
    // With an empty server address, ChangelogURL returns just the path: a valid QUrl, but without
    // scheme and host, so it is refused here. A file address fails on its scheme.
    if (!address.isValid() || (scheme != u"https"_s && scheme != u"http"_s) || address.host().isEmpty())
        throw EBorlexError::CreateResFmt(TMethOnlineUpdateDetail::TextNoWebAddress, {address.toString()});
    Ext_ShellOpenURL(address);
}
