/*
 * Keeps the rules of one object conversion: the source object types it applies to, its options,
 * and the transformers for codes and fields. InitProperties creates these parts as child objects,
 * and the accessors and the tree view then hand out the same children. Initialize fills them from
 * two origins: a rule file goes into one transformer and the built-in field table into another.
 * Which children the tree offers depends on the conversion type of the configuration that owns
 * this object.
 */
#include "import/conversion/TW_ObjectConversion.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_Property.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformer.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectConversion, TW_Borlex)

namespace ObjectConversionDetail {

// One row of the built-in field table. The members point to string literals, so the table can be
// constexpr, and QStrings are built only when AddDefaultFieldMaps reads a row.
struct TDefaultFieldMap
{
    const char16_t* Source;
    const char16_t* Destination;
    // Passed on as the map's default value even when empty.
    const char16_t* Default;
    // "input=output" pairs separated by ",".
    const char16_t* Items;
};

// The master data of the older standard and their fields in the SEP3 master-data table.
constexpr TDefaultFieldMap DefaultFieldMaps[] = {
    {u"BRGTYP", u"ARFACH", u"", u""},
    {u"ARNUMMER", u"ARNUM", u"", u""},
    {u"SHORTNAME", u"AKBEZ", u"", u""},
    {u"LONGNAME", u"ANAME", u"", u""},
    {u"BRGORT", u"ORTSBEZ", u"", u""},
    {u"KOORDFIN", u"KFIND", u"UN", u"A=M,L=D,un=UN,U=UN"},
    {u"KOORDSYS", u"KSYS", u"", u"1=GK3,2=UTM,3=RUR"},
    {u"HOEHENFIN", u"HFIND", u"UN", u"A=M,K=K25,L=K50,S=V"},
    {u"HOEHENSYS", u"HSYS", u"", u"1=NN,2=SKN,3=NAP"},
    {u"BOHRVERF", u"BVER", u"UN", u"BT=TB,SS=SA,TP=PS,un=UN,U=UN"},
    {u"BOHRZ_VON", u"BZEITA", u"", u""},
    {u"BOHRZ_BIS", u"BZEITE", u"", u""},
    {u"AUTOR", u"AUTOR", u"", u""},
    {u"PROJEKT", u"PROJEKT", u"", u""},
    {u"BOHRFIRMA", u"BFIRMA", u"", u""},
    {u"AUFTRAG", u"AUFGEB", u"", u""},
    {u"BEARBEITER", u"ERFNAME", u"", u""},
    {u"BEARB_DAT", u"ERFDATUM", u"", u""},
    {u"BRGZWECK", u"BZW", u"UN",
     u"A=AAO,B=BRK,E=ERZ,F=SWF,G=ERD,K=KAV,M=MOO,O=OEL,P=POS,S=SAL,T=SKT,U=UTS,un=UN"},
    {u"BRGART", u"BART", u"AA", u"NH=AAGH,NV=AAGV"},
    {u"DATENSICHERH", u"VERTR", u"V", u"0=F,1=F,2=N,3=N"},
    {u"TK25", u"TK25", u"", u""},
};

} // namespace ObjectConversionDetail

void TWClass_ObjectConversion::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropObjectTypes);
    InitBorlexClass<TWClass_ObjectConvertOptions>(PropObjectConvertOptions, 3);
    InitBorlexClass<TWClass_DictCodeTransformer>(PropGenCodeTransformer, 4);
    InitBorlexClass<TWClass_SvzCodeTransformer>(PropSvzCodeTransformer, 5);
    InitBorlexClass<TWClass_DictCodeTransformers>(PropDictTransformers, 6);
}

QString TWClass_ObjectConversion::GetUserClassName() const
{
    return Name();
}

