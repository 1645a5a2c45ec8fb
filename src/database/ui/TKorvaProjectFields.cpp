/*
 * Builds the group of project fields and moves values between a project's parameters, the controls
 * and a plain value record. The drop-downs show long texts while the project stores codes, so
 * LoadDictionaries has to run before Fill and Values; without a dictionary a code is neither
 * selected nor returned. Fill and EnhancedChanged share one fixed order of the extended items:
 * report, title, client text, geographic position, client code, contractor code, LTP code. A
 * change of that order has to be made in both.
 */
#include "database/ui/TKorvaProjectFields.h"

#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiControls.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"

using namespace Qt::StringLiterals;

namespace TKorvaProjectFieldsDetail {

void KorvaLabel(QWidget* parent, const QString& name, const QString& text, int y)
{
    // The label sits 2 pixels lower than the control of its row, so callers pass the same y for
    // both.
    PlaceDatabaseLabel(parent, name, Ext_IncludeTrailingChar(text, u':'), 12, y + 2, 130);
}

template <class T> T* KorvaControl(QWidget* parent, const QString& name, int y)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setGeometry(150, y, 280, 22);
    return control;
}

TBorlexEdit* KorvaEdit(QWidget* parent, const QString& name, int maxLength, int y)
{
    auto* edit = KorvaControl<TBorlexEdit>(parent, name, y);
    edit->setMaxLength(maxLength);
    return edit;
}

// Gives the dictionary for a descriptor, or null when there is no registration or loading throws.
// A descriptor without a registration item is not loaded from the database but looked up among the
// dictionaries the registration already has.
TWClass_Dictionary* LoadedDictionary(const QString& descriptor, TWClass_Database& database)
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration || !registration->HasRegistrationItem(descriptor))
        return registration ? registration->GetDictionaryByDescriptor(descriptor) : nullptr;
    try {
        return registration->TryLoadDictionary(descriptor, &database);
    } catch (const std::exception&) {
        // A dictionary that cannot be read leaves its drop-down empty.
        return nullptr;
    }
}

// Lists the default long texts; the box is enabled only with codes.
void FillBox(TBorlexCBDropDownList* box, const TWClass_Dictionary* dictionary)
{
    box->clear();
    // A missing dictionary, one without a code list and one with an empty list are treated alike:
    // the box stays empty and disabled.
    const bool hasCodes = dictionary && dictionary->Codes() && dictionary->Codes()->Count() > 0;
    if (hasCodes) {
        TBorlexStringList longs;
        // The list is asked for with an empty entry, so the user can also choose no code; CodeOf
        // turns that empty text into an empty code.
        dictionary->GetDefaultLongs(longs, TDictionaryBuildListOption::dicblo_AddEmptyEntry, UserLanguage(),
                                    nullptr);
        for (int i = 0; i < longs.Count(); ++i)
            box->addItem(longs.Strings(i));
    }
    box->setEnabled(hasCodes);
}

} // namespace TKorvaProjectFieldsDetail

TKorvaProjectFields::TKorvaProjectFields(QWidget* parent, const TLengths& lengths)
{
    using namespace TKorvaProjectFieldsDetail;
    GBKorva = new TBorlexGroupBox(parent);
    GBKorva->setObjectName(u"GBKorva"_s);
    GBKorva->setTitle(LocalizedString(2044));
    GBKorva->setGeometry(8, 50, 454, 300);
    QWidget* g = GBKorva;
    KorvaLabel(g, u"LBF_Name"_s, LocalizedString(3361), 24);
    EDF_Name = KorvaEdit(g, u"EDF_Name"_s, lengths.Name, 24);
    KorvaLabel(g, u"LBF_Report"_s, LocalizedString(3362), 54);
    EDF_Report = KorvaEdit(g, u"EDF_Report"_s, lengths.Report, 54);
    KorvaLabel(g, u"LBF_Title"_s, LocalizedString(7742), 84);
    EDF_Title = KorvaEdit(g, u"EDF_Title"_s, lengths.Title, 84);
    KorvaLabel(g, u"LBF_GeoPos"_s, LocalizedString(7744), 114);
    EDF_GeoPos = KorvaControl<TBorlexCBDropDownList>(g, u"EDF_GeoPos"_s, 114);
    KorvaLabel(g, u"LBF_Autor"_s, LocalizedString(2048), 144);
    EDF_Autor = KorvaEdit(g, u"EDF_Autor"_s, 30, 144);
    KorvaLabel(g, u"LBF_BB_Client"_s, LocalizedString(7743), 174);
    EDF_BB_Client = KorvaControl<TBorlexCBDropDownList>(g, u"EDF_BB_Client"_s, 174);
    EDF_Client = KorvaEdit(g, u"EDF_Client"_s, lengths.Client, 204);
    KorvaLabel(g, u"LBF_BB_Contr"_s, u"Contractor:"_s, 234);
    EDF_BB_Contr = KorvaControl<TBorlexCBDropDownList>(g, u"EDF_BB_Contr"_s, 234);
    KorvaLabel(g, u"LBF_BB_LTP"_s, u"LTP Standard:"_s, 264);
    EDF_BB_LTP = KorvaControl<TBorlexCBDropDownList>(g, u"EDF_BB_LTP"_s, 264);
    // A client chosen from the dictionary is copied into the free text, which is then locked.
    QObject::connect(EDF_BB_Client, &QComboBox::currentTextChanged, EDF_Client, [this](const QString& text) {
        EDF_Client->setText(text);
        EDF_Client->setEnabled(text.isEmpty());
    });
}

