/*
 * Builds the tool-tip page: a check box for showing tips, three pause spin edits, background and
 * text colour boxes, and a font box with its size. Each field handler returns while Loading;
 * otherwise it writes its value into Preferences() and calls FDM.UpdateHints, so tips change at
 * once. UpdateChanges loads all fields inside Silently. The Factory and Conservative buttons write
 * a fixed set through SetFixed, which then reloads the fields. The constructor ends by sizing,
 * labelling and loading, in that order.
 */
#include "Module.Preferences.Hints.h"

#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Module.Host.h"
#include "Module.Preferences.Boxes.h"
#include "Qel.VCL.Edits.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TPrefHintsForm::TPrefHintsForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent)
    : TPrefFrameForm(DM, Main, QT_TRANSLATE_NOOP("TPrefFrameForm", "Customize Tool Tips (Hints)"), htPrefHints, Parent)
{
    setObjectName(QStringLiteral("PrefHintsForm"));
    QWidget* Panel = MainPanel();

    FShowHintCB = new QCheckBox(QStringLiteral("Show Tool Tips (Hints)"), Panel);
    FShowHintCB->setToolTip(QStringLiteral(
        "When Checked <b>Tool Tips</b> or Hints are shown when the Mouse passes over Controls that have Hints."));
    // One handler serves all three pauses: PauseChange reads every edit, so leaving any one of
    // them stores all three.
    const auto Pause = [this] { PauseChange(); };
    FPauseSE = PrefSpinEdit(DM, 0, 10000,
                            QStringLiteral("Specifies the <b>time interval</b> (in ms) that passes before the tool "
                                           "tip appears when you place your mouse pointer on the object."),
                            Panel, Pause);
    FHidePauseSE = PrefSpinEdit(DM, 0, 50000,
                                QStringLiteral("Specifies the <b>time interval</b> (in ms) to wait before hidding the "
                                               "Tool Tip if mouse pointer has not moved from the object."),
                                Panel, Pause);
    FShortPauseSE = PrefSpinEdit(DM, 0, 10000,
                                 QStringLiteral("Specifies the <b>time interval</b> (in ms) to wait before bringing up "
                                                "a Tool Tip if a Tool Tip has already been shown."),
                                 Panel, Pause);
    // Arrows and buttons move each pause by 50 ms per step, for example from 500 to 550.
    for (TQelSpinEdit* E : {FPauseSE, FHidePauseSE, FShortPauseSE}) E->SetStep(50);
    FHintCCB = new TColorBox(Panel);
    FHintFontCCB = new TColorBox(Panel);
    for (TColorBox* Box : {FHintCCB, FHintFontCCB}) Box->SetStoreCtrl(DM.StoreCtrl());
    // The labels start empty; UpdateLanguage gives them their texts.
    FHintLbl = new QLabel(Panel);
    FHintFontLbl = new QLabel(Panel);
    FHintFCB = new TFontBox(Panel);
    FHintFCB->setToolTip(QStringLiteral("Font to use for Tool Tips"));
    FHintFontSizeSE = PrefSpinEdit(DM, 0, 100, QStringLiteral("Font Size for Tool Tips"), Panel, [this] {
        // Returns when the size equals the stored one, because leaving the edit after a button
        // step reports the same value again.
        if (Loading() || FHintFontSizeSE->AsInteger() == Preferences().HintFontSize) return;
        Preferences().HintFontSize = FHintFontSizeSE->AsInteger();
        FDM.UpdateHints();
    });

    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(12, 12, 12, 12);
    Layout->setSpacing(12);
    Layout->addWidget(FShowHintCB);
    auto* Pauses = new QGridLayout();
    Pauses->setHorizontalSpacing(6);
    Pauses->setVerticalSpacing(6);
    int Row = 0;
    // Three rows, 0 to 2, with the caption in column 0 and the edit in column 1; Row++ moves to
    // the next row after each edit.
    for (auto [Caption, Edit] : {std::pair{"Pause (ms)", FPauseSE}, std::pair{"Hide Pause (ms)", FHidePauseSE},
                                 std::pair{"Short Pause (ms)", FShortPauseSE}}) {
        Pauses->addWidget(FieldLabel(QString::fromLatin1(Caption), Edit, Panel), Row, 0);
        Pauses->addWidget(Edit, Row++, 1);
    }
    // The empty stretching column keeps the edits at their own width at the left.
    Pauses->setColumnStretch(2, 1);
    Layout->addLayout(Pauses);
    auto* Look = new QGridLayout();
    Look->setHorizontalSpacing(6);
    Look->setVerticalSpacing(6);
    // The colour rows are 0 and 1; the font and its size share row 2.
    AddColorRow(Look, 0, FHintLbl, FHintCCB);
    AddColorRow(Look, 1, FHintFontLbl, FHintFontCCB);
    Look->addWidget(FieldLabel(QStringLiteral("Tool Tip Font"), FHintFCB, Panel), 2, 0);
    auto* FontRow = new QHBoxLayout();
    FontRow->setSpacing(6);
    FontRow->addWidget(FHintFCB, 1);
    FontRow->addWidget(FHintFontSizeSE);
    FHintFontSizeSE->setAccessibleName(QStringLiteral("Tool Tip font size"));
    Look->addLayout(FontRow, 2, 1);
    // Column 1 is at least 280 pixels wide, so the colour boxes and the font box line up at one
    // width.
    Look->setColumnMinimumWidth(1, 280);
    Look->setColumnStretch(2, 1);
    Layout->addLayout(Look);
    Layout->addStretch(1);

    connect(FShowHintCB, &QCheckBox::toggled, this, [this](bool On) {
        if (Loading()) return;
        // Unlike the other handlers, this one also calls UpdatePreferences, which refreshes this
        // window's fonts and layout.
        Preferences().SetHintsShown(On);
        FDM.UpdateHints();
        UpdatePreferences();
    });
    connect(FHintCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().HintColor = C;
        FDM.UpdateHints();
    });
    connect(FHintFontCCB, &TColorBox::ColorChanged, this, [this](TColor C) {
        if (Loading()) return;
        Preferences().HintFontColor = C;
        FDM.UpdateHints();
    });
    connect(FHintFCB, &TFontBox::FontChanged, this, [this](const QString& Name) {
        if (Loading()) return;
        Preferences().HintFontName = Name;
        FDM.UpdateHints();
    });

    // Sizes first, then texts, then values. The handlers are already connected, but UpdateChanges
    // loads silently.
    UpdatePreferences();
    UpdateLanguage();
    UpdateChanges();
}

