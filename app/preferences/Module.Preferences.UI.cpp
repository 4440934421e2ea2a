#include "Module.Preferences.UI.h"

#include "base/General.DM.h"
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

const QStringList StyleCaptions = {
    QStringLiteral("Factory (Default)"),
    QStringLiteral("Blue"),
    QStringLiteral("Light Blue"),
    QStringLiteral("Medium Blue"),
    QStringLiteral("Silver"),
    QStringLiteral("Olive"),
    QStringLiteral("Luna"),
    QStringLiteral("Obsidian"),
    QStringLiteral("Black"),
    QStringLiteral("White"),
    QStringLiteral("Plain"),
};

QCheckBox* CheckBox(const QString& Caption, const QString& Hint, QWidget* Parent)
{
    auto* B = new QCheckBox(Caption, Parent);
    B->setToolTip(Hint);
    return B;
}

TQelFloatEdit* RangeEdit(TGeneralDM& DM, const QString& Hint, QWidget* Parent)
{
    auto* E = new TQelFloatEdit(Parent);
    E->SetFormatter(DM.DefFormatter());
    E->SetUICtrl(DM.DefUICtrl());
    E->SetAllowNegatives(false);
    E->setToolTip(Hint);
    return E;
}

}  // namespace

TPrefUIForm::TPrefUIForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent)
    : TPrefFrameForm(DM, Main, QStringLiteral("  Customize User Interface."), htPrefUI, Parent)
{
    setObjectName(QStringLiteral("PrefUIForm"));
    QWidget* Panel = MainPanel();

    FStyleRG = new TRadioGroup(QStringLiteral("Choose Display Style"), StyleCaptions, Panel);
    FStyleRG->setToolTip(QStringLiteral("Choose Visual Style"));
    FLanguageRG = new TRadioGroup(QStringLiteral("Choose Language to Display"),
                                  {QStringLiteral("English (International)"), QStringLiteral("English (US)")}, Panel);
    FLanguageRG->setToolTip(QStringLiteral("Choose Language to Display"));

    FROCCB = new TColorBox(Panel);
    FFocusCCB = new TColorBox(Panel);
    FHotCCB = new TColorBox(Panel);
    for (TColorBox* Box : {FROCCB, FFocusCCB, FHotCCB}) Box->SetStoreCtrl(DM.StoreCtrl());
    FROLbl = new QLabel(Panel);
    FFocusLbl = new QLabel(Panel);
    FHotLbl = new QLabel(Panel);
    FDefaultFCB = new TFontBox(Panel);
    FDefaultFCB->setToolTip(
        QStringLiteral("Font to used as the base for Display.<br>Not all Fonts will look as equally good."));
    FDefSizeSE = PrefSpinEdit(
        DM, 0, 100,
        QStringLiteral("Font Size to use for Display.<br>If set too large then display anomalies will occur."), Panel,
        [this] { FontSizeChange(); });

    FThousandsRG = new TRadioGroup(
        QStringLiteral("Thousands Separators"),
        {QStringLiteral("Do not Show"), QStringLiteral("Show Standard"), QStringLiteral("Show using Lakh Format")},
        Panel);
    FThousandsRG->setToolTip(QStringLiteral("Choose how Thousands Separators should be displayed."));
    FTrimTrailingCB = CheckBox(QStringLiteral("Trim Trailing Zeroes"),
                               QStringLiteral("Trim Trailing Zeroes after the Decimal Point.<br>If Decimal Places is "
                                              "set sufficiently high then when this is checked it will act like a "
                                              "<em>floating decimal point</em>."),
                               Panel);
    FPrefixFnCB = CheckBox(QStringLiteral("Prefix Operation for Functions?"),
                           QStringLiteral("If checked then many of the functions (in Calculator and Expressions) will "
                                          "work as prefix functions - thus 5 + log 10 would be used instead of 5 + 10 "
                                          "log."),
                           Panel);
    FPrecedenceCB =
        CheckBox(QStringLiteral("Normal Precedence for Operators?"),
                 QStringLiteral("If checked then 5 + 2 x 3 = 11.<br>If unchecked then 5 + 2 x 3 = 21."), Panel);
    FLeadingZeroesCB = CheckBox(QStringLiteral("Show Leading Zeroes on Secondary Units?"),
                                QStringLiteral("When displaying mixed units, like degrees and minutes, then when "
                                               "checked secondary (and following) units will show leading zeroes."),
                                Panel);
    // Feet and inches with the inches in fractions: off, or a denominator from 2 to 64.
    FInchFractionsCB = new QComboBox(Panel);
    FInchFractionsCB->setObjectName(QStringLiteral("InchFractionsCB"));
    for (int D : {0, 2, 4, 8, 16, 32, 64})
        FInchFractionsCB->addItem(D == 0 ? QStringLiteral("Off") : QStringLiteral("1/%1").arg(D), D);
    FInchFractionsCB->setToolTip(
        QStringLiteral("Show Feet and Inches with the inches in fractions, such as 5' 7 3/8\",<br>"
                       "rounded to the nearest fraction chosen here."));
    // Which country's units typed words with several readings take ("cup", "gallon", "mpg").
    FUnitRegionCB = new QComboBox(Panel);
    FUnitRegionCB->setObjectName(QStringLiteral("UnitRegionCB"));
    FUnitRegionCB->addItems({tr("Automatic"), tr("United States"), tr("UK and Ireland"), tr("Metric")});
    // A narrow box: the column keeps the width the other options give it.
    FUnitRegionCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FUnitRegionCB->setMinimumContentsLength(8);
    FUnitRegionCB->setAccessibleName(tr("Regional Units"));
    FUnitRegionCB->setToolTip(
        tr("How typed conversions read words such as cup, gallon, pint, ton and mpg: "
           "automatic takes the region of the display language and the system's locale."));
    FMinValue = RangeEdit(
        DM, QStringLiteral("Any value with a Magnitude less than this will be displayed in Scientific Notation."),
        Panel);
    FMinValue->SetDecimalOverride(true);
    FMinValue->SetDecimalPlaces(17);
    FMaxValue = RangeEdit(
        DM, QStringLiteral("Any value with a Magnitude greater than this will be displayed in Scientific Notation."),
        Panel);

    FSampleBox = new QGroupBox(QStringLiteral("Sample Controls"), Panel);
    FNormalEdit = new TQelEdit(FSampleBox);
    FNormalEdit->SetUICtrl(DM.DefUICtrl());
    FNormalEdit->setText(QStringLiteral("Normal"));
    FReadOnlyEdit = new TQelFloatEdit(FSampleBox);
    FReadOnlyEdit->SetFormatter(DM.DefFormatter());
    FReadOnlyEdit->SetUICtrl(DM.DefUICtrl());
    FReadOnlyEdit->SetAsFloat(12345.6789L);
    FReadOnlyEdit->setReadOnly(true);
    FReadOnlyEdit->setAlignment(Qt::AlignRight);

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
    Left->addWidget(FLanguageRG);
    Left->addStretch(1);

    FMiddle = new QVBoxLayout();
    auto* Middle = FMiddle;
    Middle->setSpacing(12);
    auto* Colours = new QGridLayout();
    Colours->setHorizontalSpacing(6);
    Colours->setVerticalSpacing(6);
    AddColorRow(Colours, 0, FROLbl, FROCCB);
    AddColorRow(Colours, 1, FFocusLbl, FFocusCCB);
    AddColorRow(Colours, 2, FHotLbl, FHotCCB);
    Colours->setColumnStretch(1, 1);
    Middle->addLayout(Colours);
    auto* FontRow = new QGridLayout();
    FontRow->setHorizontalSpacing(6);
    FontRow->setVerticalSpacing(2);
    FontRow->addWidget(FieldLabel(QStringLiteral("Default Font"), FDefaultFCB, Panel), 0, 0, 1, 2);
    FontRow->addWidget(FDefaultFCB, 1, 0);
    FontRow->addWidget(FDefSizeSE, 1, 1);
    FDefSizeSE->setAccessibleName(QStringLiteral("Default font size"));
    FontRow->setColumnStretch(0, 1);
    Middle->addLayout(FontRow);
    Middle->addWidget(FThousandsRG);
    auto* Range = new QGridLayout();
    Range->setHorizontalSpacing(6);
    Range->setVerticalSpacing(6);
    Range->addWidget(FieldLabel(QStringLiteral("Min Value:"), FMinValue, Panel), 0, 0);
    Range->addWidget(FMinValue, 0, 1);
    Range->addWidget(FieldLabel(QStringLiteral("Max Value:"), FMaxValue, Panel), 1, 0);
    Range->addWidget(FMaxValue, 1, 1);
    Middle->addLayout(Range);
    Middle->addStretch(1);

    FRight = new QVBoxLayout();
    auto* Right = FRight;
    Right->setSpacing(6);
    for (QCheckBox* B : {FTrimTrailingCB, FPrefixFnCB, FPrecedenceCB, FLeadingZeroesCB}) Right->addWidget(B);
    auto* Fractions = new QHBoxLayout();
    Fractions->setSpacing(6);
    Fractions->addWidget(FieldLabel(QStringLiteral("Inch Fractions:"), FInchFractionsCB, Panel));
    Fractions->addWidget(FInchFractionsCB);
    Fractions->addStretch(1);
    Right->addLayout(Fractions);
    auto* RegionRow = new QHBoxLayout();
    RegionRow->setSpacing(6);
    RegionRow->addWidget(FieldLabel(tr("Regional Units:"), FUnitRegionCB, Panel));
    RegionRow->addWidget(FUnitRegionCB);
    RegionRow->addStretch(1);
    Right->addLayout(RegionRow);
    Right->addSpacing(6);
    auto* Samples = new QGridLayout(FSampleBox);
    Samples->setContentsMargins(12, 12, 12, 12);
    Samples->setSpacing(6);
    Samples->addWidget(FieldLabel(QStringLiteral("Normal Edit:"), FNormalEdit, FSampleBox), 0, 0);
    Samples->addWidget(FNormalEdit, 0, 1);
    Samples->addWidget(FieldLabel(QStringLiteral("Read Only Edit:"), FReadOnlyEdit, FSampleBox), 1, 0);
    Samples->addWidget(FReadOnlyEdit, 1, 1);
    Right->addWidget(FSampleBox);
    Right->addStretch(1);

    FColumns->addLayout(Left, 0, 0, 2, 1);
    FColumns->addLayout(Middle, 0, 1);
    FColumns->addLayout(Right, 0, 2);
    FColumns->setRowStretch(1, 1);
    FColumns->setColumnStretch(1, 1);
    FColumns->setColumnStretch(2, 1);

    // Every field acts at once.
    TQelFloatSection& Float = DM.DefFormatter()->FloatSettings();
    connect(FStyleRG, &TRadioGroup::ItemIndexChanged, this, &TPrefUIForm::StyleClick);
    connect(FLanguageRG, &TRadioGroup::ItemIndexChanged, this, &TPrefUIForm::LanguageClick);
    connect(FROCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().ReadOnlyColor = C;
        FDM.UpdateUIColors();
        UpdatePreferences(false);
    });
    connect(FFocusCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().FocusColor = C;
        FDM.UpdateUIColors();
        // The lists and grids that show the focus colour follow it too.
        UpdatePreferences(false);
    });
    connect(FHotCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().HotColor = C;
        FDM.UpdateUIColors();
    });
    connect(FDefaultFCB, &TFontBox::FontChanged, this, [this](const QString& Name) {
        if (Loading()) return;
        Preferences().FontName = Name;
        UpdatePreferences(false);
    });
    connect(FThousandsRG, &TRadioGroup::ItemIndexChanged, this, [this, &Float](int Index) {
        if (Loading()) return;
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
        if (TQelCalculator* Calc = FDM.QelCalculator()) Calc->SetPrefixFunctions(On);
    });
    connect(FPrecedenceCB, &QCheckBox::toggled, this, [this](bool On) {
        if (Loading()) return;
        Preferences().Precedence = On;
        if (TQelCalculator* Calc = FDM.QelCalculator()) Calc->SetPrecedence(On);
    });
    connect(FInchFractionsCB, &QComboBox::currentIndexChanged, this, [this] {
        if (Loading()) return;
        Preferences().InchFractions = FInchFractionsCB->currentData().toInt();
        FDM.Converter()->SetInchFractions(Preferences().InchFractions);
    });
    connect(FUnitRegionCB, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Loading() || Index < 0) return;
        Preferences().UnitRegion = Index;
    });
    connect(FMinValue, &QLineEdit::editingFinished, this, &TPrefUIForm::MinMaxExit);
    connect(FMaxValue, &QLineEdit::editingFinished, this, &TPrefUIForm::MinMaxExit);

    // On creation: look, texts, then the values.
    UpdatePreferences(true);
    UpdateLanguage(false);
    UpdateChanges();
}