void TKorvaProjectFields::LoadDictionaries(TWClass_Database& database)
{
    using namespace TKorvaProjectFieldsDetail;
    FGeoPosDictionary = LoadedDictionary(u"W1GEOZON"_s, database);
    FillBox(EDF_GeoPos, FGeoPosDictionary);
    // This runs before the three lookups below, which fetch the customer dictionaries by
    // descriptor.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->CheckLoadCUWADictionaries(&database);
    FCUWAClientDic = LoadedDictionary(u"CUWADICL"_s, database);
    FCUWAContractorDic = LoadedDictionary(u"CUWADICO"_s, database);
    FCUWALTPDic = LoadedDictionary(u"CUWALTP"_s, database);
    FillBox(EDF_BB_Client, FCUWAClientDic);
    FillBox(EDF_BB_Contr, FCUWAContractorDic);
    FillBox(EDF_BB_LTP, FCUWALTPDic);
}

void TKorvaProjectFields::SelectCode(TBorlexCBDropDownList* box, const TWClass_Dictionary* dictionary,
                                     const QString& code)
{
    // A disabled box has no codes to choose from, and an empty code keeps the present selection.
    if (!dictionary || !box->isEnabled() || code.isEmpty())
        return;
    // The code is translated to its long text and that text is searched in the box. A text that is
    // not listed leaves the selection as it was.
    const int index = box->findText(dictionary->SEARCH_DefaultLong(code, true));
    if (index >= 0)
        box->setCurrentIndex(index);
}

void TKorvaProjectFields::Fill(const TWClass_ProjectParams& params, const QString& name)
{
    EDF_Name->setText(name);
    EDF_Autor->setText(params.PrjAuthor());
    const TWClass_StringList* items = params.EnhancedProjectParams();
    auto item = [items](int index) {
        // An absent list or a short one reads as empty texts: with 3 stored items, item(2) is the
        // client text and item(3) to item(6) are empty.
        return items && index < items->Count() ? items->GetString(index) : QString();
    };
    EDF_Report->setText(item(0));
    EDF_Title->setText(item(1));
    // The free text is set before the client code is selected. A code that is found then replaces
    // the text with the dictionary's long text and locks the edit through the signal handler; in
    // the other order the stored text would overwrite it.
    EDF_Client->setText(item(2));
    SelectCode(EDF_GeoPos, FGeoPosDictionary, item(3));
    SelectCode(EDF_BB_Client, FCUWAClientDic, item(4));
    SelectCode(EDF_BB_Contr, FCUWAContractorDic, item(5));
    SelectCode(EDF_BB_LTP, FCUWALTPDic, item(6));
    // A contractor already stored with the project can no longer be changed here.
    if (!item(5).isEmpty())
        EDF_BB_Contr->setEnabled(false);
}

QString TKorvaProjectFields::CodeOf(const TBorlexCBDropDownList* box,
                                    const TWClass_Dictionary* dictionary) const
{
    if (!dictionary || box->currentText().isEmpty())
        return QString();
    // Reverse of SelectCode: the chosen long text is looked up to get the code to store.
    return dictionary->SEARCH_CodeStringByDefaultLong(box->currentText(), false);
}

TKorvaProjectFields::TValues TKorvaProjectFields::Values() const
{
    TValues v;
    v.Name = EDF_Name->text();
    v.Author = EDF_Autor->text();
    v.Report = EDF_Report->text();
    v.Title = EDF_Title->text();
    v.Client = EDF_Client->text();
    v.GeoPos = CodeOf(EDF_GeoPos, FGeoPosDictionary);
    v.CWClient = EDF_BB_Client->isEnabled() ? CodeOf(EDF_BB_Client, FCUWAClientDic) : QString();
    // Unlike the client and the LTP standard, the contractor is read from a disabled box too,
    // because Fill disables it when a code is stored; testing isEnabled here would drop that code.
    v.CWContractor = CodeOf(EDF_BB_Contr, FCUWAContractorDic);
    v.CWLTP = EDF_BB_LTP->isEnabled() ? CodeOf(EDF_BB_LTP, FCUWALTPDic) : QString();
    return v;
}

// Compares the seven extended items only; name and author are left to the caller. A missing stored
// item counts as empty, so a project without extended items is unchanged as long as the seven
// values are empty.
bool TKorvaProjectFields::EnhancedChanged(const TWClass_ProjectParams& params, const TValues& values)
{
    const TWClass_StringList* items = params.EnhancedProjectParams();
    const QStringList now{values.Report,   values.Title,        values.Client, values.GeoPos,
                          values.CWClient, values.CWContractor, values.CWLTP};
    for (int i = 0; i < now.size(); ++i) {
        const QString old = items && i < items->Count() ? items->GetString(i) : QString();
        if (old != now[i])
            return true;
    }
    return false;
}
