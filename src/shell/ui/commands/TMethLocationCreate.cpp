/*
 * Creates one new object in a database and selects its node in the tree. CreateHintsAndTags makes
 * the data holder, start parameters or digitised data may then fill it, AcceptWOMClass binds a
 * tree node and chooses the panels, and CreateObject does the insert. FVEZODigitize separates two
 * ways of working: with it, the point, name and field values come from outside and go into the
 * first save; without it, the project or database of the bound node decides. CreateObject leaves
 * its result in FCreatedLocID, FUsedPrjID and FNewObjectNode, from which ExecuteModalOK decides
 * whether the new object is opened for editing.
 */
#include "shell/ui/commands/TMethLocationCreate.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiControls.h"
#include "database/ui/ProjectListView.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/config/TBorlexIniDocument.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWE_ComCtrlListViewHandler.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOM_Hooks.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "sql/connection/TWDODatabase.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace TMethLocationCreateDetail {

// A start-parameter text is a few lines; anything near this size is no such text.
constexpr qsizetype MaxStartParamsLength = 65536;
constexpr uint16_t TextStartParamsNoText = 10289;

// Line breaks and tabs apart, no control characters: what a start-parameter text can hold.
bool IsPlainText(const QString& text)
{
    // The loop sees UTF-16 units, not whole characters. The two halves of a surrogate pair pass,
    // since their category is surrogate and not unassigned. An empty text passes as well.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t')
            return false;
        if (c.category() == QChar::Other_NotAssigned || c.isNonCharacter())
            return false;
    }
    return true;
}

// " TRUE " and "1" switch on; "0", an empty value or any other word leaves the switch off without
// an error.
bool IsSwitchOn(const QString& value)
{
    const QString text = value.trimmed();
    return text == u"1"_s || text.compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

// "." or "," as decimal separator; anything else raises the conversion error of the text.
double StartParamNumber(const QString& text)
{
    // The tolerant conversion comes first; the strict one runs when that refuses the text, so that
    // its error names the value instead of a silent 0.
    double value = 0.0;
    if (Ext_TryStrToFloat(text, value))
        return value;
    return Ext_StrToFloatStrict(text);
}

// The first column holds the caption, the second the descriptor by which rows are looked up.
// Sorting stays active while rows are added, so a row's index can change with each insertion. With
// the header hidden the user cannot change the order by a click.
TBorlexListView* LCCreateListView(QWidget* parent, const QString& name)
{
    auto* view = new TBorlexListView(parent);
    view->setObjectName(name);
    view->setColumnCount(2);
    view->setRootIsDecorated(false);
    view->header()->hide();
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::AscendingOrder);
    return view;
}

