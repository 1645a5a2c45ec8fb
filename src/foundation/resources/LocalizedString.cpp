/*
 * Looks up user-visible texts by number and decorates them with colons, brackets, separators or
 * formatted arguments. LocalizedString is the base of nearly all these forms: it asks the table of
 * the active solution design, then the global one, and the other functions build on its result.
 * The design table and the context-help key code are process-wide slots without locking, reached
 * through setters and getters. An empty text is a normal result, and the decorating forms still
 * add their characters to it.
 */
#include "foundation/resources/LocalizedString.h"

#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace LocalizedStringDetail {

// Returns the slot itself by reference, so the setter and the getter share one pointer. The slot
// does not own the table.
const TWClass_StringResources*& SolutionDesignTable()
{
    static const TWClass_StringResources* table = nullptr;
    return table;
}

uint16_t& HelpKeyCode()
{
    static uint16_t keyCode = 112;
    return keyCode;
}

// An empty text becomes a lone ":", while "Name:" stays unchanged.
QString WithColon(const QString& text)
{
    return text.endsWith(u':') ? text : text + u':';
}

// Works on its own copy and on one UTF-16 unit, so a letter whose capital form needs two
// characters, such as "ß", stays as it is.
QString UpperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A list line carries its one-byte value in place of an object.
void* ValueObject(uint8_t value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

} // namespace LocalizedStringDetail

QString LocalizedString(uint16_t resourceId)
{
    if (resourceId == 0)
        return QString();
    if (const TWClass_StringResources* design = SolutionDesignStringResources()) {
        // An empty design text counts as not overridden, so a design needs to hold only the texts
        // it changes.
        QString text = design->GetResource(resourceId);
        if (!text.isEmpty())
            return text;
    }
    if (const TWClass_StringResources* table = GlobalStringResources())
        return table->GetResource(resourceId);
    return QString();
}

QString LocalizedStringFmt(uint16_t resourceId, const TWVariants& args)
{
    const QString text = LocalizedString(resourceId);
    if (text.isEmpty())
        return text;
    return Ext_Format(text, args);
}

QString LocalizedStringFmtColon(uint16_t resourceId, const TWVariants& args)
{
    return LocalizedStringDetail::WithColon(LocalizedStringFmt(resourceId, args));
}

// Goes to the table entry directly instead of through GetResource, because the language fallback
// there would hide that a translation is missing. A missing table or entry gives the empty text.
QString ResourceStringInLanguage(uint16_t resourceId, TResourceLanguage language)
{
    if (resourceId == 0)
        return QString();
    const TWClass_StringResources* table = GlobalStringResources();
    const TWClass_StringResourceEntry* entry = table ? table->FindResourceEntry(resourceId) : nullptr;
    return entry ? entry->GetResourceString(language) : QString();
}

QString LocalizedStringColon(uint16_t resourceId)
{
    return LocalizedStringDetail::WithColon(LocalizedString(resourceId));
}

QString LocalizedStringColonBlank(uint16_t resourceId)
{
    return LocalizedStringColon(resourceId) + u' ';
}

QString LocalizedStringUpperFirst(uint16_t resourceId)
{
    return LocalizedStringDetail::UpperFirst(LocalizedString(resourceId));
}

QString LocalizedStringUpperFirstColon(uint16_t resourceId)
{
    // The capital is set first and the colon last, so "name" becomes "Name:".
    return LocalizedStringDetail::WithColon(LocalizedStringUpperFirst(resourceId));
}

QString LocalizedStringEllipsis(uint16_t resourceId)
{
    return LocalizedString(resourceId) + u"..."_s;
}

QString LocalizedStringEquals(uint16_t resourceId)
{
    return LocalizedString(resourceId) + u'=';
}

QString LocalizedTextInParens(uint16_t resourceId)
{
    return u'(' + LocalizedString(resourceId) + u')';
}

QString LocalizedStringAngled(uint16_t resourceId)
{
    return u'<' + LocalizedString(resourceId) + u'>';
}

QString AutomaticInParens()
{
    return LocalizedTextInParens(1038);
}

QString LocalizedStringJoin(uint16_t idA, const QString& separator, uint16_t idB)
{
    return LocalizedString(idA) + separator + LocalizedString(idB);
}

QString LanguageFolderName()
{
    // The user languages without a case of their own, Italian or Spanish for example, share the
    // English folder.
    switch (UserLanguage()) {
    case gstr_german:
        return u"GERMAN"_s;
    case gstr_france:
        return u"FRENCH"_s;
    case gstr_russian:
        return u"RUSSIAN"_s;
    default:
        return u"ENGLISH"_s;
    }
}

// Splits the seconds by division and remainder: 93784 gives 1 day, 2 hours (7384 / 3600), 3
// minutes (184 / 60) and 4 seconds. Integer division truncates towards zero, so a negative
// duration has no positive part and nothing is appended.
QString Ext_DurationText(int32_t seconds)
{
    QString text;
    const auto part = [&text](int32_t count, uint16_t unitText) {
        // The blank stands before each part, so a text that is not empty begins with one; callers
        // can append it directly to a word.
        if (count > 0)
            text += u' ' + QString::number(count) + LocalizedString(unitText);
    };
    part(seconds / 86400, 5426);
    part(seconds % 86400 / 3600, 5425);
    part(seconds % 3600 / 60, 5424);
    part(seconds % 60, 5423);
    return text;
}

QString FormatDurationBetween(double a, double b)
{
    // Capped at 2147483647 seconds, about 24855 days, before the cast; a larger difference could
    // otherwise turn negative and give an empty text.
    const qint64 seconds = std::min<qint64>(Ext_SecondsBetween(a, b), std::numeric_limits<int32_t>::max());
    return Ext_DurationText(static_cast<int32_t>(seconds));
}

uint16_t ContextHelpKeyCode()
{
    return LocalizedStringDetail::HelpKeyCode();
}

void SetContextHelpKeyCode(uint16_t keyCode)
{
    LocalizedStringDetail::HelpKeyCode() = keyCode;
}

QString ListEntryNotAllowedMessage(bool withHelpHint)
{
    QString text = LocalizedString(1636);
    if (!withHelpHint)
        return text + u'.';
    QString hint = LocalizedString(2788);
    // Key codes of function keys run upwards from 112 for F1, so subtracting 111 gives the key's
    // number: 112 leaves "F1", 123 makes it "F12".
    hint.replace(u"F1"_s, u'F' + QString::number(int(ContextHelpKeyCode()) - 111));
    return text + u' ' + hint;
}

int FillValueTextList(TBorlexStringList& strings, std::span<const TValueTextEntry> entries, uint8_t value)
{
    strings.Clear();
    for (const TValueTextEntry& entry : entries)
        strings.AddObject(LocalizedString(entry.TextNumber), LocalizedStringDetail::ValueObject(entry.Value));
    // Searched afterwards: a sorted list may have moved lines while it was filled.
    for (int index = strings.Count() - 1; index >= 0; --index) {
        if (strings.Objects(index) == LocalizedStringDetail::ValueObject(value))
            return index;
    }
    return -1;
}

// Passing null ends the design look-up, and LocalizedString then goes straight to the global
// table.
void SetSolutionDesignStringResources(const TWClass_StringResources* table)
{
    LocalizedStringDetail::SolutionDesignTable() = table;
}

const TWClass_StringResources* SolutionDesignStringResources()
{
    return LocalizedStringDetail::SolutionDesignTable();
}
