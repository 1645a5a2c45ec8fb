#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class TExtRegex;
class TWClass_SvzCodeTransformItems;
class TWClass_SvzCodeTransformItem;

// One rule dictionary of the layer-description conversion, addressed by the kind of its input
// (for example "CODE", "PHRASE", "KLAR", "UPPER"), the kind of its output and the code list it
// serves.
class TWClass_SvzCodeTransformDictionary : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SvzCodeTransformDictionary)

    enum : uint8_t
    {
        PropInputFieldName = 1,
        PropOutputFieldName = 2,
        PropSvzCodeTransformItems = 3,
        PropDictionaryName = 4,
        PropRemarks = 5,
    };

    void InitProperties() override;
    // The alternatives of every rule are made anew.
    void CheckPropertyValues() override;
    // DictionaryName + " : " + InputFieldName; "Dictionary" while InputFieldName is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 64; }

    QString InputFieldName() const { return GetPVString(PropInputFieldName); }
    void SetInputFieldName(const QString& name) { SetPVString(PropInputFieldName, name); }
    QString OutputFieldName() const { return GetPVString(PropOutputFieldName); }
    void SetOutputFieldName(const QString& name) { SetPVString(PropOutputFieldName, name); }
    TWClass_SvzCodeTransformItems* SvzCodeTransformItems() const;
    QString DictionaryName() const { return GetPVString(PropDictionaryName); }
    void SetDictionaryName(const QString& name) { SetPVString(PropDictionaryName, name); }
    QString Remarks() const { return GetPVString(PropRemarks); }
    void SetRemarks(const QString& remarks) { SetPVString(PropRemarks, remarks); }

    QString ConvertCode(const QString& code, QString& alternative) const;
    TWClass_SvzCodeTransformItem* FindTransformItem(const QString& code) const;
    void GetListForDestinationClass(const QString& destClass, QStringList& list) const;
    // The code with every occurrence of the input of the first rule whose input occurs in it
    // replaced by that rule's output; empty when no rule's input occurs.
    QString ConvertCodeParts(const QString& code) const;
    // Every rule once, in order, applied to the result of the rules before it; one action line
    // per replacement ("found|replacement", a regular-expression rule adds " (" + its input + ")").
    // A rule whose pattern does not compile or runs out of its limits raises; then neither the
    // text nor the action lines hold anything of that rule.
    QString ReplacePhrase(const QString& inpString, QStringList& actionList) const;
    // The inputs and the outputs, entry k of both from rule k.
    void GetLists(QStringList& srcList, QStringList& dstList) const;

    // The rules as a text file: UTF-8 with a byte-order mark, lines ended by CR LF.
    void ExportRules(const QString& fileName) const;
    // Replaces the rules by those of a text file (read by its byte-order mark, else in the legacy
    // code page): the lines sorted without regard to case in the user's collation, the first of
    // equal lines kept, taken from last to first. A file that cannot be read leaves the rules.
    void ImportRules(const QString& fileName);

private:
    // The compiled patterns of the regular-expression rules by their input, so that a run over
    // many texts compiles each once. One thread converts at a time.
    const TExtRegex& CompiledPattern(const QString& input) const;
    mutable QHash<QString, std::shared_ptr<const TExtRegex>> FPatterns;
};
