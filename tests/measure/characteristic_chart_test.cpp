// The characteristic chart: points that arrive in any order and replace
// each other, error bars kept out of the legend, axes with units, and the
// chart saved at its size, also while a view shows it.

#include "characteristic_chart.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

kondrela::SettingSummary summary(std::int32_t voltage, std::int32_t speed, double mean, double error)
{
    kondrela::SettingSummary s;
    s.voltage = voltage;
    s.speed = speed;
    s.runs = 3;
    s.mean = mean;
    s.standard_error = error;
    return s;
}

kondrela::SweepSettings twoSpeeds()
{
    kondrela::SweepSettings settings;
    settings.voltages = {0, 50, 100};
    settings.speeds = {1, 4};
    return settings;
}

QLineSeries* seriesNamed(QChart& chart, const QString& name)
{
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name)
            return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

TEST(CharacteristicChart, PointsArriveInAnyOrderAndReplaceTheirSetting)
{
    // Shown in a view: a marker counts as visible only on a shown chart.
    auto* shownChart = new CharacteristicChart;
    QChartView view(shownChart);
    view.show();
    CharacteristicChart& chart = *shownChart;
    chart.prepare(twoSpeeds());
    chart.setPoint(summary(100, 1, 280, 3));
    chart.setPoint(summary(0, 1, -2, 1));
    chart.setPoint(summary(50, 1, 100, 2));
    chart.setPoint(summary(50, 1, 140, 2));  // the same setting again
    chart.setPoint(summary(50, 4, 130, 5));

    QLineSeries* speed1 = seriesNamed(chart, QStringLiteral("rychlost 1"));
    ASSERT_NE(speed1, nullptr);
    EXPECT_EQ(speed1->points(), (QList<QPointF>{{0, -2}, {50, 140}, {100, 280}}));
    QLineSeries* speed4 = seriesNamed(chart, QStringLiteral("rychlost 4"));
    ASSERT_NE(speed4, nullptr);
    EXPECT_EQ(speed4->points(), (QList<QPointF>{{50, 130}}));

    // Only the speeds are in the legend; every error bar spans mean ± error.
    QApplication::processEvents();
    int shownMarkers = 0;
    for (QLegendMarker* marker : chart.legend()->markers())
        shownMarkers += marker->isVisible() ? 1 : 0;
    EXPECT_EQ(shownMarkers, 2);
    int bars = 0;
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (line == speed1 || line == speed4)
            continue;
        ++bars;
        double top = -1e9, bottom = 1e9;
        for (const QPointF& point : line->points()) {
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }
        EXPECT_TRUE((top == -1 && bottom == -3) || (top == 142 && bottom == 138) || (top == 283 && bottom == 277)
                    || (top == 135 && bottom == 125))
            << top << " " << bottom;
    }
    EXPECT_EQ(bars, 4);

    // The current axis takes in the lowest and highest bar.
    auto* current = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).first());
    EXPECT_LE(current->min(), -1);
    EXPECT_GE(current->max(), 283);
    EXPECT_TRUE(current->titleText().contains(QStringLiteral("(e/s)")));
    EXPECT_TRUE(chart.axes(Qt::Horizontal).first()->titleText().contains(QStringLiteral("(V)")));

    chart.clearPoints();
    EXPECT_TRUE(chart.series().isEmpty());
}

TEST(CharacteristicChart, SavesAtTheAskedSizeAndLeavesAShownChartAsItWas)
{
    QTemporaryDir dir;
    auto* chart = new CharacteristicChart;
    chart->prepare(twoSpeeds());
    chart->setPoint(summary(50, 1, 140, 2));
    QChartView view(chart);
    view.resize(500, 300);
    view.show();
    QApplication::processEvents();
    const QRectF shown = chart->geometry();

    const QString png = dir.filePath(QStringLiteral("chart.png"));
    QString error;
    ASSERT_TRUE(saveChart(*chart, png, QSize(640, 480), &error)) << qPrintable(error);
    EXPECT_EQ(QImage(png).size(), QSize(640, 480));
    EXPECT_EQ(chart->geometry(), shown);

    EXPECT_FALSE(saveChart(*chart, dir.filePath(QStringLiteral("chart.pdf")), QSize(640, 480), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(saveChart(*chart, dir.filePath(QStringLiteral("missing/chart.svg")), QSize(640, 480), &error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chart.png")});
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
