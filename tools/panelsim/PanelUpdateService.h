#pragma once

#include "LkSpeakCodec.h"

#include <QObject>
#include <QVector>

#include <optional>

class CommandInterpreter;
class Controller;

// The controller's update medium: the sites it holds, each site's project
// with the site's panels and the operations offered for them, an update
// that steps through its states as the engine reads its overview (checking,
// waiting for a remote panel when the update is for another panel than the
// engine's, each for two reads; copying, a quarter a read; waiting for the
// commit, finished), the commit and the abort, and the
// enrolment file of a panel. "update reply", "update stop" and "update
// enrolment" make it answer otherwise. Everything it does is reported as
// "update ..." lines.
class PanelUpdateService final : public QObject
{
    Q_OBJECT

public:
    explicit PanelUpdateService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    struct Medium
    {
        QString name;
        QString reference;
    };

    void command(const QStringList &arguments);
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void answer(const LkMessage &request, quint8 replyCode, const QByteArray &body);
    void siteList(const LkMessage &message);
    void projectDetails(const LkMessage &message, const QByteArray &rest);
    void updateRequest(const LkMessage &message, const QByteArray &rest);
    void overview(const LkMessage &message);
    void processControl(const QByteArray &rest);
    void enrolmentFile(const LkMessage &message, const QByteArray &rest);
    void step();
    void enter(quint8 state);
    const Medium *findMedium(const QString &reference) const;

    Controller &m_controller;
    QVector<Medium> m_media;
    quint8 m_replyCode = 0;
    std::optional<quint8> m_enrolmentCode;
    quint8 m_state = 0;
    quint8 m_error = 0;
    quint16 m_operation = 0;
    quint16 m_sequence = 0;
    quint16 m_sequences = 0;
    quint8 m_progress = 0;
    // Overviews read in the present state.
    int m_polls = 0;
    bool m_remote = false;
};
