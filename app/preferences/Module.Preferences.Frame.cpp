/*
 * Builds the frame that every preference window shares, plus the helpers their fields use. The
 * constructor stacks a header, a tool bar and a scroll area, and the subclass fills the scroll
 * area's panel afterwards. Tool-bar clicks call the subclass's virtual handlers, and the PrefKeys
 * table supplies both the keys shown in the buttons' hints and the keys ModuleKeyDown accepts.
 * UpdatePreferences sets the fonts and number-box widths, then calls the subclass's UpdateLayout.
 * Save flushes the settings store at once; Restore reloads it and, through ApplyRestored, pushes
 * the values to every open preference window and to the host.
 */
#include "Module.Preferences.Frame.h"

#include "Module.Preferences.Boxes.h"
#include "Qel.VCL.Edits.h"
#include "base/General.AppInfo.h"
#include "base/General.Language.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Key.Hints.h"
#include "base/Module.Buttons.h"
#include "base/Module.Host.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Orvik.MsgDlg.h"
#include "base/Window.Font.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tool bar's keys: the button is focused, then clicked.
struct TPrefKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    // A getter rather than a widget, so one static table serves any window; the getter is called
    // on the window that received the key.
    QPushButton* (TPrefFrameForm::*Button)() const;
};

// Each key and modifier pair should appear once: ModuleKeyDown takes the first match, and
// PrefKeyHint shows the first key listed for a button.
const TPrefKey PrefKeys[] = {
    {Qt::Key_R, Qt::ControlModifier, &TPrefFrameForm::RestoreBtn},
    {Qt::Key_S, Qt::ControlModifier, &TPrefFrameForm::SaveBtn},
    {Qt::Key_C, Qt::AltModifier, &TPrefFrameForm::ConservativeBtn},
    {Qt::Key_F, Qt::AltModifier, &TPrefFrameForm::FactoryBtn},
};

// A tool-bar button's hint with the key the table gives it.
QString PrefKeyHint(QPushButton* (TPrefFrameForm::*Button)() const, const QString& Hint)
{
    // Member-function pointers are compared, so the Help button, which is not in the table, falls
    // through to the bare hint.
    for (const TPrefKey& K : PrefKeys)
        if (K.Button == Button) return HintWithKey(Hint, K.Mods, K.Key);
    return Hint;
}

QPushButton* ToolButton(const QString& Name, QWidget* Parent)
{
    auto* B = new QPushButton(Parent);
    B->setObjectName(Name);
    // Not auto-default, so a tool-bar button that gets focus does not become the button the Return
    // key presses.
    B->setAutoDefault(false);
    return B;
}

}  // namespace

// Subclasses add their fields to MainPanel after this returns, then set their own look, texts and
// values.
TPrefFrameForm::TPrefFrameForm(TGeneralDM& DM, TModuleHost* Main, const char* Caption, int Topic, QWidget* Parent)
    : TModuleForm(Parent), FDM(DM), FMain(Main), FCaption(Caption), FTopic(Topic)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    auto* Header = new QFrame(this);
    Header->setObjectName(QStringLiteral("HeaderPanel"));
    Header->setFrameShape(QFrame::StyledPanel);
    auto* HeaderLayout = new QHBoxLayout(Header);
    HeaderLayout->setContentsMargins(6, 6, 12, 6);
    FHeaderLbl = new QLabel(Header);
    FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    // Plain text, so the caption is shown as written even if a translation holds markup
    // characters.
    FHeaderLbl->setTextFormat(Qt::PlainText);
    FPicture = new QLabel(Header);
    FPicture->setPixmap(AppLogo(40));
    // Stretch 1 lets the caption fill the row and keeps the picture at the right edge.
    HeaderLayout->addWidget(FHeaderLbl, 1);
    HeaderLayout->addWidget(FPicture);
    Layout->addWidget(Header);

    auto* Bar = new QFrame(this);
    Bar->setObjectName(QStringLiteral("ToolBar"));
    auto* BarLayout = new QHBoxLayout(Bar);
    BarLayout->setContentsMargins(6, 6, 6, 6);
    BarLayout->setSpacing(6);
    FFactoryBtn = ToolButton(QStringLiteral("FactoryBtn"), Bar);
    FConservativeBtn = ToolButton(QStringLiteral("ConservativeBtn"), Bar);
    FSaveBtn = ToolButton(QStringLiteral("SaveBtn"), Bar);
    FRestoreBtn = ToolButton(QStringLiteral("RestoreBtn"), Bar);
    FHelpBtn = ToolButton(QStringLiteral("HelpBtn"), Bar);
    // Runs only after the header label and all five buttons exist, because it sets their texts and
    // hints; changeEvent runs it again on each change of language.
    TranslateFrame();
    // The bar holds Factory, Conservative, Save and Restore at the left, then the stretch, then
    // Help at the right.
    for (QPushButton* B : {FFactoryBtn, FConservativeBtn, FSaveBtn, FRestoreBtn}) BarLayout->addWidget(B);
    BarLayout->addStretch(1);
    BarLayout->addWidget(FHelpBtn);
    Layout->addWidget(Bar);

    // Each lambda makes its virtual call at click time, when the subclass is complete, so the
    // subclass's override runs.
    connect(FFactoryBtn, &QPushButton::clicked, this, [this] { FactoryBtnClick(); });
    connect(FConservativeBtn, &QPushButton::clicked, this, [this] { ConservativeBtnClick(); });
    connect(FSaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(FRestoreBtn, &QPushButton::clicked, this, [this] { RestoreBtnClick(); });
    connect(FHelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(FTopic, this); });

    // The fields scroll when a large font makes them taller than the window.
    auto* Scroll = new QScrollArea(this);
    Scroll->setFrameShape(QFrame::NoFrame);
    // The panel is resized with the viewport, so the fields stretch to its width and scroll only
    // when the panel's minimum size exceeds it.
    Scroll->setWidgetResizable(true);
    // Not a Tab stop of its own: it shows no focus, and its fields scroll into view when focused.
    Scroll->setFocusPolicy(Qt::NoFocus);
    FMainPanel = new QWidget(Scroll);
    FMainPanel->setObjectName(QStringLiteral("MainPanel"));
    // setWidget puts the panel inside the scroll area's viewport; TPrefUIForm::UpdateLayout relies
    // on this and reaches the scroll area as the panel's parent's parent.
    Scroll->setWidget(FMainPanel);
    // Stretch 1: the scroll area takes all the height the header and tool bar leave.
    Layout->addWidget(Scroll, 1);
}

