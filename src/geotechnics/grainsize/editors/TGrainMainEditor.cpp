/*
 * Turns user edits on the analysis, derived-values and chart-setup pages into model changes, and
 * builds the view structs the frames show. Each editor works on a model object through a plain
 * pointer, so that object has to outlive it. Fill reads the model into a view; for the analysis
 * and the chart setup it also corrects stored switches, so it can write as well. The setters
 * change the model and not a view already handed out, so another Fill is needed to show what
 * followed from an edit. Several calls that replace data ask first and return false when the user
 * declines.
 */
#include "geotechnics/grainsize/editors/TGrainMainEditor.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/text/Ext_NumberPictures.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"

#include <cmath>

using namespace Qt::StringLiterals;

// ---- The analysis

TGrainMainEditor::TGrainMainEditor(TWClass_GrainMain* main) : FMain(main) {}

// The portion byte belongs to the sieve analysis and the Koehn switch to the combined one. A
// switch left over from another type is set to 0 here, but only if it is not 0 already, so a
// consistent analysis is not written to.
TGrainMainView TGrainMainEditor::Fill()
{
    TGrainMainView view;
    view.PreSieve = FMain->PreSieve();
    view.Texts.Number = FMain->GetPVString(TWClass_GrainMain::PropNumber);
    view.Texts.Person = FMain->GetPVString(TWClass_GrainMain::PropPerson);
    view.Texts.ExtractionType = FMain->GetPVString(TWClass_GrainMain::PropExtractionType);
    view.Texts.Rates = FMain->GetPVString(TWClass_GrainMain::PropRates);
    view.Texts.SoilType = FMain->GetPVString(TWClass_GrainMain::PropSoilType);
    view.Texts.Comment = FMain->GetPVString(TWClass_GrainMain::PropComment);
    view.Completed = FMain->Completed();
    view.ExtractionDate = FMain->GetPVTDateTime(TWClass_GrainMain::PropExtractionDate);
    switch (FMain->AnalysisType()) {
    case an_Filter:
        view.TypeIndex = 0;
        view.PortionCaption = 5799;
        view.PortionChecked = FMain->GetPVByte(TWClass_GrainMain::PropPortionByte) != 0;
        if (FMain->Koehn() != 0)
            FMain->SetKoehn(0);
        break;
    case an_Areometer:
        view.TypeIndex = 1;
        view.PortionVisibility = TGrainMainView::Hide;
        if (FMain->GetPVByte(TWClass_GrainMain::PropPortionByte) != 0)
            FMain->SetPVByte(TWClass_GrainMain::PropPortionByte, 0);
        if (FMain->Koehn() != 0)
            FMain->SetKoehn(0);
        break;
    case an_Combined:
        view.TypeIndex = 2;
        view.PortionCaption = 5369;
        view.PortionVisibility = TGrainMainView::Show;
        // The one check box serves two switches: here it mirrors the Koehn switch, for a sieve
        // analysis the portion byte. ClickPortion makes the same distinction when it writes.
        view.PortionChecked = FMain->Koehn() == 1;
        if (FMain->GetPVByte(TWClass_GrainMain::PropPortionByte) != 0)
            FMain->SetPVByte(TWClass_GrainMain::PropPortionByte, 0);
        break;
    // Without a type the view's defaults stand: no list item, the box unchecked, its caption and
    // visibility left alone.
    case an_None:
        break;
    }
    return view;
}

// All six texts are overwritten, so the caller has to pass the complete set; a field left empty
// empties the stored text. SetComment changes the comment alone.
void TGrainMainEditor::SetTexts(const TGrainMainTexts& texts)
{
    FMain->SetPVString(TWClass_GrainMain::PropNumber, texts.Number);
    FMain->SetPVString(TWClass_GrainMain::PropPerson, texts.Person);
    FMain->SetPVString(TWClass_GrainMain::PropExtractionType, texts.ExtractionType);
    FMain->SetPVString(TWClass_GrainMain::PropRates, texts.Rates);
    FMain->SetPVString(TWClass_GrainMain::PropSoilType, texts.SoilType);
    FMain->SetPVString(TWClass_GrainMain::PropComment, texts.Comment);
}

