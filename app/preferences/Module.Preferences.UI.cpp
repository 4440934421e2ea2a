/*
 * Builds the user-interface page and applies its settings: display style, language, the edits'
 * read-only, focus and hot colours, default font and size, number formatting, calculator and unit
 * options, the scientific-notation range and two sample edits. The constructor creates the fields,
 * lays out three columns, connects the handlers, then refreshes the look, texts and values. Values
 * live in Preferences() and in the default formatter's float settings, and some are copied into
 * the calculator and converter; handlers write them at once unless Loading, and UpdateChanges
 * reads them all back. UpdatePreferences(false) goes through the host so every window refreshes,
 * and UpdateLayout moves the third column under the second when three columns are too wide.
 */
#include "Module.Preferences.UI.h"

#include "base/General.DM.h"
#include "base/General.Language.h"
#include "base/General.Preferences.h"
#include "base/Module.Host.h"
#include "Module.Preferences.Boxes.h"
#include "Qel.VCL.Edits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The display styles, in the order of their numbers.
const char* const StyleCaptions[] = {
    QT_TRANSLATE_NOOP("TPrefUIForm", "Factory (Default)"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Blue"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Light Blue"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Medium Blue"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Silver"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Olive"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Luna"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Obsidian"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Black"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "White"),
    QT_TRANSLATE_NOOP("TPrefUIForm", "Plain"),
};

TQelFloatEdit* RangeEdit(TGeneralDM& DM, QWidget* Parent)
{
    auto* E = new TQelFloatEdit(Parent);
    E->SetFormatter(DM.DefFormatter());
    E->SetUICtrl(DM.DefUICtrl());
    E->SetAllowNegatives(false);
    return E;
}

}  // namespace

TPrefUIForm::TPrefUIForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent)
    : TPrefFrameForm(DM, Main, QT_TRANSLATE_NOOP("TPrefFrameForm", "Customize User Interface."), htPrefUI, Parent)
{
    setObjectName(QStringLiteral("PrefUIForm"));
    QWidget* Panel = MainPanel();

    CreateFields(Panel);
    LayOutColumns(Panel);
    ConnectFields();
    // On creation: look, texts, then the values.
    UpdatePreferences(true);
    // With false, only this window's texts are set; the host is not asked to relabel every window
    // during construction.
    UpdateLanguage(false);
    UpdateChanges();
}

