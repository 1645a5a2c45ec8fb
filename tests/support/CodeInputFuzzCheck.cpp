/*
 * Turns a fuzzer's bytes into one check of the code parser, the code-string validation or the
 * layer-text tree. The first byte selects the check, its dictionary and its switches, and the rest
 * is the text. All checks share one set of dictionaries, built on first use and made current for
 * the duration of a call. A broken rule goes to FuzzCheckFailed with the text that caused it, so
 * the case can be repeated.
 */
#include "CodeInputFuzzCheck.h"

#include "DictionaryFileSupport.h"
#include "FuzzCheckSupport.h"

#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QTemporaryDir>

#include <exception>
#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace CodeInputFuzzCheckDetail {

// The dictionaries of the checks, written once to a temporary folder and loaded; the registration
// stays for the rest of the process and is made current only while a check runs.
class TFuzzDictionaries
{
public:
    TFuzzDictionaries() : Registration(TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>())
    {
        // The folder is deleted when the constructor ends, so Add must have loaded each dictionary
        // by then.
        QTemporaryDir folder;
        Registration->SetSyslibFolder(folder.path());
        // "fS" is the beginning of "fS2", and "S" is also a code of its own, so a cut can match a
        // shorter code where a longer one is meant.
        const auto abc = [](TWClass_Dictionary& d) {
            for (const QString& code : {u"A"_s, u"B"_s, u"fS"_s, u"fS2"_s, u"S"_s, u"ton"_s})
                Code(d, code, 0, {});
        };
        // The dicopt_ values are bit positions, hence the shifts; the dictionaries differ in
        // options and delimiters while sharing the same codes.
        Add(u"PLAIN"_s, 1u << dicopt_UseExtIntCodes, u",;()-=+"_s, abc);
        Add(u"MAIN"_s, (1u << dicopt_MainDelimiter) | (1u << dicopt_UniqueCodeInput), u";,()"_s, abc);
        Add(u"JOINED"_s, 1u << dicopt_AllowConcatCode, u",="_s, abc);
        Add(u"COLON"_s, 0, u",()"_s, [&abc](TWClass_Dictionary& d) {
            abc(d);
            Code(d, u"X"_s, 0, {})->SetCodeBaseOption(dcbo_SyntaxOptionColon, true);
            Code(d, u"Y"_s, 0, {})->SetCodeBaseOption(dcbo_SyntaxOptionParenthesis, true);
        });
        const uint32_t sep3 = (1u << dicopt_IsSEP3) | (1u << dicopt_UseExtIntCodes);
        const auto petro = [](TWClass_Dictionary& d) {
            Type(d, 2, 2);
            Type(d, 3, 0);
            Type(d, 7, 5);
            Type(d, 72, 4);
            Type(d, 86, 0);
            Type(d, 89, 0);
            // Each of these main codes lists the types 3, 7, 72, 89 and 86 as attributes. The
            // codes added below belong to 3, 89 and 86; types 7 and 72 have no codes of their own
            // here.
            for (const QString& code : {u"G"_s, u"S"_s, u"A"_s, u"B"_s})
                Code(d, code, 2, {3, 7, 72, 89, 86});
            for (const QString& code : {u"s"_s, u"u"_s, u"t"_s})
                Code(d, code, 3, {})->SetTranslateNumberType(dctnu_Anteil1);
            Code(d, u"kal"_s, 89, {});
            Code(d, u"nf"_s, 3, {});
            Code(d, u"sa"_s, 86, {});
        };
        // Both get the same types and codes and differ only in the "+" delimiter, which S3SART
        // lacks.
        Add(u"S3PETRO"_s, sep3, u",-()+"_s, petro);
        Add(u"S3SART"_s, sep3, u",-()"_s, petro);
        Add(u"SGSTRAT"_s, 0, u",-()"_s, abc);
        const uint32_t ka4 = sep3 | (1u << dicopt_IsKA4);
        for (const QString& descriptor : {u"KABBOTYP"_s, u"KABHYDRO"_s, u"KABVEGET"_s, u"KABHORIZ"_s,
                                          u"KABBODSO"_s, u"KABHUMUS"_s, u"KABGEFOR"_s, u"KABSFEUC"_s})
            Add(descriptor, ka4, u",-()"_s, petro);
    }

