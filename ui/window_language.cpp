/*
 * Chooses among the languages built into the program and switches the windows between them while
 * it runs. The list is split at compile time with Czech first, and Czech is the fallback when the
 * environment names nothing on offer. A WindowTranslation installs the translator, sets the
 * default locale for numbers and tells the application. The newest one is found through a
 * file-wide pointer and remembers its predecessor, so they must be destroyed in the reverse order
 * of their creation, while the application object still exists.
 */
#include "window_language.h"

#include <number_locale.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace {

// KONDRELA_LANGUAGES comes from translations/CMakeLists.txt, e.g. "en,sk".
constexpr std::string_view kLanguageList = "cs," KONDRELA_LANGUAGES;
// One more than the commas: "cs,en,sk" has two of them and three languages.
constexpr std::size_t kLanguageCount = std::ranges::count(kLanguageList, ',') + 1;

// For "cs,en,sk" the rest shrinks to "en,sk", then "sk", then nothing. At the last piece find
// gives npos, and substr takes all that is left. The views point into the literal, so they stay
// valid throughout the program.
constexpr std::array<std::string_view, kLanguageCount> splitLanguages()
{
    std::array<std::string_view, kLanguageCount> languages{};
    std::string_view rest = kLanguageList;
    for (std::string_view& language : languages) {
        const std::size_t comma = rest.find(',');
        language = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return languages;
}

constexpr std::array<std::string_view, kLanguageCount> kLanguages = splitLanguages();

// The dot or at sign is required, so that "C.UTF-8" counts but a longer name merely beginning with
// C does not.
bool isCLocale(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("C@");
}

std::string_view firstSet(std::initializer_list<std::string_view> values)
{
    for (std::string_view value : values)
        if (!value.empty())
            return value;
    return {};
}

// An unset variable and an empty one look alike from here on. The view points into the environment
// itself, so it must be used before anything changes that variable.
std::string_view environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The name of a language in itself is its translation's rendering of the
// name of Czech, the language of the sources.
const char* const kNameContext = "WindowLanguage";
// The macro only marks the text for the translation tools, which need the context as a literal.
// That literal has to equal kNameContext, or languageName finds no entry.
const char* const kCzechName = QT_TRANSLATE_NOOP("WindowLanguage", "Čeština");

WindowTranslation* current_translation = nullptr;

void sendToApplication(QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

} // namespace

std::span<const std::string_view> offeredLanguages()
{
    return kLanguages;
}

std::string_view offeredLanguageOf(std::string_view locale_name)
{
    return kondrela::offered_language_of(locale_name, kLanguages);
}

// LANGUAGE is a list in order of preference, tried before the locale itself: with "cs,en,sk" on
// offer, "de:sk" passes over de and gives sk. It counts only when a locale other than C is set, so
// LANG=C with LANGUAGE=en still gives Czech.
std::string_view languageOfEnvironment(const LanguageEnvironment& environment)
{
    const std::string_view messages = firstSet({environment.lc_all, environment.lc_messages, environment.lang});
    if (messages.empty() || isCLocale(messages))
        return kLanguages.front();
    std::string_view rest = environment.language;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (const std::string_view language = offeredLanguageOf(rest.substr(0, colon)); !language.empty())
            return language;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    const std::string_view language = offeredLanguageOf(messages);
    return language.empty() ? kLanguages.front() : language;
}

QStringList windowLanguages()
{
    QStringList languages;
    for (std::string_view language : kLanguages)
        languages.append(fromView(language));
    return languages;
}

bool isWindowLanguage(const QString& language)
{
    return windowLanguages().contains(language);
}

QString environmentLanguage()
{
    // The values go in by position, so their order must follow the fields of LanguageEnvironment.
    // fromView copies the answer, which then no longer depends on the environment.
    return fromView(languageOfEnvironment({environmentVariable("LANGUAGE"), environmentVariable("LC_ALL"),
                                           environmentVariable("LC_MESSAGES"), environmentVariable("LANG")}));
}

QString languageName(const QString& language)
{
    // This translator is loaded but never installed, so asking for a name leaves the language of
    // the windows alone. Czech needs no file, as its name is the source text itself.
    QTranslator translator;
    if (language != kCzech && translator.load(QStringLiteral(":/i18n/kondrela_%1.qm").arg(language))) {
        const QString name = translator.translate(kNameContext, kCzechName);
        if (!name.isEmpty())
            return name;
    }
    return QString::fromUtf8(kCzechName);
}

QLocale numberLocale(const QString& language, const QLocale& regional)
{
    // The byte arrays are named because the views passed below point into them; temporaries would
    // be gone before the call.
    const QByteArray window = language.toLatin1();
    const QByteArray region = regional.name().toLatin1();
    if (kondrela::numbers_follow_region(std::string_view(window.constData(), static_cast<std::size_t>(window.size())),
                                        std::string_view(region.constData(), static_cast<std::size_t>(region.size()))))
        return regional;
    return QLocale(language);
}

// The translations are built into the program (qt_add_translations).
WindowTranslation::WindowTranslation(const QString& language)
    : previous_(current_translation)
{
    // Set before the switch, so that windows handling its events already find this object through
    // current(). It stays current even if setLanguage fails, which only ok_ tells.
    current_translation = this;
    ok_ = setLanguage(language.isEmpty() ? kCzech : language);
}

WindowTranslation::~WindowTranslation()
{
    uninstall();
    if (current_translation == this)
        current_translation = previous_;
    QLocale::setDefault(QLocale::system());
    sendToApplication(QEvent::LocaleChange);
}

WindowTranslation* WindowTranslation::current()
{
    return current_translation;
}

void WindowTranslation::uninstall()
{
    // The flag keeps this harmless when nothing is installed, as with Czech, which runs without a
    // translator.
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
}

bool WindowTranslation::setLanguage(const QString& language)
{
    if (!isWindowLanguage(language))
        return false;
    if (language != kCzech) {
        // A trial load into a spare translator: if the file cannot be read, the switch ends here
        // with the present language still installed.
        QTranslator next;
        if (!next.load(QStringLiteral(":/i18n/kondrela_%1.qm").arg(language)))
            return false;
    }
    // Removing the old translator retranslates to Czech first; the windows
    // see both changes, the last one in the new language.
    uninstall();
    if (language != kCzech) {
        if (!translator_.load(QStringLiteral(":/i18n/kondrela_%1.qm").arg(language)))
            return false;
        installed_ = QCoreApplication::installTranslator(&translator_);
        if (!installed_)
            return false;
    }
    // Stored before the events below go out, so that their handlers see the new language.
    language_ = language;
    QLocale::setDefault(numberLocale(language));
    sendToApplication(QEvent::LocaleChange);
    // Qt posts the windows their LanguageChange; they take it now, so that
    // the switch is whole when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}
