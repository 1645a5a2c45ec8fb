#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

class QTextBrowser;
class TBorlexButton;

// Shows a text, HTML or XML document of the archive inside the program. Nothing is loaded from
// the network; a link is handed to the desktop only when it is a web or mail address.
class TDlgBrowseADC : public TBorlexDlgForm
{
public:
    explicit TDlgBrowseADC(QWidget* parent = nullptr);
    void CreateHintsAndTags() override;

    // The file of the type, titled with the document's name.
    void ShowFile(const QString& type, const QString& fileName, const QString& title);
    // The types it shows.
    static bool ShowsType(const QString& type);

    QTextBrowser* WebBrowse() const { return FWebBrowse; }
    TBorlexButton* BTClose() const { return FBTClose; }

private:
    QTextBrowser* FWebBrowse = nullptr;
    TBorlexButton* FBTClose = nullptr;
};

// The viewer of the archive's documents, modally: a program or desktop entry only after the user's
// Yes (No, the default, shows nothing), sound and video in the media player (false when it cannot
// open them), the types TDlgBrowseADC shows; false for others (the desktop shows them).
bool ShowArchiveDocumentInViewer(const QString& type, const QString& fileName, const QString& title);

// Whether the desktop would run the file rather than show it (programs, scripts, desktop entries).
bool IsRunnableDocumentFile(const QString& fileName);
