#pragma once

#include "dictionaries/model/TDictionaryQueryHelper.h"

#include <QString>

class TDictionaryQueryHelper;
class TWClass_Dictionary;

// The code search of one coded input field: the field's current codes and their translation go to
// the code-search dialog, and the chosen result comes back into the query helper as the field takes
// it (one code, long texts of several codes, or a code inserted at the caret of a code string).
// True when the user applied a choice; otherwise the field's values stay as they are.
bool ExecuteDictionaryQuery(TWClass_Dictionary* dictionary, TDictionaryQueryHelper& queryHelper);

// A plain code search with a query helper of its own: the text is shown as the current codes, the
// search options as given; true with the dialog's result text when the user applied a choice.
bool SearchDictionaryCode(TWClass_Dictionary* dictionary, const QString& text, TSIDOptions searchOptions,
                          QString& result);

// Appends a chosen code to the text of an edit field (behind a "," when the text is not empty).
// Without a dictionary the user is told that the field has none (2737), and nothing changes.
// True when a code was appended.
bool AppendDictionaryCodeToEdit(TWClass_Dictionary* dictionary, QString& editText);
