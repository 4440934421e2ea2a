/*
 * Implements the three pickers. TRadioGroup numbers its radio buttons in a QButtonGroup so that a
 * button's id is its index, and reports only clicks. TColorBox fills a combo box with swatch icons
 * whose item data is the colour value, keeps one reusable custom entry for unlisted colours, and
 * moves the colour dialog's custom colours to and from a storage control as slot texts through
 * ReadDialogCustomColors and DialogCustomColorSlots. TFontBox lists installed families and adds
 * one entry for a name that is missing. In both combo boxes only the activated signal is passed
 * on, and the Set methods block signals, so only user actions are reported.
 */
#include "Module.Preferences.Boxes.h"

#include "Module.Preferences.Frame.h"

#include "Qel.VCL.StoreCtrls.h"
#include "Qel.VCL.Styles.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

// --- TRadioGroup ---------------------------------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& Title, const QStringList& Items, QWidget* Parent) : QGroupBox(Title, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(12, 6, 12, 6);
    Layout->setSpacing(2);
    FGroup = new QButtonGroup(this);
    for (const QString& Text : Items) {
        auto* Button = new QRadioButton(Text, this);
        // The id is the button's position in FItems, so checkedId() in ItemIndex is the item index
        // directly, and -1 when none is checked.
        FGroup->addButton(Button, int(FItems.size()));
        FItems.append(Button);
        Layout->addWidget(Button);
    }
    // Only a user's choice is reported (a click, Space, or an arrow key, which clicks the next
    // item): a button checked by SetItemIndex is not "clicked".
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int Id) { emit ItemIndexChanged(Id); });
}

int TRadioGroup::ItemIndex() const { return FGroup->checkedId(); }

void TRadioGroup::SetItemIndex(int Index)
{
    const QSignalBlocker Block(this);
    if (Index >= 0 && Index < Count()) {
        FItems[Index]->setChecked(true);
    } else if (QAbstractButton* Checked = FGroup->checkedButton()) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // lifted for the uncheck and then restored. This leaves no item checked; when none was
        // checked nothing changes.
        FGroup->setExclusive(false);
        Checked->setChecked(false);
        FGroup->setExclusive(true);
    }
}

QSize TRadioGroup::minimumSizeHint() const
{
    const QSize Base = QGroupBox::minimumSizeHint();
    // The title's text width plus a fixed 30 pixels, kept only when wider than the base hint.
    return {std::max(Base.width(), fontMetrics().horizontalAdvance(title()) + 30), Base.height()};
}

// QList::value gives nullptr for an index out of range, so an item is never indexed past the end.
QRadioButton* TRadioGroup::Item(int Index) const { return FItems.value(Index); }

void TRadioGroup::SetTexts(const QString& Title, const QStringList& Items)
{
    setTitle(Title);
    // Only the first min(Count, Items.size()) texts change; the rest keep their old texts, and the
    // title changes regardless.
    for (int I = 0; I < Count() && I < Items.size(); ++I) FItems[I]->setText(Items[I]);
    updateGeometry();
}

void TRadioGroup::FocusItem()
{
    QAbstractButton* Button = FGroup->checkedButton();
    if (!Button && !FItems.isEmpty()) Button = FItems.first();
    if (Button) Button->setFocus(Qt::OtherFocusReason);
}

// --- TColorBox -----------------------------------------------------------------------------------

