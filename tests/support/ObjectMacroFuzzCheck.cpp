/*
 * Expands an arbitrary macro against one fixed borehole and checks that nothing raises, that
 * results stay within a length bound and that the object's records are the same afterwards. The
 * borehole, its dictionary and its object type are built once and shared by all inputs. Each input
 * takes the macro through three routes: per layer record, for the general data, and over whole
 * layer tables. A text snapshot taken before and after the expansions reveals a changed record.
 */
#include "ObjectMacroFuzzCheck.h"

#include "DictionaryFileSupport.h"
#include "FuzzCheckSupport.h"

#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "foundation/model/TW_StringList.h"
#include "logdata/TSVO_LayerTexts.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <QTemporaryDir>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace ObjectMacroFuzzCheckDetail {

// The borehole every input is expanded against, made once.
struct TMacroFixture
{
    // Members are destroyed in reverse order, so the object goes first and the folder last; the
    // directory given to the registration still exists while the registration is torn down.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    TDictionaryObjectServices Services;
    std::unique_ptr<TWClass_BorlexObject> Object;

    TMacroFixture()
        : Registration(TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>()),
          Object(TW_Borlex::CreateRoot<TWClass_BorlexObject>())
    {
        Registration->SetSyslibFolder(Folder.path());
        AddDictionaryFile(*Registration, u"PETRO"_s, 0, u",()-+"_s, [](TWClass_Dictionary& d) {
            // The long texts hold braces, a bar and dollar signs themselves, so text taken from
            // the dictionary can resemble parts of a macro.
            for (const auto& [code, text, intensity] :
                 {std::tuple{u"S"_s, u"Sand {a|b}"_s, 10}, std::tuple{u"G"_s, u"Kies $S$"_s, 10},
                  std::tuple{u"u"_s, u"schluffig"_s, 5}}) {
                TWClass_DictionaryCode* item = d.Codes()->AddCode(code);
                item->SetDefaultLong(text);
                item->DefaultCodeDef()->SetNorm(code);
                item->DefaultCodeDef()->Sign()->SetIntensity(uint8_t(intensity));
                item->DefaultCodeDef()->Sign()->SetSign1(1);
            }
        });
        Object->Params()->SetProjectID(u"PRJ001"_s);
        Object->Params()->SetLocationID(7);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(u"BOREHOLE"_s);
        const auto addTable = [&](const QString& descriptor, uint16_t tableType, const QString& system,
                                  const QStringList& fields, bool components) {
            auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
            structure->Description()->SetTab_Desc(descriptor);
            structure->Description()->SetTab_Type(tableType);
            structure->Description()->SetIsMainTab(tableType == 1);
            structure->Description()->SetLayerHasComponents(components);
            // System fields go in before the named text fields. The rows further down are written
            // by position, so swapping these steps would move their values to other fields.
            structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(),
                                                 {});
            for (const QString& name : fields)
                structure->FieldDefs()->AddTextFieldDef(name, 40, QString());
            structure->FieldDefs()->SetFieldCnt();
            type->TableNames()->AddString(descriptor);
            return structure;
        };
        addTable(u"HEAD"_s, 1, u"LOCHEAD"_s, {u"LONGNAME"_s, u"ZCOORDB"_s}, false);
        // Ties the PETRO field of LAYERS to the dictionary registered above under the same name.
        // The PETRO field of COMP is left as it was added.
        addTable(u"LAYERS"_s, 2, u"LOCDEPTH"_s, {u"PETRO"_s, u"NOTE"_s}, false)
            ->FieldDefs()
            ->FindFieldDef(u"PETRO"_s)
            ->SetField_Dic(u"PETRO"_s);
        addTable(u"COMP"_s, 2, u"LOCDEPTN"_s, {u"PETRO"_s, u"NOTE"_s}, true);
        TWClass_ObjectTypeVars* vars = definitions.FindObjectTypeVars(u"BOREHOLE"_s);
        for (const auto& [descriptor, varType, value] :
             {std::tuple{u"BIS"_s, 1, u"16"_s}, std::tuple{u"NORM"_s, 1, u"1"_s},
              std::tuple{u"ID"_s, 1, u"54"_s}, std::tuple{u"COLOURS"_s, 2, u"1"_s},
              std::tuple{u"RUPE"_s, 1, u"34"_s}}) {
            auto* var = vars->AddClassToCollection<TWClass_ObjectTypeVar>();
            var->SetDescriptor(descriptor);
            var->SetVarType(varType);
            var->SetVarValue(value);
        }
        // Runs once the type, its tables and its variables are complete, and before the first
        // record is appended.
        definitions.CheckObjectTypeStructures();
        const auto add = [this](const QString& table, const QStringList& values) {
            TWClass_Record* record = Object->TABLES_TableNeeded(table)->AppendObjectRecord(false);
            for (qsizetype i = 0; i < values.size(); ++i)
                record->SetValue(i, values[i]);
        };
        add(u"HEAD"_s, {u"7"_s, u"1"_s, u"Borehole $7$ {x}"_s, u"120,5"_s});
        // The three layers differ on purpose in their third value: a negative number, an ordinary
        // 3.5 and "abc", which is no number. Their codes are a list, a code with brackets and an
        // empty text.
        add(u"LAYERS"_s, {u""_s, u""_s, u"-1"_s, u"S,u"_s, u"note \\ {a}"_s});
        add(u"LAYERS"_s, {u""_s, u""_s, u"3.5"_s, u"G(u)"_s, u"%CALC[1+1]"_s});
        add(u"LAYERS"_s, {u""_s, u""_s, u"abc"_s, u""_s, u"\u00A7"_s});
        // The component rows share the third value 1 and are numbered 0, 1 and 2 in the fourth;
        // the last one has an empty code.
        add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"4"_s, u"S"_s, u"main"_s});
        add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u"1"_s, u""_s, u"u"_s, u"$NOTE$"_s});
        add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"2"_s, u""_s, u"4"_s, u""_s, u"{|}"_s});
    }

    // Every value and state of every record.
    QString Snapshot() const
    {
        // Table names, record states and values go into one text, so an added, removed or
        // reordered record shows up as well as an edited one.
        QString text;
        const TWClass_Tables* tables = Object->DataTables();
        for (qsizetype t = 0; t < tables->Count(); ++t) {
            const TWClass_Table* table = tables->Table(t);
            text += table->Descriptor() + u'\n';
            for (int32_t r = 0; r < table->RecordCount(); ++r) {
                const TWClass_Record* record = table->GetRecord(r);
                text += QString::number(record->RecordState()) + u':';
                // Reads indexes 0 to 11 of each record; the longest row set above has eight
                // values. A table given more than twelve fields would need a higher bound here to
                // be compared in full.
                for (qsizetype i = 0; i < 12; ++i)
                    text += record->GetValue(i) + u'|';
                text += u'\n';
            }
        }
        return text;
    }
};

