#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The readable report of a long operation (import, conversion, check), collected line by line
// and shown to the user at the end in the protocol dialog, from which it can be saved.
class TPTO_Protokoll
{
public:
    // Underlines are at most this long.
    static constexpr int MaxUnderlineLength = 50;

    const QStringList& Lines() const { return FProtokolllist; }
    int GetCount() const { return int(FProtokolllist.size()); }
    bool ConvCRLF() const { return FConvCRLF; }
    const QString& SaveName() const { return FSaveName; }

    void Add(const QString& text);
    // The text of the text number.
    void Add(uint16_t resourceId);
    // A row of lineChar as long as the last line (at most 50 characters).
    void AddUnderline(QChar lineChar);
    void AddEmptyLine();
    void AddEmptyLines(int n);
    void AddUnderEmptyLine(QChar lineChar);
    // banner + line for every line of list, first to last / last to first.
    void AddList(const QStringList& list, const QString& banner);
    void AddListDown(const QStringList& list, const QString& banner);
    // text at position, its underline after it and, when asked, an empty line. A position outside
    // 0 to GetCount raises the list-index error.
    void InsertWithUnderline(int position, QChar lineChar, bool withEmptyLine, const QString& text);
    void InserList(int position, const QStringList& list);
    // Removes all lines; line breaks of lines added later are converted again.
    void Clear();

    void SetSaveName(const QString& fileName) { FSaveName = fileName; }
    // Converts the line breaks and writes the lines to SaveName (system code page, CR LF).
    void SaveToFile();
    // Converts the line breaks and shows the protocol dialog: the save button when showSave, no
    // obligation to save, the default size, the filter of text files.
    void Show(const QString& title, const QString& header, bool showSave);
    // The same with the save button always there, the given obligation to save, size (-1 keeps
    // the default) and save filter ("description|pattern|...").
    void Show(const QString& title, const QString& header, bool saveNeed, int height, int width,
              const QString& fileFilter);

    // Line feeds inside lines become CR LF, once: later calls do nothing until Clear. A CR LF
    // that is already there stays as it is.
    void ChangeCRLF();

    // Writes lines to the file in the system code page, every line ended by CR LF. Raises
    // EBorlexError when the file cannot be written.
    static void SaveLinesToFile(const QString& fileName, const QStringList& lines);

private:
    void CheckPosition(int position) const;

    QStringList FProtokolllist;
    bool FConvCRLF = false;
    QString FSaveName;
};

// The protocol dialog as the core sees it: shows lines under a caption and header and returns
// true when the user closed it with OK. Width and height of -1 keep the default size; with
// saveNeed the dialog closes with OK only after the lines were saved.
using TProtocolDialogHook =
    std::function<bool(const QStringList& lines, const QString& caption, const QString& header, bool saveNeed,
                       int height, int width, bool showSaveButton, const QString& fileFilter)>;
// The widget layer installs the dialog at start-up. The default shows nothing and answers true,
// like the quiet message box. Setting an empty hook restores it; returns the hook it replaces.
TProtocolDialogHook SetProtocolDialogHook(TProtocolDialogHook hook);

bool ShowProtocolDialog(const QStringList& lines, const QString& caption, const QString& header,
                        bool saveNeed, int height, int width, bool showSaveButton, const QString& fileFilter);
// The lines shown through a protocol of their own, without obligation to save.
void ShowProtocolList(const QStringList& lines, const QString& caption, const QString& header, int height,
                      int width, const QString& fileFilter);