void TGrainMainEditor::SetComment(const QString& comment)
{
    FMain->SetPVString(TWClass_GrainMain::PropComment, comment);
}

void TGrainMainEditor::SetCompleted(double value)
{
    FMain->SetCompleted(value);
    // The hydrometer start follows the completion date only where hydrometer readings are in use.
    // With the Koehn analysis switched on, a combined analysis leaves the start time untouched.
    const TTrialType type = FMain->AnalysisType();
    if (type == an_Areometer || (type == an_Combined && FMain->Koehn() == 0))
        if (TWClass_GrainAlluviumAnalysis* hydrometer = FMain->AlluviumAnalysis())
            hydrometer->SetStartTime(FMain->Completed());
}

void TGrainMainEditor::SetExtractionDate(double value)
{
    FMain->SetPVTDateTime(TWClass_GrainMain::PropExtractionDate, value);
}

// Cancel is the default button, and any answer but OK counts as a refusal.
bool TGrainMainEditor::Confirm(uint16_t textNumber)
{
    return MessageDialogRes(textNumber, 3189, TMsgDlgButtons{mbOK, mbCancel}, mbCancel, mtConfirmation) ==
           mrOk;
}

// The list index is compared with the TTrialType values themselves, so the order of the list items
// has to match that enum. An index outside the three types changes nothing and returns false.
bool TGrainMainEditor::ChooseAnalysisType(int index)
{
    const TTrialType current = FMain->AnalysisType();
    switch (index) {
    case an_Filter:
        if (current == an_Areometer || current == an_Combined) {
            // The question comes before the first write, so a refusal leaves both the type and the
            // hydrometer data as they were.
            if (!Confirm(5328))
                return false;
            FMain->AlluviumAnalysis()->ResetProperties();
        }
        FMain->SetAnalysisType(an_Filter);
        break;
    case an_Areometer:
        if (current == an_Filter || current == an_Combined) {
            if (!Confirm(5368))
                return false;
            // A pure hydrometer analysis has no sieve part, so the sieve data goes, and with it
            // the portion byte that describes it.
            FMain->FilterAnalysis()->ResetProperties();
            FMain->SetPVByte(TWClass_GrainMain::PropPortionByte, 0);
        }
        FMain->SetAnalysisType(an_Areometer);
        break;
    case an_Combined:
        // Moving to a combined analysis discards neither sieve nor hydrometer data, hence no
        // question. Only the portion byte is cleared, as Fill expects for this type.
        FMain->SetAnalysisType(an_Combined);
        FMain->SetPVByte(TWClass_GrainMain::PropPortionByte, 0);
        break;
    default:
        return false;
    }
    return true;
}

bool TGrainMainEditor::ClickPortion(bool checked)
{
    const TTrialType type = FMain->AnalysisType();
    if (type == an_Filter) {
        FMain->SetKoehn(0);
        FMain->SetPVByte(TWClass_GrainMain::PropPortionByte, checked ? 1 : 0);
        return true;
    }
    if (type != an_Combined)
        return false;
    // Cleared ahead of the question, so it is 0 even after a refusal. A combined analysis has no
    // use for the byte, and Fill would clear it too.
    FMain->SetPVByte(TWClass_GrainMain::PropPortionByte, 0);
    if (checked) {
        if (!Confirm(5328))
            return false;
        // Koehn and hydrometer analysis exclude each other as the source of the fine part:
        // switching one on resets the data of the other. Unchecking does the reverse.
        FMain->SetKoehn(1);
        FMain->AlluviumAnalysis()->ResetProperties();
    } else {
        if (!Confirm(5380))
            return false;
        FMain->SetKoehn(0);
        FMain->KoehnAnalysis()->ResetProperties();
    }
    return true;
}

void TGrainMainEditor::SetPreSieve(bool preSieve)
{
    FMain->SetPreSieve(preSieve);
}

