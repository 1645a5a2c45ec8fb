#pragma once

class TDictionaryQueryHelper;
class TWClass_Dictionary;

// The code search of one coded input field: the field's current codes and their translation go to
// the code-search dialog, and the chosen result comes back into the query helper as the field takes
// it (one code, long texts of several codes, or a code inserted at the caret of a code string).
// True when the user applied a choice; otherwise the field's values stay as they are.
bool ExecuteDictionaryQuery(TWClass_Dictionary* dictionary, TDictionaryQueryHelper& queryHelper);
