#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class QRect;

enum class TSpellErrorType : uint8_t
{
    mispct_Error,
    mispct_InputCategoryWarning,
};

// One marked range of an edit text.
struct TSpellElement
{
    TSpellElement(uint32_t position, const QString& text, TSpellErrorType type)
        : ErrorPosition(position), ErrorType(type), ErrorString(text)
    {
    }

    uint32_t ErrorPosition = 0; // characters of the content before the range
    TSpellErrorType ErrorType = TSpellErrorType::mispct_Error;
    QString ErrorString; // the marked text
};

// The misspelled or questionable ranges of an edit's text, and their underlines.
class TBorlexEditSpellChecker
{
public:
    // The width of a text in pixels, in the font the edit draws with.
    using TextWidthFunction = std::function<int(const QString&)>;

    // Underlines every element one pixel below rect's top, from the width of the content before
    // it to the end of its text, cut at rect's right edge (red for errors, blue-green for input
    // category warnings). Without textWidth the painter's font measures.
    void DrawSpellElements(QPainter& painter, const QRect& rect,
                           const TextWidthFunction& textWidth = {}) const;

    QString Content;
    int32_t CursorPos = 0;
    std::vector<TSpellElement> SpellElements;
};
