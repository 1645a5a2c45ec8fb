#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// The files of the page output of graphic documents: the name of each page's file, plain names
// made from data, the overwrite question and writing that never spoils an existing file.
class TGraphicOutputFiles
{
public:
    // The most bytes (UTF-8) of a file name made from data.
    static constexpr int MaxNameBytes = 200;

    // Page 1: the file name itself; page n >= 2: the name without its extension, " (", n, ")" and
    // the extension ("x.png", 3 gives "x (3).png"), in the folder of the name.
    static QString PageFileName(const QString& fileName, int32_t pageNumber);
    // A name from data (an object, report or page name) as one plain file name: folder delimiters,
    // control characters and the characters not allowed in file names become "_", a name of dots
    // only becomes "_", and a longer name is cut to MaxNameBytes bytes (whole characters, the
    // extension kept). Never empty.
    static QString SafeFileName(const QString& name);
    // folder + "/" + the safe form of the name: always inside the folder.
    static QString SafeFileNameInFolder(const QString& folder, const QString& name);
    // The first of folder + "/" + base + extension, then base + " (2)" + extension, " (3)" ...
    // that isTaken refuses, the base made safe (an empty one "_") and cut so that the number and
    // the extension stay whole within MaxNameBytes.
    static QString FreeFileNameInFolder(const QString& folder, const QString& base, const QString& extension,
                                        const std::function<bool(const QString& fileName)>& isTaken);

    // True when the file does not exist, or the user answers Yes to 6006 "The file %s already
    // exists! Overwrite?" (caption 6001). Without a dialog (headless, automation) the answer is No.
    static bool ConfirmOverwrite(const QString& fileName);
    // Writes the bytes atomically: the existing file stays as it was unless the whole new file
    // was written. A failure raises 1709 naming the file.
    static void SaveBytes(const QString& fileName, const QByteArray& bytes);
};
