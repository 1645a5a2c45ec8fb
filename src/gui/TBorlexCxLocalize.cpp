/*
 * Replaces the English captions of Qt controls with the program's own texts and turns typed date
 * words into dates. A table maps English texts to resource numbers; a translator looks all of them
 * up when it is built, and Qt then asks it for each caption. The installed translator is owned
 * here and keeps the texts it was built with, so new texts need another call of LocalizeCxTexts.
 * The date words do not depend on the translator and take the current day from a clock that
 * callers can replace.
 */
#include "gui/TBorlexCxLocalize.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace TBorlexCxLocalizeDetail {

// The marks Decorated adds to a looked-up text, so that one resource can serve several captions:
// number 5118 stands behind both "&Open..." with the dots added and "&Open" without them.
enum TCxDecoration
{
    cxd_None,
    cxd_Ellipsis,       // "..." appended
    cxd_Angle,          // "<" text ">"
    cxd_Parens,         // "(" text ")"
    cxd_EllipsisParens, // "(" text "..." ")"
};

struct TCxText
{
    // The lookup key, compared exactly: case and the ampersand count, so "and" and "AND" are
    // separate rows with the numbers 4742 and 5094.
    const char16_t* English;
    uint16_t Number;
    TCxDecoration Decoration;
};

// In the order they are applied; a later row of the same English text wins.
constexpr TCxText CxTexts[] = {
    {u"<No data to display>", 4717, cxd_Angle},
    {u"Click here to define a filter", 4750, cxd_None},
    {u"Click here to add a new row", 4751, cxd_None},
    {u"<Filter is Empty>", 4752, cxd_Angle},
    {u"Customization", 4753, cxd_None},
    {u"Columns", 6890, cxd_None},
    {u"Drag a column header here to group by that column", 4718, cxd_None},
    {u"Apply Filter", 4754, cxd_None},
    {u"Customize...", 4722, cxd_Ellipsis},
    {u"Click here to show/hide/move columns", 4723, cxd_None},
    {u"Rows", 4755, cxd_None},
    {u"Import error", 4756, cxd_None},
    {u"Yesterday", 4758, cxd_None},
    {u"Today", 4759, cxd_None},
    {u"Tomorrow", 4760, cxd_None},
    {u"Last 30 days", 4761, cxd_None},
    {u"Last 14 days", 4762, cxd_None},
    {u"Last 7 days", 4763, cxd_None},
    {u"Next 30 days", 4764, cxd_None},
    {u"Next 14 days", 4765, cxd_None},
    {u"Next 7 days", 4766, cxd_None},
    {u"Last two weeks", 4767, cxd_None},
    {u"Next two weeks", 4768, cxd_None},
    {u"Last week", 4769, cxd_None},
    {u"This week", 4770, cxd_None},
    {u"Next week", 4771, cxd_None},
    {u"Last month", 4772, cxd_None},
    {u"This month", 4773, cxd_None},
    {u"Next month", 4774, cxd_None},
    {u"Last year", 4775, cxd_None},
    {u"This year", 4776, cxd_None},
    {u"Next year", 4777, cxd_None},
    {u"Past", 4778, cxd_None},
    {u"Future", 4779, cxd_None},
    {u"equals", 4724, cxd_None},
    {u"does not equal", 4725, cxd_None},
    {u"is less than", 4726, cxd_None},
    {u"is less than or equal to", 4727, cxd_None},
    {u"is greater than", 4728, cxd_None},
    {u"is greater than or equal to", 4729, cxd_None},
    {u"like", 4730, cxd_None},
    {u"not like", 4731, cxd_None},
    {u"between", 4732, cxd_None},
    {u"not between", 4733, cxd_None},
    {u"in", 4734, cxd_None},
    {u"not in", 4735, cxd_None},
    {u"is yesterday", 4780, cxd_None},
    {u"is today", 4781, cxd_None},
    {u"is tomorrow", 4782, cxd_None},
    {u"is last 7 days", 4783, cxd_None},
    {u"is last week", 4784, cxd_None},
    {u"is last 14 days", 4785, cxd_None},
    {u"is last two weeks", 4786, cxd_None},
    {u"is last 30 days", 4787, cxd_None},
    {u"is last month", 4788, cxd_None},
    {u"is last year", 4789, cxd_None},
    {u"is past", 4790, cxd_None},
    {u"is this week", 4791, cxd_None},
    {u"is this month", 4792, cxd_None},
    {u"is this year", 4793, cxd_None},
    {u"is next 7 days", 4794, cxd_None},
    {u"is next week", 4795, cxd_None},
    {u"is next 14 days", 4796, cxd_None},
    {u"is next two weeks", 4797, cxd_None},
    {u"is next 30 days", 4798, cxd_None},
    {u"is next month", 4799, cxd_None},
    {u"is next year", 5086, cxd_None},
    {u"is future", 5087, cxd_None},
    {u"and", 4742, cxd_None},
    {u"or", 4743, cxd_None},
    {u"not", 4744, cxd_None},
    {u"blank", 4745, cxd_None},
    {u"is blank", 4740, cxd_None},
    {u"is not blank", 4741, cxd_None},
    {u"begins with", 5088, cxd_None},
    {u"does not begin with", 5089, cxd_None},
    {u"ends with", 5090, cxd_None},
    {u"does not end with", 5091, cxd_None},
    {u"contains", 5092, cxd_None},
    {u"does not contain", 5093, cxd_None},
    {u"(All)", 1733, cxd_Parens},
    {u"(Custom...)", 4721, cxd_EllipsisParens},
    {u"(Blanks)", 4719, cxd_Parens},
    {u"(NonBlanks)", 4720, cxd_Parens},
    {u"AND", 5094, cxd_None},
    {u"OR", 5095, cxd_None},
    {u"NOT AND", 5096, cxd_None},
    {u"NOT OR", 5097, cxd_None},
    {u"Filter", 5098, cxd_None},
    {u"Add &Condition", 5099, cxd_None},
    {u"Add &Group", 5100, cxd_None},
    {u"&Remove Row", 5101, cxd_None},
    {u"Clear &All", 5102, cxd_None},
    {u"press the button to add a new condition", 5103, cxd_None},
    {u"applies to the following conditions", 5104, cxd_None},
    {u"<root>", 5105, cxd_Angle},
    {u"<empty>", 5106, cxd_Angle},
    {u"Can't build filter from source", 5107, cxd_None},
    {u"Custom Filter", 5108, cxd_None},
    {u"Invalid value", 5109, cxd_None},
    {u"Use", 5110, cxd_None},
    {u"to represent any single character", 5111, cxd_None},
    {u"to represent any series of characters", 5112, cxd_None},
    {u"Show rows where:", 5113, cxd_None},
    {u"Filter builder", 5114, cxd_None},
    {u"untitled.flt", 5115, cxd_None},
    {u"Open an existing filter", 5116, cxd_None},
    {u"Save the active filter to file", 5117, cxd_None},
    {u"&Save As...", 1675, cxd_None},
    {u"&Open...", 5118, cxd_Ellipsis},
    {u"&Apply", 5119, cxd_None},
    {u"OK", 1651, cxd_None},
    {u"Cancel", 1652, cxd_None},
    {u"Filters (*.flt)|*.flt", 5120, cxd_None},
    {u"Could not convert to date", 5121, cxd_None},
    {u"Could not convert to numeric value", 5122, cxd_None},
    {u"Could not convert to time", 5123, cxd_None},
    {u"Invalid input value. Use escape key to abandon changes", 5124, cxd_None},
    {u"Value out of bounds", 5125, cxd_None},
    {u"True", 5126, cxd_None},
    {u"False", 5127, cxd_None},
    {u"&OK", 1651, cxd_None},
    {u"&Cancel", 1652, cxd_None},
    {u"&Close", 3195, cxd_None},
    {u"Cu&t", 1668, cxd_None},
    {u"&Copy", 1669, cxd_None},
    {u"&Paste", 1670, cxd_None},
    {u"&Delete", 1671, cxd_None},
    {u"&Load...", 6024, cxd_Ellipsis},
    {u"Save &As...", 1675, cxd_None},
    {u"Clear", 5128, cxd_None},
    {u"Now", 5129, cxd_None},
    {u"Invalid Date", 5130, cxd_None},
    {u"Error", 5131, cxd_None},
    {u"today", 4759, cxd_None},
    {u"yesterday", 4758, cxd_None},
    {u"tomorrow", 4760, cxd_None},
    {u"Monday", 1517, cxd_None},
    {u"Tuesday", 1551, cxd_None},
    {u"Wednesday", 1593, cxd_None},
    {u"Thursday", 1594, cxd_None},
    {u"Friday", 1596, cxd_None},
    {u"Saturday", 1598, cxd_None},
    {u"Sunday", 1603, cxd_None},
    {u"first", 1604, cxd_None},
    {u"second", 1606, cxd_None},
    {u"third", 1624, cxd_None},
    {u"fourth", 1628, cxd_None},
    {u"fifth", 1649, cxd_None},
    {u"sixth", 1678, cxd_None},
    {u"seventh", 1690, cxd_None},
    {u"bom", 1691, cxd_None},
    {u"eom", 1698, cxd_None},
    {u"now", 5129, cxd_None},
    {u"None", 5132, cxd_None},
    {u"Sort Ascending", 5133, cxd_None},
    {u"Sort Descending", 5134, cxd_None},
    {u"Clear Sorting", 5135, cxd_None},
    {u"Group By This Field", 5136, cxd_None},
    {u"Remove from grouping", 5137, cxd_None},
    {u"Group By Box", 5138, cxd_None},
    {u"Alignment", 1168, cxd_None},
    {u"Align Left", 5802, cxd_None},
    {u"Align Right", 5804, cxd_None},
    {u"Align Center", 5803, cxd_None},
    {u"Remove This Column", 5139, cxd_None},
    {u"Field Chooser", 5140, cxd_None},
    {u"Best Fit", 5141, cxd_None},
    {u"Best Fit (all columns)", 5142, cxd_None},
    {u"Footer", 5143, cxd_None},
    {u"Group Footers", 5144, cxd_None},
    {u"Sum", 5145, cxd_None},
    {u"Min", 3501, cxd_None},
    {u"Max", 3502, cxd_None},
    {u"Count", 3940, cxd_None},
    {u"Average", 5146, cxd_None},
    // The file dialog's own texts.
    {u"Look in:", 10320, cxd_None},
    {u"Back", 10321, cxd_None},
    {u"Forward", 10322, cxd_None},
    {u"Parent Directory", 10323, cxd_None},
    {u"Create New Folder", 10324, cxd_None},
    {u"List View", 3170, cxd_None},
    {u"Detail View", 10325, cxd_None},
    {u"Files of type:", 10326, cxd_None},
    {u"File &name:", 10327, cxd_None},
    {u"Directory:", 10333, cxd_None},
    {u"Name", 1087, cxd_None},
    {u"Size", 3045, cxd_None},
    {u"Type", 1071, cxd_None},
    {u"Date Modified", 10328, cxd_None},
    {u"Save As", 10329, cxd_None},
    {u"Open", 10330, cxd_None},
    {u"&Save", 6025, cxd_None},
    {u"&Open", 5118, cxd_None},
    {u"&Choose", 10331, cxd_None},
    {u"New Folder", 10332, cxd_None},
    {u"&New Folder", 10334, cxd_None},
    {u"&Rename", 10335, cxd_None},
    {u"Show &hidden files", 10336, cxd_None},
    {u"Are you sure you want to delete '%1'?", 10337, cxd_None},
};