TBorlexLabel* LCWrappedLabel(QWidget* parent, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace TMethLocationCreateDetail

using namespace TMethLocationCreateDetail;

// Builds three panels one below the other: type and units, measuring programs, digitising. The
// widgets get their localized texts later, in CreateHintsAndTags; AcceptWOMClass decides which of
// the last two panels shows.
TMethLocationCreate::TMethLocationCreate(QWidget* parent) : TBorlexMethodForm(parent)
{
    auto* layout = new QVBoxLayout(this);

    FPNTypes = new QWidget(this);
    FPNTypes->setObjectName(u"PNTypes"_s);
    auto* types = new QVBoxLayout(FPNTypes);
    types->setContentsMargins(0, 0, 0, 0);
    FLBTracing = LCWrappedLabel(FPNTypes, u"LBTracing"_s);
    QFont bold = FLBTracing->font();
    bold.setBold(true);
    FLBTracing->setFont(bold);
    types->addWidget(FLBTracing);
    FLBHelp = LCWrappedLabel(FPNTypes, u"LBHelp"_s);
    types->addWidget(FLBHelp);
    FGBArten = new TBorlexGroupBox(FPNTypes);
    FGBArten->setObjectName(u"GBArten"_s);
    auto* arten = new QVBoxLayout(FGBArten);
    FDescView = LCCreateListView(FGBArten, u"DescView"_s);
    FDescView->setMinimumHeight(160);
    arten->addWidget(FDescView);
    auto* units = new QHBoxLayout;
    FRBMetric = new TBorlexRadioButton(FGBArten);
    FRBMetric->setObjectName(u"RBMetric"_s);
    // Both radio buttons have the same parent and so exclude each other. With one checked from the
    // start, UnitSystem has a definite answer before any type is selected.
    FRBMetric->setChecked(true);
    FRBEnglish = new TBorlexRadioButton(FGBArten);
    FRBEnglish->setObjectName(u"RBEnglish"_s);
    units->addWidget(FRBMetric, 0, Qt::AlignLeft);
    units->addWidget(FRBEnglish, 0, Qt::AlignLeft);
    units->addStretch();
    arten->addLayout(units);
    types->addWidget(FGBArten);
    layout->addWidget(FPNTypes);

    FPNMesProg = new QWidget(this);
    FPNMesProg->setObjectName(u"PNMesProg"_s);
    auto* mesProg = new QVBoxLayout(FPNMesProg);
    mesProg->setContentsMargins(0, 0, 0, 0);
    FLBMesTracing = LCWrappedLabel(FPNMesProg, u"LBMesTracing"_s);
    FLBMesTracing->setFont(bold);
    mesProg->addWidget(FLBMesTracing);
    FLBMesHelp = LCWrappedLabel(FPNMesProg, u"LBMesHelp"_s);
    mesProg->addWidget(FLBMesHelp);
    FCBMessProg = new TBorlexCheckBox(FPNMesProg);
    FCBMessProg->setObjectName(u"CBMessProg"_s);
    mesProg->addWidget(FCBMessProg);
    FLBMPE = LCWrappedLabel(FPNMesProg, u"LBMPE"_s);
    FLBMPE->setMinimumHeight(36);
    mesProg->addWidget(FLBMPE);
    layout->addWidget(FPNMesProg);

    FPNDigitize = new QWidget(this);
    FPNDigitize->setObjectName(u"PNDigitize"_s);
    auto* digitize = new QVBoxLayout(FPNDigitize);
    digitize->setContentsMargins(0, 0, 0, 0);
    FGBDest = new TBorlexGroupBox(FPNDigitize);
    FGBDest->setObjectName(u"GBDest"_s);
    auto* dest = new QVBoxLayout(FGBDest);
    FPrjView = LCCreateListView(FGBDest, u"PrjView"_s);
    FPrjView->setMinimumHeight(70);
    dest->addWidget(FPrjView);
    digitize->addWidget(FGBDest);
    FGBInfo = new TBorlexGroupBox(FPNDigitize);
    FGBInfo->setObjectName(u"GBInfo"_s);
    auto* info = new QVBoxLayout(FGBInfo);
    FLBDestInfo = LCWrappedLabel(FGBInfo, u"LBDestInfo"_s);
    info->addWidget(FLBDestInfo);
    digitize->addWidget(FGBInfo);
    FGBObject = new TBorlexGroupBox(FPNDigitize);
    FGBObject->setObjectName(u"GBObject"_s);
    auto* object = new QGridLayout(FGBObject);
    FSpin_X = new TBorlexSpinEdit(FGBObject);
    FSpin_X->setObjectName(u"Spin_X"_s);
    FSpin_Y = new TBorlexSpinEdit(FGBObject);
    FSpin_Y->setObjectName(u"Spin_Y"_s);
    // The coordinates are display values here and cannot be typed in. Ten decimals hold until
    // DescViewSelectItem takes the number of decimals from the input mask of the selected type.
    for (TBorlexSpinEdit* spin : {FSpin_X, FSpin_Y}) {
        spin->SetSpinValueType(vtFloat);
        spin->SetMinValue(-1e15);
        spin->SetMaxValue(1e15);
        spin->SetFloatDecimals(10);
        spin->setReadOnly(true);
    }
    auto* labelX = new TBorlexLabel(FGBObject);
    labelX->setText(u"X: "_s);
    auto* labelY = new TBorlexLabel(FGBObject);
    labelY->setText(u"Y: "_s);
    object->addWidget(labelX, 0, 0);
    object->addWidget(FSpin_X, 0, 1);
    object->addWidget(labelY, 1, 0);
    object->addWidget(FSpin_Y, 1, 1);
    FLBName = new TBorlexLabel(FGBObject);
    FLBName->setObjectName(u"LBName"_s);
    FEDName = new TBorlexEdit(FGBObject);
    FEDName->setObjectName(u"EDName"_s);
    object->addWidget(FLBName, 2, 0);
    object->addWidget(FEDName, 2, 1);
    FCBD_Year = new TBorlexComboBox(FGBObject);
    FCBD_Year->setObjectName(u"CBD_Year"_s);
    // The years up to the current one, so that a request id always has its year.
    const int thisYear = QDate::currentDate().year();
    for (int year = FirstListYear; year <= thisYear; ++year)
        FCBD_Year->addItem(QString::number(year));
    FCBD_Year->hide();
    object->addWidget(FCBD_Year, 3, 1);
    digitize->addWidget(FGBObject);
    FPNDigitize->hide();
    layout->addWidget(FPNDigitize);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FButtonOK = PlaceDatabaseButton(this, u"ButtonOK"_s, 1651, 0, 0);
    FButtonOK->setDefault(true);
    FButtonCancel = PlaceDatabaseButton(this, u"ButtonCancel"_s, 1652, 0, 0);
    FButtonHelp = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 0, 0);
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    buttons->addWidget(FButtonHelp);
    layout->addLayout(buttons);

    // The signals are connected after the year list is filled: the first addItem moves the combo
    // box from index -1 to 0 and would otherwise already reach the handler below.
    connect(FDescView, &QTreeWidget::itemSelectionChanged, this, [this] { DescViewSelectItem(); });
    // A double click counts as OK. ButtonOKClick disables the button while it works, so the test
    // here keeps a further double click from starting a second creation.
    connect(FDescView, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FButtonOK->isEnabled())
            ButtonOKClick();
    });
    // Reacts to the user's click, not to a row selected by code, and only for the request variant:
    // there the project is part of the request id, so another project needs a new id.
    connect(FPrjView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!IsRequestVariant() || !item)
            return;
        if (const TBorlexListViewItem* row = TBorlexListViewItem::Of(item))
            FDigitizeData->DigPRJID = row->SubItem(0);
        RefreshRequestID();
    });
    connect(FCBD_Year, &QComboBox::currentIndexChanged, this, [this] {
        if (IsRequestVariant())
            RefreshRequestID();
    });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// QWidget's destructor deletes the child widgets after the members of this class, FDigitizeData
