/*
 * Turns a description made of phrase numbers and figures into one line of text in the current
 * language. Each sentence's phrase is looked up as a Czech source text with its translation
 * context, translated, and filled with its figures in order; the sentences are then joined with
 * spaces. A figure is written from its own value, as a number or a word, or taken from the
 * session's readouts. The tables only mark their texts for translation and the lookup happens at
 * each call, so a change of language shows in the next text made.
 */
#include "described_text.h"

#include <session.h>

#include <QCoreApplication>
#include <QLocale>

#include <cstddef>
#include <string_view>

namespace {

// Context and source together are the key of a translation. The context here must equal the one
// inside QT_TRANSLATE_NOOP, or the lookup finds nothing and the Czech source is shown.
struct PhraseText {
    const char* context;
    const char* source;
};

// The page's texts name the same messages (translations/page_texts.js).
PhraseText textOf(kondrela::Phrase phrase)
{
    using kondrela::Phrase;
    // Without a default branch, a compiler that warns about unhandled enumerators can point out a
    // phrase added without a text. The numbers of the markers follow the order of the sentence's
    // figures, so reordering the figures changes what each text says.
    switch (phrase) {
    case Phrase::picture_voltage:
        return {"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Napětí %1.")};
    case Phrase::picture_readouts:
        return {"MainWindow",
            QT_TRANSLATE_NOOP("MainWindow", "Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.")};
    case Phrase::live_idle:
        return {"LiveCurrentChart", QT_TRANSLATE_NOOP("LiveCurrentChart", "Zaškrtněte v hlavním okně „Zapnout měření“.")};
    case Phrase::live_readouts:
        return {"LiveCurrentChart", QT_TRANSLATE_NOOP("LiveCurrentChart",
            "Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.")};
    case Phrase::live_pace:
        return {"LiveCurrentChart",
            QT_TRANSLATE_NOOP("LiveCurrentChart", "Tempo animace: %1 snímků za sekundu (posledních %2 s).")};
    // Figures 0.5, 15 and 30 read as half a second of the model's clock per second, 15 frames
    // instead of 30.
    case Phrase::live_pace_behind:
        return {"LiveCurrentChart", QT_TRANSLATE_NOOP("LiveCurrentChart",
            "Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), "
            "vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.")};
    case Phrase::live_stopped:
        return {"LiveCurrentChart", QT_TRANSLATE_NOOP("LiveCurrentChart", "Animace stojí.")};
    case Phrase::live_drift:
        return {"LiveCurrentChart", QT_TRANSLATE_NOOP("LiveCurrentChart",
            "Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; "
            "proud podle driftu %4 elektronů za sekundu, napočítaný %5.")};
    case Phrase::live_followed:
        return {"LiveCurrentChart",
            QT_TRANSLATE_NOOP("LiveCurrentChart", "Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.")};
    case Phrase::scene_crowd:
        return {"SceneDescription",
            QT_TRANSLATE_NOOP("SceneDescription", "V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.")};
    case Phrase::scene_wander:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription",
            "Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.")};
    // Has no marker, unlike the three drift phrases that follow, so its sentence should carry no
    // figure; arg() on a text without markers changes nothing and logs a warning.
    case Phrase::scene_drift:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription",
            "Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.")};
    case Phrase::scene_drift_slow:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription",
            "Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo "
            "(drift %1 px/s).")};
    case Phrase::scene_drift_clear:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription",
            "Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo "
            "(drift %1 px/s).")};
    case Phrase::scene_drift_fast:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription",
            "Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo "
            "(drift %1 px/s).")};
    case Phrase::scene_current:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription", "Měřený proud: %1 elektronů za sekundu.")};
    // Takes a place and then a direction, both as words: top_left and right give "Sledovaný
    // elektron je vlevo nahoře a pohybuje se doprava."
    case Phrase::scene_followed_moves:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription", "Sledovaný elektron je %1 a pohybuje se %2.")};
    case Phrase::scene_followed_stays:
        return {"SceneDescription", QT_TRANSLATE_NOOP("SceneDescription", "Sledovaný elektron je %1 a zůstává na místě.")};
    case Phrase::count:
        break;
    }
    return {"", ""};
}

