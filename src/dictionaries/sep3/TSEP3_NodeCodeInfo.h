#pragma once

#include "foundation/model/TDictionaryQueryRestriction.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>

class TWClass_BorlexTreeNode;
class TWClass_DictionaryCode;

// What a node of a SEP3 code tree stands for.
enum class TSEP3_CodeType : uint8_t
{
    sct_Unknown,
    sct_Code,
    sct_Zahl,
    sct_GradZahl,
    sct_ProzentZahl,
    sct_Munsell,
};

// One code node of a SEP3 code tree resolved against its dictionary: the code without prefix,
// marker and quantifier, a copy of the dictionary code found (or, for numbers and soil colours,
// a run-time code carrying their code types), its texts and the error of the resolution.
class TSEP3_NodeCodeInfo
{
public:
    TSEP3_NodeCodeInfo();
    // An info that GetNodeCodeInfo of the SEP3 code tree fills, which resets it first: its code is
    // made by that reset (until then DictCode is none).
    struct TToBeResolved
    {
    };
    explicit TSEP3_NodeCodeInfo(TToBeResolved);
    ~TSEP3_NodeCodeInfo();
    TSEP3_NodeCodeInfo(const TSEP3_NodeCodeInfo&) = delete;
    TSEP3_NodeCodeInfo& operator=(const TSEP3_NodeCodeInfo&) = delete;

    // Back to the state of a new info; AlterDict and Restriction, which the caller sets, stay.
    void Reset();
    // Copies the code, sets CodeFound, and TypOK when the code has a type.
    void SetDictCode(const TWClass_DictionaryCode& code);
    // TypOK and one of the code's types has the type option in the dictionary of DicDesc.
    bool NormTypeInCodeTypeList(uint32_t normType) const;
    // The code carries the type id (false without a code).
    bool HasType(uint32_t typeID) const;
    bool IsNumber() const
    {
        return TheType == TSEP3_CodeType::sct_Zahl || TheType == TSEP3_CodeType::sct_GradZahl ||
               TheType == TSEP3_CodeType::sct_ProzentZahl;
    }

    QString TheCode;
    TSEP3_CodeType TheType = TSEP3_CodeType::sct_Unknown;
    bool HasSZ = false;
    QString DicDesc;
    TDictionaryQueryRestriction Restriction;
    int32_t Err = 0;
    QChar FZ = QChar(u' ');
    int32_t Zahl = 0;
    QChar GGZ = QChar(u' ');
    std::unique_ptr<TWClass_DictionaryCode> DictCode;
    bool CodeFound = false;
    bool TypOK = false;
    TWClass_BorlexTreeNode* Node = nullptr; // not owned
    QString CodeLong;
    QString Klar;
    QString AlterDict;
};