// among them, are already destroyed. A handler called at that moment would read those members, so
// the connections are cut first.
TMethLocationCreate::~TMethLocationCreate()
{
    // The lists change their selection while the children go; this part of the window is gone.
    FDescView->disconnect(this);
    FPrjView->disconnect(this);
    FCBD_Year->disconnect(this);
}

// This text is also a key: IsRequestVariant compares the object type of the start parameters with
// it, exactly and with case. Changing or translating it switches the request variant off for
// callers that pass the old text.
QString TMethLocationCreate::RequestCaption()
{
    return u"Auskunft Plenk Morlen"_s;
}

// Must run before ReadStartParams, which writes through FDigitizeData without a test. It puts an
// empty holder in place, so data assigned earlier would be lost.
void TMethLocationCreate::CreateHintsAndTags()
{
    FDigitizeData = std::make_unique<TDigitizeData>();
    setWindowTitle(LocalizedString(2318));
    FLBTracing->SetCaption(LocalizedString(2327));
    FGBArten->setTitle(LocalizedString(2329));
    FRBMetric->setText(LocalizedString(2822));
    FRBEnglish->setText(LocalizedString(2823));
    FLBMesTracing->SetCaption(LocalizedString(2686));
    FCBMessProg->setText(LocalizedString(2688));
    FGBDest->setTitle(LocalizedStringColon(3345));
    FGBInfo->setTitle(LocalizedStringColon(3345));
    FGBObject->setTitle(LocalizedStringColon(3346));
    FLBName->SetCaption(LocalizedString(2046));
}

// Clears the results of an earlier run. FCreatedLocID is -1 for "nothing created"; CreateObject
// counts only ids above 0 as success. FVEZODigitize and FDigitizeData are left alone here.
void TMethLocationCreate::InitMethod()
{
    FCreatedLocID = -1;
    FUsedPrjID.clear();
    FQueryNode = nullptr;
    FQueryOfNewObjects = false;
    FNewObjectNode = nullptr;
    FCreateUnique = false;
}

// Once the data is gone IsRequestVariant answers false, because it tests the pointer before
// reading the type.
void TMethLocationCreate::DoneMethod()
{
    FDigitizeData.reset();
}

// Parameters of another class, or none at all, are ignored and leave the present mode as it is.
void TMethLocationCreate::AssignStartParams(TW_Borlex* params)
{
    if (auto* text = dynamic_cast<TWClass_String*>(params))
        ReadStartParams(text->GetStringValue());
}

// Works on a copy: the caller's structure does not change when field values, Typ or Invid are set
// later. The callbacks held in the data hand the results back. Replaces whatever start parameters
// had put there.
void TMethLocationCreate::AssignDigitizeData(const TDigitizeData& data)
{
    FVEZODigitize = true;
    FDigitizeData = std::make_unique<TDigitizeData>(data);
}

// Reads an ini text with the sections "Params" and "FieldValues". Size and characters are tested
// before parsing: 65536 UTF-16 units are accepted, 65537 raise an error. A missing key takes its
// fallback, 0 for the coordinates and empty for the texts.
void TMethLocationCreate::ReadStartParams(const QString& text)
{
    if (text.size() > MaxStartParamsLength)
        throw EBorlexError::CreateResFmt(
            10247, {QString::number(text.size()), QString::number(MaxStartParamsLength)});
    if (!IsPlainText(text))
        throw EBorlexError::CreateRes(TextStartParamsNoText);
    TBorlexIniDocument ini;
    ini.SetText(text);
    const auto value = [&ini](const QString& key, const QString& fallback) {
        QString read;
        return ini.ReadValue(u"Params"_s, key, read) ? read : fallback;
    };
    // This switch decides the mode for the whole window. When it is off, the remaining keys are
    // not read and a wrong number among them raises no error.
    FVEZODigitize = IsSwitchOn(value(u"ApplyFieldValues"_s, u"0"_s));
    if (!FVEZODigitize)
        return;
    TDigitizeData& data = *FDigitizeData;
    // Both separators work: "12,5" and "12.5" give 12.5. Identifiers are trimmed because they are
    // compared later, while the name is kept exactly as given.
    data.DigXM = StartParamNumber(value(u"XCOORD"_s, u"0"_s));
    data.DigYM = StartParamNumber(value(u"YCOORD"_s, u"0"_s));
    data.DigPRJID = value(u"PRJID"_s, QString()).trimmed();
    data.DigName = value(u"Name"_s, QString());
    data.ObjectTypeDescriptor = value(u"ObjectType"_s, QString()).trimmed();
    data.FieldValues = ini.SectionLines(u"FieldValues"_s);
}

TWClass_Database* TMethLocationCreate::Database() const
{
    return FDBNode ? FDBNode->Database() : nullptr;
}

// Asked from many places, also by signal handlers, hence the test of the pointer. The answer
// depends on the text of the parameters alone, not on the type selected in the list.
bool TMethLocationCreate::IsRequestVariant() const
{
    return FVEZODigitize && FDigitizeData && FDigitizeData->ObjectTypeDescriptor == RequestCaption();
}

