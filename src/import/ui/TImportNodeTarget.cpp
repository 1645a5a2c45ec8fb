#include "import/ui/TImportNodeTarget.h"

#include "foundation/hooks/TBorlexHook.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace TImportNodeTargetDetail {
constinit TBorlexFunctionHook<TImportNodeReader> Hook(u"SetImportNodeReader");
const TBorlexHookRegistration Registered(Hook);
} // namespace TImportNodeTargetDetail

TImportNodeReader SetImportNodeReader(TImportNodeReader reader)
{
    return TImportNodeTargetDetail::Hook.Install(std::move(reader));
}

TImportNodeTarget ReadImportNodeTarget(TWOM_Elementar* node)
{
    const TImportNodeReader& reader = TImportNodeTargetDetail::Hook.Current();
    return node && reader ? reader(node) : TImportNodeTarget();
}

QStringList ImportGeneralDataFieldLines(const TWClass_ObjectTypeDefinitions& definitions,
                                        const QString& objectType, bool textOnly)
{
    constexpr int GeneralDataTableType = 1;
    QStringList types;
    if (!objectType.isEmpty()) {
        types.append(objectType);
    } else if (const TWClass_ObjectTypes* all = definitions.ObjectTypes()) {
        for (qsizetype i = 0; i < all->Count(); ++i)
            types.append(all->ObjectType(i)->Descriptor());
    }
    QStringList lines;
    for (const QString& type : types) {
        for (const TWClass_TableStructure* structure : definitions.TablesOf(type)) {
            const TWClass_TableDescription* description = structure->Description();
            const TWClass_FieldDefs* fields = structure->FieldDefs();
            if (!description || !fields || description->Tab_Type() != GeneralDataTableType)
                continue;
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                const TWClass_FieldDef* field = fields->FieldDef(f);
                if (textOnly && field->FieldTypeType() != brlxft_Text)
                    continue;
                lines.append(field->Field_Long() + u" ["_s + field->Field_Name() + u']');
            }
        }
    }
    lines.sort(Qt::CaseInsensitive);
    lines.removeDuplicates();
    return lines;
}

QString ImportTextInLastBrackets(const QString& text)
{
    const qsizetype open = text.lastIndexOf(u'[');
    const qsizetype close = text.lastIndexOf(u']');
    if (open < 0 || close < open)
        return text;
    return text.mid(open + 1, close - open - 1);
}
