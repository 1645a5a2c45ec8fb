/*
 * Wraps one list of data tables as a streamable class and links those tables to graphic macros.
 * The list is created as a property, and the tree view, the macro lookup and the accessor all
 * reach it through that property. Macro references have the form marker, table descriptor, dot,
 * field name. The lookup reads the descriptor out of that form, while the two field-name methods
 * put a table's fields into it and take them out again, so they belong together as a pair.
 */
#include "measurementdata/TW_DynamicMeasurementData.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DynamicMeasurementData, TW_Borlex)

void TWClass_DynamicMeasurementData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Tables>(PropDataTables);
}

namespace TWDynamicMeasurementDataDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up on the first call only; saving and loading then share this one entry.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-DynamicMeasurementData"_s);
    return row;
}

} // namespace TWDynamicMeasurementDataDetail

TSTMIdf TWClass_DynamicMeasurementData::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId =
        static_cast<int16_t>(TWDynamicMeasurementDataDetail::StreamIdentifier().OldStreamClassID);
    return TWDynamicMeasurementDataDetail::StreamIdentifier().Idf;
}

void TWClass_DynamicMeasurementData::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The identifier is checked before the base class reads anything, so the order must stay.
    stream.CheckStream(TWDynamicMeasurementDataDetail::StreamIdentifier().Idf);
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

QString TWClass_DynamicMeasurementData::GetUserClassName() const
{
    return LocalizedString(8875);
}

bool TWClass_DynamicMeasurementData::TreeViewUI_NodeHasChildren() const
{
    return DataTables()->Count() > 0;
}

void TWClass_DynamicMeasurementData::TreeViewUI_CreateChildNodes()
{
    const TWClass_Tables* tables = DataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (TWClass_Table* table = tables->Table(i))
            TreeViewUI_AddChildClass(table);
    }
}

TWClass_Tables* TWClass_DynamicMeasurementData::DataTables() const
{
    return ChildAs<TWClass_Tables>(PropDataTables);
}

// Each token must resolve to a table: the first miss returns null, even if earlier tokens matched.
// When all resolve, the table of the last token is returned; without tokens the result is null.
TWClass_Table* TWClass_DynamicMeasurementData::FindGraphicMacroTable(const QString& graphicMacro) const
{
    QStringList tokens;
    Ext_ParseMacros(graphicMacro, tokens, nullptr, false, false, true);
    const QString marker = QString::fromUtf16(MacroMarker);
    TWClass_Table* found = nullptr;
    for (const QString& token : tokens) {
        const qsizetype at = token.indexOf(marker);
        // A token without the marker is taken whole. With it, anything up to and including the
        // marker is dropped, so marker plus "TAB.F" leaves "TAB.F" and then descriptor "TAB".
        const QString reference = at < 0 ? token : token.mid(at + marker.size());
        const qsizetype dot = reference.indexOf(u'.');
        const QString descriptor = dot < 0 ? QString() : reference.left(dot);
        found = DataTables()->FindTableByDescriptor(descriptor);
        if (!found)
            return nullptr;
    }
    return found;
}

// Renames the fields in the table's structure itself, so "F" in table "TAB" becomes marker plus
// "TAB.F". A second call without a reset in between would stack another prefix.
void TWClass_DynamicMeasurementData::PrepareDynFieldNames(TWClass_Table& dataTable)
{
    TWClass_TableStructure* structure = dataTable.TableStructure();
    const QString prefix = QString::fromUtf16(MacroMarker) + structure->Description()->Tab_Desc() + u'.';
    TWClass_FieldDefs* fields = structure->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        if (TWClass_FieldDef* field = fields->FieldDef(i))
            field->SetField_Name(prefix + field->Field_Name());
    }
}

void TWClass_DynamicMeasurementData::ResetDynFieldNames(TWClass_Table& dataTable)
{
    TWClass_FieldDefs* fields = dataTable.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        if (TWClass_FieldDef* field = fields->FieldDef(i)) {
            const QString name = field->Field_Name();
            const qsizetype dot = name.indexOf(u'.');
            // Cuts at the first dot, so a field name with its own dot survives: "TAB.A.B" gives
            // "A.B". This relies on a descriptor without dots and on prefixed names, since a name
            // without a dot becomes empty.
            field->SetField_Name(dot < 0 ? QString() : name.mid(dot + 1));
        }
    }
}
