#pragma once

#include <QLabel>
#include <QRect>

#include <cstdint>

// The program's label: transparent, sized to its caption (AutoSize), with optional letter spacing
// (Tracing, in pixels) for headings.
class TBorlexLabel : public QLabel
{
public:
    explicit TBorlexLabel(QWidget* parent = nullptr);

    int Tracing() const { return FTracing; }
    // A new value re-sizes the label and repaints it.
    void SetTracing(int tracing);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    // Sets the caption and, with AutoSize, the size it needs.
    void SetCaption(const QString& caption);
    // A label of the parent with its object name and caption, sized to it, at (x, y).
    static TBorlexLabel* Place(QWidget* parent, const QString& name, const QString& caption, int x, int y);

    int BottomEnd() const { return y() + height(); }
    int RightEnd() const { return x() + width(); }

    // The caption becomes the text with ":" appended unless it ends with one; maxRightEnd grows to
    // the label's right end (forms lay out a column of labels and put the edits right of the
    // widest).
    void CaptionCEnd(uint16_t textNumber, int& maxRightEnd);
    // Font name, size (points) and colour (0x00BBGGRR).
    void SetMaskEditStyles(const QString& fontName, int fontSize, uint32_t fontColor);
    // Left when left, else centred when center, else right.
    void SetFontClassAlignment(bool left, bool center, bool right);

    // The rectangle the caption needs: measured in the label's font (with the letter spacing when
    // Tracing is set), wrapped when word wrap is on, tabs expanded; with a positive Tracing 2 more
    // pixels per character.
    QRect GetRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustBounds();
    QFont SpacedFont() const;

    int FTracing = 0;
    bool FAutoSize = true;
};
