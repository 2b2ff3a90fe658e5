#pragma once
// The current–voltage characteristic as a Qt Charts chart: electrons per
// second against voltage, the mean of the runs with error bars of its
// standard error, one series per speed. The measuring window shows it and
// fills it in as settings finish; kondrela-sweep --plot renders it to a file.

#include <sweep.h>

#include <QChart>
#include <QSize>
#include <QString>

#include <vector>

class CharacteristicChart : public QChart {
    Q_OBJECT

public:
    explicit CharacteristicChart(QGraphicsItem* parent = nullptr);

    // Axis ranges come from the sweep's settings, so points can arrive in any order.
    void prepare(const kondrela::SweepSettings& settings);
    // Adds or replaces the point of one setting.
    void setPoint(const kondrela::SettingSummary& summary);
    void clearPoints();
};

// Writes the chart as .svg or .png (by the file name's ending) at the given
// logical size; false, with a message, when the file cannot be written.
bool saveChart(QChart& chart, const QString& path, QSize size, QString* error = nullptr);
