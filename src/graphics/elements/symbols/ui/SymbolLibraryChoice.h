#pragma once

#include <QString>

#include <cstdint>

class QComboBox;
class TSignBox;

// The symbol choice of the pages that pick one symbol: a list of the registry's symbol libraries
// and a sign box of the chosen library's symbols. The page fills and changes the two under its
// setup guard, so that the box's selection does not come back to it as the user's pick.
namespace SymbolLibraryChoice {

// The list holds the registry's libraries with the library chosen; the box shows its symbols with
// the symbol of the number selected (the first where the library has none of that number).
void Show(QComboBox& libraries, TSignBox& box, const QString& library, int32_t number);
// Loads the library chosen in the list and shows its first symbol. When it does not load the list
// shows the old library again and the error is passed on.
void LoadChosen(QComboBox& libraries, TSignBox& box, const QString& old);
// The number of the symbol selected in the box of the library; 0 for none.
int32_t PickedNumber(const TSignBox& box, const QString& library);

} // namespace SymbolLibraryChoice