QToolButton* TPrefUIForm::PickROColourBtn() const { return FROCCB->DialogButton(); }
QToolButton* TPrefUIForm::PickFocusColourBtn() const { return FFocusCCB->DialogButton(); }
QToolButton* TPrefUIForm::PickHotColourBtn() const { return FHotCCB->DialogButton(); }

void TPrefUIForm::UpdatePreferences(bool FromMain)
{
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
        L->invalidate();
        for (int I = 0; I < L->count(); ++I)
            if (QLayout* Child = L->itemAt(I)->layout()) Invalidate(Child);
    };
    for (QLayout* L : {static_cast<QLayout*>(FLeft), static_cast<QLayout*>(FMiddle), static_cast<QLayout*>(FRight)})
        Invalidate(L);
    const QMargins M = FColumns->contentsMargins();
    const int Wide = M.left() + M.right() + 2 * FColumns->horizontalSpacing() + FLeft->sizeHint().width() +
                     FMiddle->sizeHint().width() + FRight->sizeHint().width();
    // The scroll area's whole width: a scroll bar that stacking brings must not keep it stacked.
    const QWidget* Area = MainPanel()->parentWidget()->parentWidget();
    const bool Stacked = Wide > (Area ? Area->width() : width());
    if (Stacked == FStacked) return;
    FStacked = Stacked;
    FColumns->removeItem(FRight);
    if (Stacked) {
        FColumns->addLayout(FRight, 1, 1);
        FColumns->setRowStretch(1, 0);
        FColumns->setRowStretch(2, 1);
        FColumns->setColumnStretch(2, 0);
    } else {
        FColumns->addLayout(FRight, 0, 2);
        FColumns->setRowStretch(2, 0);
        FColumns->setRowStretch(1, 1);
        FColumns->setColumnStretch(2, 1);
    }
}

