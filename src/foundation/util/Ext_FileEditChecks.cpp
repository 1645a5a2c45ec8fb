/*
 * Checks the text of a file or folder field and sets the image and hint shown beside it. The three
 * public functions differ only in their condition and message; Check turns these into one of three
 * states: empty, valid or invalid. Both outputs are set in every case, so nothing from an earlier
 * check remains.
 */
#include "foundation/util/Ext_FileEditChecks.h"

#include "foundation/resources/LocalizedString.h"

#include <QFileInfo>

namespace ExtFileEditChecksDetail {

constexpr uint16_t TextFolderMissing = 8212;
constexpr uint16_t TextFileMissing = 3692;
constexpr uint16_t TextFileExists = 10105;

// True for anything that exists and is not a folder.
bool IsFile(const QString& name)
{
    const QFileInfo info(name);
    return info.exists() && !info.isDir();
}

void Check(const QString& text, bool holds, uint16_t hintText, int& imageIndex, QString& hint)
{
    // Empty text is neither right nor wrong: it gets index -1 and no hint, whatever the condition
    // says.
    if (text.isEmpty()) {
        imageIndex = -1;
        hint.clear();
    } else if (holds) {
        imageIndex = FileEditImageValid;
        hint.clear();
    } else {
        imageIndex = FileEditImageInvalid;
        // The entered text is passed along as the argument of the localized message.
        hint = LocalizedStringFmt(hintText, {text});
    }
}

} // namespace ExtFileEditChecksDetail

void ValidateFolderExists(const QString& text, int& imageIndex, QString& hint)
{
    using namespace ExtFileEditChecksDetail;
    Check(text, QFileInfo(text).isDir(), TextFolderMissing, imageIndex, hint);
}

void ValidateFileExists(const QString& text, int& imageIndex, QString& hint)
{
    using namespace ExtFileEditChecksDetail;
    Check(text, IsFile(text), TextFileMissing, imageIndex, hint);
}

void ValidateFileNotExists(const QString& text, int& imageIndex, QString& hint)
{
    using namespace ExtFileEditChecksDetail;
    // A folder of that name does not count as a file, so it passes this check.
    Check(text, !IsFile(text), TextFileExists, imageIndex, hint);
}