// Every field of the window, its texts left to UpdateLanguage.
void TPrefUIForm::CreateFields(QWidget* Panel)
{
    // The texts are set by UpdateLanguage, and again at each change of language.
    FStyleRG = new TRadioGroup(QString(), QStringList(int(std::size(StyleCaptions))), Panel);
    // "System" follows the desktop's language; then each language by its own name.
    FLanguageBox = new QGroupBox(Panel);
    // The combo sits in the group box, whose title UpdateLanguage sets.
    FLanguageCB = new QComboBox(FLanguageBox);
    FLanguageCB->setObjectName(QStringLiteral("LanguageCB"));
    // Item 0 carries LanguageSystem and item k+1 carries language k, so a named language's index
    // is its number plus one; UpdateChanges relies on this.
    FLanguageCB->addItem(QString(), LanguageSystem);
    for (int L = 0; L < ChoosableLanguageCount; ++L) FLanguageCB->addItem(LanguageOwnName(TQelLanguage(L)), L);
    (new QVBoxLayout(FLanguageBox))->addWidget(FLanguageCB);

    FROCCB = new TColorBox(Panel);
    FFocusCCB = new TColorBox(Panel);
    FHotCCB = new TColorBox(Panel);
    for (TColorBox* Box : {FROCCB, FFocusCCB, FHotCCB}) Box->SetStoreCtrl(FDM.StoreCtrl());
    FROLbl = new QLabel(Panel);
    FFocusLbl = new QLabel(Panel);
    FHotLbl = new QLabel(Panel);
    FDefaultFCB = new TFontBox(Panel);
    // Font sizes run from 0 to 100; FontSizeChange stores the size on leaving the edit or on each
    // step.
    FDefSizeSE = PrefSpinEdit(FDM, 0, 100, QString(), Panel, [this] { FontSizeChange(); });

    // Three empty items: index 0 shows no separators, 1 standard ones and 2 lakh ones;
    // UpdateLanguage sets the texts.
    FThousandsRG = new TRadioGroup(QString(), QStringList(3), Panel);
    FTrimTrailingCB = new QCheckBox(Panel);
    FPrefixFnCB = new QCheckBox(Panel);
    FPrecedenceCB = new QCheckBox(Panel);
    FLeadingZeroesCB = new QCheckBox(Panel);
    // Feet and inches with the inches in fractions: off, or a denominator from 2 to 64.
    FInchFractionsCB = new QComboBox(Panel);
    FInchFractionsCB->setObjectName(QStringLiteral("InchFractionsCB"));
    // The item data is the denominator: indices 0 to 6 hold 0, 2, 4, 8, 16, 32 and 64. Item 0
    // reads "1/0" until UpdateLanguage renames it.
    for (int D : {0, 2, 4, 8, 16, 32, 64}) FInchFractionsCB->addItem(QStringLiteral("1/%1").arg(D), D);
    // Which country's units typed words with several readings take ("cup", "gallon", "mpg").
    FUnitRegionCB = new QComboBox(Panel);
    FUnitRegionCB->setObjectName(QStringLiteral("UnitRegionCB"));
    // Four placeholders whose index equals UnitRegion 0 to 3; UpdateLanguage names them in that
    // order.
    for (int I = 0; I < 4; ++I) FUnitRegionCB->addItem(QString());
    // A narrow box: the column keeps the width the other options give it.
    FUnitRegionCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // At least 8 characters wide.
    FUnitRegionCB->setMinimumContentsLength(8);
    FMinValue = RangeEdit(FDM, Panel);
    // The minimum is shown with 17 decimal places in place of the formatter's own choice; SetFixed
    // puts 1e-7 here.
    FMinValue->SetDecimalOverride(true);
    FMinValue->SetDecimalPlaces(17);
    FMaxValue = RangeEdit(FDM, Panel);

    FSampleBox = new QGroupBox(Panel);
    // Two samples show the chosen colours: one edit that can be typed in, and one read-only edit
    // holding a fixed number.
    FNormalEdit = new TQelEdit(FSampleBox);
    FNormalEdit->SetUICtrl(FDM.DefUICtrl());
    FReadOnlyEdit = new TQelFloatEdit(FSampleBox);
    FReadOnlyEdit->SetFormatter(FDM.DefFormatter());
    FReadOnlyEdit->SetUICtrl(FDM.DefUICtrl());
    FReadOnlyEdit->SetAsFloat(12345.6789L);
    FReadOnlyEdit->setReadOnly(true);
    FReadOnlyEdit->setAlignment(Qt::AlignRight);
}

// Builds the middle and right columns before placing all three, because FColumns needs FMiddle and
// FRight to exist.
void TPrefUIForm::LayOutColumns(QWidget* Panel)
{
    // Three columns: the look, then colours, font and numbers, then the options and samples.
    // The options and samples go under the middle column when a large font leaves no room.
    FColumns = new QGridLayout(Panel);
    FColumns->setContentsMargins(12, 12, 12, 12);
    FColumns->setHorizontalSpacing(18);
    FColumns->setVerticalSpacing(12);

    FLeft = new QVBoxLayout();
    auto* Left = FLeft;
    Left->setSpacing(12);
    Left->addWidget(FStyleRG);
    Left->addWidget(FLanguageBox);
    Left->addStretch(1);

    LayOutMiddleColumn(Panel);
    LayOutRightColumn(Panel);
    // The left column spans rows 0 and 1, so a right column stacked at row 1, column 1 still sits
    // beside it.
    FColumns->addLayout(FLeft, 0, 0, 2, 1);
    FColumns->addLayout(FMiddle, 0, 1);
    FColumns->addLayout(FRight, 0, 2);
    // Row 1 takes the spare height; columns 1 and 2 share the spare width, while the left column
    // keeps its own.
    FColumns->setRowStretch(1, 1);
    FColumns->setColumnStretch(1, 1);
    FColumns->setColumnStretch(2, 1);
}