TMacroFixture& Fixture()
{
    // Built on the first call and kept for the rest of the run. A record changed by one input
    // would therefore affect the results of the next, which is why each check ends by comparing
    // snapshots.
    static TMacroFixture fixture;
    return fixture;
}

// The added 1 leaves an empty macro 1024 characters; a macro of 20 characters may yield 21 * 1024
// = 21504.
void CheckBound(const char* what, const QString& result, qsizetype macroLength)
{
    // Every token takes at least two characters and no value of the fixture is longer than a few
    // hundred; one macro expansion per layer and component.
    if (result.size() > (macroLength + 1) * 1024)
        FuzzCheckFailed(what, u"the result grows beyond the macro: "_s + QString::number(result.size()));
}

} // namespace ObjectMacroFuzzCheckDetail

void CheckObjectMacroInput(const uint8_t* data, size_t size)
{
    using namespace ObjectMacroFuzzCheckDetail;
    // Three bytes are taken by the options; an input of exactly three is still checked, with an
    // empty macro.
    if (size < 3)
        return;
    TMacroFixture& fixture = Fixture();
    // Both scopes last until the function returns and so cover every expansion below.
    const TBorlexDictionaryRegistrationScope registrationScope(*fixture.Registration);
    const TObjectDictionaryServicesScope servicesScope(fixture.Services);
    // Lowest byte first, then cut to 17 bits: the bytes 01 02 03 give 0x030201, which the mask
    // turns into 0x10201.
    const uint32_t bits = (uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16) & 0x1FFFFu;
    const TSVO_TransOpts options = TSVO_TransOpts::fromInt(int(bits));
    const QString macro = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    TWClass_BorlexObject& object = *fixture.Object;
    const QString before = fixture.Snapshot();
    try {
        TWClass_Table* layers = object.TABLES_FindTable(u"LAYERS"_s);
        TLTO_CalculatedLocTypeVars calcVars;
        calcVars.SetLAYERInfo(0.0, 3.5, 120.5, 1.0, 2);
        for (int32_t r = 0; r < layers->RecordCount(); ++r) {
            const QString text = object.TRANSLATE_RecordData(
                macro, 0, layers->GetRecord(r), layers->TableStructure(), &calcVars, QString(), options);
            CheckBound("TRANSLATE_RecordData", text, macro.size());
        }
        CheckBound("TRANSLATE_GeneralData", object.TRANSLATE_GeneralData(macro, 0, options), macro.size());
        for (const QString& table : {u"LAYERS"_s, u"COMP"_s}) {
            TSVO_LayerTexts texts;
            TSVO_SubLayerTexts subTexts;
            // Bits 0 and 1 serve twice, as part of the options and as the switches of this call.
            // With bit 1 clear a null pointer is passed, subTexts stays empty and the second loop
            // below has nothing to check.
            object.LAYERS_CalculateMacro(nullptr, table, 1, 0.0, 10.0, (bits & 1u) != 0, options, macro, 1.0,
                                         texts, (bits & 2u) != 0 ? &subTexts : nullptr);
            // A layer's text can gather the expansions of its components, so it gets the bound of
            // a macro four times as long: for 20 characters 81 * 1024 = 82944.
            for (const TSVO_LayerText* text : texts)
                CheckBound("LAYERS_CalculateMacro", text->TheText, macro.size() * 4);
            for (const TSVO_SubLayerText* text : subTexts)
                CheckBound("LAYERS_CalculateMacro", text->TheText, macro.size());
        }
    } catch (const std::exception& e) {
        FuzzCheckFailed("macro", u"raised: "_s + QString::fromUtf8(e.what()));
    }
    if (fixture.Snapshot() != before)
        FuzzCheckFailed("macro", u"the object's records changed"_s);
}
