// Build tool: compiles the readable default input masks (syslib/masks/: MSKREG.tsv and one
// <descriptor>.mask per mask, described in the README there) into "MSKREG.SYS" and the binary mask
// files "<descriptor>.WBM".
//
//   borlex_masks_compile <source folder> <LTPDEF.SYS> <output folder>
//
// The masks are built through the mask classes and checked against the object-type definitions
// they are offered for; a source that fails stops the build.

#include "BorlexToolSources.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Bevel.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BorlexMasksCompileDetail {

// Turns a cell into an int or stops the build through ToolSourceFail, with where naming the source
// position. An empty text fails too, so callers can pass Cells.value(n) for a cell the line may
// not have and still get a proper message. Sign and range are left to the caller.
int Number(const QString& where, const QString& text)
{
    bool ok = false;
    // Blanks around the digits are accepted and base 10 is assumed: " 12 " gives 12, while "1.5",
    // "0x10" and "" leave ok false.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        ToolSourceFail(where, u"\"%1\" is no number"_s.arg(text));
    return value;
}

// The mask kinds by their names in MSKREG.tsv, in ordinal order.
constexpr std::array<const char16_t*, 11> MaskTypeNames{u"GeneralData",
                                                        u"GeneralDataWellDesign",
                                                        u"GeneralDataLayerData",
                                                        u"GeneralDataDataSequence",
                                                        u"GeneralDataPumpTest",
                                                        u"LayerData",
                                                        u"SubLayerData",
                                                        u"FilterData",
                                                        u"GridData",
                                                        u"GraphicAttributes",
                                                        u"Documents"};

// Finds the kind by its exact, case-sensitive name and casts the position in MaskTypeNames to the
// enum. "LayerData" stands at index 5 and so becomes ordinal 5; reordering the table would
// silently assign other kinds.
TBorlexMaskType MaskTypeOf(const QString& where, const QString& name)
{
    for (size_t i = 0; i < MaskTypeNames.size(); ++i) {
        if (name == QString::fromUtf16(MaskTypeNames[i]))
            return static_cast<TBorlexMaskType>(i);
    }
    // Reached only when no name matched. There is no return after it, so the function relies on
    // ToolSourceFail not coming back.
    ToolSourceFail(where, u"unknown mask kind \"%1\""_s.arg(name));
}

// The dictionary input types by name. InputTypeOf casts the index to TVAL_InpFldType, so the order
// here has to follow the ordinals of that enum.
constexpr std::array<const char16_t*, 9> InputTypeNames{u"TV_NoDict",    u"TVQC_Single",     u"TVQC_Multi",
                                                        u"TVQK_Single",  u"TVQK_SingleNorm", u"TVQK_Multi",
                                                        u"TVKK_NoEditC", u"TVKK_NoEditK",    u"TVKK_EditK"};

TVAL_InpFldType InputTypeOf(const QString& where, const QString& name)
{
    // The search starts at 1, so TV_NoDict is refused like an unknown name: a dict= or combo= cell
    // has to name a real dictionary input. The entry still has to stay in the table, as it keeps
    // TVQC_Single at index 1.
    for (size_t i = 1; i < InputTypeNames.size(); ++i) {
        if (name == QString::fromUtf16(InputTypeNames[i]))
            return static_cast<TVAL_InpFldType>(i);
    }
    ToolSourceFail(where, u"unknown dictionary input type \"%1\""_s.arg(name));
}

void SetEnglish(TWClass_LocalizeStrings* strings, const QString& text)
{
    // A missing string object or an empty text is passed over without an error, which lets callers
    // hand in optional cells unchecked. An empty text therefore never overwrites a string set
    // before.
    if (strings && !text.isEmpty())
        strings->SetString(gstr_english, text);
}

