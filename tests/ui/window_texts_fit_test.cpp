// Every text of the main window in every language it offers, at the place
// the window's layout gives it: no text clipped, none running into another
// control, none leaving the window. The readouts show wide values and the run
// button both its later captions, so the captions beside them are checked
// against their widest neighbours.

#include "main_window.h"
#include "main_window_controls.h"
#include "window_language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

// The width and height a control needs to show its whole text, in its own
// font, with what its style draws around the text.
QSize neededSize(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->sizeHint();
    // A push button's size hint has a minimum width of its own; only its text
    // and the style's margins matter here.
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return {text.width() + margin, text.height()};
    }
    // A check box: its box, the gap and the text, no taller than the text.
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QSize text(box->fontMetrics().size(Qt::TextShowMnemonic, box->text()).width(),
                         box->fontMetrics().tightBoundingRect(box->text()).height());
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
            + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
        return {text.width() + indicator, text.height()};
    }
    return widget->sizeHint();
}

struct Shown {
    std::string control;
    QString text;
    QRect place;
    QSize needed;
};

// What the window shows in `language` in its widest state.
std::vector<Shown> shownTexts(const QString& language, MainWindow& form)
{
    const MainWindowControls controls(form);
    controls.paceTimer->setEnabled(false);
    controls.voltageBar->setValue(100);
    controls.speedBar->setValue(5);
    std::vector<Shown> shown;
    auto record = [&] {
        for (const QWidget* widget : controls.widgets())
            if (!textOf(widget).isEmpty()
                && std::ranges::none_of(shown, [&](const Shown& s) { return s.text == textOf(widget); }))
                shown.push_back({nameOf(widget) + " [" + language.toStdString() + "]", textOf(widget),
                                 widget->geometry(), neededSize(widget)});
    };
    record();
    QTest::mouseClick(controls.runButton, Qt::LeftButton);  // "start"
    record();
    QTest::mouseClick(controls.runButton, Qt::LeftButton);  // "stop"
    record();
    return shown;
}

// Pixels between the end of the text and the next control on its right, or
// the window's edge.
int roomOnTheRight(const Shown& text, const QWidget& form, const std::vector<QWidget*>& controls)
{
    int limit = form.width();
    for (const QWidget* other : controls) {
        const QRect g = other->geometry();
        if (g.left() > text.place.left() && g.top() <= text.place.bottom() && g.bottom() >= text.place.top())
            limit = std::min(limit, g.left());
    }
    return limit - text.place.left() - text.needed.width();
}

TEST(WindowTextsFit, EveryLanguageInItsPlace)
{
    for (const QString& language : windowLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const WindowTranslation texts(language);
        ASSERT_TRUE(texts.ok());
        MainWindow form;
        const std::vector<QWidget*> controls = MainWindowControls(form).widgets();
        std::multimap<int, std::string> by_room;
        for (const Shown& text : shownTexts(language, form)) {
            SCOPED_TRACE(text.control + " \"" + text.text.toStdString() + '"');
            by_room.emplace(roomOnTheRight(text, form, controls), text.control + " \"" + text.text.toStdString() + '"');
            EXPECT_LE(text.needed.width(), text.place.width()) << "the text is clipped";
            EXPECT_LE(text.needed.height(), text.place.height()) << "the text is clipped";
            EXPECT_TRUE(form.rect().contains(text.place)) << "leaves the window";
            for (const QWidget* other : controls) {
                if (other->geometry() == text.place || textOf(other) == text.text)
                    continue;
                // The electrode panels lie over the field's edge columns by design.
                EXPECT_FALSE(other->geometry().intersects(text.place)) << "runs into " << nameOf(other);
            }
        }
        // The tightest texts, for whoever shortens or lengthens a translation.
        std::cout << language.toStdString() << ", pixels to spare:";
        for (auto it = by_room.begin(); it != by_room.end() && std::distance(by_room.begin(), it) < 3; ++it)
            std::cout << ' ' << it->second << ' ' << it->first << ';';
        std::cout << '\n';
    }
}

} // namespace
