#pragma once

#include "dictionaries/TW_DictionaryInputHooks.h"

#include <QString>

#include <vector>

// The windows of coded input for tests: the code-search dialog answers with a prepared choice and
// every call is kept; the spell-check switch is a field.
class TW_FakeDictionaryInputUI : public IBorlexDictionaryInputUI
{
public:
    // What the code-search dialog saw.
    struct TSearchCall
    {
        TWClass_Dictionary* Dictionary = nullptr;
        QString Codes;
        QString Translation;
    };

    bool ShowSEP3InputCheck(TTW_ValidInfo& validInfo) override;
    bool ShowSEP3CodeTree(const QString& dictionaryDesc, const QString& inhalt) override;
    bool RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes, const QString& translation,
                             TWClass_DictionaryCode*& resultCode, QString& resultString,
                             TDictionaryQueryHelper& queryHelper) override;
    bool SpellCheckerWord() const override { return WordBeingTyped; }

    // The dialog's answer: confirmed with this code (may be none) and result text.
    bool Confirm = true;
    TWClass_DictionaryCode* ResultCode = nullptr;
    QString ResultString;
    bool WordBeingTyped = false;
    std::vector<TSearchCall> SearchCalls;
    int InputChecksShown = 0;
    int CodeTreesShown = 0;

    // Installs the fake for its lifetime and puts back the hook it replaced.
    class TScope
    {
    public:
        explicit TScope(TW_FakeDictionaryInputUI& ui);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        IBorlexDictionaryInputUI* FPrevious;
    };
};
