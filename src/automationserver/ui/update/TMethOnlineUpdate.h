#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>
#include <functional>

#include <memory>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexSpeedButton;
class TOnlineUpdateRun;
struct TOnlineUpdateCheck;

// The online update window: checks the update server for a newer build of the program, and
// downloads and installs it with the online update run; it also continues an installation that
// stopped before its end. It starts only while no other command window is open, since the
// installation replaces files they may work on.
class TMethOnlineUpdate : public TBorlexMethodForm
{
public:
    explicit TMethOnlineUpdate(QWidget* parent = nullptr);
    ~TMethOnlineUpdate() override;

    void CreateHintsAndTags() override;
    // Refused (2570) while another command window is open.
    bool AcceptWOMClass() override;
    // Sizes the window, loads the program's own update list, and enters the state the window was
    // opened in: continuing an incomplete installation, or running the update at once.
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 7202; }

    // The window continues an incomplete installation (start-up code 68).
    bool DoFinishOnlineUpdate = false;
    // The window downloads and installs at once when shown (start-up code 74).
    bool DoOnlineUpdate = false;

    // Checks the server's update list against the program's own list and build.
    void spd_DLCheckVersionClick();
    // Continues the incomplete installation, or downloads and installs the newer build.
    void ButtonExecuteClick();
    // Opens the change log in the user's language with the desktop's program for it.
    void OpenChangelog();

    // A newer build was found (or the installation is incomplete): Install is enabled.
    bool ToUpdate() const { return FToUpdate; }
    // The run the window works with (its server address and key; tests give it theirs).
    TOnlineUpdateRun& Run() const { return *FRun; }
    // The change log's address in the language (German 1, else English).
    QString ChangelogURL(bool german) const;

    TBorlexLabel* TracingLabel() const { return FTracingLabel; }
    TBorlexLabel* LBHelp() const { return FLBHelp; }
    TBorlexLabel* lbl_VersionInfo() const { return Flbl_VersionInfo; }
    TBorlexSpeedButton* spd_DLCheckVersion() const { return Fspd_DLCheckVersion; }
    TBorlexLabel* lbl_UpdateCheck() const { return Flbl_UpdateCheck; }
    TBorlexLabel* lbl_NewVersion() const { return Flbl_NewVersion; }
    TBorlexLabel* lbl_NewVersionInfo() const { return Flbl_NewVersionInfo; }
    TBorlexLabel* lbl_LinkBuildPortal() const { return Flbl_LinkBuildPortal; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }
    TBorlexButton* ButtonExecute() const { return FButtonExecute; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }

private:
    // The texts of the state the window is in, in the user's language.
    void ShowTexts();
    void ShowCheck(const TOnlineUpdateCheck& check);
    // Downloads (withDownload) and installs; the run's questions go to the user.
    void RunUpdate(bool withDownload);
    void ContinueUpdate();
    void RunAndReload(const std::function<void()>& step);

    // The state the texts show: the caption, the title and the explanation (text numbers), what
    // the check found (0 nothing yet, else its text, in red when a newer build is there) and the
    // build it names.
    uint16_t FCaptionText = 0;
    uint16_t FTracingText = 0;
    uint16_t FHelpText = 0;
    uint16_t FNewVersionText = 0;
    bool FNewVersionRed = false;
    bool FShowsBuild = false;
    QString FShownBuildNr;
    double FShownBuildTime = 0;
    std::unique_ptr<TOnlineUpdateRun> FRun;
    bool FToUpdate = false;
    int FHeight = 0;
    int FWidth = 0;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FTracingLabel = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexPanel* FPanel_Step1 = nullptr;
    TBorlexLabel* Flbl_VersionInfo = nullptr;
    TBorlexSpeedButton* Fspd_DLCheckVersion = nullptr;
    TBorlexLabel* Flbl_UpdateCheck = nullptr;
    TBorlexLabel* Flbl_NewVersion = nullptr;
    TBorlexLabel* Flbl_NewVersionInfo = nullptr;
    TBorlexLabel* Flbl_LinkBuildPortal = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TBorlexButton* FButtonExecute = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