void TPrefHintsForm::UpdateLanguage()
{
    FHintLbl->setText(LocalSpelling(QStringLiteral("Tool Tip Colour")));
    FHintFontLbl->setText(LocalSpelling(QStringLiteral("Tool Tip Font Colour")));
    FHintCCB->setToolTip(LocalSpelling(QStringLiteral("Background Colour of Tool Tips (Hints).")));
    FHintFontCCB->setToolTip(LocalSpelling(QStringLiteral("Font Colour of Tool Tips (Hints).")));
    // Runs after the labels are set, because each dialog button's accessible name is "Choose "
    // plus its label's text, such as "Choose Tool Tip Color" in US English.
    for (auto [Box, Label] : {std::pair{FHintCCB, FHintLbl}, std::pair{FHintFontCCB, FHintFontLbl}}) {
        Box->DialogButton()->setToolTip(LocalSpelling(QStringLiteral("Choose Colour from Dialog")));
        Box->DialogButton()->setAccessibleName(QStringLiteral("Choose ") + Label->text());
    }
}

void TPrefHintsForm::UpdateChanges()
{
    const TPreferences& P = Preferences();
    // Setting a field emits its change signal; inside Silently those handlers return, so loading
    // writes nothing back.
    Silently([&] {
        FShowHintCB->setChecked(P.HintsShown());
        FPauseSE->SetAsInteger(P.HintPause);
        FHidePauseSE->SetAsInteger(P.HintHidePause);
        FShortPauseSE->SetAsInteger(P.HintShortPause);
        FHintCCB->SetSelected(P.HintColor);
        FHintFontCCB->SetSelected(P.HintFontColor);
        FHintFCB->SetFontName(P.HintFontName);
        FHintFontSizeSE->SetAsInteger(P.HintFontSize);
    });
}

void TPrefHintsForm::FocusFirstControl() { FShowHintCB->setFocus(Qt::OtherFocusReason); }

void TPrefHintsForm::PauseChange()
{
    // All three pauses are written, whichever edit changed.
    if (Loading()) return;
    TPreferences& P = Preferences();
    P.HintPause = FPauseSE->AsInteger();
    P.HintHidePause = FHidePauseSE->AsInteger();
    P.HintShortPause = FShortPauseSE->AsInteger();
    FDM.UpdateHints();
}

void TPrefHintsForm::SetFixed(const THintSet& Set)
{
    TPreferences& P = Preferences();
    // Both fixed sets show tips and use the same pauses of 500, 2500 and 50 ms; they differ only
    // in colours and font.
    P.SetHintsShown(true);
    P.HintPause = 500;
    P.HintHidePause = 2500;
    P.HintShortPause = 50;
    P.HintColor = Set.Color;
    P.HintFontColor = Set.FontColor;
    P.HintFontName = QString::fromLatin1(Set.FontName);
    P.HintFontSize = Set.FontSize;
    // The fields are reloaded silently from the new values first, then the window's look is
    // refreshed, then the tips.
    UpdateChanges();
    UpdatePreferences();
    FDM.UpdateHints();
}

// Factory uses the info background and info text colours with Verdana 10.
void TPrefHintsForm::FactoryBtnClick() { SetFixed({clInfoBk, clInfoText, "Verdana", 10}); }

// Conservative uses the button-face background with the caption-text colour and Arial 8.
void TPrefHintsForm::ConservativeBtnClick() { SetFixed({clBtnFace, clCaptionText, "Arial", 8}); }