// Offers the types marked as creatable. Without system definitions the list stays empty, so no
// type can be selected and CreateObject returns false.
void TMethLocationCreate::FillTypes()
{
    FDescView->clear();
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    if (!system)
        return;
    system->ListViewUI_GetObjectTypeNames(*FDescView->ListViewHandler(), TWClass_ObjectType::otopt_CanCreate,
                                          QString(), -1);
    FDescView->sortItems(0, Qt::AscendingOrder);
}

// Binds the window to a node and returns false when no object can be created there. Three ways are
// tried in this order: digitising, a database with unique location ids, and an ordinary node
// inside a project. FDBNode must be set before DescViewSelectItem runs, which asks the node's
// database about the type.
bool TMethLocationCreate::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node || !node->GetDatabase())
        return false;
    FCreateUnique = false;
    FQueryNode = nullptr;
    FQueryOfNewObjects = false;
    TPJO_Database* physical = node->GetWDODatabase();
    // With unique location ids the user is not asked for a project: the project list stays hidden
    // and CreateObject passes an empty project id.
    const bool unique = physical && physical->UniqueLocationID();
    if (FVEZODigitize) {
        ShowPanel(FPNDigitize);
        HidePanel(FPNMesProg);
        FDBNode = dynamic_cast<TWOMDB_Database*>(node);
        if (!FDBNode)
            FDBNode = node->GetDataBaseKnoten();
        if (!FDBNode)
            return false;
        FillTypes();
        // The type created last is merely a preselection; a type named by the start parameters
        // replaces it below.
        if (const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions())
            FDescView->TrySelectItemByDesc(system->LastCreatedObjectType);
        TDigitizeData& data = *FDigitizeData;
        FEDName->setText(data.DigName);
        if (!data.ObjectTypeDescriptor.isEmpty()) {
            for (int i = 0; i < FDescView->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = FDescView->topLevelItem(i);
                // The type is first looked for by its caption. For the request variant the
                // descriptor in the second column decides, since the row's caption need not equal
                // the request text.
                if (item->text(0) == data.ObjectTypeDescriptor ||
                    (IsRequestVariant() && item->text(1) == RequestObjectType)) {
                    FDescView->setCurrentItem(item);
                    // The hidden panel doubles as a flag: ExecuteWithoutShow reads it as "the
                    // named type was found". A type that is not in the list leaves the panel open
                    // for a choice.
                    FPNTypes->hide();
                    break;
                }
            }
            // A descriptor names the type as well as its caption does.
            if (!FPNTypes->isHidden()) {
                // isHidden tells whether a widget was hidden explicitly, so the test above also
                // works while the window itself is not shown yet; isVisible would be false in both
                // cases.
                if (TBorlexListViewItem* item = FDescView->FindItemByDesc(data.ObjectTypeDescriptor)) {
                    FDescView->setCurrentItem(item);
                    FPNTypes->hide();
                }
            }
        }
        if (unique) {
            FLBDestInfo->SetCaption(LocalizedStringColon(2361) + u' ' + FDBNode->GetDatabaseName());
            ShowPanel(FGBInfo);
            HidePanel(FGBDest);
        } else {
            if (TWClass_Database* database = Database())
                PROJMAN_FillProjectListView(*database, *FPrjView->ListViewHandler());
            // Exactly six characters count as one complete project id, shown as text. Anything
            // else brings up the list with the row of the first six characters selected:
            // "AAAAAA,BBBBBB" has 13 characters and selects "AAAAAA".
            if (data.DigPRJID.size() == 6 && !IsRequestVariant()) {
                ShowProjectInfo(data.DigPRJID);
                ShowPanel(FGBInfo);
                HidePanel(FGBDest);
            } else {
                ShowPanel(FGBDest);
                ShowPanel(FGBInfo);
                SelectDigitizeProject(data.DigPRJID.left(6));
                if (IsRequestVariant()) {
                    ShowPanel(FCBD_Year);
                    FCBD_Year->setCurrentIndex(
                        FCBD_Year->findText(QString::number(QDate::currentDate().year())));
                    // The name is the computed request id here and must not be edited.
                    // RefreshRequestID is called directly because setting the year emits no signal
                    // when the index stays the same.
                    FEDName->setReadOnly(true);
                    RefreshRequestID();
                }
            }
        }
        FSpin_X->SetValue(data.DigXM);
        FSpin_Y->SetValue(data.DigYM);
        // Called directly as well, since the selection signal does not come when the selected row
        // has not changed.
        DescViewSelectItem();
        if (!RunsUnplaced)
            adjustSize();
        return true;
    }
    ShowPanel(FPNMesProg);
    HidePanel(FPNDigitize);
    if (unique) {
        // Accepts the database node itself or an objects node outside any project, for which the
        // enclosing database node is taken. Other nodes are refused, as the new object belongs to
        // no project chosen here.
        auto* database = dynamic_cast<TWOMDB_Database*>(node);
        if (!database && dynamic_cast<TWOMDB_Objects*>(node) && !node->GetProjektKnoten())
            database = node->GetDataBaseKnoten();
        if (!database)
            return false;
        FDBNode = database;
        FillTypes();
        // Tells CreateObject to insert without a project and without the question for a link.
        FCreateUnique = true;
        DescViewSelectItem();
        if (!RunsUnplaced)
            adjustSize();
        return true;
    }
    FPrjObj = node->GetProjektKnoten();
    FDBNode = node->GetDataBaseKnoten();
    if (!FPrjObj || !FDBNode)
        return false;
    // The query node is where the new object will appear in the tree. It is the bound node itself,
    // or for an objects node the query it supplies; an objects node without children is expanded
    // before it is asked.
    if (auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(node)) {
        FQueryNode = query;
    } else if (auto* objects = dynamic_cast<TWOMDB_Objects*>(node)) {
        if (objects->Count() == 0)
            objects->Expand();
        FQueryNode = objects->GetDescLocQuery(QString());
    }
    // Without a query node there is no place to show the result, so other nodes inside a project
    // are refused.
    if (!FQueryNode)
        return false;
    FillTypes();
    DescViewSelectItem();
    if (!RunsUnplaced)
        adjustSize();
    return true;
}

