/*
 * Finds, displays, searches and updates the help texts. An open language package takes precedence
 * over the language folder, and RTFGetDocument reads from one or the other. The archive handle,
 * its name, its bytes and its entry index belong together: OpenHelpPackage fills them and
 * ClosePackage clears them. The archive reads straight from the stored bytes, so these must
 * outlive it. UpdateHelp tests a download on its own, then closes the old package, swaps the files
 * and reopens through CheckCurrentHelpZip.
 */
#include "help/TW_BorlexHelpContent.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTFReader.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/LibZipLibrary.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace TWBorlexHelpContentDetail {

constexpr uint16_t TextNoHelp = 3657;        // "No help was found for this chapter."
constexpr uint16_t TextFileNotOpened = 1044; // "The file %s could not be opened."
constexpr uint16_t TextNotInstalled = 3003;  // "The help is not yet (fully) installed."
constexpr uint16_t TextUpdateHint = 2421;    // "... click on the '%s' button in this window."
constexpr uint16_t TextOnlineUpdate = 2387;  // "Online update"
constexpr uint16_t TextAuthorsFolder = 9239; // no help update in the help authors' folder
constexpr uint16_t TextError = 2787;
constexpr int InformationBox = 2;
// A language package is held in memory as a whole, up to this size.
constexpr qint64 MaxPackageSize = qint64{256} * 1024 * 1024;
// A topic text is read up to this size.
constexpr qint64 MaxTopicSize = qint64{64} * 1024 * 1024;
const QString LinkMark = u"#BorlexHelpLink:"_s;
// The help authors' working folder is the source tree's help folder.
const QString AuthorsFolderFragment = u"/syslib/help/"_s;

// The note shown in place of a missing text.
void ShowNote(QTextDocument& document, const QStringList& paragraphs)
{
    // Clearing first removes whatever an earlier topic left. The line feeds between the notes
    // become paragraph breaks on insertion, which leaves an empty paragraph between them.
    document.clear();
    document.setDefaultFont(QFont(u"Verdana"_s, 10));
    QTextCursor cursor(&document);
    cursor.insertBlock();
    cursor.insertText(paragraphs.join(u"\n\n"_s));
}

// On failure number is set to 0, so only the result tells a real 0 from text.
bool IsWholeNumber(const QString& text, int32_t& number)
{
    bool ok = false;
    number = text.toInt(&ok);
    return ok;
}

bool HasLinks(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                return true;
    return false;
}

} // namespace TWBorlexHelpContentDetail

bool HelpTopicShown(const TW_BorlexHelp& topic)
{
    // The walk goes upwards until a topic has no parent, so a visible topic below a hidden one is
    // reported as not shown.
    for (const TW_BorlexHelp* t = &topic; t; t = t->ParentBorlex)
        if (!t->Visible)
            return false;
    return true;
}

// The topic tree is built first, and an error in its table leaves the constructor; a package that
// cannot be used does not.
TW_BorlexHelper::TW_BorlexHelper() : FHelpRoot(std::make_unique<TW_BorlexHelpRoot>())
{
    CheckCurrentHelpZip();
}

TW_BorlexHelper::~TW_BorlexHelper()
{
    // The archive is a raw handle that no member destructor releases, and it must go while its
    // bytes still exist.
    ClosePackage();
}

QString TW_BorlexHelper::LocalHelpFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    QString folder = config ? config->LocalRTFFolder() : QString();
    // Separators are unified before the check for the trailing one, so "D:\Help" becomes
    // "D:/Help/" and file names can simply be appended. UpdateHelp's folder test also relies on
    // forward slashes.
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString TW_BorlexHelper::GetFinalLanguagePath()
{
    const TResourceLanguage language = EffectiveLanguageID();
    const QString name = language == gstr_german    ? u"GERMAN/"_s
                         : language == gstr_russian ? u"RUSSIAN/"_s
                                                    : u"ENGLISH/"_s;
    return LocalHelpFolder() + name;
}

QString TW_BorlexHelper::LanguagePackageName()
{
    const TResourceLanguage language = EffectiveLanguageID();
    return language == gstr_german    ? u"german.zip"_s
           : language == gstr_russian ? u"russian.zip"_s
                                      : u"english.zip"_s;
}

QString TW_BorlexHelper::TopicFileName(int32_t helpId)
{
    // The id is padded with zeros to ten digits: 56 gives "H0000000056.RTF".
    return u"H%1.RTF"_s.arg(helpId, 10, 10, QChar(u'0'));
}

QString TW_BorlexHelper::PackageEntryName(int32_t helpId)
{
    return LanguageFolderName() + u'/' + TopicFileName(helpId);
}