namespace {

struct TNamedColor {
    TColor Value;
    const char* Name;
};

// The colours of the list: the sixteen basic colours, the factory colours of the edits, then the
// system colours a user is likely to want for edits and tool tips.
// clang-format off
const TNamedColor ListColors[] = {
    {RGBColor(0, 0, 0), "Black"},
    {RGBColor(128, 0, 0), "Maroon"},
    {RGBColor(0, 128, 0), "Green"},
    {RGBColor(128, 128, 0), "Olive"},
    {RGBColor(0, 0, 128), "Navy"},
    {RGBColor(128, 0, 128), "Purple"},
    {RGBColor(0, 128, 128), "Teal"},
    {RGBColor(128, 128, 128), "Gray"},
    {RGBColor(192, 192, 192), "Silver"},
    {RGBColor(255, 0, 0), "Red"},
    {RGBColor(0, 255, 0), "Lime"},
    {RGBColor(255, 255, 0), "Yellow"},
    {RGBColor(0, 0, 255), "Blue"},
    {RGBColor(255, 0, 255), "Fuchsia"},
    {RGBColor(0, 255, 255), "Aqua"},
    {RGBColor(255, 255, 255), "White"},
    {RGBColor(0xF0, 0xFF, 0xFF), "Azure"},
    {RGBColor(0xFF, 0xFF, 0xE0), "Light Yellow"},
    {RGBColor(0x7F, 0xFF, 0xD4), "Aquamarine"},
    {clBtnFace, "Button Face"},
    {clWindow, "Window"},
    {clWindowText, "Window Text"},
    {clInfoBk, "Info Background"},
    {clInfoText, "Info Text"},
    {clCaptionText, "Caption Text"},
    {clHighlight, "Highlight"},
    {clHighlightText, "Highlight Text"},
};
// clang-format on

QIcon Swatch(TColor Value)
{
    QPixmap Pixmap(16, 16);
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    const QColor Color = ColorToQColor(Value);
    // A value ColorToQColor cannot turn into a valid colour is painted white. The 14x14 fill sits
    // inside a 1-pixel grey frame, giving a 16x16 icon.
    Painter.fillRect(QRect(1, 1, 14, 14), Color.isValid() ? Color : QColor(Qt::white));
    Painter.setPen(QColor(0x60, 0x60, 0x60));
    Painter.drawRect(QRect(0, 0, 15, 15));
    return QIcon(Pixmap);
}

// A colour as the desktop writes it (#RRGGBB).
QString HexName(TColor Value) { return ColorToQColor(Value).name(QColor::HexRgb).toUpper(); }

// Refreshes the swatches of system colours when a visual style changes the palette.
class TSwatchRefresher : public QObject {
public:
    TSwatchRefresher(QComboBox* Box) : QObject(Box), FBox(Box) { Box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // System colours such as clWindow take their value from the palette, so every icon is
        // redrawn. Returning false lets the box handle the event as usual.
        if (Event->type() == QEvent::ApplicationPaletteChange)
            for (int I = 0; I < FBox->count(); ++I) FBox->setItemIcon(I, Swatch(FBox->itemData(I).toInt()));
        return false;
    }

private:
    QComboBox* FBox;
};

}  // namespace

TColorBox::TColorBox(QWidget* Parent) : QComboBox(Parent)
{
    for (const TNamedColor& C : ListColors) AddColor(C.Value, QString::fromLatin1(C.Name));
    // One row more than the list holds, so the custom entry is shown without scrolling.
    setMaxVisibleItems(int(std::size(ListColors)) + 1);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);
    new TSwatchRefresher(this);
    connect(this, &QComboBox::activated, this, [this](int Index) { emit ColorChanged(itemData(Index).toInt()); });

    // The button is a child of the box's parent, not of the box, so that the window can place it
    // beside the box.
    FDialogBtn = new QToolButton(Parent);
    FDialogBtn->setText(QStringLiteral("..."));
    FDialogBtn->setFocusPolicy(Qt::StrongFocus);
    MarkSquareButton(FDialogBtn);
    connect(FDialogBtn, &QToolButton::clicked, this, &TColorBox::OpenDialog);
}

int TColorBox::AddColor(TColor Value, const QString& Name)
{
    addItem(Swatch(Value), Name, QVariant(int(Value)));
    return count() - 1;
}

void TColorBox::resizeEvent(QResizeEvent* Event)
{
    QComboBox::resizeEvent(Event);
    // It is resized only when its size differs from height by height.
    if (FDialogBtn->size() != QSize(height(), height())) FDialogBtn->setFixedSize(height(), height());
}

// With an empty selection (index -1) the result is clNone.
TColor TColorBox::Selected() const { return currentIndex() >= 0 ? TColor(currentData().toInt()) : clNone; }

void TColorBox::SetSelected(TColor Value)
{
    const QSignalBlocker Block(this);
    int Index = findData(QVariant(int(Value)));
    if (Index < 0) {
        // One custom entry, reused for every colour that is not in the list.
        const QString Name = tr("Custom %1").arg(HexName(Value));
        if (FCustomIndex < 0) {
            FCustomIndex = AddColor(Value, Name);
        } else {
            setItemData(FCustomIndex, QVariant(int(Value)));
            setItemText(FCustomIndex, Name);
            setItemIcon(FCustomIndex, Swatch(Value));
        }
        Index = FCustomIndex;
    }
    setCurrentIndex(Index);
}