    std::unique_ptr<TWClass_DictionaryRegistration> Registration;

private:
    static void Type(TWClass_Dictionary& d, uint32_t id, uint32_t option)
    {
        AddDictionaryType(d, id, u"T"_s + QString::number(id), option);
    }
    static TWClass_DictionaryCode* Code(TWClass_Dictionary& d, const QString& code, uint32_t type,
                                        std::initializer_list<uint32_t> attributes)
    {
        return AddTypedDictionaryCode(d, code, code + u" long"_s, type, attributes);
    }
    void Add(const QString& descriptor, uint32_t options, const QString& delimiters,
             const std::function<void(TWClass_Dictionary&)>& fill)
    {
        // Reported at once, since otherwise the checks would run without the dictionary and their
        // findings would mean nothing.
        if (!AddDictionaryFile(*Registration, descriptor, options, delimiters, fill))
            FuzzCheckFailed("code input", u"the dictionary "_s + descriptor + u" does not load"_s);
    }
};

TFuzzDictionaries& Dictionaries()
{
    // Kept for the whole process (a fuzzer calls the check many times).
    static TFuzzDictionaries* dictionaries = new TFuzzDictionaries;
    return *dictionaries;
}

void WalkWithParser(const QString& text, const QString& dictionary, bool useTheSEP, int32_t sepDefWB)
{
    TDictionaryParseHelper cutter(text);
    // Every piece takes at least one character, so the walk ends within the text's length.
    qsizetype pieces = 0;
    do {
        // ActContent shrinks as pieces are cut off, so its length before the cut shows whether the
        // parser moved on.
        const qsizetype before = cutter.ActContent.size();
        cutter.NextCut(dictionary, useTheSEP, sepDefWB);
        if (cutter.ActCutPos < 0 || cutter.ActCutPos > text.size())
            FuzzCheckFailed("parser", u"a piece outside the text: "_s + text);
        // A CutCode above 1 means that the walk goes on. The last call may leave the content as it
        // is, so it is exempt from this rule.
        if (cutter.CutCode > 1 && cutter.ActContent.size() >= before)
            FuzzCheckFailed("parser", u"a piece that takes nothing: "_s + text);
        // One call more than there are characters is allowed for the end of the walk: a text of 3
        // characters may take 4 calls, and a fifth fails. An empty text gets exactly one.
        if (++pieces > text.size() + 1)
            FuzzCheckFailed("parser", u"the walk does not end: "_s + text);
    } while (cutter.CutCode > 1);
}

void CheckCodeString(const QString& text, const QString& dictionary, bool sepField, int32_t sepDefWB)
{
    TTW_ValidInfo info;
    info.InFieldDictionary = dictionary;
    info.InFieldMaxLen = 5000;
    info.InFieldLayerSEP1 = sepField;
    info.InFieldLayerSEP1Dict = sepDefWB;
    const bool valid = Dictionaries().Registration->ValidateDictionary(TVQC_Multi, text, info);
    if (valid)
        return;
    // Either a number or a message is enough to name the error.
    if (info.ErrorNumber == 0 && info.ErrorMessage.isEmpty())
        FuzzCheckFailed("code string check", u"a finding without error: "_s + text);
    // The start may lie directly behind the last character and the marked range may reach two
    // characters further. For a text of 5 characters, start 5 with length 2 passes and start 5
    // with length 3 fails.
    if (info.ErrorStart < 0 || info.ErrorLength < 0 || info.ErrorStart > text.size() ||
        info.ErrorStart + info.ErrorLength > text.size() + 2)
        FuzzCheckFailed(
            "code string check",
            u"an error at %1, length %2 outside the text: "_s.arg(info.ErrorStart).arg(info.ErrorLength) +
                text);
}

