#pragma once
// The display language of the desktop program: the one the settings name, or the desktop's when
// they name none. Choosing one loads the program's translation and Qt's own for its standard
// dialogs; Qt then sends every widget a LanguageChange event, and the windows relabel themselves.

#include "Qel.Globals.h"

#include <QString>

#include <optional>

// The settings' "Language" value that follows the desktop; so does any value that names no language.
constexpr int LanguageSystem = -1;
// The languages a user can choose: every display language but the user's own table.
constexpr int ChoosableLanguageCount = elUSER;

// The language a locale name such as "de_DE.UTF-8", "pt_BR" or "zh_CN" names, when the program
// has it.
std::optional<TQelLanguage> LanguageOfLocaleName(const QString& Name);
// The desktop's language: LANGUAGE (its list, first language the program has), LC_ALL,
// LC_MESSAGES, LANG, the first of them set deciding; international English when it names none
// the program has.
TQelLanguage DesktopLanguage();
// The language a settings value stands for.
bool NamesLanguage(int Setting);
TQelLanguage DisplayLanguage(int Setting);
// The language the settings choose now.
TQelLanguage DisplayLanguage();

// The language's name in itself ("Deutsch", "简体中文").
QString LanguageOwnName(TQelLanguage Language);
// The locale name of the language's translation files ("de", "pt_BR").
QString LanguageLocaleName(TQelLanguage Language);

// Loads the translations of the language, replacing those loaded before (none for the Englishes,
// whose texts are in the program). True when the program's own translation was found.
bool InstallTranslations(TQelLanguage Language);
// The language whose translations were installed last.
TQelLanguage InstalledLanguage();
