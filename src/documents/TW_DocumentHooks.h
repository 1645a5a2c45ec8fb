#pragma once

#include <QString>

#include <functional>

class TW_Borlex;
class TWClass_DocumentStructureNode;
class TWClass_DocumentsOfObject;

// What the document archive asks of the windows. The program installs the real dialogs at
// start-up; headless runs keep the quiet defaults. Setting an empty hook restores the default;
// each setter returns the hook it replaces. Main thread only.

// Asks for the name of a file to save into, with the filter ("description|pattern"); false when
// the user cancelled. Default: cancelled.
using TDocumentSaveFileDialogHook = std::function<bool(const QString& filter, QString& fileName)>;
TDocumentSaveFileDialogHook SetDocumentSaveFileDialogHook(TDocumentSaveFileDialogHook hook);
bool DocumentSaveFileDialog(const QString& filter, QString& fileName);

// Shows a document's file of the type (its extension, upper case) in the program's own viewer,
// modally, with the title; false when the viewer does not show that type (the desktop's program
// then shows it). Default: no type is shown.
using TDocumentViewerHook = std::function<bool(const QString& type, const QString& fileName, const QString& title)>;
TDocumentViewerHook SetDocumentViewerHook(TDocumentViewerHook hook);
bool ShowDocumentInViewer(const QString& type, const QString& fileName, const QString& title);

// Shows a document's file (or address) in the desktop's program for its type; true when it was
// handed over. Nothing is ever run by the program itself.
bool ShowDocumentItem(const QString& fileNameOrURL, bool isURL);
// The one check of addresses handed to the desktop (documents, links clicked on a drawing): a
// valid web or mail address (http, https, mailto); never a file, a desktop entry or a program.
bool IsOpenableAddress(const QString& address);

// Stores a graphic as a new document of a folder of the documents' tree (the database's archive)
// through the archive's add-document dialog, proposing the name; the new document's id, or -1
// when the user cancelled. Default: cancelled, so nothing is stored.
using TAddGraphicAsDocumentHook =
    std::function<int32_t(TW_Borlex& database, TWClass_DocumentsOfObject& documents,
                          TWClass_DocumentStructureNode& folder, TW_Borlex& graphic, const QString& proposedName)>;
TAddGraphicAsDocumentHook SetAddGraphicAsDocumentHook(TAddGraphicAsDocumentHook hook);
int32_t AddGraphicAsDocument(TW_Borlex& database, TWClass_DocumentsOfObject& documents,
                             TWClass_DocumentStructureNode& folder, TW_Borlex& graphic, const QString& proposedName);

// Set while the map print dialog prepares its layouts: document preparation then builds no map
// documents. Main thread only.
bool MapPrintPreparationRunning();
void SetMapPrintPreparationRunning(bool running);

// The finder id of the folder or document the document manager showed last, which the tree
// selects after the manager closed; empty when none.
QString ADCManagerLastFinderID();
void SetADCManagerLastFinderID(const QString& finderID);
// The finder id of the folder or document the document manager selects when it opens; empty: its
// first folder.
QString ADCManagerStartFinderID();
void SetADCManagerStartFinderID(const QString& finderID);