void TPrefFrameForm::UpdatePreferences()
{
    const QFont Font = DisplayFont();
    SetWindowFont(this, Font);
    // The header alone gets DisplayFont(6), in bold.
    QFont Header = DisplayFont(6);
    Header.setBold(true);
    FHeaderLbl->setFont(Header);
    // Number boxes as wide as their largest number, not as wide as a text field.
    const QFontMetrics Metrics(font());
    for (TQelIntEdit* E : findChildren<TQelIntEdit*>()) {
        const int Buttons = qobject_cast<TQelSpinEdit*>(E) ? 22 : 0;
        // Each width is seven zeros plus 16 pixels, plus 22 more for a spin edit. For example, if
        // "0000000" measures 49 pixels, a spin edit gets 87 and a plain integer edit gets 65.
        E->setFixedWidth(Metrics.horizontalAdvance(QStringLiteral("0000000")) + 16 + Buttons);
    }
    // Runs last, so the subclass arranges its fields with the new font and widths.
    UpdateLayout();
}

bool TPrefFrameForm::ModuleKeyDown(QKeyEvent* Event)
{
    // Only the four main modifiers count, so keypad or other flags do not stop a match; the test
    // is exact, so Ctrl+Shift+S does not press Save.
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const TPrefKey& K : PrefKeys) {
        if (Event->key() != K.Key || Mods != K.Mods) continue;
        QPushButton* Button = (this->*K.Button)();
        // Pressing focuses and clicks the button, as the table's comment says; returning true
        // reports the key as used, and false lets it go on to other handlers.
        PressModuleButton(Button);
        return true;
    }
    return false;
}

bool SavePreferencesNow(TGeneralDM& DM, QString* Reason)
{
    // The preferences go into the store first, so the flush writes the values now in memory; the
    // result comes from the flush alone.
    SavePreferences(DM);
    return DM.StoreCtrl()->FlushStorage(Reason);
}

void TPrefFrameForm::TranslateFrame()
{
    setToolTip(tr("Choose Preferences"));
    // The header's text keeps its indent in every language.
    FHeaderLbl->setText(QStringLiteral("  ") + tr(FCaption));
    FFactoryBtn->setText(tr("Factory"));
    // PrefKeyHint finds the key by the button's getter, so changing a key in PrefKeys changes this
    // hint too.
    FFactoryBtn->setToolTip(PrefKeyHint(
        &TPrefFrameForm::FactoryBtn, tr("Change to <b>Factory</b> Settings.<br>These are the recommended settings.")));
    FConservativeBtn->setText(tr("Conservative"));
    FConservativeBtn->setToolTip(
        PrefKeyHint(&TPrefFrameForm::ConservativeBtn, tr("Change to <b>Conservative</b> Settings.")));
    FSaveBtn->setText(tr("Save"));
    FSaveBtn->setToolTip(PrefKeyHint(&TPrefFrameForm::SaveBtn,
                                     tr("Save Preferences to File<br>This also happens when the Application exits.")));
    FRestoreBtn->setText(tr("Restore"));
    FRestoreBtn->setToolTip(PrefKeyHint(&TPrefFrameForm::RestoreBtn, tr("Restore Preferences from File.")));
    FHelpBtn->setText(tr("Help"));
    FHelpBtn->setToolTip(tr("Open <b>Help.</b>"));
}