// Colours, font, the thousands separator and the range of values.
void TPrefUIForm::LayOutMiddleColumn(QWidget* Panel)
{
    // Kept in FMiddle so UpdateLayout can measure it.
    FMiddle = new QVBoxLayout();
    auto* Middle = FMiddle;
    Middle->setSpacing(12);
    auto* Colours = new QGridLayout();
    Colours->setHorizontalSpacing(6);
    Colours->setVerticalSpacing(6);
    // Colour rows 0 to 2 hold read-only, focus and hot.
    AddColorRow(Colours, 0, FROLbl, FROCCB);
    AddColorRow(Colours, 1, FFocusLbl, FFocusCCB);
    AddColorRow(Colours, 2, FHotLbl, FHotCCB);
    Colours->setColumnStretch(1, 1);
    Middle->addLayout(Colours);
    auto* FontRow = new QGridLayout();
    FontRow->setHorizontalSpacing(6);
    FontRow->setVerticalSpacing(2);
    FFontLbl = FieldLabel(QString(), FDefaultFCB, Panel);
    // The label spans both columns, above the font box and the size edit.
    FontRow->addWidget(FFontLbl, 0, 0, 1, 2);
    FontRow->addWidget(FDefaultFCB, 1, 0);
    FontRow->addWidget(FDefSizeSE, 1, 1);
    // The font box stretches; the size edit keeps the width UpdatePreferences fixes.
    FontRow->setColumnStretch(0, 1);
    Middle->addLayout(FontRow);
    Middle->addWidget(FThousandsRG);
    auto* Range = new QGridLayout();
    Range->setHorizontalSpacing(6);
    Range->setVerticalSpacing(6);
    FMinLbl = FieldLabel(QString(), FMinValue, Panel);
    Range->addWidget(FMinLbl, 0, 0);
    Range->addWidget(FMinValue, 0, 1);
    FMaxLbl = FieldLabel(QString(), FMaxValue, Panel);
    Range->addWidget(FMaxLbl, 1, 0);
    Range->addWidget(FMaxValue, 1, 1);
    Middle->addLayout(Range);
    Middle->addStretch(1);
}

// The options, the region and the sample fields.
void TPrefUIForm::LayOutRightColumn(QWidget* Panel)
{
    // Kept in FRight so UpdateLayout can measure it and move it.
    FRight = new QVBoxLayout();
    auto* Right = FRight;
    Right->setSpacing(6);
    for (QCheckBox* B : {FTrimTrailingCB, FPrefixFnCB, FPrecedenceCB, FLeadingZeroesCB}) Right->addWidget(B);
    auto* Fractions = new QHBoxLayout();
    Fractions->setSpacing(6);
    FFractionsLbl = FieldLabel(QString(), FInchFractionsCB, Panel);
    Fractions->addWidget(FFractionsLbl);
    Fractions->addWidget(FInchFractionsCB);
    Fractions->addStretch(1);
    Right->addLayout(Fractions);
    auto* RegionRow = new QHBoxLayout();
    RegionRow->setSpacing(6);
    FRegionLbl = FieldLabel(QString(), FUnitRegionCB, Panel);
    RegionRow->addWidget(FRegionLbl);
    RegionRow->addWidget(FUnitRegionCB);
    RegionRow->addStretch(1);
    Right->addLayout(RegionRow);
    // Six extra pixels separate the options from the sample box.
    Right->addSpacing(6);
    auto* Samples = new QGridLayout(FSampleBox);
    Samples->setContentsMargins(12, 12, 12, 12);
    Samples->setSpacing(6);
    // The sample labels and edits belong to the sample box and use its grid.
    FNormalLbl = FieldLabel(QString(), FNormalEdit, FSampleBox);
    Samples->addWidget(FNormalLbl, 0, 0);
    Samples->addWidget(FNormalEdit, 0, 1);
    FReadOnlyLbl = FieldLabel(QString(), FReadOnlyEdit, FSampleBox);
    Samples->addWidget(FReadOnlyLbl, 1, 0);
    Samples->addWidget(FReadOnlyEdit, 1, 1);
    Right->addWidget(FSampleBox);
    Right->addStretch(1);
}