void TMethLocationCreate::ShowPanel(QWidget* panel)
{
    // Showing a part of a hidden window polishes and lays it out: that waits until the window
    // shows.
    if (RunsUnplaced) {
        // A panel is noted once, however often it is asked for; ShowsAfterAll shows the noted ones
        // in the order of their first request.
        if (!FShownLater.contains(panel))
            FShownLater.append(panel);
        return;
    }
    panel->show();
}

void TMethLocationCreate::HidePanel(QWidget* panel)
{
    // The last call wins: a panel that was noted for showing and is then hidden must leave the
    // list, or ShowsAfterAll would bring it back.
    FShownLater.removeAll(panel);
    panel->hide();
}

void TMethLocationCreate::ShowsAfterAll()
{
    // The list is emptied before the first panel shows, so a request made while showing does not
    // change the list being walked, and a second call shows nothing again.
    const QList<QWidget*> panels = std::exchange(FShownLater, {});
    for (QWidget* panel : panels)
        panel->show();
}

void TMethLocationCreate::ShowProjectInfo(const QString& projectID)
{
    // A project that is not in the list is shown by its id instead of its caption.
    const TBorlexListViewItem* item = FPrjView->FindItemByDesc(projectID);
    FLBDestInfo->SetCaption(LocalizedStringColon(3345) + u' ' + (item ? item->text(0) : projectID));
}

void TMethLocationCreate::SelectDigitizeProject(const QString& projectID)
{
    if (TBorlexListViewItem* item = FPrjView->FindItemByDesc(projectID))
        FPrjView->setCurrentItem(item);
    ShowProjectInfo(projectID);
}

// Empty when no row is selected; the callers test for that.
QString TMethLocationCreate::SelectedType() const
{
    return FDescView->SelectedDesc();
}

// Brings everything that depends on the type into line: the measuring program box, the units and
// the decimals of the coordinates. It runs on each change of selection and at the end of
// AcceptWOMClass, and must cope with no type, no system definitions and no database.
void TMethLocationCreate::DescViewSelectItem()
{
    const QString type = SelectedType();
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* objectType = system && !type.isEmpty() ? system->FindObjectType(type) : nullptr;
    if (!FVEZODigitize) {
        // The box starts cleared and disabled for each type, so a tick from the type selected
        // before cannot carry over. One branch below enables it; the others just give the reason
        // as text.
        FCBMessProg->setChecked(false);
        FCBMessProg->setEnabled(false);
        if (!objectType) {
            FLBMPE->SetCaption(QString());
        } else if (!objectType->CanCreateMesProgramms()) {
            FLBMPE->SetCaption(LocalizedString(2691));
        } else {
            TPJO_Database* physical = FDBNode ? FDBNode->PPJO_Database() : nullptr;
            const TWClass_ObjectTypeDefinitions* held = physical ? physical->DatabaseOTD() : nullptr;
            // A type the database already holds gets no offer. The test comes before the counting,
            // which is needed for new types alone.
            if (held && held->FindObjectType(type)) {
                FLBMPE->SetCaption(LocalizedString(2694));
            } else {
                const TWClass_MeasurementDescription* description =
                    physical ? physical->MEASUREMENTS_Description() : nullptr;
                const int32_t count =
                    description ? description->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(type) : 0;
                const TWClass_MeasurementDescription* systemDescription = SystemMeasurementDescription();
                if (count > 0) {
                    // Dereferencing system is allowed here because objectType is null whenever
                    // system is. The text gets both numbers, first the count from this database's
                    // description, then the count from the system's.
                    const int32_t all =
                        systemDescription
                            ? systemDescription->DATATYPE_ROOT_ObjectTypesDataTypesCount(*system, type)
                            : 0;
                    FLBMPE->SetCaption(LocalizedStringFmt(2692, {TWVariant(count), TWVariant(all)}));
                    FCBMessProg->setEnabled(true);
                    FCBMessProg->setChecked(true);
                } else {
                    FLBMPE->SetCaption(LocalizedString(2689));
                }
            }
        }
    }
    // The choice of units is open for types with dynamic units and starts from the project's
    // setting, or metric when no project is bound. Any other type is fixed to metric. Selecting
    // another type therefore discards a unit the user had set.
    if (objectType && system->ObjectTypeHasDynamicUnits(type)) {
        FRBMetric->setEnabled(true);
        FRBEnglish->setEnabled(true);
        const TWClass_ProjectParams* params = FPrjObj ? FPrjObj->ProjectParams() : nullptr;
        if (params && params->CreateObjectImperialUnit())
            FRBEnglish->setChecked(true);
        else
            FRBMetric->setChecked(true);
    } else {
        FRBMetric->setChecked(true);
        FRBMetric->setEnabled(false);
        FRBEnglish->setEnabled(false);
    }
    if (FVEZODigitize && objectType) {
        if (TWClass_InputMaskRegistration* masks = InputMaskRegistration()) {
            FSpin_X->SetFloatDecimals(
                static_cast<uint8_t>(masks->PrimaryMaskFieldDecimals(type, u"XCOORD"_s)));
            FSpin_Y->SetFloatDecimals(
                static_cast<uint8_t>(masks->PrimaryMaskFieldDecimals(type, u"YCOORD"_s)));
        }
        // Taken from the data and not from the boxes, so after a change between types with
        // different decimals the display starts again from the coordinate that was passed in.
        FSpin_X->SetValue(FDigitizeData->DigXM);
        FSpin_Y->SetValue(FDigitizeData->DigYM);
    }
}

