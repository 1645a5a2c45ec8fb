#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

// A list of codes to search for (masks with "%" and "_", or "INTREE(code, ...)" for a code and
// everything below it in the dictionary's code tree), with the quantifiers and certainty marks a
// found code may carry.
class TWClass_SVQ_SearchDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_SearchDef)

    enum : uint8_t
    {
        PropSingleDef = 1,
        PropSingleQuant = 2,
        PropSingleFZ = 3,
    };

    void InitProperties() override;

    QString SingleDef() const { return GetPVString(PropSingleDef); }
    void SetSingleDef(const QString& value) { SetPVString(PropSingleDef, value); }
    QString SingleQuant() const { return GetPVString(PropSingleQuant); }
    void SetSingleQuant(const QString& value) { SetPVString(PropSingleQuant, value); }
    QString SingleFZ() const { return GetPVString(PropSingleFZ); }
    void SetSingleFZ(const QString& value) { SetPVString(PropSingleFZ, value); }

    // Splits the three texts into the lists below; called after every change and before matching.
    // Every "INTREE(a, b)" of the definition gives the entries "INTREEa", "INTREEb" first, then
    // the remaining comma-separated codes follow.
    void Prepare();
    bool DefIsEmpty() const { return SingleDef().isEmpty(); }
    // Punctuation marks ("P:", "S:") have no place in a list of codes.
    bool HasPunctuationMark() const { return SingleDef().contains(u':'); }

    // Run-time only, filled by Prepare.
    QStringList ListDef;
    QStringList ListQuant;
    QStringList ListFZ;
};
