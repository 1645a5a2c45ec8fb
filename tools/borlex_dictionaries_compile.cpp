// Build tool: compiles the readable default dictionaries (syslib/dictionaries/: DICREG.tsv and one
// <descriptor>.tsv per dictionary, described in the README there) into "DICREG.SYS" and the binary
// dictionary files "<descriptor>.WSD".
//
//   borlex_dictionaries_compile <source folder> <output folder>
//
// Every entry is checked as the dictionary editor checks it; a source that fails stops the build.

#include "BorlexToolSources.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BorlexDictionariesCompileDetail {

uint32_t Number(const QString& where, const QString& text)
{
    bool ok = false;
    const uint32_t value = text.trimmed().toUInt(&ok);
    if (!ok)
        ToolSourceFail(where, u"\"%1\" is no number"_s.arg(text));
    return value;
}

// A colour written as six hexadecimal digits BBGGRR, as the sign library writes its colours.
uint32_t Colour(const QString& where, const QString& text)
{
    bool ok = false;
    const uint32_t value = text.trimmed().toUInt(&ok, 16);
    if (!ok || text.trimmed().size() != 6)
        ToolSourceFail(where, u"\"%1\" is no colour BBGGRR"_s.arg(text));
    return value;
}

void SetIDs(const QString& where, TWClass_IDList& list, const QString& ids)
{
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts))
        list.AddID(Number(where, id));
}

// The sign and graphic keys give every language definition of the code the same values.
void ApplyCodeKey(const QString& where, TWClass_DictionaryCode& code,
                  const std::vector<TWClass_DictionaryCodeDef*>& definitions, const QString& cell)
{
    const QString key = cell.section(u'=', 0, 0);
    const QString value = cell.section(u'=', 1);
    const auto eachSign = [&definitions](const auto& set) {
        for (TWClass_DictionaryCodeDef* definition : definitions)
            set(*definition->Sign());
    };
    if (key == u"types"_s)
        SetIDs(where, *code.CodeTypes()->Types(), value);
    else if (key == u"transitions"_s)
        SetIDs(where, *code.CodeTypes()->Transitions(), value);
    else if (key == u"attributes"_s)
        SetIDs(where, *code.CodeTypes()->Attributes(), value);
    else if (key == u"db"_s)
        code.SetCodeDB(value);
    else if (key == u"options"_s)
        code.SetCodeBaseOptions(Number(where, value));
    else if (key == u"symbolgroup"_s)
        code.SetSymbolLogGroup(static_cast<uint8_t>(Number(where, value)));
    else if (key == u"numbertype"_s)
        code.SetTranslateNumberType(static_cast<TDictCodeTranslateNumberType>(Number(where, value)));
    else if (key == u"sign"_s) {
        const auto sign1 = static_cast<uint16_t>(Number(where, value.section(u'/', 0, 0)));
        const auto sign2 =
            value.contains(u'/') ? static_cast<uint16_t>(Number(where, value.section(u'/', 1))) : uint16_t(0);
        eachSign([&](TWClass_DictionaryCodeSign& sign) {
            sign.SetSign1(sign1);
            if (sign2 != 0)
                sign.SetSign2(sign2);
        });
    } else if (key == u"intensity"_s) {
        const uint32_t intensity = Number(where, value);
        // The dictionary editor offers 0 to 20.
        if (intensity > 20)
            ToolSourceFail(where, u"the intensity %1 lies outside 0 to 20"_s.arg(intensity));
        eachSign([&](TWClass_DictionaryCodeSign& sign) { sign.SetIntensity(static_cast<uint8_t>(intensity)); });
    } else if (key == u"backcolor"_s) {
        const uint32_t colour = Colour(where, value);
        eachSign([&](TWClass_DictionaryCodeSign& sign) { sign.SetBackColor(colour); });
    } else if (key == u"signcolor"_s) {
        const uint32_t colour = Colour(where, value);
        eachSign([&](TWClass_DictionaryCodeSign& sign) { sign.SetSignColor(colour); });
    } else if (key == u"graphic"_s) {
        const uint32_t type = Number(where, value);
        if (type > 0xFFFF)
            ToolSourceFail(where, u"the graphic type %1 is too large"_s.arg(type));
        for (TWClass_DictionaryCodeDef* definition : definitions)
            definition->Graphic()->SetGraphicType(static_cast<uint16_t>(type));
    } else if (key == u"line"_s) {
        // The line style of the well column's casing pen for the part (0 draws no line).
        const uint32_t style = Number(where, value);
        if (style > 0xFF)
            ToolSourceFail(where, u"the line style %1 is too large"_s.arg(style));
        for (TWClass_DictionaryCodeDef* definition : definitions)
            definition->Graphic()->SetLineStyle(static_cast<uint8_t>(style));
    } else if (key == u"order"_s) {
        // The well column draws its parts in the passes 1 to 7; a part of order 0 is never drawn.
        const uint32_t order = Number(where, value);
        if (order < 1 || order > 7)
            ToolSourceFail(where, u"the draw order %1 lies outside 1 to 7"_s.arg(order));
        for (TWClass_DictionaryCodeDef* definition : definitions)
            definition->Graphic()->SetDrawOrder(static_cast<uint8_t>(order));
    } else
        ToolSourceFail(where, u"unknown key \"%1\""_s.arg(key));
}

