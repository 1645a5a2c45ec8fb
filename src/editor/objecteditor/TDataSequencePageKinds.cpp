// The kinds of sequences the data-sequence page lists: all of them in the basic layout; cone
// penetration tests, design profiles or general data sequences, chosen by radio buttons, in the
// tile layout of the log objects of the first generation. The kind decides the list's lines, the
// table shown for a line and the captions of the page's buttons.
#include "editor/objecteditor/TDataSequencePageController.h"

#include "editor/objecteditor/TObjectEditorController.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/units/TW_UnitSystemsHolder.h"

using namespace Qt::StringLiterals;

namespace TDataSequencePageKindsDetail {

// The object type whose sequences are shown by kind.
const QString TileObjectType = u"W1BORLOG"_s;

struct TSequenceCaptions
{
    uint16_t Snd1;
    uint16_t Snd2;
    uint16_t Snd3;
    uint16_t Snd4;
};

// Captions of BT_SND1 .. BT_SND4 by list kind.
constexpr TSequenceCaptions SequenceCaptions[] = {
    {2202, 2203, 2204, 2303}, // all sequences
    {3351, 3352, 2204, 3353}, // PCPT: import, update, remove, remove all
    {2202, 2203, 2204, 3353}, // design profiles
    {2202, 2203, 2204, 2303}, // general data sequences
};

} // namespace TDataSequencePageKindsDetail

using namespace TDataSequencePageKindsDetail;

int32_t TDataSequencePageController::SequenceListKind() const
{
    return SNDEditorType == sndet_basic ? int32_t(sndlt_all) : FTileListKind;
}

void TDataSequencePageController::ArrangeSequencePanel()
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    SNDEditorType = object && object->ObjectDescriptor().compare(TileObjectType, Qt::CaseInsensitive) == 0
                        ? sndet_tile
                        : sndet_basic;
    SndLastListType = SequenceListKind();
    FEditor.UI().SequencePanelArranged();
}

void TDataSequencePageController::SNDTypeChooseClick(int32_t kind)
{
    if (SNDEditorType != sndet_tile || kind < sndlt_pcpt || kind > sndlt_gds || kind == FTileListKind)
        return;
    if (FEditor.InEditMode())
        PostSequence(false);
    FTileListKind = kind;
    SndLastListType = kind;
    FEditor.UI().SequencePanelArranged();
    RefreshSequencePage(true);
}

uint16_t TDataSequencePageController::SequenceButtonCaption(int32_t kind, int32_t tag)
{
    const TSequenceCaptions& captions =
        SequenceCaptions[kind >= sndlt_all && kind <= sndlt_gds ? kind : int32_t(sndlt_all)];
    switch (tag) {
    case BT_SND1:
        return captions.Snd1;
    case BT_SND2:
        return captions.Snd2;
    case BT_SND3:
        return captions.Snd3;
    case BT_SND4:
        return captions.Snd4;
    default:
        return 0;
    }
}

bool TDataSequencePageController::HasDataSequenceTypes() const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return false;
    return object->DATASEQ_GetDataSequenceTypes() != nullptr;
}

TDataSequenceListItem TDataSequencePageController::MakeListItem(const QString& line) const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    TDataSequenceListItem item;
    item.Name = line.section(u'\t', 0, 0);
    const QString rest = line.section(u'\t', 1);
    item.Desc = rest.mid(rest.indexOf(u'[') + 1).section(u']', 0, 0);
    item.Display = object->DATASEQ_FindDataSequenceTypeDisplayName(SequenceListKind(), item.Name);
    item.Unit = object->DATASEQ_GetSystemValueFieldUnit(item.Desc, CurrentUserUnitSystemGUID());
    item.ReadOnly = object->DATASEQ_IsReadOnly(item.Desc);
    return item;
}

void TDataSequencePageController::PrepareSequenceTable(const QString& descriptor, const QString& name)
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (SequenceListKind() == sndlt_dp) {
        object->DATASEQ_PrepareDesignProfileTable(name);
        return;
    }
    const QString fullName =
        SequenceListKind() == sndlt_gds ? QString::fromUtf16(GeneralDataPrefix) + name : name;
    if (object->DATASEQ_GetTable(descriptor))
        object->DATASEQ_CheckRegister(descriptor, fullName);
    else
        object->DATASEQ_CreateDataTable(descriptor, fullName);
}

void TDataSequencePageController::OnDataSeqNamesDblClick()
{
    if (SequenceListKind() == sndlt_pcpt || FSelection.size() != 1 || !ControlStatus(BT_SND2))
        return;
    RenameSequenceCommand();
}

void TDataSequencePageController::UnitSystemChanged()
{
    const QString remembered = SndActDesc;
    FEditor.RefreshEditor();
    if (FEditor.GBActEditor == SNDEditor && FEditor.BorlexObject())
        SelectSequence(remembered, true);
}
