#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_MesValueMethods;

// A measuring (investigation) method that a measured value's extension names by its number:
// number, name and the standards that describe it.
class TWClass_MesValueMethod : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueMethod)

    enum : uint8_t
    {
        PropIdent = 1,
        PropName = 2,
        PropDIN = 3,
        PropEU = 4,
        PropISO = 5,
        PropComment = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override { return Name(); }
    int32_t ClassImageIndex() const override { return 110; }
    TWVariant GetSortValue() const override { return TWVariant(Name()); }
    // A method added to a list takes the largest number of the list plus 1.
    void AfterAddCollectionItem() override;
    // 8008 without a name; 8007 when another method of the list has the same number and another
    // name. Two methods of one number and name are invalid without a message, and so is a method
    // outside a list.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    int32_t Ident() const { return GetPVInt32(PropIdent); }
    void SetIdent(int32_t ident) { SetPVInt32(PropIdent, ident); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString DIN() const { return GetPVString(PropDIN); }
    void SetDIN(const QString& text) { SetPVString(PropDIN, text); }
    QString EU() const { return GetPVString(PropEU); }
    void SetEU(const QString& text) { SetPVString(PropEU, text); }
    QString ISO() const { return GetPVString(PropISO); }
    void SetISO(const QString& text) { SetPVString(PropISO, text); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& text) { SetPVString(PropComment, text); }

    // The name, followed by "[" + DIN + "]" when there is a DIN standard that the name does not
    // mention ("DIN", case-sensitive).
    QString GetNameWithDIN() const;
    TWClass_MesValueMethods* MethodList() const;
};
