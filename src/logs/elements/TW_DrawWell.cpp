// The well construction column: its object model and the pictures it builds from the well tables
// of its object (the calculation and the drawing are in TW_DrawWellCalc.cpp and
// TW_DrawWellDraw.cpp).
#include "logs/elements/TW_DrawWell.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TWellTextSettings.h"
#include "logs/elements/TLogFrameObject.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <array>
#include <exception>

// Builds and holds the picture lists of a well column, taken from the well tables of the linked
// object. CreateElementPictures first resolves version, sign and text settings through
// GetCalculateParams, then lets the object compute the pictures under a temporary well version,
// rescales and shifts them, and keeps the lists that are not empty. Those member lists, with
// ASBMinT and ASBMaxT, are the shared state; ClearElementPictures drops the lists before a rebuild
// and at teardown. The settings come from the child that WellParams returns, which may be null, so
// the methods test for it. INFO_AddMacroParameters reads pipe lengths from the kept lists.
BORLEX_CLASS_IMPL(TWClass_DrawWell, TWClass_GraphicElementar)

TWClass_DrawWell::TWClass_DrawWell() = default;
TWClass_DrawWell::~TWClass_DrawWell() = default;

namespace TWDrawWellDetail {

constexpr uint16_t WellTextWellDesign = 1065;
constexpr uint16_t WellTextMaster = 1082;
constexpr int32_t WellHelpElement = 1327;
constexpr int32_t WellHelpBasic = 1328;
constexpr uint8_t WellTextTypeDefault = 0;
constexpr uint16_t WellTextNotLinked = 2715;

// Restores the object's current well version however the picture calculation ends.
class TWellVersionGuard
{
public:
    // Saves the version at once, so the guard must exist before another version is prepared. It
    // holds only a reference, so the object has to outlive it.
    explicit TWellVersionGuard(TWClass_BorlexObject& object) : FObject(object)
    {
        FObject.WELL_SaveCurentVersion();
    }
    ~TWellVersionGuard() { FObject.WELL_RestoreCurentVersion(); }
    // A copy would restore a second time for a single save.
    TWellVersionGuard(const TWellVersionGuard&) = delete;
    TWellVersionGuard& operator=(const TWellVersionGuard&) = delete;

private:
    TWClass_BorlexObject& FObject;
};

} // namespace TWDrawWellDetail

using namespace TWDrawWellDetail;

void TWClass_DrawWell::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_Well>(PropWellParams, 2);
    Basic()->SetIdent(WLOT_DrawWell);
}

void TWClass_DrawWell::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    AnyASBExist = false;
    NNHoehe = 0;
}

void TWClass_DrawWell::DoneRuntimeFields()
{
    // The pictures go before the base class tears down its own run-time state.
    ClearElementPictures();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_DrawWell::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // The identifier is set again after the base check, so it does not depend on the value the
    // property held before. Unlike in InitProperties, a missing basic block is tolerated here.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawWell);
}

void TWClass_DrawWell::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    SetHelpClassID(WellHelpElement);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(WellHelpBasic);
}

QString TWClass_DrawWell::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName()
                                                    : LocalizedString(WellTextWellDesign);
}

QString TWClass_DrawWell::GetObjName() const
{
    return IsMaster ? LocalizedString(WellTextWellDesign) + u' ' + LocalizedString(WellTextMaster)
                    : LocalizedString(WellTextWellDesign);
}

void TWClass_DrawWell::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    // Whatever the caller had in info is replaced by a default-constructed value.
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawWell::TreeViewUI_DefaultClass()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? static_cast<TW_Borlex*>(scale) : this;
}

void TWClass_DrawWell::LoadSgnSymTabs(const QString& /*changeBRLXDEF*/)
{
    const TWClass_Well* parameters = WellParams();
    // 0 stands for no choice of its own, also when the options are missing; no sign library is
    // loaded then. GetCalculateParams treats the same 0 as "use the object's number".
    const uint8_t trc =
        parameters && parameters->WellGraphicOptions() ? parameters->WellGraphicOptions()->WellTRC() : 0;
    TSGN_SgnReg* registry = SignRegistry();
    if (trc == 0 || !registry)
        return;
    try {
        QString signTable;
        QString symbolTable;
        TranslationTypes().GetSignSymbTables(trc, signTable, symbolTable);
        if (!signTable.isEmpty())
            registry->LoadSignLib(signTable, true);
    } catch (const std::exception&) {
        // A library that cannot be loaded leaves the column with the default signs.
    }
}