// Left, top, width and height from cells 1 to 4; the item must lie inside the mask.
void PlaceItem(const QString& where, const TToolSourceLine& line, const TWClass_Mask& mask,
               TWClass_MaskItem_Basic& item)
{
    // Cell 0 holds the line kind, so the place starts at cell 1. value() yields an empty string
    // for a missing cell, which Number then reports.
    const int left = Number(where, line.Cells.value(1));
    const int top = Number(where, line.Cells.value(2));
    const int width = Number(where, line.Cells.value(3));
    const int height = Number(where, line.Cells.value(4));
    if (left < 0 || top < 0 || width <= 0 || height <= 0)
        ToolSourceFail(where, u"an item needs a place inside the mask and a size"_s);
    // The far edges may touch the border of the mask: in a mask 100 wide, left 10 with width 90
    // passes and width 91 fails. The mask needs its size by now, which is why CompileMask insists
    // on the MASK line first.
    if (left + width > mask.Width() || top + height > mask.Height())
        ToolSourceFail(where,
                       u"the item reaches beyond the mask (%1 x %2)"_s.arg(mask.Width()).arg(mask.Height()));
    item.Position()->SetBounds(left, top, width, height);
}

// Asks the object itself whether its limits fit together. Call it once both ends are set; between
// the two setters a new minimum would be compared with a maximum that is not from the source yet.
void CheckValid(const QString& where, TW_Borlex& object)
{
    TTW_ValidInfo info;
    if (!object.ClassIsValid(info))
        ToolSourceFail(where, u"a maximum lies below its minimum (error %1)"_s.arg(info.ErrorNumber));
}

void SetValidation(const QString& where, TWClass_MaskItem_Edit& edit, TVAL_VType type)
{
    // VNoV means that no validation was chosen so far. A second validating cell on the same EDIT
    // line, such as range=0..9 followed by dict=TVQC_Single, stops the build instead of replacing
    // the first.
    if (edit.ValidationType() != VNoV)
        ToolSourceFail(where, u"an input field has one validation only"_s);
    edit.SetValidationType(type);
}

// Applies one optional cell of an EDIT line. Plain switches are compared as the whole cell,
// settings by the key before the equals sign; whatever matches neither ends in the final branch,
// so a misspelt cell cannot go unnoticed.
void ApplyEditCell(const QString& where, TWClass_MaskItem_Edit& edit, const QString& cell)
{
    const QString key = cell.section(u'=', 0, 0);
    // Takes everything after the first equals sign, including further ones: "help=a=b" gives the
    // key "help" and the value "a=b". Without an equals sign the key is the whole cell and the
    // value is empty.
    const QString value = cell.section(u'=', 1);
    if (cell == u"required"_s) {
        edit.SetRequired(true);
    } else if (cell == u"disabled"_s) {
        edit.SetEnabled(false);
    } else if (cell == u"multiline"_s) {
        edit.SetMultiline(true);
    } else if (cell == u"join"_s) {
        edit.SetJoinFields(true);
    } else if (cell == u"signed"_s) {
        // The sign is a property of the number check, not a validation of its own. It bypasses
        // SetValidation and so does not use up the one validation the field may have.
        edit.EditValidFloat()->SetSigned(true);
    } else if (key == u"case"_s) {
        if (value != u"upper"_s && value != u"lower"_s)
            ToolSourceFail(where, u"case is upper or lower"_s);
        edit.SetCharCase(value == u"upper"_s ? miechc_Uppercase : miechc_Lowercase);
    } else if (key == u"picture"_s) {
        SetValidation(where, edit, VPxPV);
        edit.EditValidFormat()->SetFormat(value);
    } else if (key == u"range"_s) {
        SetValidation(where, edit, VRangeV);
        // "0..100" is cut at the two dots into 0 and 100. Without the dots the second part is
        // empty and Number stops the build, so a range needs both ends.
        edit.EditValidRange()->SetMin(Number(where, value.section(u".."_s, 0, 0)));
        edit.EditValidRange()->SetMax(Number(where, value.section(u".."_s, 1)));
        CheckValid(where, *edit.EditValidRange());
    } else if (key == u"values"_s) {
        SetValidation(where, edit, VStrLV);
        // Empty entries are dropped: "a||b" adds the two strings "a" and "b", in source order.
        for (const QString& entry : value.split(u'|', Qt::SkipEmptyParts))
            edit.EditValidLookup()->Strings()->AddString(entry);
    } else if (key == u"real"_s) {
        SetValidation(where, edit, VRealV);
        // Empty parts are kept here, unlike in values=. "1,,0,2" therefore passes the count of
        // four, and the empty second part is then refused by Number instead of shifting the later
        // numbers one place.
        const QStringList digits = value.split(u',');
        if (digits.size() != 4)
            ToolSourceFail(where, u"real takes four numbers: MINPRE,MAXPRE,MINDEC,MAXDEC"_s);
        TWClass_MaskItem_EditValidFloat* real = edit.EditValidFloat();
        real->SetMinPreDecimals(static_cast<uint8_t>(Number(where, digits[0])));
        real->SetMaxPreDecimals(static_cast<uint8_t>(Number(where, digits[1])));
        real->SetMinDecimals(static_cast<uint8_t>(Number(where, digits[2])));
        real->SetMaxDecimals(static_cast<uint8_t>(Number(where, digits[3])));
        CheckValid(where, *real);
    } else if (key == u"dict"_s || key == u"combo"_s) {
        // dict and combo take the same input type names and differ only in the validation type.
        // CheckBinding later demands a dictionary field for both.
        SetValidation(where, edit, key == u"dict"_s ? VDictV : VDictComboV);
        edit.EditValidDictionary()->SetDictionaryInputType(InputTypeOf(where, value));
    } else if (key == u"help"_s) {
        SetEnglish(edit.ShortHelpLocalizeStrings(), value);
    } else if (key == u"longhelp"_s) {
        SetEnglish(edit.LongHelpLocalizeStrings(), value);
    } else {
        ToolSourceFail(where, u"unknown cell \"%1\""_s.arg(cell));
    }
}

