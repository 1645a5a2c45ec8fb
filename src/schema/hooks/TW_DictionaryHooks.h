#pragma once

#include "foundation/resources/TResourceLanguage.h"

#include <QFlags>
#include <QString>

#include <cstdint>
#include <vector>

class TBorlexStringList;
class TDictionaryQueryRestriction;
class TW_Borlex;

// What the schema asks of the dictionaries (code lists): the registration that finds a loaded
// dictionary by its descriptor, and of one dictionary its code list and its code tree. The
// dictionaries install their registration at start-up; until then, and in runs without a system
// library, the quiet default has nothing loaded: no dictionary is found and none can be used.
//
// Code objects and tree nodes are the dictionary's own objects (TWClass_DictionaryCode and the
// nodes of its code tree); callers hold them as references only, never own or free them. A code's
// text is its string property 1.

enum class TDictionaryBuildListOption : uint32_t
{
    dicblo_AddEmptyEntry = 1u << 0,
    dicblo_OrderByTreeStructure = 1u << 1,
    dicblo_DefineListLanguage = 1u << 2,
};
Q_DECLARE_FLAGS(TDictionaryBuildListOptions, TDictionaryBuildListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDictionaryBuildListOptions)

// Options of text output: formatted field values, macros and the translation of code strings
// (set bit = ordinal).
enum class TSVO_TransOpt : uint32_t
{
    to_UseChar13 = 1u << 0,
    to_DBBackSlashTag = 1u << 1,
    to_DBFieldCharSpace = 1u << 2,
    to_WithOutReformat = 1u << 3,
    to_AsRTF = 1u << 4,
    to_StringInApostroph = 1u << 5,
    to_DateToFloat = 1u << 6,
    to_WithOutCalc = 1u << 7,
    to_IgnoreUnknownFields = 1u << 8,
    to_WithOutOr = 1u << 9,
    to_KeepEmptyFieldMacro = 1u << 10,
    to_AppendBlanks = 1u << 11,
    to_OnlyKlarTexte = 1u << 12,
    to_UseInputLanguage = 1u << 13,
    to_UseUILanguage = 1u << 14,
    to_GKtoSymbol = 1u << 15,
    to_SymboltoGK = 1u << 16,
};
Q_DECLARE_FLAGS(TSVO_TransOpts, TSVO_TransOpt)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSVO_TransOpts)

// The kind of text a translation of codes gives: standard (norm) texts, or long texts.
enum class TWB_WhatText : uint8_t
{
    DIN,
    SEP,
    Klartext,
    UserDef,
};

// One loaded dictionary. It stays valid while it is loaded.
class IBorlexDictionary
{
public:
    IBorlexDictionary() = default;
    virtual ~IBorlexDictionary() = default;
    IBorlexDictionary(const IBorlexDictionary&) = delete;
    IBorlexDictionary& operator=(const IBorlexDictionary&) = delete;

    virtual QString Descriptor() const = 0;
    // The description's option: entered codes are replaced by the dictionary's replacement codes.
    virtual bool UseRecode() const = 0;
    // The break-percentage parameter of the dictionary.
    virtual int32_t PARAMS_GetBreakProzent() const = 0;
    // The codes of a content as text of the kind, in the translation language (0: the
    // dictionary's class language); with useTheSEP the content is read by the SEP rules of the
    // selector sepDefWB. The translation reads the options to_AppendBlanks, to_OnlyKlarTexte,
    // to_UseInputLanguage and to_UseUILanguage. By default the content comes back as it is, as
    // for a dictionary that is not loaded.
    virtual QString TRANSLATE_Content(const QString& content, int32_t translateLanguage, int32_t sepDefWB,
                                      bool useTheSEP, TSVO_TransOpts options, TWB_WhatText what) const;
    // Whether the code (compared exactly) exists and carries the code type. By default no code has
    // a type.
    virtual bool TYPES_CodeHasType(const QString& code, int32_t typeNumber) const;
    // The text with its codes replaced by the dictionary's replacement codes, read by the SEP rules
    // of the selector sepDefWB when useSEP is set. By default the text comes back unchanged.
    virtual QString EDIT_RecodeCodes(const QString& value, bool useSEP, int32_t sepDefWB) const;

    // Code list: empties list, then fills it with the default long texts of the codes, each line
    // with its code object (an empty first line without one when asked). The language
    // gstr_automatic means the user language; restriction may be none.
    virtual void GetDefaultLongs(TBorlexStringList& list, TDictionaryBuildListOptions options,
                                 TResourceLanguage language,
                                 const TDictionaryQueryRestriction* restriction) const = 0;

    // Code tree: true when the tree has a node below its root.
    virtual bool TREE_HasTree() const = 0;
    // The first node, depth-first from the root, that holds the code (compared exactly); none when
    // absent or when the code no longer exists.
    virtual TW_Borlex* TREE_GetTreeNodeByCode(const QString& code) const = 0;
    // Appends the code object of startNode and of every node below it, depth-first with each node
    // before its children; nodes whose code does not exist add nothing.
    virtual void TREE_GetTreeNodeCodes(const TW_Borlex* startNode, std::vector<TW_Borlex*>& codes) const = 0;
};

// The process-wide registration of dictionaries. The base class is the quiet default.
class IBorlexDictionaryRegistration
{
public:
    IBorlexDictionaryRegistration() = default;
    virtual ~IBorlexDictionaryRegistration() = default;
    IBorlexDictionaryRegistration(const IBorlexDictionaryRegistration&) = delete;
    IBorlexDictionaryRegistration& operator=(const IBorlexDictionaryRegistration&) = delete;

    // The loaded dictionary whose descriptor equals the given one (A to Z compared without case);
    // dictionaries that are not loaded are not searched. None by default.
    virtual IBorlexDictionary* GetDictionaryByDescriptor(const QString& descriptor) const;
    // Whether a field bound to the dictionary can be edited with it: a database dictionary after a
    // successful load, any other when it is loaded or in memory. False by default.
    virtual bool CanUseDictionary(const QString& descriptor) const;
    // The registration item of the descriptor marks the dictionary as following the SEP 3 rules.
    // False by default and for descriptors that are not registered.
    virtual bool IsSEP3Dictionary(const QString& descriptor) const;

    // The installed registration, else the quiet default.
    static IBorlexDictionaryRegistration& Current();

private:
    friend class TBorlexDictionaryRegistrationScope;
    // Makes the hook current (none: the default); returns the one it replaces.
    static IBorlexDictionaryRegistration* Install(IBorlexDictionaryRegistration* hook);
};

// Makes another registration current for its lifetime.
class TBorlexDictionaryRegistrationScope
{
public:
    explicit TBorlexDictionaryRegistrationScope(IBorlexDictionaryRegistration& registration);
    ~TBorlexDictionaryRegistrationScope();
    TBorlexDictionaryRegistrationScope(const TBorlexDictionaryRegistrationScope&) = delete;
    TBorlexDictionaryRegistrationScope& operator=(const TBorlexDictionaryRegistrationScope&) = delete;

private:
    IBorlexDictionaryRegistration* FPrevious;
};