bool TWClass_DrawWell::BuildParameterTree(TW_Borlex* source, uint8_t /*propId*/, QString& infoHint,
                                          TWClass_BorlexTree* tree)
{
    // The hint is set and true is returned on every path, even when the tree gets no entries.
    infoHint = LocalizedString(WellTextNotLinked);
    const auto* tableText = dynamic_cast<TWClass_WellTableText*>(source);
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // The table type must be positive before it is narrowed to the unsigned number used for the
    // structure lookup.
    if (tableText && object && tree && tableText->TabType() > 0) {
        const TWClass_TableStructure* structure =
            object->TABLES_FindStructure(static_cast<uint16_t>(tableText->TabType()));
        if (structure && structure->Description())
            object->TRANSLATE_BuildParameters(structure->Description()->Tab_Desc(), *tree, nullptr, true);
    }
    return true;
}

TWClass_Well* TWClass_DrawWell::WellParams() const
{
    return ChildAs<TWClass_Well>(PropWellParams);
}

TWClass_LoadedBorlexObject* TWClass_DrawWell::DATA_GetObject() const
{
    const TWClass_Well* parameters = WellParams();
    // The source options select which object of the log frame is used; MFrameGetUsedObjects
    // reports its number from the same options, so both have to stay in step.
    return TWClass_GraphicElementar::DATA_GetObject(LogFrameObjectIndex(parameters ? parameters->WellSourceOptions() : nullptr));
}

void TWClass_DrawWell::MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers)
{
    const TWClass_Well* parameters = WellParams();
    AddLogFrameObjectNumber(*this, parameters ? parameters->WellSourceOptions() : nullptr, objectNumbers);
}

void TWClass_DrawWell::ClearElementPictures()
{
    ASBAPics.reset();
    ASBRPics.reset();
    ASBEPics.reset();
    ASBTeufen.reset();
    ASBElemente.reset();
    AnyASBExist = false;
}

bool TWClass_DrawWell::UseAbsoluteTiefenText() const
{
    const TWClass_Well* parameters = WellParams();
    const TWClass_WellText* text = parameters ? parameters->WellText() : nullptr;
    return text && text->WellTextOptions() && text->WellTextOptions()->AbsoluteDepth();
}

bool TWClass_DrawWell::UseAngleTiefenText() const
{
    const TWClass_Well* parameters = WellParams();
    const TWClass_WellText* text = parameters ? parameters->WellText() : nullptr;
    return text && text->WellTextOptions() && text->WellTextOptions()->UseObjectAngle();
}

// Replaces the table's macro with the object's default one. It depends on TextTRC, so
// GetCalculateParams sets that first; without an object the macro becomes empty.
void TWClass_DrawWell::SetDefaultTextMacro(TWClass_WellTableText& tableText) const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) {
        tableText.SetTextMacro(QString());
        return;
    }
    // The object works on a copy of the settings, and only the macro is written back. Changes it
    // makes to other fields of the block are dropped.
    TWellTableTextSettings block = tableText.Settings();
    block.TextMacro.clear();
    object->WELL_CreateDefaultTranslations(TextTRC, block);
    tableText.SetTextMacro(block.TextMacro);
}