void TPrefUIForm::resizeEvent(QResizeEvent* Event)
{
    TPrefFrameForm::resizeEvent(Event);
    UpdateLayout();
}

void TPrefUIForm::UpdateLanguage(bool DoGlobal)
{
    FROLbl->setText(LocalSpelling(QStringLiteral("Read Only Colour")));
    FFocusLbl->setText(LocalSpelling(QStringLiteral("Focus Colour")));
    FHotLbl->setText(LocalSpelling(QStringLiteral("Hot Colour")));
    FROCCB->setToolTip(LocalSpelling(QStringLiteral("Colour of Editable Control when <b>Read Only</b>.")));
    FFocusCCB->setToolTip(LocalSpelling(QStringLiteral("Colour of Editable Control when it has the <b>Focus</b>.")));
    FHotCCB->setToolTip(
        LocalSpelling(QStringLiteral("Colour of Editable Control when the <b>Mouse Passes</b> over it, and it is not "
                                     "Read Only nor has the Focus.")));
    for (auto [Box, Label] :
         {std::pair{FROCCB, FROLbl}, std::pair{FFocusCCB, FFocusLbl}, std::pair{FHotCCB, FHotLbl}}) {
        Box->DialogButton()->setToolTip(LocalSpelling(QStringLiteral("Choose Colour from Dialog")));
        Box->DialogButton()->setAccessibleName(QStringLiteral("Choose ") + Label->text());
    }
    if (DoGlobal && FMain) FMain->UpdateLanguage();
}