void TColorBox::Choose(TColor Value)
{
    // Choosing the colour already shown raises no ColorChanged.
    if (Value == Selected()) return;
    SetSelected(Value);
    emit ColorChanged(Value);
}

void TColorBox::OpenDialog()
{
    QColorDialog Dialog(ColorToQColor(Selected()), window());
    Dialog.setOption(QColorDialog::DontUseNativeDialog);
    Dialog.setWindowTitle(LocalSpelling(QStringLiteral("Choose Colour")));
    // Custom colours are loaded before the dialog runs and written back after it whatever the
    // result, so slot edits are stored even when the dialog is cancelled.
    if (FStore) ReadDialogCustomColors(FStore->CustomColors());
    const int Result = Dialog.exec();
    if (FStore) FStore->CustomColors() = DialogCustomColorSlots();
    if (Result == QDialog::Accepted && Dialog.selectedColor().isValid()) Choose(QColorToColor(Dialog.selectedColor()));
    FDialogBtn->setFocus();
}

void ReadDialogCustomColors(const QStringList& Slots)
{
    static const QRegularExpression Pattern(QStringLiteral("^\\s*(?:Color[A-P]\\s*=\\s*)?\\$?([0-9A-Fa-f]{1,8})\\s*$"));
    // All slots are reset to white first, so slots that no text fills stay white.
    for (int I = 0; I < QColorDialog::customCount(); ++I) QColorDialog::setCustomColor(I, QColor(Qt::white));
    // Slot advances only on a match, so readable texts fill slots from 0 in order. For example,
    // "ColorA=0000FF", "junk", "C0C0C0" fill slots 0 and 1.
    int Slot = 0;
    for (const QString& Text : Slots) {
        if (Slot >= QColorDialog::customCount()) break;
        const QRegularExpressionMatch Match = Pattern.match(Text);
        if (!Match.hasMatch()) continue;
        // Only the low 24 bits of up to 8 hexadecimal digits are kept.
        QColorDialog::setCustomColor(Slot++, ColorToQColor(TColor(Match.captured(1).toUInt(nullptr, 16) & 0xFFFFFF)));
    }
}

QStringList DialogCustomColorSlots()
{
    // An unused slot stays white, as the dialog shows it; it is not written.
    QStringList Slots;
    // Bounded by both the dialog's slot count and the storage control's slot count.
    const int Count = std::min(QColorDialog::customCount(), int(TQelStoreCtrl::CustomColorSlots));
    for (int I = 0; I < Count; ++I) {
        const QColor C = QColorDialog::customColor(I);
        if (C == QColor(Qt::white)) continue;
        // The 24-bit value as six upper-case hexadecimal digits, zero-padded: 0xFF becomes
        // "0000FF".
        const QString Hex = QStringLiteral("%1").arg(quint32(QColorToColor(C)) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        // The letter comes from the slot index, so white slots leave gaps in the letters, for
        // example ColorA then ColorC. On reading, the letter is ignored and the colours fill slots
        // from 0.
        Slots << QStringLiteral("Color") + QChar(char16_t(u'A' + I)) + QLatin1Char('=') + Hex.toUpper();
    }
    return Slots;
}

// --- TFontBox ------------------------------------------------------------------------------------

TFontBox::TFontBox(QWidget* Parent) : QComboBox(Parent)
{
    // The families are read once here, so fonts installed later are not listed by this box.
    addItems(QFontDatabase::families());
    setMaxVisibleItems(20);
    // As wide as a usual font name, not as the longest one installed.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    connect(this, &QComboBox::activated, this, [this](int) { emit FontChanged(currentText()); });
}

void TFontBox::SetFontName(const QString& Name)
{
    const QSignalBlocker Block(this);
    // MatchFixedString compares without regard to case.
    int Index = findText(Name, Qt::MatchFixedString);
    // A name that matches the missing entry itself also takes this branch, so the single missing
    // entry is reused rather than a second one added.
    if (Index < 0 || Index == FMissingIndex) {
        // Not installed here: shown at the top under its own name until another is picked.
        if (FMissingIndex < 0) {
            // Inserting at 0 moves every installed family down one row, and FMissingIndex stays 0
            // from then on.
            insertItem(0, Name);
            FMissingIndex = 0;
        } else {
            setItemText(FMissingIndex, Name);
        }
        Index = FMissingIndex;
    }
    setCurrentIndex(Index);
}
