#pragma once
// A program in a temporary folder: its own data module (so its own settings file), the
// preferences back at their defaults, and a main window started and restarted like the program
// does it.

#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "shell/Main.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ResetPreferences();
        SetDisplayFontDefaults(QApplication::font().family(), 9);
        DM = std::make_unique<TGeneralDM>(Dir.path());
        SettingsPath = DM->SettingsFileName();
    }
    void TearDown() override { Stop(); }

    // Creates and shows the main window (its first activation runs on showing).
    TMainForm& Start()
    {
        Form = std::make_unique<TMainForm>(*DM);
        Form->SetProgramFolder(Dir.path());
        Form->show();
        return *Form;
    }
    // Ends the program: the window, then the data module, which writes the settings file.
    void Stop()
    {
        Form.reset();
        DM.reset();
    }
    // A second run on the same settings file.
    TMainForm& Restart()
    {
        Stop();
        ResetPreferences();
        DM = std::make_unique<TGeneralDM>(Dir.path());
        return Start();
    }

    const QString& SettingsFile() const { return SettingsPath; }
    void WriteSettings(const QByteArray& Text)
    {
        QFile F(SettingsFile());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Text);
    }
    QString ReadSettings() const
    {
        QFile F(SettingsPath);
        return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
    }
    QString WriteFile(const QString& Name, const QByteArray& Text)
    {
        const QString Path = Dir.filePath(Name);
        QFile F(Path);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Text);
        return Path;
    }

    QTemporaryDir Dir;
    QString SettingsPath;
    std::unique_ptr<TGeneralDM> DM;
    std::unique_ptr<TMainForm> Form;
};
