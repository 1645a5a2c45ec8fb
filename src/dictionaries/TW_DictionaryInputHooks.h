#pragma once

#include <QString>

class TDictionaryQueryHelper;
class TTW_ValidInfo;
class TWClass_Dictionary;
class TWClass_DictionaryCode;

// What the checks and queries of coded input ask of the windows: the input-check dialog of SEP3
// and KA4 layer texts, the dialog of a text's code tree, the code-search dialog, and the object
// editor's switch that leaves the word being typed unmarked. The editor's windows install theirs at
// start-up; the quiet default shows nothing, confirms nothing and marks every word.
class IBorlexDictionaryInputUI
{
public:
    IBorlexDictionaryInputUI() = default;
    virtual ~IBorlexDictionaryInputUI() = default;
    IBorlexDictionaryInputUI(const IBorlexDictionaryInputUI&) = delete;
    IBorlexDictionaryInputUI& operator=(const IBorlexDictionaryInputUI&) = delete;

    // The check of the layer text validInfo describes, shown with its code tree; true when the user
    // closed it with OK. Default: nothing shown, false.
    virtual bool ShowSEP3InputCheck(TTW_ValidInfo& validInfo);
    // The code tree and translation of a layer text. Default: nothing shown, false.
    virtual bool ShowSEP3CodeTree(const QString& dictionaryDesc, const QString& inhalt);
    // The code search for a field: codes and translation are shown as the current content; true
    // when the user applied a choice, with the chosen code (none when the result names none) and the
    // result text. Default: not confirmed.
    virtual bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes,
                                     const QString& translation, TWClass_DictionaryCode*& resultCode,
                                     QString& resultString, TDictionaryQueryHelper& queryHelper);
    // The object editor's "SpellCheckerWord": the word that ends at the caret at the end of the text
    // is not marked while it is typed. Default: off.
    virtual bool SpellCheckerWord() const;

    // The installed hook, else the quiet default.
    static IBorlexDictionaryInputUI& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static IBorlexDictionaryInputUI* Install(IBorlexDictionaryInputUI* hook);
};
