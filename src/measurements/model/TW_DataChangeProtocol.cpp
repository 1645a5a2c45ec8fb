/*
 * Collects parameter names by kind of change, as one text joined with semicolons and one counter
 * for each kind. Text and counter are neighbouring properties whose idents are computed from the
 * kind, and setup, adding, reading and reset share that computation.
 */
#include "measurements/model/TW_DataChangeProtocol.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_DataChangeProtocol, TW_Borlex)

namespace TWDataChangeProtocolDetail {

constexpr uint8_t KindCount = 5;

// The text of a kind; its counter follows it.
uint8_t TextIdent(dcpType kind)
{
    // Each kind takes two idents: kind 0 has its text at PropParameterAdd and its counter one
    // above, kind 1 follows at +2 and +3, and kind 4 ends at +8 and +9.
    return static_cast<uint8_t>(TWClass_DataChangeProtocol::PropParameterAdd + 2 * kind);
}

} // namespace TWDataChangeProtocolDetail

void TWClass_DataChangeProtocol::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t kind = 0; kind < TWDataChangeProtocolDetail::KindCount; ++kind) {
        const uint8_t text = TWDataChangeProtocolDetail::TextIdent(static_cast<dcpType>(kind));
        InitProperty<TW_PropertyString>(text);
        InitProperty<TW_PropertyInt16>(static_cast<uint8_t>(text + 1));
    }
}

void TWClass_DataChangeProtocol::AddParameter(dcpType kind, const QString& parameter)
{
    // A larger kind would lead to idents that InitProperties has not set up, so the call is
    // ignored.
    if (kind >= TWDataChangeProtocolDetail::KindCount)
        return;
    const uint8_t text = TWDataChangeProtocolDetail::TextIdent(kind);
    const QString current = GetPVString(text);
    // Adding "Pb" and then "Zn" gives "Pb;Zn" and the count 2; a repeated name is appended and
    // counted again.
    SetPVString(text, current.isEmpty() ? parameter : current + u';' + parameter);
    SetPVInt16(static_cast<uint8_t>(text + 1),
               static_cast<int16_t>(GetPVInt16(static_cast<uint8_t>(text + 1)) + 1));
}

void TWClass_DataChangeProtocol::Reset()
{
    for (uint8_t kind = 0; kind < TWDataChangeProtocolDetail::KindCount; ++kind) {
        const uint8_t text = TWDataChangeProtocolDetail::TextIdent(static_cast<dcpType>(kind));
        SetPVString(text, QString());
        SetPVInt16(static_cast<uint8_t>(text + 1), 0);
    }
}

QString TWClass_DataChangeProtocol::Parameters(dcpType kind) const
{
    return kind < TWDataChangeProtocolDetail::KindCount
               ? GetPVString(TWDataChangeProtocolDetail::TextIdent(kind))
               : QString();
}

int16_t TWClass_DataChangeProtocol::ParameterCount(dcpType kind) const
{
    return kind < TWDataChangeProtocolDetail::KindCount
               ? GetPVInt16(static_cast<uint8_t>(TWDataChangeProtocolDetail::TextIdent(kind) + 1))
               : 0;
}