// Gives 1 for metric and 2 for imperial; the creating methods translate 1 to tuc_metric and the
// rest to tuc_imperial.
int32_t TMethLocationCreate::UnitSystem() const
{
    return FRBMetric->isChecked() ? 1 : 2;
}

// The insert for the digitising and the unique ways; the ordinary way inserts in CreateObject
// itself because it also needs a link. An error leaves this method as an exception, after the
// digitiser was told. FCreatedLocID, FUsedPrjID and the query node are set after success only.
void TMethLocationCreate::CreateAndFill(const QString& projectID, bool withValues)
{
    TWClass_Database* database = Database();
    TPJO_Database* physical = FDBNode ? FDBNode->PPJO_Database() : nullptr;
    if (!database || !physical)
        return;
    const QString type = SelectedType();
    // The entered name, the point and the start parameters' field values go into the first save:
    // the object is created with them or not at all.
    QStringList values;
    if (withValues) {
        // Each entry has the form NAME=value, such as "XCOORD=12.5", like the lines of the
        // "FieldValues" section that follow them. The point comes from the boxes, so it carries
        // the decimals shown there.
        values = {u"LONGNAME="_s + FEDName->text(),
                  u"XCOORD="_s + Ext_ExpandExponent(Ext_FloatToStrDot(FSpin_X->Value())),
                  u"YCOORD="_s + Ext_ExpandExponent(Ext_FloatToStrDot(FSpin_Y->Value()))};
        values += FDigitizeData->FieldValues;
    }
    // What the digitiser stores with the new object (the outline of a polygon) goes into the
    // object's own transaction: both are stored or neither.
    std::function<void(const TWClass_BorlexObject&)> digitized;
    if (withValues)
        digitized = [this, &type](const TWClass_BorlexObject& object) {
            // The id must be in the data before OnDigitizeReady is called, which receives the
            // data. The callback holds type by reference and is therefore good for the duration of
            // this method only.
            FDigitizeData->Invid = type.compare(RequestObjectType, Qt::CaseInsensitive) == 0
                                       ? Ext_MakeInvID(object.ProjectID(), object.ObjectID(), u"ASK"_s, 0)
                                       : object.INVID_GetLocationINVID();
            if (FDigitizeData->OnDigitizeReady)
                FDigitizeData->OnDigitizeReady(*FDigitizeData);
        };
    TObjectDatabaseAccess access(*physical, database);
    // The project id goes in as a variable and is read back into FUsedPrjID after the insert, as
    // the unique way starts with an empty one.
    QString project = projectID;
    try {
        FCreatedLocID =
            access.OBJECT_AddNew(type, project, UnitSystem() == 1 ? tuc_metric : tuc_imperial, false,
                                 QString(), QString(), true, values, &FCreatedObject, digitized);
    } catch (...) {
        if (withValues)
            DigitizeRolledBack();
        throw;
    }
    FUsedPrjID = project;
    TWOMDB_ObjectQuery* query = FDBNode->PrepareUniqueAddLocation();
    // The tree node comes from a query prepared for new objects; FQueryOfNewObjects passes that on
    // to AddCreatedObject. Without such a query the object exists but no node is selected.
    FQueryNode = query;
    FQueryOfNewObjects = query != nullptr;
}

// Takes back the id of an object that no longer exists and reports the failure. In the request
// variant both CreateAndFill and the retry loop call it, so a receiver of OnDigitizeEnded must
// bear two reports for one attempt.
void TMethLocationCreate::DigitizeRolledBack()
{
    FDigitizeData->Invid.clear();
    if (FDigitizeData->OnDigitizeEnded)
        FDigitizeData->OnDigitizeEnded(false);
}

