#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to stop the program (SIGTERM, SIGHUP, SIGINT)
// into a Qt signal on the main loop, so that nothing but a byte is written
// inside the signal handler. Where the platform has no such signals, it never
// fires. One instance at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    void readPending();

    QSocketNotifier *notifier = nullptr;
};
