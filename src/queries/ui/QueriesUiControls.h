#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>

class QColor;
class QLineEdit;
class QWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;
class TWClass_IDList;

// Small helpers of the query windows and frames, which place their controls by coordinates; every
// control gets its object name.

TBorlexLabel* PlaceQueryLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y);
// A label with word wrap in a box of w x h.
TBorlexLabel* PlaceQueryText(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                             int w, int h);
TBorlexEdit* PlaceQueryEdit(QWidget* parent, const QString& name, int x, int y, int w, int maxLength = 0);
TBorlexMemo* PlaceQueryMemo(QWidget* parent, const QString& name, int x, int y, int w, int h);
TBorlexCheckBox* PlaceQueryCheckBox(QWidget* parent, const QString& name, const QString& caption, int x,
                                    int y, int w);
TBorlexRadioButton* PlaceQueryRadio(QWidget* parent, const QString& name, const QString& caption, int x,
                                    int y, int w);
TBorlexGroupBox* PlaceQueryGroup(QWidget* parent, const QString& name, const QString& title, int x, int y,
                                 int w, int h);
// A push button with the caption of the text number, the glyph as its picture and the hint text as
// its tooltip (the caption when hint is 0), w x 25 at (x, y).
TBorlexButton* PlaceQueryButton(QWidget* parent, const QString& name, uint16_t captionId,
                                CPR_GlyphsImages1 glyph, uint16_t hint, int x, int y, int w = 90);
// The glyph as the button's picture.
void SetQueryButtonGlyph(TBorlexButton* button, CPR_GlyphsImages1 glyph);
// The font colour of the control's text.
void SetQueryTextColor(QWidget* control, const QColor& colour);

// ---- Property frames
// A label (the caption with ":") at (8, y + 3) and an edit bound to the property at (x, y).
TBorlexEdit* AddQueryFrameEdit(TW3PropertyFrame* frame, QWidget* parent, const QString& name,
                               const QString& caption, uint8_t ident, TBindTrim trim, uint16_t changeCode,
                               int y, int x = 170, int w = 240);
// Red while the compared values differ (compare mode), else the control's normal colour.
void MarkQueryDifference(QWidget* control, bool different);
// In compare mode the object of the other side of the frame's object; none otherwise.
template <class T> const T* ComparedQueryObject(const TW3PropertyFrame& frame)
{
    const TW_Borlex* object = frame.GetPropertyClassObject();
    if (!object || !frame.ShowCompareFrame())
        return nullptr;
    const TW_BorlexCompare* info = object->Compare_CompareInfo();
    return info ? dynamic_cast<const T*>(info->CompareResultClass) : nullptr;
}
// Takes the ids typed into the edit ("2,3") into the list when they differ from it. The text is
// read into a scratch list first: a part that is no number raises the conversion error, the edit
// shows the stored ids again and keeps the focus, and the list stays whole. True when written.
bool StoreQueryIDList(TW3PropertyFrame* frame, QLineEdit* edit, TWClass_IDList* list);
// The text of a memo stored as one line: its line breaks become blanks, then it is trimmed.
QString QueryOneLine(const QString& text);