// Returns false when something is missing or the user cancels, and throws when the database
// refuses. On success the new node is selected in the tree. ButtonOKClick and ExecuteWithoutShow
// both come here, so nothing in it may depend on a visible window.
bool TMethLocationCreate::CreateObject()
{
    const QString type = SelectedType();
    if (type.isEmpty() || !FDBNode)
        return false;
    TWClass_Database* database = Database();
    TPJO_Database* physical = FDBNode->PPJO_Database();
    if (!database || !physical)
        return false;
    // The result of an earlier try is dropped first, otherwise a cancelled second try could still
    // look like a created object.
    FCreatedLocID = -1;
    FCreatedObject.reset();
    // A foundation starts from the template the user chooses (the ordinary way asks for it with
    // the object's link).
    if ((FVEZODigitize || FCreateUnique) && type.compare(u"W1GRACTN"_s, Qt::CaseInsensitive) == 0 &&
        !WOMObjectDialogs().SelectTorvidTemplate(FDBNode->GetDatabaseName(), FPrjObj ? FPrjObj->PRJ_ID() : QString(),
                                                 type))
        return false;
    if (FVEZODigitize) {
        TDigitizeData& data = *FDigitizeData;
        if (physical->UniqueLocationID()) {
            CreateAndFill(QString(), true);
        } else if (IsRequestVariant()) {
            // The request number is read and the object inserted in one transaction; when that
            // fails (another user took the number meanwhile), it is tried once more.
            for (int attempt = 0;; ++attempt) {
                // At most two attempts are made: an error in attempt 0 leads to attempt 1, whose
                // error is passed on.
                try {
                    physical->WDO_RunInTransaction([&] {
                        // The order matters: the refresh computes fresh numbers and stores them
                        // with PRJ_ID in the field values, which the next line reads and
                        // CreateAndFill saves.
                        RefreshRequestID();
                        CreateAndFill(data.FieldValue(u"PRJ_ID"_s), true);
                    });
                    break;
                } catch (const std::exception&) {
                    // The commit of the whole may fail after the object's own part succeeded.
                    DigitizeRolledBack();
                    if (attempt > 0)
                        throw;
                }
            }
        } else if (!data.DigPRJID.isEmpty()) {
            CreateAndFill(data.DigPRJID, true);
        } else if (!FPrjView->SelectedDesc().isEmpty()) {
            CreateAndFill(FPrjView->SelectedDesc(), true);
        } else {
            MessageBoxRes(3378, 2318, mtError);
            return false;
        }
        // Reported after the insert has returned, and for the request variant after the
        // surrounding transaction as well, so success is not announced for something that may
        // still be rolled back.
        if (data.OnDigitizeEnded)
            data.OnDigitizeEnded(true);
    } else if (FCreateUnique) {
        CreateAndFill(QString(), false);
    } else {
        if (!FPrjObj)
            return false;
        QString invid;
        QString invType;
        bool withLink = false;
        // Fills the link's id, type and the flag for OBJECT_AddNew. A false answer ends the
        // creation before anything is written.
        if (!TWOMDB_ObjectQuery::PrepareNewLocationLink(FDBNode->GetDatabaseName(), FPrjObj->PRJ_ID(), type, invid,
                                                        invType, withLink))
            return false;
        QString projectID = FPrjObj->PRJ_ID();
        TObjectDatabaseAccess access(*physical, database);
        FCreatedLocID = access.OBJECT_AddNew(type, projectID, UnitSystem() == 1 ? tuc_metric : tuc_imperial,
                                             withLink, invid, invType, true, {}, &FCreatedObject);
        FPrjObj->CheckForNewLTP(type);
        if (FCBMessProg->isChecked()) {
            // The object stands without its prepared data types when these fail.
            try {
                physical->MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(type);
                physical->MEASUREMENTS_LoadDictionaries();
            } catch (const std::exception&) {
            }
        }
        FUsedPrjID = projectID;
    }
    // Copies: the refresh may take away the node this window was bound to, and the tree then
    // binds it anew.
    TWOMDB_ObjectQuery* queryNode = FQueryNode;
    const QString usedProject = FUsedPrjID;
    const int32_t created = FCreatedLocID;
    if (queryNode && created > 0) {
        // The new object's node joins the shown ones; only a query that cannot take it so runs
        // again (expanded, so that the node is there to select).
        TWOMDB_Object* node =
            FCreatedObject
                ? queryNode->AddCreatedObject(usedProject, created, type, *FCreatedObject, FQueryOfNewObjects)
                : nullptr;
        if (!node) {
            if (TWClass_WQQuery* query = queryNode->GetObjectQuery())
                query->Executed = false;
            queryNode->Refresh(true, false);
            node = queryNode->GetLocationNode(usedProject, created);
        }
        FCreatedObject.reset();
        if (node) {
            node->JustCreatedLoc = true;
            node->TreeViewUI_SelectNode();
            FNewObjectNode = node;
        }
    }
    // The members may have changed during the refresh, so the result is written back from the
    // copies for whoever reads it afterwards.
    FCreatedLocID = created;
    FUsedPrjID = usedProject;
    // Success depends on the id alone: an object whose node could not be found in the tree still
    // counts as created.
    return created > 0;
}

// The button is disabled during the creation, so that a second click or a double click in the list
// cannot create another object. It is enabled again after an error or a cancel; after success the
// window closes.
void TMethLocationCreate::ButtonOKClick()
{
    FButtonOK->setEnabled(false);
    bool created = false;
    try {
        created = CreateObject();
    } catch (const std::exception& error) {
        // Shown here: the window stays open for another try.
        FButtonOK->setEnabled(true);
        ApplicationShowException(error);
        return;
    }
    if (!created) {
        FButtonOK->setEnabled(true);
        return;
    }
    accept();
}

