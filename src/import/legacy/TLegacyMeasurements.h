/*
 * Declares the objects that the older measurement configuration is read into: data records whose
 * Load takes a TSReader and fills public fields. Children hang below their parent in TColl
 * collections or single unique_ptr members, so a root object owns the tree beneath it. Option
 * words are kept as raw integers, and a few small getters test single bits of them. The query
 * loader in TLegacyQueries.cpp builds on two of these types, TIVO_Selections and TSVO_InvID. The
 * scope class at the top holds no stream data but a list that is current while a load runs.
 */
#pragma once

#include "import/legacy/TColl.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <set>

// Known here by name alone. Code that creates or destroys a TIVO_ExtField or a TBWO_CompListEntry
// needs the full definition from TLegacyObjectTypes.h, because their unique_ptr members must be
// able to delete the entry.
class TLTO_TblFldEntry;

// The measurement configuration of the older generation: investigation and data types
// ("Borlex20-INVDEF", root TIVO_INV), data-type options ("Borlex20-DTOPTIONS", root TDTO_DTOptions),
// methods ("Borlex20-Methoden", root TIVO_Methoden), comparison lists ("Borlex20-CompListObj", root
// TBWO_CompListObj) and the measurement-data selections ("Borlex30-Selection", TIVO_Selections).

// The data types whose texts are Cyrillic (code page 1251). It exists only while a scope of it
// lives (the measurement description's folder load); without it nothing switches.
class TLegacyRussianDataTypesScope
{
public:
    TLegacyRussianDataTypesScope();
    ~TLegacyRussianDataTypesScope();
    // Not copyable: FPrevious ties a scope to its place in the nesting, and a copy would claim the
    // same place with a list of its own.
    TLegacyRussianDataTypesScope(const TLegacyRussianDataTypesScope&) = delete;
    TLegacyRussianDataTypesScope& operator=(const TLegacyRussianDataTypesScope&) = delete;
    // The list of the innermost scope, none outside every scope.
    static std::set<QString>* Current();

private:
    // Lives inside the scope object, so a pointer taken from Current() must not be kept beyond the
    // end of that scope.
    std::set<QString> FList;
    // The list of the scope around this one, which makes nesting possible. Scopes therefore have
    // to end in the reverse order of their creation, as local variables do.
    std::set<QString>* FPrevious;
};

// Common head of the described objects below. The meaning of the bits in IV_Options depends on the
// derived class; TIVO_DatSelection, for one, tests bit 0.
class TIVO_GenericDes : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString IV_Desc;
    QString IV_Name;
    int32_t IV_Options = 0;
};

class TIVO_INVTYP : public TIVO_GenericDes
{
public:
    void Load(TSReader& reader) override;
    QStringList DatTypes;
};

class TBAO_ShortCut : public TSObject
{
public:
    TBAO_ShortCut() = default;
    // The parameter order differs from the member order: the letter stands between shift and alt,
    // and ctrl comes last. With three bool parameters a mix-up compiles silently: (false, "K",
    // true, false) means Alt with K, not Ctrl with K.
    TBAO_ShortCut(bool shift, const QString& letter, bool alt, bool ctrl)
        : Shift(shift), Ctrl(ctrl), Alt(alt), Letter(letter)
    {
    }
    void Load(TSReader& reader) override;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    QString Letter;
};

class TIVO_ExtField : public TSObject
{
public:
    TIVO_ExtField();
    void Load(TSReader& reader) override;
    QString OrgName;
    QString OrgUnit;
    QString ExtTabName;
    QString ExtTabUnit;
    QStringList Properties;
    int32_t Param_ID = 0;
    // Null in a newly built object unless the constructor or Load sets it; the field description
    // is owned here and not shared with an object type.
    std::unique_ptr<TLTO_TblFldEntry> FieldObj;
    QString ExtTabField;
};

class TIVO_STFGRP : public TIVO_GenericDes
{
public:
    void Load(TSReader& reader) override;
    QString STF_Tab;
    // A stored number beside the collection. Code that walks the fields should take its bound from
    // STF_Fields->Count(), since the declaration does not tie the two together.
    int16_t STF_CNT = 0;
    // Collection of TIVO_ExtField.
    std::unique_ptr<TColl> STF_Fields;
};

class TIVO_DATTYP : public TIVO_GenericDes
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> STF_GRPS;
    std::unique_ptr<TBAO_ShortCut> ShortCut;
};

class TIVO_INV : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> INV_InvTypes;
    std::unique_ptr<TColl> INV_DatTypes;
};

