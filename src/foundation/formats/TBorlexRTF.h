#pragma once

#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPaintDevice;
class QPicture;
class QTextDocument;

// Options of FindText and ReplaceText; without stMatchCase the search ignores case.
enum TSearchType : uint8_t
{
    stWholeWord = 1,
    stMatchCase = 2,
};
using TSearchTypes = uint8_t;

// RTF texts handled through a text document of their own: conversion between RTF and plain text,
// search and replace, and measuring and drawing an RTF text.
//
// Positions count the characters of the document, each paragraph break as one character. Texts
// handed out (PlainText, GetTextRange) write paragraph and line breaks as CR LF.
class TBorlexRTF
{
public:
    TBorlexRTF();
    ~TBorlexRTF();
    TBorlexRTF(const TBorlexRTF&) = delete;
    TBorlexRTF& operator=(const TBorlexRTF&) = delete;

    // The contents as RTF. Setting clears the document and reads a non-empty text as RTF.
    QString RTFString() const;
    void SetRTFString(const QString& rtf);
    QString PlainText() const;
    // CR LF, CR and LF each start a new paragraph.
    void SetPlainText(const QString& text);

    // The position of the first occurrence that starts at startPos or later and ends within
    // length characters of startPos (a negative length: the end of the text); -1 when none.
    int FindText(const QString& searchText, int startPos, TSearchTypes options, int length = -1) const;
    // Replaces the first occurrence FindText finds with the character format of its first
    // character and returns its position (-1 when there is none); the caret ends behind the
    // replacement.
    int ReplaceText(const QString& searchText, const QString& replaceText, TSearchTypes options, int length,
                    int startPos);
    // Replaces every occurrence, ignoring case; each search starts behind the previous replacement,
    // so a replacement that contains the search text is not replaced again.
    void ReplaceAll(const QString& searchText, const QString& replaceText);
    // (0, -1): the whole plain text; a negative startPos or startPos >= endPos: empty; otherwise
    // the characters in [startPos, endPos).
    QString GetTextRange(int startPos, int endPos) const;
    // The caret position.
    int SelStart() const { return FSelStart; }

    // Lays the RTF text out for the device at the width rectangle.Right (tenths of a millimetre;
    // left and top are 0) and sets rectangle.Bottom to the height it needs. With a metafile, the
    // picture is replaced by the text drawn at the device's resolution, on a transparent
    // background. An empty text sets the rectangle to zero and draws nothing. Without a device the
    // screen's resolution is used.
    void PerformRender(QPaintDevice* device, const QString& rtf, TWRect& rectangle, bool toScreen,
                       QPicture* metafile, bool transparent);

    QTextDocument& Document() { return *FDocument; }
    const QTextDocument& Document() const { return *FDocument; }

private:
    std::unique_ptr<QTextDocument> FDocument;
    int FSelStart = 0;
};

// The RTF conversions of any text document: setting clears it and reads a non-empty text.
void RTFTextToRichEdit(const QString& text, QTextDocument& richEdit);
QString RichEditToRTFText(const QTextDocument& richEdit);
// The plain text of an RTF text, without any LF when asked (paragraphs then end with CR alone).
QString RTFToPlainText(const QString& rtf, bool removeLineFeeds);
// The RTF text with its contents replaced by the text, in the character format at its start.
QString RTFWithText(const QString& rtf, const QString& text);
