#pragma once

#include "automation/links/TW_WLLinkPart.h"
#include "foundation/text/TBorlexFieldType.h"

#include <cstdint>

struct TPageInformation;
class TWClass_BorlexTree;
class TWClass_WLLink;

enum class Tcltype : uint8_t
{
    tcl_withoutcondition = 0,
    tcl_recordcondition = 1,
    tcl_resultcondition = 2,
};

// One entry of an element's ordered links: a link with the condition under which it is chosen
// and the font colour the linked text is then drawn in.
class TWClass_WLConditionLink : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLConditionLink)

    enum : uint8_t
    {
        PropConditionLinkName = 1,
        PropConditionLinkType = 2,
        PropCondition = 3,
        PropCellTextFormat = 4,
        PropWLLink = 5,
        PropFontColor = 6,
    };

    void InitProperties() override;
    // Its place in the list, ".) " and the name, else the condition's first 15 characters.
    QString GetUserClassName() const override;
    // Below a map layout the page with a data-set condition only, below a time-line axis or a
    // picture the page of the name only, elsewhere the full page.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    QString ConditionLinkName() const { return GetPVString(PropConditionLinkName); }
    void SetConditionLinkName(const QString& value) { SetPVString(PropConditionLinkName, value); }
    Tcltype ConditionLinkType() const { return static_cast<Tcltype>(GetPVByte(PropConditionLinkType)); }
    void SetConditionLinkType(Tcltype value)
    {
        SetPVByte(PropConditionLinkType, static_cast<uint8_t>(value));
    }
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& value) { SetPVString(PropCondition, value); }
    // The value type of the cell text: 2 number, 4 date, 8 timestamp, anything else text.
    uint8_t CellTextFormat() const { return GetPVByte(PropCellTextFormat); }
    void SetCellTextFormat(uint8_t value) { SetPVByte(PropCellTextFormat, value); }
    TBorlexFieldType CellFieldType() const;
    int32_t FontColor() const { return GetPVInt32(PropFontColor); }
    void SetFontColor(int32_t value) { SetPVInt32(PropFontColor, value); }
    TWClass_WLLink* WLLink() const;

    // False only for a go-to-page link that cannot move from the given page (the previous page
    // on the first, the next on the last); true without page information.
    bool CheckCanGoToPage(const TPageInformation* page) const;
    // The parameters a condition on the cell value can use: the cell's content and the object
    // count, under "Calculated parameters".
    void BuildCellTextParameters(TWClass_BorlexTree& tree) const;
};
