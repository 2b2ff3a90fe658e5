#include "window_language.h"

#include <QCoreApplication>

bool isWindowLanguage(const QString& language)
{
    return language == kCzech || language == kEnglish;
}

// The translations are built into the program (qt_add_translations).
WindowTranslation::WindowTranslation(const QString& language)
{
    if (language.isEmpty() || language == kCzech)
        return;
    ok_ = translator_.load(QStringLiteral(":/i18n/kondrela_%1.qm").arg(language));
    if (ok_)
        installed_ = QCoreApplication::installTranslator(&translator_);
    ok_ = ok_ && installed_;
}

WindowTranslation::~WindowTranslation()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}
