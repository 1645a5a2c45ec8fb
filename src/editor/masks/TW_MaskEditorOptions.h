#pragma once

// The spell-check switches of the data editor, process-wide: marks under misspelled codes
// ("SpellChecker", default on) and leaving the word being typed unmarked ("SpellCheckerWord",
// default off). They are read from the per-user registry ("ChildWindows\LOCEDIT", "EditOptions")
// on first use; setting one writes it there at once.
bool MaskEditorSpellChecker();
void SetMaskEditorSpellChecker(bool enabled);
bool MaskEditorSpellCheckerWord();
void SetMaskEditorSpellCheckerWord(bool enabled);
// Forget what was read, so that the next use reads the registry again.
void ResetMaskEditorOptions();