void Check(const QString& where, bool valid, const TTW_ValidInfo& info)
{
    if (!valid)
        ToolSourceFail(where, u"%1 (error %2)"_s.arg(info.ErrorMessage).arg(info.ErrorNumber));
}

void CheckTree(const QString& where, TWClass_DictionaryTreeNode& node)
{
    TTW_ValidInfo info;
    if (!node.ClassIsValid(info))
        ToolSourceFail(where, u"the tree names the unknown code \"%1\""_s.arg(node.NodeName()));
    for (qsizetype i = 0; i < node.ChildNodes()->Count(); ++i)
        CheckTree(where, *node.ChildNodes()->Node(i));
}

std::unique_ptr<TWClass_Dictionary> CompileDictionary(const QString& fileName,
                                                      const TWClass_DictionaryRegistrationItem& item)
{
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(item.Descriptor());
    description->SetDisplayName(item.DisplayNameCLDefault());
    description->SetClassLanguage(item.ClassLanguage());
    description->SetOptions(item.Options());
    description->SetDelimiters(item.Delimiters());
    dictionary->TREE_Reset();
    std::vector<uint16_t> languages;
    std::vector<TWClass_DictionaryTreeNode*> path{dictionary->DictionaryTree()->RootNode()};
    for (const TToolSourceLine& line : ReadToolSource(fileName)) {
        const QString where = fileName + u':' + QString::number(line.Number);
        const QString kind = line.Cells.value(0);
        const QStringList& cells = line.Cells;
        if (kind == u"LANG"_s) {
            for (qsizetype i = 1; i < cells.size(); ++i)
                languages.push_back(static_cast<uint16_t>(Number(where, cells.at(i))));
            if (languages.empty() || languages.front() != item.ClassLanguage())
                ToolSourceFail(where, u"the class language must come first"_s);
        } else if (kind == u"CODE"_s) {
            TWClass_DictionaryCode* code = dictionary->Codes()->AddCode(cells.value(1));
            std::vector<TWClass_DictionaryCodeDef*> definitions;
            for (size_t l = 0; l < languages.size(); ++l) {
                TWClass_DictionaryCodeDef* def = code->CodeDefs()->LanguageCodeDefNeeded(languages[l]);
                definitions.push_back(def);
                def->SetLong(cells.value(2 + 2 * static_cast<qsizetype>(l)));
                def->SetNorm(cells.value(3 + 2 * static_cast<qsizetype>(l)));
                if (def->Long().isEmpty() && l > 0)
                    ToolSourceFail(
                        where,
                        u"code \"%1\" has no text in language %2"_s.arg(code->Code()).arg(languages[l]));
            }
            for (qsizetype i = 2 + 2 * static_cast<qsizetype>(languages.size()); i < cells.size(); ++i) {
                if (!cells.at(i).isEmpty())
                    ApplyCodeKey(where, *code, definitions, cells.at(i));
            }
            TTW_ValidInfo codeInfo;
            Check(where, dictionary->VALID_IsValidCode(code, codeInfo), codeInfo);
            TTW_ValidInfo longInfo;
            Check(where, dictionary->VALID_IsValidDefaultLong(code, longInfo), longInfo);
        } else if (kind == u"PARAM"_s) {
            auto* param = dictionary->Params()->AddClassToCollection<TWClass_DictionaryParam>();
            param->SetParamName(cells.value(1));
            for (size_t l = 0; l < languages.size(); ++l) {
                TWClass_DictionaryParamDef* def = param->ParamDefs()->LanguageParamDefNeeded(languages[l]);
                def->SetContent(cells.value(2 + 2 * static_cast<qsizetype>(l)));
                def->SetNorm(cells.value(3 + 2 * static_cast<qsizetype>(l)));
            }
            TTW_ValidInfo info;
            Check(where, dictionary->VALID_IsValidParam(param, info), info);
        } else if (kind == u"TYPE"_s) {
            auto* type = dictionary->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
            type->SetTypeID(Number(where, cells.value(1)));
            type->SetTypeName(cells.value(2));
            type->SetTypeOption(Number(where, cells.value(3)));
            if (cells.value(4).startsWith(u"types="_s))
                SetIDs(where, *type->TypeTypes()->Types(), cells.value(4).mid(6));
            TTW_ValidInfo info;
            Check(where, dictionary->VALID_IsValidTypeParam(type, info), info);
        } else if (kind == u"NODE"_s) {
            const uint32_t depth = Number(where, cells.value(1));
            if (depth < 1 || depth > path.size())
                ToolSourceFail(where, u"the node has no parent at depth %1"_s.arg(depth));
            path.resize(depth);
            const bool isClass = cells.value(2) == u"class"_s;
            if (!isClass && cells.value(2) != u"code"_s)
                ToolSourceFail(where, u"a node is a class or a code"_s);
            path.push_back(path.back()->AddChildNode(isClass ? dicttn_class : dicttn_code, cells.value(3),
                                                     cells.value(4)));
        } else {
            ToolSourceFail(where, u"unknown line kind \"%1\""_s.arg(kind));
        }
    }
    dictionary->Codes()->PrepareRuntimes();
    if (description->UseExtIntCodes())
        dictionary->Codes()->PrepareExtIntCodes();
    dictionary->PARAMS_PrepareAllowedNumbers();
    if (dictionary->Codes()->Count() == 0)
        ToolSourceFail(fileName, u"the dictionary has no code"_s);
    CheckTree(fileName, *dictionary->DictionaryTree()->RootNode());
    return dictionary;
}

} // namespace BorlexDictionariesCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexDictionariesCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_dictionaries_compile <source folder> <output folder>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        const QDir source(QString::fromLocal8Bit(argv[1]));
        const QDir output(QString::fromLocal8Bit(argv[2]));
        if (!output.mkpath(u"."_s))
            ToolSourceFail(output.path(), u"cannot be created"_s);
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        auto groundDescriptionLists = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        const QString listName = source.filePath(u"DICREG.tsv"_s);
        std::vector<std::unique_ptr<TWClass_Dictionary>> dictionaries;
        for (const TToolSourceLine& line : ReadToolSource(listName)) {
            const QString where = listName + u':' + QString::number(line.Number);
            if (line.Cells.size() < 6)
                ToolSourceFail(where, u"a registration needs six cells"_s);
            const QString descriptor = line.Cells.at(0);
            if (registration->HasRegistrationItem(descriptor) ||
                groundDescriptionLists->HasRegistrationItem(descriptor))
                ToolSourceFail(where, u"\"%1\" is registered twice"_s.arg(descriptor));
            // A code list of a ground-description configuration is written as a file only: the
            // configuration registers it when the program loads it.
            const bool ofGroundDescriptions = line.Cells.value(6) == u"ugl"_s;
            TWClass_DictionaryRegistration& into = ofGroundDescriptions ? *groundDescriptionLists : *registration;
            TWClass_DictionaryRegistrationItem* item =
                into.AddRegistrationItem(descriptor, line.Cells.at(1), QString(),
                                         static_cast<uint16_t>(Number(where, line.Cells.at(4))),
                                         Number(where, line.Cells.at(3)), line.Cells.at(5));
            item->DisplayName_LocalizeStrings()->SetString(gstr_english, line.Cells.at(2));
            dictionaries.push_back(CompileDictionary(source.filePath(descriptor + u".tsv"_s), *item));
        }
        registration->SortItemsByDisplayName();
        registration->SaveDictionaryRegistration(output.path());
        for (const auto& dictionary : dictionaries)
            dictionary->SaveBorlexClassToFile(output.filePath(dictionary->Descriptor() + u".WSD"_s));
        std::printf("borlex_dictionaries_compile: %zu dictionaries\n", dictionaries.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_dictionaries_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