// The number-format handlers write into the default formatter's float settings, not into
// Preferences().
void TPrefUIForm::ConnectFields()
{
    // Every field acts at once.
    TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    // StyleClick and LanguageClick receive the new index.
    connect(FStyleRG, &TRadioGroup::ItemIndexChanged, this, &TPrefUIForm::StyleClick);
    connect(FLanguageCB, &QComboBox::currentIndexChanged, this, &TPrefUIForm::LanguageClick);
    connect(FROCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().ReadOnlyColor = C;
        FDM.UpdateUIColors();
        // Goes through the host, so every window repaints with the new read-only colour.
        UpdatePreferences(false);
    });
    connect(FFocusCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().FocusColor = C;
        FDM.UpdateUIColors();
        // The lists and grids that show the focus colour follow it too.
        UpdatePreferences(false);
    });
    // The hot colour reaches the edits through UpdateUIColors only; no wider refresh follows.
    connect(FHotCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().HotColor = C;
        FDM.UpdateUIColors();
    });
    connect(FDefaultFCB, &TFontBox::FontChanged, this, [this](const QString& Name) {
        if (Loading()) return;
        Preferences().FontName = Name;
        // The name goes only into Preferences(); UpdatePreferences applies it.
        UpdatePreferences(false);
    });
    connect(FThousandsRG, &TRadioGroup::ItemIndexChanged, this, [this, &Float](int Index) {
        if (Loading()) return;
        // Index to flags: 0 means no separators, 1 standard separators, 2 standard plus lakh.
        Float.SetShowThousands(Index > 0);
        Float.SetLakhFormatting(Index == 2);
        // Every table shows its numbers in the new format at once.
        UpdatePreferences(false);
    });
    connect(FTrimTrailingCB, &QCheckBox::toggled, this, [this, &Float](bool On) {
        if (Loading()) return;
        Float.SetTrimTrailingZeroes(On);
        UpdatePreferences(false);
    });
    connect(FLeadingZeroesCB, &QCheckBox::toggled, this, [this, &Float](bool On) {
        if (Loading()) return;
        Float.SetLeadingZeroes(On);
        UpdatePreferences(false);
    });
    connect(FPrefixFnCB, &QCheckBox::toggled, this, [this](bool On) {
        if (Loading()) return;
        Preferences().PrefixFunctions = On;
        // The preference is stored even when there is no calculator; when there is one, it follows
        // at once.
        if (TQelCalculator* Calc = FDM.QelCalculator()) Calc->SetPrefixFunctions(On);
    });
    connect(FPrecedenceCB, &QCheckBox::toggled, this, [this](bool On) {
        if (Loading()) return;
        Preferences().Precedence = On;
        if (TQelCalculator* Calc = FDM.QelCalculator()) Calc->SetPrecedence(On);
    });
    connect(FInchFractionsCB, &QComboBox::currentIndexChanged, this, [this] {
        if (Loading()) return;
        // Stores the item's denominator, not its index: choosing index 3 stores 8, which the
        // converter gets too.
        Preferences().InchFractions = FInchFractionsCB->currentData().toInt();
        FDM.Converter()->SetInchFractions(Preferences().InchFractions);
    });
    connect(FUnitRegionCB, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // An index of -1 comes when the combo has no current item.
        if (Loading() || Index < 0) return;
        Preferences().UnitRegion = Index;
    });
    // Both edits share MinMaxExit, which stores both bounds whichever edit was left.
    connect(FMinValue, &QLineEdit::editingFinished, this, &TPrefUIForm::MinMaxExit);
    connect(FMaxValue, &QLineEdit::editingFinished, this, &TPrefUIForm::MinMaxExit);
}

