#pragma once
// The finder (Ctrl+F): one field over all units of all measurements. Typing lists the units that
// fit, best first ("psi", "knot", "angstrom"); typing a whole conversion ("5 ft to m") shows its
// result. Enter takes the chosen unit as the From unit (Shift+Enter: the To unit) or carries the
// whole conversion into the conversions module; Esc changes nothing.

#include "Qel.Conversion.Globals.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class TGeneralDM;
class TQelUnitResolver;

struct TFinderChoice {
    enum TKind { fkNone, fkFromUnit, fkToUnit, fkConversion };
    TKind Kind = fkNone;
    TQelMeasurement Measurement = ectTemperature;
    int Unit = -1;  // fkFromUnit, fkToUnit
    int From = -1;  // fkConversion
    int To = -1;
    QString ValueText;
};

class TFinderForm : public QDialog {
    Q_OBJECT
public:
    TFinderForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    ~TFinderForm() override;

    const TFinderChoice& Choice() const { return FChoice; }
    QLineEdit* FindEdit() const { return FFindEdit; }
    QListWidget* HitsLB() const { return FHitsLB; }
    QLabel* ResultLbl() const { return FResultLbl; }

    // The list or the result for the text in the field.
    void Find();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Choose(bool AsToUnit);

    TGeneralDM& FDM;
    QLineEdit* FFindEdit = nullptr;
    QLabel* FResultLbl = nullptr;
    QListWidget* FHitsLB = nullptr;
    TFinderChoice FChoice;
    TFinderChoice FConversion;  // the typed conversion while it reads
};

// Shows the finder over Parent with Text typed; the user's choice (fkNone when closed with Esc).
TFinderChoice ExecuteFinder(TGeneralDM& DM, QWidget* Parent, const QString& Text = QString());