void TWClass_ObjectConversion::TreeViewUI_CreateChildNodes()
{
    // The conversion type belongs to the enclosing configuration, so an object without such a
    // parent gets no child nodes.
    const auto* config = static_cast<const TWClass_ObjectConvertConfig*>(
        GetParentClass(TWClass_ObjectConvertConfig::StaticClass()));
    if (!config)
        return;
    // The SEP3 type shows the options but not the dictionary transformers; the other types show
    // the dictionary transformers but not the options.
    if (config->ConversionType() == TObjConvType::cotSep3) {
        TreeViewUI_AddChildClass(ObjectConvertOptions());
        TreeViewUI_AddChildClass(GenCodeTransformer());
        TreeViewUI_AddChildClass(SvzCodeTransformer());
    } else {
        TreeViewUI_AddChildClass(GenCodeTransformer());
        TreeViewUI_AddChildClass(SvzCodeTransformer());
        TreeViewUI_AddChildClass(DictTransformers());
    }
}

TWClass_ObjectConvertOptions* TWClass_ObjectConversion::ObjectConvertOptions() const
{
    return ChildAs<TWClass_ObjectConvertOptions>(PropObjectConvertOptions);
}

TWClass_DictCodeTransformer* TWClass_ObjectConversion::GenCodeTransformer() const
{
    return ChildAs<TWClass_DictCodeTransformer>(PropGenCodeTransformer);
}

TWClass_SvzCodeTransformer* TWClass_ObjectConversion::SvzCodeTransformer() const
{
    return ChildAs<TWClass_SvzCodeTransformer>(PropSvzCodeTransformer);
}

TWClass_DictCodeTransformers* TWClass_ObjectConversion::DictTransformers() const
{
    return ChildAs<TWClass_DictCodeTransformers>(PropDictTransformers);
}

// Compares whole lines without regard to case and without trimming, so a stray space in the list
// prevents a match.
bool TWClass_ObjectConversion::HasObjectType(const QString& objectType) const
{
    // "\r\n" comes first in the pattern so that a Windows line break counts as one separator;
    // tried after "\r", it would leave an empty line between two types.
    const QStringList lines = ObjectTypes().split(QRegularExpression(u"\r\n|\r|\n"_s));
    for (const QString& line : lines) {
        if (line.compare(objectType, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Without a configuration or an existing rule file nothing is filled in, not even the built-in
// field maps, which don't depend on the file.
void TWClass_ObjectConversion::Initialize()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Folder and file name are joined without a separator, so one of them has to supply it.
    const QString ruleFile = config ? config->ConfigSystem()->ConfigFolder() + RuleFileName : QString();
    if (ruleFile.isEmpty() || !QFile::exists(ruleFile))
        return;
    SvzCodeTransformer()->ImportDictCodeTransformer(ruleFile);
    AddDefaultFieldMaps();
}

void TWClass_ObjectConversion::AddDefaultFieldMaps()
{
    TWClass_DictCodeTransformDictionaries* maps = GenCodeTransformer()->DictCodeTransformDictionaries();
    for (const ObjectConversionDetail::TDefaultFieldMap& row : ObjectConversionDetail::DefaultFieldMaps) {
        TWClass_DictCodeTransformDictionary* map =
            maps->AddPair(QString::fromUtf16(row.Source), QString::fromUtf16(row.Destination));
        map->SetInputTableName(u"S3STAMM"_s);
        map->SetDefaultValue(QString::fromUtf16(row.Default));
        const QString items = QString::fromUtf16(row.Items);
        // A plain field such as AUTOR ends here: its map has names, table and default but no value
        // pairs.
        if (items.isEmpty())
            continue;
        for (const QString& item : items.split(u',')) {
            // Splits at the first "=": for KOORDFIN, "A=M" turns the input A into M. An item
            // without "=" would map to itself, because left(-1) and mid(0) both return the whole
            // string.
            const qsizetype equals = item.indexOf(u'=');
            map->AddSimpleTransformItem(item.left(equals), item.mid(equals + 1));
        }
    }
}
