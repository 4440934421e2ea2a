#pragma once
// The conversions module started as the program starts it, and the steps a user takes in it:
// choosing a measurement and units, typing a value, pressing the module's keys.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "conversions/Module.Conversions.h"
#include "base/Orvik.HelpViewer.h"

#include "Qel.VCL.Edits.h"

#include <QListWidget>
#include <QTest>

#include <functional>

class ConversionsFixture : public AppFixture {
protected:
    void TearDown() override
    {
        EndModalWatches();
        delete HelpForm();
        SetShowHiddenUnits(false);
        AppFixture::TearDown();
    }

    TConversionsForm& Open()
    {
        TMainForm& Form = Start();
        QApplication::setActiveWindow(&Form);
        auto* C = dynamic_cast<TConversionsForm*>(Form.Module(mnConversions));
        EXPECT_NE(C, nullptr);
        return *C;
    }

    // Chooses a measurement in the main window's list, as a click does.
    void Choose(TQelMeasurement M)
    {
        QListWidget* List = Form->MeasurementsLB();
        for (int Row = 0; Row < List->count(); ++Row)
            if (Form->MeasurementOfRow(Row) == int(M)) List->setCurrentRow(Row);
    }

    static void SelectUnit(TUnitGrid* Grid, int Unit) { Grid->SelectRow(Grid->Model()->RowOfUnit(Unit)); }
    static QString SelectedName(const TUnitGrid* Grid)
    {
        return Grid->SelectedRow() < 0 ? QString() : Grid->Model()->Row(Grid->SelectedRow()).Name;
    }

    // Replaces the From field's text by typing, as a user does.
    static void Type(TConversionsForm& C, const QString& Text)
    {
        C.FromValueEdit()->setFocus();
        C.FromValueEdit()->selectAll();
        QTest::keyClick(C.FromValueEdit(), Qt::Key_Backspace);
        // A character beyond ASCII (°, ′, ½) has no key of its own: it comes as the text of a key
        // event, as a keyboard layout or a compose key sends it.
        for (const QChar Ch : Text) {
            if (Ch.unicode() < 128)
                QTest::keyClick(C.FromValueEdit(), char(Ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, C.FromValueEdit(), Qt::Key_unknown, QString(Ch), Qt::NoModifier);
        }
    }

    // A key pressed wherever the focus is, as the keyboard sends it.
    static void Key(TConversionsForm& C, Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : C.FromValueEdit();
        QTest::keyClick(Target, K, Mods);
    }

    // Metres to feet, from 1, at 4 decimals: the usual starting point.
    TConversionsForm& MetresToFeet()
    {
        TConversionsForm& C = Open();
        Choose(ectDistance);
        SelectUnit(C.FromGrid(), 0);
        SelectUnit(C.ToGrid(), edtFeet);
        C.FromValueEdit()->setFocus();
        return C;
    }
};