void TPrefFrameForm::changeEvent(QEvent* Event)
{
    TModuleForm::changeEvent(Event);
    // The base class handles the event first, then the header and tool bar are retranslated;
    // subclasses extend this for their own texts.
    if (Event->type() == QEvent::LanguageChange) TranslateFrame();
}

void TPrefFrameForm::SaveBtnClick()
{
    // The file is written now, so the message tells the truth even if the program ends badly.
    QString Reason;
    // On failure Reason holds the cause. The path and reason are HTML-escaped because the warning
    // is rich text with <br> and <b>, and the path is shown with the platform's separators.
    if (SavePreferencesNow(FDM, &Reason))
        ShowInformationBox(tr("Information"), tr("Preferences have been saved!"), this);
    else
        ShowWarning(tr("The preferences could not be saved to<br><b>%1</b><br>%2.")
                        .arg(QDir::toNativeSeparators(FDM.SettingsFileName()).toHtmlEscaped(), Reason.toHtmlEscaped()),
                    this);
}

void TPrefFrameForm::RestoreBtnClick()
{
    const TPreferences& P = Preferences();
    // Copied before loading: P refers to the live preferences, so after LoadPreferences it already
    // holds the restored values.
    const int OldLanguage = P.Language;
    const int OldStyle = P.WindowStyle;
    LoadPreferences(FDM);
    ApplyRestored(OldLanguage, OldStyle);
}

void TPrefFrameForm::ApplyRestored(int OldLanguage, int OldStyle)
{
    const TPreferences& P = Preferences();
    // Every value may have changed, not only this window's: all of them take effect again.
    if (P.WindowStyle != OldStyle) FDM.UpdateStyle();
    FDM.UpdateHints();
    // This window comes first, then each other preference window the host holds.
    QList<TPrefFrameForm*> Windows{this};
    if (FMain)
        for (int I = mnPrefUI; I <= mnPrefUpdates; ++I)
            if (auto* W = dynamic_cast<TPrefFrameForm*>(FMain->Module(I)); W && W != this) Windows << W;
    // Each window reloads its fields from memory; because Silently is used, their change handlers
    // write nothing back.
    for (TPrefFrameForm* W : Windows) W->UpdateChanges();
    if (FMain) {
        // The language goes first, so the refresh that follows measures the new texts.
        if (P.Language != OldLanguage) FMain->UpdateLanguage();
        FMain->UpdatePreferences();
    } else {
        // Without a host, only this window is relabelled and refreshed.
        if (P.Language != OldLanguage) UpdateLanguage();
        UpdatePreferences();
    }
}

QLabel* FieldLabel(const QString& Caption, QWidget* Buddy, QWidget* Parent)
{
    auto* L = new QLabel(Caption, Parent);
    // The buddy gets focus from the label's mnemonic.
    L->setBuddy(Buddy);
    return L;
}

QString LocalSpelling(QString Text)
{
    // Matches the whole word, case-sensitive, anywhere in the text: "Tool Tip Font Colour" becomes
    // "Tool Tip Font Color", and a translation without the English word is unchanged.
    if (DisplayLanguage() == elEnglishUS) Text.replace(QStringLiteral("Colour"), QStringLiteral("Color"));
    return Text;
}

void AddColorRow(QGridLayout* Grid, int Row, QLabel* Caption, TColorBox* Box)
{
    // The buddy is set here, so callers can create the label before the box exists.
    Caption->setBuddy(Box);
    auto* Pair = new QHBoxLayout();
    Pair->setSpacing(2);
    // The box stretches, and the dialog button keeps its own size beside it.
    Pair->addWidget(Box, 1);
    Pair->addWidget(Box->DialogButton());
    Grid->addWidget(Caption, Row, 0);
    Grid->addLayout(Pair, Row, 1);
}

TQelSpinEdit* PrefSpinEdit(TGeneralDM& DM, int Min, int Max, const QString& Hint, QWidget* Parent,
                           std::function<void()> Changed)
{
    auto* E = new TQelSpinEdit(Parent);
    E->SetMinValue(Min);
    E->SetMaxValue(Max);
    E->SetUICtrl(DM.DefUICtrl());
    E->setToolTip(Hint);
    // With E as receiver, the connection ends when the edit is destroyed; editingFinished fires on
    // Return or when focus leaves the edit.
    QObject::connect(E, &QLineEdit::editingFinished, E, Changed);
    // Changed also runs on every button or arrow step, so one value can be reported twice; the
    // callers' handlers either compare it with the stored value or tolerate the repeat.
    E->OnClick = [Changed](TQelBaseEdit*) { Changed(); };
    return E;
}