void TWClass_DrawWell::GetCalculateParams(const TWClass_BorlexObject& object)
{
    TWClass_Well* parameters = WellParams();
    if (!parameters)
        return;
    // A version name supplied by automation overwrites the stored one. CreateElementPictures reads
    // the version after this call and so picks up the new name.
    const QString automation = GetGraphCOMASBVersionName();
    if (!automation.isEmpty() && parameters->WellSourceOptions())
        parameters->WellSourceOptions()->SetVersion(automation);
    const uint8_t own = static_cast<uint8_t>(object.TRC_GetASBDrvNumb());
    const uint8_t signs = parameters->WellGraphicOptions() ? parameters->WellGraphicOptions()->WellTRC() : 0;
    // Signs and texts fall back separately: with the object's number 3, a sign setting of 0 and a
    // text setting of 5, SignTRC becomes 3 and TextTRC 5.
    SignTRC = signs != 0 ? signs : own;
    TWClass_WellText* text = parameters->WellText();
    const uint8_t texts = text && text->WellTextOptions() ? text->WellTextOptions()->TextTRC() : 0;
    TextTRC = texts != 0 ? texts : own;
    if (!text)
        return;
    for (TWClass_WellTableText* table : {text->TextBorehole(), text->TextBackfill(), text->TextWellDesign(),
                                         text->TextSpecial(), text->TextFilter()})
        if (table && table->TextType() == WellTextTypeDefault)
            SetDefaultTextMacro(*table);
}

// The version set in the options wins; otherwise the first name the object lists is used, and the
// result is empty when there is no object or no version.
QString TWClass_DrawWell::GetWellVersionName() const
{
    const TWClass_Well* parameters = WellParams();
    const QString version = parameters && parameters->WellSourceOptions()
                                ? parameters->WellSourceOptions()->Version()
                                : QString();
    if (!version.isEmpty())
        return version;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return QString();
    QStringList names;
    object->WELL_AddVersionNames(names);
    if (names.isEmpty())
        return QString();
    // "name [number]": the name alone.
    const QString& first = names.first();
    // Searching from the end keeps brackets that belong to the name: "Deep [A] [2]" gives "Deep
    // [A]".
    const qsizetype bracket = first.lastIndexOf(u" ["_qs);
    return bracket < 0 ? first : first.left(bracket);
}

double TWClass_DrawWell::GetRohrFolgenLen(int32_t folgeNr) const
{
    // Without kept pipe pictures the length is 0, so callers need no check of their own.
    return ASBRPics ? ASBRPics->GetRohrFolgenLen(folgeNr) : 0.0;
}

