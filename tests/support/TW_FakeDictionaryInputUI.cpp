/*
 * Counts or records each window request and answers it from preset fields, without opening a
 * window.
 */
#include "TW_FakeDictionaryInputUI.h"

bool TW_FakeDictionaryInputUI::ShowSEP3InputCheck(TTW_ValidInfo&)
{
    ++InputChecksShown;
    return Confirm;
}

bool TW_FakeDictionaryInputUI::ShowSEP3CodeTree(const QString&, const QString&)
{
    ++CodeTreesShown;
    return Confirm;
}

bool TW_FakeDictionaryInputUI::RunCodeSearchDialog(TWClass_Dictionary* dictionary, const QString& codes,
                                                   const QString& translation,
                                                   TWClass_DictionaryCode*& resultCode, QString& resultString,
                                                   TDictionaryQueryHelper&)
{
    SearchCalls.push_back({dictionary, codes, translation});
    // A cancelled search overwrites both outputs, with null and an empty string, whatever the
    // caller passed in.
    resultCode = Confirm ? ResultCode : nullptr;
    resultString = Confirm ? ResultString : QString();
    return Confirm;
}

TW_FakeDictionaryInputUI::TScope::TScope(TW_FakeDictionaryInputUI& ui)
    : FPrevious(IBorlexDictionaryInputUI::Install(&ui))
{
}

TW_FakeDictionaryInputUI::TScope::~TScope()
{
    // Nested scopes have to end in reverse order, since each one puts back the hook it found.
    IBorlexDictionaryInputUI::Install(FPrevious);
}