// Menu texts of the table carry their key ("&Copy Ctrl+C"); the controls add the key themselves.
QString WithoutShortcut(const QString& text)
{
    // A tab marks the key beyond doubt, so everything from the first tab on goes, and the guess by
    // the last word below is not needed.
    if (text.contains(u'\t'))
        return text.section(u'\t', 0, 0);
    const qsizetype space = text.lastIndexOf(u' ');
    // Greater than 0 rather than found at all: a space at the very start would leave nothing in
    // front of the cut.
    if (space > 0) {
        const QString last = text.mid(space + 1);
        // The last word counts as a key if it holds a plus sign or is "Del" or "Entf" in any case.
        // So "&Copy Ctrl+C" becomes "&Copy", while "Save As" stays whole.
        if (last.contains(u'+') || last.compare(u"Del"_s, Qt::CaseInsensitive) == 0 ||
            last.compare(u"Entf"_s, Qt::CaseInsensitive) == 0)
            return text.left(space);
    }
    return text;
}

QString Decorated(const TCxText& row)
{
    // The key has to go before the marks are added. Otherwise the dots would land behind the key,
    // and the last word would no longer compare equal to "Del".
    const QString text = WithoutShortcut(LocalizedString(row.Number));
    switch (row.Decoration) {
    case cxd_Ellipsis:
        return text + u"..."_s;
    case cxd_Angle:
        return u'<' + text + u'>';
    case cxd_Parens:
        return u'(' + text + u')';
    case cxd_EllipsisParens:
        return u'(' + text + u"...)"_s;
    case cxd_None:
        break;
    }
    return text;
}

