/*
 * Holds a named list of selectors and answers questions about it by walking the child collection
 * at property 1. Most of the work is passed on to the selectors: they build the expressions, and
 * this class filters, collects or changes them. Quick configuration writes a new parameter or
 * macro back into the matching selectors. The loop methods form a pair: one spreads the first
 * selector into one text entry per value, the other takes such an entry and stores it in that
 * selector again.
 */
#include "querymodel/TW_PreSelection.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_StringLists.h"
#include "querymodel/TWFrame_NamedPreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PreSelection, TW_Borlex)

// The named selections of a query.
constexpr uint16_t PreSelectionsClassNumber = 425;

void TWClass_PreSelection::InitProperties()
{
    TW_Borlex::InitProperties();
    // The numbers are the keys of the accessors: Selectors() asks for child 1 and SelectionName()
    // reads string 2. The loops below use the result of Selectors() without a null test, so this
    // child has to exist.
    InitBorlexClass<TWClass_Selectors>(1, 1);
    InitProperty<TW_PropertyString>(2);
}

QString TWClass_PreSelection::GetUserClassName() const
{
    // The name serves as title just directly below a parent of class 425; there an empty name
    // shows text 1042 in angle brackets. Elsewhere the title is the general text 3320.
    if (HasAsDirectParent(PreSelectionsClassNumber)) {
        if (SelectionName().isEmpty())
            return u'<' + LocalizedString(1042) + u'>';
        return SelectionName();
    }
    return LocalizedString(3320);
}

bool TWClass_PreSelection::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(SelectionName());
    return true;
}

TWClass_Selectors* TWClass_PreSelection::Selectors() const
{
    return ChildAs<TWClass_Selectors>(1);
}

bool TWClass_PreSelection::HasQVSelectors(std::vector<std::pair<QString, TWClass_Selector*>>* list) const
{
    bool found = false;
    const TWClass_Selectors* selectors = Selectors();
    for (qsizetype i = 0; i < selectors->Count(); ++i) {
        TWClass_Selector* selector = selectors->Item(i);
        if (!selector || !selector->AllowQuickConfig())
            continue;
        found = true;
        // Without a list the caller wants a yes or no, so the first hit ends the search.
        if (!list)
            break;
        list->emplace_back(selector->SelectorName(), selector);
    }
    return found;
}

bool TWClass_PreSelection::HasChangedQVSelectors(const QString& selectorName, const QString& parameterText)
{
    bool changed = false;
    const TWClass_Selectors* selectors = Selectors();
    for (qsizetype i = 0; i < selectors->Count(); ++i) {
        TWClass_Selector* selector = selectors->Item(i);
        // The loop goes on after a match, so several selectors of the same name all take the new
        // text.
        if (!selector || !selector->AllowQuickConfig() ||
            selector->SelectorName().compare(selectorName, Qt::CaseInsensitive) != 0)
            continue;
        // With a placeholder the macro stays and the parameter alone changes; without one the text
        // replaces the whole condition.
        if (selector->HasParam())
            selector->SetSelectorDefaultParam(parameterText);
        else
            selector->SetExpressionMacro(parameterText);
        changed = true;
    }
    return changed;
}

void TWClass_PreSelection::AddSelectorsToList(QStringList& list) const
{
    const TWClass_Selectors* selectors = Selectors();
    for (qsizetype i = 0; i < selectors->Count(); ++i) {
        const TWClass_Selector* selector = selectors->Item(i);
        if (!selector)
            continue;
        // The try block sits inside the loop so that one failing selector is skipped and the later
        // ones are still added.
        try {
            const QString expression = selector->Expression();
            if (!expression.isEmpty())
                list.append(expression);
        } catch (const EBorlexError&) {
            // A numeric parameter that is no number selects nothing out.
        }
    }
}

TWClass_Selector* TWClass_PreSelection::GetLOOPSelection(QStringList& list) const
{
    const TWClass_Selectors* selectors = Selectors();
    TWClass_Selector* first = selectors->Count() > 0 ? selectors->Item(0) : nullptr;
    if (!first)
        return nullptr;
    // A conversion error raised by Expression() is not caught here and reaches the caller, unlike
    // in AddSelectorsToList().
    const QString expression = first->Expression();
    const qsizetype loop = expression.toUpper().indexOf(u"HASLOOP"_s);
    if (loop < 0)
        return nullptr;
    QStringList values;
    int endIndex = 0;
    // 7 is the length of HASLOOP, so the search for values starts right behind the word.
    const int from = static_cast<int>(loop + 7);
    const qsizetype open = expression.indexOf(u'(', from);
    // With an opening bracket after HASLOOP the values are parsed as a list, otherwise the rest of
    // the text is read as quoted items.
    if (open >= 0)
        Ext_ParseValueList(expression, from, values, endIndex);
    else
        Ext_AddQuotedItems(expression.mid(from), values);
    // The expression text before the blank that precedes HASLOOP.
    QString head = expression.left(loop);
    if (head.endsWith(u' '))
        head.chop(1);
    // For "CODE HASLOOP('A','B')" the head is "CODE", and value A gives "CODE HAS %STRINGPARAM", a
    // tab and A.
    for (const QString& value : values)
        list.append(head + u" HAS %STRINGPARAM"_s + u'\t' + value);
    return first;
}

void TWClass_PreSelection::SetLOOPSelection(const QString& text)
{
    const TWClass_Selectors* selectors = Selectors();
    TWClass_Selector* first = selectors->Count() > 0 ? selectors->Item(0) : nullptr;
    if (!first)
        return;
    // Reverses an entry of GetLOOPSelection(): the part before the first tab becomes the macro,
    // the rest its parameter. Text without a tab becomes the macro as a whole and empties the
    // parameter, so no value of an earlier choice remains.
    const qsizetype tab = text.indexOf(u'\t');
    first->SetExpressionMacro(tab < 0 ? text : text.left(tab));
    first->SetSelectorDefaultParam(tab < 0 ? QString() : text.mid(tab + 1));
}

bool TWClass_PreSelection::HasRelatedSelection(const QString& objectName) const
{
    const TWClass_Selectors* selectors = Selectors();
    for (qsizetype i = 0; i < selectors->Count(); ++i) {
        const TWClass_Selector* selector = selectors->Item(i);
        // A selector without an object counts as related to every object name.
        if (selector && (selector->UndefinedObject() ||
                         selector->SelectionObject().compare(objectName, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

const TW_MetaClass& TWClass_PreSelection::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The pointer comparison tells whether this very object is the reference; for another
    // reference the base class chooses the frame.
    if (referenceType == this)
        return TWFrame_NamedPreSelection::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