// The counterpart of ApplyEditCell for the optional cells of a LABEL line, with the same split
// into key and value and the same refusal of unknown cells.
void ApplyLabelCell(const QString& where, TWClass_MaskItem_Label& label, const QString& cell)
{
    const QString key = cell.section(u'=', 0, 0);
    const QString value = cell.section(u'=', 1);
    if (cell == u"macro"_s) {
        label.SetIsMacro(true);
    } else if (key == u"field"_s) {
        // The name is only stored here. The input field it refers to may stand further down in the
        // source, so CheckBinding looks it up once the mask is complete.
        label.SetField_Name(value);
    } else if (key == u"border"_s) {
        label.SetBorder(static_cast<uint8_t>(Number(where, value)));
    } else if (key == u"align"_s) {
        // The device alignment flags: left 0, centre 6, right 2.
        if (value == u"left"_s)
            label.Font()->SetTextAlign(0);
        else if (value == u"centre"_s)
            label.Font()->SetTextAlign(6);
        else if (value == u"right"_s)
            label.Font()->SetTextAlign(2);
        else
            ToolSourceFail(where, u"align is left, centre or right"_s);
    } else {
        ToolSourceFail(where, u"unknown cell \"%1\""_s.arg(cell));
    }
}

// Looks for the id= cell from the given position on, so that it may stand anywhere among the
// optional cells. The first one found counts, and "id=12" gives 12.
uint8_t IdOf(const QString& where, const QStringList& cells, qsizetype from)
{
    for (qsizetype i = from; i < cells.size(); ++i) {
        if (cells.at(i).startsWith(u"id="_s))
            return static_cast<uint8_t>(Number(where, cells.at(i).mid(3)));
    }
    ToolSourceFail(where, u"the item needs id=N"_s);
}

