#pragma once

#include <QObject>
#include <QTimer>

class QStringList;

// The RFID reader's answer to a card write, as told on the command line:
// each "sendCredentialsToWrite" is answered with the result told, at once
// or after a delay, or never (the start). A "cancelWrite" drops an answer
// not yet given, as a reader drops the card it was writing.
class CardWriteAnswer final : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *Usage = "cardwrite <integer> [<milliseconds>]|never";
    static constexpr const char *Description =
        "answer each card write (sendCredentialsToWrite) with writeCredentialsResult <integer>, at once or after the "
        "milliseconds, or never (the start); cancelWrite drops an answer not yet given";

    CardWriteAnswer();

    // "cardwrite ...": returns what to print.
    QString setAnswer(const QStringList &words);
    // Every call to the reader passes here.
    void methodCalled(const QString &method);

signals:
    void answerDue(int result);

private:
    bool m_answers = false;
    int m_result = 0;
    QTimer m_delay;
};
