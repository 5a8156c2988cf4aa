#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>
#include <unistd.h>

// Standard input a line at a time, as the event loop sees it arrive. The end
// of the input (or an input that was never there, as for a background job)
// is told once, and nothing is read after it.
inline QSocketNotifier *readStandardInputLines(QObject *parent, std::function<void(const QString &)> line,
                                               std::function<void()> ended)
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, parent);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(input, &QSocketNotifier::activated, parent, [=] {
        char buffer[4096];
        const ssize_t received = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (received <= 0) {
            input->setEnabled(false);
            ended();
            return;
        }
        pending->append(buffer, int(received));
        for (int end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QString text = QString::fromUtf8(pending->left(end));
            pending->remove(0, end + 1);
            line(text);
        }
    });
    return input;
}