// Builds one mask from its source in a single pass that expects MASK, then PAGE, then the items of
// that page. The mask is held by a unique_ptr until it is returned, so an error on any line
// discards the half-built mask with its pages and items.
std::unique_ptr<TWClass_Mask> CompileMask(const QString& fileName,
                                          const TWClass_InputMaskRegistrationItem& item)
{
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    // Descriptor and kind come from the registration line, not from the mask source, so the two
    // cannot disagree.
    mask->SetDescriptor(item.Descriptor());
    mask->MaskType = item.MaskType();
    // The page that receives the items, which is the one of the latest PAGE line. It stays null
    // until the first such line, and the check before the item kinds depends on that.
    TWClass_MaskPage* page = nullptr;
    for (const TToolSourceLine& line : ReadToolSource(fileName)) {
        const QString where = fileName + u':' + QString::number(line.Number);
        const QString kind = line.Cells.value(0);
        const QStringList& cells = line.Cells;
        if (kind == u"MASK"_s) {
            mask->SetName(cells.value(1));
            SetEnglish(mask->CaptionLocalizeStrings(), cells.value(1));
            mask->SetWidth(static_cast<int16_t>(Number(where, cells.value(2))));
            mask->SetHeight(static_cast<int16_t>(Number(where, cells.value(3))));
            // The cut at 11 is the length of "categories=", so only the list behind it is stored.
            if (cells.value(4).startsWith(u"categories="_s))
                mask->SetMaskCategories(cells.value(4).mid(11));
            continue;
        }
        // The size doubles as the sign that a MASK line was read. A MASK line with a zero or
        // negative size is therefore refused as well, at the line that follows it.
        if (mask->Width() <= 0 || mask->Height() <= 0)
            ToolSourceFail(where, u"the MASK line with the name and size comes first"_s);
        if (kind == u"PAGE"_s) {
            page = mask->MaskPages()->AddPage();
            SetEnglish(page->CaptionLocalizeStrings(), cells.value(1));
            continue;
        }
        if (!page)
            ToolSourceFail(where, u"items belong to a PAGE"_s);
        TWClass_MaskItems* items = page->MaskItems();
        if (kind == u"LABEL"_s) {
            auto* label = items->AddClassToCollection<TWClass_MaskItem_Label>();
            PlaceItem(where, line, *mask, *label);
            // Cell 5 is the text, directly after the four cells of the place; optional cells begin
            // at 6. LABEL, BUTTON, RADIO and EDIT lines share this layout, with the field name in
            // cell 5 for EDIT.
            SetEnglish(label->LabelLocalizeStrings(), cells.value(5));
            for (qsizetype i = 6; i < cells.size(); ++i)
                ApplyLabelCell(where, *label, cells.at(i));
        } else if (kind == u"BEVEL"_s) {
            PlaceItem(where, line, *mask, *items->AddClassToCollection<TWClass_MaskItem_Bevel>());
        } else if (kind == u"BUTTON"_s) {
            auto* button = items->AddClassToCollection<TWClass_MaskItem_Button>();
            PlaceItem(where, line, *mask, *button);
            SetEnglish(button->LabelLocalizeStrings(), cells.value(5));
            // The search starts behind the label text, so a text that happens to begin with "id="
            // is not taken for the number.
            button->SetButtonID(IdOf(where, cells, 6));
        } else if (kind == u"RADIO"_s) {
            auto* radio = items->AddClassToCollection<TWClass_MaskItem_Radio>();
            PlaceItem(where, line, *mask, *radio);
            SetEnglish(radio->LabelLocalizeStrings(), cells.value(5));
            radio->SetRadioID(IdOf(where, cells, 6));
            // A radio item is checked only if a cell is exactly "checked"; without one it is
            // explicitly set to unchecked.
            radio->SetChecked(cells.mid(6).contains(u"checked"_s));
        } else if (kind == u"EDIT"_s) {
            auto* edit = items->AddClassToCollection<TWClass_MaskItem_Edit>();
            PlaceItem(where, line, *mask, *edit);
            // Whether the field exists cannot be decided here, because it depends on the owner and
            // one mask may be offered for several. CheckBinding tests it for each of them.
            edit->SetFieldName(cells.value(5));
            for (qsizetype i = 6; i < cells.size(); ++i)
                ApplyEditCell(where, *edit, cells.at(i));
        } else {
            ToolSourceFail(where, u"unknown line kind \"%1\""_s.arg(kind));
        }
    }
    // Also catches an empty source and one that holds nothing but its MASK line, which the checks
    // inside the loop do not see.
    if (mask->MaskPages()->Count() == 0)
        ToolSourceFail(fileName, u"the mask has no page"_s);
    return mask;
}