// Each returns the dialog button of its colour box.
QToolButton* TPrefUIForm::PickROColourBtn() const { return FROCCB->DialogButton(); }
QToolButton* TPrefUIForm::PickFocusColourBtn() const { return FFocusCCB->DialogButton(); }
QToolButton* TPrefUIForm::PickHotColourBtn() const { return FHotCCB->DialogButton(); }

void TPrefUIForm::UpdatePreferences(bool FromMain)
{
    // From a field, with false and a host, the host refreshes every window and reaches this one
    // again with true. So the base refresh runs once for this window, with no loop.
    if (!FromMain && FMain) {
        FMain->UpdatePreferences();  // which calls this window's UpdatePreferences(true)
        return;
    }
    TPrefFrameForm::UpdatePreferences();
}

void TPrefUIForm::UpdateLayout()
{
    // Three columns while they fit beside each other; else the third goes under the second.
    // Measured afresh: a new font changed every field's size.
    // Every nested layout too: each caches its size, and a stale one (from a larger font) would
    // keep the columns stacked after the font is made small again.
    const std::function<void(QLayout*)> Invalidate = [&Invalidate](QLayout* L) {
        // A recursive lambda needs std::function, since a lambda cannot name itself; invalidating
        // every nested layout makes each sizeHint below measure afresh.
        L->invalidate();
        for (int I = 0; I < L->count(); ++I)
            if (QLayout* Child = L->itemAt(I)->layout()) Invalidate(Child);
    };
    for (QLayout* L : {static_cast<QLayout*>(FLeft), static_cast<QLayout*>(FMiddle), static_cast<QLayout*>(FRight)})
        Invalidate(L);
    const QMargins M = FColumns->contentsMargins();
    // The width the three columns need side by side. For example, margins of 12 + 12 and two
    // spacings of 18 add 60; columns of 180, 300 and 320 bring it to 860.
    const int Wide = M.left() + M.right() + 2 * FColumns->horizontalSpacing() + FLeft->sizeHint().width() +
                     FMiddle->sizeHint().width() + FRight->sizeHint().width();
    // The scroll area's whole width: a scroll bar that stacking brings must not keep it stacked.
    const QWidget* Area = MainPanel()->parentWidget()->parentWidget();
    // Stacked when that width exceeds the area: 860 stacks in an area 800 wide and goes back at
    // 900. The panel sits in the viewport, whose parent is the scroll area; without one, the
    // window's own width is used.
    const bool Stacked = Wide > (Area ? Area->width() : width());
    // Nothing moves while the mode is unchanged, so ordinary resizes leave the layout alone.
    if (Stacked == FStacked) return;
    FStacked = Stacked;
    // The right column is taken out of its cell before being added at the new one.
    FColumns->removeItem(FRight);
    if (Stacked) {
        // Stacked: the right column goes under the middle one, row 2 takes the spare height, and
        // column 2, now empty, takes no width.
        FColumns->addLayout(FRight, 1, 1);
        FColumns->setRowStretch(1, 0);
        FColumns->setRowStretch(2, 1);
        FColumns->setColumnStretch(2, 0);
    } else {
        // Side by side again: back to row 0, column 2, with the stretches of LayOutColumns
        // restored.
        FColumns->addLayout(FRight, 0, 2);
        FColumns->setRowStretch(2, 0);
        FColumns->setRowStretch(1, 1);
        FColumns->setColumnStretch(2, 1);
    }
}

void TPrefUIForm::resizeEvent(QResizeEvent* Event)
{
    TPrefFrameForm::resizeEvent(Event);
    // Each resize checks again whether three columns fit.
    UpdateLayout();
}