// The texts of one language, by English text.
class TCxTranslator : public QTranslator
{
public:
    // Looks up and decorates every row once. The texts are fixed from then on, and a translation
    // is a single hash lookup.
    TCxTranslator()
    {
        // Inserting an existing key replaces its value, which is what lets a later row win.
        for (const TCxText& row : CxTexts)
            FTexts.insert(QString::fromUtf16(row.English), Decorated(row));
    }
    // The base class calls itself empty as long as no translation file is loaded, and Qt sends no
    // language-change event for an empty translator. Without this override the open widgets would
    // keep their old captions.
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // The context is ignored, so a row applies to whichever class asks for that text. A text
        // that is not in the table gives a null string, which makes Qt go on to the next
        // translator and in the end use the source text.
        return FTexts.value(QString::fromUtf8(sourceText));
    }
    QString Text(const QString& english) const { return FTexts.value(english); }

private:
    QHash<QString, QString> FTexts;
};

// Owns the installed translator and is null while there is none. Qt keeps only a plain pointer, so
// the object must stay alive for as long as it is installed.
std::unique_ptr<TCxTranslator>& Installed()
{
    static std::unique_ptr<TCxTranslator> translator;
    return translator;
}

TDateWordClock& Clock()
{
    static TDateWordClock clock;
    return clock;
}

