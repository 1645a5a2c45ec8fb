/*
 * Describes one measuring method and checks it against the other methods of its list. The parent
 * object serves as that list, both for handing out a number on adding and for finding duplicates
 * during validation. A method therefore has to sit in a method list before it can be valid.
 */
#include "measurements/model/TW_MesValueMethod.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MesValueMethods.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesValueMethod, TW_Borlex)

namespace TWMesValueMethodDetail {

// Invalid without a message of its own.
bool RefuseSilently(TTW_ValidInfo& validInfo, TW_Borlex* method)
{
    validInfo.IsValid = false;
    validInfo.InvalidClass = method;
    validInfo.ErrorNumber = 0;
    validInfo.ErrorMessage.clear();
    return false;
}

} // namespace TWMesValueMethodDetail

void TWClass_MesValueMethod::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropIdent);
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropDIN);
    InitProperty<TW_PropertyString>(PropEU);
    InitProperty<TW_PropertyString>(PropISO);
    InitProperty<TW_PropertyString>(PropComment);
}

void TWClass_MesValueMethod::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8107;
}

void TWClass_MesValueMethod::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Without a parent there are no numbers to compare with, so the method keeps the one it has.
    if (ParentBorlex())
        SetIdent(ParentBorlex()->NeedNextFreeCollectionItemID(PropIdent));
}

bool TWClass_MesValueMethod::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (Name().isEmpty())
        return validInfo.Refuse(this, 8008, true);
    const TWClass_MesValueMethods* methods = MethodList();
    if (!methods)
        return TWMesValueMethodDetail::RefuseSilently(validInfo, this);
    // The loop meets this method too, so a count of 1 means that the number is unique. With 5 "A"
    // and 5 "B" in the list, checking "A" counts 2 and remembers "B" as the differing one.
    int32_t sameNumber = 0;
    const TWClass_MesValueMethod* differing = nullptr;
    for (qsizetype i = 0; i < methods->Count(); ++i) {
        const TWClass_MesValueMethod* method = methods->Method(i);
        if (!method || method->Ident() != Ident())
            continue;
        ++sameNumber;
        if (!differing && method->Name() != Name())
            differing = method;
    }
    if (sameNumber <= 1)
        return true;
    if (differing) {
        validInfo.Refuse(this, 8007);
        // Set after Refuse, so that the text with the number and the other method's name is the
        // one that stays.
        validInfo.ErrorMessage = LocalizedStringFmt(8007, {Ident(), differing->Name()});
        return false;
    }
    return TWMesValueMethodDetail::RefuseSilently(validInfo, this);
}

QString TWClass_MesValueMethod::GetNameWithDIN() const
{
    // The name "Lead" with the DIN text "123" gives "Lead[123]", while "Lead DIN 123" stays as it
    // is.
    if (DIN().isEmpty() || Name().contains(u"DIN"_s, Qt::CaseSensitive))
        return Name();
    return Name() + u'[' + DIN() + u']';
}

TWClass_MesValueMethods* TWClass_MesValueMethod::MethodList() const
{
    return dynamic_cast<TWClass_MesValueMethods*>(ParentBorlex());
}
