#pragma once

#include "help/TW_BorlexHelp.h"
#include "help/TW_BorlexHelpHistory.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QTextDocument;
struct zip;

// The help system object: the topic tree, the visit history and the open language package. A
// topic's text is one RTF document per topic and language, read from the open package (a ZIP
// archive held in memory) or else from the language folder below the local help folder
// ([Help] "LocalRTF"); a missing text shows the note that the help is not installed.
class TW_BorlexHelper
{
public:
    TW_BorlexHelper();
    ~TW_BorlexHelper();
    TW_BorlexHelper(const TW_BorlexHelper&) = delete;
    TW_BorlexHelper& operator=(const TW_BorlexHelper&) = delete;

    TW_BorlexHelp& HelpRoot() { return *FHelpRoot; }
    TW_BorlexHelpHistory& HelpHistory() { return FHelpHistory; }
    // The full name of the open language package; empty when none is open.
    const QString& HelpZipName() const { return FHelpZipName; }

    // The local help folder with a trailing "/"; empty when none is set.
    static QString LocalHelpFolder();
    // The language folder: "GERMAN/" for German, "RUSSIAN/" for Russian, else "ENGLISH/".
    static QString GetFinalLanguagePath();
    // "german.zip", "russian.zip", else "english.zip".
    static QString LanguagePackageName();
    // "H" + the id in ten digits + ".RTF".
    static QString TopicFileName(int32_t helpId);
    // The language folder name + "/" + the topic file name.
    static QString PackageEntryName(int32_t helpId);

    // Opens the package of the current language when it is not the open one. A package that does
    // not load or open is silently not used: the folder serves.
    void CheckCurrentHelpZip();
    // Opens the package from its bytes (the whole file) as the open one, named name; false, with
    // no package open, when the bytes are no archive or larger than 256 MB.
    bool OpenHelpPackage(const QByteArray& content, const QString& name);
    // The topic's text into the document; the note of a missing text in its place.
    void RTFGetDocument(const TW_BorlexHelp& topic, QTextDocument& document) const;
    // Turns the jump marks "#BorlexHelpLink:<caption>target#" into links with the caption, to a
    // topic the help tree shows or to a target that is no number; a mark to another topic becomes
    // plain text. A document with links already stays as it is; a malformed mark stays as text
    // (with showBadLinks it raises "Bad link !").
    void RTFReplaceBorlexHelpLinks(QTextDocument& document, bool showBadLinks) const;
    // Gives every occurrence of the text a yellow background; the search goes on one character
    // after the end of each hit.
    static void RTFShowFullTextResults(QTextDocument& document, const QString& searchText,
                                       Qt::CaseSensitivity sensitivity);
    // The list becomes the visible topics from start on (tree order; not below a hidden topic)
    // whose text contains searchBy; stops when the user cancels.
    void ListViewSearchRTF(TW_BorlexHelp& start, const QString& searchBy, Qt::CaseSensitivity sensitivity,
                           std::vector<TW_BorlexHelp*>& list) const;
    // Downloads the package of the current language from the update server into the local help
    // folder. Only when the new package opens does it replace the old one, and only then is the
    // language folder removed; a failed download raises and changes nothing. False after a cancel,
    // in the help authors' working folder, or for a package that does not open.
    bool UpdateHelp(const QString& serverURL);

private:
    bool ReadPackageEntry(const QString& name, QByteArray& bytes) const;
    void ClosePackage();

    std::unique_ptr<TW_BorlexHelpRoot> FHelpRoot;
    TW_BorlexHelpHistory FHelpHistory;
    QByteArray FHelpZipContent;
    QString FHelpZipName;
    zip* FHelpZip = nullptr;
    // The entries of the open package by their names in capitals.
    QHash<QString, uint64_t> FHelpZipEntries;
};

// True when the topic and every topic above it are shown.
bool HelpTopicShown(const TW_BorlexHelp& topic);