// The higher bits of the mode byte are switches here: 8 gives the layer the depths 1 to 3 instead
// of 0 and 0, 16 makes it a sublayer, 32 and 64 are passed on to the translation, and 128 selects
// the DIN text instead of Klartext.
void CheckLayerText(const QString& text, const QString& dictionary, bool ka4, uint8_t mode)
{
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TTW_ValidInfo info;
    info.InFieldDictionary = dictionary;
    info.InFieldMaxLen = 5000;
    info.InLayerTop = (mode & 8) ? 1.0 : 0.0;
    info.InLayerBottom = (mode & 8) ? 3.0 : 0.0;
    info.InLayerSubLayer = (mode & 16) != 0;
    const TWClass_BorlexTreeNode* faulty = tree->CheckSyntax(dictionary, ka4, text, info);
    if ((faulty != nullptr) != (info.ErrorNumber != 0))
        FuzzCheckFailed("layer text check", u"a faulty node and the finding disagree: "_s + text);
    (void)tree->GetErrorMsg(info);
    // The results of these calls are not examined. They run for faulty and faultless texts alike,
    // so that an exception or a crash in them shows up.
    TBorlexStringList allowed;
    (void)tree->FillErrorShowList(info, allowed);
    (void)SEP3TranslateLayerText(dictionary, ka4, text, (mode & 32) != 0, (mode & 64) != 0,
                                 (mode & 128) ? TWB_WhatText::DIN : TWB_WhatText::Klartext, 1);
}

} // namespace CodeInputFuzzCheckDetail

void CheckCodeInput(const uint8_t* data, size_t size)
{
    using namespace CodeInputFuzzCheckDetail;
    // Without a first byte there is no mode. A single byte is enough, though, and checks an empty
    // text.
    if (size == 0)
        return;
    const uint8_t mode = data[0];
    // Invalid UTF-8 does not stop the check: Qt puts replacement characters in its place.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    TFuzzDictionaries& dictionaries = Dictionaries();
    TBorlexDictionaryRegistrationScope scope(*dictionaries.Registration);
    static const QString plainDictionaries[] = {u"PLAIN"_s, u"MAIN"_s, u"JOINED"_s, u"COLON"_s};
    static const QString ka4Dictionaries[] = {u"KABBOTYP"_s, u"KABHYDRO"_s, u"KABVEGET"_s, u"KABHORIZ"_s,
                                              u"KABBODSO"_s, u"KABHUMUS"_s, u"KABGEFOR"_s, u"KABSFEUC"_s};
    // The shift leaves 0 to 31 and the remainder 0 to 9. Mode 97, for example, gives 97 % 6 = 1
    // and 12 % 10 = 2: a walk in a SEP field with the value 2.
    const int32_t sepDefWB = (mode >> 3) % 10;
    try {
        switch (mode % 6) {
        case 0:
            WalkWithParser(text, plainDictionaries[(mode >> 3) % 4], false, 0);
            break;
        case 1:
            WalkWithParser(text, u"PLAIN"_s, true, sepDefWB);
            break;
        case 2:
            CheckCodeString(text, plainDictionaries[(mode >> 3) % 4], false, 0);
            break;
        case 3:
            CheckCodeString(text, u"PLAIN"_s, true, sepDefWB);
            break;
        case 4:
            // Bit 8 picks the dictionary and the depths together: mode 4 checks S3PETRO with
            // depths 0 and 0, mode 10 checks S3SART with 1 and 3.
            CheckLayerText(text, (mode & 8) ? u"S3SART"_s : u"S3PETRO"_s, false, mode);
            break;
        default:
            // The dictionary index uses bits 8, 16 and 32, which are switches as well. Mode 29
            // gives 29 % 6 = 5 and index 3, so KABHORIZ is checked as a sublayer from 1 to 3.
            CheckLayerText(text, ka4Dictionaries[(mode >> 3) % 8], true, mode);
            break;
        }
    } catch (const EBorlexError& e) {
        // Bad text has to come back as a finding in the info object, so even the program's own
        // error type counts as a failure here.
        FuzzCheckFailed("code input", u"an error escaped the checks: "_s + e.Message() + u" in "_s + text);
    } catch (const std::exception& e) {
        FuzzCheckFailed("code input", u"unexpected exception: "_s + QString::fromUtf8(e.what()));
    }
}