// Sets every text on the page; with DoGlobal, the host is also asked to relabel all windows.
void TPrefUIForm::UpdateLanguage(bool DoGlobal)
{
    QStringList Styles;
    // tr runs at call time in the context TPrefUIForm, the context the captions were marked in.
    for (const char* Caption : StyleCaptions) Styles << tr(Caption);
    FStyleRG->SetTexts(tr("Choose Display Style"), Styles);
    FStyleRG->setToolTip(tr("Choose Visual Style"));
    FDefaultFCB->setToolTip(tr("Font to used as the base for Display.<br>Not all Fonts will look as equally good."));
    FDefSizeSE->setToolTip(tr("Font Size to use for Display.<br>If set too large then display anomalies will occur."));
    FDefSizeSE->setAccessibleName(tr("Default font size"));
    FFontLbl->setText(tr("Default Font"));
    FThousandsRG->SetTexts(tr("Thousands Separators"),
                           {tr("Do not Show"), tr("Show Standard"), tr("Show using Lakh Format")});
    FThousandsRG->setToolTip(tr("Choose how Thousands Separators should be displayed."));
    FTrimTrailingCB->setText(tr("Trim Trailing Zeroes"));
    FTrimTrailingCB->setToolTip(
        tr("Trim Trailing Zeroes after the Decimal Point.<br>If Decimal Places is set "
           "sufficiently high then when this is checked it will act like a <em>floating "
           "decimal point</em>."));
    FPrefixFnCB->setText(tr("Prefix Operation for Functions?"));
    FPrefixFnCB->setToolTip(
        tr("If checked then many of the functions (in Calculator and Expressions) will work as "
           "prefix functions - thus 5 + log 10 would be used instead of 5 + 10 log."));
    FPrecedenceCB->setText(tr("Normal Precedence for Operators?"));
    FPrecedenceCB->setToolTip(tr("If checked then 5 + 2 x 3 = 11.<br>If unchecked then 5 + 2 x 3 = 21."));
    FLeadingZeroesCB->setText(tr("Show Leading Zeroes on Secondary Units?"));
    FLeadingZeroesCB->setToolTip(
        tr("When displaying mixed units, like degrees and minutes, then when checked "
           "secondary (and following) units will show leading zeroes."));
    // Only item 0 is renamed; the others keep "1/2" to "1/64".
    FInchFractionsCB->setItemText(0, tr("Off", "no inch fractions"));
    FInchFractionsCB->setToolTip(
        tr("Show Feet and Inches with the inches in fractions, such as 5' 7 3/8\",<br>"
           "rounded to the nearest fraction chosen here."));
    FFractionsLbl->setText(tr("Inch Fractions:"));
    const QString Regions[] = {tr("Automatic"), tr("United States"), tr("UK and Ireland"), tr("Metric")};
    // The texts go in index order, matching UnitRegion 0 to 3.
    for (int I = 0; I < int(std::size(Regions)); ++I) FUnitRegionCB->setItemText(I, Regions[I]);
    FUnitRegionCB->setAccessibleName(tr("Regional Units"));
    FUnitRegionCB->setToolTip(
        tr("How typed conversions read words such as cup, gallon, pint, ton and mpg: "
           "automatic takes the region of the display language and the system's locale."));
    FRegionLbl->setText(tr("Regional Units:"));
    FMinValue->setToolTip(tr("Any value with a Magnitude less than this will be displayed in Scientific Notation."));
    FMaxValue->setToolTip(tr("Any value with a Magnitude greater than this will be displayed in Scientific Notation."));
    FMinLbl->setText(tr("Min Value:"));
    FMaxLbl->setText(tr("Max Value:"));
    FSampleBox->setTitle(tr("Sample Controls"));
    FNormalEdit->setText(tr("Normal", "a sample text in an edit"));
    FNormalLbl->setText(tr("Normal Edit:"));
    FReadOnlyLbl->setText(tr("Read Only Edit:"));
    FLanguageBox->setTitle(tr("Choose Language to Display"));
    FLanguageBox->setTitle(tr("Choose Language to Display"));
    FLanguageCB->setAccessibleName(tr("Language"));
    FLanguageCB->setToolTip(
        tr("The language of the windows and of the units' names.<br>"
           "System follows the language of the desktop."));
    // Item 0 becomes "System"; the language items keep the names CreateFields gave them.
    FLanguageCB->setItemText(0, tr("System", "the language of the desktop"));
    // LocalSpelling runs on the translated text, so it changes only texts that contain "Colour".
    FROLbl->setText(LocalSpelling(tr("Read Only Colour")));
    FFocusLbl->setText(LocalSpelling(tr("Focus Colour")));
    FHotLbl->setText(LocalSpelling(tr("Hot Colour")));
    FROCCB->setToolTip(LocalSpelling(tr("Colour of Editable Control when <b>Read Only</b>.")));
    FFocusCCB->setToolTip(LocalSpelling(tr("Colour of Editable Control when it has the <b>Focus</b>.")));
    FHotCCB->setToolTip(
        LocalSpelling(tr("Colour of Editable Control when the <b>Mouse Passes</b> over it, and it is "
                         "not Read Only nor has the Focus.")));
    for (auto [Box, Label] :
         {std::pair{FROCCB, FROLbl}, std::pair{FFocusCCB, FFocusLbl}, std::pair{FHotCCB, FHotLbl}}) {
        Box->DialogButton()->setToolTip(LocalSpelling(tr("Choose Colour from Dialog")));
        // Runs after the labels are set, because each accessible name is built from its label's
        // text.
        Box->DialogButton()->setAccessibleName(tr("Choose %1", "a colour, by its field's caption").arg(Label->text()));
    }
    // The constructor passes false; LanguageClick and SetFixed pass true.
    if (DoGlobal && FMain) FMain->UpdateLanguage();
}

