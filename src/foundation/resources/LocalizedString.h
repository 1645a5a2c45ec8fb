#pragma once

#include "foundation/resources/TResourceLanguage.h"
#include "foundation/text/TW_Variant.h"

#include <QString>

#include <cstdint>
#include <span>

class TBorlexStringList;
class TWClass_StringResources;

// Every text the system shows comes from the text tables by its number. A look-up tries the text
// table of the active solution design first (a non-empty text there wins), then the global table;
// within a table the user language, else English, else German. Text number 0 and unknown numbers
// give the empty text; nothing here raises.

QString LocalizedString(uint16_t resourceId);
// The text used as a format text; an empty text stays empty and is not formatted.
QString LocalizedStringFmt(uint16_t resourceId, const TWVariants& args);
// LocalizedStringFmt with ":" appended unless the text already ends with ":".
QString LocalizedStringFmtColon(uint16_t resourceId, const TWVariants& args);
// The text of one language from the global table only: no fallback, no solution design.
QString ResourceStringInLanguage(uint16_t resourceId, TResourceLanguage language);
// The text with ":" appended unless it already ends with ":".
QString LocalizedStringColon(uint16_t resourceId);
// LocalizedStringColon and one blank (label texts).
QString LocalizedStringColonBlank(uint16_t resourceId);
QString LocalizedStringUpperFirst(uint16_t resourceId);
QString LocalizedStringUpperFirstColon(uint16_t resourceId);
// The text followed by "...".
QString LocalizedStringEllipsis(uint16_t resourceId);
// The text followed by "=".
QString LocalizedStringEquals(uint16_t resourceId);
// "(" + text + ")".
QString LocalizedTextInParens(uint16_t resourceId);
// "<" + text + ">".
QString LocalizedStringAngled(uint16_t resourceId);
// The word Automatic in parentheses.
QString AutomaticInParens();
// The text of idA, the separator and the text of idB.
QString LocalizedStringJoin(uint16_t idA, const QString& separator, uint16_t idB);
// "GERMAN", "FRENCH" or "RUSSIAN" for those user languages, otherwise "ENGLISH": the name of
// language-specific folders and files.
QString LanguageFolderName();

// A duration as " 1d 1h 1min 1sec" with the localized unit words; parts that are 0 are left out,
// so zero and negative durations give the empty text.
QString Ext_DurationText(int32_t seconds);
// Ext_DurationText of the whole seconds between two date-time values.
QString FormatDurationBetween(double a, double b);

// The virtual-key code of the shell's context-help key; 112 (F1) until the configuration publishes
// another.
uint16_t ContextHelpKeyCode();
void SetContextHelpKeyCode(uint16_t keyCode);
// The message that an entry is not in the pick list, ended by "." or by the hint to the context
// help key.
QString ListEntryNotAllowedMessage(bool withHelpHint);

// One entry of a constant value list: a one-byte value and the text number of its caption.
struct TValueTextEntry
{
    uint8_t Value;
    uint16_t TextNumber;
};
// Fills the list with the localized captions, each line carrying its value as object; returns the
// index of the (last) line whose value equals value, -1 when none does.
int FillValueTextList(TBorlexStringList& strings, std::span<const TValueTextEntry> entries, uint8_t value);

// The text table of the active solution design, none while no design is active. The design owns
// the table; it clears the slot before freeing it.
void SetSolutionDesignStringResources(const TWClass_StringResources* table);
const TWClass_StringResources* SolutionDesignStringResources();
