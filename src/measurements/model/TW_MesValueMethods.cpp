/*
 * Holds the measuring methods, replaces them from text lines and looks them up by number or by
 * position. Lookups go through Method, which filters out bad indexes and foreign classes. Name
 * lists carry the method objects beside the texts, and GetListIndex later uses these to get from a
 * number back to a list position.
 */
#include "measurements/model/TW_MesValueMethods.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MesValueMethod.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesValueMethods, TW_Borlex)

void TWClass_MesValueMethods::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesValueMethod::StaticClass());
}

void TWClass_MesValueMethods::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Runs after the inherited check; the name comes from the method's GetSortValue.
    SortUp(false);
}

void TWClass_MesValueMethods::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8107;
}

QString TWClass_MesValueMethods::GetUserClassName() const
{
    return LocalizedString(7828);
}

void TWClass_MesValueMethods::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_MesValueMethod::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_MesValueMethod* TWClass_MesValueMethods::Method(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MesValueMethod::StaticClass())
               ? static_cast<TWClass_MesValueMethod*>(item)
               : nullptr;
}

void TWClass_MesValueMethods::ImportMethods(const QStringList& lines)
{
    struct TMethodLine
    {
        int32_t Ident = 0;
        QString Name;
        QString DIN;
        QString Comment;
    };
    // Parsed lines are collected here first, because the old methods are dropped only once no line
    // can fail any more.
    std::vector<TMethodLine> methods;
    methods.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        const QStringList fields = line.split(u';');
        bool ok = false;
        TMethodLine method;
        // An empty line fails here as well, since an empty text is no integer, and so stops the
        // whole import.
        method.Ident = fields.value(0).toInt(&ok);
        if (!ok)
            throw EBorlexError::CreateStr(u"'%1' is not a valid integer value"_s.arg(fields.value(0)));
        // QStringList::value gives an empty text for a missing field, so a line such as "7;Lead"
        // needs no length check.
        method.Name = Ext_RemoveQuotes(fields.value(1));
        method.DIN = Ext_RemoveQuotes(fields.value(2));
        method.Comment = Ext_RemoveQuotes(fields.value(3));
        methods.push_back(std::move(method));
    }
    FreeAll();
    for (const TMethodLine& line : methods) {
        auto* method = AddClassToCollection<TWClass_MesValueMethod>();
        // Set after the add, so the number of the line replaces any number given while the method
        // joined the list.
        method->SetIdent(line.Ident);
        method->SetName(line.Name);
        method->SetDIN(line.DIN);
        method->SetComment(line.Comment);
    }
}

void TWClass_MesValueMethods::GetNameList(TBorlexStringList& list, bool withDIN) const
{
    TBorlexStringListUpdate update(list);
    list.Clear();
    list.Add(QString());
    for (qsizetype i = 0; i < Count(); ++i) {
        // The object is stored as TW_Object, the type GetListIndex casts it back to; change both
        // together.
        if (TWClass_MesValueMethod* method = Method(i))
            list.AddObject(withDIN ? method->GetNameWithDIN() : method->Name(),
                           static_cast<TW_Object*>(method));
    }
}

// Compares the attached objects and not the texts, so it works for lists with and without DIN. For
// the entries "", method 3 and method 7, the number 7 gives index 2. The attached methods must
// still exist, as each one is read until a match is found.
int TWClass_MesValueMethods::GetListIndex(const TBorlexStringList& list, int32_t methodId)
{
    if (methodId <= 0)
        return 0;
    for (int i = 0; i < list.Count(); ++i) {
        const auto* method = static_cast<const TW_Object*>(list.Objects(i));
        const TW_Borlex* borlex = method ? method->AsBorlex() : nullptr;
        if (borlex && borlex->InheritsFrom(TWClass_MesValueMethod::StaticClass()) &&
            static_cast<const TWClass_MesValueMethod*>(borlex)->Ident() == methodId)
            return i;
    }
    return 0;
}

// A linear search in list order, so with duplicate numbers the earlier method wins.
TWClass_MesValueMethod* TWClass_MesValueMethods::FindMethod(int32_t methodIdent) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MesValueMethod* method = Method(i);
        if (method && method->Ident() == methodIdent)
            return method;
    }
    return nullptr;
}

QString TWClass_MesValueMethods::GetMethodName(int32_t methodIdent) const
{
    const TWClass_MesValueMethod* method = FindMethod(methodIdent);
    return method ? method->Name() : QString();
}