// Tries to create without a window and returns false when the user has to choose. AcceptWOMClass
// must have run, because it fills the type list and hides the type panel. Errors are not shown
// here but go to the caller.
bool TMethLocationCreate::ExecuteWithoutShow()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    // With this network setting and a single offered type there is nothing to choose, so that type
    // is taken.
    if (special && special->NetworkFUMT() && FDescView->topLevelItemCount() == 1) {
        FDescView->setCurrentItem(FDescView->topLevelItem(0));
        return CreateObject();
    }
    if (NamesTypeAndProject() && FPNTypes->isHidden())
        return CreateObject();
    return false;
}

bool TMethLocationCreate::ExpectsExecuteWithoutShow()
{
    // The type is looked up when the node is bound; a type not offered shows the window after all.
    return NamesTypeAndProject();
}

// True when type and project are both given unambiguously. A comma means several projects, so
// "AAAAAA,BBBBBB" needs the user, and the request variant needs a project and a year from the
// window.
bool TMethLocationCreate::NamesTypeAndProject() const
{
    return FVEZODigitize && FDigitizeData && !IsRequestVariant() &&
           !FDigitizeData->ObjectTypeDescriptor.isEmpty() && !FDigitizeData->DigPRJID.isEmpty() &&
           !FDigitizeData->DigPRJID.contains(u',');
}

// With a new node the editor is requested by a posted message, and the tree must not take the
// focus from it. Without one the focus returns to the tree.
void TMethLocationCreate::ExecuteModalOK(bool& treeFocus)
{
    if (FNewObjectNode) {
        PostBorlexMessage({bmc_EditNewObject, 0, QString()});
        treeFocus = false;
    } else {
        treeFocus = true;
    }
}

// The id shown is provisional: nothing reserves its numbers. CreateObject calls this again inside
// its transaction, so the stored id can differ from the one first displayed.
void TMethLocationCreate::RefreshRequestID()
{
    FEDName->setText(NewRequestID());
}

// Builds the request id and also stores its parts in FDigitizeData, so it is more than a query.
// For project "AB1234", year 2024, a highest LFD_NR of 41 and a highest TK4_LFD of 6 the result is
// "1234-9-0007-2024-0042". When the database lacks the request type, the id is empty and the data
// stays unchanged.
QString TMethLocationCreate::NewRequestID()
{
    TPJO_Database* physical = FDBNode ? FDBNode->PPJO_Database() : nullptr;
    const TWClass_ObjectTypeDefinitions* held = physical ? physical->DatabaseOTD() : nullptr;
    if (!held || !held->HasTableStructureByDescriptor(u"PLEAUSST"_s))
        return QString();
    TDigitizeData& data = *FDigitizeData;
    const QString table = physical->WDO_SQLTableName(physical->WDO_GetPrefixTabName(u"LOC_PLEAUSST"_s));
    const QString year = FCBD_Year->currentText();
    // The conditions are bound values: the year and the map sheet come from the user's choice.
    const auto nextFree = [&](const QString& field, const QString& conditionField, const QVariant& value) {
        const QList<QStringList> rows = physical->WDO_ReadBoundRows(
            u"SELECT MAX("_s + physical->WDO_QuoteName(field) + u") FROM "_s + table + u" WHERE "_s +
                physical->WDO_QuoteName(conditionField) + u" = ?"_s,
            {value});
        // MAX over no matching rows yields an empty value, which counts as 0, so numbering starts
        // at 1. The part after a point is cut before the conversion: "41.0" becomes 41 and gives
        // 42.
        const QString highest = rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
        return Ext_StrToIntOrZero(highest.section(u'.', 0, 0)) + 1;
    };
    // This number runs per year over all projects, whereas the one below runs per map sheet over
    // all years.
    const int32_t n = nextFree(u"LFD_NR"_s, u"JAHR"_s, QVariant(year.toInt()));
    data.SetFieldValue(u"JAHR"_s, year);
    data.SetFieldValue(u"LFD_NR"_s, QString::number(n));
    // The selected row goes before the project of the parameters, so the id follows the user's
    // click.
    QString project = FPrjView->SelectedDesc();
    if (project.isEmpty())
        project = data.DigPRJID;
    QString id;
    if (project != u"ALLAUS"_s) {
        // The map sheet is the project id without its first two characters: "AB1234" gives "1234".
        const QString sheet = project.mid(2);
        const int32_t m = nextFree(u"TK4_LFD"_s, u"TK4"_s, QVariant(sheet));
        // Padding fills up to four digits but does not shorten: 7 becomes "0007", while 12345
        // stays as it is.
        id = sheet + u"-9-"_s + QString::number(m).rightJustified(4, u'0') + u'-' + year + u'-' +
             QString::number(n).rightJustified(4, u'0');
        data.SetFieldValue(u"TK4"_s, sheet);
        data.SetFieldValue(u"TK4_LFD"_s, QString::number(m));
        data.Typ = u"B"_s;
    } else {
        // The project "ALLAUS" has no map sheet, so the id consists of year and yearly number, for
        // example "A-2024-0042", and the sheet fields are not set.
        id = u"A-"_s + year + u'-' + QString::number(n).rightJustified(4, u'0');
        data.Typ = u"A"_s;
    }
    data.AuskunftKennung = id;
    // CreateObject takes the project for the insert from this field, so it must be set before this
    // method returns an id.
    data.SetFieldValue(u"PRJ_ID"_s, project);
    data.SetFieldValue(u"SHORTNAME"_s, id);
    return id;
}
