/*
 * Builds the printing page: a printer font box with its size, top, bottom and left margin edits,
 * and a note on printing. Any field change runs FieldsChange, which copies all five values into
 * Preferences() when not loading and refreshes nothing. Texts come from TranslateTexts, at
 * construction and again on each change of language. UpdateChanges loads the fields silently, and
 * both fixed-set buttons write the same values.
 */
#include "Module.Preferences.Printing.h"

#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "Module.Preferences.Boxes.h"
#include "Qel.VCL.Edits.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TPrefPrintingForm::TPrefPrintingForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent)
    : TPrefFrameForm(DM, Main, QT_TRANSLATE_NOOP("TPrefFrameForm", "Customize Printing"), htPrefPrinting, Parent)
{
    setObjectName(QStringLiteral("PrefPrintingForm"));
    QWidget* Panel = MainPanel();

    FPrinterFCB = new TFontBox(Panel);
    // The hint is left empty here; TranslateTexts sets it.
    FPrinterFontSizeSE = PrefSpinEdit(DM, 0, 100, QString(), Panel, [this] { FieldsChange(); });
    // Makes one margin edit: whole numbers only, no negatives, right-aligned, stored when editing
    // finishes.
    const auto Margin = [&] {
        auto* E = new TQelIntEdit(Panel);
        E->SetUICtrl(DM.DefUICtrl());
        E->SetAllowNegatives(false);
        E->setAlignment(Qt::AlignRight);
        // Stored only when editing finishes, unlike the font-size spin edit, which also stores on
        // each step.
        connect(E, &QLineEdit::editingFinished, this, &TPrefPrintingForm::FieldsChange);
        return E;
    };
    FMarginTop = Margin();
    FMarginBottom = Margin();
    FMarginLeft = Margin();
    FBasicPrintingLbl = new QLabel(Panel);
    FBasicPrintingLbl->setObjectName(QStringLiteral("BasicPrintingLbl"));
    FBasicPrintingLbl->setWordWrap(true);

    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(12, 12, 12, 12);
    Layout->setSpacing(12);
    auto* Grid = new QGridLayout();
    Grid->setHorizontalSpacing(6);
    Grid->setVerticalSpacing(6);
    FFontLbl = FieldLabel(QString(), FPrinterFCB, Panel);
    Grid->addWidget(FFontLbl, 0, 0);
    auto* FontRow = new QHBoxLayout();
    FontRow->setSpacing(6);
    FontRow->addWidget(FPrinterFCB, 1);
    FontRow->addWidget(FPrinterFontSizeSE);
    Grid->addLayout(FontRow, 0, 1);
    int Row = 1;
    for (TQelIntEdit* Edit : {FMarginTop, FMarginBottom, FMarginLeft}) {
        // Row - 1 runs from 0 to 2 in the order top, bottom, left, which is the order
        // TranslateTexts labels them.
        FMarginLbls[Row - 1] = FieldLabel(QString(), Edit, Panel);
        Grid->addWidget(FMarginLbls[Row - 1], Row, 0);
        // Left-aligned in its cell, so the edit keeps its own width at the column's left.
        Grid->addWidget(Edit, Row++, 1, Qt::AlignLeft);
    }
    Grid->setColumnMinimumWidth(1, 280);
    Grid->setColumnStretch(2, 1);
    Layout->addLayout(Grid);
    Layout->addWidget(FBasicPrintingLbl);
    Layout->addStretch(1);

    connect(FPrinterFCB, &TFontBox::FontChanged, this, &TPrefPrintingForm::FieldsChange);

    // Texts, then widths, then values; all labels exist by now, as TranslateTexts needs.
    TranslateTexts();
    UpdatePreferences();
    UpdateChanges();
}

void TPrefPrintingForm::TranslateTexts()
{
    FFontLbl->setText(tr("Printer Font"));
    FPrinterFCB->setToolTip(tr("Font to used when printing the Log."));
    FPrinterFontSizeSE->setToolTip(tr("Font Size to use for printing the Log."));
    FPrinterFontSizeSE->setAccessibleName(tr("Printer font size"));
    FMarginLbls[0]->setText(tr("Print Margin Top:"));
    FMarginLbls[1]->setText(tr("Print Margin Bottom:"));
    FMarginLbls[2]->setText(tr("Print Margin Left:"));
    FMarginTop->setToolTip(tr("<b>Margin</b> at the <b>Top</b><br>of the printed page in pixels."));
    FMarginBottom->setToolTip(tr("<b>Margin</b> at the <b>Bottom</b><br>of the printed page in pixels."));
    FMarginLeft->setToolTip(tr("<b>Margin</b> at the <b>Left</b><br>of the printed page in pixels."));
    FBasicPrintingLbl->setText(
        tr("Only a basic printing engine is included, for more sophisticed printing we "
           "recommend that you copy and paste the Log into MS Word or some other Editor."));
}

void TPrefPrintingForm::changeEvent(QEvent* Event)
{
    TPrefFrameForm::changeEvent(Event);
    // The base class retranslates the header and tool bar; this adds the page's own labels and
    // hints.
    if (Event->type() == QEvent::LanguageChange) TranslateTexts();
}

void TPrefPrintingForm::UpdateChanges()
{
    const TPreferences& P = Preferences();
    Silently([&] {
        FPrinterFCB->SetFontName(P.PrinterFont);
        FPrinterFontSizeSE->SetAsInteger(P.PrinterFontSize);
        FMarginTop->SetAsInteger(P.MarginTop);
        FMarginBottom->SetAsInteger(P.MarginBottom);
        FMarginLeft->SetAsInteger(P.MarginLeft);
    });
}

void TPrefPrintingForm::FocusFirstControl() { FPrinterFCB->setFocus(Qt::OtherFocusReason); }

void TPrefPrintingForm::FieldsChange()
{
    // While Loading, the fields are being set from these same values.
    if (Loading()) return;
    // The next print takes them; nothing is shown differently now.
    TPreferences& P = Preferences();
    P.PrinterFont = FPrinterFCB->FontName();
    P.PrinterFontSize = FPrinterFontSizeSE->AsInteger();
    P.MarginTop = FMarginTop->AsInteger();
    P.MarginBottom = FMarginBottom->AsInteger();
    P.MarginLeft = FMarginLeft->AsInteger();
}

void TPrefPrintingForm::FactoryBtnClick()
{
    TPreferences& P = Preferences();
    // Sets all three margins to 50 and the font to Arial 10; UpdateChanges shows them without
    // FieldsChange writing them back.
    P.MarginTop = P.MarginBottom = P.MarginLeft = 50;
    P.PrinterFont = QStringLiteral("Arial");
    P.PrinterFontSize = 10;
    UpdateChanges();
}

// The conservative set is the same as the factory set.
void TPrefPrintingForm::ConservativeBtnClick() { FactoryBtnClick(); }