void TPrefUIForm::UpdateChanges()
{
    const TPreferences& P = Preferences();
    const TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    Silently([&] {
        // An out-of-range style selects item 0; for example, a stored 12 shows the first caption.
        FStyleRG->SetItemIndex(P.WindowStyle >= 1 && P.WindowStyle <= 10 ? P.WindowStyle : 0);
        // A named language selects its number plus one; anything else selects System.
        FLanguageCB->setCurrentIndex(NamesLanguage(P.Language) ? P.Language + 1 : 0);
        FROCCB->SetSelected(P.ReadOnlyColor);
        FFocusCCB->SetSelected(P.FocusColor);
        FHotCCB->SetSelected(P.HotColor);
        // An empty font name shows the application font's family; Preferences() is left unchanged.
        FDefaultFCB->SetFontName(P.FontName.isEmpty() ? QApplication::font().family() : P.FontName);
        FDefSizeSE->SetAsInteger(P.FontSize);
        // The reverse of the separators handler: lakh counts only when separators are shown.
        FThousandsRG->SetItemIndex(!Float.ShowThousands() ? 0 : Float.LakhFormatting() ? 2 : 1);
        FTrimTrailingCB->setChecked(Float.TrimTrailingZeroes());
        FLeadingZeroesCB->setChecked(Float.LeadingZeroes());
        // findData returns -1 for a denominator not in the list, and max turns that into 0
        // ("Off"); a stored 3 shows "Off".
        FInchFractionsCB->setCurrentIndex(std::max(0, FInchFractionsCB->findData(P.InchFractions)));
        // An out-of-range region selects index 0, "Automatic".
        FUnitRegionCB->setCurrentIndex(P.UnitRegion >= 1 && P.UnitRegion <= 3 ? P.UnitRegion : 0);
        const TQelCalculator* Calc = FDM.QelCalculator();
        // The calculator's own setting is shown when there is a calculator; otherwise the stored
        // preference is shown.
        FPrefixFnCB->setChecked(Calc ? Calc->PrefixFunctions() : P.PrefixFunctions);
        FPrecedenceCB->setChecked(Calc ? Calc->Precedence() : P.Precedence);
        FMinValue->SetAsFloat(Float.SciMin());
        FMaxValue->SetAsFloat(Float.SciMax());
    });
}