// The day the date words count from: that of the replacement clock if one is set, else the system
// date. An empty clock function tests as false.
QDate Today()
{
    return Clock() ? Clock()() : QDate::currentDate();
}

// The holiday arrives as a date-time number and is decoded for its date alone. If decoding fails
// the result is an invalid QDate, which stays invalid when days are added to it.
QDate EasterSunday(int year)
{
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!Ext_DecodeDateTime(Ext_EasterSunday(year), y, m, d, hour, minute, second, msec))
        return QDate();
    return QDate(y, m, d);
}

// The words the prefix test knows. SpecialDateWordToDate compares with its own literals, so a new
// word has to be entered in both places. No word may be the beginning of another, because the date
// editor sets the date as soon as the typed letters form a complete word.
constexpr const char16_t* DateWords[] = {u"Ostern", u"Himmelfahrt", u"Pfingsten", u"Borlex", u"jd"};

} // namespace TBorlexCxLocalizeDetail

// The application object has to exist before this is called. Calling it again swaps the translator
// for one with freshly looked-up texts.
void LocalizeCxTexts()
{
    using namespace TBorlexCxLocalizeDetail;
    auto translator = std::make_unique<TCxTranslator>();
    // Installing sends the language-change event to every widget, so the controls take the texts.
    QCoreApplication::installTranslator(translator.get());
    // Qt asks the translator installed last first, so with the new one already in place the
    // captions do not fall back to English in between. The old one has to be removed before the
    // assignment below destroys it.
    if (Installed())
        QCoreApplication::removeTranslator(Installed().get());
    Installed() = std::move(translator);
}

