/*
 * Creates the spacing, alignment, width and source settings of a legend with their start values.
 * It also translates the source name between its stored form and the form shown to the user, where
 * a fixed marker stands for the object frame.
 */
#include "graphics/elements/legends/TW_LegendOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_LegendOptions, TW_Borlex)

namespace TWLegendOptionsDetail {

constexpr uint16_t TextObjectFrame = 1032;

} // namespace TWLegendOptionsDetail

void TWClass_LegendOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceElementName);
    // Start values are set only when InitProperty returns true, so that a value already present is
    // not overwritten.
    if (InitProperty<TW_PropertyInt32>(PropElementSpaceX))
        SetElementSpaceX(50);
    if (InitProperty<TW_PropertyInt32>(PropElementSpaceY))
        SetElementSpaceY(50);
    if (InitProperty<TW_PropertyByte>(PropAlign))
        SetAlign(1);
    if (InitProperty<TW_PropertyInt32>(PropBorderSpaceX))
        SetBorderSpaceX(30);
    if (InitProperty<TW_PropertyInt32>(PropBorderSpaceY))
        SetBorderSpaceY(20);
    InitProperty<TW_PropertyByte>(PropUseFixedWidth);
    if (InitProperty<TW_PropertyWord16>(PropFixedWidth))
        SetFixedWidth(500);
}

QString TWClass_LegendOptions::GetUserClassName() const
{
    return LocalizedString(2253);
}

QString TWClass_LegendOptions::DisplaySourceElementName() const
{
    const QString name = SourceElementName();
    // Only the marker is translated; other names are shown as stored.
    if (name.compare(QString::fromUtf16(ObjectFrameLegend), Qt::CaseInsensitive) == 0)
        return LocalizedString(TWLegendOptionsDetail::TextObjectFrame);
    return name;
}

void TWClass_LegendOptions::SetDisplaySourceElementName(const QString& value)
{
    // The typed text is compared in the program's current language, but the marker is stored, so
    // the setting does not depend on that language.
    if (value.compare(LocalizedString(TWLegendOptionsDetail::TextObjectFrame), Qt::CaseInsensitive) == 0)
        SetSourceElementName(QString::fromUtf16(ObjectFrameLegend));
    else
        SetSourceElementName(value);
}