// Every input field is bound to a field of the owner; dictionary inputs lie on dictionary fields;
// a unit label names a field of the mask.
void CheckBinding(const QString& fileName, const TWClass_Mask& mask, const QString& owner)
{
    // Has to run before the loops, which read the EditFieldDef it prepares for this owner. With
    // several owners it runs again for each, so the definitions seen below belong to the current
    // one.
    mask.PrepareMaskEditFieldDefInfo(owner);
    const TWClass_MaskPages* pages = mask.MaskPages();
    for (qsizetype p = 0; p < pages->Count(); ++p) {
        const TWClass_MaskItems* items = pages->Page(p)->MaskItems();
        for (qsizetype i = 0; i < items->Count(); ++i) {
            TW_Borlex* object = items->At(i)->AsBorlex();
            if (object->InheritsFrom(TWClass_MaskItem_Edit::StaticClass())) {
                const auto* edit = static_cast<const TWClass_MaskItem_Edit*>(object);
                // No definition means that the owner has no field of this name. The test also
                // guards the IsDicField call below, which goes through the same pointer.
                if (!edit->EditFieldDef)
                    ToolSourceFail(fileName,
                                   u"the input field %1 is no field of %2"_s.arg(edit->FieldName(), owner));
                const TVAL_VType type = edit->ValidationType();
                if ((type == VDictV || type == VDictComboV) && !edit->EditFieldDef->IsDicField())
                    ToolSourceFail(fileName,
                                   u"the field %1 of %2 has no dictionary"_s.arg(edit->FieldName(), owner));
            } else if (object->InheritsFrom(TWClass_MaskItem_Label::StaticClass())) {
                const auto* label = static_cast<const TWClass_MaskItem_Label*>(object);
                const QString field = label->Field_Name();
                const TWClass_MaskItem_Edit* edit = field.isEmpty() ? nullptr : mask.FindItem_Edit(field);
                // A label without a field name is plain text and passes. A named field needs an
                // input item in this mask that is also bound for the current owner; being a field
                // of the owner alone is not enough.
                if (!field.isEmpty() && (!edit || !edit->EditFieldDef))
                    ToolSourceFail(fileName,
                                   u"the unit of %1 is shown for no input field of the mask"_s.arg(field));
            }
        }
    }
}

} // namespace BorlexMasksCompileDetail

