#pragma once
// The language of the window's texts. They are written in Czech; every other
// language the program offers has its translation built in (translations/).
// The language comes from --language, else from the environment as gettext
// reads it, else it is Czech; the context menu changes it while the program
// runs.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <span>
#include <string>
#include <string_view>

inline const QString kCzech = QStringLiteral("cs");
inline const QString kEnglish = QStringLiteral("en");

// ---- Without the toolkit

// The languages on offer as ISO 639-1 codes, Czech first, in the order the
// menu shows them (translations/CMakeLists.txt lists them).
std::span<const std::string_view> offeredLanguages();

// The language a POSIX locale name or a LANGUAGE entry names, when it is on
// offer, whatever the case: "de_AT.UTF-8", "DE-at" and "de" give "de"; "C",
// "POSIX", "" and languages not on offer give "" (kondrela::offered_language_of).
std::string_view offeredLanguageOf(std::string_view locale_name);

// The locale settings of the environment, each empty when unset.
struct LanguageEnvironment {
    std::string_view language;     // LANGUAGE, a colon-separated list
    std::string_view lc_all;       // LC_ALL
    std::string_view lc_messages;  // LC_MESSAGES
    std::string_view lang;         // LANG
};

// The language of the texts as gettext would choose it: the messages
// locale is the first set of LC_ALL, LC_MESSAGES and LANG; unless it is
// the C locale, the first entry of LANGUAGE on offer wins, then the
// locale's own language; otherwise Czech.
std::string_view languageOfEnvironment(const LanguageEnvironment& environment);

// ---- With the toolkit

QStringList windowLanguages();
bool isWindowLanguage(const QString& language);
// The process's environment, read through languageOfEnvironment.
QString environmentLanguage();
// The language's name in itself ("Čeština", "Deutsch"), from its translation.
QString languageName(const QString& language);

// How numbers are written in the language's window: in the user's regional
// settings where session/number_locale.h says they follow them (de_CH keeps
// its point), else as the language writes them (German a comma, English a
// point).
QLocale numberLocale(const QString& language, const QLocale& regional = QLocale::system());

// While it lives, the application's texts are in its language: windows
// created afterwards are built in it, and setLanguage() retranslates those
// that exist (Qt sends them LanguageChange, and LocaleChange for the
// numbers). Czech installs no translator. Needs the application object.
class WindowTranslation {
public:
    explicit WindowTranslation(const QString& language);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    // False when a translation was asked for and could not be loaded.
    bool ok() const { return ok_; }
    QString language() const { return language_; }

    // Switches every window to the language; false (and nothing changed)
    // when it is not on offer.
    bool setLanguage(const QString& language);

    // The one that lives, if any: the context menu switches through it.
    static WindowTranslation* current();

private:
    void uninstall();

    QTranslator translator_;
    QString language_;
    bool installed_ = false;
    bool ok_ = true;
    WindowTranslation* previous_ = nullptr;
};