void TW_BorlexHelper::ClosePackage()
{
    // Discarding comes before the bytes are cleared, because the archive's source points into
    // them. It closes without writing anything back.
    if (FHelpZip)
        LibZip().zip_discard(FHelpZip);
    FHelpZip = nullptr;
    FHelpZipName.clear();
    FHelpZipContent.clear();
    FHelpZipEntries.clear();
}

void TW_BorlexHelper::CheckCurrentHelpZip()
{
    using namespace TWBorlexHelpContentDetail;
    const QString folder = LocalHelpFolder();
    const QString name = folder.isEmpty() ? QString() : folder + LanguagePackageName();
    // Only the name is compared, not the file's content, so a package replaced under the same name
    // is noticed only after ClosePackage. After a failed attempt the stored name is empty, and the
    // next call tries again.
    if (!name.isEmpty() && name == FHelpZipName)
        return;
    ClosePackage();
    if (name.isEmpty())
        return;
    // Nothing leaves: a package that does not read or open leaves the folder to serve.
    try {
        QByteArray content;
        if (!Ext_ReadRegularFile(name, MaxPackageSize, content) || content.isEmpty())
            return;
        OpenHelpPackage(content, name);
    } catch (const std::exception&) {
        FHelpZip = nullptr;
        FHelpZipName.clear();
    }
}

bool TW_BorlexHelper::OpenHelpPackage(const QByteArray& content, const QString& name)
{
    // The old package goes before the new bytes are checked, so a failure leaves none open.
    ClosePackage();
    if (content.isEmpty() || content.size() > TWBorlexHelpContentDetail::MaxPackageSize)
        return false;
    // The member keeps the bytes alive for as long as the archive is open; the 0 passed below
    // tells libzip not to free them.
    FHelpZipContent = content;
    const TLibZipLibrary& libzip = LibZip();
    zip_error_t error;
    libzip.zip_error_init(&error);
    zip_source_t* source = libzip.zip_source_buffer_create(
        FHelpZipContent.constData(), static_cast<zip_uint64_t>(FHelpZipContent.size()), 0, &error);
    if (!source) {
        libzip.zip_error_fini(&error);
        return false;
    }
    zip* archive = libzip.zip_open_from_source(source, ZIP_RDONLY, &error);
    libzip.zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller, who must free it; after a successful
        // one the archive owns it.
        libzip.zip_source_free(source);
        return false;
    }
    FHelpZip = archive;
    FHelpZipName = name;
    // Names are compared without regard to case; the first of equal names counts.
    const zip_int64_t count = libzip.zip_get_num_entries(archive, 0);
    // Going backwards lets an earlier entry overwrite a later one with the same key: if entries 3
    // and 7 differ only in case, 7 is stored first and then replaced by 3.
    for (zip_int64_t i = count - 1; i >= 0; --i)
        if (const char* entry = libzip.zip_get_name(archive, static_cast<zip_uint64_t>(i), 0))
            FHelpZipEntries.insert(QString::fromUtf8(entry).toUpper(), static_cast<uint64_t>(i));
    return true;
}

