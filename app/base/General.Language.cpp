#include "General.Language.h"

#include "General.Preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

struct TLanguageInfo {
    const char* Locale;
    const char16_t* OwnName;
};

// In the order of TQelLanguage.
constexpr TLanguageInfo Languages[ChoosableLanguageCount] = {
    {"en", u"English (International)"},
    {"en_US", u"English (US)"},
    {"pt_BR", u"Português (Brasil)"},
    {"zh_CN", u"简体中文"},
    {"cs", u"Čeština"},
    {"da", u"Dansk"},
    {"fi", u"Suomi"},
    {"fr", u"Français"},
    {"de", u"Deutsch"},
    {"nb", u"Norsk"},
    {"pl", u"Polski"},
    {"ru", u"Русский"},
    {"es", u"Español"},
    {"sv", u"Svenska"},
};

// The program's translation and Qt's, installed in the application while their language is chosen.
std::unique_ptr<QTranslator> ProgramTranslator;
std::unique_ptr<QTranslator> QtTranslator;
TQelLanguage Installed = elEnglishInt;

}  // namespace

std::optional<TQelLanguage> LanguageOfLocaleName(const QString& Name)
{
    // language[_territory][.codeset][@modifier]; a dash is taken as the underscore.
    QString Base = Name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    Base.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString Lang = Base.section(QLatin1Char('_'), 0, 0).toLower();
    const QString Territory = Base.section(QLatin1Char('_'), 1, 1).toUpper();
    if (Lang == u"en") return Territory == u"US" ? elEnglishUS : elEnglishInt;
    // Traditional Chinese is a script of its own; the simplified texts are not its reader's.
    if (Lang == u"zh")
        return Territory == u"TW" || Territory == u"HK" || Territory == u"MO" || Territory == u"HANT"
                   ? std::nullopt
                   : std::optional(elChineseSimplified);
    // Bokmål and Nynorsk readers both read the Norwegian texts; Portuguese readers the Brazilian.
    if (Lang == u"nb" || Lang == u"nn" || Lang == u"no") return elNorwegian;
    if (Lang == u"pt") return elBrazPort;
    for (int I = elCzech; I < ChoosableLanguageCount; ++I)
        if (Lang == QLatin1String(Languages[I].Locale)) return TQelLanguage(I);
    return std::nullopt;
}

TQelLanguage DesktopLanguage()
{
    for (const char* Variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString Value = qEnvironmentVariable(Variable);
        if (Value.isEmpty()) continue;
        // LANGUAGE is a list in the order of preference; the others name one locale.
        for (const QString& Name : Value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (const std::optional<TQelLanguage> Language = LanguageOfLocaleName(Name)) return *Language;
        break;
    }
    return elEnglishInt;
}

bool NamesLanguage(int Setting) { return Setting >= 0 && Setting < ChoosableLanguageCount; }

TQelLanguage DisplayLanguage(int Setting) { return NamesLanguage(Setting) ? TQelLanguage(Setting) : DesktopLanguage(); }

TQelLanguage DisplayLanguage() { return DisplayLanguage(Preferences().Language); }

QString LanguageOwnName(TQelLanguage Language)
{
    return QString::fromUtf16(Languages[Language < ChoosableLanguageCount ? Language : elEnglishInt].OwnName);
}

QString LanguageLocaleName(TQelLanguage Language)
{
    return QLatin1String(Languages[Language < ChoosableLanguageCount ? Language : elEnglishInt].Locale);
}

bool InstallTranslations(TQelLanguage Language)
{
    Installed = Language;
    for (std::unique_ptr<QTranslator>* T : {&ProgramTranslator, &QtTranslator})
        if (*T) {
            QCoreApplication::removeTranslator(T->get());
            T->reset();
        }
    if (Language == elEnglishInt || Language == elEnglishUS) return true;
    const QString Locale = LanguageLocaleName(Language);
    bool Found = false;
    auto Program = std::make_unique<QTranslator>();
    if (Program->load(QStringLiteral(":/i18n/mesurio_") + Locale)) {
        QCoreApplication::installTranslator(Program.get());
        ProgramTranslator = std::move(Program);
        Found = true;
    }
    // Qt's standard dialogs (the colour, font and file dialogs, the context menus of the edits).
    auto Qt = std::make_unique<QTranslator>();
    if (Qt->load(QStringLiteral("qtbase_") + Locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(Qt.get());
        QtTranslator = std::move(Qt);
    }
    return Found;
}

TQelLanguage InstalledLanguage() { return Installed; }
