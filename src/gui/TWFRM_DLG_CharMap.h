#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QFont>

class QTableWidget;
class QTableWidgetItem;

// The characters of a font in a grid, sixteen to a row; a double click or OK chooses one.
class TWFRM_DLG_CharMap : public TBorlexDlgForm
{
public:
    static constexpr int Columns = 16;

    explicit TWFRM_DLG_CharMap(const QFont& font, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return FGrid; }
    TBorlexButton* ButtonOK() const { return FBtOK; }
    TBorlexButton* ButtonCancel() const { return FBtCancel; }
    // The chosen character; empty without a choice.
    QString Chosen() const;
    // The cell of the character; none when the font lacks it.
    QTableWidgetItem* CellOf(char32_t character) const;

private:
    void Confirm();

    QTableWidget* FGrid = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
};

// True when a character was chosen; it is then handed back.
bool ChooseCharacterDialog(const QFont& font, QString& character, QWidget* parent);
