#pragma once
// An interval timer. Ticks never pile up: however long a handler runs, the
// ticks that fell due meanwhile give one tick. Intervals under 10 ms are
// raised to 10 ms, the shortest a desktop timer service reliably keeps.

#include <QObject>
#include <QTimer>

class IntervalTimer : public QObject {
    Q_OBJECT

public:
    static constexpr int kShortestInterval = 10;

    explicit IntervalTimer(QObject* parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const;

    // Enabling starts a fresh interval; disabling stops further ticks.
    void setEnabled(bool enabled);
    bool isEnabled() const;

signals:
    void tick();

private:
    QTimer timer_;
};