class TIVO_Selector : public TIVO_GenericDes
{
public:
    void Load(TSReader& reader) override;
    // Joins the pieces with nothing between them, so blanks and operators must already be part of
    // the pieces: "A=1" and " AND B=2" give "A=1 AND B=2". An empty Filter gives an empty string.
    QString GetFilterString() const { return Filter.join(QString()); }
    QStringList Filter;
    QStringList Fields;
    QString StartDate;
    QString EndDate;
    QString StartTime;
    QString EndTime;
    QString SmpName;
};

class TIVO_DatSelection : public TIVO_GenericDes
{
public:
    void Load(TSReader& reader) override;
    // Bit 0 of the inherited option word: 1 and 3 answer true, 0 and 2 answer false.
    bool IsForAllDatTypes() const { return (IV_Options & 1) != 0; }
    std::unique_ptr<TColl> Selectors;
};

// Is a collection itself, where the other roots hold one as a member. A saved query owns one as
// well: TWQ_ObjQuery::Load reads it from major 2 on and creates an empty one for older streams.
class TIVO_Selections : public TColl
{
public:
    void Load(TSReader& reader) override;
};

class TIVO_Methode : public TSObject
{
public:
    void Load(TSReader& reader) override;
    int32_t MethodId = 0;
    QString Name;
    QString Comment;
    QString DIN;
    QString EU_Norm;
    QString ISO_Norm;
};

class TIVO_DatTypMethoden : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString DatTypDesc;
    std::unique_ptr<TColl> DTMethoden;
};

class TIVO_Methoden : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> Methoden;
};

class TDTO_FieldList : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString FD_Name;
    QStringList FD_Fields;
    int32_t FD_Options = 0;
    bool FD_Standard = false;
};

// Bit 0 of PL_Options switches the check on and bit 3 makes it an error. The two are independent:
// 9 is an enabled error, 1 an enabled message and 8 a disabled error.
class TDTO_Plausibility : public TSObject
{
public:
    void Load(TSReader& reader) override;
    bool GetEnabled() const { return (PL_Options & 1) != 0; }
    bool GetIsErrorType() const { return (PL_Options & 8) != 0; }
    // Defined as the opposite of the error type, so exactly one of the two holds, even for a check
    // that is disabled.
    bool GetIsMessageType() const { return !GetIsErrorType(); }
    QString PL_Name;
    QString PL_Expression;
    QString PL_Message;
    int32_t PL_Options = 0;
};

class TDTO_CalcFormula : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString CF_Name;
    QString CF_Formula;
    int32_t CF_Options = 0;
};

class TDTO_Filter : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString FL_Name;
    QStringList FL_Expressions;
    int32_t FL_Options = 0;
};

class TDTO_ColorSheme : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString CS_Name;
    QStringList CS_Colors;
    int32_t CS_Options = 0;
};

class TDTO_DatType : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString IV_Desc;
    std::unique_ptr<TColl> Fields;
    std::unique_ptr<TColl> Filters;
    std::unique_ptr<TColl> Colors;
    std::unique_ptr<TColl> Formeln;
    std::unique_ptr<TColl> Plausibs;
};

class TDTO_SetOfOptions : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString SO_Name;
    std::unique_ptr<TColl> SO_DTOptions;
    int32_t SO_Options = 0;
};

class TDTO_DTOptions : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> SetsOfOptions;
};

class TBWO_CompListEntry : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TLTO_TblFldEntry> Field;
    double Value = 0.0;
    QStringList Faktoren;
    int32_t Options = 0;
    QString Formula;
};

class TBWO_CompList : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString ListName;
    QString Short;
    QString Stand;
    std::unique_ptr<TColl> CompListEntry;
    QStringList Formeln;
    int32_t Options = 0;
};

class TBWO_CompListGroup : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString GroupName;
    QString Short;
    std::unique_ptr<TColl> Group;
    QStringList Formeln;
    int32_t Options = 0;
};

class TBWO_DatTypListen : public TSObject
{
public:
    void Load(TSReader& reader) override;
    QString DatTyp;
    std::unique_ptr<TColl> Listen;
    int32_t Options = 0;
};

class TBWO_CompListObj : public TSObject
{
public:
    void Load(TSReader& reader) override;
    std::unique_ptr<TColl> CompObj;
};

class TSVO_InvID : public TSObject
{
public:
    TSVO_InvID() = default;
    // Explicit, so that a QString does not turn into an id by accident. The query loader uses this
    // constructor directly, because its records store the id as bare text and not as a nested
    // object.
    explicit TSVO_InvID(const QString& id) : FInvID(id) {}
    void Load(TSReader& reader) override;
    QString GetInvIDAsString() const { return FInvID; }
    QString FInvID;
};

// Covers the classes of this header. RegisterLegacyQueryClasses does not register TIVO_Selections,
// although a query reads one as a nested object.
void RegisterLegacyMeasurementClasses();
