// The display language: the desktop's by its locale variables on a first start, the one chosen
// in Setup › User Interface, and a change of language that the open windows follow at once,
// the units' and measurements' names with them.

#include "PrefTestSupport.h"
#include "base/General.Language.h"
#include "preferences/Module.Preferences.Printing.h"
#include "preferences/Module.Preferences.UI.h"
#include "shell/Orvik.NavBar.h"

#include "Qel.VCL.Edits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Sets the four locale variables for a scope and gives back the tests' own afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* Language, const char* All, const char* Messages, const char* Lang)
    {
        const char* Values[] = {Language, All, Messages, Lang};
        for (int I = 0; I < 4; ++I) {
            FSaved[I] = qgetenv(Names[I]);
            if (*Values[I])
                qputenv(Names[I], Values[I]);
            else
                qunsetenv(Names[I]);
        }
    }
    ~LocaleEnvironment()
    {
        for (int I = 0; I < 4; ++I)
            if (FSaved[I].isNull())
                qunsetenv(Names[I]);
            else
                qputenv(Names[I], FSaved[I]);
    }

private:
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QByteArray FSaved[4];
};

class LanguageTest : public PrefFixture {
protected:
    void TearDown() override
    {
        PrefFixture::TearDown();
        // Translations are the application's: the next test starts in English.
        InstallTranslations(elEnglishInt);
    }

    // Chooses a row of the language box by keys, as a user does.
    void ChooseLanguageRow(TPrefUIForm& UI, int Row)
    {
        UI.LanguageCB()->setFocus();
        Press(*Form, Qt::Key_Home);
        for (int I = 0; I < Row; ++I) Press(*Form, Qt::Key_Down);
    }

    // Every row of the measurement list as the converter names it in the language.
    void ExpectMeasurementsIn(TQelLanguage Language)
    {
        QListWidget* List = Form->MeasurementsLB();
        ASSERT_GT(List->count(), 30);
        for (int Row = 0; Row < List->count(); ++Row)
            EXPECT_EQ(List->item(Row)->text(),
                      DM->Converter()->GetMeasurementName(TQelMeasurement(Form->MeasurementOfRow(Row)), Language));
    }
};

TEST_F(LanguageTest, DesktopLanguageFromTheLocaleVariablesInTheirOrder)
{
    struct Case {
        const char* Language;
        const char* All;
        const char* Messages;
        const char* Lang;
        TQelLanguage Expected;
    };
    const Case Cases[] = {
        {"", "", "", "de_DE.UTF-8", elGerman},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", elFrench},
        {"", "es_ES", "fr_FR.UTF-8", "de_DE.UTF-8", elSpanish},
        // The first variable set decides, even when it names a language the program lacks.
        {"", "C", "fr_FR", "de_DE", elEnglishInt},
        {"it", "", "", "de_DE", elEnglishInt},
        // LANGUAGE is a list: its first language the program has.
        {"it:pl:de", "", "", "fr_FR", elPolish},
        {"en_US:de", "", "", "", elEnglishUS},
        {"en_GB", "", "", "en_US.UTF-8", elEnglishInt},
        {"", "", "", "pt_PT.UTF-8", elBrazPort},
        {"", "", "", "pt-BR", elBrazPort},
        {"", "", "", "zh_CN.GB18030", elChineseSimplified},
        {"zh_TW", "", "", "", elEnglishInt},
        {"", "", "", "nn_NO.UTF-8", elNorwegian},
        {"", "", "", "nb_NO", elNorwegian},
        {"", "", "", "sv_FI.UTF-8@euro", elSwedish},
        {"", "", "", "cs_CZ", elCzech},
        {"", "", "", "da_DK", elDanish},
        {"", "", "", "fi_FI", elFinnish},
        {"", "", "", "ru_RU.KOI8-R", elRussian},
        {"", "", "", "", elEnglishInt},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.Language) + "|" + C.All + "|" + C.Messages + "|" + C.Lang);
        const LocaleEnvironment Environment(C.Language, C.All, C.Messages, C.Lang);
        EXPECT_EQ(DesktopLanguage(), C.Expected);
        // What the settings name wins; a value naming no language follows the desktop.
        EXPECT_EQ(DisplayLanguage(elDanish), elDanish);
        EXPECT_EQ(DisplayLanguage(LanguageSystem), C.Expected);
        EXPECT_EQ(DisplayLanguage(elUSER), C.Expected);
        EXPECT_EQ(DisplayLanguage(99), C.Expected);
    }
}

