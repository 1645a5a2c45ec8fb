#pragma once

#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexAlignment.h"

#include <QPoint>
#include <QToolButton>

#include <cstdint>
#include <functional>

class TBorlexPanel;

// The program's tool button: 24 x 24 with a tool glyph (normal and disabled picture), a hint from
// the text table and a tag; buttons with the same group index on one parent form a group of which
// exactly one is down.
class TBorlexSpeedButton : public QToolButton
{
public:
    explicit TBorlexSpeedButton(QWidget* parent = nullptr);

    // The screen position of the button's lower right corner, where its drop-down menu opens.
    QPoint PopupPos() const;
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    int GroupIndex() const { return FGroupIndex; }
    // 0 for none.
    void SetGroupIndex(int groupIndex);

    void BorlexSetup(int left, int top, int groupIndex, int tag, uint16_t hint, CPR_GlyphsImages1 glyph,
                     std::function<void()> onClick);
    void SetGlyph(CPR_GlyphsImages1 glyph);
    void AlignMargins(TBorlexAlign align, int left, int top, int right, int bottom);

private:
    int FTag = 0;
    int FGroupIndex = 0;
};

// A flat tool button on the panel at top: align 0 puts it at leftPos and moves leftPos 28 pixels
// on, align 1 puts it at rightPos, keeps it at the panel's right edge and moves rightPos 28 pixels
// back; so consecutive buttons sit 4 pixels apart.
TBorlexSpeedButton* CreateToolSpeedButton(TBorlexPanel* owner, int top, int groupIndex, int tag,
                                          uint16_t hint, CPR_GlyphsImages1 glyph, int& leftPos, int& rightPos,
                                          uint8_t align);