// Where in the field and which way, as the followed electron's sentences say them.
const char* wordOf(kondrela::Word word)
{
    using kondrela::Word;
    // Places and directions are separate words because Czech tells them apart: "vlevo" is where
    // something is, "doleva" is which way it goes. The text is returned untranslated; figureText()
    // translates it under the same context as here.
    switch (word) {
    case Word::top_left: return QT_TRANSLATE_NOOP("SceneDescription", "vlevo nahoře");
    case Word::top_middle: return QT_TRANSLATE_NOOP("SceneDescription", "nahoře uprostřed");
    case Word::top_right: return QT_TRANSLATE_NOOP("SceneDescription", "vpravo nahoře");
    case Word::middle_left: return QT_TRANSLATE_NOOP("SceneDescription", "vlevo uprostřed");
    case Word::middle: return QT_TRANSLATE_NOOP("SceneDescription", "uprostřed");
    case Word::middle_right: return QT_TRANSLATE_NOOP("SceneDescription", "vpravo uprostřed");
    case Word::bottom_left: return QT_TRANSLATE_NOOP("SceneDescription", "vlevo dole");
    case Word::bottom_middle: return QT_TRANSLATE_NOOP("SceneDescription", "dole uprostřed");
    case Word::bottom_right: return QT_TRANSLATE_NOOP("SceneDescription", "vpravo dole");
    case Word::left: return QT_TRANSLATE_NOOP("SceneDescription", "doleva");
    case Word::up_left: return QT_TRANSLATE_NOOP("SceneDescription", "doleva nahoru");
    case Word::up: return QT_TRANSLATE_NOOP("SceneDescription", "nahoru");
    case Word::up_right: return QT_TRANSLATE_NOOP("SceneDescription", "doprava nahoru");
    case Word::right: return QT_TRANSLATE_NOOP("SceneDescription", "doprava");
    case Word::down_right: return QT_TRANSLATE_NOOP("SceneDescription", "doprava dolů");
    case Word::down: return QT_TRANSLATE_NOOP("SceneDescription", "dolů");
    case Word::down_left: return QT_TRANSLATE_NOOP("SceneDescription", "doleva dolů");
    case Word::count: break;
    }
    return "";
}

QString readoutText(std::string_view text)
{
    // A string_view need not end with a zero, so the length is passed along. The QString holds its
    // own copy of the characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString figureText(const kondrela::Figure& figure, const kondrela::Session& session)
{
    using kondrela::FigureForm;
    // The form decides how the value is read; the three readout forms do not use it at all.
    switch (figure.form) {
    case FigureForm::decimals:
        // 3.14159 with two decimals is 3,14 in a Czech locale.
        return QLocale().toString(figure.value, 'f', figure.decimals);
    case FigureForm::integer:
        // The cast drops any fraction, so 12.9 gives 12. QString::number ignores the locale and
        // puts no separators between thousands: 1234567 stays 1234567.
        return QString::number(static_cast<qint64>(figure.value));
    case FigureForm::voltage_caption:
        return QCoreApplication::translate("MainWindow", "%1 V").arg(static_cast<qint64>(figure.value));
    case FigureForm::time_readout:
        // Taking the session's own text keeps the sentence equal to the readout, with no second
        // rounding that could differ.
        return readoutText(session.time_text());
    case FigureForm::passed_readout:
        return readoutText(session.passed_text());
    case FigureForm::rate_readout:
        return readoutText(session.rate_text());
    case FigureForm::word:
        // Here the value is the number of a Word.
        return QCoreApplication::translate("SceneDescription", wordOf(static_cast<kondrela::Word>(figure.value)));
    }
    return {};
}

} // namespace

QString describedText(const kondrela::Description& description, const kondrela::Session& session)
{
    QStringList sentences;
    // Only the first sentence_count entries of the array are read, and likewise only figure_count
    // figures of each sentence.
    for (std::int32_t s = 0; s < description.sentence_count; ++s) {
        const kondrela::Sentence& sentence = description.sentences[static_cast<std::size_t>(s)];
        const PhraseText phrase = textOf(sentence.phrase);
        QString text = QCoreApplication::translate(phrase.context, phrase.source);
        // Each arg() replaces the lowest-numbered marker still left, so the first figure goes to
        // %1, the second to %2 and so on.
        for (std::int32_t f = 0; f < sentence.figure_count; ++f)
            text = text.arg(figureText(sentence.figures[static_cast<std::size_t>(f)], session));
        sentences.append(text);
    }
    // Puts spaces only between sentences; a description with none gives an empty string.
    return sentences.join(QLatin1Char(' '));
}
