/*
 * Collects the lines of a report, lays them out with underlines and empty lines, and passes them
 * to a file or to the protocol dialog. SaveToFile and both Show methods run ChangeCRLF first,
 * which converts the line breaks once and then sets a flag that holds until Clear. The dialog is
 * reached through a process-wide hook, so this code needs no widgets.
 */
#include "foundation/errors/TPTO_Protokoll.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QRegularExpression>

#include <algorithm>
using namespace Qt::StringLiterals;

namespace TPTOProtokollDetail {

constexpr uint16_t TextTextFileFilter = 8619;

// constinit makes the hook ready before any dynamic initialisation, so the registration below can
// refer to it whatever the order in which files are initialised.
constinit TBorlexFunctionHook<TProtocolDialogHook> Hook(u"SetProtocolDialogHook");
const TBorlexHookRegistration HookRegistered(Hook);

QString Underline(QChar lineChar, qsizetype length)
{
    // The limit is applied before the length is narrowed to int: 12 characters give 12, 120 give
    // 50.
    return Ext_RepeatChar(lineChar, int(std::min<qsizetype>(length, TPTO_Protokoll::MaxUnderlineLength)));
}

} // namespace TPTOProtokollDetail

void TPTO_Protokoll::Add(const QString& text)
{
    FProtokolllist.append(text);
}

void TPTO_Protokoll::Add(uint16_t resourceId)
{
    FProtokolllist.append(LocalizedString(resourceId));
}

void TPTO_Protokoll::AddUnderline(QChar lineChar)
{
    // An empty protocol has no last line to measure; the length is then 0, and a line is still
    // appended.
    const qsizetype length = FProtokolllist.isEmpty() ? 0 : FProtokolllist.last().size();
    FProtokolllist.append(TPTOProtokollDetail::Underline(lineChar, length));
}

void TPTO_Protokoll::AddEmptyLine()
{
    FProtokolllist.append(QString());
}

void TPTO_Protokoll::AddEmptyLines(int n)
{
    for (int i = 0; i < n; ++i)
        FProtokolllist.append(QString());
}

void TPTO_Protokoll::AddUnderEmptyLine(QChar lineChar)
{
    AddUnderline(lineChar);
    AddEmptyLine();
}

void TPTO_Protokoll::AddList(const QStringList& list, const QString& banner)
{
    for (const QString& line : list)
        FProtokolllist.append(banner + line);
}

void TPTO_Protokoll::AddListDown(const QStringList& list, const QString& banner)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        FProtokolllist.append(banner + list[i]);
}

void TPTO_Protokoll::CheckPosition(int position) const
{
    // A position equal to the number of lines is allowed and means appending: with 3 lines, 0 to 3
    // pass and 4 raises the error.
    if (position < 0 || position > FProtokolllist.size())
        BorlexCollections::RaiseListIndexError(position);
}

void TPTO_Protokoll::InsertWithUnderline(int position, QChar lineChar, bool withEmptyLine,
                                         const QString& text)
{
    CheckPosition(position);
    FProtokolllist.insert(position, text);
    FProtokolllist.insert(position + 1, TPTOProtokollDetail::Underline(lineChar, text.size()));
    if (withEmptyLine)
        FProtokolllist.insert(position + 2, QString());
}

void TPTO_Protokoll::InserList(int position, const QStringList& list)
{
    CheckPosition(position);
    for (qsizetype i = 0; i < list.size(); ++i)
        FProtokolllist.insert(position + i, list[i]);
}

void TPTO_Protokoll::Clear()
{
    FProtokolllist.clear();
    // Without this reset, lines added after Clear would keep their bare line feeds when saved or
    // shown.
    FConvCRLF = false;
}

void TPTO_Protokoll::ChangeCRLF()
{
    if (FConvCRLF)
        return;
    // The lookbehind skips a line feed that already follows a carriage return, so CR LF does not
    // become CR CR LF. The pattern is built once, on the first conversion.
    static const QRegularExpression bareLineFeed(u"(?<!\\r)\\n"_s);
    for (QString& line : FProtokolllist)
        line.replace(bareLineFeed, u"\r\n"_s);
    FConvCRLF = true;
}

void TPTO_Protokoll::SaveToFile()
{
    // Changes the stored lines themselves, so Lines() gives the converted text afterwards. The
    // file name is the one from SetSaveName, which Clear leaves alone.
    ChangeCRLF();
    SaveLinesToFile(FSaveName, FProtokolllist);
}

void TPTO_Protokoll::SaveLinesToFile(const QString& fileName, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    Ext_SaveBytesToFile(fileName, Ext_TextToAnsi(text, 0));
}

void TPTO_Protokoll::Show(const QString& title, const QString& header, bool showSave)
{
    ChangeCRLF();
    ShowProtocolDialog(FProtokolllist, title, header, false, -1, -1, showSave,
                       LocalizedString(TPTOProtokollDetail::TextTextFileFilter));
}

void TPTO_Protokoll::Show(const QString& title, const QString& header, bool saveNeed, int height, int width,
                          const QString& fileFilter)
{
    ChangeCRLF();
    ShowProtocolDialog(FProtokolllist, title, header, saveNeed, height, width, true, fileFilter);
}

TProtocolDialogHook SetProtocolDialogHook(TProtocolDialogHook hook)
{
    return TPTOProtokollDetail::Hook.Install(std::move(hook));
}

bool ShowProtocolDialog(const QStringList& lines, const QString& caption, const QString& header,
                        bool saveNeed, int height, int width, bool showSaveButton, const QString& fileFilter)
{
    // A copy, so that a hook replaced while its dialog is open is not destroyed during the call.
    const TProtocolDialogHook hook = TPTOProtokollDetail::Hook.Current();
    return hook ? hook(lines, caption, header, saveNeed, height, width, showSaveButton, fileFilter) : true;
}

void ShowProtocolList(const QStringList& lines, const QString& caption, const QString& header, int height,
                      int width, const QString& fileFilter)
{
    // The lines are copied into a protocol so that converting their line breaks leaves the
    // caller's list unchanged.
    TPTO_Protokoll protocol;
    protocol.AddList(lines, QString());
    protocol.Show(caption, header, false, height, width, fileFilter);
}