void TPrefUIForm::FocusFirstControl() { FStyleRG->FocusItem(); }

void TPrefUIForm::StyleClick(int Index)
{
    // An index of -1 means nothing is selected.
    if (Loading() || Index < 0) return;
    Preferences().WindowStyle = Index;
    // The style is applied before the refresh that goes through the host.
    FDM.UpdateStyle();
    UpdatePreferences(false);
}

void TPrefUIForm::LanguageClick(int Index)
{
    if (Loading() || Index < 0) return;
    // Uses the item data: index 0 gives LanguageSystem, and index 3 gives language 2.
    Preferences().Language = FLanguageCB->itemData(Index).toInt();
    // With true, the host relabels every window in the new language.
    UpdateLanguage(true);
}

void TPrefUIForm::FontSizeChange()
{
    if (Loading()) return;
    TPreferences& P = Preferences();
    const int Size = FDefSizeSE->AsInteger();
    // Returns when the size is unchanged, because leaving the edit after a step reports the same
    // size again.
    if (Size == P.FontSize) return;
    P.FontSize = Size;
    UpdatePreferences(false);
}

void TPrefUIForm::MinMaxExit()
{
    if (Loading()) return;
    TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    // Both bounds are stored from the edits, whichever one was left.
    Float.SetSciMin(double(FMinValue->AsFloat()));
    Float.SetSciMax(double(FMaxValue->AsFloat()));
}

void TPrefUIForm::SetFixed(const TUISet& Set)
{
    TPreferences& P = Preferences();
    TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    // Kept so the end of the method can decide whether to relabel.
    const int OldLanguage = P.Language;
    // The colours reach the edits once, after all three are set.
    P.ReadOnlyColor = Set.ReadOnly;
    P.FocusColor = Set.Focus;
    P.HotColor = Set.Hot;
    FDM.UpdateUIColors();
    P.WindowStyle = Set.Style;
    P.Language = LanguageSystem;
    // Font name and size come back from the defaults the preferences keep.
    P.FontName = P.DefaultFontName;
    P.FontSize = P.DefaultFontSize;
    Float.SetTrimTrailingZeroes(false);
    Float.SetLeadingZeroes(false);
    P.InchFractions = 0;
    // Set in both the preference and the converter, as the combo's handler does.
    FDM.Converter()->SetInchFractions(0);
    // Lakh is cleared first, so only the set's ShowThousands choice remains.
    Float.SetLakhFormatting(false);
    Float.SetShowThousands(Set.ShowThousands);
    // Scientific notation is used for magnitudes above 1e9 and below 1e-7, as the edits' hints
    // describe.
    Float.SetSciMax(1e9);
    Float.SetSciMin(1e-7);
    P.Precedence = true;
    P.PrefixFunctions = true;
    if (TQelCalculator* Calc = FDM.QelCalculator()) {
        Calc->SetPrecedence(true);
        Calc->SetPrefixFunctions(true);
    }
    // The fields are reloaded silently first; then come the style, the language if it changed, and
    // the look.
    UpdateChanges();
    FDM.UpdateStyle();
    // A language that changed back to the desktop's relabels everything.
    if (OldLanguage != P.Language) UpdateLanguage(true);
    // Goes through the host, so every window refreshes once.
    UpdatePreferences(false);
}

void TPrefUIForm::FactoryBtnClick()
{
    // Factory uses the colour section's default read-only, focus and hot colours.
    SetFixed({TQelColorSection::DefaultReadOnlyColor, TQelColorSection::DefaultFocusColor,
              TQelColorSection::DefaultHotColor, 0, true});
}

// Conservative uses the platform colour names for the three edit colours.
void TPrefUIForm::ConservativeBtnClick() { SetFixed({clBtnFace, clWindow, clWindow, 8, false}); }