// Works in three stages: compile and check every registered mask, write all files, then load them
// back. Exit code 2 stands for a wrong call, 1 for any failure and 0 for success, so a build
// script can stop on a nonzero result.
int main(int argc, char* argv[])
{
    using namespace BorlexMasksCompileDetail;
    if (argc != 4) {
        std::fprintf(stderr, "usage: borlex_masks_compile <source folder> <LTPDEF.SYS> <output folder>\n");
        return 2;
    }
    try {
        // The classes are registered before anything else because all later steps create, save or
        // load objects of them.
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        SetUserLanguageValue(gstr_english);
        const QDir source(QString::fromLocal8Bit(argv[1]));
        const QFileInfo ltpdef(QString::fromLocal8Bit(argv[2]));
        const QDir output(QString::fromLocal8Bit(argv[3]));
        // Creates the folder along with missing parents and also succeeds when it already exists.
        if (!output.mkpath(u"."_s))
            ToolSourceFail(output.path(), u"cannot be created"_s);
        // The loader is given the folder that holds the definitions file. The pointer fetched next
        // is used for all owner checks and must not be used after FreeSystemObjectTypeDefinitions.
        LoadSystemObjectTypeDefinitions(ltpdef.absolutePath());
        const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();

        auto registration = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
        // Puts this registration behind the hook interface until the block is left. It is declared
        // after the registration and so is destroyed before it; swapping the two would leave the
        // hook pointing at a dead object for a moment.
        TBorlexHookScope<IBorlexInputMaskRegistration> scope(*registration);
        const QString listName = source.filePath(u"MSKREG.tsv"_s);
        // Holds the finished masks in list order until every line has passed. Nothing is saved
        // inside the loop, so an error in the last line leaves no mask files written by this run.
        std::vector<std::unique_ptr<TWClass_Mask>> masks;
        for (const TToolSourceLine& line : ReadToolSource(listName)) {
            const QString where = listName + u':' + QString::number(line.Number);
            if (line.Cells.size() != 5)
                ToolSourceFail(where, u"a registration needs five cells"_s);
            const QString descriptor = line.Cells.at(0);
            // The descriptor names both the source and the output file, so a second mask with the
            // same one would overwrite the first.
            if (registration->GetRegistrationItemByDescriptor(descriptor))
                ToolSourceFail(where, u"\"%1\" is registered twice"_s.arg(descriptor));
            const TBorlexMaskType maskType = MaskTypeOf(where, line.Cells.at(1));
            const bool primary = line.Cells.at(2) == u"primary"_s;
            if (primary && maskType != gmaskt_GeneralData)
                ToolSourceFail(where, u"only general-data masks are primary"_s);
            TWClass_InputMaskRegistrationItem* item =
                registration->AddRegistrationItem(descriptor, line.Cells.at(3), maskType, primary);
            // The display name of cell 3 was already passed to AddRegistrationItem; this stores it
            // as the English text as well.
            SetEnglish(item->DisplayName_LocalizeStrings(), line.Cells.at(3));
            const QStringList owners = line.Cells.at(4).split(u',', Qt::SkipEmptyParts);
            if (owners.isEmpty())
                ToolSourceFail(where, u"the mask is offered for no object type or table"_s);
            const QString fileName = source.filePath(descriptor + u".mask"_s);
            // Each mask is compiled once, however many owners it has. The loop below only
            // registers and checks the same mask for each owner.
            masks.push_back(CompileMask(fileName, *item));
            for (const QString& owner : owners) {
                const bool isObjectType = definitions->FindObjectType(owner) != nullptr;
                // The kind decides where the owner is looked up: GeneralData needs an object type,
                // the other kinds need a table. A LayerData mask offered for a name that is only
                // an object type is refused.
                if (maskType == gmaskt_GeneralData ? !isObjectType
                                                   : !definitions->HasTableStructureByDescriptor(owner))
                    ToolSourceFail(
                        where, maskType == gmaskt_GeneralData
                                   ? u"general-data masks are offered for an object type, not %1"_s.arg(owner)
                                   : u"%1 is no table of the object-type definitions"_s.arg(owner));
                registration->AddToMaskLists(owner, descriptor);
                CheckBinding(fileName, *masks.back(), owner);
            }
        }
        // The first write of a mask, reached only after all registrations, masks and bindings were
        // accepted.
        for (const auto& mask : masks)
            mask->SaveBorlexClassToFile(output.filePath(mask->Descriptor() + u".WBM"_s));
        registration->SaveInputMaskRegistration(output.path());

        // What was written loads again as the program loads it.
        auto check = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
        // A fresh registration is used so that the masks come from the files just written and not
        // from the objects still in memory.
        check->LoadRegistrationFile(output.path());
        for (const auto& mask : masks) {
            const TWClass_Mask* loaded = check->LoadBorlexMask(mask->Descriptor());
            // Only the number of pages is compared. Items and their settings are not, so a change
            // to how they are saved needs a check of its own.
            if (loaded->MaskPages()->Count() != mask->MaskPages()->Count())
                ToolSourceFail(mask->Descriptor(), u"the written mask does not load as it was built"_s);
        }
        std::printf("borlex_masks_compile: %zu masks\n", masks.size());
        // Comes last in the block, after the final use of the definitions by the binding checks.
        FreeSystemObjectTypeDefinitions();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_masks_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