void TPrefUIForm::UpdateChanges()
{
    const TPreferences& P = Preferences();
    const TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    Silently([&] {
        FStyleRG->SetItemIndex(P.WindowStyle >= 1 && P.WindowStyle <= 10 ? P.WindowStyle : 0);
        FLanguageRG->SetItemIndex(P.Language == 1 ? 1 : 0);
        FROCCB->SetSelected(P.ReadOnlyColor);
        FFocusCCB->SetSelected(P.FocusColor);
        FHotCCB->SetSelected(P.HotColor);
        FDefaultFCB->SetFontName(P.FontName.isEmpty() ? QApplication::font().family() : P.FontName);
        FDefSizeSE->SetAsInteger(P.FontSize);
        FThousandsRG->SetItemIndex(!Float.ShowThousands() ? 0 : Float.LakhFormatting() ? 2 : 1);
        FTrimTrailingCB->setChecked(Float.TrimTrailingZeroes());
        FLeadingZeroesCB->setChecked(Float.LeadingZeroes());
        FInchFractionsCB->setCurrentIndex(std::max(0, FInchFractionsCB->findData(P.InchFractions)));
        FUnitRegionCB->setCurrentIndex(P.UnitRegion >= 1 && P.UnitRegion <= 3 ? P.UnitRegion : 0);
        const TQelCalculator* Calc = FDM.QelCalculator();
        FPrefixFnCB->setChecked(Calc ? Calc->PrefixFunctions() : P.PrefixFunctions);
        FPrecedenceCB->setChecked(Calc ? Calc->Precedence() : P.Precedence);
        FMinValue->SetAsFloat(Float.SciMin());
        FMaxValue->SetAsFloat(Float.SciMax());
    });
}

