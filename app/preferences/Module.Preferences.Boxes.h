#pragma once
// The small pickers the preference windows are made of: a radio group with a title, a colour box
// with its dialog button, and a font box that keeps a font this machine lacks.

#include "Qel.VCL.Colors.h"

#include <QComboBox>
#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;
class QToolButton;
class TQelStoreCtrl;

// A titled group of radio buttons, one checked at a time, chosen by index.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& Title, const QStringList& Items, QWidget* Parent = nullptr);

    int ItemIndex() const;
    // Checks the item (none for an index out of range) without raising ItemIndexChanged.
    void SetItemIndex(int Index);
    QRadioButton* Item(int Index) const;
    int Count() const { return int(FItems.size()); }
    // New texts for the title and the items (the language changed).
    void SetTexts(const QString& Title, const QStringList& Items);
    // Focuses the checked item (the first when none is).
    void FocusItem();
    // Wide enough for the title too, which the style sheets' frames do not count.
    QSize minimumSizeHint() const override;

signals:
    // The user checked another item.
    void ItemIndexChanged(int Index);

private:
    QButtonGroup* FGroup = nullptr;
    QList<QRadioButton*> FItems;
};

// A colour value chosen from a list (the usual named colours and the desktop's system colours);
// a value that is not in the list is shown as a custom colour. Its dialog button opens the colour
// dialog, whose custom colours are those of the storage control.
class TColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBox(QWidget* Parent = nullptr);

    TColor Selected() const;
    // Shows the value without raising ColorChanged.
    void SetSelected(TColor Value);

    // The square button that opens the dialog; placed by the window beside the box.
    QToolButton* DialogButton() const { return FDialogBtn; }
    // Where the dialog's custom colours are kept (the settings file's "CustomColour" slots).
    void SetStoreCtrl(TQelStoreCtrl* Store) { FStore = Store; }
    // Opens the colour dialog at the present colour; an accepted colour is selected and reported.
    void OpenDialog();

signals:
    // The user chose another colour, in the list or in the dialog.
    void ColorChanged(TColor Value);

protected:
    // The dialog button stays square and as high as the box.
    void resizeEvent(QResizeEvent* Event) override;

private:
    int AddColor(TColor Value, const QString& Name);
    void Choose(TColor Value);

    QToolButton* FDialogBtn = nullptr;
    TQelStoreCtrl* FStore = nullptr;
    int FCustomIndex = -1;
};

// The dialog's custom colours and the stored slot texts ("ColorA=BBGGRR", the colour value in
// hexadecimal; a bare hexadecimal value is read too). Unreadable texts are skipped.
void ReadDialogCustomColors(const QStringList& Slots);
QStringList DialogCustomColorSlots();

// The installed font families; a name this machine does not have is kept and shown as it is, so
// that a settings file from another machine is not changed by looking at it.
class TFontBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFontBox(QWidget* Parent = nullptr);

    QString FontName() const { return currentText(); }
    // Shows the name without raising FontChanged.
    void SetFontName(const QString& Name);

signals:
    void FontChanged(const QString& Name);

private:
    int FMissingIndex = -1;
};
