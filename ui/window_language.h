#pragma once
// The language of the window's texts. They are written in Czech and shown so
// unless English is asked for; the user's locale never chooses it.

#include <QString>
#include <QTranslator>

inline const QString kCzech = QStringLiteral("cs");
inline const QString kEnglish = QStringLiteral("en");

bool isWindowLanguage(const QString& language);

// While it lives, windows created afterwards show their texts in the
// language; Czech or an empty language installs nothing. Needs the
// application object.
class WindowTranslation {
public:
    explicit WindowTranslation(const QString& language);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    // False when a translation was asked for and could not be loaded.
    bool ok() const { return ok_; }

private:
    QTranslator translator_;
    bool installed_ = false;
    bool ok_ = true;
};