void TPrefUIForm::FocusFirstControl() { FStyleRG->FocusItem(); }

void TPrefUIForm::StyleClick(int Index)
{
    if (Loading() || Index < 0) return;
    Preferences().WindowStyle = Index;
    FDM.UpdateStyle();
    UpdatePreferences(false);
}

void TPrefUIForm::LanguageClick(int Index)
{
    if (Loading() || Index < 0) return;
    Preferences().Language = Index;
    UpdateLanguage(true);
}

void TPrefUIForm::FontSizeChange()
{
    if (Loading()) return;
    TPreferences& P = Preferences();
    const int Size = FDefSizeSE->AsInteger();
    if (Size == P.FontSize) return;
    P.FontSize = Size;
    UpdatePreferences(false);
}

void TPrefUIForm::MinMaxExit()
{
    if (Loading()) return;
    TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    Float.SetSciMin(double(FMinValue->AsFloat()));
    Float.SetSciMax(double(FMaxValue->AsFloat()));
}

void TPrefUIForm::SetFixed(const TUISet& Set)
{
    TPreferences& P = Preferences();
    TQelFloatSection& Float = FDM.DefFormatter()->FloatSettings();
    const int OldLanguage = P.Language;
    // The colours reach the edits once, after all three are set.
    P.ReadOnlyColor = Set.ReadOnly;
    P.FocusColor = Set.Focus;
    P.HotColor = Set.Hot;
    FDM.UpdateUIColors();
    P.WindowStyle = Set.Style;
    P.Language = 0;
    P.FontName = P.DefaultFontName;
    P.FontSize = P.DefaultFontSize;
    Float.SetTrimTrailingZeroes(false);
    Float.SetLeadingZeroes(false);
    P.InchFractions = 0;
    FDM.Converter()->SetInchFractions(0);
    Float.SetLakhFormatting(false);
    Float.SetShowThousands(Set.ShowThousands);
    Float.SetSciMax(1e9);
    Float.SetSciMin(1e-7);
    P.Precedence = true;
    P.PrefixFunctions = true;
    if (TQelCalculator* Calc = FDM.QelCalculator()) {
        Calc->SetPrecedence(true);
        Calc->SetPrefixFunctions(true);
    }
    UpdateChanges();
    FDM.UpdateStyle();
    // A language that changed back to international English relabels everything.
    if (OldLanguage != P.Language) UpdateLanguage(true);
    UpdatePreferences(false);
}

void TPrefUIForm::FactoryBtnClick()
{
    SetFixed({TQelColorSection::DefaultReadOnlyColor, TQelColorSection::DefaultFocusColor,
              TQelColorSection::DefaultHotColor, 0, true});
}

void TPrefUIForm::ConservativeBtnClick() { SetFixed({clBtnFace, clWindow, clWindow, 8, false}); }