// The question precedes the check for a rule, so a user who keeps the list does not run into the
// exception. An empty box is filled without asking.
bool TGrainMainEditor::CalcRates(const QString& boxText)
{
    if (!boxText.isEmpty() &&
        MessageDialogRes(5447, 5378, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    TWClass_GrainChartSetup* setup = FMain->GrainChartSetup();
    if (!setup || !setup->Ident() || setup->Ident()->Name().isEmpty())
        throw EBorlexError::CreateRes(5345);
    // The points are collected before the calculation so that the fractions are worked out from
    // the current readings.
    FMain->CollectPoints(true);
    FMain->SetPVString(TWClass_GrainMain::PropRates, FMain->GrainCalcs()->CalcKeyName(setup));
    return true;
}

// ---- Derived values

namespace GrainMainEditorDetail {

// Lower bounds in ascending order, one for each entry of GrainGroups at the same index. Adding or
// moving a group means changing both lists and the start index in GrainGroupOf.
const double GrainGroupBounds[] = {0.4, 0.71, 1.0, 2.0, 3.15, 5.6, 8.0, 16.0};

// zero is the text the particular edit shows for a value of 0, so the calculators overwrite an
// empty or zero box without a question.
bool IsNumberBox(const QString& text, const QString& zero)
{
    return !text.isEmpty() && text != zero;
}

} // namespace GrainMainEditorDetail

using namespace GrainMainEditorDetail;

TGrainAddonEditor::TGrainAddonEditor(TWClass_GrainAddon* addon) : FAddon(addon) {}

const QStringList& TGrainAddonEditor::GrainGroups()
{
    static const QStringList groups = {u"0,4 - 0,8"_s,  u"0,71 - 1,25"_s, u"1,0 - 2,0"_s,  u"2,0 - 3,15"_s,
                                       u"3,15 - 5,6"_s, u"5,6 - 8"_s,     u"8,0 - 16,0"_s, u"16,0 - 31,5"_s};
    return groups;
}

QString TGrainAddonEditor::GrainGroupOf(double ds, const QString& previous)
{
    // Searching from the coarsest group down settles overlaps in favour of the coarser one: 0.75
    // lies in both "0,4 - 0,8" and "0,71 - 1,25" and gets the latter. The comparison is strict, so
    // exactly 2.0 still falls into "1,0 - 2,0". Sizes above 31.5 stay in the last group.
    for (int i = 7; i >= 0; --i)
        if (ds > GrainGroupBounds[i])
            return GrainGroups().at(i);
    return previous;
}

TGrainAddonView TGrainAddonEditor::Fill() const
{
    TGrainAddonView view;
    view.Dg = Ext_FormatFloatPicture(FAddon->Value(TWClass_GrainAddon::PropDg), u"0.00"_s);
    view.Fg = Ext_FormatFloatPicture(FAddon->Value(TWClass_GrainAddon::PropFg), u"0.##"_s);
    view.Ds = Ext_FormatFloatPicture(FAddon->Value(TWClass_GrainAddon::PropDs), u"0.##"_s);
    view.Korngrp = FAddon->GetPVString(TWClass_GrainAddon::PropKorngrp);
    view.DIN18196 = FAddon->DIN18196();
    view.Flow = FAddon->Value(TWClass_GrainAddon::PropFlow);
    view.Roll = FAddon->Value(TWClass_GrainAddon::PropRoll);
    return view;
}

// Ds is the product of filter factor and main grain size: Fg 2 and Dg 1.5 give 3.0, which selects
// "2,0 - 3,15". A group chosen by hand is replaced here, except when Ds is 0.4 or less, where the
// stored group stays.
void TGrainAddonEditor::DeriveDs()
{
    const double ds = FAddon->Value(TWClass_GrainAddon::PropFg) * FAddon->Value(TWClass_GrainAddon::PropDg);
    FAddon->SetValue(TWClass_GrainAddon::PropDs, ds);
    const QString previous = FAddon->GetPVString(TWClass_GrainAddon::PropKorngrp);
    const QString group = GrainGroupOf(ds, previous);
    if (group != previous)
        FAddon->SetPVString(TWClass_GrainAddon::PropKorngrp, group);
}

bool TGrainAddonEditor::SetRealText(uint8_t ident, const QString& text)
{
    double value = 0;
    const bool isNumber = Ext_TryStrToFloat(text, value);
    if (isNumber)
        FAddon->SetValue(ident, value);
    // Runs for unreadable text as well; Ds and the group are then derived again from the values
    // already stored.
    DeriveDs();
    return isNumber;
}

bool TGrainAddonEditor::SetDgText(const QString& text)
{
    return SetRealText(TWClass_GrainAddon::PropDg, text);
}

bool TGrainAddonEditor::SetFgText(const QString& text)
{
    return SetRealText(TWClass_GrainAddon::PropFg, text);
}

bool TGrainAddonEditor::CalcDg(const QString& boxText)
{
    if (IsNumberBox(boxText, u"0,00"_s) &&
        MessageDialogRes(5447, 5678, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    FAddon->CalcDg();
    // The calculator changed one factor of Ds, so the product and the group have to be renewed
    // before the next Fill.
    DeriveDs();
    return true;
}

bool TGrainAddonEditor::CalcFg(const QString& boxText)
{
    if (IsNumberBox(boxText, u"0"_s) &&
        MessageDialogRes(5447, 5679, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    FAddon->CalcFg();
    DeriveDs();
    return true;
}

bool TGrainAddonEditor::CalcDIN18196(const QString& boxText)
{
    if (!boxText.isEmpty() &&
        MessageDialogRes(5447, 9245, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    FAddon->CalcDIN18196();
    return true;
}

// Any index outside the list, not just -1, falls back to the typed text, which is stored as it is.
void TGrainAddonEditor::SetKorngrp(int index, const QString& typed)
{
    const QString text = index >= 0 && index < GrainGroups().size() ? GrainGroups().at(index) : typed;
    FAddon->SetPVString(TWClass_GrainAddon::PropKorngrp, text);
}

void TGrainAddonEditor::SetFlow(double value)
{
    FAddon->SetValue(TWClass_GrainAddon::PropFlow, value);
}

void TGrainAddonEditor::SetRoll(double value)
{
    FAddon->SetValue(TWClass_GrainAddon::PropRoll, value);
}

void TGrainAddonEditor::SetDIN18196(const QString& text)
{
    FAddon->SetPVString(TWClass_GrainAddon::PropDIN18196, text);
}

// ---- Chart setup

TGrainChartSetupEditor::TGrainChartSetupEditor(TWClass_GrainChartSetup* setup,
                                               const TWClass_GrainConfiguration& configuration)
    : FSetup(setup), FConfiguration(configuration)
{
    if (const TWClass_GrainConfIdents* idents = FConfiguration.Idents())
        for (qsizetype i = 0; i < idents->Count(); ++i)
            FRules.append(idents->Item(i)->Name());
    if (const TWClass_GrainConfCurvesAreas* areas = FConfiguration.CurvesAreas())
        for (qsizetype i = 0; i < areas->Count(); ++i)
            FCurveAreas.append(areas->Item(i)->Name());
    // The counts mark where the catalogue ends. An index below them is also the index in the
    // catalogue; anything from there on is a name added by SelectSetupEntry.
    FRuleCount = FRules.size();
    FCurveAreasCount = FCurveAreas.size();
}

namespace GrainMainEditorDetail {

// The entry of the name among the catalogue's; a name it lacks is appended once.
int SelectSetupEntry(QStringList& list, qsizetype catalogueCount, const QString& name)
{
    if (name.isEmpty())
        return -1;
    const int found = int(list.indexOf(name));
    if (found >= 0)
        return found;
    // An extra name from an earlier call is dropped first, so there is at most one. With three
    // catalogue names, a stored "X" gets index 3; if "Y" is stored later, it takes the place of
    // "X" at index 3.
    while (list.size() > catalogueCount)
        list.removeLast();
    list.append(name);
    return int(list.size() - 1);
}

} // namespace GrainMainEditorDetail

using namespace GrainMainEditorDetail;

TGrainChartSetupView TGrainChartSetupEditor::Fill()
{
    TGrainChartSetupView view;
    if (FSetup->GetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas) == 1) {
        view.ShowCurveAreas = true;
        if (const TWClass_GrainConfCurveAreas* areas = FSetup->CurveAreas())
            view.CurveAreasIndex = SelectSetupEntry(FCurveAreas, FCurveAreasCount, areas->Name());
    } else if (FSetup->GetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas) != 0) {
        // Only 0 and 1 are valid for this switch; any other value is reset to 0 and shown as off.
        FSetup->SetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas, 0);
    }
    if (const TWClass_GrainConfIdent* ident = FSetup->Ident())
        view.RuleIndex = SelectSetupEntry(FRules, FRuleCount, ident->Name());
    // Copied after the selections above, because SelectSetupEntry may have added or removed an
    // entry and the indices refer to the changed lists.
    view.Rules = FRules;
    view.CurveAreas = FCurveAreas;
    view.StorageTypeBeyer = FSetup->StorageTypeBeyer();
    if (const TWClass_PolyCurve* curve = FSetup->PolyCurve()) {
        view.CurveType = curve->PolyCurveType();
        view.SplineQuality = curve->SplineQuality();
        view.SplineQualityEnabled = curve->PolyCurveType() != twpdt_linear;
    }
    return view;
}

void TGrainChartSetupEditor::ChooseRule(int index)
{
    if (index < 0 || index >= FRuleCount || !FSetup->Ident())
        return;
    // The rule's content is copied into the setup's own object, so the setup does not point into
    // the catalogue.
    FSetup->Ident()->AssignClass(FConfiguration.Idents()->Item(index));
}

void TGrainChartSetupEditor::ChooseCurveAreas(int index)
{
    if (index < 0 || index >= FCurveAreasCount || !FSetup->CurveAreas())
        return;
    FSetup->CurveAreas()->AssignClass(FConfiguration.CurvesAreas()->Item(index));
    // The setup now carries a catalogue name, so the extra entry is no longer needed. Indices of
    // catalogue entries are unaffected, as the extra one stands last.
    while (FCurveAreas.size() > FCurveAreasCount)
        FCurveAreas.removeLast();
}

void TGrainChartSetupEditor::SetShowCurveAreas(bool show)
{
    FSetup->SetPVByte(TWClass_GrainChartSetup::PropShowCurveAreas, show ? 1 : 0);
    // Switching the display off also discards the copied area curves; switching it on again does
    // not bring them back.
    if (!show && FSetup->CurveAreas())
        FSetup->CurveAreas()->ResetProperties();
}

void TGrainChartSetupEditor::SetStorageTypeBeyer(int index)
{
    if (index >= 0 && index <= 2)
        FSetup->SetPVByte(TWClass_GrainChartSetup::PropStorageTypeBeyer, uint8_t(index));
}

void TGrainChartSetupEditor::SetCurveType(int index)
{
    // The list items follow the values of TBorlexPolyCurveType from twpdt_linear to twpdt_bezier,
    // the same mapping Fill uses for CurveType.
    if (index >= twpdt_linear && index <= twpdt_bezier && FSetup->PolyCurve())
        FSetup->PolyCurve()->SetPolyCurveType(TBorlexPolyCurveType(index));
}

void TGrainChartSetupEditor::SetSplineQuality(double value)
{
    // lround rounds halves away from zero, so 2.5 becomes 3.
    if (FSetup->PolyCurve())
        FSetup->PolyCurve()->SetSplineQuality(int32_t(std::lround(value)));
}

void TGrainChartSetupEditor::SelectLastRule()
{
    // With an empty catalogue the index is -1, which ChooseRule ignores.
    ChooseRule(int(FRuleCount) - 1);
}