void TWClass_DrawWell::CreateElementPictures()
{
    // Clearing comes before the checks, so an early return leaves no pictures of an earlier state
    // behind.
    ClearElementPictures();
    ASBMinT = 0;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    TWClass_Well* parameters = WellParams();
    if (!scale || !object || !parameters || !parameters->WellText() || !parameters->WellGraphicOptions() ||
        !parameters->Piezometers())
        return;
    GetCalculateParams(*object);
    // The lists are built in locals and moved into the members at the end; if the calculation
    // throws, the members stay empty.
    auto backfill = std::make_unique<TSVO_BackFillPics>();
    auto pipes = std::make_unique<TSVO_WellPics>();
    auto special = std::make_unique<TSVO_WellPics>();
    auto depths = std::make_unique<TSVO_WellDepthPics>();
    auto texts = std::make_unique<TSVO_WellTextPics>();
    {
        // The guard lives only in this block: the object's own version is back before the lists
        // are scaled, and also when the calculation throws.
        const TWellVersionGuard version(*object);
        if (object->WELL_HasVersions()) {
            const QString name =
                parameters->WellSourceOptions() ? parameters->WellSourceOptions()->Version() : QString();
            const int32_t number = object->WELL_GetVersionByName(name);
            // A negative number means the name was not found; no version is prepared and the
            // calculation runs on the current one.
            if (number >= 0)
                object->TTABS_PrepareWELLVersion(number);
        }
        bool hide[9] = {};
        parameters->Piezometers()->InitHideRT(hide);
        std::array<bool, 9> hidePipes{};
        std::copy(std::begin(hide), std::end(hide), hidePipes.begin());
        const TWClass_WellGraphicOptions& graphic = *parameters->WellGraphicOptions();
        const int16_t percent =
            parameters->WellHorScale() ? parameters->WellHorScale()->BoreHolePercent() : int16_t(0);
        AnyASBExist = object->WELL_CalcPictures(SignTRC, TextTRC, NeedKorr[1], NeedKorr[0], ASBRohrBeg,
                                                ASBRohrAbst, ASBMaxDum, ASBMaxT, ASBMinT, *texts, *depths,
                                                *special, *pipes, *backfill, scale->AngleFactor, hidePipes,
                                                graphic.HideSpecialCasing(), graphic.HideBorehole(),
                                                parameters->WellText()->TextSettings(), percent);
    }
    // One label per depth: parts that meet at a depth each bring it, and labels of the same depth
    // would only push the following ones away from their places.
    std::sort(depths->begin(), depths->end());
    // unique removes only neighbouring duplicates, so it relies on the sort just before.
    depths->erase(std::unique(depths->begin(), depths->end()), depths->end());
    // Both factors are applied before the elevation offset, which is added unscaled. A limit of 10
    // with factor 0.5 and offset 3 ends at 8; the reverse order would give 6.5.
    if (UseAngleInGraphic()) {
        const double factor = GetAngleFactorFromFrame();
        backfill->RecalcBoreholeAngle(factor);
        pipes->RecalcBoreholeAngle(factor);
        special->RecalcBoreholeAngle(factor);
        depths->RecalcBoreholeAngle(factor);
        texts->RecalcBoreholeAngle(factor);
        ASBMinT *= factor;
        ASBMaxT *= factor;
    }
    if (UseDepthFactorInGraphic()) {
        const double factor = GetDepthFactorFromFrame();
        // The depth factor goes through the same rescaling call as the angle factor, and the two
        // multiply: 0.5 and then 2 leave ASBMaxT as it was.
        backfill->RecalcBoreholeAngle(factor);
        pipes->RecalcBoreholeAngle(factor);
        special->RecalcBoreholeAngle(factor);
        depths->RecalcBoreholeAngle(factor);
        texts->RecalcBoreholeAngle(factor);
        ASBMinT *= factor;
        ASBMaxT *= factor;
    }
    double highest = 0;
    if (DATA_MFrameUseElevation(highest)) {
        // The shift is the distance below the highest elevation: with a highest of 120 and an
        // object at 115, ASBMinT and ASBMaxT grow by 5.
        const double offset = highest - loaded->Elevation();
        backfill->RecalcElevation(offset);
        pipes->RecalcElevation(offset);
        special->RecalcElevation(offset);
        depths->RecalcElevation(offset);
        texts->RecalcElevation(offset);
        ASBMinT += offset;
        ASBMaxT += offset;
    }
    // Empty lists are not kept, so a null member means there is nothing of that kind;
    // GetRohrFolgenLen relies on this.
    if (backfill->Count() > 0)
        ASBAPics = std::move(backfill);
    if (pipes->Count() > 0)
        ASBRPics = std::move(pipes);
    if (special->Count() > 0)
        ASBEPics = std::move(special);
    if (!depths->isEmpty())
        ASBTeufen = std::move(depths);
    if (texts->Count() > 0)
        ASBElemente = std::move(texts);
    // Done last, when the kept lists and the depth limits have their final values.
    const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    CorrectBasePY(page);
}

void TWClass_DrawWell::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& calcVars)
{
    const TWClass_Well* parameters = WellParams();
    const TWClass_WellHorScale* scale = parameters ? parameters->WellHorScale() : nullptr;
    // Without a horizontal scale nothing is added, not even the pipe lengths.
    if (!scale)
        return;
    calcVars.AddValueOnce(4, u"1:"_qs + QString::number(scale->Scale()));
    calcVars.AddValueOnce(5, QString::number(scale->BoreHolePercent()));
    calcVars.AddValueOnce(6, Ext_FloatToStrFixed(scale->GetBlFactor(), 2));
    // Sequences 1 to 9 take the numbers 24 to 32. Their lengths read 0.00 until
    // CreateElementPictures has produced pipe pictures.
    for (int32_t folge = 1; folge <= 9; ++folge)
        calcVars.AddValueOnce(23 + folge, Ext_FloatToStrFixed(GetRohrFolgenLen(folge), 2));
}