bool TW_BorlexHelper::ReadPackageEntry(const QString& name, QByteArray& bytes) const
{
    if (!FHelpZip)
        return false;
    const TLibZipLibrary& libzip = LibZip();
    // The keys were stored in capitals, so the name looked up must be converted the same way.
    const auto found = FHelpZipEntries.constFind(name.toUpper());
    const zip_int64_t index = found == FHelpZipEntries.cend() ? -1 : static_cast<zip_int64_t>(*found);
    if (index < 0)
        return false;
    zip_stat_t stat;
    libzip.zip_stat_init(&stat);
    // The size must be known and within the limit before the buffer is allocated from it.
    if (libzip.zip_stat_index(FHelpZip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > static_cast<zip_uint64_t>(TWBorlexHelpContentDetail::MaxTopicSize))
        return false;
    zip_file_t* file = libzip.zip_fopen_index(FHelpZip, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return false;
    bytes.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t read = libzip.zip_fread(file, bytes.data(), stat.size);
    libzip.zip_fclose(file);
    // A read error or a short read gives false, though bytes has already been resized by then;
    // callers must go by the result.
    return read == static_cast<zip_int64_t>(stat.size);
}

void TW_BorlexHelper::RTFGetDocument(const TW_BorlexHelp& topic, QTextDocument& document) const
{
    using namespace TWBorlexHelpContentDetail;
    document.clear();
    const auto hint = [] { return LocalizedStringFmt(TextUpdateHint, {LocalizedString(TextOnlineUpdate)}); };
    // With a package open, a topic missing from it gets the note; the folder is not tried as well.
    if (!FHelpZipName.isEmpty()) {
        QByteArray bytes;
        // Latin-1 turns each byte into exactly one character, so the RTF reader receives the
        // file's bytes unaltered.
        if (ReadPackageEntry(PackageEntryName(topic.HelpClassID), bytes))
            TBorlexRTFReader::Read(QString::fromLatin1(bytes), document);
        else
            ShowNote(document, {LocalizedString(TextNoHelp), hint()});
        return;
    }
    const QString file = GetFinalLanguagePath() + TopicFileName(topic.HelpClassID);
    QByteArray bytes;
    // Without a local help folder the path would be a relative one such as "ENGLISH/...", so the
    // folder is checked before anything is read.
    if (!LocalHelpFolder().isEmpty() && Ext_ReadRegularFile(file, MaxTopicSize, bytes)) {
        TBorlexRTFReader::Read(QString::fromLatin1(bytes), document);
        return;
    }
    ShowNote(document, {LocalizedString(TextNoHelp), LocalizedStringFmt(TextFileNotOpened, {file}),
                        LocalizedString(TextNotInstalled), hint()});
}

void TW_BorlexHelper::RTFReplaceBorlexHelpLinks(QTextDocument& document, bool showBadLinks) const
{
    using namespace TWBorlexHelpContentDetail;
    if (HasLinks(document)) {
        if (showBadLinks)
            throw EBorlexError::CreateStr(
                u"Dokument enthält bereits Sprungmarken im RTF. Die Links müssen neu eingefügt werden !"_s);
        return;
    }
    QTextCursor edit(&document);
    // Groups the replacements into a single undo step.
    edit.beginEditBlock();
    qsizetype from = 0;
    for (;;) {
        // Read again on each pass, because a replacement shortens the document and shifts the
        // positions behind it. The offsets found here serve directly as cursor positions.
        const QString text = document.toPlainText();
        const qsizetype p = text.indexOf(LinkMark, from);
        if (p < 0)
            break;
        // The mark itself begins with "#", so the search for the closing one starts behind the
        // whole prefix.
        const qsizetype e = text.indexOf(u'#', p + LinkMark.size());
        if (e < 0) {
            if (showBadLinks)
                throw EBorlexError::CreateStr(u"Bad link !"_s);
            break;
        }
        const QString mark = text.mid(p, e - p + 1);
        const qsizetype open = mark.lastIndexOf(u'<');
        const qsizetype close = mark.lastIndexOf(u'>');
        const QString caption = open >= 0 && close > open ? mark.mid(open + 1, close - open - 1) : QString();
        if (caption.isEmpty()) {
            if (showBadLinks)
                throw EBorlexError::CreateStr(u"Bad link !"_s);
            // A malformed mark stays as it is.
            from = p + LinkMark.size();
            continue;
        }
        // For "#BorlexHelpLink:<Layers>56#" the caption is "Layers", the text behind ">" is "56#",
        // and chopping leaves the target "56".
        QString target = mark.mid(mark.indexOf(u'>') + 1);
        while (target.endsWith(u'#'))
            target.chop(1);
        QTextCursor cursor(&document);
        cursor.setPosition(static_cast<int>(p));
        cursor.setPosition(static_cast<int>(p + mark.size()), QTextCursor::KeepAnchor);
        // Taken from the last character of the mark, so that the caption keeps the font of the
        // surrounding text.
        QTextCharFormat format = cursor.charFormat();
        int32_t id = 0;
        // With showBadLinks each well-formed mark becomes a link, whether or not its topic exists.
        // Otherwise a number must belong to a topic that is shown, while a target such as a file
        // name is accepted unchecked.
        bool link = showBadLinks || !IsWholeNumber(target, id);
        if (!link)
            if (const TW_BorlexHelp* topic = FHelpRoot->FindHelpClassByID(id))
                link = HelpTopicShown(*topic);
        if (link) {
            format.setAnchor(true);
            format.setAnchorHref(target);
            format.setFontUnderline(true);
            format.setForeground(Qt::blue);
        }
        // Inserting replaces the selected mark. The 27 characters of the example above shrink to
        // the 6 of "Layers", and the search resumes right behind them.
        cursor.insertText(caption, format);
        from = p + caption.size();
    }
    edit.endEditBlock();
}

void TW_BorlexHelper::RTFShowFullTextResults(QTextDocument& document, const QString& searchText,
                                             Qt::CaseSensitivity sensitivity)
{
    if (searchText.isEmpty())
        return;
    // One copy of the text serves for all hits, since colouring changes no characters and the
    // positions stay valid.
    const QString text = document.toPlainText();
    QTextCharFormat marked;
    marked.setBackground(Qt::yellow);
    qsizetype from = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(searchText, from, sensitivity);
        if (hit < 0)
            break;
        QTextCursor cursor(&document);
        cursor.setPosition(static_cast<int>(hit));
        cursor.setPosition(static_cast<int>(hit + searchText.size()), QTextCursor::KeepAnchor);
        // Merging sets only the background; fonts and links within the hit are kept.
        cursor.mergeCharFormat(marked);
        // The next search starts one character after the end of the hit.
        from = hit + searchText.size() + 1;
    }
}

void TW_BorlexHelper::ListViewSearchRTF(TW_BorlexHelp& start, const QString& searchBy,
                                        Qt::CaseSensitivity sensitivity,
                                        std::vector<TW_BorlexHelp*>& list) const
{
    list.clear();
    QTextDocument document;
    bool cancelled = false;
    // Held in a std::function so that it can call itself; all levels share the one document and
    // the cancel flag.
    std::function<void(TW_BorlexHelp&)> walk = [&](TW_BorlexHelp& topic) {
        // Once set, the flag ends the calls still pending at every level without asking the user
        // again. Topics found until then stay in the list.
        if (cancelled || (cancelled = UserAbortRequested()))
            return;
        if (!topic.Visible)
            return;
        try {
            RTFGetDocument(topic, document);
            if (document.toPlainText().contains(searchBy, sensitivity))
                list.push_back(&topic);
        } catch (const std::exception&) {
            // A text that does not load counts as no match.
        }
        // Children are visited even when their parent did not match or its text failed to load.
        for (qsizetype i = 0; i < topic.Count(); ++i)
            walk(*topic.At(i));
    };
    walk(start);
}

bool TW_BorlexHelper::UpdateHelp(const QString& serverURL)
{
    using namespace TWBorlexHelpContentDetail;
    const QString folder = LocalHelpFolder();
    // This comes before any change to the disk, as a successful update ends by deleting the
    // language folder.
    if (folder.isEmpty() || folder.contains(AuthorsFolderFragment, Qt::CaseInsensitive)) {
        MessageBoxText(LocalizedString(TextAuthorsFolder), LocalizedString(TextError), InformationBox);
        return false;
    }
    if (!QDir().mkpath(folder))
        Ext_RaiseFileError(2759, folder, QString());
    QString base = serverURL;
    // Trailing slashes go because the path appended below brings its own.
    while (base.endsWith(u'/'))
        base.chop(1);
    const QString package = folder + LanguagePackageName();
    // The download lands beside the package, so the old file stays usable until the new one has
    // been tested, and the swap is a rename within one folder.
    const QString download = package + u".download"_s;
    if (!GlobalHTTPClient().GetFile(TextOnlineUpdate, base + u"/help/80/"_s + LanguagePackageName(),
                                    download))
        return false;
    // The new package must open before it replaces the old one and the folder's texts.
    {
        QByteArray content;
        if (!Ext_ReadRegularFile(download, MaxPackageSize, content)) {
            QFile::remove(download);
            return false;
        }
        const TLibZipLibrary& libzip = LibZip();
        zip_error_t error;
        libzip.zip_error_init(&error);
        zip_source_t* source = libzip.zip_source_buffer_create(
            content.constData(), static_cast<zip_uint64_t>(content.size()), 0, &error);
        // The test opens a separate archive over local bytes, so the package in use is untouched
        // if it fails. The test archive is discarded before those bytes go out of scope.
        zip* archive = source ? libzip.zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        libzip.zip_error_fini(&error);
        if (!archive) {
            if (source)
                libzip.zip_source_free(source);
            QFile::remove(download);
            return false;
        }
        libzip.zip_discard(archive);
    }
    // Closing is needed even though the name stays the same: CheckCurrentHelpZip would otherwise
    // take the old package for the current one. The old file is removed because QFile::rename does
    // not overwrite.
    ClosePackage();
    QFile::remove(package);
    if (!QFile::rename(download, package))
        Ext_RaiseFileError(1709, package, QString());
    CheckCurrentHelpZip();
    // Without an open package the language folder still has to serve, so it is deleted only after
    // this check.
    if (FHelpZipName.isEmpty())
        return false;
    const QString languageFolder = GetFinalLanguagePath();
    if (QFileInfo(languageFolder).isDir())
        DeleteFolderTree(languageFolder);
    return true;
}
