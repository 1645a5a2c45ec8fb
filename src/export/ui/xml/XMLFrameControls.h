#pragma once

#include "gui/TW3PropertyBinders.h"

#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class TBorlexCBDropDownList;
class QWidget;
class TBorlexEdit;
class TBorlexRadioButton;
class TBorlexMemo;
class TW3PropertyFrame;

// The controls the XML template frames share: labelled edits and macro memos bound to numbered
// properties, laid out in one column, and the change codes they report.
namespace XMLFrameControls {

// A change of a template's nodes or attributes (the tester rebuilds its preview on it).
constexpr uint16_t ChangeTemplate = 320;
// A change of the template's display name.
constexpr uint16_t ChangeName = 208;
constexpr int FrameWidth = 420;
constexpr int RowHeight = 44;

// What a macro memo stores: every CR removed and the text trimmed; with joinLines the line feeds
// go too, so that the lines are joined without separator.
QString StoredMacroText(const QString& typed, bool joinLines);

// A label with the text number (and a colon) above an edit bound to the property; the edit's
// top is y + 18.
TBorlexEdit* PlaceBoundEdit(TW3PropertyFrame* frame, const QString& name, uint16_t textNumber, uint8_t ident,
                            TBindTrim trim, uint16_t changeCode, int y, TBindFollowUp followUp = {});
// The same with a caption given as text.
TBorlexEdit* PlaceBoundEdit(TW3PropertyFrame* frame, const QString& name, const QString& caption,
                            uint8_t ident, TBindTrim trim, uint16_t changeCode, int y,
                            TBindFollowUp followUp = {});
// A label "Macro:" above a memo that stores the property as StoredMacroText says and reports 320.
TBorlexMemo* PlaceMacroMemo(TW3PropertyFrame* frame, uint8_t ident, bool joinLines, int y, int height);

// A label with the text number and a colon above a drop-down list of the property at y; a choice
// the user makes (not the filling) calls chosen.
TBorlexCBDropDownList* PlaceChoiceList(TW3PropertyFrame* frame, const QString& name, uint16_t textNumber,
                                       uint8_t ident, int y, std::function<void()> chosen);

// Two radio buttons at y (the first at the left, the second beside it) storing the byte property:
// firstValue for the first, the other of 0 and 1 for the second.
void PlaceBoundRadioPair(TW3PropertyFrame* frame, TBorlexRadioButton*& first, const QString& firstName,
                         uint16_t firstText, TBorlexRadioButton*& second, const QString& secondName,
                         uint16_t secondText, uint8_t ident, uint16_t changeCode, int y,
                         TBindFollowUp followUp = {}, uint8_t firstValue = 0);
// The frame's object shows its child nodes in the tree anew (a code list that came or went).
void RefreshTreeChildren(TW3PropertyFrame* frame);

// The template node above the frame's object shows its image anew (its computation changed).
void RefreshNodeImage(TW3PropertyFrame* frame);

// The first line of the combo box whose last bracket content is the value; -1 when there is none.
int IndexOfBracketContent(const QComboBox* combo, const QString& value, Qt::CaseSensitivity sensitivity);

// Checks the button of the stored byte.
void FillRadioPair(TBorlexRadioButton* first, TBorlexRadioButton* second, uint8_t value,
                   uint8_t firstValue = 0);

} // namespace XMLFrameControls
