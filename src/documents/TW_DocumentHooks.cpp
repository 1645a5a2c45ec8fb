/*
 * Lets document code call dialogs, a viewer and a graphic import through functions installed at
 * run time, and keeps a few values shared by the whole process. Each call looks up the current
 * hook and gives a neutral answer when none is installed. Opening a document on the desktop needs
 * no hook but checks addresses first.
 */
#include "documents/TW_DocumentHooks.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QUrl>

namespace TWDocumentHooksDetail {

// constinit forces initialisation at compile time, so these hook objects are ready before dynamic
// initialisers in any file can install a function into them.
constinit TBorlexFunctionHook<TDocumentSaveFileDialogHook> SaveFileDialogHook(u"DocumentSaveFileDialog");
const TBorlexHookRegistration SaveFileDialogHookRegistered(SaveFileDialogHook);
constinit TBorlexFunctionHook<TDocumentViewerHook> ViewerHook(u"DocumentViewer");
const TBorlexHookRegistration ViewerHookRegistered(ViewerHook);
constinit TBorlexFunctionHook<TAddGraphicAsDocumentHook> AddGraphicHook(u"AddGraphicAsDocument");
const TBorlexHookRegistration AddGraphicHookRegistered(AddGraphicHook);

bool& MapPrintPreparationFlag()
{
    static bool running = false;
    return running;
}

} // namespace TWDocumentHooksDetail

TDocumentSaveFileDialogHook SetDocumentSaveFileDialogHook(TDocumentSaveFileDialogHook hook)
{
    return TWDocumentHooksDetail::SaveFileDialogHook.Install(std::move(hook));
}

bool DocumentSaveFileDialog(const QString& filter, QString& fileName)
{
    const TDocumentSaveFileDialogHook& hook = TWDocumentHooksDetail::SaveFileDialogHook.Current();
    // Without a hook the result is false, as if no file had been chosen, and fileName is left
    // unchanged.
    return hook ? hook(filter, fileName) : false;
}

TDocumentViewerHook SetDocumentViewerHook(TDocumentViewerHook hook)
{
    return TWDocumentHooksDetail::ViewerHook.Install(std::move(hook));
}

bool ShowDocumentInViewer(const QString& type, const QString& fileName, const QString& title)
{
    const TDocumentViewerHook& hook = TWDocumentHooksDetail::ViewerHook.Current();
    return hook && hook(type, fileName, title);
}

TAddGraphicAsDocumentHook SetAddGraphicAsDocumentHook(TAddGraphicAsDocumentHook hook)
{
    return TWDocumentHooksDetail::AddGraphicHook.Install(std::move(hook));
}

int32_t AddGraphicAsDocument(TW_Borlex& database, TWClass_DocumentsOfObject& documents,
                             TWClass_DocumentStructureNode& folder, TW_Borlex& graphic, const QString& proposedName)
{
    const TAddGraphicAsDocumentHook& hook = TWDocumentHooksDetail::AddGraphicHook.Current();
    // Without a hook the result is -1 and none of the arguments is touched.
    return hook ? hook(database, documents, folder, graphic, proposedName) : -1;
}

bool ShowDocumentItem(const QString& fileNameOrURL, bool isURL)
{
    // An address is only handed to the desktop when it is a web or mail address; anything else
    // (a local program, a script) could run something.
    if (isURL && !IsOpenableAddress(fileNameOrURL))
        return false;
    // Strict parsing matches IsOpenableAddress, so the address that was checked is read the same
    // way when it is opened. A file name goes through fromLocalFile, which keeps characters such
    // as "#" as part of the path instead of reading them as URL syntax.
    const QUrl url = isURL ? QUrl(fileNameOrURL, QUrl::StrictMode) : QUrl::fromLocalFile(fileNameOrURL);
    return Ext_ShellOpenURL(url);
}

bool IsOpenableAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A text without a scheme, such as a bare host name, has an empty scheme and is refused, as is
    // a file address.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("mailto"));
}

bool MapPrintPreparationRunning()
{
    return TWDocumentHooksDetail::MapPrintPreparationFlag();
}

// The flag is not counted: one call with false clears it however often true was set, so nested
// preparations need care.
void SetMapPrintPreparationRunning(bool running)
{
    TWDocumentHooksDetail::MapPrintPreparationFlag() = running;
}

namespace TWDocumentHooksFinderDetail {

// Returned by reference so that the setter can assign through it; the public getter hands out a
// copy. The text is empty until first set and lasts until the process ends.
QString& LastFinderID()
{
    static QString finderID;
    return finderID;
}

// Kept apart from LastFinderID, so setting one does not change the other.
QString& StartFinderID()
{
    static QString finderID;
    return finderID;
}

} // namespace TWDocumentHooksFinderDetail

QString ADCManagerLastFinderID()
{
    return TWDocumentHooksFinderDetail::LastFinderID();
}

void SetADCManagerLastFinderID(const QString& finderID)
{
    TWDocumentHooksFinderDetail::LastFinderID() = finderID;
}

QString ADCManagerStartFinderID()
{
    return TWDocumentHooksFinderDetail::StartFinderID();
}

void SetADCManagerStartFinderID(const QString& finderID)
{
    TWDocumentHooksFinderDetail::StartFinderID() = finderID;
}