void UnlocalizeCxTexts()
{
    using namespace TBorlexCxLocalizeDetail;
    if (!Installed())
        return;
    // Taken out of Qt while it still exists; the removal also sends the language-change event, on
    // which the controls go back to their former texts.
    QCoreApplication::removeTranslator(Installed().get());
    Installed().reset();
}

// Gives a null string, not the English text, for a text that is not in the table.
QString LocalizedCxText(const QString& englishText)
{
    using namespace TBorlexCxLocalizeDetail;
    if (Installed())
        return Installed()->Text(englishText);
    // Without an installed translator the whole table is built for this one lookup and thrown away
    // again, which is costly in a loop.
    return TCxTranslator().Text(englishText);
}

// Takes a complete word in any case, with blanks around it allowed. For other input it returns
// false and leaves value untouched.
bool SpecialDateWordToDate(const QString& text, QDate& value)
{
    using namespace TBorlexCxLocalizeDetail;
    const QString word = text.trimmed();
    // Read once, so that the year and the comparison below rest on the same day even when midnight
    // passes during the call.
    const QDate today = Today();
    const auto is = [&word](const char16_t* candidate) {
        return word.compare(QString::fromUtf16(candidate), Qt::CaseInsensitive) == 0;
    };
    // The movable feasts follow Easter Sunday of the current year, even when that has already
    // passed. With Easter on 31 March 2024, 39 days later is 9 May and 49 days later is 19 May.
    if (is(u"Ostern"))
        value = EasterSunday(today.year());
    else if (is(u"Himmelfahrt"))
        value = EasterSunday(today.year()).addDays(39);
    else if (is(u"Pfingsten"))
        value = EasterSunday(today.year()).addDays(49);
    else if (is(u"Borlex"))
        value = QDate(2018, 10, 8);
    else if (is(u"jd")) {
        // Gives the next 3 January, counting today: on 3 January 2024 it is that same day, from 4
        // January 2024 on it is 3 January 2025.
        const QDate thisYear(today.year(), 1, 3);
        value = today <= thisYear ? thisYear : QDate(today.year() + 1, 1, 3);
    } else
        return false;
    return true;
}

// The date editor asks this after each letter to decide whether to gather it. A complete word
// counts as its own prefix, so the last letter still gets through: "Pf" fits "Pfingsten", "Px"
// fits nothing.
bool IsSpecialDateWordPrefix(const QString& text)
{
    using namespace TBorlexCxLocalizeDetail;
    const QString typed = text.trimmed();
    // Every string starts with the empty one, so without this test blank input would count as the
    // beginning of a word.
    if (typed.isEmpty())
        return false;
    for (const char16_t* word : DateWords) {
        if (QString::fromUtf16(word).startsWith(typed, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Hands back the former clock so that the caller can restore it later. Passing an empty function
// returns to the system date.
TDateWordClock SetDateWordClock(TDateWordClock clock)
{
    TDateWordClock previous = std::move(TBorlexCxLocalizeDetail::Clock());
    TBorlexCxLocalizeDetail::Clock() = std::move(clock);
    return previous;
}
