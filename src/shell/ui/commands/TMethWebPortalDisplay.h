#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QList>
#include <QString>

class QUrl;
class TBorlexBrowseDisplay;
class TBorlexCaptionPanel;
class TBorlexPanel;
class TWOMDB_Database;

// "Show in Web Portal": the page of a favoured portal link (or of the database's portal address)
// for the node it was offered on.
//
// The page is fetched by the program's HTTP client and shown as simple HTML in the browse display;
// no script runs inside the program. A page that needs scripts goes to the desktop browser, but
// only when its address carries no portal password. Links that ask for program commands
// ("RunBorlexMethod") count only on a page of the portal the window opened (the scheme, host and
// port of FinalURL), and only for the command numbers "[WebPortal] AllowedMethodIDs" of the main
// INI file lists (default "1,2,3,5,6,7"). Caption and hint show the password as "****".
class TMethWebPortalDisplay : public TBorlexMethodForm
{
public:
    explicit TMethWebPortalDisplay(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    void LanguageChanged() override;
    // A string property: its text becomes FinalURL, shown at once when the window is visible.
    void AssignStartParams(TW_Borlex* params) override;
    // False without an address, a node or a database node above it; else the page is shown now
    // (or as soon as the window shows).
    bool AcceptWOMClass() override;

    // The database node above the bound node, while the window is connected to one; none.
    TWOMDB_Database* DatabaseNode() const;
    const QString& FinalURL() const { return FFinalURL; }
    const QString& CurrentNodeName() const { return FCurrentNodeName; }
    bool WaitNavigate() const { return FWaitNavigate; }
    TBorlexCaptionPanel* CaptionPanel() const { return FCaptionPanel; }
    TBorlexPanel* BrowsePanel() const { return FBrowsePanel; }
    TBorlexBrowseDisplay* BrowseDisplay() const { return FBrowseDisplay; }

    // The command numbers a portal page may ask for.
    static QList<int32_t> AllowedMethodIDs();
    // Same scheme, host and port (the scheme's default port when none is written).
    static bool SameOrigin(const QUrl& a, const QUrl& b);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshCaption();
    void Navigate();
    // Fetches and shows the address (the portal page or a page one of its links leads to).
    void ShowAddress(const QString& url);
    void CallBorlexMethod(const QString& params);

    bool FConnected = false;
    QString FFinalURL;
    QString FCurrentNodeName;
    bool FWaitNavigate = false;
    // The address shown last: the same address is not fetched again.
    QString FShownURL;
    TBorlexCaptionPanel* FCaptionPanel = nullptr;
    TBorlexPanel* FBrowsePanel = nullptr;
    TBorlexBrowseDisplay* FBrowseDisplay = nullptr;
};