TEST_F(LanguageTest, FirstStartFollowsTheDesktopAndAChoiceOverridesIt)
{
    const LocaleEnvironment Environment("", "", "de_DE.UTF-8", "en_US.UTF-8");
    TMainForm& Main = Start();
    EXPECT_EQ(Main.windowTitle(), "Mesurio Pro v9.0.6 - Deutsch");
    EXPECT_EQ(DM->Converter()->Language(), elGerman);
    EXPECT_EQ(Main.MainNB()->PanelCaption(npSetup), "Einstellungen");
    ExpectMeasurementsIn(elGerman);

    // "English (US)" is the third row, after "System" and "English (International)".
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    EXPECT_EQ(UI.LanguageCB()->currentIndex(), 0);
    EXPECT_EQ(UI.LanguageCB()->currentText(), "System");
    ChooseLanguageRow(UI, 2);
    EXPECT_EQ(Preferences().Language, elEnglishUS);
    EXPECT_EQ(Main.windowTitle(), "Mesurio Pro v9.0.6 - English (US)");
    EXPECT_EQ(Main.MainNB()->PanelCaption(npSetup), "Setup");
    ExpectMeasurementsIn(elEnglishUS);
    Stop();
    EXPECT_TRUE(ReadSettings().contains("Language=1\n"));
}

TEST_F(LanguageTest, ChangingTheLanguageRelabelsEveryOpenWindowAtOnce)
{
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    Form->MeasurementsLB()->setCurrentRow(8);
    const int Measurement = Form->MeasurementOfRow(8);
    EXPECT_EQ(Form->MainNB()->PanelCaption(npTools), "Tools");

    ChooseLanguageRow(UI, 1 + elGerman);
    EXPECT_EQ(UI.LanguageCB()->currentText(), "Deutsch");
    EXPECT_EQ(Preferences().Language, elGerman);
    EXPECT_EQ(InstalledLanguage(), elGerman);
    // The main window: its title, navigation bar, lists and find field.
    EXPECT_EQ(Form->windowTitle(), "Mesurio Pro v9.0.6 - Deutsch");
    EXPECT_EQ(Form->MainNB()->PanelCaption(npTools), "Werkzeuge");
    EXPECT_EQ(Form->MainNB()->PanelHint(npTools), "Zusätzliche Werkzeuge<br>Tastenkürzel: [Alt-O]  ");
    EXPECT_EQ(Form->MainNB()->LargeButton(npInfo)->text(), "Info");
    EXPECT_EQ(Form->ToolsPL()->item(2)->text(), "Kreisrechner");
    EXPECT_EQ(Form->SetupPL()->item(0)->text(), "Benutzeroberfläche");
    EXPECT_EQ(Form->FindField()->placeholderText(), "Einheit suchen (Strg+F)");
    // The measurements in the engine's German names, the chosen one still chosen.
    ExpectMeasurementsIn(elGerman);
    EXPECT_EQ(Form->MeasurementOfRow(Form->MeasurementsLB()->currentRow()), Measurement);
    // The preference window that made the change.
    EXPECT_EQ(UI.LanguageCB()->itemText(0), "System");
    EXPECT_EQ(UI.LanguageCB()->parentWidget()->property("title").toString(), "Anzeigesprache wählen");
    EXPECT_EQ(UI.UnitRegionCB()->itemText(0), "Automatisch");
    // The header and tool bar relabel on the LanguageChange event Qt posts to every window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return UI.HeaderLbl()->text() == "  Benutzeroberfläche anpassen"; }))
        << UI.HeaderLbl()->text().toStdString();
    EXPECT_EQ(UI.SaveBtn()->text(), "Speichern");
    EXPECT_EQ(Form->MainNB()->SmallButton(npTools)->accessibleName(), "Werkzeuge");
    // Qt's own texts, for its standard dialogs, in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");

    // Back to the desktop's language (the tests' is international English).
    ChooseLanguageRow(UI, 0);
    EXPECT_EQ(Preferences().Language, LanguageSystem);
    EXPECT_EQ(Form->windowTitle(), "Mesurio Pro v9.0.6 - English (International)");
    EXPECT_EQ(Form->MainNB()->PanelCaption(npTools), "Tools");
    EXPECT_EQ(Form->ToolsPL()->item(2)->text(), "Circle Calculator");
    EXPECT_EQ(UI.UnitRegionCB()->itemText(0), "Automatic");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_TRUE(QTest::qWaitFor([&] { return UI.HeaderLbl()->text() == "  Customize User Interface."; }));
    ExpectMeasurementsIn(elEnglishInt);
}

}  // namespace

TEST_F(LanguageTest, OpenPrintingPreferencesRelabelTheirFields)
{
    auto& W = OpenSetup<TPrefPrintingForm>(mnPrefPrinting);
    ASSERT_TRUE(InstallTranslations(elFrench));
    EXPECT_TRUE(QTest::qWaitFor([&] { return W.MarginBottom()->toolTip().contains("<b>bas</b>"); }))
        << W.MarginBottom()->toolTip().toStdString();
    EXPECT_EQ(W.PrinterFontSizeSE()->accessibleName(), "Taille de la police d’impression");
    EXPECT_TRUE(W.BasicPrintingLbl()->text().startsWith("Le programme n’imprime"));
    InstallTranslations(elEnglishInt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return W.PrinterFontSizeSE()->accessibleName() == "Printer font size"; }));
}
